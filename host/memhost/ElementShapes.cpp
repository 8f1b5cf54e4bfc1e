/*
 * Answers what topology name and node count a solver element type has, from a table written by
 * shape and turned round into a map by type name.
 */
#include "memhost/ElementShapes.h"

#include <initializer_list>
#include <map>

namespace Memhost {

namespace {

// The element types of one shape.
struct ShapeTypes {
    // One row pairs a shape with the type names that share it, so a new type of a known shape is
    // one more string.
    ElementShape shape;
    std::initializer_list<const char*> types;
};

// Flattens the rows into one map entry a type: "S4R" leads to TNS_4 with 4 nodes, "C3D10M" to
// SOL_10 with 10.
std::map<std::string, ElementShape> ShapeTable() {
    const ShapeTypes rows[] = {
        {{"SOL_4", 4}, {"C3D4", "C3D4H", "DC3D4"}},
        {{"SOL_6", 6}, {"C3D6", "C3D6H", "DC3D6", "SC6R", "GK3D6", "GK3D6N"}},
        {{"SOL_8", 8},
         {"C3D8", "C3D8H", "C3D8I", "C3D8IH", "C3D8R", "C3D8RH", "DC3D8", "SC8R", "GK3D8",
          "GK3D8N"}},
        {{"SOL_10", 10}, {"C3D10", "C3D10H", "C3D10M", "C3D10MH", "DC3D10"}},
        {{"SOL_15", 15}, {"C3D15", "C3D15H", "DC3D15"}},
        {{"SOL_20", 20}, {"C3D20", "C3D20H", "C3D20R", "C3D20RH", "DC3D20"}},
        {{"TNS_3", 3}, {"S3", "S3R", "STRI3", "DS3"}},
        {{"TNS_4", 4}, {"S4", "S4R", "S4R5", "DS4"}},
        {{"TNS_6", 6}, {"S6", "STRI65", "DS6"}},
        {{"TNS_8", 8}, {"S8", "S8R", "S8R5", "DS8"}},
        {{"ASO_3", 3}, {"CAX3", "CAX3H", "DCAX3"}},
        {{"ASO_4", 4}, {"CPS4", "CAX4", "CAX4H", "CAX4I", "CAX4IH", "CAX4R", "CAX4RH", "DCAX4"}},
        {{"ASO_6", 6}, {"CAX6", "CAX6H", "DCAX6"}},
        {{"ASO_8", 8}, {"CAX8", "CAX8H", "CAX8R", "CAX8RH", "DCAX8"}},
        {{"BAR_2", 2},
         {"B31", "B31H", "B21", "B21H", "DC1D2", "T3D2", "SPRINGA", "SPRING2", "CONN3D2",
          "GAPUNI"}},
        {{"BAR_3", 3}, {"B32"}},
        {{"PNT_1", 1}, {"MASS", "SPRING1"}},
    };
    std::map<std::string, ElementShape> shapes;
    for (const ShapeTypes& row : rows) {
        for (const char* type : row.types) {
            // emplace keeps an entry that is already there, so a type listed in two rows would
            // keep the shape of the earlier row.
            shapes.emplace(type, row.shape);
        }
    }
    return shapes;
}

}  // namespace

ElementShape ShapeOf(const std::string& elementType) {
    // Built on the first call and kept for the later ones.
    static const std::map<std::string, ElementShape> shapes = ShapeTable();
    auto it = shapes.find(elementType);
    // The match is exact and case counts, so "s4r" gets the answer for an unknown type.
    return it == shapes.end() ? ElementShape{"", 8} : it->second;
}

}  // namespace Memhost
