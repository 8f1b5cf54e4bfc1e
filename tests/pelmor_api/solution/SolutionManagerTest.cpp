/*
 * Checks how a list of solutions is loaded from a host and sent back to it. A load adds the host's
 * active solution to the list, while a send creates a host solution for each one in the list, with
 * its tables, steps and loads, and then settles which is active. Results are mostly read straight
 * from the host's records, where Solution 1 of the base fixture comes before anything a test
 * sends. Failure codes are checked together with what the host holds afterwards, because a broken
 * send is not rolled back.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "SolutionHostFixture.h"
#include "memhost/proxies/MemSim.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/solution/Solution.h"
#include "pelmor_api/solution/SolutionManager.h"
#include "pelmor_api/solution/StepManager.h"
#include "pelmor_api/values/TargetSet.h"

using PelmorOrvia::Attributes;
using PelmorOrvia::Solution;
using PelmorOrvia::SolutionManager;

namespace {

class SolutionManagerTest : public SolutionHostTest {
  protected:
    SolutionManagerTest() {
        // AddDefaultSolution hands these three settings on to the solution it makes, so they are
        // in place before a test body runs.
        manager.SetAgent(agent);
        manager.SetSolverName("ABAQUS");
        manager.SetAnalysisType("Structural");
    }

    // The host's solutions of the SIM, in order.
    std::vector<Memhost::EntityRecord*> HostSolutionRecords() const {
        // The pointers lead to the host's own records, not to copies. The list itself is fixed at
        // the time of the call, so a solution created later needs a new call.
        std::vector<Memhost::EntityRecord*> solutions;
        for (Memhost::Key key : Record(SimKey()).Children("solutions")) {
            solutions.push_back(&db->Entity(key));
        }
        return solutions;
    }
    Memhost::Key HostActive() const { return Record(SimKey()).Ref("activeSolution"); }

    // A default solution of that name and description, with one step; the reference holds until
    // the next solution is added.
    Solution& AddSolution(const std::string& name, const std::string& description) {
        manager.AddDefaultSolution();
        // A new solution goes to the end of the list, so the last index is the one just added.
        Solution& solution = manager.GetSolution(manager.NumSolutions() - 1);
        solution.SetName(name);
        solution.SetDescription(description);
        solution.GetStepManager().Add(name + " step", kGeneral, Attributes());
        return solution;
    }
    // The names of the host's solutions from the index on.
    std::vector<std::string> HostSolutionNames(std::size_t from = 0) const {
        std::vector<std::string> names;
        // With the count taken before a send as the start, the list holds just what that send
        // created. A start at or past the end gives an empty list.
        const std::vector<Memhost::EntityRecord*> records = HostSolutionRecords();
        for (std::size_t i = from; i < records.size(); ++i) {
            names.push_back(records[i]->name);
        }
        return names;
    }

    // Declared before the manager and so destroyed after it, which keeps the model's loads alive
    // as long as the solutions that adopted them.
    std::shared_ptr<PelmorOrvia::LbcManager> modelLbcs = PelmorOrvia::MakeLbcManager();
    SolutionManager manager;
};

// --- Loading
// --------------------------------------------------------------------------------------

TEST_F(SolutionManagerTest, LoadsOnlyTheHostsActiveSolutionAndLeavesOnlyTheLatestActive) {
    builder.Step("Step 1", kGeneral).Solution("Solution 2", "Modes");
    // The host has two solutions by now, but the load takes over just the active one, Solution 2.
    EXPECT_EQ(manager.InitializeFromORVIA(HostSolutions(), 7), 0);
    ASSERT_EQ(manager.NumSolutions(), 1);
    Solution* active = manager.GetActiveSolution();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->GetName(), "Solution 2");
    EXPECT_EQ(active->GetDescription(), "Modes");
    EXPECT_EQ(active->GetStepManager().GetAgent(), agent);

    // Loading again: the first solution loses its mark, so the second is the first active one.
    Record(SimKey()).refs["activeSolution"] = Key(EntityKind::Solution, "Solution 1");
    EXPECT_EQ(manager.InitializeFromORVIA(HostSolutions(), 7), 0);
    // A load appends and doesn't replace: Solution 2 stays in the list and Solution 1 joins it,
    // which makes two.
    ASSERT_EQ(manager.NumSolutions(), 2);
    EXPECT_EQ(manager.GetActiveSolution()->GetName(), "Solution 1");
    // The one step is Step 1, which was built before Solution 2 was added and so belongs to
    // Solution 1.
    EXPECT_EQ(manager.GetActiveSolution()->NumSteps(), 1);

    // A host without an active solution adds nothing and clears the marks.
    Record(SimKey()).refs["activeSolution"] = 0;
    EXPECT_EQ(manager.InitializeFromORVIA(HostSolutions(), 7), 0);
    EXPECT_EQ(manager.NumSolutions(), 2);
    EXPECT_EQ(manager.GetActiveSolution(), nullptr);

    EXPECT_EQ(manager.InitializeFromORVIA(nullptr, 7), -1);
}

// Adding a solution marks it active at once. It is still undefined, because it has no description
// yet, and it has no counterpart in the host.
TEST_F(SolutionManagerTest, ADefaultSolutionIsActiveWithTheDefaultsAndTheAgent) {
    EXPECT_EQ(manager.GetActiveSolution(), nullptr);
    manager.AddDefaultSolution();
    ASSERT_EQ(manager.NumSolutions(), 1);
    Solution* solution = manager.GetActiveSolution();
    ASSERT_NE(solution, nullptr);
    EXPECT_EQ(solution->GetName(), "");
    EXPECT_EQ(solution->GetSolverName(), "ABAQUS");
    EXPECT_EQ(solution->GetAnalysisType(), "Structural");
    EXPECT_FALSE(solution->IsDefined());
    EXPECT_FALSE(solution->HasHostSolution());
    EXPECT_EQ(solution->GetStepManager().GetAgent(), agent);
    EXPECT_EQ(solution->GetLbcManager().GetAgent(), agent);
}

// --- Sending
// -----------------------------------------------------------------------------------------

TEST_F(SolutionManagerTest, SendsEachSolutionWithItsTablesStepsAndLoads) {
    Solution& solution = AddSolution("Imported", "General Analysis");
    // This is an attribute that happens to be called Description. It is separate from the
    // solution's description, General Analysis, and both must arrive in the host.
    solution.GetAttributes().SetStringList("Description", {"from", "deck"});
    solution.GetSolverParamAttributes().SetInteger("Memory", 2048);
    solution.GetSolverParamAttributes().SetBool("Foreground", false);

    // A constraint the model created in the host, adopted by the solution.
    PelmorOrvia::TargetSet nodes(PelmorOrvia::TargetSet::kNodes, std::vector<int>{1});
    modelLbcs->SetAgent(agent);
    modelLbcs->AddNew("Fix", "fixedConstraint", "*BOUNDARY", "Fixed", 1, PelmorOrvia::eCONSTRAINT,
                      Attributes(), &nodes, 1);
    // The constraint is sent first, so the host already holds Fix when the solution that adopts it
    // is sent.
    ASSERT_EQ(modelLbcs->SendToORVIA(std::make_shared<Memhost::MemSim>(db, SimKey()),
                                     PelmorOrvia::ImportOffsets()),
              0);
    // Index 0 is Fix, the one load that modelLbcs holds. The same manager is passed to the send
    // below.
    solution.GetLbcManager().Adopt(
        PelmorOrvia::AttAccessProxy<PelmorOrvia::LbcManager>(modelLbcs.get(), 0));

    Journal();
    EXPECT_EQ(manager.SendToORVIA(HostSolutions(), *modelLbcs), 0);
    const std::vector<Memhost::EntityRecord*> solutions = HostSolutionRecords();
    // Solution 1 of the fixture keeps index 0, so the sent solution is found at index 1, here and
    // in the key lookups below.
    ASSERT_EQ(solutions.size(), 2u);
    const Memhost::EntityRecord& created = *solutions[1];
    EXPECT_EQ(created.name, "Imported");
    EXPECT_EQ(created.Text("solverName"), "ABAQUS");
    EXPECT_EQ(created.Text("analysisType"), "Structural");
    // The solution's description reaches the host as the name of its main table.
    EXPECT_EQ(db->Table(created.Table("main")).name, "General Analysis");
    EXPECT_EQ(HostValue(created, "main", "Description")->strings,
              (std::vector<std::string>{"from", "deck"}));
    EXPECT_EQ(HostValue(created, "solver", "Memory")->integer, 2048);
    EXPECT_FALSE(HostValue(created, "solver", "Foreground")->boolean);
    ASSERT_EQ(HostSteps(Record(SimKey()).Children("solutions")[1]).size(), 1u);
    ASSERT_EQ(created.Children("constraints").size(), 1u);
    EXPECT_EQ(Record(created.Children("constraints")[0]).name, "Fix");
    // One update is recorded for the whole send, although two tables, a step and a constraint were
    // written.
    EXPECT_EQ(created.Int("updates"), 1);
    EXPECT_EQ(HostActive(), Record(SimKey()).Children("solutions")[1]);
    EXPECT_EQ(Calls("ISolutionManager::SetActiveSolution"), 1);
}

TEST_F(SolutionManagerTest, OfTwoActiveSolutionsTheLaterBecomesTheHostsActiveOne) {
    AddSolution("First", "General Analysis");
    AddSolution("Second", "General Analysis");
    // Adding a solution leaves the earlier marks in place, unlike a load, so First and Second are
    // both active here. Third would be the latest active one if its mark were not taken away.
    AddSolution("Third", "General Analysis").SetActive(false);
    EXPECT_EQ(manager.SendToORVIA(HostSolutions(), *modelLbcs), 0);
    EXPECT_EQ(HostSolutionNames(),
              (std::vector<std::string>{"Solution 1", "First", "Second", "Third"}));
    EXPECT_EQ(Record(HostActive()).name, "Second");
}

TEST_F(SolutionManagerTest, FailuresEndTheSendWithTheirCodesAndKeepWhatWasSent) {
    struct Case {
        const char* label;
        const char* operation;
        int occurrence;
        int result;
        // The host solutions the send left.
        std::vector<std::string> created;
    };
    // Each solution is sent with its step before the next is created. If the second CreateSolution
    // fails, just First exists and the send answers 99. If the second CreateStep fails, Second has
    // already been created and stays in the host, and the send answers 299. Third is not reached
    // in either case.
    const Case cases[] = {
        {"the host creates no solution", "ISolutionManager::CreateSolution", 2, 99, {"First"}},
        {"a step is refused", "ISolution::CreateStep", 2, 299, {"First", "Second"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case fills a manager of its own, so the fixture's manager is still empty for the
        // checks after the loop.
        SolutionManager solutions;
        solutions.SetAgent(agent);
        for (const char* name : {"First", "Second", "Third"}) {
            solutions.AddDefaultSolution();
            solutions.GetSolution(solutions.NumSolutions() - 1).SetName(name);
            solutions.GetSolution(solutions.NumSolutions() - 1)
                .GetStepManager()
                .Add("Step", kGeneral, Attributes());
        }
        // Both cases use the same host, and First from the first case stays in it. The count is
        // therefore 1 in the first case and 2 in the second.
        const std::size_t before = HostSolutionRecords().size();
        // First is complete and marked active when the failure comes, so an unchanged key shows
        // that the host's active solution is not switched after each solution sent.
        const Memhost::Key active = HostActive();
        db->Aids().InjectFailure(c.operation, c.occurrence);
        EXPECT_EQ(solutions.SendToORVIA(HostSolutions(), *modelLbcs), c.result);
        EXPECT_EQ(HostSolutionNames(before), c.created);
        // The host's active solution stays as it was.
        EXPECT_EQ(HostActive(), active);
        // Keeps an injected failure from reaching the next case or the sends after the loop.
        db->Aids().ClearFailures();
    }

    // An empty handle, and a manager without solutions, send nothing.
    EXPECT_EQ(manager.SendToORVIA(nullptr, *modelLbcs), -1);
    const std::size_t before = HostSolutionRecords().size();
    EXPECT_EQ(manager.SendToORVIA(HostSolutions(), *modelLbcs), 0);
    EXPECT_EQ(HostSolutionRecords().size(), before);
    // In an empty list even index 0 is out of range, and the manager throws instead of answering
    // an empty solution.
    EXPECT_EQ(Thrown([&] { manager.GetSolution(0); }),
              "SolutionManager::GetSolution index out of range");
}

}  // namespace
