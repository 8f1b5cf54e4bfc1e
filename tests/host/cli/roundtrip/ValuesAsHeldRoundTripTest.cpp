#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"
#include "TwoBrickBar.h"

// Values a deck gives come back as the deck gave them, however often the model goes there and
// back: a node force by its components, bit for bit; one amplitude curve as one *AMPLITUDE.

namespace {

const std::string kBar = std::string(orvia_test::kTwoBrickBarNodes) +
                         orvia_test::kTwoBrickBarElements +
                         "*NSET, NSET=NALL, GENERATE\n1, 12\n"
                         "*NSET, NSET=FIX\n1, 4, 5, 8\n*NSET, NSET=TIP\n9, 10, 11, 12\n"
                         "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
                         "*SOLID SECTION, ELSET=BAR, MATERIAL=STEEL\n";

// The (node, DOF) -> value of the *CLOAD data lines of a deck.
std::map<std::pair<int, int>, double> ForceLines(const std::string& deck) {
    std::map<std::pair<int, int>, double> forces;
    std::istringstream in(deck);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] == '*') {
            inside = line.rfind("*CLOAD", 0) == 0;
            continue;
        }
        if (!inside) {
            continue;
        }
        int node = 0;
        int dof = 0;
        char comma = 0;
        std::istringstream fields(line);
        std::string value;
        if (fields >> node >> comma >> dof >> comma >> value) {
            forces[{node, dof}] += std::strtod(value.c_str(), nullptr);
        }
    }
    return forces;
}

// Components that m d rounds (40 along (40, 2)/|(40, 2)| gives 40.00000000000001): each comes
// back bit for bit after every trip, and ccx computes the deck's displacements from each export.
TEST(ValuesAsHeldRoundTrip, NodeForceComponentsComeBackBitForBit) {
    RoundTrip::Scratch scratch;
    const std::string deck = kBar +
                             "*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n*CLOAD\n"
                             "12, 1, 40.\n12, 2, 2.\n10, 1, 0.1\n10, 2, 0.2\n10, 3, 0.3\n"
                             "11, 1, -7.7\n11, 3, 1e-3\n9, 2, 1.\n"
                             "*NODE PRINT, NSET=NALL\nU, RF\n*END STEP\n";
    const std::map<std::pair<int, int>, double> given = ForceLines(deck);
    std::filesystem::path current = scratch.Write("bar.inp", deck);
    for (int trip = 1; trip <= 3; ++trip) {
        SCOPED_TRACE("trip " + std::to_string(trip));
        const RoundTrip::Trip run = RoundTrip::Run(current);
        ASSERT_TRUE(ModelRoundTrip::WentThrough(run));
        const std::map<std::pair<int, int>, double> written =
            ForceLines(ModelRoundTrip::ReadText(run.exportedDeck));
        ASSERT_EQ(written.size(), given.size()) << ModelRoundTrip::ReadText(run.exportedDeck);
        for (const auto& [where, value] : given) {
            const auto found = written.find(where);
            ASSERT_NE(found, written.end()) << where.first << ", " << where.second;
            // Exactly the deck's double: no rounding of a magnitude times a direction.
            EXPECT_EQ(found->second, value) << where.first << ", " << where.second;
        }
        ModelRoundTrip::ExpectSolvedAlike(scratch.Folder() / "bar.inp", run.exportedDeck);
        current = run.exportedDeck;
    }
}

// One curve that a boundary condition and a pressure both follow, in both steps: one *AMPLITUDE
// in the export (today's trip wrote it four times), and ccx computes what the deck computes.
TEST(ValuesAsHeldRoundTrip, OneCurveIsOneAmplitude) {
    RoundTrip::Scratch scratch;
    const auto deck =
        scratch.Write("ramp.inp", kBar +
                                      "*AMPLITUDE, NAME=RAMP\n0., 0., 1., 1.\n"
                                      "*BOUNDARY\nFIX, 1, 3\n"
                                      "*STEP\n*STATIC\n*BOUNDARY, AMPLITUDE=RAMP\n9, 2, 2, 0.01\n"
                                      "*DLOAD, AMPLITUDE=RAMP\n2, P2, 10.\n"
                                      "*NODE PRINT, NSET=NALL\nU, RF\n*END STEP\n"
                                      "*STEP\n*STATIC\n*CLOAD\n12, 3, 5.\n"
                                      "*NODE PRINT, NSET=NALL\nU, RF\n*END STEP\n");
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
    const std::size_t first = exported.find("*AMPLITUDE");
    ASSERT_NE(first, std::string::npos) << exported;
    EXPECT_EQ(first, exported.rfind("*AMPLITUDE")) << exported;
    EXPECT_EQ(exported.find("RAMP_"), std::string::npos) << exported;
    ModelRoundTrip::ExpectSolvedAlike(deck, trip.exportedDeck);
}

}  // namespace
