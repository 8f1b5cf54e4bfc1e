/*
 * Checks the element catalogue against a literal table of expected answers and checks its
 * full-to-reduced type pairs for consistency. The first test compares the catalogue's names with
 * the table's, then runs each row through the lookups for node count, analysis kind, face shape
 * and companion types, and through the element fit with full and with emptied node slots. The
 * second test starts from the catalogue's own pairs and follows each from full type to reduced
 * type and back. The tests share the read-only table and the text helpers, but no changing state,
 * so they can run in either order.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "catalog/ElementCatalog.h"
#include "catalog/ElementNodeCount.h"
#include "catalog/ElementTypeTable.h"
#include "catalog/HostFaceShapes.h"

namespace {

using PelmorOrvia::ElementFamily;

// Turns a C string that may be null into a std::string. Comparisons then go by characters instead
// of by pointer, two nulls match as "(none)", and no std::string is built from a null pointer.
std::string FoldText(const char* text) {
    return text == nullptr ? "(none)" : text;
}

// What every catalogued type answered before its tables were folded into the catalogue: the
// deck reader's node count and analysis kind, the host face shape, the full and reduced types,
// and the writer's fit of an element given `count` nodes, first with every slot set, then with
// the two slots the fit looks at emptied.
struct FoldFace {
    // Null, as left by an empty {} in a row, means that the lookup must return no face at all; the
    // other three fields are then not looked at.
    const char* shape = nullptr;
    int nodeCount = 0;
    // Must not be null in a row that has a shape, because the test compares it directly with a
    // std::string.
    const char* alternative = nullptr;
    int alternativeCount = 0;
};

// The type name and node count expected from one call of FitElementType, which may change both:
// STRI65 given 8 filled nodes is expected back as S8R with 8.
struct Fitted {
    const char* type;
    int count;
};

// One catalogued type with its expected answers. A null full or reduced means that the lookup must
// return null, not that the check is skipped.
struct FoldRow {
    const char* name;
    // May be 0, as for *EQUATION and GAPUNI.
    int readerNodes;
    int analysisKind;
    FoldFace face;
    const char* full;
    const char* reduced;
    // The node count handed to the fit, which need not be the type's own: B31 has 2 reader nodes
    // and C3D10 has 10, yet both rows pass 8.
    int count;
    // Slot numbers counted from 1, each no greater than count, since the test uses them to index
    // the node list. A row that needs one slot repeats it, as S4 does with {4, 4}; setting it to
    // zero twice does no harm.
    std::array<int, 2> slots;
    Fitted filled;
    // Expected once the slots are zeroed. C3D8 with slots 7 and 8 empty becomes C3D6 with 6 nodes,
    // while a type without a companion, such as B31, stays as it was with its count of 8.
    Fitted emptied;
};

// The rows follow the catalogue's order, family by family, because the first test compares the two
// name lists position by position. A type added to the catalogue needs its row at the same place
// here. The vector is built on the first call and shared by later ones.
const std::vector<FoldRow>& FoldRows() {
    static const std::vector<FoldRow> rows = {
        {"B31", 2, 1, {"BEM_2", 2, "", 0}, nullptr, nullptr, 8, {7, 8}, {"B31", 8}, {"B31", 8}},
        {"B31H", 2, 1, {"BEM_2", 2, "", 0}, nullptr, nullptr, 8, {7, 8}, {"B31H", 8}, {"B31H", 8}},
        {"B21", 2, 1, {"BEM_2", 2, "", 0}, nullptr, nullptr, 8, {7, 8}, {"B21", 8}, {"B21", 8}},
        {"B21H", 2, 1, {"BEM_2", 2, "", 0}, nullptr, nullptr, 8, {7, 8}, {"B21H", 8}, {"B21H", 8}},
        {"DC1D2",
         2,
         3,
         {"BEM_2", 2, "", 0},
         nullptr,
         nullptr,
         8,
         {7, 8},
         {"DC1D2", 8},
         {"DC1D2", 8}},
        {"*KINEMATIC COUPLING",
         0,
         1,
         {},
         nullptr,
         nullptr,
         8,
         {7, 8},
         {"*KINEMATIC COUPLING", 8},
         {"*KINEMATIC COUPLING", 8}},
        {"*EQUATION", 0, 1, {}, nullptr, nullptr, 8, {7, 8}, {"*EQUATION", 8}, {"*EQUATION", 8}},
        {"*KINEMATIC COUPLING(Weld)",
         0,
         1,
         {},
         nullptr,
         nullptr,
         8,
         {7, 8},
         {"*KINEMATIC COUPLING(Weld)", 8},
         {"*KINEMATIC COUPLING(Weld)", 8}},
        {"EF Connection",
         0,
         1,
         {},
         nullptr,
         nullptr,
         8,
         {7, 8},
         {"EF Connection", 8},
         {"EF Connection", 8}},
        // The host's S8 has the face shape of the S8R the deck carries it as (it had none).
        {"S8",
         8,
         1,
         {"TNS_8", 8, "TNS_6", 6},
         nullptr,
         "STRI65",
         8,
         {7, 8},
         {"S8", 8},
         {"STRI65", 6}},
        {"S8R",
         8,
         1,
         {"TNS_8", 8, "TNS_6", 6},
         nullptr,
         "STRI65",
         8,
         {7, 8},
         {"S8R", 8},
         {"STRI65", 6}},
        {"S8R5",
         8,
         1,
         {"TNS_8", 8, "TNS_6", 6},
         nullptr,
         "STRI65",
         8,
         {7, 8},
         {"S8R5", 8},
         {"STRI65", 6}},
        {"DS8", 8, 3, {"TNS_8", 8, "TNS_6", 6}, nullptr, "DS6", 8, {7, 8}, {"DS8", 8}, {"DS6", 6}},
        {"S4", 4, 1, {"TNS_4", 4, "TNS_3", 3}, nullptr, "S3", 4, {4, 4}, {"S4", 4}, {"S3", 3}},
        {"S4R", 4, 1, {"TNS_4", 4, "TNS_3", 3}, nullptr, "S3R", 4, {4, 4}, {"S4R", 4}, {"S3R", 3}},
        {"S4R5",
         4,
         1,
         {"TNS_4", 4, "TNS_3", 3},
         nullptr,
         "S3R",
         4,
         {4, 4},
         {"S4R5", 4},
         {"S3R", 3}},
        {"DS4", 4, 3, {"TNS_4", 4, "TNS_3", 3}, nullptr, "DS3", 4, {4, 4}, {"DS4", 4}, {"DS3", 3}},
        {"STRI65",
         6,
         1,
         {"TNS_6", 6, "TNS_8", 8},
         "S8R",
         nullptr,
         8,
         {8, 8},
         {"S8R", 8},
         {"STRI65", 6}},
        {"DS6", 6, 3, {"TNS_6", 6, "TNS_8", 8}, "DS8", nullptr, 8, {8, 8}, {"DS8", 8}, {"DS6", 6}},
        {"S3", 3, 1, {"TNS_3", 3, "TNS_4", 4}, "S4", nullptr, 4, {4, 4}, {"S4", 4}, {"S3", 3}},
        {"STRI3",
         3,
         1,
         {"TNS_3", 3, "TNS_4", 4},
         nullptr,
         nullptr,
         8,
         {7, 8},
         {"STRI3", 8},
         {"STRI3", 8}},
        {"S3R", 3, 1, {"TNS_3", 3, "TNS_4", 4}, "S4R", nullptr, 4, {4, 4}, {"S4R", 4}, {"S3R", 3}},
        {"DS3", 3, 3, {"TNS_3", 3, "TNS_4", 4}, "DS4", nullptr, 4, {4, 4}, {"DS4", 4}, {"DS3", 3}},
        {"CAX8", 8, 2, {}, nullptr, "CAX6", 8, {7, 8}, {"CAX8", 8}, {"CAX6", 6}},
        {"CAX8H", 8, 2, {}, nullptr, "CAX6H", 8, {7, 8}, {"CAX8H", 8}, {"CAX6H", 6}},
        {"CAX8R", 8, 2, {}, nullptr, "CAX6", 8, {7, 8}, {"CAX8R", 8}, {"CAX6", 6}},
        {"CAX8RH", 8, 2, {}, nullptr, "CAX6H", 8, {7, 8}, {"CAX8RH", 8}, {"CAX6H", 6}},
        {"DCAX8", 8, 4, {}, nullptr, "DCAX6", 8, {7, 8}, {"DCAX8", 8}, {"DCAX6", 6}},
        {"CAX4", 4, 2, {}, nullptr, "CAX3", 4, {4, 4}, {"CAX4", 4}, {"CAX3", 3}},
        {"CAX4H", 4, 2, {}, nullptr, "CAX3H", 4, {4, 4}, {"CAX4H", 4}, {"CAX3H", 3}},
        {"CAX4I", 4, 2, {}, nullptr, "CAX3", 4, {4, 4}, {"CAX4I", 4}, {"CAX3", 3}},
        {"CAX4IH", 4, 2, {}, nullptr, "CAX3H", 4, {4, 4}, {"CAX4IH", 4}, {"CAX3H", 3}},
        {"CAX4R", 4, 2, {}, nullptr, "CAX3", 4, {4, 4}, {"CAX4R", 4}, {"CAX3", 3}},
        {"CAX4RH", 4, 2, {}, nullptr, "CAX3H", 4, {4, 4}, {"CAX4RH", 4}, {"CAX3H", 3}},
        {"DCAX4", 4, 4, {}, nullptr, "DCAX3", 4, {4, 4}, {"DCAX4", 4}, {"DCAX3", 3}},
        {"CAX6", 6, 2, {}, "CAX8", nullptr, 8, {8, 8}, {"CAX8", 8}, {"CAX6", 6}},
        {"CAX6H", 6, 2, {}, "CAX8H", nullptr, 8, {8, 8}, {"CAX8H", 8}, {"CAX6H", 6}},
        {"DCAX6", 6, 4, {}, "DCAX8", nullptr, 8, {8, 8}, {"DCAX8", 8}, {"DCAX6", 6}},
        {"CAX3", 3, 2, {}, "CAX4", nullptr, 4, {4, 4}, {"CAX4", 4}, {"CAX3", 3}},
        {"CAX3H", 3, 2, {}, "CAX4H", nullptr, 4, {4, 4}, {"CAX4H", 4}, {"CAX3H", 3}},
        {"DCAX3", 3, 4, {}, "DCAX4", nullptr, 4, {4, 4}, {"DCAX4", 4}, {"DCAX3", 3}},
        {"C3D4", 4, 1, {"SOL_4", 4, "", 0}, nullptr, nullptr, 8, {7, 8}, {"C3D4", 8}, {"C3D4", 8}},
        {"C3D4H",
         4,
         1,
         {"SOL_4", 4, "", 0},
         nullptr,
         nullptr,
         8,
         {7, 8},
         {"C3D4H", 8},
         {"C3D4H", 8}},
        {"DC3D4",
         4,
         3,
         {"SOL_4", 4, "", 0},
         nullptr,
         nullptr,
         8,
         {7, 8},
         {"DC3D4", 8},
         {"DC3D4", 8}},
        {"C3D10",
         10,
         1,
         {"SOL_10", 10, "", 0},
         nullptr,
         nullptr,
         8,
         {7, 8},
         {"C3D10", 8},
         {"C3D10", 8}},
        {"C3D10H",
         10,
         1,
         {"SOL_10", 10, "", 0},
         nullptr,
         nullptr,
         8,
         {7, 8},
         {"C3D10H", 8},
         {"C3D10H", 8}},
        {"C3D10M",
         10,
         1,
         {"SOL_10", 10, "", 0},
         nullptr,
         nullptr,
         8,
         {7, 8},
         {"C3D10M", 8},
         {"C3D10M", 8}},
        {"C3D10MH",
         10,
         1,
         {"SOL_10", 10, "", 0},
         nullptr,
         nullptr,
         8,
         {7, 8},
         {"C3D10MH", 8},
         {"C3D10MH", 8}},
        {"DC3D10",
         10,
         3,
         {"SOL_10", 10, "", 0},
         nullptr,
         nullptr,
         8,
         {7, 8},
         {"DC3D10", 8},
         {"DC3D10", 8}},
        {"C3D8",
         8,
         1,
         {"SOL_8", 8, "SOL_6", 6},
         nullptr,
         "C3D6",
         8,
         {7, 8},
         {"C3D8", 8},
         {"C3D6", 6}},
        {"C3D8H",
         8,
         1,
         {"SOL_8", 8, "SOL_6", 6},
         nullptr,
         "C3D6H",
         8,
         {7, 8},
         {"C3D8H", 8},
         {"C3D6H", 6}},
        {"C3D8R",
         8,
         1,
         {"SOL_8", 8, "SOL_6", 6},
         nullptr,
         "C3D6",
         8,
         {7, 8},
         {"C3D8R", 8},
         {"C3D6", 6}},
        {"C3D8RH",
         8,
         1,
         {"SOL_8", 8, "SOL_6", 6},
         nullptr,
         "C3D6H",
         8,
         {7, 8},
         {"C3D8RH", 8},
         {"C3D6H", 6}},
        {"C3D8I",
         8,
         1,
         {"SOL_8", 8, "SOL_6", 6},
         nullptr,
         "C3D6",
         8,
         {7, 8},
         {"C3D8I", 8},
         {"C3D6", 6}},
        {"C3D8IH",
         8,
         1,
         {"SOL_8", 8, "SOL_6", 6},
         nullptr,
         "C3D6H",
         8,
         {7, 8},
         {"C3D8IH", 8},
         {"C3D6H", 6}},
        {"DC3D8",
         8,
         3,
         {"SOL_8", 8, "SOL_6", 6},
         nullptr,
         "DC3D6",
         8,
         {7, 8},
         {"DC3D8", 8},
         {"DC3D6", 6}},
        {"C3D20",
         20,
         1,
         {"SOL_20", 20, "SOL_15", 15},
         nullptr,
         "C3D15",
         20,
         {19, 20},
         {"C3D20", 20},
         {"C3D15", 15}},
        {"C3D20H",
         20,
         1,
         {"SOL_20", 20, "SOL_15", 15},
         nullptr,
         "C3D15H",
         20,
         {19, 20},
         {"C3D20H", 20},
         {"C3D15H", 15}},
        {"C3D20R",
         20,
         1,
         {"SOL_20", 20, "SOL_15", 15},
         nullptr,
         "C3D15",
         20,
         {19, 20},
         {"C3D20R", 20},
         {"C3D15", 15}},
        {"C3D20RH",
         20,
         1,
         {"SOL_20", 20, "SOL_15", 15},
         nullptr,
         "C3D15H",
         20,
         {19, 20},
         {"C3D20RH", 20},
         {"C3D15H", 15}},
        {"DC3D20",
         20,
         3,
         {"SOL_20", 20, "SOL_15", 15},
         nullptr,
         "DC3D15",
         20,
         {16, 17},
         {"DC3D20", 20},
         {"DC3D15", 15}},
        {"C3D6", 6, 1, {"SOL_6", 6, "", 0}, "C3D8", nullptr, 8, {7, 8}, {"C3D8", 8}, {"C3D6", 6}},
        {"C3D6H",
         6,
         1,
         {"SOL_6", 6, "", 0},
         "C3D8H",
         nullptr,
         8,
         {7, 8},
         {"C3D8H", 8},
         {"C3D6H", 6}},
        {"DC3D6",
         6,
         3,
         {"SOL_6", 6, "", 0},
         "DC3D8",
         nullptr,
         8,
         {7, 8},
         {"DC3D8", 8},
         {"DC3D6", 6}},
        {"C3D15",
         15,
         1,
         {"SOL_15", 15, "", 0},
         "C3D20",
         nullptr,
         20,
         {19, 20},
         {"C3D20", 20},
         {"C3D15", 15}},
        {"C3D15H",
         15,
         1,
         {"SOL_15", 15, "", 0},
         "C3D20H",
         nullptr,
         20,
         {19, 20},
         {"C3D20H", 20},
         {"C3D15H", 15}},
        {"DC3D15",
         15,
         3,
         {"SOL_15", 15, "", 0},
         "DC3D20",
         nullptr,
         20,
         {19, 20},
         {"DC3D20", 20},
         {"DC3D15", 15}},
        {"SPRING1", 1, 1, {}, nullptr, nullptr, 8, {7, 8}, {"SPRING1", 8}, {"SPRING1", 8}},
        {"SPRING2", 2, 1, {}, nullptr, nullptr, 8, {7, 8}, {"SPRING2", 8}, {"SPRING2", 8}},
        {"MASS", 1, 1, {"MAS_1", 1, "", 0}, nullptr, nullptr, 8, {7, 8}, {"MASS", 8}, {"MASS", 8}},
        {"GAPUNI", 0, 1, {}, nullptr, nullptr, 8, {7, 8}, {"GAPUNI", 8}, {"GAPUNI", 8}},
        {"GAPUNI (surface)",
         0,
         1,
         {},
         nullptr,
         nullptr,
         8,
         {7, 8},
         {"GAPUNI (surface)", 8},
         {"GAPUNI (surface)", 8}},
        {"SC6R", 6, 1, {"SOL_6", 6, "", 0}, nullptr, nullptr, 8, {8, 8}, {"SC8R", 8}, {"SC6R", 6}},
        {"SC8R",
         8,
         1,
         {"SOL_8", 8, "SOL_6", 6},
         nullptr,
         "SC6R",
         8,
         {8, 8},
         {"SC8R", 8},
         {"SC6R", 6}},
        {"GK3D6", 6, 1, {}, "GK3D8", nullptr, 8, {7, 8}, {"GK3D8", 8}, {"GK3D6", 6}},
        {"GK3D6N", 6, 1, {}, "GK3D8N", nullptr, 8, {7, 8}, {"GK3D8N", 8}, {"GK3D6N", 6}},
        {"GK3D8", 8, 1, {}, nullptr, "GK3D6", 8, {7, 8}, {"GK3D8", 8}, {"GK3D6", 6}},
        {"GK3D8N", 8, 1, {}, nullptr, "GK3D6N", 8, {7, 8}, {"GK3D8N", 8}, {"GK3D6N", 6}},
    };
    // The reference stays valid after the return because rows is a static local.
    return rows;
}

// Runs in two stages: the name lists must agree first, so that no catalogued type goes without a
// row, and then each row is put through the lookups. The checks are EXPECT ones, so a mismatch in
// one row does not hide those in later rows.
TEST(CatalogFoldTest, EveryCatalogueTypeAnswersEachFoldedLookupAsItsFormerTable) {
    // Names are gathered as std::string so that the comparison below looks at their text; vectors
    // of const char* would compare addresses.
    std::vector<std::string> catalogued;
    for (ElementFamily family : PelmorOrvia::AllFamilies()) {
        for (const char* name : PelmorOrvia::TypeNamesOf(family)) {
            catalogued.emplace_back(name);
        }
    }
    std::vector<std::string> listed;
    for (const FoldRow& row : FoldRows()) {
        listed.emplace_back(row.name);
    }
    // Compares length, order and repeats as well as the names, so a missing, extra or moved type
    // fails here.
    EXPECT_EQ(listed, catalogued);

    for (const FoldRow& row : FoldRows()) {
        // Adds the type name to each failure message of this pass, as the checks below do not
        // print it themselves.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(PelmorOrvia::ElementNodeCount(row.name), row.readerNodes);
        EXPECT_EQ(PelmorOrvia::AnalysisKindOfType(row.name), row.analysisKind);
        const PelmorOrvia::HostFaceShape* face = PelmorOrvia::HostFaceShapeOf(row.name);
        // Three cases: no face expected, a face expected but missing, and a face to compare field
        // by field.
        if (row.face.shape == nullptr) {
            EXPECT_EQ(face, nullptr);
        } else if (face == nullptr) {
            // Records the failure without leaving the test. The branch also keeps the checks below
            // from reading through a null pointer.
            ADD_FAILURE() << "no host face shape";
        } else {
            EXPECT_EQ(FoldText(face->shape), row.face.shape);
            EXPECT_EQ(face->nodeCount, row.face.nodeCount);
            EXPECT_EQ(FoldText(face->alternativeShape), row.face.alternative);
            EXPECT_EQ(face->alternativeNodeCount, row.face.alternativeCount);
        }
        // Both sides go through FoldText, so a null expected and a null returned count as equal,
        // and a null on one side alone is reported as "(none)".
        EXPECT_EQ(FoldText(PelmorOrvia::FullTypeName(row.name)), FoldText(row.full));
        EXPECT_EQ(FoldText(PelmorOrvia::ReducedTypeName(row.name)), FoldText(row.reduced));

        // Made afresh for each row, since the loop below empties slots in it. Slot n holds 100 +
        // n, so 8 nodes are 101 to 108: none is zero, and a zero can stand for an empty slot.
        std::vector<int> nodes;
        for (int slot = 1; slot <= row.count; ++slot) {
            nodes.push_back(100 + slot);
        }
        // The order matters: filled is checked while the slots still hold their nodes, and they
        // are zeroed at the end of that pass, ready for emptied. For S8R the first pass expects
        // S8R with 8, the second STRI65 with 6.
        for (const Fitted& expected : {row.filled, row.emptied}) {
            // Type and count start again from the row in each pass, because FitElementType changes
            // them in place; otherwise the second pass would begin with the first one's result.
            std::string type = row.name;
            int count = row.count;
            PelmorOrvia::FitElementType(type, count, nodes);
            EXPECT_EQ(type, expected.type) << "slots " << row.slots[0] << ", " << row.slots[1];
            EXPECT_EQ(count, expected.count) << "slots " << row.slots[0] << ", " << row.slots[1];
            // After the second pass this changes nothing that is still used, as the next row
            // builds its own list.
            for (int slot : row.slots) {
                // Slots count from 1 and the vector from 0, so slot 8 is nodes[7].
                nodes[static_cast<std::size_t>(slot - 1)] = 0;
            }
        }
    }
}

// Goes by the last letter alone: C3D8RH and CAX4IH pass, C3D8R and GK3D8N do not. The check for an
// empty name comes first because back() on an empty string is undefined.
bool IsHybrid(const std::string& name) {
    return !name.empty() && name.back() == 'H';
}

// The importer lets a reduced type join the meshes of its full type, the writer writes a
// collapsed element of a full type under its reduced companion: one pair serves both, and the
// companion keeps the formulation (a hybrid CAX8H collapses to CAX6H, not to CAX6).
TEST(CatalogFoldTest, DegenerateCompanionsKeepTheirFamilyKindAndFormulation) {
    const auto& pairs = PelmorOrvia::DegenerateCompanions();
    // Agrees with the table above, where 35 rows name a reduced type. A new pair changes this
    // number and the rows of both its types.
    EXPECT_EQ(pairs.size(), 35u);
    for (const auto& pair : pairs) {
        // Each pair holds the full type first and the reduced one second; the checks below depend
        // on that order.
        const std::string full = pair[0];
        const std::string reduced = pair[1];
        SCOPED_TRACE(full + " -> " + reduced);
        // Ties the list of pairs to the lookup, so that the two cannot give different companions
        // for one full type.
        EXPECT_EQ(FoldText(PelmorOrvia::ReducedTypeName(full)), reduced);
        EXPECT_EQ(IsHybrid(full), IsHybrid(reduced));
        // The first letter keeps types such as DC3D8 and DC3D6 together: a pair of DC3D8 with C3D6
        // would fail here, though the node counts below would pass.
        EXPECT_EQ(full.front(), reduced.front());
        const ElementFamily fullFamily = PelmorOrvia::FamilyOfType(full);
        const ElementFamily reducedFamily = PelmorOrvia::FamilyOfType(reduced);
        // Strictly less, so a pair within one family, or one with its types swapped, fails.
        EXPECT_LT(PelmorOrvia::FamilyNodeCount(reducedFamily),
                  PelmorOrvia::FamilyNodeCount(fullFamily));
        // The reduced type's full form is a full type of the same family, whose companion it is.
        const char* back = PelmorOrvia::FullTypeName(reduced);
        // A reduced type may have no full form: the row of SC6R expects null, although SC8R
        // reduces to it.
        if (back != nullptr) {
            // The way back need not end at the type it began with, since several full types can
            // share a companion. CAX4R reduces to CAX3, whose full form is CAX4; so the family is
            // compared here, not the name.
            EXPECT_EQ(PelmorOrvia::FamilyOfType(back), fullFamily);
            // Closes the circle: in that example CAX4 must reduce to CAX3 again.
            EXPECT_EQ(FoldText(PelmorOrvia::ReducedTypeName(back)), reduced);
        }
    }
}

}  // namespace
