#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"
#include "TestPaths.h"

// Decks of the CalculiX test suite (tests/data/roundtrip/ccx-suite, with their origin) that try
// what a step or a contact law means to the solver: a frequency step about a preload
// (PERTURBATION), a support held where the step before left it (*BOUNDARY, FIXED, named), the
// EXPONENTIAL and TIED pressure-overclosure laws, reals with D exponents, and output requests
// (a variable in lower case, a temperature in a static step, named). Each is imported,
// exported and imported again; ccx runs the deck and its export and prints the same numbers, or
// the import's listing names what the host cannot hold. The contact decks are judged by the
// export's text: CalculiX does not read the writer's contact-pair layout.

namespace {

struct SuiteDeck {
    const char* deck;
    // Lines the export must hold.
    std::vector<std::string> written;
    // Texts the import's listing must hold (what it could not keep).
    std::vector<std::string> named;
    // Whether ccx runs the deck and its export: the export's contact pairs keep their layout of
    // one option a line, which CalculiX does not read.
    bool solved;
};

void PrintTo(const SuiteDeck& c, std::ostream* out) {
    *out << c.deck;
}

class SuiteDecksRoundTrip : public ::testing::TestWithParam<SuiteDeck> {};

TEST_P(SuiteDecksRoundTrip, ComputesAsTheDeckOrSaysWhyNot) {
    const SuiteDeck& c = GetParam();
    RoundTrip::Scratch scratch;
    const std::filesystem::path source =
        std::filesystem::path(orvia_test::kTestDataDir) / "roundtrip" / "ccx-suite" / c.deck;
    const std::filesystem::path deck = scratch.Folder() / c.deck;
    std::filesystem::copy_file(source, deck);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
    for (const std::string& line : c.written) {
        EXPECT_NE(exported.find(line), std::string::npos) << line << "\n" << exported;
    }
    std::filesystem::path listingPath = deck;
    listingPath.replace_extension(".lis");
    const std::string listing = ModelRoundTrip::ReadText(listingPath);
    for (const std::string& text : c.named) {
        EXPECT_NE(listing.find(text), std::string::npos) << text << "\n" << listing;
    }
    if (!c.solved) {
        return;
    }
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    EXPECT_EQ(ModelRoundTrip::SolverDifference(deck, trip.exportedDeck), "");
}

INSTANTIATE_TEST_SUITE_P(
    Decks, SuiteDecksRoundTrip,
    ::testing::Values(
        // The frequencies of the preloaded beam, near buckling, not of the unloaded one.
        SuiteDeck{"beamf2.inp", {"*STEP, PERTURBATION, NAME=FREQ_2\nFREQ_2\n*FREQUENCY"}, {}, true},
        // *BOUNDARY, FIXED is not held yet: the listing names the block it skips.
        SuiteDeck{
            "beampfix.inp", {}, {"line 362: *BOUNDARY block skipped: its parameter FIXED"}, false},
        SuiteDeck{"contact1.inp",
                  {"*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=EXPONENTIAL\n  1.5351E-07, 6.66666\n"},
                  {},
                  false},
        // TIED comes back; the second step's *CHANGE SURFACE BEHAVIOR is named and left out.
        SuiteDeck{"changesurfbeh.inp",
                  {"*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=TIED\n  1000000000.\n"},
                  {"line 71: *CHANGESURFACEBEHAVIOR is not supported by the import"},
                  false},
        // The beam's direction given with D exponents.
        SuiteDeck{"b31.inp", {}, {}, true},
        // The reactions of LEFT asked for in lower case come back, and ccx prints them again.
        SuiteDeck{"dloadlinIf.inp", {"*NODE PRINT, NSET=LEFT, FREQUENCY=1\n RF\n"}, {}, true},
        // The temperatures of a static step are not held: the listing names them at their line.
        SuiteDeck{"shell1lin.inp",
                  {"*NODE PRINT, NSET=NALL, FREQUENCY=1\n U\n"},
                  {"line 80: *NODE PRINT output variable NT is held for heat-transfer steps only"},
                  false}),
    [](const ::testing::TestParamInfo<SuiteDeck>& info) {
        const std::string name = info.param.deck;
        return name.substr(0, name.find('.'));
    });

}  // namespace
