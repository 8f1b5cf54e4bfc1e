#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "DeckNames.h"
#include "ModelRoundTrip.h"
#include "RoundTrip.h"
#include "SolverClaims.h"

// Heat-transfer decks imported into the stand-in host, exported and imported again: the second
// host holds the same model (loads and constraints included), the export writes each keyword in
// the form the deck gave it, and ccx computes the same temperatures from both decks and the
// temperature a hand calculation gives.

namespace {

// A bar of two bricks of side 1 along x (copper, k = 400) at 20, the end x = 0 (FIX) held at 100
// and the end x = 2 (TIP) free unless a case loads it. Face 4 of element 2 is the tip face.
std::string HeatBar(const std::string& type) {
    std::string bar = ModelRoundTrip::kTwoBrickBar;
    bar.replace(bar.find("TYPE=C3D8"), 9, "TYPE=" + type);
    return bar +
           "*MATERIAL, NAME=CU\n*CONDUCTIVITY\n400.\n*SPECIFIC HEAT\n385.\n*DENSITY\n8900.\n"
           "*SOLID SECTION, ELSET=BAR, MATERIAL=CU\n"
           "*NSET, NSET=EVERY, GENERATE\n1, 12, 1\n"
           "*INITIAL CONDITIONS, TYPE=TEMPERATURE\nEVERY, 20.\n";
}

// One heat-transfer step with the procedure lines, films and loads given, the tip's temperatures
// printed. The films come before the *BOUNDARY block, as the writer writes them: the fixed
// temperature's name carries its block's place in the step.
std::string HeatStep(const std::string& procedure, const std::string& loads,
                     const std::string& films = std::string()) {
    return "*STEP, INC=500\n" + procedure + films + "*BOUNDARY\nFIX, 11, 11, 100.\n" + loads +
           "*NODE PRINT, NSET=TIP\nNT\n*END STEP\n";
}

const char* const kSteady = "*HEAT TRANSFER, STEADY STATE\n";

// The host content as the trip compares it: the sets the writer makes for what it writes
// (NALL, EALL, BC_...) and the groups' numbers left out; every real rounded to six digits.
std::string HeatComparable(const std::string& content) {
    static const std::regex kWriterReference(
        R"( \[group(#[0-9]+)? '(NALL|EALL|BC_[A-Za-z0-9_()]+)'\])");
    static const std::regex kWriterGroup(R"(^group (#[0-9]+ )?'(NALL|EALL|BC_[A-Za-z0-9_()]+)')");
    static const std::regex kGroupNumber(R"(group ?#[0-9]+)");
    std::istringstream in(content);
    std::ostringstream out;
    bool skipping = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != ' ') {
            skipping = std::regex_search(line, kWriterGroup);
        }
        if (skipping) {
            continue;
        }
        line = std::regex_replace(line, kWriterReference, "");
        line = std::regex_replace(line, kGroupNumber, "group #");
        out << line << "\n";
    }
    return out.str();
}

// The numbers of the last NT table of a ccx result, by node.
std::vector<double> LastTemperatures(const std::vector<RoundTrip::DatBlock>& blocks) {
    std::vector<double> temperatures;
    for (const RoundTrip::DatBlock& block : blocks) {
        if (block.heading.find("temperatures") == std::string::npos) {
            continue;
        }
        temperatures.clear();
        for (const auto& row : block.rows) {
            if (row.size() >= 2) {
                temperatures.push_back(row[1]);
            }
        }
    }
    return temperatures;
}

struct HeatCase {
    const char* label;
    std::string deck;
    // Texts the first host's content holds (the kinds the deck's keywords became).
    std::vector<std::string> held;
    // Lines the re-exported deck holds, each as one run of lines.
    std::vector<std::string> written;
    // The temperature ccx computes at every tip node, from a hand calculation; NaN for none.
    double tipTemperature;
    // Two steps: a record active in both comes back as one record per step (the export states
    // it in each), so the hosts are compared without their loads and constraints, which ccx's
    // numbers judge.
    bool twoSteps = false;
};

class HeatRoundTripTest : public ::testing::TestWithParam<HeatCase> {};

TEST_P(HeatRoundTripTest, ComesBackAndComputesTheSameTemperatures) {
    const HeatCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const std::filesystem::path deck = scratch.Write("heat.inp", c.deck);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    EXPECT_EQ(trip.first.unknownWrites, std::set<std::string>());
    for (const std::string& text : c.held) {
        EXPECT_NE(trip.first.content.find(text), std::string::npos) << text << "\n"
                                                                    << trip.first.content;
    }
    if (c.twoSteps) {
        EXPECT_EQ(ModelRoundTrip::ModelDifference(trip), "");
    } else {
        EXPECT_EQ(RoundTrip::ContentDifference(HeatComparable(trip.first.content),
                                               HeatComparable(trip.second.content)),
                  "");
    }
    const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
    for (const std::string& lines : c.written) {
        EXPECT_NE(exported.find(lines), std::string::npos) << lines << "\n" << exported;
    }

    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    std::string failure;
    const auto before = RoundTrip::RunCcx(deck, failure);
    ASSERT_EQ(failure, "");
    const auto after = RoundTrip::RunCcx(trip.exportedDeck, failure);
    ASSERT_EQ(failure, "");
    EXPECT_EQ(RoundTrip::ResultDifference(before, after), "");
    if (!std::isnan(c.tipTemperature)) {
        const std::vector<double> tip = LastTemperatures(before);
        ASSERT_EQ(tip.size(), 4u);
        for (double temperature : tip) {
            EXPECT_NEAR(temperature, c.tipTemperature, 1e-6 * c.tipTemperature);
        }
    }
}

const double kNoHandValue = std::nan("");

// Hand values: the bar conducts along x only when each tip node gets the same share, with
// R = L / (k A) = 2 / 400 between the ends.
const HeatCase kHeatCases[] = {
    // 10 at each of the four tip nodes: T = 100 + 40 * 2 / 400.
    {"ConcentratedFluxOnTipNodes",
     HeatBar("DC3D8") + HeatStep(kSteady, "*CFLUX\nTIP, 11, 10.\n"),
     {"type 'GridFlux'"},
     {"*CFLUX\n"},
     100.2},
    // Different values per node: only the two decks' results are compared.
    {"ConcentratedFluxPerNode",
     HeatBar("DC3D8") + HeatStep(kSteady, "*CFLUX\n9, 11, 10.\n10, 11, 20.\n11, 11, 30.\n"),
     {"type 'GridFlux'"},
     {"*CFLUX\n"},
     kNoHandValue},
    // The flux of the first case ramped up over the step by an amplitude.
    {"ConcentratedFluxWithAnAmplitude",
     HeatBar("DC3D8") + "*AMPLITUDE, NAME=RAMP\n0., 0., 1., 1.\n" +
         HeatStep("*HEAT TRANSFER, STEADY STATE\n0.5, 1.\n",
                  "*CFLUX, AMPLITUDE=RAMP\nTIP, 11, 10.\n"),
     {"type 'GridFlux'"},
     {"*CFLUX, AMPLITUDE=RAMP\n"},
     100.2},
    // 300 on the tip face of area 1: T = 100 + 300 * 2 / 400.
    {"SurfaceFluxOnTheTipFace",
     HeatBar("DC3D8") + HeatStep(kSteady, "*DFLUX\n2, S4, 300.\n"),
     {"type 'UniformElmFlux'"},
     {"*DFLUX\n         2, S4,  300.\n"},
     101.5},
    // 300 on the top faces of the whole bar.
    {"SurfaceFluxOnAnElementSet",
     HeatBar("DC3D8") + HeatStep(kSteady, "*DFLUX\nBAR, S2, 300.\n"),
     {"type 'UniformElmFlux'"},
     {"*DFLUX\n         1, S2,  300.\n         2, S2,  300.\n"},
     kNoHandValue},
    // 100 a unit volume in the whole bar: T = 100 + q L^2 / (2 k).
    {"BodyFlux",
     HeatBar("DC3D8") + HeatStep(kSteady, "*DFLUX\nBAR, BF, 100.\n"),
     {"type 'VolumeHeatAdditionElements'"},
     {"*DFLUX\n         1, BF,  100.\n         2, BF,  100.\n"},
     100.5},
    // A film on the tip face to 20 with h = 50: q = 80 / (2 / 400 + 1 / 50) = 3200 and
    // T = 20 + 3200 / 50.
    {"FilmOnTheTipFace",
     HeatBar("DC3D8") + HeatStep(kSteady, "", "*FILM\n2, F4, 20., 50.\n"),
     {"type 'FreeConvection'", "distributionType: int=19"},
     {"*FILM\n          2, F4,  20.,  50.\n"},
     84.0},
    // Fluxes and the fixed temperature restated in a second step without OP=NEW: each replaces
    // the first step's value (OP=MOD), as ccx holds them. T = 150 + 80 * 2 / 400 + 200 * 4 / 800.
    {"LoadsRestatedInASecondStep",
     HeatBar("DC3D8") + HeatStep(kSteady, "*CFLUX\nTIP, 11, 10.\n*DFLUX\nBAR, BF, 100.\n") +
         "*STEP, INC=500\n" + kSteady +
         "*BOUNDARY\nFIX, 11, 11, 150.\n*CFLUX\nTIP, 11, 20.\n*DFLUX\nBAR, BF, 200.\n"
         "*NODE PRINT, NSET=TIP\nNT\n*END STEP\n",
     {"type 'GridFlux'"},
     {},
     151.4,
     true},
    // A film restated with another sink: q = (100 - 40) / (2 / 400 + 1 / 50), T = 40 + q / 50.
    {"FilmRestatedInASecondStep",
     HeatBar("DC3D8") + HeatStep(kSteady, "", "*FILM\n2, F4, 20., 50.\n") + "*STEP, INC=500\n" +
         kSteady + "*FILM\n2, F4, 40., 50.\n*NODE PRINT, NSET=TIP\nNT\n*END STEP\n",
     {"type 'FreeConvection'"},
     {},
     88.0,
     true},
    // A transient step with its increments and DELTMX: the bar heats up from 20 in 4 s (its
    // time constant L^2 / alpha is about 34 s), so only the two decks' results are compared.
    {"TransientWithItsDataLine",
     HeatBar("DC3D8") + HeatStep("*HEAT TRANSFER, DELTMX=5.\n0.5, 4., 0.01, 1.\n", ""),
     {"Transient: bool=1", "DELTMX: real=5"},
     {"*STEP, INC=       500, NAME=HEAT_TRANSFER_1\n",
      "*HEAT TRANSFER, DELTMX= 5.\n"
      " 0.5, 4., 0.01, 1.\n"},
     kNoHandValue},
    // A steady state with the increments of a nonlinear solution.
    {"SteadyStateWithItsDataLine",
     HeatBar("DC3D8") +
         HeatStep("*HEAT TRANSFER, STEADY STATE\n0.5, 1.\n", "*DFLUX\n2, S4, 300.\n"),
     {"    Transient:\n"},
     {"*HEAT TRANSFER, STEADY STATE\n 0.5, 1.,,\n"},
     101.5},
    // Over structural elements: a heat-transfer model all the same, its DOF-11 boundary a fixed
    // temperature and its flux a load.
    {"StructuralElements",
     HeatBar("C3D8") + HeatStep(kSteady, "*DFLUX\n2, S4, 300.\n"),
     {"type 'NodeIDTableFixedTemperature'", "type 'UniformElmFlux'"},
     {"*DFLUX\n         2, S4,  300.\n"},
     101.5},
};

INSTANTIATE_TEST_SUITE_P(Heat, HeatRoundTripTest, ::testing::ValuesIn(kHeatCases),
                         [](const ::testing::TestParamInfo<HeatCase>& info) {
                             return std::string(info.param.label);
                         });

// A surface film (*SFILM on a surface of the tip face, given in the step or in model data): the
// import holds it as Abaqus reads it, a film on the surface's face, and notes at the line that
// ccx passes over *SFILM. ccx computes the tip of the deck at the fixed 100 (no film), and the
// re-export, which writes the film face by face as *FILM, at the hand value of the film of
// FilmOnTheTipFace: 84.
const solver_claims::Checks kSurfaceFilmChecked{
    "ccx 2.20 passes over *SFILM and computes no film there",
};

struct SurfaceFilmCase {
    const char* label;
    const char* modelData;  // after the surface
    const char* step;       // in the step, before its *BOUNDARY
};

class SurfaceFilmRoundTripTest : public ::testing::TestWithParam<SurfaceFilmCase> {};

TEST_P(SurfaceFilmRoundTripTest, IsHeldAsAbaqusReadsItWithANote) {
    const SurfaceFilmCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const std::string deck = HeatBar("DC3D8") + "*SURFACE, NAME=TIPF\n2, S4\n" + c.modelData +
                             HeatStep(kSteady, "", c.step);
    const std::filesystem::path path = scratch.Write("sfilm.inp", deck);
    const std::size_t at = deck.find("TIPF, F,");
    const std::string line = std::to_string(1 + std::count(deck.begin(), deck.begin() + at, '\n'));
    RoundTrip::Trip trip;
    ASSERT_TRUE(ModelRoundTrip::NotedTrip(
        path,
        "Note: " + path.string() + ", line " + line +
            ": *SFILM on the surface TIPF is held as Abaqus reads it, a film on each of the "
            "surface's faces; ccx 2.20 passes over *SFILM and computes no film there [noted]",
        trip));
    for (const std::string* content : {&trip.first.content, &trip.second.content}) {
        EXPECT_NE(content->find("type 'FreeConvection'"), std::string::npos) << *content;
    }
    const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
    EXPECT_NE(exported.find("*FILM\n          2, F4,  20.,  50.\n"), std::string::npos) << exported;
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    std::string failure;
    const std::vector<double> passedOver = LastTemperatures(RoundTrip::RunCcx(path, failure));
    ASSERT_EQ(failure, "");
    const std::vector<double> film =
        LastTemperatures(RoundTrip::RunCcx(trip.exportedDeck, failure));
    ASSERT_EQ(failure, "");
    ASSERT_EQ(passedOver.size(), 4u);
    ASSERT_EQ(film.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(passedOver[i], 100.0, 1e-6 * 100.0);
        EXPECT_NEAR(film[i], 84.0, 1e-6 * 84.0);
    }
}

const SurfaceFilmCase kSurfaceFilmCases[] = {
    {"InTheStep", "", "*SFILM\nTIPF, F, 20., 50.\n"},
    {"InModelData", "*SFILM\nTIPF, F, 20., 50.\n", ""},
};

INSTANTIATE_TEST_SUITE_P(Heat, SurfaceFilmRoundTripTest, ::testing::ValuesIn(kSurfaceFilmCases),
                         [](const ::testing::TestParamInfo<SurfaceFilmCase>& info) {
                             return std::string(info.param.label);
                         });

// Prescribed temperatures in a static step: the steel bar at 20, free to expand (x held at the
// end x = 0, y and z at one edge each), heated by *TEMPERATURE. The temperature loads come back,
// and ccx computes the same displacements; heated evenly by 100 the bar grows by
// alpha * 100 * L = 1.2E-5 * 100 * 2 at its tip.
struct TemperatureLoadCase {
    const char* label;
    const char* temperatures;
    // The tip's displacement along x from a hand calculation; NaN for none.
    double tipGrowth;
};

// The temperature loads of a host description, each with its values. (How the displacement
// constraints of the deck are grouped into records is another round trip's concern.)
std::string TemperatureLoads(const std::string& content) {
    std::istringstream in(content);
    std::ostringstream kept;
    bool keep = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != ' ') {
            keep = line.rfind("lbc ", 0) == 0 && line.find("type 'tempLoad'") != std::string::npos;
        }
        if (keep) {
            kept << line << "\n";
        }
    }
    return kept.str();
}

class TemperatureLoadRoundTripTest : public ::testing::TestWithParam<TemperatureLoadCase> {};

TEST_P(TemperatureLoadRoundTripTest, ComesBackAndComputesTheSameDisplacements) {
    const TemperatureLoadCase& c = GetParam();
    const std::string deck = std::string(ModelRoundTrip::kTwoBrickBar) +
                             "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n*EXPANSION\n1.2E-5\n"
                             "*SOLID SECTION, ELSET=BAR, MATERIAL=STEEL\n"
                             "*NSET, NSET=EVERY, GENERATE\n1, 12, 1\n"
                             "*INITIAL CONDITIONS, TYPE=TEMPERATURE\nEVERY, 20.\n"
                             "*BOUNDARY\nFIX, 1, 1\n1, 2, 3\n5, 2, 2\n4, 3, 3\n"
                             "*STEP\n*STATIC\n*TEMPERATURE\n" +
                             c.temperatures + "*NODE PRINT, NSET=TIP\nU\n*END STEP\n";
    RoundTrip::Scratch scratch;
    const std::filesystem::path path = scratch.Write("expand.inp", deck);
    const RoundTrip::Trip trip = RoundTrip::Run(path);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    const std::string loads = TemperatureLoads(trip.first.content);
    EXPECT_NE(loads.find("type 'tempLoad'"), std::string::npos) << trip.first.content;
    EXPECT_EQ(RoundTrip::ContentDifference(loads, TemperatureLoads(trip.second.content)), "");
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    std::string failure;
    const auto before = RoundTrip::RunCcx(path, failure);
    ASSERT_EQ(failure, "");
    const auto after = RoundTrip::RunCcx(trip.exportedDeck, failure);
    ASSERT_EQ(failure, "");
    EXPECT_EQ(RoundTrip::ResultDifference(before, after), "");
    if (!std::isnan(c.tipGrowth)) {
        ASSERT_EQ(before.size(), 1u);
        ASSERT_EQ(before[0].rows.size(), 4u);
        for (const auto& row : before[0].rows) {
            ASSERT_EQ(row.size(), 4u);
            EXPECT_NEAR(row[1], c.tipGrowth, 1e-6 * c.tipGrowth);
        }
    }
}

const TemperatureLoadCase kTemperatureLoadCases[] = {
    {"OneValueOnASet", "EVERY, 120.\n", 2.4e-3},
    {"ValuesNodeByNode", "EVERY, 20.\n9, 120.\n10, 110.\n11, 100.\n12, 90.\n", std::nan("")},
};

// A structural deck whose *BOUNDARY names DOF 11 (a heat-transfer step after a static one):
// its temperatures never become DOF-1 displacements; the line is left out and the listing says
// so at its line.
TEST(HeatRoundTripStructural, ATemperatureBoundaryIsNoDisplacement) {
    RoundTrip::Scratch scratch;
    const std::string deck =
        std::string(ModelRoundTrip::kTwoBrickBar) +
        "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n*CONDUCTIVITY\n50.\n"
        "*SOLID SECTION, ELSET=BAR, MATERIAL=STEEL\n"
        "*STEP\n*STATIC\n*BOUNDARY\nFIX, 1, 3\n*END STEP\n"
        "*STEP\n*HEAT TRANSFER, STEADY STATE\n*BOUNDARY\nTIP, 11, 11, 100.\n*END STEP\n";
    const RoundTrip::Imported imported = RoundTrip::Import(scratch.Write("mixed.inp", deck));
    ASSERT_TRUE(imported.done) << ::testing::PrintToString(imported.status);
    // FIX is held in x, y and z; TIP keeps every displacement free.
    EXPECT_EQ(imported.content.find("DOF1: real=100"), std::string::npos) << imported.content;
    EXPECT_NE(ModelRoundTrip::ReadText(scratch.Folder() / "mixed.lis")
                  .find("mixed.inp, line " +
                        std::to_string(1 + std::count(deck.begin(),
                                                      deck.begin() + deck.find("TIP, 11"), '\n')) +
                        ": *BOUNDARY line left out: it names a temperature (DOF 11), which a "
                        "structural model does not hold"),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Heated, TemperatureLoadRoundTripTest,
                         ::testing::ValuesIn(kTemperatureLoadCases),
                         [](const ::testing::TestParamInfo<TemperatureLoadCase>& info) {
                             return std::string(info.param.label);
                         });

}  // namespace

// A bar of beams in a heat transfer takes its beam section alone, written again alone: its
// conduction is through the profile's area (a *SOLID SECTION beside it on the same set would give
// the elements two sections, which ccx refuses). Held at 0 at one end, fed q = 100 at the other:
// T = q L / (k A) = 100 * 10 / (50 * 1) = 20 there, in both decks.
TEST(HeatRoundTripBeams, ABarOfBeamsConductsThroughItsBeamSectionAlone) {
    RoundTrip::Scratch scratch;
    const std::filesystem::path deck = scratch.Write(
        "beams.inp",
        "*HEADING\nthermal beams\n*NODE, NSET=NALL\n1, 0., 0., 0.\n2, 5., 0., 0.\n3, 10., 0., 0.\n"
        "*ELEMENT, TYPE=B31, ELSET=BAR\n1, 1, 2\n2, 2, 3\n"
        "*MATERIAL, NAME=STEEL\n*CONDUCTIVITY\n50.\n*ELASTIC\n210000., 0.3\n"
        "*BEAM SECTION, ELSET=BAR, MATERIAL=STEEL, SECTION=RECT\n1., 1.\n0., 0., 1.\n"
        "*STEP\n*HEAT TRANSFER, STEADY STATE\n*BOUNDARY\n1, 11, 11, 0.\n*CFLUX\n3, 11, 100.\n"
        "*NODE PRINT, NSET=NALL\nNT\n*END STEP\n");
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
    EXPECT_NE(exported.find("*BEAM SECTION, ELSET=BAR"), std::string::npos) << exported;
    EXPECT_EQ(exported.find("*SOLID SECTION"), std::string::npos) << exported;
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    for (const std::filesystem::path& path : {deck, trip.exportedDeck}) {
        std::string failure;
        const std::vector<double> temperatures = LastTemperatures(RoundTrip::RunCcx(path, failure));
        ASSERT_EQ(failure, "") << path;
        ASSERT_EQ(temperatures.size(), 3u) << path;
        EXPECT_NEAR(temperatures[2], 20.0, 1e-6 * 20.0) << path;
    }
}

// A film on the faces of beams comes back as a film on those faces, each written face by face but
// for the beams, whose line names the constraint's set: the set is written too, on every trip (the
// second trip's deck named a set it did not define, and the film was lost on the next import).
// ccx computes the same temperatures from the deck and from the export of its export.
TEST(HeatRoundTripBeams, AFilmOnBeamsKeepsItsSetOnEveryTrip) {
    RoundTrip::Scratch scratch;
    const std::filesystem::path deck = scratch.Write(
        "beams.inp",
        "*HEADING\nthermal beams\n*NODE, NSET=NALL\n1, 0., 0., 0.\n2, 5., 0., 0.\n3, 10., 0., 0.\n"
        "*ELEMENT, TYPE=B31, ELSET=BAR\n1, 1, 2\n2, 2, 3\n"
        "*MATERIAL, NAME=STEEL\n*CONDUCTIVITY\n50.\n"
        "*BEAM SECTION, ELSET=BAR, MATERIAL=STEEL, SECTION=RECT\n1., 1.\n0., 0., 1.\n"
        "*STEP\n*HEAT TRANSFER, STEADY STATE\n*BOUNDARY\n1, 11, 11, 0.\n*FILM\nBAR, F1, 20., 5.\n"
        "*NODE PRINT, NSET=NALL\nNT\n*END STEP\n");
    const RoundTrip::Trip first = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(first));
    const RoundTrip::Trip second = RoundTrip::Run(first.exportedDeck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(second));
    ASSERT_TRUE(second.second.done) << ::testing::PrintToString(second.second.status);
    for (const std::filesystem::path& path : {first.exportedDeck, second.exportedDeck}) {
        const std::string text = ModelRoundTrip::ReadText(path);
        EXPECT_EQ(DeckNames::Undefined(text), "") << text;
        EXPECT_NE(text.find("*FILM"), std::string::npos) << text;
    }
    EXPECT_EQ(second.first.content, second.second.content);
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    EXPECT_EQ(ModelRoundTrip::SolverDifference(deck, second.exportedDeck), "");
}
