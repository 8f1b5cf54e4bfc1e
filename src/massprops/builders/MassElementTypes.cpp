#include "massprops/builders/MassElementTypes.h"

#include <unordered_map>
#include <vector>

#include "massprops/elements/ShapeFunctionSet.h"

namespace PelmorOrvia {

namespace {

enum class Shape { kFree, kTriangle, kQuadrilateral, kTetrahedron, kPentahedron, kHexahedron };

struct TypeRow {
    MassPropKind kind;
    Shape shape;
    int slots;
    std::vector<const char*> names;
};

// Every element type with mass properties, by builder and full node count.
const TypeRow kTypeRows[] = {
    {MassPropKind::kShell, Shape::kQuadrilateral, 8, {"S8R", "S8R5", "DS8"}},
    {MassPropKind::kShell, Shape::kQuadrilateral, 4, {"S4", "S4R", "DS4", "S4R5"}},
    {MassPropKind::kShell, Shape::kTriangle, 6, {"STRI65", "DS6"}},
    {MassPropKind::kShell, Shape::kTriangle, 3, {"S3", "S3R", "DS3", "STRI3"}},
    {MassPropKind::kSolid, Shape::kTetrahedron, 4, {"C3D4", "C3D4H", "DC3D4"}},
    {MassPropKind::kSolid,
     Shape::kTetrahedron,
     10,
     {"C3D10", "C3D10H", "C3D10M", "C3D10MH", "DC3D10"}},
    {MassPropKind::kSolid,
     Shape::kHexahedron,
     8,
     {"C3D8", "C3D8H", "C3D8R", "C3D8RH", "C3D8I", "C3D8IH", "DC3D8"}},
    {MassPropKind::kSolid,
     Shape::kHexahedron,
     20,
     {"C3D20", "C3D20R", "C3D20H", "C3D20RH", "DC3D20"}},
    {MassPropKind::kSolid, Shape::kPentahedron, 6, {"C3D6", "C3D6H", "DC3D6"}},
    {MassPropKind::kSolid, Shape::kPentahedron, 15, {"C3D15", "C3D15H", "DC3D15"}},
    {MassPropKind::kGasket, Shape::kPentahedron, 6, {"GK3D6", "GK3D6N"}},
    {MassPropKind::kGasket, Shape::kHexahedron, 8, {"GK3D8", "GK3D8N"}},
    {MassPropKind::kContinuumShell, Shape::kFree, 8, {"SC8R"}},
    {MassPropKind::kContinuumShell, Shape::kFree, 6, {"SC6R"}},
    {MassPropKind::kAxiSolid,
     Shape::kQuadrilateral,
     8,
     {"CAX8", "CAX8H", "CAX8R", "CAX8RH", "DCAX8"}},
    {MassPropKind::kAxiSolid,
     Shape::kQuadrilateral,
     4,
     {"CAX4", "CAX4H", "CAX4I", "CAX4IH", "CAX4R", "CAX4RH", "DCAX4"}},
    {MassPropKind::kAxiSolid, Shape::kTriangle, 6, {"CAX6", "CAX6H", "DCAX6"}},
    {MassPropKind::kAxiSolid, Shape::kTriangle, 3, {"CAX3", "CAX3H", "DCAX3"}},
    {MassPropKind::kBeam, Shape::kFree, 2, {"B31", "DC1D2", "B31H", "B21", "B21H"}},
    {MassPropKind::kConcentrated, Shape::kFree, 1, {"MASS"}},
};

const Pelmor::ShapeFunctionSet* ShapeFunctionsOf(Shape shape) {
    switch (shape) {
        case Shape::kTriangle:
            return &Pelmor::ShapeFunctionSet::Triangle();
        case Shape::kQuadrilateral:
            return &Pelmor::ShapeFunctionSet::Quadrilateral();
        case Shape::kTetrahedron:
            return &Pelmor::ShapeFunctionSet::Tetrahedron();
        case Shape::kPentahedron:
            return &Pelmor::ShapeFunctionSet::Pentahedron();
        case Shape::kHexahedron:
            return &Pelmor::ShapeFunctionSet::Hexahedron();
        case Shape::kFree:
            break;
    }
    return nullptr;
}

}  // namespace

const MassElementType* FindMassElementType(const std::string& name) {
    static const std::unordered_map<std::string, MassElementType> types = [] {
        std::unordered_map<std::string, MassElementType> byName;
        for (const TypeRow& row : kTypeRows) {
            for (const char* type : row.names) {
                byName.emplace(type,
                               MassElementType{row.kind, row.slots, ShapeFunctionsOf(row.shape)});
            }
        }
        return byName;
    }();
    const auto found = types.find(name);
    return found == types.end() ? nullptr : &found->second;
}

}  // namespace PelmorOrvia
