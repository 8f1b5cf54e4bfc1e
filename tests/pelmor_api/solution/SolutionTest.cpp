/*
 * Checks a single solution in two states: made by the module, when it knows just what its own
 * caches hold, and loaded from a host, when a missing entry is read from the host's tables on
 * demand and kept. Attributes and solver parameters each have their own cache and host table, so a
 * name in one is not found in the other. Steps and loads sit in managers that copies of a solution
 * share, while the caches are separate for each copy.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SolutionHostFixture.h"
#include "pelmor_api/attributes/Attribute.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/errors/UnknownProperty.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/solution/Solution.h"
#include "pelmor_api/solution/SolverParams.h"
#include "pelmor_api/solution/StepManager.h"

using PelmorOrvia::Attributes;
using PelmorOrvia::kUnsetValue;
using PelmorOrvia::Solution;

namespace {

class SolutionTest : public SolutionHostTest {
  protected:
    SolutionTest() {
        // The order of the calls matters: Default Temperature goes to the main table, and what
        // follows Table("solver") goes to the solver table. Real Filter Value is removed and
        // declared again with a type but no value, which gives the blank parameter that a later
        // test reads.
        builder.Set("Default Temperature", 20.0, "Temperature")
            .Table("solver")
            .Set("Memory", 512)
            .Remove("Real Filter Value")
            .Property("Real Filter Value", {Memhost::ValueKind::Double})
            .Constraint("Fix", "fixedConstraint", "*BOUNDARY", "Fixed")
            .Step("Step 1", kGeneral)
            .Step("Step 2", kGeneral);
    }
};

TEST_F(SolutionTest, ASolutionMadeByTheModuleIsDefinedByItsDescription) {
    Solution solution(agent);
    EXPECT_FALSE(solution.IsDefined());
    EXPECT_FALSE(solution.HasHostSolution());
    EXPECT_FALSE(solution.HasOverlappingConstraints());
    EXPECT_EQ(solution.GetDescription(), "");
    EXPECT_EQ(solution.NumSteps(), 0);
    solution.SetDescription("General Analysis");
    EXPECT_TRUE(solution.IsDefined());
    EXPECT_EQ(solution.GetDescription(), "General Analysis");

    // Only what the cache holds is known.
    solution.GetAttributes().SetDouble("Default Temperature", 15.0);
    EXPECT_EQ(solution.GetDouble("Default Temperature", 0.0), 15.0);
    EXPECT_FALSE(solution.Has("Inertia Relief"));
    // There is no host table to fall back on, so a get for an uncached name throws, whereas Has
    // merely answers false.
    EXPECT_THROW(solution.GetInteger("Inertia Relief"), PelmorOrvia::UnknownProperty);
    EXPECT_THROW(solution.GetSolverParamInteger("Memory"), PelmorOrvia::UnknownProperty);
}

TEST_F(SolutionTest, IsAxisymmetricReadsTheSolutionTypeOnlyWithoutAHost) {
    struct Case {
        const char* solutionType;
        bool axisymmetric;
    };
    // The word Axisymmetric counts at any place in the text, but the match is case-sensitive:
    // "Thermal Axisymmetric" matches, "AXISYMMETRIC" does not.
    const Case cases[] = {
        {"Axisymmetric Structural", true},
        {"Thermal Axisymmetric", true},
        {"axisymmetric structural", false},
        {"AXISYMMETRIC", false},
        {"Structural", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.solutionType);
        Solution solution;
        solution.SetSolutionType(c.solutionType);
        EXPECT_EQ(solution.IsAxisymmetric(), c.axisymmetric);
    }

    // A host solution answers the host's flag, whatever its text says.
    Memhost::EntityRecord& host = Record(Key(EntityKind::Solution, "Solution 1"));
    host.texts["solutionType"] = "Axisymmetric Structural";
    Solution read(agent);
    read.InitializeFromORVIA(HostSolution(), 0);
    // The text alone would say true, as in the table above, but the host's flag is not set and it
    // decides.
    EXPECT_FALSE(read.IsAxisymmetric());
    host.texts["solutionType"] = "Structural";
    host.flags["axisymmetric"] = true;
    host.flags["overlappingConstraints"] = true;
    // A fresh solution is loaded after the flags change, so the result doesn't depend on what the
    // first one has already read. The text now says Structural, which leaves the flag as the only
    // source of a true answer.
    Solution flagged(agent);
    flagged.InitializeFromORVIA(HostSolution(), 0);
    EXPECT_TRUE(flagged.IsAxisymmetric());
    EXPECT_TRUE(flagged.HasOverlappingConstraints());
}

TEST_F(SolutionTest, LoadsTheHostSolutionItsLoadsAndItsSteps) {
    Memhost::EntityRecord& host = Record(Key(EntityKind::Solution, "Solution 1"));
    host.texts["solverName"] = "ABAQUS";
    host.texts["solutionType"] = "SOL 101";
    host.texts["analysisType"] = "Structural";

    // Built bare, bound afterwards: the agent reaches the getters and both managers.
    Solution solution;
    solution.SetAgent(agent);
    EXPECT_EQ(solution.InitializeFromORVIA(HostSolution(), 7), 0);
    EXPECT_EQ(solution.GetName(), "Solution 1");
    EXPECT_EQ(solution.GetSolverName(), "ABAQUS");
    EXPECT_EQ(solution.GetSolutionType(), "SOL 101");
    EXPECT_EQ(solution.GetAnalysisType(), "Structural");
    EXPECT_TRUE(solution.IsDefined());
    EXPECT_EQ(solution.GetDescription(), "Linear Statics");
    EXPECT_EQ(solution.NumSteps(), 2);
    EXPECT_EQ(solution.GetStepManager().GetAgent(), agent);
    ASSERT_EQ(solution.GetLbcManager().NumLbcs(), 1);
    EXPECT_EQ(solution.GetLbcManager().GetRecord(0).name, "Fix");
    EXPECT_EQ(solution.GetLbcManager().GetAgent(), agent);

    // Attributes and solver parameters are read on demand from the two tables.
    EXPECT_TRUE(solution.Has("Default Temperature"));
    EXPECT_EQ(solution.GetDouble("Default Temperature", kUnsetValue), 20.0);
    // The name exists in the main table only, and the solver lookup doesn't search there.
    EXPECT_FALSE(solution.HasSolverParam("Default Temperature"));
    EXPECT_EQ(solution.GetSolverParamInteger("Memory"), 512);
    EXPECT_TRUE(solution.GetSolverParamBool("Foreground"));
    EXPECT_EQ(solution.GetSolverParamString("solver executable"), "/opt/abaqus/Commands/abaqus");
    // GetSolverParamInteger above left 512 in the cache, which is why the cached attributes can
    // answer by themselves here.
    EXPECT_EQ(solution.GetSolverParamAttributes().GetInteger("Memory"), 512);

    Solution empty(agent);
    // A null host solution is refused with -1, and the solution stays as blank as it was built.
    EXPECT_EQ(empty.InitializeFromORVIA(nullptr, 7), -1);
    EXPECT_EQ(empty.GetName(), "");
    EXPECT_FALSE(empty.HasHostSolution());
}

TEST_F(SolutionTest, ABlankSolverParameterReadAsADoubleAnswersAndKeepsTheUnsetValue) {
    Solution solution(agent);
    solution.InitializeFromORVIA(HostSolution(), 0);
    // The parameter counts as present because the table declares it, even though it has no value.
    EXPECT_TRUE(solution.HasSolverParam("Real Filter Value"));
    EXPECT_EQ(solution.GetSolverParamDouble("Real Filter Value"), kUnsetValue);
    const Attributes& cached = solution.GetSolverParamAttributes();
    // The unset value is cached like a real one, so Has on the cache can't tell a blank parameter
    // from a filled one; the value must be compared with kUnsetValue.
    ASSERT_TRUE(cached.Has("Real Filter Value"));
    EXPECT_EQ(cached.GetDouble("Real Filter Value"), kUnsetValue);
}

TEST_F(SolutionTest, CacheNumbersOtherThanZeroAndAMissingTableThrow) {
    Solution solution(agent);
    PelmorOrvia::SolverParams params(agent);
    EXPECT_EQ(Thrown([&] { solution.cache(1); }), "Invalid num in Solution::cache ( 1 ) ");
    EXPECT_EQ(Thrown([&] { params.cache(-1); }), "Invalid num in SolverParams::cache ( -1 ) ");
    // Number 0 is the one valid cache, and it is the very object that GetAttributes returns, not a
    // copy.
    EXPECT_EQ(&solution.cache(0), &solution.GetAttributes());

    solution.InitializeFromORVIA(HostSolution(), 0);
    // The failure is injected after the load, so it hits the table read that GetDescription makes.
    db->Aids().InjectFailure("ISolution::GetPropertyTable", 1);
    EXPECT_EQ(Thrown([&] { solution.GetDescription(); }), "Null solution property table");
    // A missing table reads as a missing value.
    db->Aids().InjectFailure("ISolution::GetPropertyTable", 1);
    // One failure is set for each table, since Has and HasSolverParam read different ones. Both
    // answer false where GetDescription throws.
    db->Aids().InjectFailure("ISolution::GetSolverParameterTable", 1);
    EXPECT_FALSE(solution.Has("Default Temperature"));
    EXPECT_FALSE(solution.HasSolverParam("Memory"));
}

TEST_F(SolutionTest, ACopySharesTheManagersAndReadsItsOwnCaches) {
    Solution source(agent);
    source.InitializeFromORVIA(HostSolution(), 0);
    source.GetAttributes().SetInteger("Marker", 1);
    source.SetActive(true);

    Solution copy(source);
    copy.GetStepManager().Add("Step 3", kGeneral, Attributes());
    // The host gave two steps, and the one added through the copy makes three in the source as
    // well.
    EXPECT_EQ(source.NumSteps(), 3);
    EXPECT_EQ(&copy.GetLbcManager(), &source.GetLbcManager());
    EXPECT_TRUE(copy.IsActive());
    EXPECT_EQ(copy.GetName(), "Solution 1");

    // The copy started with the source's Marker of 1. Changing it to 2 must not reach the source,
    // so the cache is copied and not shared.
    copy.GetAttributes().SetInteger("Marker", 2);
    EXPECT_EQ(copy.GetInteger("Marker"), 2);
    EXPECT_EQ(source.GetInteger("Marker"), 1);
    // The copy reads the host solution the source was read from.
    EXPECT_EQ(copy.GetSolverParamInteger("Memory"), 512);
    // The copy's read of Memory filled the copy's cache only, and the source has not asked for it
    // yet.
    EXPECT_FALSE(source.GetSolverParamAttributes().Has("Memory"));

    std::vector<Solution> grown;
    grown.push_back(source);
    // Growing the vector may move or copy the element already in it, and the links to the shared
    // managers must survive that.
    grown.push_back(copy);
    grown[0].GetStepManager().Add("Step 4", kGeneral, Attributes());
    // The source held three steps, and the one added through the vector's first element makes
    // four, so copies made by the vector share the step manager too.
    EXPECT_EQ(source.NumSteps(), 4);
    EXPECT_EQ(grown[1].GetInteger("Marker"), 2);
}

}  // namespace
