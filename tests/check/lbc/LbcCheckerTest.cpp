/*
 * Tests the parts of the load and constraint checker that do not depend on the analysis rules:
 * whether an lbc is applied to meshed geometry, whether loads and constraints share a location,
 * and which lbcs are visited at solution and step level. Most tests describe lbcs through the
 * builder, call Run and compare the listing. Others call CheckApplied or the static pass and
 * conflict set functions directly. The order of the listing is part of what is tested, because a
 * step's loads are visited before its constraints and the conflict sets grow along the way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GenericUtils.h"
#include "LbcModelTest.h"
#include "check/lbc/LbcChecker.h"
#include "pelmor_api/errors/Exception.h"
#include "support/ThrownText.h"

using PelmorOrvia::AbaqusLbcChecker;
using PelmorOrvia::LbcChecker;

namespace {

using Lines = ListingLines;

// Builds the four lines of one warning; Joined strings several of these together into the listing
// of a whole run.
Lines Warning(const std::string& text, const std::string& detail) {
    return {"", "WARNING", text, detail};
}

const std::string kConflictDetail =
    "SUGGESTION: Make sure that the load and the constraint are not in conflict.";

// Expected when a load is visited after a constraint with the same node list. The lbc visited
// second is the one named.
Lines LoadConflict(const std::string& name) {
    return Warning("Load \"" + name +
                       "\" is defined on an object that also has a constraint applied to it.  This "
                       "load may be ignored during analysis if it is in conflict with the "
                       "constraint.",
                   kConflictDetail);
}
// The opposite case: the constraint is visited second and finds its node list among those of the
// loads.
Lines ConstraintConflict(const std::string& name) {
    return Warning("Constraint \"" + name +
                       "\" is defined on an object that also has a load applied to it.  This "
                       "constraint may be ignored during analysis if it is in conflict with the "
                       "load.",
                   kConflictDetail);
}
const std::string kTinyEdge = "This may be due to the presence of a tiny edge in the geometry.";
const std::string kIgnored = "It will be ignored during export/solve.";

// One tetrahedron on nodes 1 to 4.
class LbcCheckerTest : public LbcModelTest {
  protected:
    LbcCheckerTest() {
        for (int node = 1; node <= 4; ++node) {
            builder.Node(node, node, 0, 0);
        }
        builder.MeshCollector("Solid mesh", "Collector")
            .ElementCollector("Solid", "C3D4", "Tetra4");
        builder.Element(1, {1, 2, 3, 4});
    }
};

// Four lbcs here would be reported by the applied check, yet nothing is listed. With both found
// flags false the step gets no pass, and the solution gets only the objects pass, which does not
// ask whether an object is applied.
TEST_F(LbcCheckerTest, TheAbaqusCheckAsBuiltReportsNothingForUnmeshedLoads) {
    StructuralStep();
    StepLoad("Unmeshed");
    PartlyMeshed();
    StepLoad("Nowhere");
    NotApplied();
    StepConstraint("Fix");
    NotApplied();
    builder.SimulationObject("Contact", "Surface to Surface Contact", "*CONTACT", "Contact");
    NotApplied();
    EXPECT_EQ(Run(false, false), Lines{});
    EXPECT_EQ(Logger().TotalWarnings(), 0);
    EXPECT_EQ(Logger().TotalErrors(), 0);
}

// The moment load sits on a node of a solid, which the moment rule would report as an incompatible
// mesh. The applied check reports it first and the other rules are skipped, so each lbc yields
// exactly one warning.
TEST_F(LbcCheckerTest, AnLbcTheAppliedCheckReportsGetsNoOtherRule) {
    StructuralStep();
    StepLoad("Half", "NormalMoment", "Moment");  // on a solid: its own rule would report
    AtNodes({1});
    PartlyMeshed();
    StepConstraint("Gone");
    NotApplied();
    EXPECT_EQ(Run(),
              Joined({Warning("Load \"Half\" is applied to geometry that is partially "
                              "meshed or not meshed at all.",
                              kTinyEdge),
                      Warning("Constraint \"Gone\" is not applied to any geometry.", kIgnored)}));
    EXPECT_EQ(Logger().TotalWarnings(), 2);
}

TEST_F(LbcCheckerTest, TheAppliedCheckNamesTheCategory) {
    StructuralStep();
    StepLoad("L gone");
    NotApplied();
    StepLoad("L half");
    PartlyMeshed();
    StepLoad("L whole");
    StepConstraint("C gone");
    NotApplied();
    StepConstraint("C half");
    PartlyMeshed();
    builder.SimulationObject("S gone", "Surface to Surface Contact", "*CONTACT", "Contact");
    NotApplied();
    builder.SimulationObject("S half", "Surface to Surface Contact", "*CONTACT", "Contact");
    PartlyMeshed();
    Check();
    AbaqusLbcChecker checker(*model, 0, 0, &utils);
    // Simulation objects belong to the solution and are reached through its own manager, whereas
    // StepLbc reads the step. Both point into the model, which has to outlive the cases.
    PelmorOrvia::LbcManager& objects = model->GetActiveSolution()->GetLbcManager();
    const struct {
        LbcChecker::Lbc lbc;
        Lines listing;
    } cases[] = {
        {StepLbc(0), Warning("Load \"L gone\" is not applied to any geometry.", kIgnored)},
        {StepLbc(1), Warning("Load \"L half\" is applied to geometry that is partially meshed or "
                             "not meshed at all.",
                             kTinyEdge)},
        {StepLbc(2), {}},
        {StepLbc(3), Warning("Constraint \"C gone\" is not applied to any geometry.", kIgnored)},
        {StepLbc(4), Warning("Constraint \"C half\" is applied to geometry that is partially "
                             "meshed or not meshed at all.",
                             kTinyEdge)},
        {LbcChecker::Lbc(&objects, 0),
         Warning("Simulation object \"S gone\" is not applied to any geometry.", kIgnored)},
        {LbcChecker::Lbc(&objects, 1), Warning("SSSO \"S half\" is applied to geometry that is "
                                               "partially meshed or not meshed at all.",
                                               kTinyEdge)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lbc.GetName());
        ClearCaptures();
        // The return value is the number of problems found, 1 or 0 here, and must agree with the
        // listing.
        EXPECT_EQ(checker.CheckApplied(c.lbc), c.listing.empty() ? 0 : 1);
        EXPECT_EQ(Listing(), c.listing);
    }
}

// A conflict needs an identical list in the same order: load [1,2,3] and constraint [3,2,1] in the
// first step do not clash although the nodes are the same. The lists are kept from step to step,
// so load [3,2,1] in the second step clashes with the constraint of the first.
TEST_F(LbcCheckerTest, ConflictsCompareWholeListsInOrderOverTheWholeRun) {
    StructuralStep();
    StepLoad("Forward");
    AtNodes({1, 2, 3});
    StepConstraint("Backward");
    AtNodes({3, 2, 1});
    // An lbc without a distribution has an empty list, and two empty lists match like any others,
    // so the constraint below is reported.
    StepLoad("Undistributed");
    StepConstraint("Also undistributed");
    Step("Step 2");
    StepConstraint("Forward again");
    AtNodes({1, 2, 3});
    StepLoad("Backward again");
    AtNodes({3, 2, 1});
    StepLoad("Forward a third time");
    AtNodes({1, 2, 3});
    // A step lists its loads before its constraints: "Forward a third time" is met before
    // "Forward again", which is then the one named.
    EXPECT_EQ(Run(), Joined({ConstraintConflict("Also undistributed"),
                             LoadConflict("Backward again"), ConstraintConflict("Forward again")}));
}

// "Heat" would break the moment rule and "Free", with all six DOFs unset, the free DOF rule;
// neither message may appear. Both sit on node 1, so the conflict rule names "Free", which is
// visited second. "Half" shows that the applied check still runs.
TEST_F(LbcCheckerTest, AThermalAnalysisRunsOnlyTheAppliedCheckAndTheConflictRule) {
    for (const char* analysisType : {"Thermal", "Axisymmetric Thermal"}) {
        SCOPED_TRACE(analysisType);
        builder.Sim(std::string(analysisType) + "_sim1.sim");
        StructuralStep(analysisType);
        StepLoad("Heat", "NormalMoment", "Moment");  // a structural rule would report the solid
        AtNodes({1});
        StepConstraint("Free", "userDefinedConstraint", "User Defined");
        for (const char* dof : {"DOF1", "DOF2", "DOF3", "DOF4", "DOF5", "DOF6"}) {
            builder.Set(dof, -777777.0);
        }
        AtNodes({1});
        StepConstraint("Half");
        PartlyMeshed();
        ClearCaptures();
        // Forces a rebuild, since the model of the previous analysis type would otherwise be
        // checked again.
        model.reset();
        EXPECT_EQ(Run(), Joined({ConstraintConflict("Free"),
                                 Warning("Constraint \"Half\" is applied to geometry that is "
                                         "partially meshed or not meshed at all.",
                                         kTinyEdge)}));
    }
}

// There are two steps but only one warning is expected: a second visit to the solution's own lbcs
// during "Step 2" would list "Gone" twice.
TEST_F(LbcCheckerTest, SolutionLevelLbcsAreCheckedDuringTheFirstStepOnly) {
    builder.Solution("Solution 1", "Linear Statics");
    solution = builder.Current();
    builder.Constraint("Gone", "fixedConstraint", "*BOUNDARY", "Fixed");
    NotApplied();
    Step("Step 1");
    Step("Step 2");
    // The generic utilities keep loads and constraints at the solution: every category is
    // checked there, once.
    GenericUtils generic;
    EXPECT_EQ(Run(true, true, &generic),
              Warning("Constraint \"Gone\" is not applied to any geometry.", kIgnored));
    // The Abaqus step types keep them in the steps: the solution's own LBCs get the
    // objects-only pass, which asks no applied check.
    ClearCaptures();
    EXPECT_EQ(Run(), Lines{});
}

// Level 1 keeps a category at the solution and level 2 in the steps; in these rows 0 and 3 give it
// no place. A category is visited only where it is kept and only if its flag is set. With levels 1
// and 2 and both flags true, the solution gets loads and objects and the step gets constraints
// alone.
TEST(LbcCheckerPassesTest, StepPassesFollowTheLevelsAndTheFlags) {
    using P = LbcChecker;
    const struct {
        int loadLevel;
        int constraintLevel;
        bool loads;
        bool constraints;
        LbcChecker::Pass solution;
        LbcChecker::Pass step;
    } cases[] = {
        {1, 1, true, true, P::kAllCategories, P::kNoPass},
        {1, 1, false, true, P::kConstraintsAndObjects, P::kNoPass},
        {2, 2, true, true, P::kObjectsOnly, P::kLoadsAndConstraints},
        {2, 2, true, false, P::kObjectsOnly, P::kAllAsLoads},
        {2, 2, false, false, P::kObjectsOnly, P::kNoPass},
        {1, 2, true, true, P::kLoadsAndObjects, P::kAllAsConstraints},
        {1, 2, false, false, P::kObjectsOnly, P::kNoPass},
        {2, 1, true, false, P::kObjectsOnly, P::kAllAsLoads},
        {2, 0, true, true, P::kNoPass, P::kAllAsLoads},
        {0, 2, true, false, P::kNoPass, P::kNoPass},
        {0, 0, true, true, P::kNoPass, P::kNoPass},
        {3, 3, true, true, P::kNoPass, P::kNoPass},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.loadLevel << c.constraintLevel << c.loads << c.constraints);
        const LbcChecker::StepPasses passes =
            LbcChecker::PassesFor(c.loadLevel, c.constraintLevel, c.loads, c.constraints);
        EXPECT_EQ(passes.solution, c.solution);
        EXPECT_EQ(passes.step, c.step);
    }
    // Without steps, a category kept at step level drops out: levels 2 and 1 leave constraints and
    // objects. Unlike PassesFor, levels 0 and 0 still give the objects pass.
    EXPECT_EQ(LbcChecker::PassWithoutSteps(1, 1, true, true), P::kAllCategories);
    EXPECT_EQ(LbcChecker::PassWithoutSteps(1, 1, true, false), P::kLoadsAndObjects);
    EXPECT_EQ(LbcChecker::PassWithoutSteps(2, 1, true, true), P::kConstraintsAndObjects);
    EXPECT_EQ(LbcChecker::PassWithoutSteps(0, 0, true, true), P::kObjectsOnly);
}

TEST(LbcCheckerPassesTest, OnlyTheTwoConflictSetsAreKnown) {
    LbcChecker::ConflictSets sets = LbcChecker::MakeConflictSets();
    // The lookup returns a reference into sets, so the inserted list is seen by the next lookup
    // and the other set stays empty. A misspelled name throws instead of creating a new set.
    LbcChecker::GetConflictSet(sets, "NodesWithLoads").insert({1});
    EXPECT_EQ(LbcChecker::GetConflictSet(sets, "NodesWithLoads").size(), 1u);
    EXPECT_TRUE(LbcChecker::GetConflictSet(sets, "NodesWithConstraints").empty());
    EXPECT_EQ(ThrownText<PelmorOrvia::Exception>(
                  [&] { LbcChecker::GetConflictSet(sets, "NodesWithObjects"); }),
              "Undefined ConflictChecker set");
}

}  // namespace
