#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "catalog/HostFaceShapes.h"
#include "import/SpatialFieldBuilder.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/mesh/ElemManager.h"

namespace {

using PelmorOrvia::Attributes;
using PelmorOrvia::ElemManager;
using PelmorOrvia::Exception;
using PelmorOrvia::GetElementFaceNodes;

// Every shape a name gives has its faces; foreign names with parentheses are whole names; the
// lookup is exact and case-sensitive.
TEST(ElementFaceTableTest, NamesGiveShapesThatHaveFaces) {
    const struct {
        const char* name;
        const char* shape;
        const char* alternative;
    } cases[] = {
        {"CTETRA(10)", "SOL_10", ""},
        {"SOLID186(mixed order)", "PYR_MIXED_ORDER", ""},
        {"SOLID185(6)", "SOL_6", "SOL_8"},
        {"CQUAD8", "TNS_8", "TNS_6"},
        {"MASS21", "MAS_1", ""},
        {"C3D8R", "SOL_8", "SOL_6"},
        {"SC6R", "SOL_6", ""},
        {"B31", "BEM_2", ""},
    };
    for (const auto& c : cases) {
        const PelmorOrvia::HostFaceShape* shape = PelmorOrvia::HostFaceShapeOf(c.name);
        ASSERT_NE(shape, nullptr) << c.name;
        EXPECT_EQ(std::string(shape->shape), c.shape) << c.name;
        EXPECT_EQ(std::string(shape->alternativeShape), c.alternative) << c.name;
        EXPECT_NE(PelmorOrvia::FacesOfHostShape(shape->shape), nullptr) << c.name;
    }
    for (const char* unknown : {"c3d8r", "SOLID186", "CAX8", "GK3D8", "SPRING2", ""}) {
        EXPECT_EQ(PelmorOrvia::HostFaceShapeOf(unknown), nullptr) << unknown;
    }
    EXPECT_EQ(PelmorOrvia::FacesOfHostShape("SOL_7"), nullptr);
}

class GetFaceNodesTest : public ::testing::Test {
  protected:
    // Node ids 101, 102, ... so that a position p reads as 101 + p.
    void Add(int id, const std::string& type, std::vector<int> nodes) {
        elements.AddElement("", type, "Mesh", id, nodes, Attributes(), Attributes(), Attributes(),
                            ElemManager::kMatchNodeCount | ElemManager::kMatchAttributes |
                                ElemManager::kMatchElementType);
    }
    static std::vector<int> Ids(int count) {
        std::vector<int> ids;
        for (int p = 0; p < count; ++p) {
            ids.push_back(101 + p);
        }
        return ids;
    }
    std::vector<int> Face(int id, int face) {
        std::vector<int> nodes{-5};
        GetElementFaceNodes(elements, id, face, nodes);
        return nodes;
    }

    ElemManager elements;
};

TEST_F(GetFaceNodesTest, FacesTakeTheirPositionsInOrder) {
    std::vector<int> collapsed = Ids(6);
    collapsed.insert(collapsed.end(), {0, 0});
    Add(1, "C3D8R", Ids(8));
    Add(2, "C3D8", collapsed);
    Add(3, "C3D15", Ids(15));
    Add(4, "S4R", Ids(4));
    Add(5, "C3D4", Ids(4));
    Add(6, "C3D20", Ids(20));
    Add(7, "CPENTA(6)", Ids(6));
    Add(8, "B31", Ids(2));
    // The host's S8, which the deck carries as S8R, is the eight-node shell it is.
    Add(9, "S8", Ids(8));
    const struct {
        int element;
        int face;
        std::vector<int> nodes;
    } cases[] = {
        {1, 0, {101, 104, 103, 102}},
        {1, 5, {104, 101, 105, 108}},
        // A brick of six nodes is a wedge; its triangular face stops at the -1.
        {2, 0, {101, 103, 102}},
        {2, 2, {101, 102, 105, 104}},
        {3, 1, {104, 105, 106, 113, 114, 115}},
        {3, 2, {101, 102, 105, 104, 107, 111, 113, 110}},
        // One-face families answer the whole element, for index 0 and for index 1.
        {4, 0, {101, 102, 103, 104}},
        {4, 1, {101, 102, 103, 104}},
        {8, 0, {101, 102}},
        {9, 0, {101, 102, 103, 104, 105, 106, 107, 108}},
        {5, 3, {103, 101, 104}},
        {6, 1, {105, 106, 107, 108, 117, 118, 119, 120}},
        // An alternative of node count 0 never applies: CPENTA(6) stays a wedge.
        {7, 1, {104, 105, 106}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Face(c.element, c.face), c.nodes) << c.element << " face " << c.face;
    }
}

TEST_F(GetFaceNodesTest, RefusalsNameWhatWasNotUnderstood) {
    Add(1, "S4R", Ids(4));
    Add(2, "C3D4", Ids(4));
    Add(3, "CAX8", Ids(8));
    Add(4, "C3D8", Ids(8));
    const std::string invalidFace = "SpatialFieldBuilder: Invalid face specified for element type.";
    const struct {
        int element;
        int face;
        std::string text;
        std::string argument;
    } cases[] = {
        {1, 2, invalidFace, ""},
        {2, 4, invalidFace, ""},
        {2, 5, invalidFace, ""},
        {4, -1, invalidFace, ""},
        {3, 0, "SpatialFieldBuilder: Unrecognized element name specified.", "CAX8"},
    };
    for (const auto& c : cases) {
        std::vector<int> nodes;
        try {
            GetElementFaceNodes(elements, c.element, c.face, nodes);
            ADD_FAILURE() << c.element << " face " << c.face << " was accepted";
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()).find(c.text) != std::string::npos, true) << e.what();
            EXPECT_EQ(e.ArgAsString(), c.argument);
        }
    }
}

// A node list shorter than its family (a twenty-node type given ten nodes) is never read past.
TEST_F(GetFaceNodesTest, AShortNodeListIsNotReadPastItsEnd) {
    Add(1, "C3D20", Ids(10));
    EXPECT_EQ(Face(1, 0), (std::vector<int>{101, 104, 103, 102, 110, 109}));
}

}  // namespace
