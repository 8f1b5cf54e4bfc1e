#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"
#include "TestPaths.h"

// A step's *CONTROLS comes back as the deck gives it and computes as it went; a *GAP the import
// does not read takes its contact behaviour and friction with it, never an interaction's.

namespace {

namespace fs = std::filesystem;

// The column of two bricks of roundtrip/models/controls.inp: pulled along z by 4 x 1000 in its
// first step and 4 x 2000 in its second (E 210000, no lateral contraction, length 2, area 1),
// each step under its own controls.
TEST(StepControlsRoundTrip, ControlsComeBackAndTheColumnStretchesAsByHand) {
    RoundTrip::Scratch scratch;
    const fs::path deck = scratch.Folder() / "controls.inp";
    fs::copy_file(fs::path(orvia_test::kTestDataDir) / "roundtrip" / "models" / "controls.inp",
                  deck);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
    for (const char* written :
         {"*CONTROLS, PARAMETERS=TIME INCREMENTATION\n         4 ,         8,\n",
          "*CONTROLS, PARAMETERS=FIELD ,FIELD=DISPLACEMENT\n 0.005 , 0.01 ,  , \n"}) {
        EXPECT_NE(exported.find(written), std::string::npos) << written << exported;
    }
    fs::path listing = deck;
    EXPECT_EQ(ModelRoundTrip::ReadText(listing.replace_extension(".lis")).find("WARNING"),
              std::string::npos);
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    std::vector<RoundTrip::DatBlock> blocks;
    EXPECT_EQ(ModelRoundTrip::SolverDifference(deck, trip.exportedDeck, &blocks), "");
    ASSERT_EQ(blocks.size(), 2u);
    for (std::size_t step = 0; step < blocks.size(); ++step) {
        const double stretch = (step + 1) * 4000.0 * 2.0 / 210000.0;
        ASSERT_EQ(blocks[step].rows.size(), 4u);
        for (const std::vector<double>& row : blocks[step].rows) {
            ASSERT_EQ(row.size(), 4u);
            EXPECT_NEAR(row[3], stretch, 1e-6 * stretch) << "node " << row[0];
        }
    }
}

// Gap elements as the deck writer writes them beside a brick: each *GAP with its *SURFACE
// BEHAVIOR and *FRICTION. The import reads no gap (the elements, their *GAP and its contact are
// named and left out, the brick comes in), and the second gap's behaviour is never a block given
// again in an interaction.
TEST(GapsRoundTrip, AGapsContactGoesWithTheGap) {
    RoundTrip::Scratch scratch;
    const fs::path deck = scratch.Write(
        "gaps.inp",
        "*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n5, 0., 0., 1.\n"
        "6, 1., 0., 1.\n7, 1., 1., 1.\n8, 0., 1., 1.\n9, 2., 0., 0.\n10, 3., 0., 0.\n"
        "*ELEMENT, TYPE=C3D8, ELSET=BRICK\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
        "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
        "*SOLID SECTION, ELSET=BRICK, MATERIAL=STEEL\n"
        "*ELEMENT, TYPE=GAPUNI, ELSET=ORVIA_Open\n11, 2, 9\n"
        "*ELEMENT, TYPE=GAPUNI, ELSET=ORVIA_Closed\n12, 9, 10\n"
        "*GAP, ELSET=ORVIA_Open\n  0.5,\n*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=HARD\n"
        "*FRICTION, ELASTIC SLIP= 0.\n  ,\n"
        "*GAP, ELSET=ORVIA_Closed\n -0.1,\n*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=LINEAR\n"
        "  1000.\n*FRICTION, ELASTIC SLIP= 0.\n  ,\n"
        "*STEP\n*STATIC\n*END STEP\n");
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(trip.first.done) << ::testing::PrintToString(trip.first.status);
    fs::path listingPath = deck;
    const std::string listing = ModelRoundTrip::ReadText(listingPath.replace_extension(".lis"));
    for (const char* named :
         {"line 24: *SURFACE BEHAVIOR belongs to the *GAP at", "line 25: *FRICTION belongs to",
          "line 29: *SURFACE BEHAVIOR belongs to the *GAP at", "line 31: *FRICTION belongs to",
          "element type GAPUNI is not one the import reads"}) {
        EXPECT_NE(listing.find(named), std::string::npos) << named << "\n" << listing;
    }
    EXPECT_EQ(listing.find("given again"), std::string::npos) << listing;
    EXPECT_EQ(listing.find("no contact pair the host got uses"), std::string::npos) << listing;
}

}  // namespace
