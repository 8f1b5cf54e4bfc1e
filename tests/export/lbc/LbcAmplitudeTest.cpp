#include "export/lbc/LbcAmplitude.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LbcDeckFixture.h"
#include "export/history/wabSolHisData.h"
#include "export/lbc/ModelLbcWriters.h"
#include "memhost/LbcDistribution.h"
#include "pelmor_api/units/UnitsConverter.h"
#include "pelmor_api/values/FieldVariable.h"

namespace {

using PelmorOrvia::tableColumnHasValue;
using PelmorOrvia::wabDeck;
using PelmorOrvia::writeLbcAmplitude;

// Time tables of 3 and 5 rows ("T3": t = 0, 1, 2; "T5": t = 0 .. 4, amplitude 10 t + 1), a
// vector table "V" of three columns, and loads of step 1 in this order:
//   0 "L3"   one node, its own "TotalForce" is T3
//   1 "L5"   one node, its own "TotalForce" is T5
//   2 "Bare" no locations, its own "TotalForce" is T3
//   3 "Spot" one node whose "TotalForce" is V, its own "TotalForce" is T3
//   4 "Heat" one node, its own "HeatFlux" and "TotalForce" are the conductivity table "K"
class LbcAmplitudeTest : public LbcDeckTest {
  protected:
    LbcAmplitudeTest() {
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
            .FieldTable("T3", {{"t", "Time"}}, {{"a", ""}}, {0, 1, 1, 11, 2, 21})
            .FieldTable("T5", {{"t", "Time"}}, {{"a", ""}}, {0, 1, 1, 11, 2, 21, 3, 31, 4, 41})
            .FieldTable("V", {{"t", "Time"}}, {{"x", ""}, {"y", ""}, {"z", ""}},
                        {0, 1, 0, 5, 1, 2, 0, 0})
            .FieldTable("K", {{"t", "Time"}}, {{"k", "Thermal_Conductivity"}}, {0, 1, 1, 2});
        NodalLoad("L3").SetField("TotalForce", "T3");
        NodalLoad("L5").SetField("TotalForce", "T5");
        builder.Load("Bare", "ComponentForce", "*CLOAD", "Force").SetField("TotalForce", "T3");
        NodalLoad("Spot", {"TotalForce"}).SetField("TotalForce", "T3");
        Distribution("Spot").locations[0].tables = {builder.Find(EntityKind::FieldTable, "V")};
        NodalLoad("Heat").SetField("HeatFlux", "K").SetField("TotalForce", "K");
        LoadModel();
    }

    Memhost::HostBuilder& NodalLoad(const std::string& name,
                                    std::vector<std::string> properties = {"Magnitude"}) {
        return builder.Load(name, "ComponentForce", "*CLOAD", "Force")
            .Distribute(std::move(properties))
            .Location(0, 1, 0, {1.0});
    }
    Memhost::LbcDistribution& Distribution(const std::string& name) {
        return *db->Entity(builder.Find(EntityKind::Lbc, name)).distribution;
    }

    // Amplitude requests in order: (load index, amplitude name, property, column).
    struct Request {
        int load;
        const char* name;
        const char* property;
        int column;
    };
    std::string Written(const std::vector<Request>& requests) {
        return Fragment([&](wabDeck& deck) {
            for (const Request& request : requests) {
                writeLbcAmplitude(LbcAt(1, request.load), request.name, request.property, deck,
                                  request.column);
            }
        });
    }
};

TEST_F(LbcAmplitudeTest, EightValuesToALineWithACommaAfterAllButTheLast) {
    EXPECT_EQ(Written({{0, "A3", "TotalForce", 1}, {1, "A5", "TotalForce", 1}}),
              Golden("lbc/amplitude_layout.inp"));
}

TEST_F(LbcAmplitudeTest, ANameIsWrittenOncePerExportAndKeptEvenWhenNothingIsWritten) {
    const std::string a3 =
        "*AMPLITUDE, Name=A3, DEFINITION=TABULAR\n"
        " 0., 1., 1., 11., 2., 21.\n";
    const struct {
        const char* label;
        std::vector<Request> requests;
        std::string expected;
    } cases[] = {
        {"same name twice", {{0, "A3", "TotalForce", 1}, {1, "A3", "TotalForce", 1}}, a3},
        {"names differ in case",
         {{0, "A3", "TotalForce", 1}, {0, "a3", "TotalForce", 1}},
         a3 + "*AMPLITUDE, Name=a3_1" + a3.substr(a3.find(", DEFINITION"))},
        {"column missing, then there",
         {{0, "A3", "TotalForce", 2}, {0, "A3", "TotalForce", 1}},
         ""},
        {"no locations, then a load with",
         {{2, "A3", "TotalForce", 1}, {0, "A3", "TotalForce", 1}},
         ""},
        {"column 0", {{0, "A3", "TotalForce", 0}}, ""},
        {"deck-safe name",
         {{0, "A,B=C\n*D", "TotalForce", 1}},
         "*AMPLITUDE, Name=A_B_C_*D" + a3.substr(a3.find(", DEFINITION"))},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Written(c.requests), c.expected) << c.label;
    }
}

// The first location's own table of the property wins over the load's table of that name; the
// requested column of a vector table is written.
TEST_F(LbcAmplitudeTest, TheLocationsTableComesBeforeTheLoads) {
    EXPECT_EQ(Written({{3, "VY", "TotalForce", 2}}),
              "*AMPLITUDE, Name=VY, DEFINITION=TABULAR\n"
              " 0., 0., 1., 0.\n");
}

// Heat-energy factors go to the copy written for a heat-energy property only.
TEST_F(LbcAmplitudeTest, HeatEnergyTablesAreConvertedOthersNot) {
    PelmorOrvia::UnitsConverter& converter = PelmorOrvia::UnitsConverter::Instance();
    converter.SetSourceSystem(6);
    converter.SetTargetSystem(6);
    converter.SetMode(1);
    converter.SetUseBtu(true);
    EXPECT_EQ(Written({{4, "H", "HeatFlux", 1}, {4, "F", "TotalForce", 1}}),
              "*AMPLITUDE, Name=H, DEFINITION=TABULAR\n"
              " 0., 9338.03114719158, 1., 18676.06229438316\n"
              "*AMPLITUDE, Name=F, DEFINITION=TABULAR\n"
              " 0., 1., 1., 2.\n");
}

// Stands in for a step writer whose constraint asks for the amplitude "A3" of step 1's first LBC.
int AmplitudeHistory(PelmorOrvia::wabSolHisData&, wabDeck& deck) {
    PelmorOrvia::StepManager& steps = deck.model->GetActiveSolution()->GetStepManager();
    writeLbcAmplitude(LbcDeckTest::LbcCursor(steps.GetStep(0).lbcs.get(), 0), "A3", "TotalForce",
                      deck, 1);
    return 0;
}

// The names belong to one export: a later export without the loads section (whose model data
// would empty the list) still writes every amplitude it asks for.
TEST_F(LbcAmplitudeTest, EveryExportWritesItsOwnAmplitudes) {
    writers.historySteps = AmplitudeHistory;
    const char loadsOff[7] = {1, 1, 1, 0, 1, 1, 1};
    for (const char* flags : {kAllSections, loadsOff}) {
        // "Bare" has no locations: with the loads section it is a skipped item.
        ASSERT_EQ(WriteDeck("amplitudes.inp", 0, 0, flags),
                  flags == kAllSections ? PelmorOrvia::kItemsSkipped : 0);
        EXPECT_NE(Deck("amplitudes.inp").find("*AMPLITUDE, Name=A3, DEFINITION=TABULAR\n"),
                  std::string::npos)
            << (flags == kAllSections ? "loads on" : "loads off");
    }
}

TEST(TableColumnHasValue, AnyNonZeroValueOfAnExistingColumn) {
    using PelmorOrvia::FieldVariable;
    using PelmorOrvia::Table;
    const Table table("v", {FieldVariable("t", 0)},
                      {FieldVariable("x", 0), FieldVariable("y", 0), FieldVariable("z", 0)},
                      {{0}, {1}, {2}}, {{0, 0, 0}, {0, 0, -3}, {4, 0, 0}}, 0, 0);
    const struct {
        int column;
        bool expected;
    } cases[] = {{1, true}, {2, false}, {3, true}, {4, false}, {0, false}, {-1, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(tableColumnHasValue(table, c.column), c.expected) << c.column;
    }
    EXPECT_FALSE(tableColumnHasValue(Table(), 1));
}

}  // namespace
