/*
 * Checks which node ids the utilities collect for an edge or face of an element, and for the
 * locations of a load. The fixture declares elements of many kinds whose node ids reveal their
 * positions, the tests add step loads with locations, and the ordered lists are compared once the
 * model is loaded. GetEdgeFaceNodes answers for one element and number, GetLbcNodes walks the
 * locations of a load, and AllLbcNodesOnAxis sets a load's nodes against the axis nodes. The mesh
 * and the loads have to be described before Check() or Model() is called.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "GenericUtils.h"
#include "LbcModelTest.h"
#include "check/utils/PlainTextFailure.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/GlobalElementIterator.h"
#include "support/ThrownText.h"

using PelmorOrvia::Exception;
using PelmorOrvia::PlainTextFailure;

namespace {

using Ids = std::vector<int>;

// Nodes counted from first.
Ids Counted(int first, int count) {
    Ids ids;
    for (int at = 0; at < count; ++at) {
        ids.push_back(first + at);
    }
    return ids;
}

// One element per collector, numbered by the test: each element's nodes count from 100 times its
// id (positions are then readable in the ids: node 1203 is position 3 of element 12).
class LbcNodeListsTest : public LbcModelTest {
  protected:
    LbcNodeListsTest() {
        // Element 1 counts its nodes from 11, and elements 2, 10 and 13 share the small ids 1 to
        // 3, so for these four the hundreds rule above doesn't apply.
        Mesh(1, "Thin Shell Quad8", "S8R", Counted(11, 8));
        Mesh(2, "Thin Shell Tri3", "S3", {1, 2, 3});
        Mesh(3, "Solid Hex8", "C3D8", Counted(300, 8));
        Mesh(4, "Axisymmetric Quadx8", "CAX8", Counted(400, 8));
        Mesh(5, "Solid Tetra4_6DOF", "C3D4", Counted(500, 4));
        Mesh(6, "Solid Tetra10", "C3D10", Counted(600, 10));
        Mesh(7, "Solid Wedge15", "C3D15", Counted(700, 15));
        Mesh(8, "Solid Hex20", "C3D20", Counted(800, 20));
        Mesh(9, "Solid Pyr5", "C3D5", Counted(900, 5));
        Mesh(10, "Beam", "B31", {1, 2});
        Mesh(11, "Thin Shell Pent5", "S5", Counted(1100, 5));
        Mesh(12, "Continuum Shell Hex8", "SC8R", Counted(1200, 8));
        Mesh(13, "Axisymmetric Trax3", "CAX3", {1, 2, 3});
    }
    void Mesh(int id, const std::string& subtype, const std::string& type, const Ids& nodes) {
        for (int node : nodes) {
            // The second member of emplace's result is false when the id is already in the map, so
            // a node shared by several elements is declared to the builder once. The map later
            // gives the number of nodes in the model.
            if (declared.emplace(node, true).second) {
                builder.Node(node, node, 0, 0);
            }
        }
        builder.MeshCollector(subtype + " mesh", "Collector")
            .ElementCollector(subtype, type, subtype);
        builder.Element(id, nodes);
    }
    Ids Nodes(int element, int number, const PelmorOrvia::CheckerUtils& with) {
        return with.GetEdgeFaceNodes(model->GetElemManager().Find(element), number);
    }
    Ids Nodes(int element, int number) { return Nodes(element, number, utils); }

    std::map<int, bool> declared;
};

// Numbers count from 0, and a row lists corners first, then mid-side nodes in the same walking
// order. Edge 3 of the Quad8 runs from position 3 back to position 0 with its middle at position
// 7, which is 14, 11, 18. Face 3 of the Tetra10 has corners 600, 603, 602, followed by the middles
// 607, 609, 606.
TEST_F(LbcNodeListsTest, EdgesOfShellsAndFacesOfSolidsFollowTheirTables) {
    StructuralStep();
    Check();
    const struct {
        const char* label;
        int element;
        int number;
        Ids nodes;
    } cases[] = {
        {"Quad8 edge 0", 1, 0, {11, 12, 15}},
        {"Quad8 edge 3 wraps to the first corner", 1, 3, {14, 11, 18}},
        {"Tri3 edge 2, no mid-side node", 2, 2, {3, 1}},
        {"Hex8 face 1", 3, 1, {304, 305, 306, 307}},
        {"Hex8 face 5", 3, 5, {300, 304, 307, 303}},
        {"axisymmetric Quadx8 edge 1", 4, 1, {401, 402, 405}},
        {"axisymmetric Trax3 edge 0", 13, 0, {1, 2}},
        {"Tetra4_6DOF takes the Tetra4 rows", 5, 2, {501, 502, 503}},
        {"Tetra10 face 3", 6, 3, {600, 603, 602, 607, 609, 606}},
        {"Wedge15 face 2, the solver's S3", 7, 2, {701, 704, 703, 700, 713, 709, 712, 706}},
        {"Wedge15 face 4, the solver's S5", 7, 4, {702, 700, 703, 705, 708, 712, 711, 714}},
        {"Hex20 face 5, its last", 8, 5, {800, 804, 807, 803, 816, 815, 819, 811}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Nodes(c.element, c.number), c.nodes);
    }
}

// The number just past the last one has to fail for each shape: a Hex20 has faces 0 to 5, so 6
// throws. The five-node shell and the beam fail even for number 0, with texts of their own,
// because their kind has no edges or faces to offer.
TEST_F(LbcNodeListsTest, NumbersOutsideTheElementAndUnknownKindsThrow) {
    StructuralStep();
    Check();
    const struct {
        const char* label;
        int element;
        int number;
        const char* text;
    } cases[] = {
        {"negative", 3, -1, "Invalid edge/face nodes request"},
        {"face 6 of a Hex20", 8, 6, "Invalid edge/face nodes request"},
        {"face 4 of a Tetra10", 6, 4, "Invalid edge/face nodes request"},
        {"edge 4 of a Quad8", 1, 4, "Invalid edge/face nodes request"},
        {"edge 3 of a Tri3", 2, 3, "Invalid edge/face nodes request"},
        {"shell without edge shape", 11, 0, "Unsupported shell element"},
        {"beam", 10, 0, "Unsupported element"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(ThrownText<Exception>([&] { Nodes(c.element, c.number); }), c.text);
    }
    // A pyramid is a solid without face rows: a plain text, none of the module's exceptions.
    try {
        // Handlers are tried in order, so an error that was also a module exception would land in
        // the first handler and fail the test. The line after this call catches a normal return.
        Nodes(9, 0);
        ADD_FAILURE() << "nothing thrown";
    } catch (const Exception&) {
        ADD_FAILURE() << "a module exception";
    } catch (const PlainTextFailure& failure) {
        EXPECT_STREQ(failure.what(), "Unsupported solid element");
    }
    // A continuum shell has the faces of its hexahedron, whichever the utilities.
    EXPECT_EQ(Nodes(12, 1), (Ids{1204, 1205, 1206, 1207}));
    // The variants disagree on whether a continuum shell is solid, so both are asked here. They
    // must still give the same four nodes, at positions 4 to 7 as for the Hex8.
    EXPECT_EQ(Nodes(12, 1, GenericUtils()), (Ids{1204, 1205, 1206, 1207}));
}

TEST_F(LbcNodeListsTest, LbcNodesFollowTheLocationsInOrder) {
    StructuralStep();
    StepLoad("Mixed");
    // node, element, face, edge, an unknown type, then the node again
    At({{0, 7}, {1, 2}, {2, 3, 1}, {3, 1, 0}, {5, 3}, {0, 7}});
    StepLoad("Shell face");
    // A face location on a shell yields the nodes of the edge with that number, here 14, 11, 18 as
    // for edge 3 of the Quad8.
    At({{2, 1, 3}});
    StepLoad("No distribution");
    Check();
    // The unknown type 5 adds nothing and doesn't stop the walk, and the repeated node 7 is listed
    // twice. The mesh has no node 7, so a node location passes its id on as it stands.
    EXPECT_EQ(utils.GetLbcNodes(StepLbc(0), *model),
              (Ids{7, 1, 2, 3, 304, 305, 306, 307, 11, 12, 15, 7}));
    EXPECT_EQ(utils.GetLbcNodes(StepLbc(1), *model), (Ids{14, 11, 18}));
    EXPECT_EQ(utils.GetLbcNodes(StepLbc(2), *model), Ids{});
}

TEST_F(LbcNodeListsTest, ElementZeroListsEveryNodeAndEndsTheList) {
    StructuralStep();
    StepLoad("Whole model");
    // The second location names element 0, which stands for the whole model. Node 11 after it
    // would add one more entry and the face number 6 would throw, so a matching list proves that
    // the walk has ended.
    At({{0, 3}, {1, 0}, {0, 11}, {2, 8, 6}});
    Check();
    Ids expected = {3};
    PelmorOrvia::NodeManager& nodes = model->GetNodeManager();
    for (PelmorOrvia::NodeIterator node(&nodes, 0); !node.Done(); ++node) {
        expected.push_back(node.GetId());
    }
    // The extra one is node 3, listed by the first location and again among the nodes of the whole
    // model: 94 declared nodes give 95 entries.
    EXPECT_EQ(expected.size(), declared.size() + 1);
    // The face past the Hex20's last is never read.
    EXPECT_EQ(utils.GetLbcNodes(StepLbc(0), *model), expected);
}

TEST_F(LbcNodeListsTest, AllNodesOnTheAxisNeedsANonEmptyListWhollyOnTheAxis) {
    StructuralStep();
    StepLoad("On the axis");
    AtNodes({1, 2, 2});
    StepLoad("One off");
    AtNodes({1, 2, 3});
    StepLoad("Empty");
    Check();
    // Being in the axis map is enough, as no state is set for these nodes. The repeated 2 in the
    // first load does no harm, node 3 spoils the second, and the third has no nodes, which must
    // give false and not true by default.
    utils.AddAxisNode(1);
    utils.AddAxisNode(2);
    EXPECT_TRUE(utils.AllLbcNodesOnAxis(StepLbc(0), *model));
    EXPECT_FALSE(utils.AllLbcNodesOnAxis(StepLbc(1), *model));
    EXPECT_FALSE(utils.AllLbcNodesOnAxis(StepLbc(2), *model));
}

TEST_F(LbcNodeListsTest, ElementsOutsideAPartialLoadGiveNoNodes) {
    StructuralStep();
    StepLoad("Partly outside");
    At({{1, 2}, {1, 3}, {2, 8, 6}, {3, 1, 7}, {0, 5}});
    model = Model(0);
    const std::vector<int> kept = {2};
    // The subset has to be set before GetFromORVIA, which loads the model under that limit.
    // Element 2 is the one kept.
    model->SetSubset(2, &kept, nullptr);
    model->GetFromORVIA(true, nullptr);
    // Elements 3, 8 and 1 are not loaded: no nodes, and the face and edge numbers past their
    // element's last are never looked at.
    EXPECT_EQ(utils.GetLbcNodes(StepLbc(0), *model), (Ids{1, 2, 3, 5}));
}

}  // namespace
