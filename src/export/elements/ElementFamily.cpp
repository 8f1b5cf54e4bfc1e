/*
 * Answers an element type's family, edge nodes, face nodes and node order by linear search in
 * constant tables. A type name is looked up in a list of names; for edges and faces the stored
 * node list then picks the shape within the group, since one type may sit in slots meant for
 * another. Lookup serves both tables, so edges and faces share the same checks. Node orders are
 * keyed by family code, so a caller first turns the name into a family.
 */
#include "export/elements/ElementFamily.h"

#include <cstring>
#include <numeric>

namespace PelmorOrvia {

namespace {

using Names = std::vector<const char*>;
using Rows = std::vector<std::vector<int>>;

struct FamilyRow {
    int family;
    Names names;
};

// The first row that lists a name wins, so a name belongs in one row only. Names that begin alike,
// such as "GAPUNI" and "GAPUNI (surface)", stay apart because they are compared whole.
const std::vector<FamilyRow> kFamilies = {
    {0, {"B31", "B31H", "B21", "B21H", "DC1D2"}},
    {1, {"*KINEMATIC COUPLING", "*EQUATION"}},
    {2, {"*KINEMATIC COUPLING(Weld)"}},
    {3, {"EF Connection"}},
    {4, {"S8", "S8R", "S8R5", "DS8"}},
    {5, {"S4", "S4R", "S4R5", "DS4"}},
    {6, {"STRI65", "DS6"}},
    {7, {"S3", "STRI3", "S3R", "DS3"}},
    {8, {"CAX8", "CAX8H", "CAX8R", "CAX8RH", "DCAX8"}},
    {9, {"CAX4", "CAX4H", "CAX4I", "CAX4IH", "CAX4R", "CAX4RH", "DCAX4"}},
    {10, {"CAX6", "CAX6H", "DCAX6"}},
    {11, {"CAX3", "CAX3H", "DCAX3"}},
    {12, {"C3D4", "C3D4H", "DC3D4"}},
    {13, {"C3D10", "C3D10H", "C3D10M", "C3D10MH", "DC3D10"}},
    {14, {"C3D8", "C3D8H", "C3D8R", "C3D8RH", "C3D8I", "C3D8IH", "DC3D8"}},
    {15, {"C3D20", "C3D20H", "C3D20R", "C3D20RH", "DC3D20"}},
    {16, {"C3D6", "C3D6H", "DC3D6"}},
    {17, {"C3D15", "C3D15H", "DC3D15"}},
    {18, {"SPRING1"}},
    {19, {"SPRING2"}},
    {20, {"MASS"}},
    {21, {"GAPUNI"}},
    {22, {"GAPUNI (surface)"}},
    {23, {"SC6R"}},
    {24, {"SC8R"}},
    {25, {"GK3D6", "GK3D6N"}},
    {26, {"GK3D8", "GK3D8N"}},
};

// Names of the edge groups; the face groups reuse them.
const Names kQuadraticPlanar = {"S8",     "S8R",   "S8R5",   "DS8", "CAX8", "CAX8H", "CAX8R",
                                "CAX8RH", "DCAX8", "STRI65", "DS6", "CAX6", "CAX6H", "DCAX6"};
const Names kLinearPlanar = {"S3",  "S3R",  "DS3",   "CAX3",  "CAX3H",  "DCAX3", "S4",     "S4R",
                             "DS4", "CAX4", "CAX4H", "CAX4I", "CAX4IH", "CAX4R", "CAX4RH", "DCAX4"};
const Names kTet4 = {"C3D4", "C3D4H", "DC3D4"};
const Names kTet10 = {"C3D10", "C3D10H", "C3D10M", "C3D10MH", "DC3D10"};
// Hexahedra and wedges share a group because the node list decides, not the name: a "C3D6" with
// eight entries and the eighth set is read as a hexahedron.
const Names kLinearSolid = {"C3D8",   "C3D8H", "C3D8R", "C3D8RH", "C3D8I",
                            "C3D8IH", "DC3D8", "C3D6",  "C3D6H",  "DC3D6"};
const Names kQuadraticSolid = {"C3D20",  "C3D20H", "C3D20R", "C3D20RH",
                               "DC3D20", "C3D15",  "C3D15H", "DC3D15"};

// The first list is taken by value, so the shared constant passed in stays as it is.
Names Join(Names names, const Names& more) {
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

// One group of an edge or face table. With fullFor 0 there is no shape test and only `full`
// is used; otherwise a list full for fullFor takes `full`, any other list `other`. A group with
// wholeElement answers its one row for any number.
struct ShapeGroup {
    Names names;
    int fullFor;
    Rows full;
    Rows other;
    // The number is then ignored altogether, even 0 or a negative one.
    bool wholeElement = false;
};

// Row k is edge k + 1. A three-node row gives the two corners, then the midside node between them.
// The name lists are copied in here, so they must be defined above the tables.
const std::vector<ShapeGroup> kEdgeGroups = {
    {kQuadraticPlanar,
     8,
     {{1, 2, 5}, {2, 3, 6}, {3, 4, 7}, {4, 1, 8}},
     {{1, 2, 4}, {2, 3, 5}, {3, 1, 6}}},
    {kLinearPlanar, 4, {{1, 2}, {2, 3}, {3, 4}, {4, 1}}, {{1, 2}, {2, 3}, {3, 1}}},
    {kTet4, 0, {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {2, 4}, {3, 4}}, {}},
    {kTet10, 0, {{1, 2, 5}, {2, 3, 6}, {3, 1, 7}, {1, 4, 8}, {2, 4, 9}, {3, 4, 10}}, {}},
    {kLinearSolid,
     8,
     {{1, 2},
      {2, 3},
      {3, 4},
      {4, 1},
      {5, 6},
      {6, 7},
      {7, 8},
      {8, 5},
      {1, 5},
      {2, 6},
      {3, 7},
      {4, 8}},
     {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}, {1, 4}, {2, 5}, {3, 6}}},
    {kQuadraticSolid,
     20,
     {{1, 2, 9},
      {2, 3, 10},
      {3, 4, 11},
      {4, 1, 12},
      {5, 6, 13},
      {6, 7, 14},
      {7, 8, 15},
      {8, 5, 16},
      {1, 5, 17},
      {2, 6, 18},
      {3, 7, 19},
      {4, 8, 20}},
     {{1, 2, 7},
      {2, 3, 8},
      {3, 1, 9},
      {4, 5, 10},
      {5, 6, 11},
      {6, 4, 12},
      {1, 4, 13},
      {2, 5, 14},
      {3, 6, 15}}},
};

// The node sequence differs by group: quadratic solids go round the face with corners and midside
// nodes alternating (1, 7, 3, 6, 2, 5), while quadratic planar types give the corners first and
// then the midside nodes. The gasket and SC names appear here only, so their edges answer count 0.
const std::vector<ShapeGroup> kFaceGroups = {
    {kQuadraticPlanar, 8, {{1, 2, 3, 4, 5, 6, 7, 8}}, {{1, 2, 3, 4, 5, 6}}, true},
    {kLinearPlanar, 4, {{1, 2, 3, 4}}, {{1, 2, 3}}, true},
    {kTet4, 0, {{1, 2, 3}, {1, 2, 4}, {2, 3, 4}, {1, 3, 4}}, {}},
    {kTet10,
     0,
     {{1, 7, 3, 6, 2, 5}, {1, 5, 2, 9, 4, 8}, {2, 6, 3, 10, 4, 9}, {1, 8, 4, 10, 3, 7}},
     {}},
    {Join(kLinearSolid, {"GK3D6", "GK3D6N", "GK3D8", "GK3D8N", "SC8R", "SC6R"}),
     8,
     {{1, 4, 3, 2}, {5, 6, 7, 8}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7}, {4, 1, 5, 8}},
     {{3, 2, 1}, {4, 5, 6}, {2, 3, 6, 5}, {3, 1, 4, 6}, {2, 5, 4, 1}}},
    {kQuadraticSolid,
     20,
     {{1, 12, 4, 11, 3, 10, 2, 9},
      {5, 13, 6, 14, 7, 15, 8, 16},
      {1, 9, 2, 18, 6, 13, 5, 17},
      {2, 10, 3, 19, 7, 14, 6, 18},
      {3, 11, 4, 20, 8, 15, 7, 19},
      {4, 12, 1, 17, 5, 16, 8, 20}},
     {{3, 8, 2, 7, 1, 9},
      {4, 10, 5, 11, 6, 12},
      {2, 8, 3, 15, 6, 11, 5, 14},
      {3, 9, 1, 13, 4, 12, 6, 15},
      {2, 14, 5, 10, 4, 13, 1, 7}}},
};

// Needs a non-null typeName; the callers test for null first.
bool Listed(const Names& names, const char* typeName) {
    for (const char* name : names) {
        if (std::strcmp(name, typeName) == 0) {
            return true;
        }
    }
    return false;
}

// The size is compared first, so back() is never reached on an empty list: slots is above 0
// wherever this is called.
bool FullFor(const std::vector<int>& nodes, int slots) {
    return nodes.size() == static_cast<std::size_t>(slots) && nodes.back() != 0;
}

// The ids at the row's positions of the group's shape; count 0 when there is none.
void Lookup(const std::vector<ShapeGroup>& groups, const char* typeName,
            const std::vector<int>& nodes, int number, int& count, int* ids) {
    // Cleared before the early returns, so each failure answers 0 and leaves ids untouched.
    count = 0;
    if (typeName == nullptr) {
        return;
    }
    for (const ShapeGroup& group : groups) {
        if (!Listed(group.names, typeName)) {
            continue;
        }
        const Rows& rows =
            (group.fullFor == 0 || FullFor(nodes, group.fullFor)) ? group.full : group.other;
        // Number 0 becomes index -1 and is turned away by the range test below.
        const int index = group.wholeElement ? 0 : number - 1;
        if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) {
            return;
        }
        const std::vector<int>& row = rows[static_cast<std::size_t>(index)];
        // The whole row is checked before copying, so ids never holds part of a row. Wedge face 2
        // (4, 5, 6) on a five-entry list stops at 6. Only the length counts: a stored id of 0 is
        // passed on.
        for (int position : row) {
            if (static_cast<std::size_t>(position) > nodes.size()) {
                return;
            }
        }
        for (std::size_t i = 0; i < row.size(); ++i) {
            // Positions are 1-based: edge 9 of a full C3D20 is the row 1, 5, 17 and reads
            // nodes[0], nodes[4] and nodes[16].
            ids[i] = nodes[static_cast<std::size_t>(row[i] - 1)];
        }
        count = static_cast<int>(row.size());
        return;
    }
}

std::vector<int> Stored(int length) {
    std::vector<int> order(static_cast<std::size_t>(length));
    std::iota(order.begin(), order.end(), 0);
    return order;
}

struct NodeOrderRow {
    int family;
    // Entry p is the stored position whose node goes to place p.
    std::vector<int> order;
};

// Beams have a third place for the orientation node that writeElements appends. The rows that are
// not in stored order only swap pairs, so the same list also leads from written places back to
// stored positions.
const std::vector<NodeOrderRow> kNodeOrders = {
    {0, Stored(3)},
    {12, Stored(4)},
    {13, Stored(10)},
    {14, Stored(8)},
    {15, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 17, 18, 19, 12, 13, 14, 15}},
    {16, Stored(6)},
    {17, {0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 14, 9, 10, 11}},
    {23, {3, 5, 4, 0, 2, 1}},
    {24, Stored(8)},
};

}  // namespace

int abqElemFamily(const char* typeName) {
    if (typeName == nullptr) {
        return -1;
    }
    for (const FamilyRow& row : kFamilies) {
        if (Listed(row.names, typeName)) {
            return row.family;
        }
    }
    return -1;
}

void abqEdgeNodes(const char* typeName, const std::vector<int>& nodes, int edge, int& count,
                  int* edgeNodes) {
    Lookup(kEdgeGroups, typeName, nodes, edge, count, edgeNodes);
}

// A four-entry "S4" list with its last id set answers all four ids for face 1 or face 7 alike;
// with a last id of 0 it answers the first three.
void abqFaceNodes(const char* typeName, const std::vector<int>& nodes, int face, int& count,
                  int* faceNodes) {
    Lookup(kFaceGroups, typeName, nodes, face, count, faceNodes);
}

void abqNodeOrder(int family, std::vector<int>& order) {
    for (const NodeOrderRow& row : kNodeOrders) {
        if (row.family == family) {
            order = row.order;
            return;
        }
    }
    // Also reached for -1. A block with more than 40 places runs out of positions here, which ends
    // in the mapping exception when it is written.
    order = Stored(40);
}

}  // namespace PelmorOrvia
