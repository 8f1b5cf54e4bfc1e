#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"
#include "TwoBrickBar.h"

// Load lines in the forms the solver reads and a reader might not: a field past those the
// keyword takes, a temperature given as DOF 0 or in a structural step, OP on a block without
// lines. Each deck is imported, exported and imported again; the import names exactly the line
// it leaves out (or nothing), and ccx computes the same from the deck and from its re-export.

namespace {

// Two C3D8 bricks along x (2 by 1 by 1), steel, the end x = 0 held; ALLN holds every node.
std::string BarModel(const char* elementType, const char* material) {
    std::string elements = orvia_test::kTwoBrickBarElements;
    elements.replace(elements.find("C3D8"), 4, elementType);
    return std::string("*HEADING\nbar of two bricks\n") + orvia_test::kTwoBrickBarNodes + elements +
           "*MATERIAL, NAME=M\n" + material + "*SOLID SECTION, ELSET=BAR, MATERIAL=M\n" +
           "*NSET, NSET=FIXED\n1, 4, 5, 8\n*NSET, NSET=TIP\n9, 10, 11, 12\n" +
           "*NSET, NSET=ALLN, GENERATE\n1, 12, 1\n*SURFACE, NAME=END, TYPE=ELEMENT\n2, S4\n";
}

std::string Static(const std::string& history) {
    return "*STEP\n*STATIC\n" + history + "*NODE PRINT, NSET=ALLN\nU, RF\n*END STEP\n";
}

std::string Structural(const std::string& steps) {
    return BarModel("C3D8", "*ELASTIC\n200000., 0.3\n") + "*BOUNDARY\nFIXED, 1, 3\n" + steps;
}

// The structural model with a density, for body loads.
std::string Dense(const std::string& steps) {
    return BarModel("C3D8", "*ELASTIC\n200000., 0.3\n*DENSITY\n7.8e-9\n") +
           "*BOUNDARY\nFIXED, 1, 3\n" + steps;
}

std::string Heat(const std::string& history) {
    return BarModel("DC3D8", "*CONDUCTIVITY\n50.\n") + "*STEP\n*HEAT TRANSFER, STEADY STATE\n" +
           history + "*NODE PRINT, NSET=ALLN\nNT\n*END STEP\n";
}

// The heat model with the constants a radiation needs.
std::string Radiating(const std::string& history) {
    std::string deck = Heat(history);
    deck.insert(deck.find("*STEP"),
                "*PHYSICAL CONSTANTS, ABSOLUTE ZERO=-273.15, STEFAN BOLTZMANN=5.669E-08\n");
    return deck;
}

// The deck with node 5 given first at z = 0.5, and again at its place (z = 1) after the block's
// last node.
std::string NodeGivenTwice(std::string deck) {
    deck.replace(deck.find("5, 0., 0., 1.\n"), 14, "5, 0., 0., 0.5\n");
    deck.insert(deck.find("12, 2., 1., 1.\n") + 15, "5, 0., 0., 1.\n");
    return deck;
}

struct LineCase {
    const char* name;
    std::string deck;
    // What the import's listing says of the deck's line ("@" stands for the number of the line
    // that begins with atLine), or empty when it names nothing of it.
    std::string named;
    const char* atLine;
    // What the listing must not say.
    const char* notNamed;
};

class LoadLinesAsSolverReads : public ::testing::TestWithParam<LineCase> {};

TEST_P(LoadLinesAsSolverReads, NamedOnlyWhereLeftOutAndSolvedAlike) {
    const LineCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("model.inp", c.deck);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    const std::string listing = ModelRoundTrip::ReadText(scratch.Folder() / "model.lis");
    if (!c.named.empty()) {
        std::string named = c.named;
        const std::size_t at = named.find('@');
        if (at != std::string::npos) {
            named.replace(at, 1,
                          std::to_string(ModelRoundTrip::LineBeginningWith(c.deck, c.atLine)));
        }
        EXPECT_NE(listing.find(named), std::string::npos) << named << "\n" << listing;
    }
    EXPECT_EQ(listing.find(c.notNamed), std::string::npos) << listing;
    ModelRoundTrip::ExpectSolvedAlike(deck, trip.exportedDeck);
}

const LineCase kLineCases[] = {
    // The solver reads the first three fields of a *CLOAD line and no more.
    {"CloadFourthField", Structural(Static("*CLOAD\n9, 1, 1000., 7.\n12, 2, 500.\n")),
     "line @: *CLOAD data line: field 4 ('7.') is not read by the import", "9, 1, 1000.",
     "is not a number"},
    {"CfluxFourthField", Heat("*BOUNDARY\nFIXED, 11, 11, 20.\n*CFLUX\n9, 11, 30., 4.\n"),
     "line @: *CFLUX data line: field 4 ('4.') is not read by the import", "9, 11, 30.",
     "is not a number"},
    {"BoundaryFifthField", Structural(Static("*BOUNDARY\n9, 2, 2, 0.001, 5.\n")),
     "line @: *BOUNDARY data line: field 5 ('5.') is not read by the import", "9, 2, 2,",
     "is not a number"},
    // A temperature in a structural step: that line goes, the block's other lines stay.
    {"BoundaryTemperatureInStructuralStep",
     Structural(Static("*BOUNDARY\n9, 11, 11, 300.\n10, 1, 1, 0.001\n12, 2, 2, 0.002\n")),
     "line @: *BOUNDARY line left out: it names a temperature (DOF 11)", "9, 11, 11",
     "2 *BOUNDARY lines"},
    // DOF 0 is the temperature, alone or as a range of its own.
    {"BoundaryDofZeroIsTheTemperature",
     Heat("*BOUNDARY\nFIXED, 0, 0, 100.\n9, 0, , 50.\n10, 0\n11, 0, 0, 50.\n12, 11, 11, 50.\n"), "",
     "", "is not a degree of freedom"},
    // OP without lines is read: NEW drops the earlier pressure, MOD changes nothing.
    {"DsloadOpNewWithoutLines",
     Structural(Static("*DSLOAD\nEND, P, 100.\n*CLOAD\n9, 1, 50.\n") +
                Static("*CLOAD\n9, 1, 80.\n*DSLOAD, OP=NEW\n")),
     "", "", "parameter OP"},
    {"DloadOpNewWithoutLines",
     Structural(Static("*DLOAD\n2, P4, 100.\n*CLOAD\n9, 1, 50.\n") +
                Static("*CLOAD\n9, 1, 80.\n*DLOAD, OP=NEW\n")),
     "", "", "parameter OP"},
    {"DloadOpModRestates",
     Structural(Static("*DLOAD\n2, P4, 100.\n") + Static("*DLOAD, OP=MOD\n2, P4, 40.\n")), "", "",
     "parameter OP"},
    {"DsloadOpModWithoutLines",
     Structural(Static("*DSLOAD\nEND, P, 100.\n") + Static("*CLOAD\n9, 1, 80.\n*DSLOAD, OP=MOD\n")),
     "", "", "parameter OP"},
    // Sets whose names begin with a digit or read partly like a number, in any case, are the
    // sets on a *BOUNDARY and a *CLOAD line, as the solver reads them.
    {"SetsNamedLikeNumbers",
     BarModel("C3D8", "*ELASTIC\n200000., 0.3\n") +
         "*NSET, NSET=1BASE\n1, 4, 5, 8\n*NSET, NSET=9top\n9, 11\n*NSET, NSET=1E3\n10, 12\n" +
         Static("*BOUNDARY\n1Base, 1, 3\n*CLOAD\n9TOP, 1, 10.\n1e3, 2, 5.\n"),
     "", "", "nor a set name"},
    // A DOF the model does not hold is named by its number, never as a temperature, and never
    // held as another DOF: ccx passes over DOF 8 in a static step, and holds only DOF 11 in a
    // heat-transfer step.
    {"BoundaryDofEightInStructuralStep",
     Structural(Static("*BOUNDARY\n9, 8, 8, 0.1\n10, 1, 1, 0.001\n")),
     "line @: *BOUNDARY line left out: it names DOF 8, which a structural model does not hold",
     "9, 8, 8", "temperature (DOF 11)"},
    {"BoundaryDofEightInHeatStep", Heat("*BOUNDARY\nFIXED, 11, 11, 100.\n9, 8, 8, 50.\n"),
     "line @: *BOUNDARY line left out: it names DOF 8, which a heat-transfer model does not hold",
     "9, 8, 8", "temperature (DOF 11)"},
    {"BoundaryDisplacementInHeatStep", Heat("*BOUNDARY\nFIXED, 11, 11, 100.\n9, 1, 1, 50.\n"),
     "line @: *BOUNDARY line left out: it names DOF 1, which a heat-transfer model does not hold",
     "9, 1, 1", "temperature (DOF 11)"},
    // A point, axis or direction component left blank or not given is 0, as ccx reads it; a
    // second body line on the same elements adds to the first, its direction of any length.
    {"CentrifugalAxisBlankLast", Dense(Static("*DLOAD\nBAR, CENTRIF, 1.e6, 0., 0., 0., 0., 1.,\n")),
     "", "", "not read by the import"},
    {"CentrifugalAxisShort", Dense(Static("*DLOAD\nBAR, CENTRIF, 1.e6, 0., , 0., 0., 1.\n")), "",
     "", "not read by the import"},
    {"GravityDirectionShort", Dense(Static("*DLOAD\nBAR, GRAV, 9810., 0., -1.\n")), "", "",
     "has no direction"},
    {"GravityAgainWithAnotherLength",
     Dense(Static("*DLOAD\nBAR, GRAV, 9810., 0., 0., -1.\nBAR, GRAV, 9810., 0., 0., -1.5\n")), "",
     "", "not read by the import"},
    // Blanks inside a field are dropped, as ccx drops them: node 10, and 100 and 50.
    {"BlanksInsideNumbers", Structural(Static("*CLOAD\n9, 2, 1 00.\n1 0, 1, 5 0.\n")), "", "",
     "is not a number"},
    // N and P after a film's, a flux's or a radiation's letter are faces 5 and 6.
    {"FilmFacesNAndP",
     Heat("*BOUNDARY\nFIXED, 11, 11, 20.\n*FILM\n2, FN, 100., 5.\n2, FP, 50., 2.\n"), "", "",
     "line is left out"},
    {"DfluxFacesNAndP", Heat("*BOUNDARY\nFIXED, 11, 11, 20.\n*DFLUX\n2, SN, 10.\n2, SP, 5.\n"), "",
     "", "line is left out"},
    {"RadiateFacesNAndP",
     Radiating("*BOUNDARY\nFIXED, 11, 11, 20.\n*RADIATE\n2, RN, 100., 0.5\n2, RP, 50., 0.8\n"), "",
     "", "line is left out"},
    // P without a face number loads no face of a solid in ccx: named, and left out.
    {"PressureWithoutFaceOnASolid", Structural(Static("*DLOAD\n2, P, 100.\n*CLOAD\n9, 1, 10.\n")),
     "line @: the load type 'P' names no face of element 2, a solid", "2, P, 100.",
     "not read by the import"},
    // A node defined again within its own *NODE block: the later definition, as ccx takes it,
    // named at its line.
    {"NodeDefinedAgainInItsBlock", NodeGivenTwice(Structural(Static("*CLOAD\n9, 1, 10.\n"))),
     "line @: NODE 5 is defined again; this later definition is taken", "5, 0., 0., 1.",
     "is not a number"},
};

INSTANTIATE_TEST_SUITE_P(Lines, LoadLinesAsSolverReads, ::testing::ValuesIn(kLineCases),
                         [](const ::testing::TestParamInfo<LineCase>& info) {
                             return std::string(info.param.name);
                         });

// The value of a node's first column in the first block of a ccx result whose heading holds
// the text; NaN when none.
double NodeValue(const std::vector<RoundTrip::DatBlock>& blocks, const char* heading, int node) {
    for (const RoundTrip::DatBlock& block : blocks) {
        if (block.heading.find(heading) == std::string::npos) {
            continue;
        }
        for (const std::vector<double>& row : block.rows) {
            if (row.size() >= 2 && row[0] == node) {
                return row[1];
            }
        }
    }
    return std::nan("");
}

// The end x = 0 at 100 and the end x = 2 at 50 by DOF 0: the bar's middle is at 75 in the deck
// and in its re-export (held at 11 there).
TEST(LoadLinesAsSolverReadsHand, TemperaturesByDofZeroGiveTheLinearProfile) {
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    RoundTrip::Scratch scratch;
    const auto deck =
        scratch.Write("model.inp", Heat("*BOUNDARY\nFIXED, 0, 0, 100.\nTIP, 0, , 50.\n"));
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    EXPECT_TRUE(std::regex_search(ModelRoundTrip::ReadText(trip.exportedDeck),
                                  std::regex(R"(,\s*11,\s*11,\s*100\.)")));
    for (const std::filesystem::path& path : {deck, trip.exportedDeck}) {
        std::string failure;
        const auto results = RoundTrip::RunCcx(path, failure);
        ASSERT_EQ(failure, "") << path;
        for (const int node : {2, 3, 6, 7}) {
            EXPECT_NEAR(NodeValue(results, "temperatures", node), 75.0, 1e-6)
                << path << " " << node;
        }
    }
}

// An include named with blanks around the '=' and after the name is read, as ccx reads it: the
// mesh in the include file and the deck with it in place compute alike, and so does the
// re-export.
TEST(LoadLinesAsSolverReadsHand, AnIncludeNamedWithBlanksIsRead) {
    RoundTrip::Scratch scratch;
    const std::string whole = Structural(Static("*CLOAD\n9, 1, 10.\n"));
    const std::string nodes = orvia_test::kTwoBrickBarNodes;
    const std::size_t at = whole.find(nodes);
    ASSERT_NE(at, std::string::npos);
    scratch.Write("mesh.inc", nodes);
    std::string included = whole;
    included.replace(at, nodes.size(), "*INCLUDE, INPUT = mesh.inc \n");
    const auto deck = scratch.Write("model.inp", included);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    EXPECT_EQ(ModelRoundTrip::SolverDifference(scratch.Write("whole.inp", whole), deck), "");
    EXPECT_EQ(ModelRoundTrip::SolverDifference(deck, trip.exportedDeck), "");
}

// A range from DOF 0 to a displacement cannot be one line of the host's: named at its line.
TEST(LoadLinesAsSolverReadsHand, DofZeroToADisplacementIsNamedAtItsLine) {
    RoundTrip::Scratch scratch;
    const auto deck =
        scratch.Write("model.inp", Heat("*BOUNDARY\nFIXED, 0, 0, 100.\n9, 0, 3, 50.\n"));
    const RoundTrip::Imported imported = RoundTrip::Import(deck);
    ASSERT_TRUE(imported.done);
    const std::string listing = ModelRoundTrip::ReadText(scratch.Folder() / "model.lis");
    const std::string named = "line " +
                              std::to_string(ModelRoundTrip::LineBeginningWith(
                                  ModelRoundTrip::ReadText(deck), "9, 0, 3")) +
                              ": fields 2 and 3, '0' to '3', run from the temperature (DOF 0)";
    EXPECT_NE(listing.find(named), std::string::npos) << named << "\n" << listing;
}

// Lines the solver refuses (a blank load label, the CENT label ccx does not know and whose
// magnitude the host's centrifugal load does not hold): the import names each at its line and
// leaves it out, never reads a blank label as the element's first face.
struct RefusedCase {
    const char* name;
    std::string deck;
    const char* atLine;
    const char* named;
};

class LoadLinesTheSolverRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(LoadLinesTheSolverRefuses, NamedAtTheirLine) {
    const RefusedCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("model.inp", c.deck);
    const RoundTrip::Imported imported = RoundTrip::Import(deck);
    ASSERT_TRUE(imported.done);
    const std::string listing = ModelRoundTrip::ReadText(scratch.Folder() / "model.lis");
    const std::string named = "line " +
                              std::to_string(ModelRoundTrip::LineBeginningWith(c.deck, c.atLine)) +
                              ": " + c.named;
    EXPECT_NE(listing.find(named), std::string::npos) << named << "\n" << listing;
    if (RoundTrip::HaveCcx()) {
        std::string failure;
        RoundTrip::RunCcx(deck, failure);
        EXPECT_NE(failure, "") << "ccx reads the line the import names";
    }
}

const RefusedCase kRefusedCases[] = {
    {"DloadBlankLabel", Structural(Static("*DLOAD\n2, , 10.\n")), "2, , 10.",
     "it gives no load label (field 2)"},
    {"DfluxBlankLabel", Heat("*BOUNDARY\nFIXED, 11, 11, 20.\n*DFLUX\n2, , 10.\n"), "2, , 10.",
     "it gives no load label (field 2)"},
    {"FilmBlankLabel", Heat("*BOUNDARY\nFIXED, 11, 11, 20.\n*FILM\n2, , 100., 5.\n"), "2, , 100.",
     "it gives no load label (field 2)"},
    {"Cent", Structural(Static("*DLOAD\nBAR, CENT, 1.e6, 0., 0., 0., 0., 0., 1.\n")), "BAR, CENT",
     "the load type 'CENT' gives the density times the square of the angular velocity"},
    // A beam's line load in a global direction names no face of a solid.
    {"PxOnASolid", Structural(Static("*DLOAD\n2, PX, 10.\n")), "2, PX, 10.",
     "the load type 'PX' loads beams, and element 2 is no beam"},
    {"PzOnASetOfSolids", Structural(Static("*DLOAD\nBAR, PZ, 10.\n")), "BAR, PZ, 10.",
     "the load type 'PZ' loads beams, and element 1 is no beam"},
};

INSTANTIATE_TEST_SUITE_P(Lines, LoadLinesTheSolverRefuses, ::testing::ValuesIn(kRefusedCases),
                         [](const ::testing::TestParamInfo<RefusedCase>& info) {
                             return std::string(info.param.name);
                         });

// A centrifugal load about an axis of no direction: ccx computes NaN of it; the import names
// the line and leaves it out.
TEST(LoadLinesAsSolverReadsHand, ACentrifugalLoadWithoutAxisIsNamed) {
    RoundTrip::Scratch scratch;
    const std::string text =
        Dense(Static("*DLOAD\nBAR, CENTRIF, 1.e6, 0., 0., 0.\n*CLOAD\n9, 1, 10.\n"));
    const auto deck = scratch.Write("model.inp", text);
    const RoundTrip::Imported imported = RoundTrip::Import(deck);
    ASSERT_TRUE(imported.done);
    const std::string listing = ModelRoundTrip::ReadText(scratch.Folder() / "model.lis");
    const std::string named =
        "line " + std::to_string(ModelRoundTrip::LineBeginningWith(text, "BAR, CENTRIF")) + ":";
    const std::size_t at = listing.find(named);
    ASSERT_NE(at, std::string::npos) << listing;
    EXPECT_NE(listing.find("the axis of rotation has no direction", at), std::string::npos)
        << listing;
}

// A cantilever of four B31 beams held at its root in a static step, and a second step whose
// *BOUNDARY states the root again in another form: ccx reads the second as a change of the
// first (the DOFs stay held, a value given replaces the one before), and so must the re-export,
// which ccx refuses when it starts the beam's rotations over ("zero coefficient in cascade").
std::string BeamSteps(const std::string& secondStep) {
    return "*HEADING\ncantilever in two steps\n*NODE, NSET=NALL\n1, 0., 0., 0.\n2, 250., 0., 0.\n"
           "3, 500., 0., 0.\n4, 750., 0., 0.\n5, 1000., 0., 0.\n"
           "*ELEMENT, TYPE=B31, ELSET=EALL\n1, 1, 2\n2, 2, 3\n3, 3, 4\n4, 4, 5\n"
           "*NSET, NSET=ROOT\n1\n*NSET, NSET=END\n5\n*MATERIAL, NAME=STEEL\n*ELASTIC\n"
           "210000., 0.3\n*DENSITY\n7.85E-9\n"
           "*BEAM SECTION, ELSET=EALL, MATERIAL=STEEL, SECTION=RECT\n20., 10.\n0., 0., 1.\n"
           "*STEP\n*STATIC\n*BOUNDARY\nROOT, 1, 6\n*CLOAD\nEND, 2, 100.\n"
           "*NODE PRINT, NSET=NALL\nU\n*END STEP\n*STEP\n" +
           secondStep + "*NODE PRINT, NSET=NALL\nU\n*END STEP\n";
}

struct BeamStepCase {
    const char* name;
    std::string deck;
    // What the listing says at the line that begins with atLine; empty for nothing.
    const char* named;
    const char* atLine;
};

class BeamBoundaryBetweenSteps : public ::testing::TestWithParam<BeamStepCase> {};

TEST_P(BeamBoundaryBetweenSteps, TheReExportComputesWhatTheDeckComputes) {
    const BeamStepCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("model.inp", c.deck);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    const std::string listing = ModelRoundTrip::ReadText(scratch.Folder() / "model.lis");
    if (*c.named != '\0') {
        const std::string named =
            "line " + std::to_string(ModelRoundTrip::LineBeginningWith(c.deck, c.atLine)) + ": " +
            c.named;
        EXPECT_NE(listing.find(named), std::string::npos) << named << "\n" << listing;
        return;
    }
    EXPECT_EQ(listing.find("WARNING"), std::string::npos) << listing;
    ModelRoundTrip::ExpectSolvedAlike(deck, trip.exportedDeck);
}

const BeamStepCase kBeamStepCases[] = {
    {"FrequencyStepRestatesOneDof", BeamSteps("*FREQUENCY\n4\n*BOUNDARY\nROOT, 1, 1\n"), "", ""},
    {"FrequencyStepRestatesTheRange", BeamSteps("*FREQUENCY\n4\n*BOUNDARY\nROOT, 1, 6\n"), "", ""},
    {"StaticStepMovesOneDof",
     BeamSteps("*STATIC\n*BOUNDARY\nROOT, 2, 2, 0.5\n*CLOAD\nEND, 2, 100.\n"), "", ""},
    {"StaticStepMovesTheRange",
     BeamSteps("*STATIC\n*BOUNDARY\nROOT, 1, 6, 0.25\n*CLOAD\nEND, 2, 100.\n"), "", ""},
    // ccx adds a value given in a frequency step to each mode shape: named at its line.
    {"FrequencyStepGivesAValue", BeamSteps("*FREQUENCY\n4\n*BOUNDARY\nROOT, 1, 6, 7.\n"),
     "the value '7.' of a boundary in a frequency step is exported as 0", "ROOT, 1, 6, 7."},
};

INSTANTIATE_TEST_SUITE_P(Steps, BeamBoundaryBetweenSteps, ::testing::ValuesIn(kBeamStepCases),
                         [](const ::testing::TestParamInfo<BeamStepCase>& info) {
                             return std::string(info.param.name);
                         });

// Pressures on shell edges through a *DSLOAD surface (S3 and up are a shell's edges), with the
// import's option that holds face pressures as spatial fields and without it, in one step and
// stopped by OP=NEW in a second: the re-export loads the edges the deck loads.
std::string ShellEdges(const std::string& steps) {
    return std::string("*HEADING\nshell edges\n") + ModelRoundTrip::kTwoShellStrip +
           "*NSET, NSET=ALLN, GENERATE\n1, 13, 1\n*MATERIAL, NAME=M\n*ELASTIC\n200000., 0.3\n"
           "*SHELL SECTION, ELSET=PLATE, MATERIAL=M\n1.\n"
           "*SURFACE, NAME=EDGES, TYPE=ELEMENT\n2, S4\n1, S3\n*BOUNDARY\nFIX, 1, 6\n" +
           steps;
}

struct EdgeCase {
    const char* name;
    std::string deck;
    bool asFields;
};

class ShellEdgePressures : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(ShellEdgePressures, TheReExportLoadsTheEdgesTheDeckLoads) {
    const EdgeCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("model.inp", c.deck);
    const RoundTrip::Trip trip =
        RoundTrip::Run(deck, {}, {{"importSelectiveLoadAsField", c.asFields}});
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    ModelRoundTrip::ExpectSolvedAlike(deck, trip.exportedDeck);
}

const std::string kEdgeStep = Static("*DSLOAD\nEDGES, P, 10.\n");
const std::string kStopStep = Static("*DSLOAD, OP=NEW\n*CLOAD\n3, 3, 1.\n");

const EdgeCase kEdgeCases[] = {
    {"Plain", ShellEdges(kEdgeStep), false},
    {"AsFields", ShellEdges(kEdgeStep), true},
    {"StoppedPlain", ShellEdges(kEdgeStep + kStopStep), false},
    {"StoppedAsFields", ShellEdges(kEdgeStep + kStopStep), true},
};

INSTANTIATE_TEST_SUITE_P(Options, ShellEdgePressures, ::testing::ValuesIn(kEdgeCases),
                         [](const ::testing::TestParamInfo<EdgeCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
