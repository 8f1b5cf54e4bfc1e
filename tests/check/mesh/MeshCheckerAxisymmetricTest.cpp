/*
 * Checks the two axisymmetric rules of the Abaqus mesh checker: nodes that leave the plane and
 * elements with clockwise connectivity. A test describes nodes, collectors and, where the analysis
 * type matters, a solution through the builder, then loads the model and calls a rule directly or
 * the whole run. The outcome is read back from the captured listing, the highlighted nodes and the
 * axis nodes left in utils. Building comes before loading, and the checkers of a test share utils.
 */
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CheckHostFixture.h"
#include "check/mesh/AbaqusMeshChecker.h"
#include "check/utils/AbaqusCheckerUtils.h"
#include "pelmor_api/mesh/ElemManager.h"

using PelmorOrvia::AbaqusCheckerUtils;
using PelmorOrvia::AbaqusMeshChecker;
using PelmorOrvia::ElementIteratorColl;

namespace {

using Lines = std::vector<std::string>;

// The full text at message level 2; at level 1 the heading becomes WARNING and the submit line is
// dropped.
const Lines kOutOfPlane = {"", "FATAL ERROR",
                           "Highlighted nodes are not within the axisymmetric plane.",
                           "Job is not ready to submit to solver.\n"};

Lines Clockwise(int count, const std::string& name) {
    return {
        "", "WARNING",
        std::to_string(count) + " elements in mesh \"" + name + "\" have clockwise connectivity.",
        "In an axisymmetric problem, ABAQUS requires elements to have counter-clockwise "
        "connectivity.\nThe nodes of these elements will be re-ordered upon solve or export."};
}

// The Abaqus checker with the per-collector rules silenced: its run leaves the axisymmetric
// rules and the model-wide ones.
class AxisymmetricOnly : public AbaqusMeshChecker {
  public:
    using AbaqusMeshChecker::AbaqusMeshChecker;
    int CheckMesh(const ElementIteratorColl&, int*, int*) override { return 0; }
};

// The same with the plane rule at another message level.
class PlaneAtLevel : public AxisymmetricOnly {
  public:
    PlaneAtLevel(PelmorOrvia::FeModel& model, int level, PelmorOrvia::CheckerUtils* utils)
        : AxisymmetricOnly(model, 0, 0, utils), level(level) {}
    int AxisymmetricPlaneMessageLevel() override { return level; }
    int level;
};

class AxisymmetricRulesTest : public CheckHostTest {
  protected:
    AxisymmetricRulesTest() { builder.Fem("axi_fem1.fem"); }

    // Element ids run upwards from first, so collectors in one model need starts far enough apart:
    // 1, 11 and 21 below leave ten ids each.
    void Collector(const std::string& name, const std::string& subtype, int first,
                   const std::vector<std::vector<int>>& nodes) {
        builder.MeshCollector(name + " mesh", "Collector").ElementCollector(name, "CAX3", subtype);
        db->Entity(builder.Current()).texts["orientationName"] = name;
        for (const std::vector<int>& element : nodes) {
            builder.Element(first++, element);
        }
    }
    void Sim(const std::string& analysisType) {
        builder.Sim("axi_sim1.sim").Solution("Solution 1", "Linear Statics", analysisType);
    }

    template <class C = AxisymmetricOnly>
    int Run() {
        model = LoadedModel();
        checker = std::make_unique<C>(*model, 0, 0, &utils);
        return checker->Run(&warnings, &errors);
    }

    // Declared before the checker, which is built on a reference to it, so that it is destroyed
    // after the checker.
    std::unique_ptr<FeModel> model;
    std::unique_ptr<AbaqusMeshChecker> checker;
    AbaqusCheckerUtils utils;
    int warnings = 0;
    int errors = 0;
};

// Nodes 2, 4 and 5 belong to no element, so the rule looks at the model's nodes and not at
// connectivity. Node 3 with z = 1e-11 passes while node 4 with z = 0.001 fails. Node 5 has radius
// 0 but is off the plane, so it does not join the axis nodes. Three bad nodes still count as one
// error.
TEST_F(AxisymmetricRulesTest, NodesOutOfThePlaneAreHighlightedAndReportedOnce) {
    builder.Node(1, 1, 0, 0)
        .Node(2, -0.5, 0, 0)    // negative radius
        .Node(3, 0, 1, 1e-11)   // on the axis, within the tolerance
        .Node(4, 1, 1, 0.001)   // off the plane
        .Node(5, 0, 2, -1e-3)   // above the axis, off the plane
        .Node(6, 1e-11, 3, 0);  // on the axis
    Collector("Ring", "Axisymmetric Tri3", 1, {{1, 6, 3}});
    Sim("Axisymmetric Structural");
    Run();
    EXPECT_EQ(Listing(), kOutOfPlane);
    EXPECT_EQ(Logger().TotalErrors(), 1);
    EXPECT_EQ(Host().highlightedNodes, (std::vector<int>{2, 4, 5}));
    EXPECT_EQ(utils.AxisNodes(), (std::map<int, int>{{3, -1}, {6, -1}}));
}

// The answer stays 1 at level 0 although nothing is written: the level decides the text, not the
// result.
TEST_F(AxisymmetricRulesTest, ThePlaneRuleAnswersAndWritesByItsMessageLevel) {
    builder.Node(1, -1, 0, 0);
    Collector("Ring", "Axisymmetric Tri3", 1, {{1, 1, 1}});
    Sim("Axisymmetric Structural");
    model = LoadedModel();
    const struct {
        int level;
        Lines listing;
    } cases[] = {
        {2, kOutOfPlane},
        {1, {"", "WARNING", "Highlighted nodes are not within the axisymmetric plane."}},
        {0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        ClearCaptures();
        PlaneAtLevel checker(*model, c.level, &utils);
        EXPECT_EQ(checker.CheckAxisymmetricPlane(model->GetNodeManager()), 1);
        EXPECT_EQ(Listing(), c.listing);
    }
}

TEST_F(AxisymmetricRulesTest, AllNodesInThePlaneAnswerZero) {
    builder.Node(1, 0, 0, 0).Node(2, 2, 0, 0).Node(3, 1, 5, 0);
    Collector("Ring", "Axisymmetric Tri3", 1, {{1, 2, 3}});
    Sim("Axisymmetric Structural");
    model = LoadedModel();
    AxisymmetricOnly checker(*model, 0, 0, &utils);
    EXPECT_EQ(checker.CheckAxisymmetricPlane(model->GetNodeManager()), 0);
    EXPECT_TRUE(Listing().empty());
    EXPECT_TRUE(Host().highlightedNodes.empty());
    EXPECT_EQ(utils.AxisNodes(), (std::map<int, int>{{1, -1}}));
}

TEST_F(AxisymmetricRulesTest, ConnectivityIsJudgedByTheFirstThreeNodes) {
    builder.Node(1, 0, 0, 0).Node(2, 1, 0, 0).Node(3, 0, 1, 0).Node(4, 1, 1, 0);
    builder.Node(5, 2, 0, 0).Node(6, 0, 0, 1);
    struct Case {
        const char* name;
        std::vector<int> nodes;
        bool counted;
    };
    // The z part of (second - first) x (third - first) must be positive. For 1, 2, 4 it is 1*1 -
    // 0*1 = 1; for 1, 3, 4 it is 0*1 - 1*1 = -1. Collinear nodes give 0, node 6 gives the normal
    // (0, -1, 0), and two nodes give no normal, so these are counted too.
    const Case cases[] = {
        {"counter-clockwise triangle", {1, 2, 3}, false},
        {"reversed triangle", {1, 3, 2}, true},
        {"quadrilateral, first three counter-clockwise", {1, 2, 4, 3}, false},
        {"quadrilateral, first three clockwise", {1, 3, 4, 2}, true},
        {"collinear nodes", {1, 2, 5}, true},
        {"normal out of the z direction", {1, 2, 6}, true},
        {"two nodes only", {1, 2}, true},
    };
    int first = 1;
    for (const Case& c : cases) {
        Collector(c.name, "Axisymmetric Tri3", first, {c.nodes});
        first += 10;
    }
    model = LoadedModel();
    AxisymmetricOnly checker(*model, 0, 0, &utils);
    // Each case made one collector, in order, so the case index is also the collector index.
    for (int index = 0; index < static_cast<int>(std::size(cases)); ++index) {
        SCOPED_TRACE(cases[index].name);
        ClearCaptures();
        EXPECT_EQ(checker.CheckAxisymmetricConnectivity(index), cases[index].counted ? 1 : 0);
        EXPECT_EQ(Listing(), cases[index].counted ? Clockwise(1, cases[index].name) : Lines{});
    }
}

// In Mixed, the second and third elements are clockwise and the one-node element is counted with
// them, which makes 3. The run still answers 0 with the warning written. The clockwise element in
// Plane stays unreported because its subtype is not axisymmetric.
TEST_F(AxisymmetricRulesTest, TheRunCountsClockwiseElementsPerAxisymmetric2DCollector) {
    builder.Node(1, 0, 0, 0).Node(2, 1, 0, 0).Node(3, 0, 1, 0);
    Collector("Mixed", "Axisymmetric Tri3", 1, {{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {3}});
    Collector("Good", "Axisymmetric Quad4", 11, {{1, 2, 3, 3}});
    Collector("Plane", "Plane Stress Tri3", 21, {{1, 3, 2}});  // not axisymmetric
    Sim("Axisymmetric Structural");
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Listing(), Clockwise(3, "Mixed"));
}

// The model breaks both rules: element 1 is clockwise, and node 4 has a negative radius and z = 1.
// Nodes 1 and 3 lie on the axis, yet axis nodes are not collected either.
TEST_F(AxisymmetricRulesTest, AnotherAnalysisRunsNeitherRule) {
    builder.Node(1, 0, 0, 0).Node(2, 1, 0, 0).Node(3, 0, 1, 0).Node(4, -1, 0, 1);
    Collector("Ring", "Axisymmetric Tri3", 1, {{1, 3, 2}, {1, 4, 2}});
    Sim("Structural");
    Run();
    EXPECT_TRUE(Listing().empty());
    EXPECT_TRUE(Host().highlightedNodes.empty());
    EXPECT_TRUE(utils.AxisNodes().empty());
}

}  // namespace
