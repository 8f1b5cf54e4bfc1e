/*
 * Exercises StepManager against a simulated host held in memory. Tests write steps into a host
 * solution through the builder and load them with InitializeFromORVIA, or append steps with Add
 * and push them out with SendToORVIA. Results are read back from the manager, from the host's own
 * records, or from counts of the host calls made. Failures are injected before the call they
 * should hit, since the number given counts calls made after the injection. Loading appends to the
 * steps already held, so the tables that load or send give each case its own manager and host
 * solution.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "SolutionHostFixture.h"
#include "caeapi/IPropertyValue.h"
#include "memhost/proxies/MemSim.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/solution/StepManager.h"
#include "pelmor_api/values/TargetSet.h"

using PelmorOrvia::AttAccessProxy;
using PelmorOrvia::Attributes;
using PelmorOrvia::LbcManager;
using PelmorOrvia::StepManager;

namespace {

using StepProxy = AttAccessProxy<StepManager>;

// GoogleTest builds a new fixture object for each test, so the manager starts without steps and
// already holds the agent when the test body runs.
class StepManagerTest : public SolutionHostTest {
  protected:
    StepManagerTest() { manager.SetAgent(agent); }

    // builder.Step puts its steps into this solution as long as the test has not opened another
    // one with builder.Solution.
    Memhost::Key SolutionKey() const { return Key(EntityKind::Solution, "Solution 1"); }
    // The list is fetched from the host again on each call, so a test must call this after a send
    // to see the steps that send created.
    std::vector<Memhost::EntityRecord*> Steps() const { return HostSteps(SolutionKey()); }

    // A host step as "name|type|Time Period", the period "-" when its table has none.
    std::string Describe(const Memhost::EntityRecord& step) const {
        std::ostringstream text;
        text << step.name << '|' << step.typeName << '|';
        const Memhost::ValueRecord* period = HostValue(step, "main", "Time Period");
        if (period == nullptr) {
            text << '-';
        } else {
            // Default stream formatting writes 10.0 as 10 and 1.0 as 1, which is why the expected
            // texts carry whole numbers without a decimal point.
            text << period->real;
        }
        return text.str();
    }
    std::vector<std::string> DescribeSteps() const {
        std::vector<std::string> described;
        for (const Memhost::EntityRecord* step : Steps()) {
            described.push_back(Describe(*step));
        }
        return described;
    }

    // SendToORVIA takes the model's load manager as its second argument. Tests that send no loads
    // pass this one empty, and it has no agent until a test sets one.
    std::shared_ptr<LbcManager> modelLbcs = PelmorOrvia::MakeLbcManager();
    StepManager manager;
};

// --- Loading
// --------------------------------------------------------------------------------------

TEST_F(StepManagerTest, LoadsEveryHostStepWithItsLoadsAndAttributes) {
    builder.Step("Step 1", kGeneral)
        .Set("Time Period", 2.5, "Time")
        .Step("Step 2", "Static")
        .Load("Press", "2D3DFaceNormalPressure", "*DLOAD", "Pressure");
    // The second argument is a mask over the kinds of load records. The value 7 lets the pressure
    // load of Step 2 through, while the value 2 used further down filters it out.
    EXPECT_EQ(manager.InitializeFromORVIA(HostSolution(), 7), 0);
    ASSERT_EQ(manager.NumSteps(), 2);

    // The proxy starts at position 0 and ++ moves it to the next step, so the same getters answer
    // for Step 1 first and for Step 2 afterwards.
    StepProxy step(&manager);
    EXPECT_EQ(step.GetName(), "Step 1");
    EXPECT_EQ(step.GetType(), kGeneral);
    EXPECT_EQ(step.GetDouble("Time Period", 0.0), 2.5);
    EXPECT_TRUE(manager.GetStep(0).active);
    EXPECT_EQ(step.GetLbcManager().NumLbcs(), 0);
    ++step;
    EXPECT_EQ(step.GetName(), "Step 2");
    EXPECT_EQ(step.GetType(), "Static");
    EXPECT_FALSE(manager.GetStep(1).active);
    EXPECT_EQ(manager.GetStep(1).index, 1);
    ASSERT_EQ(step.GetLbcManager().NumLbcs(), 1);
    EXPECT_EQ(step.GetLbcManager().GetRecord(0).name, "Press");
    EXPECT_EQ(step.GetLbcManager().GetAgent(), agent);

    // The LBC mask reaches the steps' managers; nothing is matched against the steps held.
    EXPECT_EQ(manager.InitializeFromORVIA(HostSolution(), 2), 0);
    ASSERT_EQ(manager.NumSteps(), 4);
    EXPECT_EQ(manager.GetStep(3).name, "Step 2");
    // The index is the step's place in the host solution, not its position in the manager: the
    // second load put host step 1 at position 3.
    EXPECT_EQ(manager.GetStep(3).index, 1);
    EXPECT_EQ(manager.GetStep(3).lbcs->NumLbcs(), 0);

    // This manager was given no agent, and it gets an empty solution handle. The load must answer
    // -1 and leave the list of steps empty.
    StepManager unbound;
    EXPECT_EQ(unbound.InitializeFromORVIA(nullptr, 7), -1);
    EXPECT_EQ(unbound.NumSteps(), 0);
}

// A step counts as active when its name equals the name of the host's active step. A host without
// an active step yields an empty name, so an unnamed step is then marked active. With the names A,
// B, A and the first one active, the third is marked too, since names and not keys are compared.
TEST_F(StepManagerTest, TheActiveStepIsFoundByPlainNameEquality) {
    struct Case {
        const char* label;
        std::vector<std::string> names;
        int hostActive;  // -1: the host has no active step
        std::vector<bool> active;
    };
    const Case cases[] = {
        {"no active step: an unnamed step matches", {"A", "", "B"}, -1, {false, true, false}},
        {"no active step, all named", {"A", "B"}, -1, {false, false}},
        {"every step bearing the active name", {"A", "B", "A"}, 0, {true, false, true}},
        {"case-sensitive", {"a", "A"}, 1, {false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The label doubles as the solution's name, which keeps the steps of one case out of the
        // next.
        builder.Solution(c.label, "Linear Statics");
        for (const std::string& name : c.names) {
            builder.Step(name, kGeneral);
        }
        Memhost::EntityRecord& solution = Record(Key(EntityKind::Solution, c.label));
        // References hold entity keys, and 0 means that no step is referenced. Otherwise the key
        // is taken from the solution's list of steps, in the order the names were added.
        solution.refs["activeStep"] =
            c.hostActive < 0 ? 0
                             : solution.Children("steps")[static_cast<std::size_t>(c.hostActive)];
        StepManager steps;
        steps.InitializeFromORVIA(HostSolution(c.label), 0);
        std::vector<bool> active;
        for (int i = 0; i < steps.NumSteps(); ++i) {
            active.push_back(steps.GetStep(i).active);
        }
        EXPECT_EQ(active, c.active);
    }
}

TEST_F(StepManagerTest, AStepTheHostDoesNotHandOutIsSkippedAndLaterStepsKeepTheHostIndex) {
    builder.Step("S0", kGeneral).Step("S1", "Static").Step("S2", "Buckle").Set("Time Period", 4.0);
    // The second GetStep call after this line fails, which is the one that asks for S1. S0 and S2
    // are still handed out.
    db->Aids().InjectFailure("ISolution::GetStep", 2);
    manager.InitializeFromORVIA(HostSolution(), 0);
    ASSERT_EQ(manager.NumSteps(), 2);
    EXPECT_EQ(manager.GetStep(1).name, "S2");
    // S2 moved up to position 1 but keeps host index 2. Reading the host by position instead would
    // reach S1 and answer Static.
    EXPECT_EQ(manager.GetStep(1).index, 2);
    // Position 1 reads the host step it was loaded from.
    EXPECT_EQ(manager.GetStepType(1), "Buckle");
    EXPECT_EQ(manager.GetDoubleAt("Time Period", 0.0, 1), 4.0);
}

// --- Index checks and the step type
// ----------------------------------------------------------------

TEST_F(StepManagerTest, BadIndexesAndCacheNumbersThrowTheManagersTexts) {
    // One step makes 0 the single valid index, so -1 and 1 lie just outside on either side.
    manager.Add("Only", kGeneral, Attributes());
    struct Case {
        const char* label;
        // The call is stored and run later inside Thrown, so building the table does not throw.
        std::function<void()> call;
        std::string message;
    };
    // The third case breaks both rules at once, with index 1 and cache number 5. It expects the
    // index text, which fixes the order of the two checks.
    const Case cases[] = {
        {"cache number 1", [&] { manager.cache(0, 1); },
         "Invalid cacheNum for StepManager::cache ( 1 ) "},
        {"cache index -1", [&] { manager.cache(-1, 0); }, "StepManager::cache index out of range"},
        {"cache index past the end, before the cache number", [&] { manager.cache(1, 5); },
         "StepManager::cache index out of range"},
        {"orviapt past the end", [&] { manager.orviapt("Time Period", 1); },
         "StepManager::orviapt index out of range"},
        {"orviapt -1", [&] { manager.orviapt("Time Period", -1); },
         "StepManager::orviapt index out of range"},
        {"step past the end", [&] { manager.GetStep(1); },
         "StepManager::GetStep index out of range"},
        {"step type past the end without a host", [&] { manager.GetStepType(1); },
         "StepManager::GetStep index out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Thrown(c.call), c.message);
    }
    // Without a host solution every valid index has no host value.
    EXPECT_EQ(manager.orviapt("Time Period", 0), nullptr);
    // With no host to ask, the type comes from the step as it was added.
    EXPECT_EQ(manager.GetStepType(0), kGeneral);
}

TEST_F(StepManagerTest, TheStepTypeOfAHostStepIsItsTableName) {
    builder.Step("S0", kGeneral);
    // This refers to the live host record, so changing it below changes what the host step would
    // answer.
    Memhost::EntityRecord& step = *Steps()[0];
    manager.InitializeFromORVIA(HostSolution(), 0);
    // The type the host step answers is not what is asked.
    step.typeName = "Changed";
    EXPECT_EQ(manager.GetStepType(0), kGeneral);

    // GetStepType asks the solution for the step first and the step for its table second. Each
    // request has its own error text, so the two failures can be told apart.
    db->Aids().InjectFailure("ISolution::GetStep", 1);
    EXPECT_EQ(Thrown([&] { manager.GetStepType(0); }), "Null step");
    // The earlier failure was used up by the call before, so GetStep succeeds here and the call
    // gets as far as the table.
    db->Aids().InjectFailure("IStep::GetPropertyTable", 1);
    EXPECT_EQ(Thrown([&] { manager.GetStepType(0); }), "Null step property table");
}

// --- Steps the module adds
// ---------------------------------------------------------------------------

TEST_F(StepManagerTest, AddAppendsAStepWithItsOwnLoadsAndACopyOfTheAttributes) {
    Attributes attributes;
    attributes.SetInteger("Maximum Increments", 50);
    manager.Add("Load", kGeneral, attributes);
    // Changing the same object between the two calls shows that Add copies: position 0 must still
    // answer 50 after 70 was set.
    attributes.SetInteger("Maximum Increments", 70);
    manager.Add("Unload", "Static", attributes);

    ASSERT_EQ(manager.NumSteps(), 2);
    StepProxy step(&manager, 1);
    EXPECT_EQ(manager.GetStep(1).index, 1);
    EXPECT_EQ(step.GetName(), "Unload");
    EXPECT_EQ(step.GetType(), "Static");
    EXPECT_FALSE(manager.GetStep(1).active);
    EXPECT_EQ(step.GetInteger("Maximum Increments"), 70);
    EXPECT_EQ(manager.GetIntegerAt("Maximum Increments", 0), 50);
    EXPECT_EQ(step.GetLbcManager().GetAgent(), agent);
    EXPECT_NE(&step.GetLbcManager(), manager.GetStep(0).lbcs.get());
}

// --- Sending
// -----------------------------------------------------------------------------------------

TEST_F(StepManagerTest, EachStepTakesTheLastHostStepOfItsTypeAndNameElseTheFirstOfItsType) {
    // For each step to send, the candidates are host steps of its type that no earlier step has
    // taken. The first candidate is the provisional pick, and one with the same name displaces it.
    // Sending N2 to the host steps N1, N2, N3 picks N1, then switches to N2, which leaves N1 free
    // for the next step.
    struct Case {
        const char* label;
        std::vector<std::pair<std::string, std::string>> host;   // name, type
        std::vector<std::pair<std::string, std::string>> steps;  // type, name
        // The host steps afterwards, "name|type|Time Period"; step i sends 10 * (i + 1).
        std::vector<std::string> after;
        int created;
    };
    const std::string G = kGeneral;
    // A host step of the general type starts with a Time Period of 1, so a 1 in the expected texts
    // marks a step that received nothing. The first step sent writes 10 and the second 20. Static
    // steps have no such value and show a dash.
    const Case cases[] = {
        {"the same name wins over an earlier type match",
         {{"N1", G}, {"N2", G}},
         {{G, "N2"}},
         {"N1|" + G + "|1", "N2|" + G + "|10"},
         0},
        {"a displaced pick is the first match of the next step",
         {{"N1", G}, {"N2", G}, {"N3", G}},
         {{G, "N2"}, {G, "X"}},
         {"X|" + G + "|20", "N2|" + G + "|10", "N3|" + G + "|1"},
         0},
        {"a displaced pick gives way again to a name",
         {{"N1", G}, {"N2", G}, {"N3", G}},
         {{G, "N2"}, {G, "N3"}},
         {"N1|" + G + "|1", "N2|" + G + "|10", "N3|" + G + "|20"},
         0},
        {"the later of two bearing the name",
         {{"N", G}, {"N", G}},
         {{G, "N"}},
         {"N|" + G + "|1", "N|" + G + "|10"},
         0},
        {"without a name match the first of the type, renamed",
         {{"A", "Static"}, {"B", G}, {"C", G}},
         {{G, "Z"}},
         {"A|Static|-", "Z|" + G + "|10", "C|" + G + "|1"},
         0},
        {"another type is never taken",
         {{"N1", "Static"}},
         {{G, "N1"}},
         {"N1|Static|-", "N1|" + G + "|10"},
         1},
        {"more steps of a type than the host has",
         {{"N1", G}},
         {{G, "X"}, {G, "Y"}},
         {"X|" + G + "|10", "Y|" + G + "|20"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        builder.Solution(c.label, "Linear Statics");
        for (const auto& [name, type] : c.host) {
            builder.Step(name, type);
        }
        StepManager steps;
        steps.SetAgent(agent);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            Attributes attributes;
            attributes.SetDouble("Time Period", 10.0 * static_cast<double>(i + 1));
            // The pairs hold the type first, while Add takes the name first, hence the swapped
            // order.
            steps.Add(c.steps[i].second, c.steps[i].first, attributes);
        }
        // Clearing happens after the builder has run and before the send, so the counts below
        // belong to this case alone.
        db->Aids().ClearJournal();
        Journal();
        EXPECT_EQ(steps.SendToORVIA(HostSolution(c.label), *modelLbcs), 0);

        std::vector<std::string> after;
        for (const Memhost::EntityRecord* step : HostSteps(Key(EntityKind::Solution, c.label))) {
            after.push_back(Describe(*step));
        }
        EXPECT_EQ(after, c.after);
        // Each sent step either takes a host step or creates one. In the last case X takes N1 and
        // Y finds no general step left, so one creation and one rename are expected.
        EXPECT_EQ(Calls("ISolution::CreateStep"), c.created);
        // A taken host step is renamed even when its name already agrees.
        EXPECT_EQ(Calls("IStep::SetName"), static_cast<int>(c.steps.size()) - c.created);
    }
}

TEST_F(StepManagerTest, SentStepsCarryTheHostLoadsTheModelCreatedForTheirRecords) {
    builder.Step("Step 1", kGeneral);
    // The model's manager creates the load in the host; the step adopts its record.
    PelmorOrvia::TargetSet nodes(PelmorOrvia::TargetSet::kNodes, std::vector<int>{1});
    Attributes none;
    // The fixture gives its agent to the step manager but not to this one, which needs it before
    // it can create anything in the host.
    modelLbcs->SetAgent(agent);
    modelLbcs->AddNew("Push", "2D3DFaceNormalPressure", "*DLOAD", "Pressure", 1, PelmorOrvia::eLOAD,
                      none, &nodes, 1);
    // The model has to send first. The step's load can be attached only once the host holds an
    // entity for the record it adopts.
    ASSERT_EQ(modelLbcs->SendToORVIA(std::make_shared<Memhost::MemSim>(db, SimKey()),
                                     PelmorOrvia::ImportOffsets()),
              0);
    manager.Add("Step 1", kGeneral, Attributes());
    manager.Add("Step 2", kGeneral, Attributes());
    // Only the second step adopts the record. Step 1 exists in the host and is taken, Step 2 is
    // created, and the load must end up on the created one.
    manager.GetStep(1).lbcs->Adopt(AttAccessProxy<LbcManager>(modelLbcs.get(), 0));

    EXPECT_EQ(manager.SendToORVIA(HostSolution(), *modelLbcs), 0);
    const std::vector<Memhost::EntityRecord*> steps = Steps();
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_TRUE(steps[0]->Children("loads").empty());
    ASSERT_EQ(steps[1]->Children("loads").size(), 1u);
    // Children are stored as keys, so Record looks up the load itself to compare its name.
    EXPECT_EQ(Record(steps[1]->Children("loads")[0]).name, "Push");
}

TEST_F(StepManagerTest, ARefusedStepEndsTheSendAndStepsSentBeforeStay) {
    manager.Add("A", kGeneral, Attributes());
    manager.Add("B", kGeneral, Attributes());
    manager.Add("C", kGeneral, Attributes());
    // The host has no steps yet, so each of the three needs a CreateStep call, and the second call
    // is the one for B.
    db->Aids().InjectFailure("ISolution::CreateStep", 2);
    Journal();
    EXPECT_EQ(manager.SendToORVIA(HostSolution(), *modelLbcs), -1);
    // A was added without attributes and therefore keeps the period of 1 that the host gives a new
    // general step.
    EXPECT_EQ(DescribeSteps(), (std::vector<std::string>{"A|" + std::string(kGeneral) + "|1"}));
    // Two calls mean that C was not attempted after B was refused.
    EXPECT_EQ(Calls("ISolution::CreateStep"), 2);

    // An empty handle, and a manager without steps, send nothing.
    EXPECT_EQ(manager.SendToORVIA(nullptr, *modelLbcs), -1);
    db->Aids().ClearJournal();
    StepManager empty;
    EXPECT_EQ(empty.SendToORVIA(HostSolution(), *modelLbcs), 0);
    // The solution handle was valid here, so the empty journal shows that a manager without steps
    // makes no host call at all.
    EXPECT_TRUE(db->Aids().Journal().empty());
}

TEST_F(StepManagerTest, AHostStepWithoutATableTakesNeitherAttributesNorLoads) {
    // A single host step keeps the count of table requests exact. A second candidate would use up
    // the failing request during the walk.
    builder.Step("Step 1", kGeneral);
    Attributes attributes;
    attributes.SetDouble("Time Period", 3.0);
    manager.Add("Step 1", kGeneral, attributes);
    // The walk reads each candidate's table once; the second request is the taken step's.
    db->Aids().InjectFailure("IStep::GetPropertyTable", 2);
    Journal();
    // A missing table is not an error for the send, which still answers 0.
    EXPECT_EQ(manager.SendToORVIA(HostSolution(), *modelLbcs), 0);
    // The period stays at the host's 1 instead of the 3 that was to be sent.
    EXPECT_EQ(DescribeSteps(),
              (std::vector<std::string>{"Step 1|" + std::string(kGeneral) + "|1"}));
    EXPECT_EQ(Calls("IStep::GetLbcGroup"), 0);
}

}  // namespace
