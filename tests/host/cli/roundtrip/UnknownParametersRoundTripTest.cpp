#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"
#include "TwoBrickBar.h"

// A keyword parameter the import does not know is taken off its line and named there, and the
// block is read without it, as ccx reads a name it does not know (it warns and reads the block):
// a set with an output frequency on it (a contact print's set in the solver's suite) still holds
// the supports and the loads that name it.

namespace {

// The deck's line number (from 1) of the line that starts with `text`; 0 when none does.
int LineOf(const std::string& deck, const std::string& text) {
    int line = 1;
    for (std::size_t at = 0; at < deck.size(); at = deck.find('\n', at) + 1, ++line) {
        if (deck.compare(at, text.size(), text) == 0) {
            return line;
        }
        if (deck.find('\n', at) == std::string::npos) {
            break;
        }
    }
    return 0;
}

// The bar held at x = 0 and pulled by 4 x 100 at x = 2, with a name planted on the keyword
// line of each kind of block it reads: both decks stretch it by about P L / (E A) = 400 * 2 /
// 210000.
TEST(UnknownParametersRoundTrip, BlocksAreReadWithoutTheNameAndComputeAsInTheDeck) {
    const std::vector<std::string> planted = {
        "*NSET, NSET=FIX, FREQUENCY=100",
        "*NSET, NSET=TIP, FOO",
        "*MATERIAL, NAME=STEEL, FOO=1",
        "*ELASTIC, FOO=BAR",
        "*SOLID SECTION, ELSET=BAR, MATERIAL=STEEL, FOO=2",
        "*STEP, FOO=3",
        "*STATIC, FOO",
        "*BOUNDARY, FOO=1",
        "*CLOAD, FOO=1",
        "*END STEP, FOO",
    };
    const std::string text = std::string(orvia_test::kTwoBrickBarNodes) +
                             orvia_test::kTwoBrickBarElements + planted[0] + "\n1, 4, 5, 8\n" +
                             planted[1] + "\n9, 10, 11, 12\n" + planted[2] + "\n" + planted[3] +
                             "\n210000., 0.3\n" + planted[4] + "\n" + planted[5] + "\n" +
                             planted[6] + "\n" + planted[7] + "\nFIX, 1, 3\n" + planted[8] +
                             "\nTIP, 1, 100.\n*NODE PRINT, NSET=TIP\nU\n" + planted[9] + "\n";
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("model.inp", text);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    std::filesystem::path listingPath = deck;
    listingPath.replace_extension(".lis");
    const std::string listing = ModelRoundTrip::ReadText(listingPath);
    for (const std::string& line : planted) {
        const std::string keyword = line.substr(0, line.find(','));
        const std::size_t name = line.rfind(", ") + 2;
        const std::string parameter = line.substr(name, line.find('=', name) - name);
        EXPECT_NE(listing.find("line " + std::to_string(LineOf(text, line)) + ": " + keyword +
                               " parameter " + parameter +
                               " is not read by the import: the block is read without it"),
                  std::string::npos)
            << line << "\n"
            << listing;
    }
    EXPECT_EQ(listing.find("block skipped"), std::string::npos) << listing;
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    std::vector<RoundTrip::DatBlock> blocks;
    EXPECT_EQ(ModelRoundTrip::SolverDifference(deck, trip.exportedDeck, &blocks), "");
    ASSERT_EQ(blocks.size(), 1u);
    ASSERT_EQ(blocks[0].rows.size(), 4u);
    for (const auto& row : blocks[0].rows) {
        EXPECT_NEAR(row.at(1), 400.0 * 2.0 / 210000.0, 0.1 * 400.0 * 2.0 / 210000.0)
            << "node " << row.at(0);
    }
}

}  // namespace
