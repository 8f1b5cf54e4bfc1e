/*
 * Runs the axisymmetric load and constraint rules over a one-element ring model and compares the
 * full message listing and, for the symmetry rule, the axis node states and highlighted nodes.
 * Tests that loop over cases open a simulation for each one, add loads or constraints to its step,
 * then call Loaded before Run. That order matters: the rules read the lbcs from the rebuilt model
 * and the axis nodes from the shared utils. Plain Run exercises the Abaqus checker and
 * Run<LbcChecker> the base class, which differ in the symmetry and centrifugal rules.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "LbcModelTest.h"
#include "check/lbc/LbcChecker.h"
#include "pelmor_api/errors/Exception.h"

using PelmorOrvia::AbaqusLbcChecker;
using PelmorOrvia::LbcChecker;

namespace {

using Lines = ListingLines;

// A listing is one flat sequence of lines: an empty line, the severity, the message, then the
// detail if there is one. An embedded line break stays inside its entry, so the last string here
// is a single line of the listing.
const Lines kUnsymmetric = {
    "", "ERROR",
    "The highlighted nodes have no symmetric constraint (translation_r=0) defined on their "
    "underlying geometry (edge/point).",
    "This may cause bad deflection and stress results to occur.\nSUGGESTION: Create constraint "
    "(translation_r=0) on the underlying geometry (edge/point) of the highlighted nodes."};
const Lines kGravity = {"", "ERROR",
                        "Gravity load \"G\" is not applied in the axisymmetric plane."};

// A component or DOF with this value counts as unset, which is not the same as being set to zero.
constexpr double kU = -777777.0;

// An axisymmetric quad on nodes 5, 6 (on the axis), 7 and 8, in one "General Analysis Step"; the
// check's utilities know nodes 5 and 6 as axis nodes, as the mesh checker leaves them.
class LbcAxisymmetricRulesTest : public LbcModelTest {
  protected:
    LbcAxisymmetricRulesTest() {
        builder.Node(5, 0, 0, 0).Node(6, 0, 1, 0).Node(7, 1, 1, 0).Node(8, 1, 0, 0);
        builder.MeshCollector("Ring mesh", "Collector")
            .ElementCollector("Ring", "CAX4", "Axisymmetric Quadx4");
        // The node order fixes the edge numbers: edges count from 0, so edge 3 closes the quad
        // from node 6 back to node 5 and lies wholly on the axis. The pressure test depends on
        // this.
        builder.Element(1, {5, 8, 7, 6});
        StructuralStep("Axisymmetric Structural");
    }
    // Drops any model built earlier so that Check builds one from what the builder holds now;
    // without the reset, a case could be checked against the model of the case before it. The axis
    // nodes follow once Check is done.
    void Loaded() {
        model.reset();
        Check();
        utils.AddAxisNode(5);
        utils.AddAxisNode(6);
    }
    void Fixed() {
        StepConstraint("Fixed 5");
        AtNodes({5});
    }
    // A radial displacement of 2 is not the symmetric translation_r=0, so this constraint breaks
    // symmetry on both axis nodes.
    void RadialTwo() {
        StepConstraint("Radial 2", "userDefinedConstraint", "User Defined");
        builder.Set("DOF1", 2.0);
        AtNodes({5, 6});
    }
    // Gives a case a fresh simulation with its own step, so lbcs added for earlier cases do not
    // show up in its listing.
    void Sim(const std::string& name) {
        builder.Sim(name + ".sim");
        StructuralStep("Axisymmetric Structural");
    }
};

// Node 5 receives both constraints and node 6 only the radial one. State 1 marks a non-symmetric
// constraint, and both orders must end there: a fixed constraint met after the radial one must not
// bring node 5 back to a symmetric state.
TEST_F(LbcAxisymmetricRulesTest, ANonSymmetricConstraintOnAnAxisNodeIsFinal) {
    for (bool fixedFirst : {true, false}) {
        SCOPED_TRACE(fixedFirst ? "fixed first" : "radial first");
        Sim(fixedFirst ? "fixed_first" : "radial_first");
        if (fixedFirst) {
            Fixed();
            RadialTwo();
        } else {
            RadialTwo();
            Fixed();
        }
        Loaded();
        ClearCaptures();
        // The host keeps the highlighted nodes across runs, so they are emptied here to make sure
        // that 5 and 6 come from this run.
        Host().highlightedNodes.clear();
        EXPECT_EQ(Run<LbcChecker>(), kUnsymmetric);
        EXPECT_EQ(utils.AxisNodes(), (std::map<int, int>{{5, 1}, {6, 1}}));
        EXPECT_EQ(Host().highlightedNodes, (std::vector<int>{5, 6}));
        // The Abaqus checker updates the states the same way and reports nothing.
        Loaded();
        ClearCaptures();
        Host().highlightedNodes.clear();
        EXPECT_EQ(Run(), Lines{});
        EXPECT_EQ(utils.AxisNodes(), (std::map<int, int>{{5, 1}, {6, 1}}));
        EXPECT_TRUE(Host().highlightedNodes.empty());
    }
}

// A radial value of 1e-10 is close enough to zero to count as symmetric, so node 6 moves to state
// 0. Node 5 has no constraint, stays at -1 and is the only one highlighted. Node 7 is constrained
// too but is not an axis node, so it gets no entry in the map.
TEST_F(LbcAxisymmetricRulesTest, SymmetricConstraintsLeaveOnlyTheUnconstrainedNodes) {
    StepConstraint("Radial zero", "userDefinedConstraint", "User Defined");
    builder.Set("DOF1", 1e-10);
    AtNodes({6, 7});
    Loaded();
    EXPECT_EQ(Run<LbcChecker>(), kUnsymmetric);
    EXPECT_EQ(utils.AxisNodes(), (std::map<int, int>{{5, -1}, {6, 0}}));
    EXPECT_EQ(Host().highlightedNodes, (std::vector<int>{5}));
}

TEST_F(LbcAxisymmetricRulesTest, GravityMustStayInTheAxisymmetricPlane) {
    struct Case {
        const char* label;
        const char* subtype;
        std::vector<std::pair<const char*, double>> values;
        bool axis;
        std::array<double, 3> localAxis;
        Lines listing;
    };
    // The component form fails on a set, non-zero Az and also on a negative Ax: with Ax = -9.81
    // and Az = 0 it is reported, while Ay = -9.81 alone passes. The direction form fails on a z
    // part of the axis, but only if the magnitude is non-zero. Other subtypes are not examined, so
    // the centrifugal load passes with Az = 5.
    const Case cases[] = {
        {"downward, z unset", "Gravity", {{"Ax", 0.0}, {"Ay", -9.81}, {"Az", kU}}, false, {}, {}},
        {"out of the plane",
         "Gravity",
         {{"Ax", 0.0}, {"Ay", -9.81}, {"Az", 1.0}},
         false,
         {},
         kGravity},
        {"negative radius",
         "Gravity",
         {{"Ax", -9.81}, {"Ay", 0.0}, {"Az", 0.0}},
         false,
         {},
         kGravity},
        {"all unset", "Gravity", {{"Ax", kU}, {"Ay", kU}, {"Az", kU}}, false, {}, {}},
        {"direction out of the plane",
         "Magnitude and direction",
         {{"Acceration", 9.81}},
         true,
         {0.0, 0.0, 1.0},
         kGravity},
        {"direction out, no magnitude",
         "Magnitude and direction",
         {{"Acceration", 0.0}},
         true,
         {0.0, 0.0, 1.0},
         {}},
        {"direction in the plane",
         "Magnitude and direction",
         {{"Acceration", 9.81}},
         true,
         {1.0, -1.0, 0.0},
         {}},
        {"another subtype", "Centrifugal", {{"Az", 5.0}}, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Sim(c.label);
        StepLoad("G", "componentAcceleration", c.subtype);
        for (const auto& value : c.values) {
            builder.Set(value.first, value.second);
        }
        if (c.axis) {
            builder.SetVector("Local Axis", c.localAxis);
        }
        AtNodes({7});
        Loaded();
        ClearCaptures();
        EXPECT_EQ(Run(), c.listing);
    }
}

TEST_F(LbcAxisymmetricRulesTest, AUserDefinedConstraintAlongTheAxisIsOutOfThePlane) {
    const struct {
        const char* label;
        std::vector<double> dofs;
        bool reported;
    } cases[] = {
        {"DOF1 to DOF3 zero", {0.0, 0.0, 0.0}, true},
        {"DOF3 unset", {0.0, 0.0, kU}, false},
        {"DOF1 set", {0.5, 0.0, 0.0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Sim(c.label);
        StepConstraint("U", "AxiXYUserDefinedDisplacementConstraint", "User Defined");
        for (std::size_t at = 0; at < c.dofs.size(); ++at) {
            builder.Set("DOF" + std::to_string(at + 1), c.dofs[at]);
        }
        AtNodes({7});
        Loaded();
        ClearCaptures();
        const Lines expected =
            c.reported
                ? Lines{"", "ERROR",
                        "User-defined constraint \"U\" has non-zero out-of-plane displacement.",
                        "ACTION: Ensure that the constraint specifies displacement within the "
                        "axisymmetric plane."}
                : Lines{};
        EXPECT_EQ(Run(), expected);
    }
}

TEST_F(LbcAxisymmetricRulesTest, APressureWhollyOnTheAxisIsAnError) {
    const struct {
        const char* label;
        std::vector<int> nodes;
        bool reported;
    } cases[] = {
        {"both axis nodes", {5, 6}, true},
        {"edge 3 of the quad, on the axis", {}, true},
        {"one node off", {5, 6, 7}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Sim(c.label);
        StepLoad("P", "AxiPressure", "Axisymmetric Pressure");
        if (c.nodes.empty()) {
            // The triple reads as kind 3 for an edge, then element 1, then edge 3, which joins
            // nodes 6 and 5.
            At({{3, 1, 3}});
        } else {
            AtNodes(c.nodes);
        }
        Loaded();
        ClearCaptures();
        const Lines expected =
            c.reported ? Lines{"", "ERROR",
                               "Load \"P\" is of type \"Axisymmetric Pressure\"and cannot be "
                               "applied to the axisymmetric axis."}
                       : Lines{};
        EXPECT_EQ(Run(), expected);
    }
}

TEST_F(LbcAxisymmetricRulesTest, OnlyTheAbaqusCheckerWarnsOfAngularAccelerationInCentrifugalLoads) {
    const struct {
        double angularAccel;
        Lines abaqus;
    } cases[] = {
        {2.0,
         {"", "WARNING",
          "Centrifugal load \"R\" is defined with non-zero angular acceleration.  ABAQUS does not "
          "support this, therefore the angular acceleration component will be ignored during "
          "export."}},
        {-2.0, {}},
        {kU, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angularAccel);
        Sim("centrifugal" + std::to_string(c.angularAccel));
        StepLoad("R", "angularAcceleration", "Centrifugal");
        builder.Set("angularAccel", c.angularAccel);
        AtNodes({7});
        Loaded();
        ClearCaptures();
        EXPECT_EQ(Run(), c.abaqus);
        // The model is rebuilt and the captures emptied so that the base class is judged alone. No
        // constraint touches nodes 5 and 6 here, hence its symmetry message.
        Loaded();
        ClearCaptures();
        EXPECT_EQ(Run<LbcChecker>(), kUnsymmetric);  // only the symmetry rule of the base class
    }
}

}  // namespace
