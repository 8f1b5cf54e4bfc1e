#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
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

// The distinct nonzero reals of a deck's load and boundary blocks, as doubles.
std::set<double> LoadValues(const std::string& deck) {
    static const char* const kBlocks[] = {
        "*CLOAD", "*BOUNDARY", "*DLOAD",  "*CFLUX",       "*DFLUX",
        "*FILM",  "*RADIATE",  "*DSLOAD", "*TEMPERATURE", "*INITIAL CONDITIONS"};
    std::set<double> values;
    std::istringstream in(deck);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] == '*') {
            inside = false;
            for (const char* block : kBlocks) {
                inside = inside ||
                         (line.rfind(block, 0) == 0 &&
                          (line.size() == std::strlen(block) || line[std::strlen(block)] == ','));
            }
            continue;
        }
        std::istringstream fields(line);
        for (std::string field; inside && std::getline(fields, field, ',');) {
            if (field.find_first_of(".eE") == std::string::npos ||
                field.find_first_of("_PSFpsf") != std::string::npos) {
                continue;
            }
            char* end = nullptr;
            const double value = std::strtod(field.c_str(), &end);
            if (end != field.c_str() && value != 0.0) {
                values.insert(value);
            }
        }
    }
    return values;
}

// Every kind of value a load or a boundary condition holds, with digits that fill the solver's
// field (0.017453292519943295, a degree in radians, is twenty characters): moments and a rotation
// on shells, displacements, pressures and temperatures on bricks, gravity, a centrifugal load
// (its speed, point and axis) and a surface pressure, fluxes on a face and in a body, a film, a
// radiation and temperatures (initial and fixed) in heat transfer. Each comes back as the same
// double after each of three trips, and ccx computes from the third export what it computes from
// the deck.
TEST(ValuesAsHeldRoundTrip, EveryKindOfValueComesBackBitForBitThroughThreeTrips) {
    const std::string shell =
        "*NODE, NSET=NALL\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n"
        "5, 2., 0., 0.\n6, 2., 1., 0.\n*ELEMENT, TYPE=S4, ELSET=PLATE\n1, 1, 2, 3, 4\n"
        "2, 2, 5, 6, 3\n*NSET, NSET=FIX\n1, 4\n*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
        "*SHELL SECTION, ELSET=PLATE, MATERIAL=STEEL\n0.1\n*BOUNDARY\nFIX, 1, 6\n*STEP\n*STATIC\n"
        "*CLOAD\n5, 4, 0.1\n5, 5, 0.30000000000000004\n6, 6, 0.3333333333333333\n6, 3, 1e-7\n"
        "*BOUNDARY\n5, 6, 6, 0.017453292519943295\n*NODE PRINT, NSET=NALL\nU, RF\n*END STEP\n";
    const std::string brick = kBar +
                              "*INITIAL CONDITIONS, TYPE=TEMPERATURE\nNALL, 20.\n"
                              "*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n*BOUNDARY\n"
                              "9, 1, 1, 0.017453292519943295\n9, 2, 2, 0.30000000000000004\n"
                              "*DLOAD\n1, P1, 0.7\n2, P2, 1.3\n*TEMPERATURE\nNALL, 21.7\n"
                              "*NODE PRINT, NSET=NALL\nU, RF\n*END STEP\n";
    const std::string heat =
        "*NODE, NSET=NALL\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n"
        "5, 0., 0., 1.\n6, 1., 0., 1.\n7, 1., 1., 1.\n8, 0., 1., 1.\n"
        "*ELEMENT, TYPE=DC3D8, ELSET=BAR\n1, 1, 2, 3, 4, 5, 6, 7, 8\n*NSET, NSET=COLD\n1, 4, 5, 8\n"
        "*MATERIAL, NAME=STEEL\n*CONDUCTIVITY\n50.\n*SOLID SECTION, ELSET=BAR, MATERIAL=STEEL\n"
        "*BOUNDARY\nCOLD, 11, 11, 20.017453292519943\n*STEP\n*HEAT TRANSFER, STEADY STATE\n"
        "*CFLUX\n7, 11, 0.30000000000000004\n*DFLUX\n1, S2, 1.1\n*FILM\n1, F4, 20.7, 0.1\n"
        "*NODE PRINT, NSET=NALL\nNT\n*END STEP\n";
    const std::string bodies =
        std::string(orvia_test::kTwoBrickBarNodes) + orvia_test::kTwoBrickBarElements +
        "*NSET, NSET=NALL, GENERATE\n1, 12\n*NSET, NSET=FIX\n1, 4, 5, 8\n"
        "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n*DENSITY\n7.8E-9\n*EXPANSION\n1.2E-5\n"
        "*SOLID SECTION, ELSET=BAR, MATERIAL=STEEL\n*SURFACE, NAME=END, TYPE=ELEMENT\n2, S4\n"
        "*INITIAL CONDITIONS, TYPE=TEMPERATURE\nNALL, 20.3\n*BOUNDARY\nFIX, 1, 3\n"
        "*STEP\n*STATIC\n*DLOAD\nBAR, GRAV, 9810.7, 0., 0., -1.\n"
        "*DLOAD\nBAR, CENTRIF, 1.1E6, 0.1, 0.2, 0.30000000000000004, 0., 0.6, 0.8\n"
        "*DSLOAD\nEND, P, 0.30000000000000004\n*TEMPERATURE\nNALL, 21.7\n"
        "*NODE PRINT, NSET=NALL\nU, RF\n*END STEP\n";
    const std::string radiant =
        "*NODE, NSET=NALL\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n"
        "5, 0., 0., 1.\n6, 1., 0., 1.\n7, 1., 1., 1.\n8, 0., 1., 1.\n"
        "*ELEMENT, TYPE=DC3D8, ELSET=BAR\n1, 1, 2, 3, 4, 5, 6, 7, 8\n*NSET, NSET=COLD\n1, 4, 5, 8\n"
        "*MATERIAL, NAME=STEEL\n*CONDUCTIVITY\n50.\n*SOLID SECTION, ELSET=BAR, MATERIAL=STEEL\n"
        "*PHYSICAL CONSTANTS, ABSOLUTE ZERO=-273.15, STEFAN BOLTZMANN=5.669E-8\n"
        "*INITIAL CONDITIONS, TYPE=TEMPERATURE\nNALL, 20.3\n"
        "*BOUNDARY\nCOLD, 11, 11, 20.017453292519943\n*STEP\n*HEAT TRANSFER, STEADY STATE\n"
        "*DFLUX\n1, BF, 0.30000000000000004\n*RADIATE\n1, R2, 100.7, 0.7000000000000001\n"
        "*NODE PRINT, NSET=NALL\nNT\n*END STEP\n";
    for (const auto& [label, deck] :
         {std::make_pair("shell", shell), std::make_pair("brick", brick),
          std::make_pair("heat", heat), std::make_pair("bodies", bodies),
          std::make_pair("radiant", radiant)}) {
        SCOPED_TRACE(label);
        RoundTrip::Scratch scratch;
        const std::set<double> given = LoadValues(deck);
        ASSERT_FALSE(given.empty());
        const std::filesystem::path original = scratch.Write("model.inp", deck);
        std::filesystem::path current = original;
        for (int trip = 1; trip <= 3; ++trip) {
            SCOPED_TRACE("trip " + std::to_string(trip));
            const RoundTrip::Trip run = RoundTrip::Run(current);
            ASSERT_TRUE(run.exported) << run.exportAnswer;
            const std::string written = ModelRoundTrip::ReadText(run.exportedDeck);
            EXPECT_EQ(LoadValues(written), given) << written;
            current = run.exportedDeck;
        }
        ModelRoundTrip::ExpectSolvedAlike(original, current);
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
