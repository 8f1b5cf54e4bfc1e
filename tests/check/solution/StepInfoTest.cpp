/*
 * Checks how the solution info and its step infos report loads, constraints and enforced
 * displacements as small integer states. A test describes steps through the fixture helpers, wraps
 * the active solution in an AbaqusSolutionInfo and reads the states from it and from the step
 * objects it lists. In the expected values 1 stands for found, -1 for nothing found, 0 for not
 * judged at that place, and -2 for an answer that hasn't been worked out yet. The helpers work on
 * whatever was added last, so the order of the calls decides which step or constraint a later call
 * changes.
 */
#include <memory>
#include <string>
#include <vector>

#include "StepModelTest.h"
#include "check/solution/AbaqusSolutionInfo.h"
#include "check/solution/AbaqusStepInfo.h"
#include "check/solution/FrequencyPerturbationStepInfo.h"
#include "pelmor_api/model/FeModel.h"

using PelmorOrvia::ModelCheck::AbaqusSolutionInfo;
using PelmorOrvia::ModelCheck::AbaqusStepInfo;
using PelmorOrvia::ModelCheck::FrequencyPerturbationStepInfo;
using PelmorOrvia::ModelCheck::SolutionInfo;

namespace {

class StepInfoTest : public StepModelTest {
  protected:
    // The info wraps the solution that is active at the time of the call, so the tests finish
    // describing their steps before calling this.
    std::unique_ptr<AbaqusSolutionInfo> Info() {
        return std::make_unique<AbaqusSolutionInfo>(Check().GetActiveSolution());
    }
    // Casting to a reference throws std::bad_cast for a step of another type, and at() throws for
    // an index past the end, so neither mistake can pass as a null. The result doesn't keep the
    // step alive, so the caller has to hold on to the list.
    static const AbaqusStepInfo& Abaqus(const SolutionInfo::StepInfos& infos, std::size_t at) {
        return dynamic_cast<const AbaqusStepInfo&>(*infos.at(at));
    }
};

TEST_F(StepInfoTest, LoadsAndConstraintsStatesCountOnlyAppliedLbcsAndNotForFrequencySteps) {
    Solution();
    Step("Frequencies", "Natural Frequency Extraction Step");
    // The frequency step gets both a load and a constraint, so the zeros in its row can't come
    // from the step being empty.
    StepLoad("Push");
    StepConstraint("Fix");
    Step("Loaded");
    StepLoad("Push 2");
    Step("Unapplied load");
    StepLoad("Nowhere");
    // Marks the load just added. "Fix 2" comes after it and stays applied, which gives this step
    // -1 for loads and 1 for constraints.
    NotApplied();
    StepConstraint("Fix 2");
    Step("Empty");
    // These settings land on the last step, "Empty", so its row alone expects opLoad to be true.
    builder.Set("OPLOAD", true).Set("OPBOUNDARY", false);

    std::unique_ptr<AbaqusSolutionInfo> info = Info();
    EXPECT_EQ(info->StepsState(), 1);
    EXPECT_EQ(info->ConstraintsState(), 0);
    EXPECT_EQ(info->EnforcedDisplacementState(), 0);
    const SolutionInfo::StepInfos infos = info->GetStepInfos();
    // This has to stop the test on a mismatch, because the loop below indexes the four expected
    // rows by the size of infos.
    ASSERT_EQ(infos.size(), 4u);
    const struct {
        const char* name;
        int loads;
        int constraints;
        bool opLoad;
    } expected[] = {
        {"Frequencies", 0, 0, false},
        {"Loaded", 1, -1, false},
        {"Unapplied load", -1, 1, false},
        {"Empty", -1, -1, true},
    };
    for (std::size_t at = 0; at < infos.size(); ++at) {
        SCOPED_TRACE(expected[at].name);
        EXPECT_EQ(infos[at]->GetStepName(), expected[at].name);
        EXPECT_EQ(infos[at]->LoadsState(), expected[at].loads);
        EXPECT_EQ(infos[at]->ConstraintsState(), expected[at].constraints);
        // Listing the steps and reading their other states must not trigger the enforced
        // displacement search, so the state is still -2 here.
        EXPECT_EQ(infos[at]->EnforcedDisplacementState(), -2);
        EXPECT_EQ(Abaqus(infos, at).GetOpLoad(), expected[at].opLoad);
        EXPECT_FALSE(Abaqus(infos, at).GetOpBoundary());
    }
    // A pointer cast gives null on a type mismatch, so this pair shows that the step's description
    // picks the class of its info.
    EXPECT_NE(dynamic_cast<FrequencyPerturbationStepInfo*>(infos[0].get()), nullptr);
    EXPECT_EQ(dynamic_cast<FrequencyPerturbationStepInfo*>(infos[1].get()), nullptr);
    // Copies of the list share the step objects.
    EXPECT_EQ(info->GetStepInfos()[2].get(), infos[2].get());
}

TEST_F(StepInfoTest, ASolutionWithoutStepsHasAnEmptyList) {
    Solution();
    std::unique_ptr<AbaqusSolutionInfo> info = Info();
    EXPECT_EQ(info->StepsState(), -1);
    EXPECT_TRUE(info->GetStepInfos().empty());
    EXPECT_EQ(info->ConstraintsState(), 0);

    // A null solution is accepted: it answers like one without steps, and both questions about its
    // kind give false.
    AbaqusSolutionInfo none(nullptr);
    EXPECT_EQ(none.StepsState(), -1);
    EXPECT_FALSE(none.IsHeatTransfer());
    EXPECT_FALSE(none.IsAxisymmetric());
}

// One row of the table below. The description and the axisymmetric flag set the solution kind, and
// neutralName is given to the second constraint of the step.
struct EnforcedCase {
    const char* label;
    const char* description;
    bool axisymmetric;
    const char* neutralName;
    bool applied;
    bool expected;
};

class EnforcedDisplacementTest : public StepInfoTest,
                                 public ::testing::WithParamInterface<EnforcedCase> {};

TEST_P(EnforcedDisplacementTest, IsWorkedOutOnFirstRequestByTheSolutionKind) {
    const EnforcedCase& c = GetParam();
    Solution(c.description, c.axisymmetric);
    Step("Step 1");
    StepConstraint("Fix");
    // "Fix" is present in each case and must not count as enforced, so the outcome hangs on this
    // constraint. NotApplied then marks this one, as it was added last.
    StepConstraint("Move", c.neutralName);
    if (!c.applied) {
        NotApplied();
    }
    std::unique_ptr<AbaqusSolutionInfo> info = Info();
    EXPECT_EQ(info->IsHeatTransfer(),
              std::string(c.description) == "Uncoupled Heat Transfer Analysis");
    EXPECT_EQ(info->IsAxisymmetric(), c.axisymmetric);
    const auto step = info->GetStepInfos().at(0);
    // The state is read before the question is asked, since asking works out the answer and stores
    // it. For "Structural" the state goes from -2 to 1, for "NotApplied" from -2 to -1, and the
    // last call must repeat the stored answer.
    EXPECT_EQ(step->EnforcedDisplacementState(), -2);
    EXPECT_EQ(step->HasEnforcedDisplacement(), c.expected);
    EXPECT_EQ(step->EnforcedDisplacementState(), c.expected ? 1 : -1);
    EXPECT_EQ(step->HasEnforcedDisplacement(), c.expected);
}

// A constraint counts when it is applied and its name belongs to the solution kind: the Axi name
// counts in an axisymmetric solution and not in a structural one, the plain component name the
// other way round, and heat transfer refuses even the plain name. The label becomes part of the
// test name, so labels must be unique and made of characters gtest accepts there.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnforcedDisplacementTest,
    ::testing::Values(EnforcedCase{"Structural", "Linear Statics", false,
                                   "ComponentEnforcedDisplacementConstraint", true, true},
                      EnforcedCase{"SpatialField", "Linear Statics", false,
                                   "ComponentEnforcedDisplacementSpatialConstraintField", true,
                                   true},
                      EnforcedCase{"NormalSpatial", "Linear Statics", false,
                                   "NormalEnforcedDisplacementSpatialConstraint", true, true},
                      EnforcedCase{"OtherEnforcedName", "Linear Statics", false,
                                   "EnforcedDisplacementConstraint", true, false},
                      EnforcedCase{"NotApplied", "Linear Statics", false,
                                   "ComponentEnforcedDisplacementConstraint", false, false},
                      EnforcedCase{"AxiInStructural", "Linear Statics", false,
                                   "AxiComponentEnforcedDisplacementConstraintXY", true, false},
                      EnforcedCase{"Axisymmetric", "Linear Statics", true,
                                   "AxiComponentEnforcedDisplacementConstraintXY", true, true},
                      EnforcedCase{"StructuralInAxisymmetric", "Linear Statics", true,
                                   "ComponentEnforcedDisplacementConstraint", true, false},
                      EnforcedCase{"HeatTransfer", "Uncoupled Heat Transfer Analysis", false,
                                   "ComponentEnforcedDisplacementConstraint", true, false}),
    [](const ::testing::TestParamInfo<EnforcedCase>& info) { return info.param.label; });

}  // namespace
