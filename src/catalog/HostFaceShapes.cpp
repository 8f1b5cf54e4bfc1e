/*
 * Answers two lookups over constant tables: from an element type name to the host shape it samples
 * faces with, and from a shape name to the node positions of each face. A type name is first
 * resolved to a catalogue family, and the foreign solver names are searched only when it has none.
 * The shape name found, or its alternative, is then the key for the second lookup, so the two sets
 * of tables must spell shape names identically. Results are pointers into these tables, which live
 * as long as the program, so callers neither free nor copy them.
 */
#include "catalog/HostFaceShapes.h"

#include <string_view>
#include <unordered_map>

#include "catalog/ElementCatalog.h"

namespace PelmorOrvia {

namespace {

using F = ElementFamily;

// Each entry gives the shape, its node count, the alternative shape and the node count at which
// that one applies. For kHexa8Faces, an element filling 6 nodes is taken as SOL_6 instead of
// SOL_8.
constexpr HostFaceShape kBeamFaces{"BEM_2", 2, "", 0};
constexpr HostFaceShape kMassFaces{"MAS_1", 1, "", 0};
constexpr HostFaceShape kShell8Faces{"TNS_8", 8, "TNS_6", 6};
constexpr HostFaceShape kShell4Faces{"TNS_4", 4, "TNS_3", 3};
constexpr HostFaceShape kShell6Faces{"TNS_6", 6, "TNS_8", 8};
constexpr HostFaceShape kShell3Faces{"TNS_3", 3, "TNS_4", 4};
constexpr HostFaceShape kTetra4Faces{"SOL_4", 4, "", 0};
constexpr HostFaceShape kTetra10Faces{"SOL_10", 10, "", 0};
constexpr HostFaceShape kHexa8Faces{"SOL_8", 8, "SOL_6", 6};
constexpr HostFaceShape kHexa20Faces{"SOL_20", 20, "SOL_15", 15};
constexpr HostFaceShape kWedge6Faces{"SOL_6", 6, "", 0};
constexpr HostFaceShape kWedge15Faces{"SOL_15", 15, "", 0};

// Holds a pointer, so that several families can share one shape: kContinuumShell8 uses the same
// object as kHexa8, and a change to kHexa8Faces reaches both.
struct FamilyShape {
    ElementFamily family;
    const HostFaceShape* shape;
};

// The catalogued families' host shapes; a family not listed has none.
constexpr FamilyShape kFamilyShapes[] = {
    {F::kBeam, &kBeamFaces},
    {F::kMass, &kMassFaces},
    {F::kShell8, &kShell8Faces},
    {F::kShell4, &kShell4Faces},
    {F::kShell6, &kShell6Faces},
    {F::kShell3, &kShell3Faces},
    {F::kTetra4, &kTetra4Faces},
    {F::kTetra10, &kTetra10Faces},
    {F::kHexa8, &kHexa8Faces},
    {F::kHexa20, &kHexa20Faces},
    {F::kWedge6, &kWedge6Faces},
    {F::kWedge15, &kWedge15Faces},
    {F::kContinuumShell6, &kWedge6Faces},
    {F::kContinuumShell8, &kHexa8Faces},
};

// Unlike FamilyShape, a row holds its shape by value, so a change to one name's shape leaves the
// other names alone.
struct ForeignName {
    const char* name;
    HostFaceShape shape;
};

// The Nastran and ANSYS names.
constexpr ForeignName kForeignNames[] = {
    {"BEAM188", {"BEM_2", 2, "", 0}},
    {"BEAM4", {"BEM_2", 2, "", 0}},
    {"BEAM44", {"BEM_2", 2, "", 0}},
    {"CBAR", {"BEM_2", 2, "", 0}},
    {"CBEAM", {"BEM_2", 2, "", 0}},
    {"CHEXA(20)", {"SOL_20", 20, "SOL_15", 15}},
    {"CHEXA(8)", {"SOL_8", 8, "SOL_6", 6}},
    {"CMASS1", {"MAS_1", 1, "", 0}},
    {"CMASS2", {"MAS_1", 1, "", 0}},
    {"CONM1", {"MAS_1", 1, "", 0}},
    {"CONM2", {"MAS_1", 1, "", 0}},
    {"CONROD", {"BEM_2", 2, "", 0}},
    {"CPENTA(15)", {"SOL_15", 15, "SOL_20", 0}},
    {"CPENTA(6)", {"SOL_6", 6, "SOL_8", 0}},
    {"CQUAD4", {"TNS_4", 4, "TNS_3", 3}},
    {"CQUAD8", {"TNS_8", 8, "TNS_6", 6}},
    {"CQUADR", {"TNS_4", 4, "TNS_3", 3}},
    {"CROD", {"BEM_2", 2, "", 0}},
    {"CSHEAR", {"TNS_4", 4, "", 0}},
    {"CTETRA(10)", {"SOL_10", 10, "", 0}},
    {"CTETRA(4)", {"SOL_4", 4, "", 0}},
    {"CTRIA3", {"TNS_3", 3, "TNS_4", 4}},
    {"CTRIA6", {"TNS_6", 6, "TNS_8", 8}},
    {"CTRIAR", {"TNS_3", 3, "TNS_4", 4}},
    {"CTUBE", {"BEM_2", 2, "", 0}},
    {"INTER195", {"SOL_8", 8, "", 0}},
    {"LINK10", {"BEM_2", 2, "", 0}},
    {"LINK8", {"BEM_2", 2, "", 0}},
    {"MASS21", {"MAS_1", 1, "", 0}},
    {"SHELL181(3)", {"TNS_3", 3, "TNS_4", 4}},
    {"SHELL181(4)", {"TNS_4", 4, "TNS_3", 3}},
    {"SHELL281(6)", {"TNS_6", 6, "TNS_8", 8}},
    {"SHELL281(8)", {"TNS_8", 8, "TNS_6", 6}},
    {"SHELL63(3)", {"TNS_3", 3, "TNS_4", 4}},
    {"SHELL63(4)", {"TNS_4", 4, "TNS_3", 3}},
    {"SHELL91(6)", {"TNS_6", 6, "TNS_8", 8}},
    {"SHELL91(8)", {"TNS_8", 8, "TNS_6", 6}},
    {"SHELL93(6)", {"TNS_6", 6, "TNS_8", 8}},
    {"SHELL93(8)", {"TNS_8", 8, "TNS_6", 6}},
    {"SHELL99(6)", {"TNS_6", 6, "TNS_8", 8}},
    {"SHELL99(8)", {"TNS_8", 8, "TNS_6", 6}},
    {"SOLID185(4)", {"SOL_4", 4, "", 0}},
    {"SOLID185(6)", {"SOL_6", 6, "SOL_8", 8}},
    {"SOLID185(8)", {"SOL_8", 8, "SOL_6", 6}},
    {"SOLID186(15)", {"SOL_15", 15, "SOL_20", 20}},
    {"SOLID186(20)", {"SOL_20", 20, "SOL_15", 15}},
    {"SOLID186(mixed order)", {"PYR_MIXED_ORDER", 20, "", 0}},
    {"SOLID187", {"SOL_10", 10, "", 0}},
    {"SOLID187(mixed order)", {"TET_MIXED_ORDER", 10, "", 0}},
    {"SOLID191(15)", {"SOL_15", 15, "SOL_20", 20}},
    {"SOLID191(20)", {"SOL_20", 20, "SOL_15", 15}},
    {"SOLID45(4)", {"SOL_4", 4, "", 0}},
    {"SOLID45(6)", {"SOL_6", 6, "", 0}},
    {"SOLID45(8)", {"SOL_8", 8, "SOL_6", 6}},
    {"SOLID72", {"SOL_4", 4, "", 0}},
    {"SOLID92(10)", {"SOL_10", 10, "", 0}},
    {"SOLID92(mixed order)", {"TET_MIXED_ORDER", 10, "", 0}},
    {"SOLID95(15)", {"SOL_15", 15, "", 0}},
    {"SOLID95(20)", {"SOL_20", 20, "SOL_15", 0}},
    {"SOLID95(mixed order)", {"PYR_MIXED_ORDER", 20, "", 0}},
    {"SOLSH190(6)", {"SOL_6", 6, "SOL_8", 8}},
    {"SOLSH190(8)", {"SOL_8", 8, "SOL_6", 6}},
};

// Face f starts at f * perFace: in SOL_6, perFace is 4, so face 2 starts at entry 8 and reads 0 1
// 4 3. Triangular faces of the wedges are padded with -1 to keep that stride. Mid-side nodes
// follow the corners in edge order: SOL_20 face 2 has corners 0 1 5 4, then 8 (between 0 and 1),
// 13 (1 and 5), 16 (5 and 4) and 12 (4 and 0). SOL_20 fills all 48 positions, so a larger shape
// needs a larger kPositions.
constexpr HostShapeFaces kShapeFaces[] = {
    {"BEM_2", 1, 2, {0, 1}},
    {"MAS_1", 1, 1, {0}},
    {"PYR_MIXED_ORDER", 6, 8, {0, 3, 2, 1, 11, 10, 9,  8,  4, 5, 6, 7, 16, 17, 18, 19,
                               0, 1, 5, 4, 8,  13, 16, 12, 1, 2, 6, 5, 9,  14, 17, 13,
                               2, 3, 7, 6, 10, 15, 18, 14, 3, 0, 4, 7, 11, 12, 19, 15}},
    {"SOL_10", 4, 6, {0, 2, 1, 6, 5, 4, 0, 1, 3, 4, 8, 7, 1, 2, 3, 5, 9, 8, 2, 0, 3, 6, 7, 9}},
    {"SOL_15", 5, 8, {0, 2,  1,  8, 7, 6, -1, -1, 3, 4,  5,  12, 13, 14, -1, -1, 0, 1, 4,  3,
                      6, 10, 12, 9, 1, 2, 5,  4,  7, 11, 13, 10, 2,  0,  3,  5,  8, 9, 14, 11}},
    {"SOL_20", 6, 8, {0, 3, 2, 1, 11, 10, 9,  8,  4, 5, 6, 7, 16, 17, 18, 19,
                      0, 1, 5, 4, 8,  13, 16, 12, 1, 2, 6, 5, 9,  14, 17, 13,
                      2, 3, 7, 6, 10, 15, 18, 14, 3, 0, 4, 7, 11, 12, 19, 15}},
    {"SOL_4", 4, 3, {0, 2, 1, 0, 1, 3, 1, 2, 3, 2, 0, 3}},
    {"SOL_6", 5, 4, {0, 2, 1, -1, 3, 4, 5, -1, 0, 1, 4, 3, 1, 2, 5, 4, 2, 0, 3, 5}},
    {"SOL_8", 6, 4, {0, 3, 2, 1, 4, 5, 6, 7, 0, 1, 5, 4, 1, 2, 6, 5, 2, 3, 7, 6, 3, 0, 4, 7}},
    {"TET_MIXED_ORDER", 4, 6, {0, 2, 1, 6, 5, 4, 0, 1, 3, 4, 8, 7,
                               1, 2, 3, 5, 9, 8, 2, 0, 3, 6, 7, 9}},
    {"TNS_3", 1, 3, {0, 1, 2}},
    {"TNS_4", 1, 4, {0, 1, 2, 3}},
    {"TNS_6", 1, 6, {0, 1, 2, 3, 4, 5}},
    {"TNS_8", 1, 8, {0, 1, 2, 3, 4, 5, 6, 7}},
};

// Takes the table by reference to deduce its length. The map stores views of the names and
// pointers to the rows, not copies, so both must outlive it; the tables here are static and their
// names are literals.
template <class Row, std::size_t N, class Key>
std::unordered_map<std::string_view, const Row*> IndexOf(const Row (&rows)[N], Key key) {
    std::unordered_map<std::string_view, const Row*> index;
    for (const Row& row : rows) {
        // emplace keeps the entry already present, so if a name were listed twice the first row
        // would win.
        index.emplace(key(row), &row);
    }
    return index;
}

}  // namespace

// The catalogue takes precedence: a name that FamilyOfType recognises never reaches kForeignNames,
// even if it is also listed there.
const HostFaceShape* HostFaceShapeOf(const std::string& typeName) {
    const ElementFamily family = FamilyOfType(typeName);
    if (family != ElementFamily::kNone) {
        for (const FamilyShape& row : kFamilyShapes) {
            if (row.family == family) {
                return row.shape;
            }
        }
        // A catalogued family without a row has no host shape, and the search ends here instead of
        // falling through to the foreign names.
        return nullptr;
    }
    // Built once, on the first call that gets this far; later calls only read it, and C++ makes
    // the initialisation itself safe between threads.
    static const auto index =
        IndexOf(kForeignNames, [](const ForeignName& row) { return row.name; });
    const auto found = index.find(typeName);
    // Points at the shape inside the table row, so the result stays valid after the call.
    return found == index.end() ? nullptr : &found->second->shape;
}

// Expects a shape name such as SOL_8, not an element type name; the match is exact, and an
// unlisted name gives null.
const HostShapeFaces* FacesOfHostShape(const std::string& shape) {
    static const auto index =
        IndexOf(kShapeFaces, [](const HostShapeFaces& row) { return row.shape; });
    const auto found = index.find(shape);
    return found == index.end() ? nullptr : found->second;
}

}  // namespace PelmorOrvia
