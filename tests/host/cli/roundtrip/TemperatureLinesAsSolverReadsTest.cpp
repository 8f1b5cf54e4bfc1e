#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"
#include "TwoBrickBar.h"

// *TEMPERATURE lines in the shapes a deck takes: a value changed, a blank or missing temperature
// (the solver reads 0), a line without a comma, a field past the four a line holds on its first
// or a middle row, a target given again with another value, a block without lines, lower case
// and blanks around '='. Each deck is imported, exported and imported again; the import names
// exactly the line it does not read in full (or nothing), ccx computes the same from the deck and
// from its re-export, and the tip moves as free thermal expansion says.

namespace {

// Two C3D8 steel bricks along x (2 by 1 by 1), at 20 degrees and free to expand (held only
// against moving as a body), expanding from 20 degrees with 1.2e-5 per degree; ALLN every node,
// TIP the far end. history goes into the one static step.
std::string Heated(const std::string& history) {
    return std::string("*HEADING\nbar of two bricks\n") + orvia_test::kTwoBrickBarNodes +
           orvia_test::kTwoBrickBarElements +
           "*MATERIAL, NAME=M\n*ELASTIC\n200000., 0.3\n*EXPANSION, ZERO=20.\n1.2e-5\n"
           "*SOLID SECTION, ELSET=BAR, MATERIAL=M\n*NSET, NSET=ALLN, GENERATE\n1, 12, 1\n"
           "*NSET, NSET=TIP\n9, 10, 11, 12\n"
           "*INITIAL CONDITIONS, TYPE=TEMPERATURE\nALLN, 20.\n"
           "*BOUNDARY\n1, 1, 3\n4, 1, 1\n4, 3, 3\n5, 1, 2\n8, 1, 1\n*STEP\n*STATIC\n" +
           history + "*NODE PRINT, NSET=TIP\nU\n*END STEP\n";
}

// The x displacement of node 9 (the first tip node) in the last displacement table.
double TipStretch(const std::vector<RoundTrip::DatBlock>& blocks) {
    double stretch = 0.0;
    for (const RoundTrip::DatBlock& block : blocks) {
        if (block.heading.find("displacements") != std::string::npos && !block.rows.empty() &&
            block.rows.front().size() >= 2) {
            stretch = block.rows.front()[1];
        }
    }
    return stretch;
}

struct TemperatureCase {
    const char* name;
    std::string history;
    // What the import's listing says of the deck's line ("@" stands for the number of the line
    // that begins with atLine), or empty when it warns of nothing.
    std::string named;
    const char* atLine;
    // The tip's stretch: 1.2e-5 times the temperature rise from 20 times the length 2.
    double stretch;
    // Whether ccx runs the deck as given; one it refuses is right to be named, and its re-export
    // is not compared.
    bool solved = true;
};

class TemperatureLinesAsSolverReads : public ::testing::TestWithParam<TemperatureCase> {};

TEST_P(TemperatureLinesAsSolverReads, NamedWhereNotReadAndSolvedAlike) {
    const TemperatureCase& c = GetParam();
    const std::string text = Heated(c.history);
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("model.inp", text);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    const std::string listing = ModelRoundTrip::ReadText(scratch.Folder() / "model.lis");
    ModelRoundTrip::ExpectListed(listing, text, c.named, c.atLine);
    if (!c.solved) {
        return;
    }
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    std::vector<RoundTrip::DatBlock> results;
    EXPECT_EQ(ModelRoundTrip::SolverDifference(deck, trip.exportedDeck, &results), "");
    EXPECT_NEAR(TipStretch(results), c.stretch, 1e-9);
}

const TemperatureCase kCases[] = {
    {"Given", "*TEMPERATURE\nALLN, 120.\n", "", nullptr, 2.4e-3},
    {"ValueChanged", "*TEMPERATURE\nALLN, 70.\n", "", nullptr, 1.2e-3},
    {"BlankTemperature", "*TEMPERATURE\nALLN,\n", "", nullptr, -4.8e-4},
    {"NoCommaAndNoTemperature", "*TEMPERATURE\nALLN\n", "", nullptr, -4.8e-4},
    // The solver reads "ALLN120." and refuses the deck: the line is named, and not compared.
    {"NoCommaWithBlanks", "*TEMPERATURE\n   ALLN    120.\n",
     "line @: the line has no comma: the solver reads it as the one field 'ALLN120.'", "   ALLN",
     0.0, false},
    {"BlankGradients", "*TEMPERATURE\nALLN, 120., , \n", "", nullptr, 2.4e-3},
    {"FieldPastTheFourthOnTheFirstRow", "*TEMPERATURE\nALLN, 120., 0., 0., 7.\n",
     "line @: *TEMPERATURE data line: field 5 ('7.') is not read by the import", "ALLN, 120.",
     2.4e-3},
    {"FieldPastTheFourthOnAMiddleRow", "*TEMPERATURE\nALLN, 70.\nTIP, 70., 0., 0., 9.\n1, 70.\n",
     "line @: *TEMPERATURE data line: field 5 ('9.') is not read by the import", "TIP, 70.",
     1.2e-3},
    // The later line for the same nodes replaces the earlier one, as the solver takes it.
    {"SameTargetAgain", "*TEMPERATURE\nALLN, 120.\nALLN, 70.\n", "", nullptr, 1.2e-3},
    // Without a line the block changes no temperature.
    {"NoDataLine", "*TEMPERATURE\n", "", nullptr, 0.0},
    {"LowerCase", "*temperature\nalln, 120.\n", "", nullptr, 2.4e-3},
    {"BlanksAroundEquals", "*TEMPERATURE, OP = NEW\nALLN, 120.\n", "", nullptr, 2.4e-3},
};

INSTANTIATE_TEST_SUITE_P(Shapes, TemperatureLinesAsSolverReads, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
