#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"
#include "TestPaths.h"

// Decks in the style a meshing pre-processor writes (tests/data/roundtrip/preprocessor): bricks
// with springs and a mass beside them (in the order the export writes them, so that the host of
// the re-export lists its collectors as the deck's does), boundary and load sets named per step and
// defined between the steps, a gravity on an element set in the second step, one curve under loads
// of negated values and directions. Each comes back from the export as it went in (the host of the
// re-export is the deck's), writes its one curve once, and computes in ccx what the deck computes;
// the second step's reaction on the supports is the hand value. (FixedPointRoundTripTest takes the
// folder through three trips.)
//
// What they held: the export's EALL lists the element blocks only, not the springs, so a deck
// with springs read its EALL back as a group of the user's, and a gravity the export wrote on
// EALL as a load on that group (a set named for the load on the next trip); and a *BOUNDARY
// under an amplitude that gives no value, which holds its DOFs at 0, was written as empty blocks:
// the step's supports were gone, and ccx found no solution.

namespace preprocessor_decks {
namespace {

namespace fs = std::filesystem;

// The gravity (9810 down) of the bricks, two of 0.00785 each, and of the 0.01 mass, with the
// 50 down at the top; the supports take all of it but the quarter of the bricks' weight that
// lands on the support nodes themselves.
constexpr double kBrickWeight = 2.0 * 0.00785 * 9810.0;
constexpr double kMassWeight = 0.01 * 9810.0;
constexpr double kForce = 50.0;

struct DeckCase {
    const char* deck;
    // The second step's total reaction of the supports along z.
    double reaction;
};

const DeckCase kCases[] = {
    {"gravity-on-every-element", kForce + kMassWeight + 0.75 * kBrickWeight},
    // Beside the gravity, a pressure of 1 on the top face of 1 by 1.
    {"gravity-on-writers-eall", kForce + kMassWeight + 0.75 * kBrickWeight + 1.0},
    {"zero-boundary-amplitude-range", kForce},
    {"zero-boundary-amplitude-lines", kForce},
};

int CountOf(const std::string& text, const std::string& what) {
    int count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++count;
    }
    return count;
}

TEST(PreprocessorDecks, ComeBackAsTheyWentInAndComputeWhatTheDeckComputes) {
    for (const DeckCase& c : kCases) {
        SCOPED_TRACE(c.deck);
        RoundTrip::Scratch scratch;
        const fs::path deck = scratch.Folder() / (std::string(c.deck) + ".inp");
        fs::copy_file(fs::path(orvia_test::kTestDataDir) / "roundtrip" / "preprocessor" /
                          (std::string(c.deck) + ".inp"),
                      deck);
        const RoundTrip::Trip trip = RoundTrip::Run(deck);
        ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
        EXPECT_EQ(ModelRoundTrip::ModelDifference(trip), "");
        const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
        // One curve, RAMP, whatever the sign of the values and directions under it.
        EXPECT_EQ(CountOf(exported, "\n*AMPLITUDE"), 1) << exported;
        // The export's own EALL never comes back as a group to write again.
        EXPECT_EQ(CountOf(exported, "ORVIA_EALL"), 0) << exported;
        if (!RoundTrip::HaveCcx()) {
            continue;
        }
        std::vector<RoundTrip::DatBlock> results;
        EXPECT_EQ(ModelRoundTrip::SolverDifference(deck, trip.exportedDeck, &results), "");
        ASSERT_FALSE(results.empty());
        const RoundTrip::DatBlock& last = results.back();
        ASSERT_NE(last.heading.find("total force"), std::string::npos) << last.heading;
        ASSERT_EQ(last.rows.size(), 1U);
        ASSERT_EQ(last.rows[0].size(), 3U);
        EXPECT_NEAR(last.rows[0][2], c.reaction, 1e-5 * c.reaction);
    }
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed: the decks were not solved";
    }
}

}  // namespace
}  // namespace preprocessor_decks
