#include "export/lbc/wabLoads.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "LbcDeckFixture.h"
#include "export/deck/KeywordSummary.h"
#include "export/deck/SkippedItems.h"
#include "export/history/wabSolHisData.h"
#include "export/lbc/BareKeywordLines.h"
#include "export/lbc/LbcWriterStop.h"
#include "export/lbc/ModelLbcWriters.h"

namespace {

using PelmorOrvia::DistributedLbc;
using PelmorOrvia::kHistoryPass;
using PelmorOrvia::kLoadCounted;
using PelmorOrvia::kModelDataPass;
using PelmorOrvia::LoadCount;
using PelmorOrvia::LoadStep;
using PelmorOrvia::LoadWriters;
using PelmorOrvia::wabDeck;
using PelmorOrvia::wabLoads;

// Stands in for the force writer: the keyword line with the amplitude "Ramp" and one data line.
LoadCount FakeForces(const LoadStep& step, int, LbcDeckTest::LbcCursor load, DistributedLbc) {
    PelmorOrvia::writeLoadKeywordLine(step, load.GetCard(), "Ramp");
    step.deck.writeText(" 1, 1, 5.0\n");
    return kLoadCounted;
}

LoadWriters WithFakeForces() {
    LoadWriters writers = LoadWriters::Standard();
    writers.forces = FakeForces;
    return writers;
}

// Step 1 holds, in this order:
//   "Pull"        ComponentForce *CLOAD on node 1, with a description of two texts, the second
//                 of two lines
//   "Press"       2D3DFaceNormalPressure *DLOAD on a face, distributing "Pressure" instead of
//                 its value "TotalPressure"
//   "Two\nLines"  an unknown host type "madeUpLoad" with the card "*MYLOAD", on node 2
//   "Empty"       ComponentForce without locations
// Steps 2 and 3 have no loads.
class LoadsWriterTest : public LbcDeckTest {
  protected:
    void Loads(bool valueless = false) {
        HostWithSolution();
        builder.Node(1, 0, 0, 0).Node(2, 1, 0, 0);
        // A beam needs a material, or the materials section ends the deck with code 3.
        builder.Material("Steel", "IsotropicMaterial", 1)
            .Set("YoungsModulus", 2.1e5)
            .Set("PoissonsRatio", 0.3);
        // A beam collector needs its property and section, or the sections end the deck with
        // code 5.
        RodBeamCollector();
        builder.Step("Step 1", kGeneral)
            .Load("Pull", "ComponentForce", "*CLOAD", "Force")
            .Property("description", {Memhost::ValueKind::MultiString});
        builder.Value("description").strings = {"Pulls the tip", "by hand\r\nand slowly"};
        builder.Value("description").isNull = false;
        builder.Distribute({"Magnitude"})
            .Location(0, 1, 0, {5.0})
            .Load("Press", "2D3DFaceNormalPressure", "*DLOAD", "Pressure")
            .Distribute({"Pressure"})
            .Location(2, 1, 1, {2.0})
            .Load("Two\nLines", "madeUpLoad", "*MYLOAD", "Odd")
            .Distribute({"Magnitude"})
            .Location(0, 2, 0, {1.0})
            .Load("Empty", "ComponentForce", "*CLOAD", "Force");
        if (valueless) {
            // Its one location gives no value: its family writer names it.
            builder.Load("No Value", "ComponentForce", "*CLOAD", "Force")
                .Distribute({"Magnitude"})
                .Location(0, 2, 0, {});
        }
        builder.Step("Step 2", kGeneral).Step("Step 3", kGeneral);
        LoadModel();
    }

    // The history pass of the steps with those numbers, one after the other.
    std::string History(const std::vector<int>& numbers,
                        const LoadWriters& writers = WithFakeForces()) {
        return Fragment([&](wabDeck& deck) {
            for (int number : numbers) {
                counts.push_back(wabLoads(0, model.get(), StepAt(number), deck, kHistoryPass,
                                          number, false, writers));
            }
        });
    }

    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    std::vector<int> counts;
};

TEST_F(LoadsWriterTest, TheModelDataCountsEveryLoadWithLocationsAndCopiesDescriptions) {
    Loads();
    int result = -2;
    const std::string text =
        Fragment([&](wabDeck& deck) { result = PelmorOrvia::wabModelLoads(0, model.get(), deck); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(text, Golden("lbc/model_loads.inp"));
    EXPECT_TRUE(
        Logged("      Load set Empty is applied to geometry that is partially meshed or not "
               "meshed at all. Skip it."))
        << logged.str();
}

TEST_F(LoadsWriterTest, WithoutADefinedSolutionTheModelDataHasNoLoads) {
    builder.Fem("plate_fem1.fem");
    LoadModel();
    int result = 0;
    EXPECT_EQ(
        Fragment([&](wabDeck& deck) { result = PelmorOrvia::wabModelLoads(0, model.get(), deck); }),
        "");
    EXPECT_EQ(result, -1);
}

// Step 1 writes a CLOAD block (the pressure without its value and the unknown type write no
// block and do not count); step 2, empty, ends it; step 3, empty too, ends nothing.
TEST_F(LoadsWriterTest, AnEmptyLaterStepEndsTheKeywordsOfTheStepsBefore) {
    Loads();
    EXPECT_EQ(History({1, 2, 3}), Golden("lbc/history_loads.inp"));
    EXPECT_EQ(counts, (std::vector<int>{1, 0, 0}));
}

TEST_F(LoadsWriterTest, KeywordsOfEveryLoadAreCountedAndUnknownTypesAreNotLoads) {
    Loads();
    History({1});
    summary.print();
    for (const char* row : {"| CLOAD  |", "| DLOAD  |", "| MYLOAD |"}) {
        EXPECT_NE(logged.str().find(row), std::string::npos) << row << "\n" << logged.str();
    }
}

// What the loads writer cannot write is named as a skipped item once: the load without
// locations in the model data, the force whose components no location gives (its keyword line
// would stand alone), the type no family writes and the pressure without its value in the
// history.
TEST_F(LoadsWriterTest, LoadsLeftOutAreSkippedItemsByName) {
    Loads(true);
    Fragment([&](wabDeck& deck) {
        PelmorOrvia::wabModelLoads(0, model.get(), deck);
        for (int number : {1, 2, 3}) {
            wabLoads(0, model.get(), StepAt(number), deck, kHistoryPass, number, false,
                     LoadWriters::Standard());
        }
    });
    std::vector<std::string> names;
    for (const PelmorOrvia::SkippedItem& item : skipped) {
        EXPECT_EQ(item.kind, "load");
        names.push_back(item.name);
    }
    // Each once, also the one its family writer named with its own reason.
    EXPECT_EQ(names, (std::vector<std::string>{"Empty", "Pull", "Press", "Two Lines", "No Value"}));
    EXPECT_TRUE(Logged("   ERROR: load \"Empty\" is not written: its geometry is not meshed."));
    EXPECT_TRUE(Logged("   ERROR: load \"Two Lines\" is not written: no writer for its type."));
}

TEST_F(LoadsWriterTest, AFirstStepWithoutLoadsEndsNothing) {
    Loads();
    History({1});
    counts.clear();
    // Step 2's empty manager, written as the first step of another solution would be.
    EXPECT_EQ(Fragment([&](wabDeck& deck) {
                  wabLoads(0, model.get(), StepAt(2), deck, kHistoryPass, 1, false);
              }),
              "**%\n**% Number of Loads =          0 in current step\n**%\n");
}

// The keyword kinds used are forgotten by the model-data pass of the next export.
TEST_F(LoadsWriterTest, TheModelDataPassForgetsTheKeywordKinds) {
    Loads();
    History({1});
    Fragment([&](wabDeck& deck) { PelmorOrvia::wabModelLoads(0, model.get(), deck); });
    EXPECT_EQ(History({2}), "**%\n**% Number of Loads =          0 in current step\n**%\n");
}

// The bolt hooks, seen through markers they write.
std::vector<int>& StartedSteps() {
    static std::vector<int> steps;
    return steps;
}
void RecordStart(wabDeck& /*deck*/, int stepNumber) {
    StartedSteps().push_back(stepNumber);
}
void MarkAdjustments(wabDeck& deck) {
    deck.writeText("<adjustments>\n");
}
void MarkBolts(wabDeck& deck) {
    deck.writeText("<bolts>\n");
}

TEST_F(LoadsWriterTest, BoltHooksRunAtTheirPlaces) {
    Loads();
    LoadWriters writers = WithFakeForces();
    writers.startBoltStep = RecordStart;
    writers.writeInactiveAdjustmentRemovals = MarkAdjustments;
    writers.writeInactiveBoltRemovals = MarkBolts;
    StartedSteps().clear();
    const std::string text = History({1, 2, 3}, writers);
    EXPECT_EQ(StartedSteps(), (std::vector<int>{1, 2, 3}));
    const std::string step2 =
        "<adjustments>\n**%\n**% Number of Loads =          0 in current step\n**%\n"
        "*CLOAD, OP=NEW\n<bolts>\n";
    // Adjusted bolts are removed in every empty later step; the bolt writer keeps its list.
    const std::string step3 =
        "<adjustments>\n**%\n**% Number of Loads =          0 in current step\n**%\n<bolts>\n";
    ASSERT_GE(text.size(), step2.size() + step3.size());
    EXPECT_EQ(text.substr(text.size() - step2.size() - step3.size()), step2 + step3);
    EXPECT_NE(text.find("<adjustments>\n**%\n**% Number of Loads =          1"), std::string::npos)
        << text;
}

// Family markers: each writes its family's name and counts the load.
template <const char* kFamily>
LoadCount Mark(const LoadStep& step, int, LbcDeckTest::LbcCursor, DistributedLbc) {
    step.deck.writeText(kFamily).writeText("\n");
    return kLoadCounted;
}
constexpr char kForces[] = "forces";
constexpr char kPressures[] = "pressures";
constexpr char kBodyLoads[] = "bodyLoads";
constexpr char kTemperatures[] = "temperatures";
constexpr char kHeatLoads[] = "heatLoads";
constexpr char kBoltPreLoads[] = "boltPreLoads";

// Every host type name reaches its family writer, compared whole and case-sensitively.
TEST_F(LoadsWriterTest, HostTypeNamesSelectTheirFamilies) {
    const struct {
        const char* family;
        std::vector<const char*> names;
    } families[] = {
        {kForces,
         {"magnitudeDirectionForce", "NormalForce", "ComponentForce", "AxiXYComponentForce",
          "ComponentForceField", "NodeIDTableForce", "EdgeFaceForce", "bearingForce", "torqueForce",
          "magnitudeDirectionMoment", "NormalMoment", "ComponentMoment", "ComponentMomentField",
          "NodeIDTableMoment", "EdgeFaceMoment"}},
        {kPressures,
         {"2DNormalPressure", "2D3DFaceNormalPressure", "2D3DFaceNormalSpatialPressure",
          "AxiXYNormalPressure", "AxiXYNormalSpatialPressure", "1DPressure", "hydrostaticPressure",
          "centrifugalPressure"}},
        {kBodyLoads,
         {"componentAcceleration", "ComponentGravityField", "AxiXYComponentAcceleration",
          "magnitudeDirectionAcceration", "angularAcceleration"}},
        {kTemperatures, {"tempLoad", "NodeIDTableTempLoad", "tempSpatialLoad"}},
        {kHeatLoads,
         {"UniformElmFlux", "UniformElmSpatialFlux", "GridFlux", "GridSpatialFlux",
          "VolumeHeatAdditionNodes", "VolumeHeatAdditionSpatialNodes", "VolumeHeatAdditionElements",
          "VolumeHeatAdditionSpatialElements", "SpaceRadiationElements", "SpaceRadiationNodes"}},
        {kBoltPreLoads,
         {"Abaqus1DBoltPreLoadForce", "Abaqus3DBoltPreLoadForce", "Abaqus1DBoltPreLoadAdjustment"}},
        {nullptr, {"componentforce", "magnitudeDirectionAcceleration", "ComponentForce ", ""}},
    };
    HostWithSolution();
    builder.Step("Step 1", kGeneral);
    std::string expected;
    int loads = 0;
    for (const auto& family : families) {
        for (const char* name : family.names) {
            builder.Load("L" + std::to_string(++loads), name, "*CLOAD", "Force")
                .Distribute({"Magnitude"})
                .Location(0, 1, 0, {1.0});
            if (family.family != nullptr) {
                expected += family.family;
                expected += "\n";
            }
        }
    }
    LoadModel();
    LoadWriters writers = LoadWriters::Standard();
    writers.forces = Mark<kForces>;
    writers.pressures = Mark<kPressures>;
    writers.bodyLoads = Mark<kBodyLoads>;
    writers.temperatures = Mark<kTemperatures>;
    writers.heatLoads = Mark<kHeatLoads>;
    writers.boltPreLoads = Mark<kBoltPreLoads>;
    std::string marks;
    for (const std::string& line : Lines(History({1}, writers))) {
        if (line.rfind("**%", 0) != 0) {
            marks += line + "\n";
        }
    }
    EXPECT_EQ(marks, expected);
    EXPECT_EQ(counts, (std::vector<int>{44}));
}

// A condition's keyword line without data lines: taken out, or cut to its ending line where it
// starts its keyword over; comment lines are no data, and a block with data stays as it is.
TEST(BareKeywordLines, KeywordLinesWithoutDataLinesGo) {
    const struct {
        const char* label;
        const char* text;
        const char* kept;
        int taken;
        int withData;
    } cases[] = {
        {"alone", "*CLOAD\n", "", 1, 0},
        {"with data", "*CLOAD\n 1, 1, 5.\n", "*CLOAD\n 1, 1, 5.\n", 0, 1},
        {"comments are no data", "*DLOAD\n**% note\n", "**% note\n", 1, 0},
        {"blank lines are no data", "*DLOAD\n  \n", "  \n", 1, 0},
        {"starts over", "*CLOAD, AMPLITUDE=Ramp, OP=NEW\n", "*CLOAD, OP=NEW\n", 1, 0},
        {"starts over, tight", "*BOUNDARY,OP=NEW, AMPLITUDE=A\n", "*BOUNDARY, OP=NEW\n", 1, 0},
        {"an amplitude follows", "*CLOAD, AMPLITUDE=Ramp\n*AMPLITUDE, NAME=Ramp\n 0., 0., 1., 1.\n",
         "*AMPLITUDE, NAME=Ramp\n 0., 0., 1., 1.\n", 1, 1},
        {"one block of three", "*CLOAD\n 1, 1, 5.\n*CLOAD\n*CLOAD\n 1, 3, 2.\n",
         "*CLOAD\n 1, 1, 5.\n*CLOAD\n 1, 3, 2.\n", 1, 2},
        {"a set's lines are data", "*BOUNDARY\n S1, 1, 1, 0.\n*NSET, NSET=S1\n 1\n",
         "*BOUNDARY\n S1, 1, 1, 0.\n*NSET, NSET=S1\n 1\n", 0, 2},
        {"an OP=NEW amplitude name is no start-over", "*CLOAD, AMPLITUDE=OP=NEWS\n", "", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        PelmorOrvia::BareKeywordLines bare;
        EXPECT_EQ(PelmorOrvia::withoutBareKeywordLines(c.text, &bare), c.kept);
        EXPECT_EQ(bare.taken, c.taken);
        EXPECT_EQ(bare.withData, c.withData);
    }
}

// Stands in for a force writer whose row does not write the load's values on its place: the
// keyword line alone.
LoadCount BareForces(const LoadStep& step, int, LbcDeckTest::LbcCursor load, DistributedLbc) {
    PelmorOrvia::writeLoadKeywordLine(step, load.GetCard(), "");
    return kLoadCounted;
}

// A load whose writer writes its keyword line alone is not in the deck: it is named as not
// written (so the export is not reported whole) and not counted; in a later step its keyword
// still starts over, so the loads of the step before end as the step asked.
TEST_F(LoadsWriterTest, AKeywordLineWithoutDataLinesNamesTheLoad) {
    Loads();
    LoadWriters writers = LoadWriters::Standard();
    writers.forces = BareForces;
    const std::string first = History({1}, writers);
    EXPECT_EQ(first.find("*CLOAD"), std::string::npos) << first;
    EXPECT_EQ(counts, (std::vector<int>{0}));
    EXPECT_TRUE(
        Logged("   ERROR: load \"Pull\" is not written: its writer writes no value of it "
               "on its place: \"*CLOAD\" has no data line."))
        << logged.str();
    // Step 1 written whole, then the same loads as step 2 with the bare writer.
    const std::string both = Fragment([&](wabDeck& deck) {
        wabLoads(0, model.get(), StepAt(1), deck, kHistoryPass, 1, false, WithFakeForces());
        wabLoads(0, model.get(), StepAt(1), deck, kHistoryPass, 2, false, writers);
    });
    const std::string later = both.substr(both.find("Number of Loads"));
    EXPECT_NE(later.find("**%Comment Pull (ComponentForce)\n**%\n*CLOAD, OP=NEW\n**%\n"),
              std::string::npos)
        << later;
    // Once: the step's end writes no second ending line.
    EXPECT_EQ(later.find("*CLOAD", later.find("*CLOAD") + 1), std::string::npos) << later;
}

LoadCount Stopping(const LoadStep&, int, LbcDeckTest::LbcCursor, DistributedLbc) {
    throw PelmorOrvia::LbcWriterStop("This distribution cannot be written.");
}

// What the step writer does with the loads of each step, with a force writer that stops.
int StoppingHistory(PelmorOrvia::wabSolHisData&, wabDeck& deck) {
    LoadWriters writers = LoadWriters::Standard();
    writers.forces = Stopping;
    PelmorOrvia::StepManager& steps = deck.model->GetActiveSolution()->GetStepManager();
    for (int number = 1; number <= steps.NumSteps(); ++number) {
        wabLoads(0, deck.model, LbcDeckTest::StepCursor(&steps, number - 1), deck, kHistoryPass,
                 number, false, writers);
    }
    return 0;
}

// A load that cannot be written stops the history, and the export is not reported as written.
TEST_F(LoadsWriterTest, ALoadThatStopsTheHistoryFailsTheDeck) {
    Loads();
    writers.historySteps = StoppingHistory;
    EXPECT_EQ(WriteDeck("stopped.inp"), PelmorOrvia::kNoActiveSolution);
    EXPECT_NE(Deck("stopped.inp").find("**%Comment Pull (ComponentForce)"), std::string::npos);
    EXPECT_EQ(Deck("stopped.inp").find("Number of Loads"), std::string::npos);
}

}  // namespace
