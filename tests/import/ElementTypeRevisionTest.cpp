/*
 * Checks how an Abaqus deck's elements are turned into the host's: a type name is reduced to a
 * known one, the name selects a node class and a node permutation, and node lists and face labels
 * are then read in the host's numbering. A permutation holds 0-based positions in the deck's node
 * list, in host order. Tables of expected rows drive the tests except the last, which makes direct
 * calls. Only the permutation test needs an importer, so it alone uses a fixture.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "ImportDeckFixture.h"
#include "import/ElementTypeRevision.h"

using PelmorOrvia::ElementNodeClass;
using PelmorOrvia::OrderedElementNodes;
using PelmorOrvia::ReviseElementType;
using Order = std::vector<int>;

namespace {

// Identity(3) is {0, 1, 2}. The count must not be negative, since the cast would make it a huge
// size.
Order Identity(int count) {
    Order order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    return order;
}

Order Then(Order head, const Order& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

}  // namespace

// The result is 0 for a name kept as it is, 1 for one cut back to a known prefix, and 2 for one
// refused with its text untouched. C3D8RHT loses only its T, although C3D8R and C3D8 are shorter
// prefixes of it.
TEST(ElementTypeRevisionTest, KnownTypesStayLongerPrefixesWinAndUnknownOnesAreRefused) {
    const struct {
        const char* given;
        int result;
        const char* revised;
    } cases[] = {
        {"C3D8", 0, "C3D8"},
        {"B21", 0, "B21"},
        {"B31H", 0, "B31H"},
        {"STRI3", 0, "STRI3"},
        {"C3D8T", 1, "C3D8"},
        {"C3D8RHT", 1, "C3D8RH"},
        {"C3D10MT", 1, "C3D10M"},
        {"S4RS", 1, "S4R"},
        {"S4RSW", 1, "S4R"},
        {"SC6RT", 1, "SC6R"},
        {"SC8RT", 1, "SC8R"},
        {"DC3D8T", 1, "DC3D8"},
        {"CAX4RHT", 1, "CAX4RH"},
        {"GAPUNI", 2, "GAPUNI"},
        {"T3D2", 2, "T3D2"},
        {"c3d8t", 2, "c3d8t"},
        {"", 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        // ReviseElementType rewrites its argument in place, so each row works on its own copy.
        std::string type = c.given;
        EXPECT_EQ(ReviseElementType(type), c.result);
        EXPECT_EQ(type, c.revised);
    }
}

// A name without a class gives -1: B31H does not fall back to B31, and a trailing blank is enough
// to miss C3D8.
TEST(ElementTypeRevisionTest, NodeClassesCompareWholeNamesButGasketPrefixes) {
    const struct {
        const char* type;
        int nodeClass;
    } cases[] = {
        {"B31", 0},     {"*KINEMATIC COUPLING(Weld)", 2},
        {"S8R5", 4},    {"C3D10MH", 9},
        {"SC8R", 18},   {"SC6R", 19},
        {"GK3D6N", 20}, {"GK3D8", 21},
        {"B31H", -1},   {"C3D8 ", -1},
        {"GK3D", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(ElementNodeClass(c.type), c.nodeClass);
    }
}

class ElementNodeOrderTest : public ImportDeckFixture {};

TEST_F(ElementNodeOrderTest, PermutationsByClass) {
    PelmorOrvia::AbaqusImporter importer((dir + "/none.inp").c_str(), nullptr);
    const struct {
        const char* type;
        Order order;
    } cases[] = {
        {"B31", Identity(3)},
        {"C3D8R", Identity(8)},
        {"C3D20", Then(Identity(12), {16, 17, 18, 19, 12, 13, 14, 15})},
        {"C3D15H", Then(Identity(9), {12, 13, 14, 9, 10, 11})},
        {"SC8R", {4, 7, 6, 5, 0, 3, 2, 1}},
        {"SC6R", {3, 5, 4, 0, 2, 1}},
        {"B21", Identity(40)},
        {"GK3D6N", Identity(40)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The 99 would survive in the result if the call appended to the order instead of
        // replacing it.
        Order order = {99};
        EXPECT_TRUE(PelmorOrvia::ElementNodeOrder(importer, c.type, order));
        EXPECT_EQ(order, c.order);
    }
}

// A deck's face label as the host's 0-based face: the label less one, but a continuum shell's
// (and a type revised to one) turned back, bottom and top changing places, a shell's sides
// swapped (S2 is its positive side, the host's face 0) and every pressure on a shell its face 0.
TEST(ElementTypeRevisionTest, FaceLabelsAreReadAsTheSolverReadsThem) {
    constexpr auto kSide = PelmorOrvia::FaceLabelKind::kSide;
    constexpr auto kPressure = PelmorOrvia::FaceLabelKind::kPressure;
    struct Case {
        const char* type;
        int label;
        PelmorOrvia::FaceLabelKind kind;
        int hostFace;
    };
    // SC8R's label 3 is the face at deck positions 0, 1, 5, 4. The permutation {4, 7, 6, 5, 0, 3,
    // 2, 1} puts these at host positions 4, 7, 3, 0, which is host face 5.
    const Case cases[] = {
        {"C3D8", 1, kSide, 0},       {"C3D6", 3, kPressure, 2}, {"SC8R", 1, kSide, 1},
        {"SC8R", 2, kPressure, 0},   {"SC8R", 3, kSide, 5},     {"SC8RT", 1, kSide, 1},
        {"SC6R", 1, kSide, 1},       {"SC6R", 3, kSide, 4},     {"SC6RT", 4, kSide, 3},
        {"S4R", 2, kSide, 0},        {"S4R", 1, kSide, 1},      {"S8R", 3, kSide, 2},
        {"STRI65", 2, kSide, 0},     {"DS4", 1, kSide, 1},      {"S4R", 2, kPressure, 0},
        {"S3", 1, kPressure, 0},     {"CAX4", 2, kSide, 1},     {"CAX8", 4, kPressure, 3},
        {"GK3D8", 1, kSide, 0},      {"GK3D8", 2, kSide, 1},    {"S4R", 0, kSide, -1},
        {"NOSUCHTYPE", 2, kSide, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PelmorOrvia::HostFaceOfLabel(c.type, c.label, c.kind), c.hostFace)
            << c.type << " " << c.label << (c.kind == kSide ? " side" : " pressure");
    }
}

TEST(ElementTypeRevisionTest, OrderedNodesKeepExtraNodesAndNeverReadPastTheList) {
    // The host SC8R element starts at the deck's fifth node.
    EXPECT_EQ(OrderedElementNodes("SC8R", {11, 12, 13, 14, 15, 16, 17, 18}),
              (Order{15, 18, 17, 16, 11, 14, 13, 12}));
    // A beam given five nodes: the permutation holds three, the other two follow in deck order.
    EXPECT_EQ(OrderedElementNodes("B31", {1, 2, 3, 4, 5}), (Order{1, 2, 3, 4, 5}));
    // A C3D20 given ten nodes: positions past the list are skipped.
    EXPECT_EQ(OrderedElementNodes("C3D20", Identity(10)), Identity(10));
    // Places 9 to 11 take deck positions 12 to 14, so nodes 13, 14, 15 come before 10, 11, 12.
    EXPECT_EQ(OrderedElementNodes("C3D15", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}),
              (Order{1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 14, 15, 10, 11, 12}));
    // B21's order has 40 places, and with an empty list all of them are skipped.
    EXPECT_EQ(OrderedElementNodes("B21", {}), Order{});
}
