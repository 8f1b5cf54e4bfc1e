#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"

// Output requests of one static step over the two-brick bar: the export writes each request as
// the deck gave it (*... PRINT to the data file, *... FILE to the results file, *... OUTPUT to
// the database, on its set, with its variables and options); the second host holds the first
// host's requests, and where the deck prints numbers ccx computes the same ones from both decks.

namespace {

const char* const kRequestSteel =
    "*NSET, NSET=NALL, GENERATE\n1, 12\n*ELSET, ELSET=EALL\n1, 2\n"
    "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
    "*SOLID SECTION, ELSET=BAR, MATERIAL=STEEL\n"
    "*BOUNDARY\nFIX, 1, 3\n"
    "*STEP\n*STATIC\n*CLOAD\nTIP, 1, 100.\n";

// The export's request lines: from the step's last comment line to *END STEP.
std::string RequestLines(const std::string& deck) {
    const std::size_t end = deck.rfind("*END STEP");
    const std::size_t comment = deck.rfind("**%\n", end);
    if (end == std::string::npos || comment == std::string::npos) {
        return std::string();
    }
    return deck.substr(comment + 4, end - comment - 4);
}

struct RequestCase {
    const char* label;
    const char* requests;  // the step's request lines in the deck
    const char* written;   // the export's request lines
    bool printed;          // the deck prints numbers for ccx to compare
};

class OutputRequestsRoundTrip : public ::testing::TestWithParam<RequestCase> {};

TEST_P(OutputRequestsRoundTrip, ComeBackAsTheDeckAskedForThem) {
    const RequestCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("bar.inp", std::string(ModelRoundTrip::kTwoBrickBar) +
                                                   kRequestSteel + c.requests + "*END STEP\n");
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    EXPECT_EQ(ModelRoundTrip::UnknownModelWrites(trip.first.unknownWrites),
              std::set<std::string>());
    // Both imports read every keyword of their deck: the export's own lines come back.
    for (const auto& read : {deck, trip.exportedDeck}) {
        const std::string listing =
            ModelRoundTrip::ReadText(std::filesystem::path(read).replace_extension(".lis"));
        EXPECT_EQ(listing.find("WARNING"), std::string::npos) << read << "\n" << listing;
    }
    EXPECT_EQ(ModelRoundTrip::ModelDifference(trip), "");
    EXPECT_EQ(RequestLines(ModelRoundTrip::ReadText(trip.exportedDeck)), c.written);
    if (!c.printed) {
        return;
    }
    ModelRoundTrip::ExpectSolvedAlike(deck, trip.exportedDeck);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, OutputRequestsRoundTrip,
    ::testing::Values(
        // Each request comes back as its own block, as the deck gave it.
        RequestCase{"PrintTwoGroupsOnOneSet",
                    "*NODE PRINT, NSET=TIP\nU, RF\n*EL PRINT, ELSET=BAR\nS, E\n",
                    "*NODE PRINT, NSET=TIP\n U, RF\n*EL PRINT, ELSET=BAR\n S, E\n", true},
        RequestCase{"PrintGroupsOnTheirOwnSets",
                    "*NODE PRINT, NSET=TIP\nU\n*NODE PRINT, NSET=FIX\nRF\n",
                    "*NODE PRINT, NSET=TIP\n U\n*NODE PRINT, NSET=FIX\n RF\n", true},
        // A bare keyword line asks for nothing and comes back as nothing.
        RequestCase{"ResultsFileOnly",
                    "*NODE FILE, NSET=TIP\nU\n*EL FILE, ELSET=BAR\nS\n*NODE PRINT\n",
                    "*NODE FILE, NSET=TIP\n U\n*EL FILE, ELSET=BAR\n S\n", false},
        RequestCase{"DatabaseAndDataFile",
                    "*OUTPUT, FIELD\n*NODE OUTPUT, NSET=TIP\nU\n*ELEMENT OUTPUT, ELSET=BAR\nS\n"
                    "*NODE PRINT, NSET=TIP\nU\n*EL PRINT, ELSET=BAR\nS\n",
                    "*OUTPUT, FIELD\n*NODE OUTPUT, NSET=TIP\n U\n*ELEMENT OUTPUT, ELSET=BAR\n S\n"
                    "*NODE PRINT, NSET=TIP\n U\n*EL PRINT, ELSET=BAR\n S\n",
                    true},
        // The deck's sets of every node and element are the writer's own: the requests on them
        // ask for the whole model, which the data file names again (ccx prints no request
        // without a set).
        RequestCase{"PrintOnTheWholeModelSets",
                    "*NODE PRINT, NSET=NALL\nU\n*EL PRINT, ELSET=EALL\nS\n",
                    "*NODE PRINT, NSET=NALL\n U\n*EL PRINT, ELSET=EALL\n S\n", true},
        // A request without a set asks for the whole model too.
        RequestCase{"PrintWithoutASet", "*NODE PRINT\nU\n", "*NODE PRINT, NSET=NALL\n U\n", false},
        // TOTALS=YES and SUMMARY=NO stay (ccx prints the totals of the set's reactions).
        RequestCase{"TotalsAndSummary", "*NODE PRINT, NSET=FIX, TOTALS=YES, SUMMARY=NO\nRF\n",
                    "*NODE PRINT, NSET=FIX, TOTALS=YES, SUMMARY=NO\n RF\n", true},
        // Totals alone, and the totals of element lines, stay as the deck asked for them (ccx
        // prints the totals and no node's or element's own values).
        RequestCase{"NodeTotalsOnly", "*NODE PRINT, NSET=FIX, TOTALS=ONLY\nRF\n",
                    "*NODE PRINT, NSET=FIX, TOTALS=ONLY\n RF\n", true},
        RequestCase{"ElementTotals", "*EL PRINT, ELSET=BAR, TOTALS=YES\nS\n",
                    "*EL PRINT, ELSET=BAR, TOTALS=YES\n S\n", true},
        RequestCase{"ElementTotalsOnly", "*EL PRINT, ELSET=BAR, TOTALS=ONLY\nS\n",
                    "*EL PRINT, ELSET=BAR, TOTALS=ONLY\n S\n", true},
        // Every other option the host holds, and the solver's defaults, which add nothing.
        RequestCase{"NodeFileTotalsOnly", "*NODE FILE, NSET=FIX, TOTALS=ONLY\nRF\n",
                    "*NODE FILE, NSET=FIX, TOTALS=ONLY\n RF\n", false},
        RequestCase{"NodeFileLocalDirections", "*NODE FILE, NSET=TIP, GLOBAL=NO\nU\n",
                    "*NODE FILE, GLOBAL=NO, NSET=TIP\n U\n", false},
        RequestCase{"ElementFileDirections", "*EL FILE, ELSET=BAR, DIRECTIONS=YES\nS\n",
                    "*EL FILE, DIRECTIONS=YES, ELSET=BAR\n S\n", false},
        RequestCase{"SolverDefaults",
                    "*NODE PRINT, NSET=FIX, TOTALS=NO, SUMMARY=YES\nRF\n"
                    "*EL PRINT, ELSET=BAR, TOTALS=NO\nS\n",
                    "*NODE PRINT, NSET=FIX\n RF\n*EL PRINT, ELSET=BAR\n S\n", true},
        RequestCase{"NodeAndElementTotalsOnly",
                    "*NODE PRINT, NSET=FIX, TOTALS=ONLY\nRF\n"
                    "*EL PRINT, ELSET=BAR, TOTALS=ONLY\nS\n",
                    "*NODE PRINT, NSET=FIX, TOTALS=ONLY\n RF\n"
                    "*EL PRINT, ELSET=BAR, TOTALS=ONLY\n S\n",
                    true},
        // A FREQUENCY comes back where the deck gave it, on its own request.
        RequestCase{"FrequencyOnOneRequest",
                    "*NODE PRINT, NSET=TIP\nU\n*EL PRINT, ELSET=BAR, FREQUENCY=1\nS\n",
                    "*NODE PRINT, NSET=TIP\n U\n*EL PRINT, ELSET=BAR, FREQUENCY=         1\n S\n",
                    true}),
    [](const ::testing::TestParamInfo<RequestCase>& info) { return info.param.label; });

// Requests of one step that give TOTALS differently: each comes back with its own, nothing is
// named, and ccx prints the same tables from the deck and its re-export.
TEST(OutputRequestsRoundTripTotals, RequestsOfOneStepThatGiveOtherTotalsKeepTheirOwn) {
    const struct {
        const char* label;
        const char* requests;
        const char* written;
    } cases[] = {
        {"YES then ONLY",
         "*NODE PRINT, NSET=TIP, TOTALS=YES\nU\n*NODE PRINT, NSET=FIX, TOTALS=ONLY\nRF\n",
         "*NODE PRINT, NSET=TIP, TOTALS=YES\n U\n*NODE PRINT, NSET=FIX, TOTALS=ONLY\n RF\n"},
        {"none then ONLY, on a file request",
         "*NODE FILE\nU\n*NODE PRINT, NSET=FIX, TOTALS=ONLY\nRF\n",
         "*NODE FILE\n U\n*NODE PRINT, NSET=FIX, TOTALS=ONLY\n RF\n"},
        {"element requests", "*EL PRINT, ELSET=BAR, TOTALS=ONLY\nS\n*EL PRINT, ELSET=BAR\nE\n",
         "*EL PRINT, ELSET=BAR, TOTALS=ONLY\n S\n*EL PRINT, ELSET=BAR\n E\n"},
        {"none then YES", "*NODE PRINT, NSET=TIP\nU\n*NODE PRINT, NSET=FIX, TOTALS=YES\nRF\n",
         "*NODE PRINT, NSET=TIP\n U\n*NODE PRINT, NSET=FIX, TOTALS=YES\n RF\n"},
        {"node and element apart",
         "*NODE PRINT, NSET=TIP, TOTALS=ONLY\nRF\n*EL PRINT, ELSET=BAR, TOTALS=YES\nS\n",
         "*NODE PRINT, NSET=TIP, TOTALS=ONLY\n RF\n*EL PRINT, ELSET=BAR, TOTALS=YES\n S\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        RoundTrip::Scratch scratch;
        const std::string text =
            std::string(ModelRoundTrip::kTwoBrickBar) + kRequestSteel + c.requests + "*END STEP\n";
        const auto deck = scratch.Write("bar.inp", text);
        const RoundTrip::Trip trip = RoundTrip::Run(deck);
        ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
        const std::string listing =
            ModelRoundTrip::ReadText(std::filesystem::path(deck).replace_extension(".lis"));
        EXPECT_EQ(listing.find("WARNING"), std::string::npos) << listing;
        EXPECT_EQ(listing.find("TOTALS="), std::string::npos) << listing;
        EXPECT_EQ(RequestLines(ModelRoundTrip::ReadText(trip.exportedDeck)), c.written);
        if (RoundTrip::HaveCcx()) {
            EXPECT_EQ(ModelRoundTrip::SolverDifference(deck, trip.exportedDeck), "");
        }
    }
}

// A section on a set of sets: the writer defines the section's set by its collector's set, and
// the group of that name adds only elements the set lacks; listed twice, each element's stresses
// were printed twice (and a load on the set would act twice).
TEST(OutputRequestsRoundTripSets, ASectionsSetOfSetsListsEachElementOnce) {
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write(
        "bar.inp", std::string(ModelRoundTrip::kTwoBrickBar) +
                       "*ELSET, ELSET=BOTH\nBAR\n*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
                       "*SOLID SECTION, ELSET=BOTH, MATERIAL=STEEL\n*BOUNDARY\nFIX, 1, 3\n"
                       "*STEP\n*STATIC\n*CLOAD\nTIP, 1, 100.\n*EL PRINT, ELSET=BOTH\nS\n"
                       "*END STEP\n");
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    EXPECT_EQ(ModelRoundTrip::ModelDifference(trip), "");
    ModelRoundTrip::ExpectSolvedAlike(deck, trip.exportedDeck);
}

// TOTALS of node and element prints that differ from step to step, and a later step's own
// frequency: each step's requests come back in that step as the deck gave them, and ccx prints
// the same tables from the deck and its export.
TEST(OutputRequestsRoundTripTotals, EachStepKeepsItsOwnTotalsAndFrequency) {
    RoundTrip::Scratch scratch;
    const std::string text =
        std::string(ModelRoundTrip::kTwoBrickBar) + kRequestSteel +
        "*NODE PRINT, NSET=FIX, TOTALS=ONLY\nRF\n*EL PRINT, ELSET=BAR, TOTALS=YES\nS\n"
        "*END STEP\n*STEP\n*STATIC\n0.25, 1.\n*CLOAD\nTIP, 2, 50.\n"
        "*NODE PRINT, NSET=FIX, TOTALS=YES, FREQUENCY=2\nRF\n"
        "*EL PRINT, ELSET=BAR, TOTALS=ONLY, FREQUENCY=2\nS\n*END STEP\n";
    const auto deck = scratch.Write("bar.inp", text);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    EXPECT_EQ(ModelRoundTrip::ModelDifference(trip), "");
    const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
    const std::size_t second = exported.find("*STEP", exported.find("*END STEP"));
    ASSERT_NE(second, std::string::npos) << exported;
    const std::string first = exported.substr(0, second);
    const std::string later = exported.substr(second);
    EXPECT_NE(first.find("*NODE PRINT, NSET=FIX, TOTALS=ONLY\n RF\n"), std::string::npos)
        << exported;
    EXPECT_NE(first.find("*EL PRINT, ELSET=BAR, TOTALS=YES\n S\n"), std::string::npos) << exported;
    EXPECT_NE(later.find("*NODE PRINT, NSET=FIX, TOTALS=YES, FREQUENCY=         2\n RF\n"),
              std::string::npos)
        << exported;
    EXPECT_NE(later.find("*EL PRINT, ELSET=BAR, TOTALS=ONLY, FREQUENCY=         2\n S\n"),
              std::string::npos)
        << exported;
    ModelRoundTrip::ExpectSolvedAlike(deck, trip.exportedDeck);
}

}  // namespace
