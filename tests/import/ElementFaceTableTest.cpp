#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "import/ElementFaceTable.h"
#include "import/SpatialFieldBuilder.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/mesh/ElemManager.h"

namespace {

using PelmorOrvia::Attributes;
using PelmorOrvia::ElemManager;
using PelmorOrvia::Exception;
using PelmorOrvia::GetElementFaceNodes;

// Both tables answer binary searches: byte order, names with parentheses included.
TEST(ElementFaceTableTest, RowsAreSortedInByteOrderAndEveryFamilyIsThere) {
    std::size_t names = 0;
    const PelmorOrvia::ElementNameRow* nameRows = PelmorOrvia::ElementNameTable(names);
    std::size_t families = 0;
    const PelmorOrvia::ElementFamilyRow* familyRows = PelmorOrvia::ElementFamilyTable(families);
    EXPECT_EQ(names, 109u);
    EXPECT_EQ(families, 14u);
    for (std::size_t i = 1; i < names; ++i) {
        EXPECT_LT(std::strcmp(nameRows[i - 1].name, nameRows[i].name), 0) << nameRows[i].name;
    }
    for (std::size_t i = 1; i < families; ++i) {
        EXPECT_LT(std::strcmp(familyRows[i - 1].family, familyRows[i].family), 0);
    }
    for (std::size_t i = 0; i < names; ++i) {
        EXPECT_EQ(PelmorOrvia::FindElementName(nameRows[i].name), &nameRows[i]);
        EXPECT_NE(PelmorOrvia::FindElementFamily(nameRows[i].family), nullptr) << nameRows[i].name;
    }
    // Parentheses sort below digits and capitals; the lookup is exact and case-sensitive.
    EXPECT_EQ(std::string(PelmorOrvia::FindElementName("CTETRA(10)")->family), "SOL_10");
    EXPECT_EQ(std::string(PelmorOrvia::FindElementName("SOLID186(mixed order)")->family),
              "PYR_MIXED_ORDER");
    EXPECT_EQ(PelmorOrvia::FindElementName("c3d8r"), nullptr);
    EXPECT_EQ(PelmorOrvia::FindElementName("SOLID186"), nullptr);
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
