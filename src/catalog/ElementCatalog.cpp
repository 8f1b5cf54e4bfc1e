/*
 * Answers questions about finite element type names from constant tables: family, shape, edge and
 * face nodes, node order, face labels, and the type that fits a given node list. A name is looked
 * up in kTypes, whose row gives a family; the family's code picks a row of kFamilyRows, which
 * names a shape; the shape picks the node numbers in Geometries. Tables built at run time are
 * function-local statics filled on first use and not changed afterwards, so references and names
 * handed out stay valid. Nothing has to be set up before a call. Several tables depend on row
 * order, so a new type, family or fit has to be entered at the matching place.
 */
#include "catalog/ElementCatalog.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <numeric>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace PelmorOrvia {

namespace {

using F = ElementFamily;
using S = ElementShape;

// Which of its shape's edges and faces a type name answers for.
enum class Sides { kEdgesAndFaces, kFacesOnly, kNone };

// How the deck writer fits a type to the nodes one element fills (FitElementType); the rows of
// kFitRules, in this order.
enum class Fit {
    // Has to stay first, and each later value has to keep the place of its rule, because
    // FitElementType casts the value straight to an index into kFitRules.
    kNoFit,
    kTo6,          // eight-node quadrilaterals and hexahedra to their six-node companion
    kTo3,          // four-node quadrilaterals to their three-node companion
    kTo15,         // twenty-node hexahedra to their fifteen-node companion
    kTo15Thermal,  // DC3D20: the same, by slots 16 and 17
    kTo4,          // three-node triangles widened to their full type
    kTo8,          // six-node triangles widened to their full type
    kTurnedTo8,    // SC6R widened to SC8R
    kWedgeTo8,     // six-node wedges to their full type
    kWedgeTo20,    // fifteen-node wedges to their full type
    kTurnedTo6,    // SC8R to SC6R
};

// The strings are literals, so the pointers that lookups return outlive any caller. A null pointer
// in the last fields means there is no such name; it is never an empty string.
struct TypeRow {
    const char* name;
    ElementFamily family;
    // Key into the node revisions used on import; -1 means the row gives no class, and
    // ImportNodeClass then goes on to the gasket prefixes. B31H ends with -1 that way although B31
    // has class 0.
    int importClass;
    // Can be narrower than the family suggests: S4R5 belongs to the four-node shells but has
    // kNone, so Lookup reports no edges or faces for it.
    Sides sides;
    const char* deckName;  // null: written as it is
    // The degenerate pair: the full type of a reduced one ("C3D6" -> "C3D8"), the reduced
    // companion of a full one ("C3D8R" -> "C3D6"); null: none.
    const char* full;
    // Following both links need not lead back to the start: C3D8R is reduced to C3D6, whose full
    // type is C3D8, and S8 goes to STRI65, whose full type is S8R.
    const char* reduced;
    Fit fit;
};

// These aliases let the rows of kTypes name a fit without the enum's qualifier; each must stand
// for the value of the same name.
constexpr Fit kNoFit = Fit::kNoFit;
constexpr Fit kTo6 = Fit::kTo6;
constexpr Fit kTo3 = Fit::kTo3;
constexpr Fit kTo15 = Fit::kTo15;
constexpr Fit kTo15Thermal = Fit::kTo15Thermal;
constexpr Fit kTo4 = Fit::kTo4;
constexpr Fit kTo8 = Fit::kTo8;
constexpr Fit kTurnedTo8 = Fit::kTurnedTo8;
constexpr Fit kWedgeTo8 = Fit::kWedgeTo8;
constexpr Fit kWedgeTo20 = Fit::kWedgeTo20;
constexpr Fit kTurnedTo6 = Fit::kTurnedTo6;

// How a fitting rule decides, c being the node count given:
//   kBothEmpty  c is `when`, or slots a and b both empty: target, count
//   kBothSet    c is `when`, or slots a and b both set: target, count; but c is `when` with
//               slots a and b both empty (a wedge in the slots of a hexahedron): the same name,
//               elseCount
//   kWiden      c is `when`: slot a set gives target, count; empty gives the same name, elseCount
//   kNarrow     c is `when` and slot a empty: target, count
enum class FitTest { kBothEmpty, kBothSet, kWiden, kNarrow };

// One decision of FitElementType, shared by all types whose rows carry the same Fit; the type's
// own companion name comes from its TypeRow.
struct FitRule {
    FitTest test;
    // The row's reduced companion (kBothEmpty, kNarrow) or full type (kBothSet, kWiden), unless
    // `target` names another.
    const char* target;
    // Written back as the node count when the rule applies, together with the new name.
    int count;
    int when;
    // Slots are 1-based positions in the id list. A slot past the end of the list counts as empty,
    // just like one that holds 0.
    int slotA;
    int slotB;
    // Read only by kBothSet and kWiden, where the name stays and just the count shrinks, such as
    // C3D6 arriving with count 8 and slots 7 and 8 empty, which leaves with count 6. The other
    // tests leave it at 0.
    int elseCount;
};

// Indexed by Fit. DC3D20 looks at slots 16 and 17, the others of its shape at 19 and 20; both
// pairs are empty for a wedge in the slots of a hexahedron.
constexpr FitRule kFitRules[] = {
    {FitTest::kBothEmpty, nullptr, 0, 0, 0, 0, 0},  // kNoFit: never read
    {FitTest::kBothEmpty, nullptr, 6, 6, 7, 8, 0},
    {FitTest::kBothEmpty, nullptr, 3, 3, 4, 4, 0},
    {FitTest::kBothEmpty, nullptr, 15, 15, 19, 20, 0},
    {FitTest::kBothEmpty, nullptr, 15, 15, 16, 17, 0},
    {FitTest::kWiden, nullptr, 4, 4, 4, 4, 3},
    {FitTest::kWiden, nullptr, 8, 8, 8, 8, 6},
    {FitTest::kWiden, "SC8R", 8, 8, 8, 8, 6},
    {FitTest::kBothSet, nullptr, 8, 8, 7, 8, 6},
    {FitTest::kBothSet, nullptr, 20, 20, 19, 20, 15},
    {FitTest::kNarrow, nullptr, 6, 8, 8, 8, 0},
};

// Short forms for the sides column of kTypes.
constexpr Sides kBoth = Sides::kEdgesAndFaces;
constexpr Sides kFaces = Sides::kFacesOnly;
constexpr Sides kNoSides = Sides::kNone;

// One row per type name, grouped by family in code order.
constexpr TypeRow kTypes[] = {
    {"B31", F::kBeam, 0, kNoSides, nullptr, nullptr, nullptr, kNoFit},
    {"B31H", F::kBeam, -1, kNoSides, nullptr, nullptr, nullptr, kNoFit},
    {"B21", F::kBeam, -1, kNoSides, nullptr, nullptr, nullptr, kNoFit},
    {"B21H", F::kBeam, -1, kNoSides, nullptr, nullptr, nullptr, kNoFit},
    {"DC1D2", F::kBeam, 0, kNoSides, nullptr, nullptr, nullptr, kNoFit},
    {"*KINEMATIC COUPLING", F::kCoupling, 1, kNoSides, nullptr, nullptr, nullptr, kNoFit},
    {"*EQUATION", F::kCoupling, 1, kNoSides, nullptr, nullptr, nullptr, kNoFit},
    {"*KINEMATIC COUPLING(Weld)", F::kWeldCoupling, 2, kNoSides, nullptr, nullptr, nullptr, kNoFit},
    {"EF Connection", F::kEdgeFaceConnection, 3, kNoSides, nullptr, nullptr, nullptr, kNoFit},
    {"S8", F::kShell8, 4, kBoth, "S8R", nullptr, "STRI65", kTo6},
    {"S8R", F::kShell8, 4, kBoth, nullptr, nullptr, "STRI65", kTo6},
    {"S8R5", F::kShell8, 4, kBoth, nullptr, nullptr, "STRI65", kTo6},
    {"DS8", F::kShell8, 4, kBoth, nullptr, nullptr, "DS6", kTo6},
    {"S4", F::kShell4, 5, kBoth, nullptr, nullptr, "S3", kTo3},
    {"S4R", F::kShell4, 5, kBoth, nullptr, nullptr, "S3R", kTo3},
    {"S4R5", F::kShell4, -1, kNoSides, nullptr, nullptr, "S3R", kTo3},
    {"DS4", F::kShell4, 5, kBoth, nullptr, nullptr, "DS3", kTo3},
    {"STRI65", F::kShell6, 6, kBoth, nullptr, "S8R", nullptr, kTo8},
    {"DS6", F::kShell6, 6, kBoth, nullptr, "DS8", nullptr, kTo8},
    {"S3", F::kShell3, 7, kBoth, nullptr, "S4", nullptr, kTo4},
    {"STRI3", F::kShell3, -1, kNoSides, nullptr, nullptr, nullptr, kNoFit},
    {"S3R", F::kShell3, 7, kBoth, nullptr, "S4R", nullptr, kTo4},
    {"DS3", F::kShell3, 7, kBoth, nullptr, "DS4", nullptr, kTo4},
    {"CAX8", F::kAxisymmetric8, 4, kBoth, nullptr, nullptr, "CAX6", kTo6},
    {"CAX8H", F::kAxisymmetric8, 4, kBoth, nullptr, nullptr, "CAX6H", kTo6},
    {"CAX8R", F::kAxisymmetric8, 4, kBoth, nullptr, nullptr, "CAX6", kTo6},
    {"CAX8RH", F::kAxisymmetric8, 4, kBoth, nullptr, nullptr, "CAX6H", kTo6},
    {"DCAX8", F::kAxisymmetric8, 4, kBoth, nullptr, nullptr, "DCAX6", kTo6},
    {"CAX4", F::kAxisymmetric4, 5, kBoth, nullptr, nullptr, "CAX3", kTo3},
    {"CAX4H", F::kAxisymmetric4, 5, kBoth, nullptr, nullptr, "CAX3H", kTo3},
    {"CAX4I", F::kAxisymmetric4, 5, kBoth, nullptr, nullptr, "CAX3", kTo3},
    {"CAX4IH", F::kAxisymmetric4, 5, kBoth, nullptr, nullptr, "CAX3H", kTo3},
    {"CAX4R", F::kAxisymmetric4, 5, kBoth, nullptr, nullptr, "CAX3", kTo3},
    {"CAX4RH", F::kAxisymmetric4, 5, kBoth, nullptr, nullptr, "CAX3H", kTo3},
    {"DCAX4", F::kAxisymmetric4, 5, kBoth, nullptr, nullptr, "DCAX3", kTo3},
    {"CAX6", F::kAxisymmetric6, 6, kBoth, nullptr, "CAX8", nullptr, kTo8},
    {"CAX6H", F::kAxisymmetric6, 6, kBoth, nullptr, "CAX8H", nullptr, kTo8},
    {"DCAX6", F::kAxisymmetric6, 6, kBoth, nullptr, "DCAX8", nullptr, kTo8},
    {"CAX3", F::kAxisymmetric3, 7, kBoth, nullptr, "CAX4", nullptr, kTo4},
    {"CAX3H", F::kAxisymmetric3, 7, kBoth, nullptr, "CAX4H", nullptr, kTo4},
    {"DCAX3", F::kAxisymmetric3, 7, kBoth, nullptr, "DCAX4", nullptr, kTo4},
    {"C3D4", F::kTetra4, 8, kBoth, nullptr, nullptr, nullptr, kNoFit},
    {"C3D4H", F::kTetra4, 8, kBoth, nullptr, nullptr, nullptr, kNoFit},
    {"DC3D4", F::kTetra4, 8, kBoth, nullptr, nullptr, nullptr, kNoFit},
    {"C3D10", F::kTetra10, 9, kBoth, nullptr, nullptr, nullptr, kNoFit},
    {"C3D10H", F::kTetra10, 9, kBoth, nullptr, nullptr, nullptr, kNoFit},
    {"C3D10M", F::kTetra10, 9, kBoth, nullptr, nullptr, nullptr, kNoFit},
    {"C3D10MH", F::kTetra10, 9, kBoth, nullptr, nullptr, nullptr, kNoFit},
    {"DC3D10", F::kTetra10, 9, kBoth, nullptr, nullptr, nullptr, kNoFit},
    {"C3D8", F::kHexa8, 10, kBoth, nullptr, nullptr, "C3D6", kTo6},
    {"C3D8H", F::kHexa8, 10, kBoth, nullptr, nullptr, "C3D6H", kTo6},
    {"C3D8R", F::kHexa8, 10, kBoth, nullptr, nullptr, "C3D6", kTo6},
    {"C3D8RH", F::kHexa8, 10, kBoth, nullptr, nullptr, "C3D6H", kTo6},
    {"C3D8I", F::kHexa8, 10, kBoth, nullptr, nullptr, "C3D6", kTo6},
    {"C3D8IH", F::kHexa8, 10, kBoth, nullptr, nullptr, "C3D6H", kTo6},
    {"DC3D8", F::kHexa8, 10, kBoth, nullptr, nullptr, "DC3D6", kTo6},
    {"C3D20", F::kHexa20, 11, kBoth, nullptr, nullptr, "C3D15", kTo15},
    {"C3D20H", F::kHexa20, 11, kBoth, nullptr, nullptr, "C3D15H", kTo15},
    {"C3D20R", F::kHexa20, 11, kBoth, nullptr, nullptr, "C3D15", kTo15},
    {"C3D20RH", F::kHexa20, 11, kBoth, nullptr, nullptr, "C3D15H", kTo15},
    {"DC3D20", F::kHexa20, 11, kBoth, nullptr, nullptr, "DC3D15", kTo15Thermal},
    {"C3D6", F::kWedge6, 12, kBoth, nullptr, "C3D8", nullptr, kWedgeTo8},
    {"C3D6H", F::kWedge6, 12, kBoth, nullptr, "C3D8H", nullptr, kWedgeTo8},
    {"DC3D6", F::kWedge6, 12, kBoth, nullptr, "DC3D8", nullptr, kWedgeTo8},
    {"C3D15", F::kWedge15, 13, kBoth, nullptr, "C3D20", nullptr, kWedgeTo20},
    {"C3D15H", F::kWedge15, 13, kBoth, nullptr, "C3D20H", nullptr, kWedgeTo20},
    {"DC3D15", F::kWedge15, 13, kBoth, nullptr, "DC3D20", nullptr, kWedgeTo20},
    {"SPRING1", F::kGroundSpring, -1, kNoSides, nullptr, nullptr, nullptr, kNoFit},
    {"SPRING2", F::kSpring, 14, kNoSides, nullptr, nullptr, nullptr, kNoFit},
    {"MASS", F::kMass, 15, kNoSides, nullptr, nullptr, nullptr, kNoFit},
    {"GAPUNI", F::kGap, 16, kNoSides, nullptr, nullptr, nullptr, kNoFit},
    {"GAPUNI (surface)", F::kSurfaceGap, 17, kNoSides, nullptr, nullptr, nullptr, kNoFit},
    {"SC6R", F::kContinuumShell6, 19, kFaces, nullptr, nullptr, nullptr, kTurnedTo8},
    {"SC8R", F::kContinuumShell8, 18, kFaces, nullptr, nullptr, "SC6R", kTurnedTo6},
    {"GK3D6", F::kGasket6, 20, kFaces, nullptr, "GK3D8", nullptr, kWedgeTo8},
    {"GK3D6N", F::kGasket6, 20, kFaces, nullptr, "GK3D8N", nullptr, kWedgeTo8},
    {"GK3D8", F::kGasket8, 21, kFaces, nullptr, nullptr, "GK3D6", kTo6},
    {"GK3D8N", F::kGasket8, 21, kFaces, nullptr, nullptr, "GK3D6N", kTo6},
};

// The rows by type name, built on first use; a name listed twice keeps its first row.
const std::unordered_map<std::string_view, const TypeRow*>& RowIndex() {
    // The keys are views of the literals in kTypes and the values point at its rows, so neither
    // can dangle while the map exists.
    static const std::unordered_map<std::string_view, const TypeRow*> index = [] {
        std::unordered_map<std::string_view, const TypeRow*> rows;
        for (const TypeRow& row : kTypes) {
            rows.emplace(row.name, &row);
        }
        return rows;
    }();
    return index;
}

// Matches the whole name exactly, including case, so "C3D8" does not find "C3D8R". Returns null
// for an unlisted name.
const TypeRow* RowOf(const char* typeName) {
    // Has to come before the lookup: find turns the pointer into a string_view, which measures the
    // string and may not be given null.
    if (typeName == nullptr) {
        return nullptr;
    }
    const auto& index = RowIndex();
    const auto found = index.find(typeName);
    return found == index.end() ? nullptr : found->second;
}

// Coarser grouping behind the Is...Family predicates, where each family has one kind. kNone is
// reserved for codes outside kFamilyRows, so every predicate built on it is false for them.
enum class Kind {
    kNone,
    kBeam,
    kConnection,
    kShell,
    kAxisymmetric,
    kSolid,
    kSpringOrMass,
    kContinuumShell,
    kGasket
};

struct FamilyRow {
    ElementFamily family;
    Kind kind;
    // The family's nominal shape, used for node counts and the quadratic test without looking at a
    // node list. The shapes below, which do depend on the list, can differ from it: a six-node
    // wedge type whose list has eight filled slots is treated as kHexa8.
    ElementShape shape;
    // The edge and face shapes by stored list: a list full for `slots` takes `full`, any other
    // list `other`; slots 0: always `full`.
    int slots;
    // With slots 0 this is used for every list, which suits tetrahedra, since they have no
    // degenerate form here. Where both shapes are kNone there is nothing to look up.
    ElementShape full;
    ElementShape other;
};

// Indexed by code.
constexpr FamilyRow kFamilyRows[] = {
    {F::kBeam, Kind::kBeam, S::kLine2, 0, S::kNone, S::kNone},
    {F::kCoupling, Kind::kConnection, S::kNone, 0, S::kNone, S::kNone},
    {F::kWeldCoupling, Kind::kConnection, S::kNone, 0, S::kNone, S::kNone},
    {F::kEdgeFaceConnection, Kind::kConnection, S::kNone, 0, S::kNone, S::kNone},
    {F::kShell8, Kind::kShell, S::kQuad8, 8, S::kQuad8, S::kTri6},
    {F::kShell4, Kind::kShell, S::kQuad4, 4, S::kQuad4, S::kTri3},
    {F::kShell6, Kind::kShell, S::kTri6, 8, S::kQuad8, S::kTri6},
    {F::kShell3, Kind::kShell, S::kTri3, 4, S::kQuad4, S::kTri3},
    {F::kAxisymmetric8, Kind::kAxisymmetric, S::kQuad8, 8, S::kQuad8, S::kTri6},
    {F::kAxisymmetric4, Kind::kAxisymmetric, S::kQuad4, 4, S::kQuad4, S::kTri3},
    {F::kAxisymmetric6, Kind::kAxisymmetric, S::kTri6, 8, S::kQuad8, S::kTri6},
    {F::kAxisymmetric3, Kind::kAxisymmetric, S::kTri3, 4, S::kQuad4, S::kTri3},
    {F::kTetra4, Kind::kSolid, S::kTetra4, 0, S::kTetra4, S::kNone},
    {F::kTetra10, Kind::kSolid, S::kTetra10, 0, S::kTetra10, S::kNone},
    {F::kHexa8, Kind::kSolid, S::kHexa8, 8, S::kHexa8, S::kWedge6},
    {F::kHexa20, Kind::kSolid, S::kHexa20, 20, S::kHexa20, S::kWedge15},
    {F::kWedge6, Kind::kSolid, S::kWedge6, 8, S::kHexa8, S::kWedge6},
    {F::kWedge15, Kind::kSolid, S::kWedge15, 20, S::kHexa20, S::kWedge15},
    {F::kGroundSpring, Kind::kSpringOrMass, S::kPoint, 0, S::kNone, S::kNone},
    {F::kSpring, Kind::kSpringOrMass, S::kLine2, 0, S::kNone, S::kNone},
    {F::kMass, Kind::kSpringOrMass, S::kPoint, 0, S::kNone, S::kNone},
    {F::kGap, Kind::kConnection, S::kLine2, 0, S::kNone, S::kNone},
    {F::kSurfaceGap, Kind::kConnection, S::kLine2, 0, S::kNone, S::kNone},
    {F::kContinuumShell6, Kind::kContinuumShell, S::kWedge6, 8, S::kHexa8, S::kWedge6},
    {F::kContinuumShell8, Kind::kContinuumShell, S::kHexa8, 8, S::kHexa8, S::kWedge6},
    {F::kGasket6, Kind::kGasket, S::kWedge6, 8, S::kHexa8, S::kWedge6},
    {F::kGasket8, Kind::kGasket, S::kHexa8, 8, S::kHexa8, S::kWedge6},
};

// Upper bound for family codes in FamilyRowOf; it follows the table when rows are added.
constexpr std::size_t kFamilyCount = sizeof kFamilyRows / sizeof kFamilyRows[0];

// Uses the family's code as an index and does not compare the row's own family field, so a row out
// of place would silently answer for another family. Returns null for a code outside the table,
// which includes negative ones.
const FamilyRow* FamilyRowOf(ElementFamily family) {
    const int code = FamilyCode(family);
    if (code < 0 || static_cast<std::size_t>(code) >= kFamilyCount) {
        return nullptr;
    }
    return &kFamilyRows[code];
}

Kind KindOf(ElementFamily family) {
    const FamilyRow* row = FamilyRowOf(family);
    return row == nullptr ? Kind::kNone : row->kind;
}

using Rows = std::vector<std::vector<int>>;

// Each row holds shape, dimension, node count, corner count, node coordinates, edges, faces and
// host faces. Node numbers are 1-based, with corners before mid-side nodes; a quadratic edge lists
// its two ends and then its middle. The faces of quadratic solids run round the rim, as in {1, 12,
// 4, 11, 3, 10, 2, 9}, while their host faces put corners first, as in {1, 4, 3, 2, 12, 11, 10,
// 9}. The kNone row must stay first because GeometryOf falls back to it.
const std::vector<ShapeGeometry>& Geometries() {
    static const std::vector<ShapeGeometry> table = {
        {S::kNone, 0, 0, 0, {}, {}, {}, {}},
        {S::kPoint, 0, 1, 1, {{0, 0, 0}}, {}, {}, {}},
        {S::kLine2, 1, 2, 2, {{-1, 0, 0}, {1, 0, 0}}, {{1, 2}}, {}, {}},
        {S::kTri3,
         2,
         3,
         3,
         {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
         {{1, 2}, {2, 3}, {3, 1}},
         {{1, 2, 3}},
         {}},
        {S::kQuad4,
         2,
         4,
         4,
         {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}},
         {{1, 2}, {2, 3}, {3, 4}, {4, 1}},
         {{1, 2, 3, 4}},
         {}},
        {S::kTri6,
         2,
         6,
         3,
         {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.5, 0, 0}, {0.5, 0.5, 0}, {0, 0.5, 0}},
         {{1, 2, 4}, {2, 3, 5}, {3, 1, 6}},
         {{1, 2, 3, 4, 5, 6}},
         {}},
        {S::kQuad8,
         2,
         8,
         4,
         {{-1, -1, 0},
          {1, -1, 0},
          {1, 1, 0},
          {-1, 1, 0},
          {0, -1, 0},
          {1, 0, 0},
          {0, 1, 0},
          {-1, 0, 0}},
         {{1, 2, 5}, {2, 3, 6}, {3, 4, 7}, {4, 1, 8}},
         {{1, 2, 3, 4, 5, 6, 7, 8}},
         {}},
        {S::kTetra4,
         3,
         4,
         4,
         {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
         {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {2, 4}, {3, 4}},
         {{1, 2, 3}, {1, 2, 4}, {2, 3, 4}, {1, 3, 4}},
         {{1, 3, 2}, {1, 2, 4}, {2, 3, 4}, {1, 4, 3}}},
        {S::kTetra10,
         3,
         10,
         4,
         {{0, 0, 0},
          {1, 0, 0},
          {0, 1, 0},
          {0, 0, 1},
          {0.5, 0, 0},
          {0.5, 0.5, 0},
          {0, 0.5, 0},
          {0, 0, 0.5},
          {0.5, 0, 0.5},
          {0, 0.5, 0.5}},
         {{1, 2, 5}, {2, 3, 6}, {3, 1, 7}, {1, 4, 8}, {2, 4, 9}, {3, 4, 10}},
         {{1, 7, 3, 6, 2, 5}, {1, 5, 2, 9, 4, 8}, {2, 6, 3, 10, 4, 9}, {1, 8, 4, 10, 3, 7}},
         {{1, 3, 2, 7, 6, 5}, {1, 2, 4, 5, 9, 8}, {2, 3, 4, 6, 10, 9}, {1, 4, 3, 8, 10, 7}}},
        {S::kHexa8,
         3,
         8,
         8,
         {{-1, -1, -1},
          {1, -1, -1},
          {1, 1, -1},
          {-1, 1, -1},
          {-1, -1, 1},
          {1, -1, 1},
          {1, 1, 1},
          {-1, 1, 1}},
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
         {{1, 4, 3, 2}, {5, 6, 7, 8}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7}, {4, 1, 5, 8}},
         {{1, 4, 3, 2}, {5, 6, 7, 8}, {1, 2, 6, 5}, {2, 3, 7, 6}, {4, 8, 7, 3}, {1, 5, 8, 4}}},
        {S::kHexa20,
         3,
         20,
         8,
         {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1},  {-1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, 1, 1},
          {-1, 1, 1},   {0, -1, -1}, {1, 0, -1},  {0, 1, -1},  {-1, 0, -1}, {0, -1, 1}, {1, 0, 1},
          {0, 1, 1},    {-1, 0, 1},  {-1, -1, 0}, {1, -1, 0},  {1, 1, 0},   {-1, 1, 0}},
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
         {{1, 12, 4, 11, 3, 10, 2, 9},
          {5, 13, 6, 14, 7, 15, 8, 16},
          {1, 9, 2, 18, 6, 13, 5, 17},
          {2, 10, 3, 19, 7, 14, 6, 18},
          {3, 11, 4, 20, 8, 15, 7, 19},
          {4, 12, 1, 17, 5, 16, 8, 20}},
         {{1, 4, 3, 2, 12, 11, 10, 9},
          {5, 6, 7, 8, 13, 14, 15, 16},
          {1, 2, 6, 5, 9, 18, 13, 17},
          {2, 3, 7, 6, 10, 19, 14, 18},
          {4, 8, 7, 3, 20, 15, 19, 11},
          {1, 5, 8, 4, 17, 16, 20, 12}}},
        {S::kWedge6,
         3,
         6,
         6,
         {{0, 0, -1}, {1, 0, -1}, {0, 1, -1}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}},
         {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}, {1, 4}, {2, 5}, {3, 6}},
         {{3, 2, 1}, {4, 5, 6}, {2, 3, 6, 5}, {3, 1, 4, 6}, {2, 5, 4, 1}},
         {{3, 2, 1}, {4, 5, 6}, {2, 5, 4, 1}, {2, 3, 6, 5}, {3, 1, 4, 6}}},
        {S::kWedge15,
         3,
         15,
         6,
         {{0, 0, -1},
          {1, 0, -1},
          {0, 1, -1},
          {0, 0, 1},
          {1, 0, 1},
          {0, 1, 1},
          {0.5, 0, -1},
          {0.5, 0.5, -1},
          {0, 0.5, -1},
          {0.5, 0, 1},
          {0.5, 0.5, 1},
          {0, 0.5, 1},
          {0, 0, 0},
          {1, 0, 0},
          {0, 1, 0}},
         {{1, 2, 7},
          {2, 3, 8},
          {3, 1, 9},
          {4, 5, 10},
          {5, 6, 11},
          {6, 4, 12},
          {1, 4, 13},
          {2, 5, 14},
          {3, 6, 15}},
         {{3, 8, 2, 7, 1, 9},
          {4, 10, 5, 11, 6, 12},
          {2, 8, 3, 15, 6, 11, 5, 14},
          {3, 9, 1, 13, 4, 12, 6, 15},
          {2, 14, 5, 10, 4, 13, 1, 7}},
         {{3, 2, 1, 8, 7, 9},
          {4, 5, 6, 10, 11, 12},
          {2, 5, 4, 1, 14, 10, 13, 7},
          {2, 3, 6, 5, 8, 15, 11, 14},
          {3, 1, 4, 6, 9, 13, 12, 15}}},
    };
    return table;
}

// True when the list has exactly this many entries and the last is filled. Eight entries ending in
// 0, or only six entries, both fail for slots 8 and lead to the `other` shape. slots must be
// positive: for 0 an empty list would pass the size test and back() would have nothing to read, so
// Lookup tests for 0 first.
bool FullFor(const std::vector<int>& nodes, int slots) {
    return nodes.size() == static_cast<std::size_t>(slots) && nodes.back() != 0;
}

// Picks the column of ShapeGeometry to read. The two face numberings differ for wedges: deck face
// 3 of a six-node wedge is {2, 3, 6, 5}, host face 3 is {2, 5, 4, 1}, so a number from one must
// not be used in the other.
enum class Side { kEdge, kDeckFace, kHostFace };

// The ids at the positions of the 1-based edge or face of the type's shape for this list; count
// 0 when there is none.
void Lookup(Side side, const char* typeName, const std::vector<int>& nodes, int number, int& count,
            int* ids) {
    // Set before any check so that each early return below reports no nodes and leaves ids
    // untouched.
    count = 0;
    const bool faces = side != Side::kEdge;
    const TypeRow* type = RowOf(typeName);
    // Continuum shells and gaskets have kFacesOnly, so they pass for both face numberings but stop
    // here when an edge is asked for.
    if (type == nullptr || type->sides == Sides::kNone ||
        (!faces && type->sides == Sides::kFacesOnly)) {
        return;
    }
    // Dereferenced without a null check because each family used in kTypes also has a row in
    // kFamilyRows; a type added with a new family needs that row too.
    const FamilyRow& family = *FamilyRowOf(type->family);
    const ElementShape shape =
        (family.slots == 0 || FullFor(nodes, family.slots)) ? family.full : family.other;
    // The shape follows the list, not just the name. C3D8 with eight slots and the last one 0
    // becomes kWedge6, which has five faces, so asking for face 6 yields count 0.
    const ShapeGeometry& geometry = GeometryOf(shape);
    // A planar element has one face, the whole element, whatever number is asked; only solids
    // have host faces.
    const bool planar = faces && geometry.dimension == 2;
    // Planar shapes have an empty hostFaces column, so a host face request for them is answered
    // from faces as well.
    const Rows& rows = !faces                                 ? geometry.edges
                       : (side == Side::kHostFace && !planar) ? geometry.hostFaces
                                                              : geometry.faces;
    // Numbers start at 1, so 0 or a negative number gives a negative index for edges and solid
    // faces and is rejected below.
    const int index = planar ? 0 : number - 1;
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) {
        return;
    }
    const std::vector<int>& row = rows[static_cast<std::size_t>(index)];
    for (int position : row) {
        // Every position is checked before the first id is copied, so a short list gives either
        // the complete row or nothing. C3D8 with five ids is read as a wedge: face 1 {3, 2, 1} is
        // returned, while face 2 {4, 5, 6} needs a sixth id and gives count 0.
        if (static_cast<std::size_t>(position) > nodes.size()) {
            return;
        }
    }
    for (std::size_t i = 0; i < row.size(); ++i) {
        // Ids are copied as they are, so an unfilled slot inside the row comes out as 0 and is
        // still counted.
        ids[i] = nodes[static_cast<std::size_t>(row[i] - 1)];
    }
    count = static_cast<int>(row.size());
}

// The identity order 0 .. length-1: each node stays at its stored position.
std::vector<int> Stored(int length) {
    std::vector<int> order(static_cast<std::size_t>(length));
    std::iota(order.begin(), order.end(), 0);
    return order;
}

// Length of the identity order used where no row applies. It exceeds the 20 nodes of the largest
// shape here, so any node position can be looked up, but the size of such an order says nothing
// about the element's node count.
constexpr int kStoredLength = 40;

// Place i of a written data line takes the node at stored position order[i]; both are zero-based.
struct NodeOrderRow {
    ElementFamily family;
    std::vector<int> order;
};

// Families without a row, such as shells, axisymmetric elements and gaskets, are written in stored
// order. For kContinuumShell8 the stored ids 11..18 come out as 15, 18, 17, 16, 11, 14, 13, 12,
// which swaps the bottom and top layers and reverses their winding.
const std::vector<NodeOrderRow>& DeckNodeOrders() {
    static const std::vector<NodeOrderRow> table = {
        {F::kBeam, Stored(3)},
        {F::kTetra4, Stored(4)},
        {F::kTetra10, Stored(10)},
        {F::kHexa8, Stored(8)},
        {F::kHexa20, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 17, 18, 19, 12, 13, 14, 15}},
        {F::kWedge6, Stored(6)},
        {F::kWedge15, {0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 14, 9, 10, 11}},
        {F::kContinuumShell6, {3, 5, 4, 0, 2, 1}},
        {F::kContinuumShell8, {4, 7, 6, 5, 0, 3, 2, 1}},
    };
    return table;
}

// One step of RevisedTypeName: a name whose first `compared` characters equal those of `prefix`
// becomes `replacement`, and whatever follows is dropped.
struct Revision {
    const char* prefix;
    // Must not exceed the length of prefix, since that many characters are read from it.
    std::size_t compared;
    const char* replacement;
};

// Longer names before their prefixes; the last two rows compare three characters and write four.
constexpr Revision kRevisions[] = {
    {"S4R", 3, "S4R"},       {"S4", 2, "S4"},           {"S3R", 3, "S3R"},
    {"S3", 2, "S3"},         {"S8R", 3, "S8R"},         {"C3D4H", 5, "C3D4H"},
    {"C3D4", 4, "C3D4"},     {"C3D10MH", 7, "C3D10MH"}, {"C3D10M", 6, "C3D10M"},
    {"C3D10H", 6, "C3D10H"}, {"C3D10", 5, "C3D10"},     {"C3D8RH", 6, "C3D8RH"},
    {"C3D8IH", 6, "C3D8IH"}, {"C3D8H", 5, "C3D8H"},     {"C3D8R", 5, "C3D8R"},
    {"C3D8I", 5, "C3D8I"},   {"C3D8", 4, "C3D8"},       {"C3D20RH", 7, "C3D20RH"},
    {"C3D20H", 6, "C3D20H"}, {"C3D20R", 6, "C3D20R"},   {"C3D20", 5, "C3D20"},
    {"C3D6H", 5, "C3D6H"},   {"C3D6", 4, "C3D6"},       {"C3D15H", 6, "C3D15H"},
    {"C3D15", 5, "C3D15"},   {"DS8", 3, "DS8"},         {"DS6", 3, "DS6"},
    {"DS4", 3, "DS4"},       {"DS3", 3, "DS3"},         {"DC3D4", 5, "DC3D4"},
    {"DC3D10", 6, "DC3D10"}, {"DC3D8", 5, "DC3D8"},     {"DC3D20", 6, "DC3D20"},
    {"DC3D6", 5, "DC3D6"},   {"DC3D15", 6, "DC3D15"},   {"CAX8RH", 6, "CAX8RH"},
    {"CAX8R", 5, "CAX8R"},   {"CAX8H", 5, "CAX8H"},     {"CAX8", 4, "CAX8"},
    {"CAX4RH", 6, "CAX4RH"}, {"CAX4IH", 6, "CAX4IH"},   {"CAX4I", 5, "CAX4I"},
    {"CAX4R", 5, "CAX4R"},   {"CAX4H", 5, "CAX4H"},     {"CAX4", 4, "CAX4"},
    {"CAX6H", 5, "CAX6H"},   {"CAX6", 4, "CAX6"},       {"CAX3H", 5, "CAX3H"},
    {"CAX3", 4, "CAX3"},     {"DCAX3", 5, "DCAX3"},     {"DCAX4", 5, "DCAX4"},
    {"DCAX6", 5, "DCAX6"},   {"DCAX8", 5, "DCAX8"},     {"SC6", 3, "SC6R"},
    {"SC8", 3, "SC8R"},
};

// Gasket classes go by the first five characters.
struct PrefixClass {
    // Must be exactly kPrefixCompared characters long, because the comparison sets the name's
    // first five characters against this whole string.
    const char* prefix;
    int nodeClass;
};
constexpr PrefixClass kPrefixClasses[] = {{"GK3D6", 20}, {"GK3D8", 21}};
constexpr std::size_t kPrefixCompared = 5;

// Keyed by the class numbers in the importClass column of kTypes. The two orders of each row are
// equal because every permutation here undoes itself: in the twenty-node row position 12 maps to
// 16 and 16 maps back to 12. A row whose permutation lacks that property would need a separately
// worked out inverse.
const std::vector<NodeRevision>& Revisions() {
    static const std::vector<NodeRevision> table = {
        {0, Stored(3), Stored(3)},
        {8, Stored(4), Stored(4)},
        {9, Stored(10), Stored(10)},
        {10, Stored(8), Stored(8)},
        {11,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 17, 18, 19, 12, 13, 14, 15},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 17, 18, 19, 12, 13, 14, 15}},
        {12, Stored(6), Stored(6)},
        {13,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 14, 9, 10, 11},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 14, 9, 10, 11}},
        {18, {4, 7, 6, 5, 0, 3, 2, 1}, {4, 7, 6, 5, 0, 3, 2, 1}},
        {19, {3, 5, 4, 0, 2, 1}, {3, 5, 4, 0, 2, 1}},
    };
    return table;
}

// Finds the row by the name's class. Classes without a row, such as those of shells and gaskets,
// and the class -1 of unknown names, which no row uses, share the identity revision, so a caller
// always gets usable orders.
const NodeRevision& RevisionOf(const std::string& typeName) {
    static const NodeRevision identity{-1, Stored(kStoredLength), Stored(kStoredLength)};
    const int nodeClass = ImportNodeClass(typeName);
    for (const NodeRevision& row : Revisions()) {
        if (row.nodeClass == nodeClass) {
            return row;
        }
    }
    return identity;
}

}  // namespace

// Lists the families in code order, since kFamilyRows is kept in that order; kNone has no row and
// is not included.
const std::vector<ElementFamily>& AllFamilies() {
    static const std::vector<ElementFamily> families = [] {
        std::vector<ElementFamily> all;
        for (const FamilyRow& row : kFamilyRows) {
            all.push_back(row.family);
        }
        return all;
    }();
    return families;
}

const std::vector<ElementShape>& AllShapes() {
    static const std::vector<ElementShape> shapes = [] {
        std::vector<ElementShape> all;
        for (const ShapeGeometry& geometry : Geometries()) {
            // The kNone row exists only as a fallback for lookups and is not a shape to offer.
            if (geometry.shape != S::kNone) {
                all.push_back(geometry.shape);
            }
        }
        return all;
    }();
    return shapes;
}

// A null or unlisted name gives kNone, as no prefix or case matching is tried.
ElementFamily abqElemFamily(const char* typeName) {
    const TypeRow* row = RowOf(typeName);
    return row == nullptr ? F::kNone : row->family;
}

ElementFamily FamilyOfType(const std::string& typeName) {
    return abqElemFamily(typeName.c_str());
}

bool IsBeamFamily(ElementFamily family) {
    return KindOf(family) == Kind::kBeam;
}

// Also true for the two gap families, although these have a two-node line shape while the
// couplings have none.
bool IsConnectionFamily(ElementFamily family) {
    return KindOf(family) == Kind::kConnection;
}

bool IsShellFamily(ElementFamily family) {
    return KindOf(family) == Kind::kShell;
}

bool IsAxisymmetricFamily(ElementFamily family) {
    return KindOf(family) == Kind::kAxisymmetric;
}

bool IsPlanarFamily(ElementFamily family) {
    return IsShellFamily(family) || IsAxisymmetricFamily(family);
}

// Judged by kind and not by shape: continuum shells and gaskets share the brick and wedge shapes
// but are not counted as solid.
bool IsSolidFamily(ElementFamily family) {
    return KindOf(family) == Kind::kSolid;
}

bool IsContinuumShellFamily(ElementFamily family) {
    return KindOf(family) == Kind::kContinuumShell;
}

bool IsGasketFamily(ElementFamily family) {
    return KindOf(family) == Kind::kGasket;
}

bool IsGroundSpringFamily(ElementFamily family) {
    return family == F::kGroundSpring;
}

bool IsSpringFamily(ElementFamily family) {
    return family == F::kSpring;
}

bool IsMassFamily(ElementFamily family) {
    return family == F::kMass;
}

// Gives the nominal shape, the one that applies when no node list is at hand; codes outside the
// table give kNone.
ElementShape ShapeOfFamily(ElementFamily family) {
    const FamilyRow* row = FamilyRowOf(family);
    return row == nullptr ? S::kNone : row->shape;
}

// Works without a check for unknown families, because kNone leads to a geometry with zero nodes.
// Couplings also give 0, a mass gives 1.
int FamilyNodeCount(ElementFamily family) {
    return GeometryOf(ShapeOfFamily(family)).nodeCount;
}

// A shape is quadratic when it has nodes beyond its corners: kTri6 has 6 against 3. For kNone the
// comparison is 0 against 0, hence false.
bool IsQuadraticFamily(ElementFamily family) {
    const ShapeGeometry& geometry = GeometryOf(ShapeOfFamily(family));
    return geometry.nodeCount > geometry.cornerCount;
}

// Scans the whole table and keeps its order, so kWedge6 gives C3D6, C3D6H, DC3D6. A family without
// types gives an empty list.
std::vector<const char*> TypeNamesOf(ElementFamily family) {
    std::vector<const char*> names;
    for (const TypeRow& row : kTypes) {
        if (row.family == family) {
            names.push_back(row.name);
        }
    }
    return names;
}

// Only a row with a deckName changes the name, which today turns S8 into S8R. A name missing from
// the table is returned unchanged, not rejected.
std::string DeckTypeName(const std::string& typeName) {
    const TypeRow* row = RowOf(typeName.c_str());
    return (row != nullptr && row->deckName != nullptr) ? std::string(row->deckName) : typeName;
}

const std::vector<const char*>& ShellTypeNames() {
    static const std::vector<const char*> names = [] {
        std::vector<const char*> shells;
        for (const TypeRow& row : kTypes) {
            // A type that is written under another name is left out, so S8 is missing here while
            // S8R is present.
            if (IsShellFamily(row.family) && row.deckName == nullptr) {
                shells.push_back(row.name);
            }
        }
        return shells;
    }();
    return names;
}

// Narrower than asking for the family: "S8" is in a shell family but fails this test, because
// ShellTypeNames omits it.
bool IsShellTypeName(const std::string& typeName) {
    for (const char* name : ShellTypeNames()) {
        if (typeName == name) {
            return true;
        }
    }
    return false;
}

// Never fails: a shape without a row gets the first one, kNone, whose counts are 0 and whose lists
// are empty.
const ShapeGeometry& GeometryOf(ElementShape shape) {
    for (const ShapeGeometry& geometry : Geometries()) {
        if (geometry.shape == shape) {
            return geometry;
        }
    }
    return Geometries().front();
}

// For each mid-side node, in stored order, gives the 1-based numbers of the two corners it lies
// between. The outer table runs parallel to Geometries, so the position of a shape there is its
// position here; shapes without mid-side nodes, and unknown ones, give an empty list.
const std::vector<std::array<int, 2>>& StoredMidSideEdges(ElementShape shape) {
    static const std::vector<std::vector<std::array<int, 2>>> table = [] {
        std::vector<std::vector<std::array<int, 2>>> byShape;
        for (const ShapeGeometry& geometry : Geometries()) {
            // One entry for each node beyond the corners; entry k belongs to stored position
            // cornerCount + k.
            std::vector<std::array<int, 2>> edges(
                static_cast<std::size_t>(geometry.nodeCount - geometry.cornerCount));
            if (!edges.empty()) {
                // The deck writer's order of the shape's solid or planar family: place i of the
                // data line holds stored position order[i].
                std::vector<int> order;
                // The first matching family is enough. Every shape with mid-side nodes has one, so
                // order is filled before it is indexed below; a new quadratic shape needs such a
                // family too. Planar families get the identity order.
                for (const FamilyRow& row : kFamilyRows) {
                    if (row.shape == geometry.shape &&
                        (row.kind == Kind::kSolid || row.kind == Kind::kShell ||
                         row.kind == Kind::kAxisymmetric)) {
                        abqNodeOrder(row.family, order);
                        break;
                    }
                }
                for (const std::vector<int>& edge : geometry.edges) {
                    // Turns the mid-side node's number from the geometry into its stored position.
                    // For kHexa20, edge {5, 6, 13} reads order[12] = 16 and fills entry 16 - 8 =
                    // 8, while edge {1, 5, 17} reads order[16] = 12 and fills entry 4.
                    const int stored = order[static_cast<std::size_t>(edge[2] - 1)];
                    edges[static_cast<std::size_t>(stored - geometry.cornerCount)] = {edge[0],
                                                                                      edge[1]};
                }
            }
            // Pushed even when empty, since skipping a shape would shift all later ones against
            // Geometries.
            byShape.push_back(std::move(edges));
        }
        return byShape;
    }();
    const std::vector<ShapeGeometry>& geometries = Geometries();
    for (std::size_t i = 0; i < geometries.size(); ++i) {
        if (geometries[i].shape == shape) {
            return table[i];
        }
    }
    return table.front();
}

// The list must follow the node numbering of Geometries. edgeNodes needs room for up to three ids:
// two ends and, for quadratic shapes, the middle.
void abqEdgeNodes(const char* typeName, const std::vector<int>& nodes, int edge, int& count,
                  int* edgeNodes) {
    Lookup(Side::kEdge, typeName, nodes, edge, count, edgeNodes);
}

// faceNodes needs room for up to eight ids, the size of a face of a twenty-node brick or of a
// whole eight-node shell.
void abqFaceNodes(const char* typeName, const std::vector<int>& nodes, int face, int& count,
                  int* faceNodes) {
    Lookup(Side::kDeckFace, typeName, nodes, face, count, faceNodes);
}

// Takes a 1-based number, whereas HostFaceOfSolverFace returns a zero-based host face, so its
// result needs one added before it is passed here. The room needed is the same eight ids.
void abqHostFaceNodes(const char* typeName, const std::vector<int>& nodes, int hostFace, int& count,
                      int* faceNodes) {
    Lookup(Side::kHostFace, typeName, nodes, hostFace, count, faceNodes);
}

// Replaces whatever the caller's vector held. Without a row the result has kStoredLength entries,
// so callers should bound their loops by the node count and not by the size of the order.
void abqNodeOrder(ElementFamily family, std::vector<int>& order) {
    for (const NodeOrderRow& row : DeckNodeOrders()) {
        if (row.family == family) {
            order = row.order;
            return;
        }
    }
    order = Stored(kStoredLength);
}

// Gives 1-based positions that turn a face's normal round, for lists with corners first. Mid-side
// nodes have to follow their edges: in {3, 2, 1, 5, 4, 6} the new first edge runs from 3 to 2,
// whose middle is 5, then 2 to 1 with 4, and 1 to 3 with 6. Counts other than 3, 4, 6 and 8 give
// an empty list.
const std::vector<int>& ReversedWinding(int nodeCount) {
    static const std::vector<int> kNone;
    static const std::vector<int> kTri3 = {3, 2, 1};
    static const std::vector<int> kQuad4 = {4, 3, 2, 1};
    static const std::vector<int> kTri6 = {3, 2, 1, 5, 4, 6};
    static const std::vector<int> kQuad8 = {4, 3, 2, 1, 7, 6, 5, 8};
    switch (nodeCount) {
        case 3:
            return kTri3;
        case 4:
            return kQuad4;
        case 6:
            return kTri6;
        case 8:
            return kQuad8;
        default:
            return kNone;
    }
}

int TurnedShellFace(ElementFamily family, int face) {
    // Both tables agree with the turned deck node orders and with the host face numbering of the
    // shapes. Under {3, 5, 4, 0, 2, 1} the wedge's host face {2, 5, 4, 1} lands on nodes 6, 3, 1,
    // 4, so face 3 becomes 5. Each table is its own inverse, so applying it twice restores the
    // face.
    static const std::array<int, 5> kTurnedWedge = {2, 1, 5, 4, 3};
    static const std::array<int, 6> kTurnedBrick = {2, 1, 6, 5, 4, 3};
    if (family == ElementFamily::kContinuumShell6 && face >= 1 && face <= 5) {
        return kTurnedWedge[static_cast<std::size_t>(face - 1)];
    }
    if (family == ElementFamily::kContinuumShell8 && face >= 1 && face <= 6) {
        return kTurnedBrick[static_cast<std::size_t>(face - 1)];
    }
    // Other families, and numbers outside the element's faces, pass through unchanged.
    return face;
}

// Entry label - 1 of a row's last list is the zero-based host face for that label. A row applies
// when its predicate holds and its family is kNone or the one asked for; anyKind makes it ignore
// the label kind. On a shell, side label 1 is host face 1 and label 2 is host face 0, while all
// six pressure labels mean host face 0. The two continuum shell rows equal the tables of
// TurnedShellFace less one, so both places have to change together.
const std::vector<FaceLabelRow>& FaceLabelRows() {
    static const std::vector<FaceLabelRow> kRows = {
        {IsShellFamily, F::kNone, FaceLabelKind::kSide, false, {1, 0, 2, 3, 4, 5}},
        {IsShellFamily, F::kNone, FaceLabelKind::kPressure, false, {0, 0, 0, 0, 0, 0}},
        {IsShellFamily, F::kNone, FaceLabelKind::kSurfacePressure, false, {0, 0, 2, 3, 4, 5}},
        {IsContinuumShellFamily,
         F::kContinuumShell8,
         FaceLabelKind::kSide,
         true,
         {1, 0, 5, 4, 3, 2}},
        {IsContinuumShellFamily, F::kContinuumShell6, FaceLabelKind::kSide, true, {1, 0, 4, 3, 2}},
    };
    return kRows;
}

// Labels count from 1 and host faces from 0. Where no row applies, as for solids, the answer is
// simply label - 1, so label 0 gives -1.
int HostFaceOfSolverFace(ElementFamily family, FaceLabelKind kind, int label) {
    for (const FaceLabelRow& row : FaceLabelRows()) {
        const bool member = row.applies(family) && (row.family == F::kNone || row.family == family);
        if (!member || (!row.anyKind && row.kind != kind)) {
            continue;
        }
        if (label >= 1 && label <= static_cast<int>(row.hostFaces.size())) {
            return row.hostFaces[static_cast<std::size_t>(label - 1)];
        }
        // The first matching row settles the matter: a label beyond its list gets the plain label
        // - 1 below instead of a try with later rows.
        break;
    }
    return label - 1;
}

// Inverts HostFaceOfSolverFace by trying labels upward, so when several labels share a face the
// lowest wins: pressure on shell host face 0 gives label 1, a side label for the same face gives
// 2. Returns 0, which is not a label, when nothing maps there, as for pressure on host face 1.
int SolverFaceOfHostFace(ElementFamily family, FaceLabelKind kind, int hostFace) {
    if (hostFace < 0) {
        return 0;
    }
    // Past the longest row every label is the host face plus one, so the search ends there.
    int last = hostFace + 1;
    for (const FaceLabelRow& row : FaceLabelRows()) {
        // One past the row's length. With six entries the search reaches label 7, so every table
        // entry has been tried even for a small host face.
        last = std::max(last, static_cast<int>(row.hostFaces.size()) + 1);
    }
    for (int label = 1; label <= last; ++label) {
        if (HostFaceOfSolverFace(family, kind, label) == hostFace) {
            return label;
        }
    }
    return 0;
}

// The first matching row wins and only the start of the name counts, so S8R5 becomes S8R and S4R5
// becomes S4R. Returns null when nothing matches, as for plain S8, which is shorter than S8R.
const char* RevisedTypeName(const std::string& typeName) {
    for (const Revision& row : kRevisions) {
        // compare cuts the range at the end of the name, so a name shorter than the prefix simply
        // differs.
        if (typeName.compare(0, row.compared, row.prefix, row.compared) == 0) {
            return row.replacement;
        }
    }
    return nullptr;
}

// The table decides first; the prefixes are tried for unlisted names and for listed ones without a
// class. A gasket name missing from the table, say GK3D8X, still gets 21 that way. Returns -1 if
// neither knows the name.
int ImportNodeClass(const std::string& typeName) {
    const TypeRow* row = RowOf(typeName.c_str());
    if (row != nullptr && row->importClass >= 0) {
        return row->importClass;
    }
    for (const PrefixClass& prefix : kPrefixClasses) {
        if (typeName.compare(0, kPrefixCompared, prefix.prefix) == 0) {
            return prefix.nodeClass;
        }
    }
    return -1;
}

// The reference is to a shared static row. For names without a revision it is the identity order
// of kStoredLength entries.
const std::vector<int>& ImportNodeRevision(const std::string& typeName) {
    return RevisionOf(typeName).order;
}

const std::vector<int>& ImportNodeRevisionInverse(const std::string& typeName) {
    return RevisionOf(typeName).inverse;
}

const std::vector<NodeRevision>& ImportNodeRevisions() {
    return Revisions();
}

// Null means either that the name is unlisted or that it has no full type. SC6R is in the second
// group, although FitElementType can still turn it into SC8R through the target of its rule.
const char* FullTypeName(const std::string& typeName) {
    const TypeRow* row = RowOf(typeName.c_str());
    return row == nullptr ? nullptr : row->full;
}

const char* ReducedTypeName(const std::string& typeName) {
    const TypeRow* row = RowOf(typeName.c_str());
    return row == nullptr ? nullptr : row->reduced;
}

// Pairs of full and reduced name in table order. The first name is unique but the second is not:
// C3D8, C3D8R and C3D8I all go with C3D6, so a search by reduced name finds several pairs where
// FullTypeName gives one.
const std::vector<std::array<const char*, 2>>& DegenerateCompanions() {
    static const std::vector<std::array<const char*, 2>> pairs = [] {
        std::vector<std::array<const char*, 2>> all;
        for (const TypeRow& row : kTypes) {
            if (row.reduced != nullptr) {
                all.push_back({row.name, row.reduced});
            }
        }
        return all;
    }();
    return pairs;
}

// Changes the name and count in place and leaves the ids alone. C3D8 with count 8 and ids for only
// six slots becomes C3D6 with count 6; S3R with count 4 and slot 4 filled becomes S4R. Unknown
// types and those without a rule are left as they are.
void FitElementType(std::string& typeName, int& nodeCount, const std::vector<int>& nodeIds) {
    const TypeRow* type = RowOf(typeName.c_str());
    if (type == nullptr || type->fit == Fit::kNoFit) {
        return;
    }
    const FitRule& rule = kFitRules[static_cast<std::size_t>(type->fit)];
    // The upper bound matters as much as the zero test: lists shorter than the slot asked for are
    // normal here and must read as empty.
    const auto set = [&nodeIds](int slot) {
        return slot >= 1 && static_cast<std::size_t>(slot) <= nodeIds.size() &&
               nodeIds[static_cast<std::size_t>(slot - 1)] != 0;
    };
    const bool a = set(rule.slotA);
    const bool b = set(rule.slotB);
    const bool isWhen = nodeCount == rule.when;
    bool fits = false;
    switch (rule.test) {
        case FitTest::kBothEmpty:
            // A count that already equals `when` is enough by itself, so S4 with count 3 becomes
            // S3 even if slot 4 holds an id.
            fits = isWhen || (!a && !b);
            break;
        case FitTest::kBothSet:
            // Has to come before the general test, which accepts any count equal to `when` and
            // would widen a true wedge to a hexahedron.
            if (isWhen && !a && !b) {
                nodeCount = rule.elseCount;
                return;
            }
            fits = isWhen || (a && b);
            break;
        case FitTest::kWiden:
            if (isWhen && !a) {
                nodeCount = rule.elseCount;
                return;
            }
            fits = isWhen;
            break;
        case FitTest::kNarrow:
            // Stricter than kBothEmpty, since the count must be 8 as well: SC8R that arrives with
            // count 6 keeps its name.
            fits = isWhen && !a;
            break;
    }
    if (!fits) {
        return;
    }
    const bool widens = rule.test == FitTest::kBothSet || rule.test == FitTest::kWiden;
    // Either the rule has a target or the type's row has the companion on the side used; assigning
    // a null pointer to the string would be undefined, so a new row with a fit has to meet this.
    // The names come from the static tables, so overwriting typeName does not disturb them.
    typeName = rule.target != nullptr ? rule.target : widens ? type->full : type->reduced;
    nodeCount = rule.count;
}

}  // namespace PelmorOrvia
