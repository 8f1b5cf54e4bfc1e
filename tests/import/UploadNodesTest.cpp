#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ImportModelFixture.h"
#include "ThrownText.h"
#include "import/UploadOperation.h"
#include "pelmor_api/csys/Csys.h"
#include "pelmor_api/csys/CsysManager.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/mesh/NodeIterator.h"
#include "pelmor_api/mesh/NodeManager.h"

using PelmorOrvia::Csys;
using Vector = std::vector<double>;

namespace {

void ExpectNear(const Vector& actual, const Vector& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-12) << "component " << i;
    }
}

// A block without system (nodes 3..5), one under a *SYSTEM (1, 2), two transforms sharing node 4, a
// cylindrical orientation along z and a rectangular one turned about its local z.
const char* const kFramesDeck = R"(*HEADING
frames
*NODE
3, 0., 0., 0.
4, 1., 1., 1.
5, 2., 2., 2.
*SYSTEM
10., 0., 0., 10., 1., 0., 9., 0., 0.
*NODE
1, 1., 0., 0.
2, 2., 0., 0.
*NSET, NSET=FIRST
3, 4
*NSET, NSET=SECOND
4, 5
*TRANSFORM, NSET=FIRST
1., 0., 0., 0., 1., 0.
*TRANSFORM, NSET=SECOND, TYPE=C
0., 0., 0., 0., 0., 1.
*ORIENTATION, NAME=CYL, SYSTEM=CYLINDRICAL
0., 0., 0., 0., 0., 10.
*ORIENTATION, NAME=TURNED
1., 0., 0., 0., 1., 0.
3, 90.
)";

}  // namespace

class UploadNodesTest : public ImportModelFixture {
  protected:
    PelmorOrvia::CsysManager& Systems() { return model->GetCsysManager(); }
    Csys& System(int label) { return *Systems().FindByLabel(label); }
    // Reference and displacement systems of a node.
    std::pair<int, int> NodeSystems(int id) {
        PelmorOrvia::NodeIterator node = model->GetNodeManager().Find(id);
        return {node.GetReferenceCsysId(), node.GetDisplacementCsysId()};
    }
};

TEST_F(UploadNodesTest, SystemsTransformsAndOrientationsGetSeparateLabels) {
    auto& importer = Parse(kFramesDeck);
    EXPECT_EQ(PelmorOrvia::UploadNodes(importer), 0);
    EXPECT_EQ(importer.nodeCount, 5);
    EXPECT_EQ(importer.coordinateSystemLabel, 4);
    PelmorOrvia::UploadOrientations(importer);
    EXPECT_EQ(importer.coordinateSystemLabel, 6);

    // The *SYSTEM: origin A, x = B - A, y = C - A, z = x cross y; rectangular is type 0.
    EXPECT_EQ(System(1).GetType(), 0);
    ExpectNear(System(1).GetOrigin(), {10, 0, 0});
    ExpectNear(System(1).GetXAxis(), {0, 1, 0});
    ExpectNear(System(1).GetYAxis(), {-1, 0, 0});
    ExpectNear(System(1).GetZAxis(), {0, 0, 1});
    // Transforms: their type passed unchanged (R 0, C 1), their number the label.
    EXPECT_EQ(System(2).GetType(), 0);
    EXPECT_EQ(System(3).GetType(), 1);
    EXPECT_EQ(importer.nodes.TransformAt(0).Number(), 2);
    EXPECT_EQ(importer.nodes.TransformAt(1).Number(), 3);
    // Orientations skip label 4.
    EXPECT_FALSE(Systems().HasLabel(4));
    EXPECT_EQ(importer.orientationLabels, (std::map<std::string, int>{{"CYL", 5}, {"TURNED", 6}}));
    EXPECT_EQ(importer.orientationKinds, (std::map<std::string, int>{{"CYL", 1}, {"TURNED", 0}}));

    // Nodes: the block's system as reference, the first transform holding them as displacement.
    const struct {
        int id;
        int reference;
        int displacement;
    } nodes[] = {{1, 1, 0}, {2, 1, 0}, {3, 0, 2}, {4, 0, 2}, {5, 0, 3}};
    for (const auto& n : nodes) {
        SCOPED_TRACE(n.id);
        EXPECT_EQ(NodeSystems(n.id), std::make_pair(n.reference, n.displacement));
    }
    double at[3] = {};
    model->GetNodeManager().GetCoordinates(1, at);
    ExpectNear({at[0], at[1], at[2]}, {10, 1, 0});
}

// A transform on a node set the deck never defines turns no node, and is named at its line.
TEST_F(UploadNodesTest, ATransformOnAnUndefinedSetIsNamed) {
    auto& importer = Parse(std::string(kFramesDeck) +
                           "*TRANSFORM, NSET=NOWHERE\n"
                           "0., 1., 0., -1., 0., 0.\n");
    EXPECT_EQ(PelmorOrvia::UploadNodes(importer), 0);
    EXPECT_EQ(NodeSystems(5), std::make_pair(0, 3));
    EXPECT_NE(Listing().find(", line 25: *TRANSFORM, NSET=NOWHERE: the deck defines no node set of "
                             "that name; the transform turns no node"),
              std::string::npos)
        << Listing();
}

TEST_F(UploadNodesTest, OrientationFrames) {
    auto& importer = Parse(kFramesDeck);
    PelmorOrvia::UploadNodes(importer);
    PelmorOrvia::UploadOrientations(importer);
    // Cylindrical from (0,0,0) to (0,0,10): origin at the first point, z along the axis.
    Csys& cylinder = System(5);
    EXPECT_EQ(cylinder.GetType(), 1);
    EXPECT_EQ(cylinder.GetName(), "CYL");
    ExpectNear(cylinder.GetOrigin(), {0, 0, 0});
    ExpectNear(cylinder.GetZAxis(), {0, 0, 1});
    // The 90 degree turn about the local z axis.
    Csys& turned = System(6);
    ExpectNear(turned.GetXAxis(), {0, 1, 0});
    ExpectNear(turned.GetYAxis(), {-1, 0, 0});
    ExpectNear(turned.GetZAxis(), {0, 0, 1});
}

// A repeated orientation name is left out by the reader, named at its line: the first stands.
TEST_F(UploadNodesTest, WithoutSystemsTheFirstOrientationIsTwoAndARepeatedNameKeepsTheFirst) {
    auto& importer = Parse(R"(*NODE
1, 0., 0., 0.
*ORIENTATION, NAME=OR, SYSTEM=SPHERICAL
0., 0., 0., 0., 0., 1.
*ORIENTATION, NAME=OR
1., 0., 0., 0., 1., 0.
*ORIENTATION, NAME=ALONGX, SYSTEM=CYLINDRICAL
0., 0., 0., 5., 0., 0.
)");
    EXPECT_EQ(PelmorOrvia::UploadNodes(importer), 0);
    // No systems: the collector's defaults.
    EXPECT_EQ(NodeSystems(1), std::make_pair(0, 0));
    PelmorOrvia::UploadOrientations(importer);
    EXPECT_EQ(System(2).GetName(), "OR");
    EXPECT_EQ(System(2).GetType(), 2);
    EXPECT_EQ(importer.orientationLabels.at("OR"), 2);
    EXPECT_EQ(importer.orientationKinds.at("OR"), 2);
    EXPECT_EQ(System(3).GetName(), "ALONGX");
    // An axis along global x leaves no frame: the coincident points give the identity.
    ExpectNear(System(3).GetZAxis(), {0, 0, 1});
    ExpectNear(System(3).GetOrigin(), {0, 0, 0});
}

TEST_F(UploadNodesTest, ASystemOfTwoPointsTakesTheDerivedThirdPoint) {
    auto& importer = Parse(R"(*SYSTEM
1., 2., 3., 4., 2., 3.
*NODE
1, 0., 1., 0.
)");
    PelmorOrvia::UploadNodes(importer);
    ExpectNear(System(1).GetYAxis(), {0, 1, 0});
    ExpectNear(System(1).GetZAxis(), {0, 0, 3});
    double at[3] = {};
    model->GetNodeManager().GetCoordinates(1, at);
    ExpectNear({at[0], at[1], at[2]}, {1, 3, 3});
}

// A *SYSTEM right after another replaces it for the nodes after both, as the solver reads it.
TEST_F(UploadNodesTest, ASystemRightAfterAnotherReplacesIt) {
    auto& importer = Parse(R"(*SYSTEM
5., 5., 5., 5., 6., 5.
*SYSTEM
1., 2., 3., 4., 2., 3.
*NODE
1, 0., 1., 0.
)");
    PelmorOrvia::UploadNodes(importer);
    double at[3] = {};
    model->GetNodeManager().GetCoordinates(1, at);
    ExpectNear({at[0], at[1], at[2]}, {1, 3, 3});
}

// The forms of *SYSTEM's data as the keyword's documentation reads them, each judged by the
// coordinates the host holds for a node given at local (1, 2, 3) after them: the origin alone is
// a translation (it was turned 180 degrees about z by a second point (0, 0, 0) the import made
// up), and a *SYSTEM without data lines returns to the global system, right after another or
// after its nodes.
struct SystemForm {
    const char* name;
    const char* systems;
    Vector at;
};

class SystemForms : public UploadNodesTest, public ::testing::WithParamInterface<SystemForm> {};

TEST_P(SystemForms, PlaceTheNodesAsTheKeywordReadsThem) {
    const SystemForm& c = GetParam();
    auto& importer = Parse(std::string(c.systems) + "*NODE\n1, 1., 2., 3.\n");
    PelmorOrvia::UploadNodes(importer);
    double at[3] = {};
    model->GetNodeManager().GetCoordinates(1, at);
    ExpectNear({at[0], at[1], at[2]}, c.at);
    EXPECT_EQ(Listing().find("WARNING"), std::string::npos) << Listing();
}

const SystemForm kSystemForms[] = {
    {"OriginAlone", "*SYSTEM\n10., 0., 0.\n", {11, 2, 3}},
    {"OriginOfTwoFields", "*SYSTEM\n10., 5.\n", {11, 7, 3}},
    {"OriginAndXAxis", "*SYSTEM\n10., 0., 0., 10., 1., 0.\n", {8, 1, 3}},
    {"ThreePoints", "*SYSTEM\n10., 0., 0., 10., 1., 0.\n9., 0., 0.\n", {8, 1, 3}},
    {"NoDataLineAfterAnother", "*SYSTEM\n10., 0., 0., 10., 1., 0.\n*SYSTEM\n", {1, 2, 3}},
    {"NoDataLineAfterItsNodes", "*SYSTEM\n10., 0., 0.\n*NODE\n7, 0., 0., 0.\n*SYSTEM\n", {1, 2, 3}},
    {"OriginAloneAfterNoDataLine", "*SYSTEM\n*SYSTEM\n0., 0., 4.\n", {1, 2, 7}},
};

INSTANTIATE_TEST_SUITE_P(Keyword, SystemForms, ::testing::ValuesIn(kSystemForms),
                         [](const auto& info) { return std::string(info.param.name); });

// A third point anywhere in the local x-y plane, off the square to x: the host's y axis is the part
// of C - A square to x, the frame the block's nodes were placed in, so a node's global place is
// its given local coordinates on the host's axes.
TEST_F(UploadNodesTest, AThirdPointOffTheSquareGivesASquareYAxis) {
    auto& importer = Parse(R"(*SYSTEM
10., 0., 0., 12., 2., 0.
0., 0., 1.
*NODE
1, 1., 2., 3.
)");
    PelmorOrvia::UploadNodes(importer);
    const std::vector<double> o = System(1).GetOrigin();
    const std::vector<double> x = System(1).GetXAxis();
    const std::vector<double> y = System(1).GetYAxis();
    const std::vector<double> z = System(1).GetZAxis();
    auto dot = [](const std::vector<double>& a, const std::vector<double>& b) {
        return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    };
    EXPECT_NEAR(dot(x, y), 0.0, 1e-12);
    EXPECT_NEAR(dot(x, z), 0.0, 1e-12);
    EXPECT_NEAR(dot(y, z), 0.0, 1e-12);
    double at[3] = {};
    model->GetNodeManager().GetCoordinates(1, at);
    const std::vector<double> local = {1, 2, 3};
    std::vector<double> global = o;
    for (const auto& [axis, value] :
         {std::make_pair(x, local[0]), std::make_pair(y, local[1]), std::make_pair(z, local[2])}) {
        const double length = std::sqrt(dot(axis, axis));
        for (int i = 0; i < 3; ++i) {
            global[static_cast<std::size_t>(i)] +=
                value * axis[static_cast<std::size_t>(i)] / length;
        }
    }
    ExpectNear({at[0], at[1], at[2]}, global);
}

TEST_F(UploadNodesTest, ATakenSystemLabelEndsTheNodesWithTheListingLine) {
    auto& importer = Parse(R"(*SYSTEM
0., 0., 0., 1., 0., 0., 0., 1., 0.
*NODE
1, 0., 0., 0.
)");
    Systems().Add(1, 0, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    EXPECT_EQ(ThrownText<PelmorOrvia::Exception>([&] { PelmorOrvia::UploadNodes(importer); }),
              " Error Occured during Nodes importing. ");
    EXPECT_EQ(importer.nodeCount, 0);
    EXPECT_NE(Listing().find("\n Error Occured during Nodes importing. \n"), std::string::npos);
}
