#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"

// ccx reads one output frequency for every request of a step, print and file alike: the last
// FREQUENCY a request of the step gives, kept in the next steps until a request gives another.
// Over three steps of four increments each, the bar pulled harder each step, both decks print
// the tip's displacements at the same increments: every second one while FREQUENCY=2 is in
// force (a later request without FREQUENCY keeps it), every one once FREQUENCY=1 is given.

namespace {

const char* const kSteel =
    "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
    "*SOLID SECTION, ELSET=BAR, MATERIAL=STEEL\n*BOUNDARY\nFIX, 1, 3\n";

std::string Step(int load, const std::string& requests) {
    return "*STEP, NLGEOM, INC=100\n*STATIC, DIRECT\n0.25, 1.\n*CLOAD\nTIP, 1, " +
           std::to_string(load) + ".\n" + requests + "*END STEP\n";
}

TEST(OutputFrequencyRoundTrip, TheStepsLastFrequencyIsCarriedIntoTheNextSteps) {
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write(
        "bar.inp", std::string(ModelRoundTrip::kTwoBrickBar) + kSteel +
                       Step(100, "*NODE PRINT, NSET=TIP, FREQUENCY=2\nU\n*NODE FILE\nU\n") +
                       Step(200, "*NODE PRINT, NSET=TIP\nU\n") +
                       Step(300, "*NODE PRINT, NSET=TIP\nU\n*NODE FILE, FREQUENCY=1\nU\n"));
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    const std::string listing =
        ModelRoundTrip::ReadText(std::filesystem::path(deck).replace_extension(".lis"));
    EXPECT_EQ(listing.find("FREQUENCY"), std::string::npos) << listing;
    EXPECT_EQ(ModelRoundTrip::ModelDifference(trip), "");
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    std::vector<RoundTrip::DatBlock> blocks;
    EXPECT_EQ(ModelRoundTrip::SolverDifference(deck, trip.exportedDeck, &blocks), "");
    // Two prints in each of the first two steps, four in the last.
    std::vector<std::string> times;
    for (const RoundTrip::DatBlock& block : blocks) {
        times.push_back(block.heading.substr(block.heading.rfind(' ') + 1));
    }
    EXPECT_EQ(times, (std::vector<std::string>{"0.5000000E+00", "0.1000000E+01", "0.1500000E+01",
                                               "0.2000000E+01", "0.2250000E+01", "0.2500000E+01",
                                               "0.2750000E+01", "0.3000000E+01"}));
}

}  // namespace
