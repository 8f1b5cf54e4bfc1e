#include "export/lbc/ElementOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LbcDeckFixture.h"
#include "pelmor_api/mesh/ElemManager.h"

namespace {

using PelmorOrvia::elementOrder;
using PelmorOrvia::firstCommonId;
using PelmorOrvia::hasCommonId;

TEST(ElementOrderTest, QuadraticNamesAreExactAndCaseSensitive) {
    const std::vector<std::string> quadratic = {
        "S8",      "S8R",    "S8R5",  "STRI65", "DS8",    "DS6",     "C3D10",  "C3D10H", "C3D10M",
        "C3D10MH", "DC3D10", "C3D20", "C3D20H", "C3D20R", "C3D20RH", "DC3D20", "C3D15",  "C3D15H",
        "DC3D15",  "CAX8",   "CAX8H", "CAX8R",  "CAX8RH", "CAX6",    "CAX6H",  "DCAX8",  "DCAX6"};
    for (const std::string& name : quadratic) {
        EXPECT_EQ(elementOrder(name.c_str()), 2) << name;
    }
    for (const char* name :
         {"C3D8R", "c3d20r", "C3D20R ", "C3D2", "B31", "SPRING2", "MASS", "GAPUNI",
          "*KINEMATIC COUPLING", "*EQUATION", "EF Connection", "", "S4R"}) {
        EXPECT_EQ(elementOrder(name), 1) << name;
    }
    EXPECT_EQ(elementOrder(nullptr), 1);
}

TEST(ElementOrderTest, CommonIdsFollowTheFirstList) {
    struct Case {
        std::vector<int> a;
        std::vector<int> b;
        bool common;
        int first;
    };
    const std::vector<Case> cases = {
        {{5, 9, 2}, {2, 9}, true, 9}, {{}, {2, 9}, false, -1},      {{1, 2}, {}, false, -1},
        {{1, 2}, {3, 4}, false, -1},  {{4, 4, 3}, {3, 4}, true, 4}, {{-1}, {-1}, true, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(firstCommonId(c.a, c.b), c.first);
        EXPECT_EQ(hasCommonId(c.a, c.b), c.common);
    }
}

class MidsideNodeTest : public LbcDeckTest {};

// Midside positions by type: a C3D10's fourth node (position 3) is a corner, its fifth (4) a
// midside node; a C3D8 has none; a quadratic element with a short node list answers false past
// its end.
TEST_F(MidsideNodeTest, MidsidePositionsByType) {
    HostWithSolution();
    for (int id = 1; id <= 20; ++id) {
        builder.Node(id, id, 0, 0);
    }
    builder.MeshCollector("tets", "Solid").ElementCollector("tets", "C3D10");
    builder.Element(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    builder.MeshCollector("bricks", "Solid").ElementCollector("bricks", "C3D8");
    builder.Element(2, {1, 2, 3, 4, 5, 6, 7, 8});
    builder.MeshCollector("shells", "Shell").ElementCollector("shells", "S8R");
    builder.Element(3, {11, 12, 13, 14, 15, 16, 17, 18});
    LoadModel();
    PelmorOrvia::ElemManager& elements = model->GetElemManager();
    struct Case {
        int element;
        int node;
        bool midside;
    };
    const std::vector<Case> cases = {
        {1, 4, false}, {1, 5, true},   {1, 10, true}, {1, 1, false}, {2, 5, false},
        {2, 8, false}, {3, 14, false}, {3, 15, true}, {3, 18, true}, {3, 99, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PelmorOrvia::isMidsideNode(elements.Find(c.element), c.node), c.midside)
            << c.element << " " << c.node;
    }
}

}  // namespace
