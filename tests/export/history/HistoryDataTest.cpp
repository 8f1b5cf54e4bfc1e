#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HistoryHostTest.h"
#include "export/history/wabSolHisData.h"
#include "export/lbc/PreTensionBook.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/solution/Solution.h"

namespace {

using PelmorOrvia::abqStep;
using PelmorOrvia::wabDeck;
using PelmorOrvia::wabSolHisData;

constexpr const char* kGeneral = "General Analysis Step";
constexpr const char* kFrequency = "Natural Frequency Extraction Step";
constexpr const char* kContact = "Manual Surface to Surface Contact";
constexpr const char* kRemoval = "AbaqusElementRemoval";

const std::string kInitialTemperature =
    "**% Initial Temperature \n*INITIAL CONDITIONS, TYPE=TEMPERATURE\nNALL,  70.\n";
const std::string kBanner =
    "**%\n**%==========================================\n"
    "**%          HISTORY DATA                    \n"
    "**%==========================================\n";

// What the writers of one history write saw of the step being written. The step constraints and
// loads entries of the deck's writers see it through the history writer's currentStep.
struct Seen {
    const wabSolHisData* history = nullptr;
    std::vector<int> loadSteps;
    std::vector<int> constraintSteps;
    std::vector<std::vector<abqStep::Change>> contactChanges;
    std::vector<std::vector<abqStep::Change>> elementRemovals;
    int throwInStep = 0;
};
Seen seen;

int SeeConstraints(int, PelmorOrvia::FeModel*, abqStep::StepProxy&, wabDeck& deck, int mode,
                   int stepNumber) {
    EXPECT_EQ(mode, 1);
    seen.constraintSteps.push_back(stepNumber);
    const abqStep& step = *seen.history->currentStep;
    seen.contactChanges.push_back(step.contactChanges.entries);
    seen.elementRemovals.push_back(step.elementRemovals.entries);
    deck.writeText("** constraints\n");
    return 1;
}

int SeeLoads(int, PelmorOrvia::FeModel*, abqStep::StepProxy&, wabDeck& deck, int mode,
             int stepNumber, bool) {
    EXPECT_EQ(mode, 1);
    seen.loadSteps.push_back(stepNumber);
    if (stepNumber == seen.throwInStep) {
        throw PelmorOrvia::Exception("Loads failed");
    }
    deck.writeText("** loads\n");
    return 1;
}

// Stands for the bolt writer: one line per step, and one bolt counted per step.
int SeePreTensions(PelmorOrvia::FeModel*, abqStep::StepProxy& step, int stepNumber,
                   PelmorOrvia::PreTensionBook& book, wabDeck& deck) {
    EXPECT_EQ(step.GetIndex() + 1, stepNumber);
    EXPECT_EQ(seen.history->currentStep, nullptr);
    deck.writeText("** bolts of step ").writeInt(stepNumber).writeText(", bolt ");
    deck.writeInt(book.boltCounter++).writeText("\n");
    return 0;
}

class HistoryDataTest : public HistoryHostTest {
  protected:
    HistoryDataTest() {
        seen = Seen();
        writers.stepConstraints = SeeConstraints;
        writers.stepLoads = SeeLoads;
        writers.stepPreTensions = SeePreTensions;
    }
    ~HistoryDataTest() override { seen = Seen(); }

    // The history of the active solution as the driver writes it, with the flags given.
    std::string History(bool loads = true, bool constraints = true, int* result = nullptr) {
        PelmorOrvia::Solution* solution = model->GetActiveSolution();
        return Written([&](wabDeck& deck) {
            wabSolHisData history(model.get(), solution, 0, false);
            history.exportLoads = loads;
            history.exportConstraints = constraints;
            seen.history = &history;
            const int code = history.wabFormat(deck);
            if (result != nullptr) {
                *result = code;
            }
        });
    }

    // A load of the last step's kind, then placed in exactly the steps named.
    void PlaceLoad(const std::string& name, const std::string& neutralName,
                   const std::vector<std::string>& steps) {
        builder.Load(name, neutralName, "", neutralName);
        if (neutralName.find("Contact") != std::string::npos) {
            OnRegions();
        }
        const Memhost::Key load = builder.Current();
        for (Memhost::EntityRecord* step : HostStepRecords()) {
            std::vector<Memhost::Key>& loads = step->children["loads"];
            loads.erase(std::remove(loads.begin(), loads.end(), load), loads.end());
            if (std::find(steps.begin(), steps.end(), step->name) != steps.end()) {
                loads.push_back(load);
            }
        }
    }
    // The regions of the current contact: "slave" on "master" (made by Regions).
    void OnRegions() {
        builder.SetRef("Source Region", Memhost::EntityKind::Region, "master")
            .SetRef("Target Region", Memhost::EntityKind::Region, "slave");
    }
    void Regions() {
        builder.Region("master", "Surface Region", 1).Region("slave", "Surface Region", 2);
    }

    std::vector<Memhost::EntityRecord*> HostStepRecords() {
        std::vector<Memhost::EntityRecord*> records;
        for (Memhost::Key step : builder.Db()->Entity(solutionKey).children["steps"]) {
            records.push_back(&builder.Db()->Entity(step));
        }
        return records;
    }

    // The id of the named load in the step at position.
    int LoadId(const std::string& name, int position) {
        PelmorOrvia::LbcManager& lbcs =
            PelmorOrvia::AttAccessProxy<PelmorOrvia::StepManager>(&Steps(), position)
                .GetLbcManager();
        for (int i = 0; i < lbcs.NumLbcs(); ++i) {
            PelmorOrvia::AttAccessProxy<PelmorOrvia::LbcManager> lbc(&lbcs, i);
            if (lbc.GetName() == name) {
                return lbc.GetId();
            }
        }
        ADD_FAILURE() << "no load " << name << " in step " << position + 1;
        return 0;
    }
};

TEST_F(HistoryDataTest, NoStepsGiveTheInitialTemperatureOnly) {
    HostWithSolution("Thermal");
    LoadModel();
    int result = -1;
    EXPECT_EQ(History(true, true, &result), kInitialTemperature);
    EXPECT_EQ(result, 0);
}

TEST_F(HistoryDataTest, DefaultTemperatureByAnalysisType) {
    struct Case {
        const char* analysisType;
        bool set;
        double value;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"Structural", true, 293.15, "NALL,  293.15\n"},
        {"Axisymmetric Structural", true, -40.0, "NALL, -40.\n"},
        {"Thermal", true, 20.0, "NALL,  20.\n"},
        {"Thermal Structural", true, 20.0, "NALL,  20.\n"},
        // The host's own default is a value the solution holds.
        {"Structural", false, 0.0, "NALL,  70.\n"},
        // A solution that holds no initial temperature (its type has none, or a blank one)
        // gets no block: the solver's 0, never a temperature the model did not ask for.
        {"Thermal Structural", false, 0.0, ""},
        {"Structural", true, -777777.0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.analysisType) + " " + c.line);
        NewHost();
        HostWithSolution(c.analysisType);
        if (c.set) {
            builder.Set("Default Temperature", c.value);
        }
        LoadModel();
        const std::string history = History();
        if (c.line.empty()) {
            EXPECT_EQ(history.find("*INITIAL CONDITIONS"), std::string::npos) << history;
            continue;
        }
        EXPECT_EQ(history.substr(0, history.find("NALL")),
                  kInitialTemperature.substr(0, kInitialTemperature.find("NALL")));
        EXPECT_EQ(history.substr(history.find("NALL")), c.line);
    }
}

TEST_F(HistoryDataTest, BothExportFlagsOffGiveTheBannerOnly) {
    HostWithSolution();
    Regions();
    builder.Step("Step-1", kGeneral).Step("Step-2", kGeneral);
    LoadModel();
    PelmorOrvia::GetAbaqusLogger()->SetThreshold(0);
    // No walked step: no pre-tension either.
    EXPECT_EQ(History(false, false), kInitialTemperature + kBanner);
    EXPECT_TRUE(Logged("Exporting step 0")) << logged.str();
}

// The golden deck of a two-step structural history with a contact pair in the second step only:
// it is taken out in the first step and put back in the second.
TEST_F(HistoryDataTest, TwoStepsGolden) {
    HostWithSolution();
    Regions();
    builder.Step("Pre load", kGeneral)
        .Set("Nonlinear Geometry", true)
        .Set("initDeltaT", 0.1)
        .Set("totalT", 1.0)
        .Step("Modes", kFrequency)
        .Set("Mode Generation", 0)
        .Set("NBModes", 5)
        .Set("LowerFreq", 0.0)
        .Set("UpperFreq", 0.0)
        .Load("Pair", kContact, "", "Surface to Surface Contact");
    OnRegions();
    LoadModel();
    PelmorOrvia::GetAbaqusLogger()->SetThreshold(0);
    int result = -1;
    EXPECT_EQ(History(true, true, &result), Golden("history/two_steps.inp"));
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(Logged("Exporting step 2"));
    EXPECT_TRUE(Logged("Writing output for step"));
    EXPECT_TRUE(Logged(" Without section points"));
}

// Change lists by step for loads placed in steps 1 to 3 (each list: the steps a load is in).
TEST_F(HistoryDataTest, ContactAndElementRemovalChangesAcrossSteps) {
    using Changes = std::vector<std::vector<abqStep::Change>>;
    HostWithSolution();
    Regions();
    builder.Step("Step-1", kGeneral).Step("Step-2", kGeneral).Step("Step-3", kGeneral);
    PlaceLoad("Always", kContact, {"Step-1", "Step-2", "Step-3"});
    PlaceLoad("Middle", "Manual AbaqusClearanceContact", {"Step-2"});
    PlaceLoad("Late", "Manual Surface to Surface Thermal Contact", {"Step-3"});
    PlaceLoad("Gone", kRemoval, {"Step-1", "Step-2"});
    PlaceLoad("Second", kRemoval, {"Step-2", "Step-3"});
    LoadModel();
    const int middle = LoadId("Middle", 1);
    const int late = LoadId("Late", 2);
    const int gone = LoadId("Gone", 0);
    const int second = LoadId("Second", 1);
    History();
    // Always is in every step: never changed. Middle: removed, added, removed. Late: removed in
    // the first step, nothing in the second (it was not there either), added in the third.
    EXPECT_EQ(seen.contactChanges, (Changes{{{middle, true}, {late, true}},
                                            {{middle, false}},
                                            {{middle, true}, {late, false}}}));
    // An element removal takes effect where it starts and is undone where it ends.
    EXPECT_EQ(seen.elementRemovals, (Changes{{{gone, true}}, {{second, true}}, {{gone, false}}}));
    EXPECT_EQ(seen.loadSteps, (std::vector<int>{1, 2, 3}));
}

TEST_F(HistoryDataTest, AContactInEveryStepChangesNothing) {
    HostWithSolution();
    Regions();
    builder.Step("Step-1", kGeneral).Step("Step-2", kGeneral);
    PlaceLoad("Always", kContact, {"Step-1", "Step-2"});
    PlaceLoad("Bolted", "Manual AbaqusClearanceBoltContact", {"Step-1", "Step-2"});
    LoadModel();
    History();
    EXPECT_EQ(seen.contactChanges, (std::vector<std::vector<abqStep::Change>>(2)));
}

// The contact count is per occurrence over all steps, whatever the export flags.
TEST_F(HistoryDataTest, ContactCountCountsEveryOccurrence) {
    HostWithSolution();
    Regions();
    builder.Step("Step-1", kGeneral).Step("Step-2", kGeneral).Step("Step-3", kGeneral);
    PlaceLoad("Always", kContact, {"Step-1", "Step-2", "Step-3"});
    PlaceLoad("Middle", "Manual AbaqusClearanceContact", {"Step-2"});
    PlaceLoad("Similar", "manual surface to surface contact", {"Step-2"});
    LoadModel();
    wabSolHisData history(model.get(), model->GetActiveSolution(), 0, false);
    EXPECT_EQ(history.contactCount, 4);
    EXPECT_EQ(history.numSteps, 3);
}

// A model exception of the loads writer ends the step's constraints-and-loads region only; a
// frequency step never gets loads.
TEST_F(HistoryDataTest, LoadsExceptionAndFrequencySteps) {
    HostWithSolution();
    Regions();
    builder.Step("Step-1", kGeneral)
        .Step("Step-2", kGeneral)
        .Step("Step-3", kGeneral)
        .Step("Modes", kFrequency);
    LoadModel();
    seen.throwInStep = 2;
    int result = -1;
    const std::string history = History(true, true, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(seen.loadSteps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(seen.constraintSteps, (std::vector<int>{1, 2, 3, 4}));
    const std::string step2 = "*STEP, NAME=Step-2\nStep-2\n*STATIC\n** constraints\n*END STEP\n";
    EXPECT_NE(history.find(step2), std::string::npos) << history;
    const std::string step3 =
        "*STEP, NAME=Step-3\nStep-3\n*STATIC\n** constraints\n** loads\n*END STEP\n";
    EXPECT_NE(history.find(step3), std::string::npos) << history;
    EXPECT_NE(history.find("*FREQUENCY, EIGENSOLVER=LANCZOS\n"
                           "          0,  0.,  0.,\n** constraints\n*END STEP\n"),
              std::string::npos)
        << history;
    EXPECT_TRUE(Logged("Exception caught by Export")) << logged.str();
    EXPECT_TRUE(Logged("Loads failed")) << logged.str();
}

}  // namespace
