/*
 * Checks which messages the Abaqus and the generic solution checkers log for loads, constraints
 * and pre-loads of a solution and its steps. Each test builds a solution, adds steps and their
 * loads or constraints in order, runs a checker on the loaded model and compares the complete
 * listing. The Abaqus tests centre on what one step hands on to the next; the generic ones judge
 * each step by itself, or the solution when it has no steps. The generic tests use a utils
 * subclass whose step requirements can be fixed per test, so that rules can be reached without a
 * matching analysis type.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "StepModelTest.h"
#include "check/solution/AbaqusSolutionChecker.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/solution/Solution.h"
#include "support/ThrownText.h"

using PelmorOrvia::AbaqusCheckerUtils;
using PelmorOrvia::AbaqusSolutionChecker;
using PelmorOrvia::SolutionChecker;

namespace {

using Lines = ListingLines;

// A message takes three listing lines: an empty one, the severity and the text. A suggestion or
// action is a further line, which tests append with Joined.
Lines Warning(const std::string& text) {
    return {"", "WARNING", text};
}
Lines Error(const std::string& text) {
    return {"", "ERROR", text};
}

const std::string kMissingSome =
    "There are loads and/or constraints missing from some of the steps in solution "
    "\"Solution 1\".";
std::string NoLoads(const std::string& step) {
    return "No loads defined in step \"" + step + "\".";
}
std::string NoConstraints(const std::string& step) {
    return "Step \"" + step + "\" has loads applied without any valid constraints.";
}
std::string NothingAssigned(const std::string& step) {
    return "Step \"" + step +
           "\" requires loads, enforced motion constraints or external pre-loads to be applied.  "
           "None have been assigned for this step.";
}

class SolutionCheckerTest : public StepModelTest {
  protected:
    // The listing of the Abaqus checker's run.
    Lines Run() {
        // Check() supplies the loaded model, so everything a test builds has to come before Run.
        AbaqusSolutionChecker checker(Check(), 0, 0, &utils);
        int warnings = 0;
        int errors = 0;
        checker.Run(&warnings, &errors);
        EXPECT_EQ(warnings, 0);  // the logger counts, not the checker
        return Listing();
    }
    void CompleteStep(const std::string& name) {
        Step(name);
        LoadAndFix();
    }
    // A load and a constraint in the step made last.
    void LoadAndFix() {
        // The names derive from the step, as in "Step 1 load", which keeps them distinct when
        // several steps are filled this way.
        const std::string name = db->Entity(step).name;
        StepLoad(name + " load");
        StepConstraint(name + " fix");
    }
};

// Declared ahead because the two types need each other: StepsCase takes the fixture by reference,
// and the fixture needs the complete StepsCase as its parameter type.
class AbaqusStepWalkTest;

// One model of steps and the listing the Abaqus run gives.
struct StepsCase {
    // Becomes part of the test's name, so it must be unique in the suite and hold only letters,
    // digits or underscores.
    const char* label;
    std::function<void(AbaqusStepWalkTest&)> build;
    // The entire listing; an empty one means the run must log nothing.
    Lines expected;
};

// The using lines make protected helpers public, because the build lambdas are not members of the
// fixture and could not call them otherwise.
class AbaqusStepWalkTest : public SolutionCheckerTest,
                           public ::testing::WithParamInterface<StepsCase> {
  public:
    using SolutionCheckerTest::CompleteStep;
    using SolutionCheckerTest::NotApplied;
    using SolutionCheckerTest::Solution;
    using SolutionCheckerTest::Step;
    using SolutionCheckerTest::StepConstraint;
    using SolutionCheckerTest::StepLoad;
    // The cases call this after Step and before adding any load or constraint, so that the option
    // lands on that step.
    void Option(const char* name) { builder.Set(name, true); }
};

TEST_P(AbaqusStepWalkTest, CarriesLoadsAndConstraintsFromStepToStep) {
    GetParam().build(*this);
    EXPECT_EQ(Run(), GetParam().expected);
}

using T = AbaqusStepWalkTest;

// Step messages are warnings in the Abaqus run. The closing message about missing loads or
// constraints appears in the cases where no step has both: as an error when constraints are
// lacking, as a warning when only loads are.
INSTANTIATE_TEST_SUITE_P(
    Cases, AbaqusStepWalkTest,
    ::testing::Values(
        StepsCase{"SecondStepInheritsEverything",
                  [](T& t) {
                      t.Solution();
                      t.CompleteStep("Step 1");
                      // Has nothing of its own; the load and the constraint of "Step 1" both carry
                      // over, so no message is due.
                      t.Step("Step 2");
                  },
                  {}},
        StepsCase{"OploadDropsTheCarriedLoads",
                  [](T& t) {
                      t.Solution();
                      t.CompleteStep("Step 1");
                      t.Step("Step 2");
                      // The constraint still carries over, so only the load is reported. "Step 1"
                      // was complete, hence no closing message.
                      t.Option("OPLOAD");
                  },
                  Warning(NoLoads("Step 2"))},
        StepsCase{"OpboundaryDropsTheCarriedConstraints",
                  [](T& t) {
                      t.Solution();
                      t.CompleteStep("Step 1");
                      t.Step("Step 2");
                      // The mirror image: the load is still carried and now lacks a constraint.
                      t.Option("OPBOUNDARY");
                  },
                  Warning(NoConstraints("Step 2"))},
        StepsCase{"LoadsOnlyEndsWithAnError",
                  [](T& t) {
                      t.Solution();
                      t.Step("Step 1");
                      t.StepLoad("Push");
                  },
                  Joined({Warning(NoConstraints("Step 1")), Error(kMissingSome)})},
        StepsCase{"ConstraintsOnlyEndsWithAWarning",
                  [](T& t) {
                      t.Solution();
                      t.Step("Step 1");
                      t.StepConstraint("Fix");
                  },
                  Joined({Warning(NoLoads("Step 1")), Warning(kMissingSome)})},
        StepsCase{"NothingAnywhere",
                  [](T& t) {
                      t.Solution();
                      t.Step("Step 1");
                      t.StepLoad("Nowhere");
                      // The load exists but is not applied, so it must not count and the step is
                      // judged as empty.
                      t.NotApplied();
                  },
                  Joined({Warning(NothingAssigned("Step 1")), Error(kMissingSome)})},
        StepsCase{"LoadsThenConstraintsMakeTheSecondStepComplete",
                  [](T& t) {
                      t.Solution();
                      t.Step("Step 1");
                      t.StepLoad("Push");
                      t.Step("Step 2");
                      // Complete only together with "Push" carried from "Step 1", which is why the
                      // closing message stays away.
                      t.StepConstraint("Fix");
                  },
                  Warning(NoConstraints("Step 1"))},
        StepsCase{"AxisymmetricEnforcedDisplacementIsALoad",
                  [](T& t) {
                      t.Solution("Linear Statics", true);
                      t.Step("Step 1");
                      // A single enforced displacement serves as load and as constraint at once,
                      // so this step is complete.
                      t.StepConstraint("Move", "AxiComponentEnforcedDisplacementConstraintXY");
                  },
                  {}},
        StepsCase{"EnforcedDisplacementIsCarriedUnlessOpboundary",
                  [](T& t) {
                      t.Solution();
                      t.Step("Step 1");
                      // "Step 1" is complete through this one entry. "Step 2" drops carried loads
                      // but keeps the displacement as a constraint, which again counts for both.
                      // "Step 3" drops constraints too and is left with nothing.
                      t.StepConstraint("Move", "ComponentEnforcedDisplacementConstraint");
                      t.Step("Step 2");
                      t.Option("OPLOAD");
                      t.Step("Step 3");
                      t.Option("OPLOAD");
                      t.Option("OPBOUNDARY");
                  },
                  Warning(NothingAssigned("Step 3"))},
        StepsCase{"HeatTransferHasNoEnforcedDisplacement",
                  [](T& t) {
                      t.Solution("Uncoupled Heat Transfer Analysis");
                      t.Step("Step 1");
                      // The same constraint type as in the case above, but in a heat transfer
                      // solution it does not stand in for a load.
                      t.StepConstraint("Move", "ComponentEnforcedDisplacementConstraint");
                  },
                  Joined({Warning(NoLoads("Step 1")), Warning(kMissingSome)})},
        StepsCase{"AFrequencyStepIsCompleteButCarriesNothing",
                  [](T& t) {
                      t.Solution();
                      // The load and constraint stay in this step. If they were carried, "Step 2"
                      // would be complete instead of being reported as empty.
                      t.Step("Modes", "Natural Frequency Extraction Step");
                      t.StepLoad("Push");
                      t.StepConstraint("Fix");
                      t.Step("Step 2");
                  },
                  Warning(NothingAssigned("Step 2"))},
        StepsCase{"WithoutStepsOnlyTheStepsRule", [](T& t) { t.Solution(); },
                  Error("No solution steps defined. Solution steps required for given "
                        "solution.")}),
    [](const ::testing::TestParamInfo<StepsCase>& info) { return info.param.label; });

TEST_F(SolutionCheckerTest, OverlappingConstraintsWarnAndTheRulesGoOn) {
    Solution();
    // Set on the stored solution before the model is loaded. The second message of the listing,
    // about the missing steps, shows that the run continues after the overlap warning.
    db->Entity(solution).flags["overlappingConstraints"] = true;
    const Lines expected = Joined(
        {Warning("There are overlapping constraints in the model."),
         {"SUGGESTION: Resolve Constraints using the corresponding command from the navigator "
          "solution node or use File->Export->Simulation to write out the model data with "
          "overlapping constraints."},
         Error("No solution steps defined. Solution steps required for given solution.")});
    EXPECT_EQ(Run(), expected);
}

// Each step gets a load and a constraint, so the load rules stay silent and the listing holds
// pre-load errors only.
TEST_F(SolutionCheckerTest, PreLoadRules) {
    const std::string noFile = "Unable to retrieve results filename in step \"";
    const std::string both = "\" has both a temperature set and temp loads assigned to it.";
    Solution();
    // Breaks two rules: type 1 without a results file, and type 1 together with a temperature
    // load.
    Step("Bolted");
    builder.Set("Pre-Load Type", 1);
    LoadAndFix();
    StepLoad("Warm", "tempLoad");
    NotApplied();  // the temperature rule looks at every LBC
    // The file name satisfies the first rule. No second error is expected either, so the
    // temperature load of "Bolted" is not held against this step.
    Step("Named file");
    builder.Set("Pre-Load Type", 1).Set("Pre-Load Results File", "bolts.fil");
    LoadAndFix();
    // Type 2 with a temperature load draws no error, unlike type 1 in "Bolted".
    Step("Other kind");
    builder.Set("Pre-Load Type", 2).Set("Pre-Load Results File", "bolts.fil");
    LoadAndFix();
    StepLoad("Warm 2", "tempLoad");
    // The force pre-load type on its own is enough to demand a results file.
    Step("Force only");
    builder.Set("Force Pre-Load Type", 3);
    LoadAndFix();
    // Zero in both types means no pre-load, so neither the absent file nor the temperature load
    // matters.
    Step("No pre-load");
    builder.Set("Pre-Load Type", 0).Set("Force Pre-Load Type", 0);
    LoadAndFix();
    StepLoad("Warm 3", "tempLoad");

    const Lines expected = Joined({Error(noFile + "Bolted\"."), Error("Step \"Bolted" + both),
                                   Error(noFile + "Force only\".")});
    EXPECT_EQ(Run(), expected);
}

TEST_F(SolutionCheckerTest, AnUnreadablePreLoadTypeEndsTheCheck) {
    Solution();
    Step("Step 1");
    // Remove comes first so that the text "bolt" is the only value under this name. A value that
    // cannot be read as a type must let the exception leave Run rather than log a message.
    builder.Remove("Pre-Load Type").Set("Pre-Load Type", "bolt");
    LoadAndFix();
    AbaqusSolutionChecker checker(Check(), 0, 0, &utils);
    EXPECT_THROW(checker.Run(nullptr, nullptr), PelmorOrvia::Exception);
}

// Calls the step walk directly, because a full run on a solution without steps reports the missing
// steps instead. With nothing to walk, the result is 1 and the closing message is a warning.
TEST_F(SolutionCheckerTest, AnEmptyStepListClosesWithAWarning) {
    Solution();
    AbaqusSolutionChecker checker(Check(), 0, 0, &utils);
    // Dereferenced only after Check() has been called for the checker above.
    PelmorOrvia::Solution& active = *model->GetActiveSolution();
    EXPECT_EQ(checker.CheckStepLoads(active, SolutionChecker::Step(&active.GetStepManager()),
                                     nullptr, nullptr),
              1);
    EXPECT_EQ(Listing(), Warning(kMissingSome));
}

// Even a complete step leaves both flags false here, whereas the generic run sets them.
TEST_F(SolutionCheckerTest, TheAbaqusRunLeavesTheFoundFlags) {
    Solution();
    CompleteStep("Step 1");
    Run();
    EXPECT_FALSE(utils.LoadsFound());
    EXPECT_FALSE(utils.ConstraintsFound());
}

// --- The generic rules ---------------------------------------------------------------------

// The generic checker, with the step requirements given per test.
class GenericUtils : public AbaqusCheckerUtils {
  public:
    void GetStepRequirements(const std::string& description, const std::string& stepType,
                             int& loadLevel, int& constraintLevel) const override {
        // The fixed levels apply when the test has set the first one, or when there is no step
        // type. Otherwise the Abaqus requirements for the real step type are used.
        if (stepType.empty() || levels[0] >= 0) {
            loadLevel = levels[0];
            constraintLevel = levels[1];
            return;
        }
        AbaqusCheckerUtils::GetStepRequirements(description, stepType, loadLevel, constraintLevel);
    }
    bool IsStaticSolution(const std::string&) const override { return staticSolution; }
    // A negative first level means "not set", and it alone is tested: 0 already counts as set, and
    // the second level is then passed on whatever it holds. Tests therefore set both.
    int levels[2] = {-1, -1};
    bool staticSolution = true;
};

class GenericChecker : public SolutionChecker {
  public:
    using SolutionChecker::SolutionChecker;
    bool IsTemperatureLoad(const Lbc& lbc) const override {
        return lbc.GetNeutralName() == "tempLoad";
    }
    // Matches the ending of the results file that the "Pre-loaded" step names below.
    std::string PreLoadResultsExtension() const override { return ".rst"; }
};

class GenericSolutionCheckerTest : public StepModelTest {
  protected:
    Lines Run() {
        model = LoadedModel();
        // The utils are tied to the freshly loaded model before the checker that uses them is
        // built.
        generic.Initialize(*model);
        GenericChecker checker(*model, 0, 0, &generic);
        checker.Run(nullptr, nullptr);
        return Listing();
    }
    GenericUtils generic;
};

// The steps after "Complete" show that nothing is carried: "Loads only" still lacks a constraint
// and "Nothing" is still empty. A pre-load with its file stands in for a load. The perturbation
// step is asked for loads but not for constraints, and the frequency step for neither.
TEST_F(GenericSolutionCheckerTest, EachStepIsJudgedOnItsOwn) {
    const std::string action = "ACTION: Define a constraint for this step.";
    Solution();
    Step("Complete");
    StepLoad("Push");
    StepConstraint("Fix");
    Step("Loads only");
    StepLoad("Push 2");
    Step("Constraints only");
    StepConstraint("Fix 2");
    Step("Nothing");
    Step("Pre-loaded");
    builder.Set("Pre-Load Type", 2).Set("Pre-Load Results File", "a.rst");
    StepConstraint("Fix 3");
    Step("Perturbation", "Linear Perturbation Static Analysis Step");
    Step("Frequency", "Natural Frequency Extraction Step");

    const Lines expected = Joined({Error(NoConstraints("Loads only")),
                                   {action},
                                   Warning(NoLoads("Constraints only")),
                                   Error(NothingAssigned("Nothing")),
                                   Warning(NoLoads("Perturbation"))});
    EXPECT_EQ(Run(), expected);
    // The first step sets both flags; later steps do not clear them.
    EXPECT_TRUE(generic.LoadsFound());
    EXPECT_TRUE(generic.ConstraintsFound());
}

TEST_F(GenericSolutionCheckerTest, InertiaReliefAndEnforcedDisplacementsAtTheSolution) {
    Solution();
    builder.Set("Inertia Relief", true);
    // Built before any step, so it belongs to the solution. It supplies the load for "Constraints
    // only", but it does not give "Loads only" a constraint, so that step still gets its error.
    builder.Constraint("Move", "EnforcedDisplacementConstraint", "*BOUNDARY", "Enforced");
    Step("Loads only");
    StepLoad("Push");
    Step("Constraints only");
    StepConstraint("Fix");
    // The solution's enforced displacement counts as a load of every step.
    const Lines expected =
        Joined({Error(NoConstraints("Loads only")),
                {"ACTION: Define a constraint for this step or request inertia relief in the "
                 "\"Solution Attributes...\" dialog."}});
    EXPECT_EQ(Run(), expected);
}

struct SolutionLevelCase {
    const char* label;
    // The two levels go into GenericUtils::levels. A load level of 0 asks for nothing: the last
    // case has neither load nor constraint, and its listing is empty although the constraint level
    // is 1.
    int loadLevel;
    int constraintLevel;
    bool load;
    bool constraint;
    Lines expected;
};

class SolutionLevelTest : public GenericSolutionCheckerTest,
                          public ::testing::WithParamInterface<SolutionLevelCase> {};

TEST_P(SolutionLevelTest, WithoutStepsTheSolutionsOwnLbcsAreJudged) {
    const SolutionLevelCase& c = GetParam();
    // No step is added, and with staticSolution set to false below the checker judges the solution
    // itself instead of demanding steps.
    Solution("Other Statics");
    if (c.constraint) {
        builder.Constraint("Fix", "fixedConstraint", "*BOUNDARY", "Fixed");
    }
    if (c.load) {
        // The builder keeps loads in steps: move this one to the solution's loads.
        builder.Constraint("Push", "ForceLoad", "*CLOAD", "Force");
        // The load was added last, after any "Fix", so it is the back of the list. Its key is
        // copied to the loads before it is removed here; "Fix" stays where it is.
        std::vector<Key>& constraints = db->Entity(solution).children["constraints"];
        db->Entity(solution).children["loads"].push_back(constraints.back());
        constraints.pop_back();
    }
    generic.levels[0] = c.loadLevel;
    generic.levels[1] = c.constraintLevel;
    generic.staticSolution = false;
    EXPECT_EQ(Run(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SolutionLevelTest,
    ::testing::Values(
        SolutionLevelCase{"Nothing", 1, 1, false, false,
                          Error("This solution requires loads, enforced motion constraints or "
                                "external pre-loads to be applied.  None have been assigned for "
                                "this step.")},
        SolutionLevelCase{"ConstraintOnly", 1, 1, false, true, Warning("No loads defined.")},
        SolutionLevelCase{"Both", 1, 1, true, true, {}},
        SolutionLevelCase{"LoadWithoutConstraint", 1, 1, true, false,
                          Joined({Error("This solution has loads applied without any valid "
                                        "constraints."),
                                  {"ACTION: Define a constraint for this solution."}})},
        SolutionLevelCase{"NoLoadsAsked", 0, 1, false, false, {}}),
    [](const ::testing::TestParamInfo<SolutionLevelCase>& info) { return info.param.label; });

TEST_F(GenericSolutionCheckerTest, AnUnknownDefinitionLevelThrows) {
    Solution();
    Step("Step 1");
    model = LoadedModel();
    // Any first level of 0 or more is handed on by GenericUtils, so the checker really receives
    // the 3 that it does not know.
    generic.levels[0] = 3;
    generic.levels[1] = 3;
    GenericChecker checker(*model, 0, 0, &generic);
    PelmorOrvia::Solution& active = *model->GetActiveSolution();
    // Calls the step walk directly with the solution's first step and compares the exception's
    // text, so another exception of the same type would not pass.
    EXPECT_EQ(ThrownText<PelmorOrvia::Exception>([&] {
                  checker.CheckStepLoads(active, SolutionChecker::Step(&active.GetStepManager()),
                                         nullptr, nullptr);
              }),
              "Unsupported LBC definition level");
}

}  // namespace
