#include <map>
#include <string>
#include <vector>

#include "export/deck/wabDeck.h"
#include "export/elements/ElementWriter.h"

namespace PelmorOrvia {

bool slotSet(const std::vector<int>& nodeIds, int slot) {
    return slot >= 1 && static_cast<std::size_t>(slot) <= nodeIds.size() &&
           nodeIds[static_cast<std::size_t>(slot - 1)] != 0;
}

namespace {

const std::map<std::string, std::string> kFullTypes = {
    {"STRI65", "S8R"},    {"S3", "S4"},       {"S3R", "S4R"},       {"DS6", "DS8"},
    {"DS3", "DS4"},       {"CAX6", "CAX8"},   {"CAX6H", "CAX8H"},   {"CAX3", "CAX4"},
    {"CAX3H", "CAX4H"},   {"DCAX6", "DCAX8"}, {"DCAX3", "DCAX4"},   {"C3D6", "C3D8"},
    {"C3D6H", "C3D8H"},   {"C3D15", "C3D20"}, {"C3D15H", "C3D20H"}, {"DC3D6", "DC3D8"},
    {"DC3D15", "DC3D20"}, {"GK3D6", "GK3D8"}, {"GK3D6N", "GK3D8N"},
};

// How a fitting row decides, c being the node count given:
//   kBothEmpty  c is `when`, or slots a and b both empty: target, count
//   kBothSet    c is `when`, or slots a and b both set: target, count; but c is `when` with
//               slots a and b both empty (a wedge in the slots of a hexahedron): the same name,
//               elseCount
//   kWiden      c is `when`: slot a set gives target, count; empty gives the same name, elseCount
//   kNarrow     c is `when` and slot a empty: target, count
enum class FitTest { kBothEmpty, kBothSet, kWiden, kNarrow };

struct FitRow {
    std::vector<const char*> names;
    // Null: the name's full type.
    const char* target;
    int count;
    FitTest test;
    int when;
    int slotA;
    int slotB;
    int elseCount;
};

const std::vector<FitRow> kFitRows = {
    {{"S8", "S8R", "S8R5"}, "STRI65", 6, FitTest::kBothEmpty, 6, 7, 8, 0},
    {{"DS8"}, "DS6", 6, FitTest::kBothEmpty, 6, 7, 8, 0},
    {{"CAX8", "CAX8R"}, "CAX6", 6, FitTest::kBothEmpty, 6, 7, 8, 0},
    {{"CAX8H", "CAX8RH"}, "CAX6H", 6, FitTest::kBothEmpty, 6, 7, 8, 0},
    {{"DCAX8"}, "DCAX6", 6, FitTest::kBothEmpty, 6, 7, 8, 0},
    {{"C3D8", "C3D8R", "C3D8I"}, "C3D6", 6, FitTest::kBothEmpty, 6, 7, 8, 0},
    {{"C3D8H", "C3D8RH", "C3D8IH"}, "C3D6H", 6, FitTest::kBothEmpty, 6, 7, 8, 0},
    {{"DC3D8"}, "DC3D6", 6, FitTest::kBothEmpty, 6, 7, 8, 0},
    {{"GK3D8"}, "GK3D6", 6, FitTest::kBothEmpty, 6, 7, 8, 0},
    {{"GK3D8N"}, "GK3D6N", 6, FitTest::kBothEmpty, 6, 7, 8, 0},
    {{"S4"}, "S3", 3, FitTest::kBothEmpty, 3, 4, 4, 0},
    {{"S4R", "S4R5"}, "S3R", 3, FitTest::kBothEmpty, 3, 4, 4, 0},
    {{"DS4"}, "DS3", 3, FitTest::kBothEmpty, 3, 4, 4, 0},
    {{"CAX4", "CAX4I", "CAX4R"}, "CAX3", 3, FitTest::kBothEmpty, 3, 4, 4, 0},
    {{"CAX4H", "CAX4IH", "CAX4RH"}, "CAX3H", 3, FitTest::kBothEmpty, 3, 4, 4, 0},
    {{"DCAX4"}, "DCAX3", 3, FitTest::kBothEmpty, 3, 4, 4, 0},
    {{"S3", "S3R", "DS3", "CAX3", "CAX3H", "DCAX3"}, nullptr, 4, FitTest::kWiden, 4, 4, 4, 3},
    {{"STRI65", "DS6", "CAX6", "CAX6H", "DCAX6"}, nullptr, 8, FitTest::kWiden, 8, 8, 8, 6},
    {{"SC6R"}, "SC8R", 8, FitTest::kWiden, 8, 8, 8, 6},
    {{"SC8R"}, "SC6R", 6, FitTest::kNarrow, 8, 8, 8, 0},
    {{"C3D6", "C3D6H", "DC3D6", "GK3D6", "GK3D6N"}, nullptr, 8, FitTest::kBothSet, 8, 7, 8, 6},
    {{"C3D20", "C3D20R"}, "C3D15", 15, FitTest::kBothEmpty, 15, 19, 20, 0},
    {{"C3D20H", "C3D20RH"}, "C3D15H", 15, FitTest::kBothEmpty, 15, 19, 20, 0},
    {{"DC3D20"}, "DC3D15", 15, FitTest::kBothEmpty, 15, 16, 17, 0},
    {{"C3D15", "C3D15H", "DC3D15"}, nullptr, 20, FitTest::kBothSet, 20, 19, 20, 15},
};

const FitRow* FitRowOf(const std::string& typeName) {
    for (const FitRow& row : kFitRows) {
        for (const char* name : row.names) {
            if (typeName == name) {
                return &row;
            }
        }
    }
    return nullptr;
}

}  // namespace

void wabDeck::fullElementType(std::string& typeName) {
    const auto found = kFullTypes.find(typeName);
    if (found != kFullTypes.end()) {
        typeName = found->second;
    }
}

void wabDeck::fitElementType(std::string& typeName, int& nodeCount,
                             const std::vector<int>& nodeIds) {
    const FitRow* row = FitRowOf(typeName);
    if (row == nullptr) {
        return;
    }
    const bool a = slotSet(nodeIds, row->slotA);
    const bool b = slotSet(nodeIds, row->slotB);
    const bool isWhen = nodeCount == row->when;
    bool fits = false;
    switch (row->test) {
        case FitTest::kBothEmpty:
            fits = isWhen || (!a && !b);
            break;
        case FitTest::kBothSet:
            if (isWhen && !a && !b) {
                nodeCount = row->elseCount;
                return;
            }
            fits = isWhen || (a && b);
            break;
        case FitTest::kWiden:
            if (isWhen && !a) {
                nodeCount = row->elseCount;
                return;
            }
            fits = isWhen;
            break;
        case FitTest::kNarrow:
            fits = isWhen && !a;
            break;
    }
    if (!fits) {
        return;
    }
    if (row->target != nullptr) {
        typeName = row->target;
    } else {
        fullElementType(typeName);
    }
    nodeCount = row->count;
}

}  // namespace PelmorOrvia
