#include <gtest/gtest.h>

#include <string>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"

// Keyword lines in the shapes a deck takes, judged by ccx: a parameter given twice with two values
// (ccx keeps the first NAME of a *MATERIAL and the last MATERIAL of a *SOLID SECTION), a value in
// quotes (ccx keeps the quotes), a parameter no reader knows on a *MATERIAL line (ccx reads
// the material without it), and a *MATERIAL without its NAME. The import names the keyword line
// of each; where ccx runs the deck as
// given, it reads the deck so that the re-export computes the same, or the line is named.

namespace keyword_line_shapes {

// The bar of two bricks pulled along x at its far end, its material and section lines given.
std::string Bar(const std::string& materials, const std::string& section) {
    return "*HEADING\nbar\n" + ModelRoundTrip::kTwoBrickBar + materials + section +
           "*BOUNDARY\nFIX, 1, 1\n1, 2, 3\n4, 3, 3\n5, 2, 2\n*STEP\n*STATIC\n*CLOAD\nTIP, 1, "
           "100.\n*NODE PRINT, NSET=TIP\nU\n*END STEP\n";
}

const char* const kSection = "*SOLID SECTION, ELSET=BAR, MATERIAL=M\n";

struct Case {
    const char* name;
    std::string deck;
    // The message at the line that begins with atLine.
    const char* named;
    const char* atLine;
    // Whether the re-export computes what ccx computes from the deck (else the deck is refused by
    // ccx, or the import holds another reading it names).
    bool solvedAlike;
};

class KeywordLineShapes : public ::testing::TestWithParam<Case> {};

TEST_P(KeywordLineShapes, AreNamedAtTheirLine) {
    const Case& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("model.inp", c.deck);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(trip.first.done) << ::testing::PrintToString(trip.first.status);
    const std::string listing = ModelRoundTrip::ReadText(scratch.Folder() / "model.lis");
    ModelRoundTrip::ExpectListed(listing, c.deck, std::string("model.inp, line @: ") + c.named,
                                 c.atLine);
    if (!c.solvedAlike) {
        return;
    }
    ASSERT_TRUE(trip.exported) << ::testing::PrintToString(trip.exportStatus);
    ModelRoundTrip::ExpectSolvedAlike(deck, trip.exportedDeck);
}

const Case kCases[] = {
    // ccx names the material by the first NAME, as the import does.
    {"MaterialNameTwice", Bar("*MATERIAL, NAME=M, NAME=X\n*ELASTIC\n200000., 0.3\n", kSection),
     "*MATERIAL gives NAME twice, 'M' and then 'X'", "*MATERIAL", true},
    // ccx takes the last MATERIAL (M, the steel); the import keeps the first (the aluminium).
    {"SectionMaterialTwice",
     Bar("*MATERIAL, NAME=M\n*ELASTIC\n200000., 0.3\n*MATERIAL, NAME=AL\n*ELASTIC\n70000., "
         "0.33\n",
         "*SOLID SECTION, ELSET=BAR, MATERIAL=AL, MATERIAL=M\n"),
     "*SOLID SECTION gives MATERIAL twice, 'AL' and then 'M'", "*SOLID SECTION", false},
    {"QuotedName", Bar("*MATERIAL, NAME=\"M\"\n*ELASTIC\n200000., 0.3\n", kSection),
     "*MATERIAL gives NAME the value '\"M\"' with quotes", "*MATERIAL", false},
    {"UnknownMaterialParameter",
     Bar("*MATERIAL, NAME=M, ZZPLANTED=7\n*ELASTIC\n200000., 0.3\n", kSection),
     "*MATERIAL parameter ZZPLANTED is not read by the import: the block is read without it",
     "*MATERIAL", true},
    // ccx reads a second material without NAME as none the section could name, and computes
    // with the steel; the import leaves it out, its *ELASTIC never given to the steel.
    {"MaterialWithoutName",
     Bar("*MATERIAL, NAME=M\n*ELASTIC\n200000., 0.3\n*Material\n*ELASTIC\n70000., 0.33\n",
         kSection),
     "*MATERIAL has no NAME, which the solver needs: the block is left out", "*Material", true},
    // ccx stops on a *HYPERELASTIC without its model; the host holds no law without one.
    {"HyperelasticWithoutModel",
     Bar("*MATERIAL, NAME=M\n*HYPERELASTIC, N=1\n3.488, 2.163, 0.001\n", kSection),
     "*HYPERELASTIC names no model", "*HYPERELASTIC", false},
};

INSTANTIATE_TEST_SUITE_P(Shapes, KeywordLineShapes, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace keyword_line_shapes
