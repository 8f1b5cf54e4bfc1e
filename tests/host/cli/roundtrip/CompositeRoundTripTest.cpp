#include <gtest/gtest.h>

#include <string>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"

// A composite *SHELL SECTION on a strip of two S8R shells held at one end and pushed up at the
// other: its plies (thickness, integration points, material, angle) come back as the deck gave
// them, and where ccx reads the plies it computes the same tip deflection from both decks.

namespace {

const std::string kCompositeStrip = std::string(ModelRoundTrip::kTwoShellStrip) +
                                    "*MATERIAL, NAME=SKIN\n*ELASTIC\n70000., 0.3\n"
                                    "*MATERIAL, NAME=CORE\n*ELASTIC\n7000., 0.3\n";

const char* const kPushedUp =
    "*BOUNDARY\nFIX, 1, 6\n"
    "*STEP\n*STATIC\n*CLOAD\nTIP, 3, 1.\n*NODE PRINT, NSET=TIP\nU\n*END STEP\n";

struct CompositeCase {
    const char* label;
    const char* section;  // the *SHELL SECTION block
    const char* written;  // the export's block
    bool solved;          // ccx reads the plies
};

class CompositeRoundTrip : public ::testing::TestWithParam<CompositeCase> {};

TEST_P(CompositeRoundTrip, ThePliesComeBack) {
    const CompositeCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("strip.inp", kCompositeStrip + c.section + kPushedUp);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    EXPECT_NE(trip.first.content.find("ply"), std::string::npos) << trip.first.content;
    EXPECT_EQ(ModelRoundTrip::ModelDifference(trip), "");
    const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
    EXPECT_NE(exported.find(c.written), std::string::npos) << exported;
    if (c.solved) {
        ModelRoundTrip::ExpectSolvedAlike(deck, trip.exportedDeck);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sections, CompositeRoundTrip,
    ::testing::Values(
        // A sandwich of plies along the section's own directions: no orientation field.
        CompositeCase{"SandwichAlongTheSection",
                      "*SHELL SECTION, ELSET=PLATE, COMPOSITE\n"
                      "0.2, 3, SKIN\n1.0, 3, CORE\n0.2, 3, SKIN\n",
                      "*SHELL SECTION, COMPOSITE, ELSET=PLATE, SECTION INTEGRATION=SIMPSON\n"
                      " 0.2,         3,SKIN\n"
                      " 1.,         3,CORE\n"
                      " 0.2,         3,SKIN\n",
                      true},
        // Blank integration points: the solver's three a ply.
        CompositeCase{"BlankIntegrationPoints",
                      "*SHELL SECTION, ELSET=PLATE, COMPOSITE\n"
                      "0.2,, SKIN\n1.0,, CORE\n0.2,, SKIN\n",
                      "*SHELL SECTION, COMPOSITE, ELSET=PLATE, SECTION INTEGRATION=SIMPSON\n"
                      " 0.2,         3,SKIN\n"
                      " 1.,         3,CORE\n"
                      " 0.2,         3,SKIN\n",
                      true},
        // Turned plies and Gauss points. (ccx reads a ply's fourth field as an orientation
        // name only.)
        CompositeCase{"TurnedPliesWithGaussPoints",
                      "*SHELL SECTION, ELSET=PLATE, COMPOSITE, SECTION INTEGRATION=GAUSS\n"
                      "0.25, 2, SKIN, 45.\n0.5, 2, CORE\n0.25, 2, SKIN, -45.\n",
                      "*SHELL SECTION, COMPOSITE, ELSET=PLATE, SECTION INTEGRATION=GAUSS\n"
                      " 0.25,         2,SKIN, 45.\n"
                      " 0.5,         2,CORE\n"
                      " 0.25,         2,SKIN,-45.\n",
                      false}),
    [](const ::testing::TestParamInfo<CompositeCase>& info) { return info.param.label; });

}  // namespace
