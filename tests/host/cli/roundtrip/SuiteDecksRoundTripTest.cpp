#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"
#include "TestPaths.h"

// Decks of the CalculiX test suite (tests/data/roundtrip/ccx-suite, with their origin) that try
// what a step, a contact law, a material or an output request means to the solver: a frequency
// step about a preload (PERTURBATION), a support held where the step before left it (*BOUNDARY,
// FIXED, named), the EXPONENTIAL and TIED pressure-overclosure laws, a contact pair's type and
// friction, a friction change, a bolt pre-tension section, reals with D exponents, a
// user-defined material law, a later step that holds the constraints of shell-node rotations, a
// shell type decks carry as another, and output requests (a variable
// in lower case, a temperature in a static step, named). Each is imported, exported and imported
// again; ccx runs the deck and its export and prints the same numbers, or the import's listing
// names what the host cannot hold.

namespace {

struct SuiteDeck {
    const char* deck;
    // Lines the export must hold.
    std::vector<std::string> written;
    // Texts the import's listing must hold (what it could not keep).
    std::vector<std::string> named;
    // Whether ccx runs the deck and its export and prints the same numbers.
    bool solved;
};

void PrintTo(const SuiteDeck& c, std::ostream* out) {
    *out << c.deck;
}

class SuiteDecksRoundTrip : public ::testing::TestWithParam<SuiteDeck> {};

TEST_P(SuiteDecksRoundTrip, ComputesAsTheDeckOrSaysWhyNot) {
    const SuiteDeck& c = GetParam();
    RoundTrip::Scratch scratch;
    const std::filesystem::path source =
        std::filesystem::path(orvia_test::kTestDataDir) / "roundtrip" / "ccx-suite" / c.deck;
    const std::filesystem::path deck = scratch.Folder() / c.deck;
    std::filesystem::copy_file(source, deck);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
    for (const std::string& line : c.written) {
        EXPECT_NE(exported.find(line), std::string::npos) << line << "\n" << exported;
    }
    std::filesystem::path listingPath = deck;
    listingPath.replace_extension(".lis");
    const std::string listing = ModelRoundTrip::ReadText(listingPath);
    for (const std::string& text : c.named) {
        EXPECT_NE(listing.find(text), std::string::npos) << text << "\n" << listing;
    }
    if (c.solved) {
        ModelRoundTrip::ExpectSolvedAlike(deck, trip.exportedDeck);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Decks, SuiteDecksRoundTrip,
    ::testing::Values(
        // The frequencies of the preloaded beam, near buckling, not of the unloaded one.
        SuiteDeck{"beamf2.inp", {"*STEP, PERTURBATION, NAME=FREQ_2\nFREQ_2\n*FREQUENCY"}, {}, true},
        // *BOUNDARY, FIXED is not held yet: the listing names the block it skips.
        SuiteDeck{
            "beampfix.inp", {}, {"line 362: *BOUNDARY block skipped: its parameter FIXED"}, false},
        // The pair's TYPE comes back (CalculiX refuses a pair without it).
        SuiteDeck{"contact1.inp",
                  {"*CONTACT PAIR, TYPE=NODE TO SURFACE, INTERACTION=SI1\n",
                   "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=EXPONENTIAL\n  1.5351E-07, 6.66666\n"},
                  {},
                  true},
        // Node-to-surface contact with friction: the law's tension at large clearances and the
        // friction's stick slope come back, and the contact stresses with them.
        SuiteDeck{"friction1.inp",
                  {"*CONTACT PAIR, TYPE=NODE TO SURFACE, INTERACTION=SI1\n",
                   "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=LINEAR\n  10000000., 3.\n"
                   "*FRICTION\n  0.2, 47000.\n"},
                  {},
                  true},
        // The friction change names the interaction as the pair's block names it, with its
        // stick slope. Not solved: the deck's *CONTROLS (its line search count left to the
        // solver's default, which the host holds no value for: named, left out) and its second
        // step's *STATIC, DIRECT (fixed increments, read without it) change the increments.
        SuiteDeck{"changefric.inp",
                  {"*CONTACT PAIR, TYPE=SURFACE TO SURFACE, INTERACTION=SI1\n",
                   "*CHANGE FRICTION, INTERACTION=SI1\n*FRICTION\n 0.2, 1000.\n*END STEP"},
                  {"line 57: *CONTROLS leaves Nts to the solver's default"},
                  false},
        // TIED comes back; the second step's *CHANGE SURFACE BEHAVIOR is named and left out.
        SuiteDeck{"changesurfbeh.inp",
                  {"*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=TIED\n  1000000000.\n"},
                  {"line 71: *CHANGE SURFACE BEHAVIOR is not supported by the import"},
                  false},
        // A bolt cut along a surface, its normal and its force on the reference node.
        SuiteDeck{"pret1.inp",
                  {"*PRE-TENSION SECTION, SURFACE=SURF1, NODE=       161\n 1., 0., 0.\n",
                   "*CLOAD\n       161, 1,-10.\n"},
                  {},
                  true},
        // No bolt in an axisymmetric model: the section is named at its line; its reference node
        // keeps the displacement its *BOUNDARY gives, and the lower-case "u" of its print is
        // read.
        SuiteDeck{"pret2.inp",
                  {"*BOUNDARY\n BC_Generic single point_3_Step1,          1,          1,  0.01\n",
                   "*NODE PRINT, NSET=N1\n RF, U\n"},
                  {"line 44: 1 *PRE-TENSION SECTION lines left out: a model of analysis type"},
                  false},
        // The beam's direction given with D exponents.
        SuiteDeck{"b31.inp", {}, {}, true},
        // The material's law is a user routine the host cannot hold: its blocks are named, and
        // so is the material, which the host gets without elastic constants.
        SuiteDeck{"sc123creep.inp",
                  {"*MATERIAL, NAME=SINGLE_CRYSTAL_CREEP"},
                  {"line 47: *USER MATERIAL of material SINGLE_CRYSTAL_CREEP left out: the host "
                   "holds no user-defined material law",
                   "line 49: *DEPVAR of material SINGLE_CRYSTAL_CREEP left out",
                   "line 46: material SINGLE_CRYSTAL_CREEP reaches the host without elastic "
                   "constants: its law (*USER MATERIAL"},
                  false},
        // The second step holds the first step's constraint on the shell nodes' rotations
        // (the same host record): written without OP=NEW, which would drop what CalculiX builds
        // for those rotations in the first step only.
        SuiteDeck{"rot4.inp",
                  {"*STEP, NAME=STATIC_2\nSTATIC_2\n*STATIC\n**%\n**%Comment Fixed "
                   "constraint_3 (fixedConstraint)\n**%\n*BOUNDARY\n"},
                  {},
                  true},
        // S8 (full integration) comes back as S8R, another element: the listing says so.
        SuiteDeck{"shell2.inp",
                  {"TYPE=S8R"},
                  {"line 23: element type S8 is written back as S8R, another formulation"},
                  false},
        // The centrifugal load of the rotor is given in lower case ("centrif"): it comes back as
        // the centrifugal load, never a pressure of its magnitude on every element face.
        SuiteDeck{"rotor.inp",
                  {" EALL, CENTRIF,  308530000.,  0.,  0.,  0.,  0.,  0.,  1.\n"},
                  {},
                  false},
        // The reactions of LEFT asked for in lower case come back, and ccx prints them again.
        SuiteDeck{"dloadlinIf.inp", {"*NODE PRINT, NSET=LEFT\n RF\n"}, {}, true},
        // The temperatures of a static step are not held: the listing names them at their line.
        SuiteDeck{"shell1lin.inp",
                  {"*NODE PRINT, NSET=NALL\n U, RF\n"},
                  {"line 80: *NODE PRINT output variable NT is held for heat-transfer steps only"},
                  false}),
    [](const ::testing::TestParamInfo<SuiteDeck>& info) {
        const std::string name = info.param.deck;
        return name.substr(0, name.find('.'));
    });

// A composite shell's stresses (shell3.inp): the export asks for them at every section point
// without a line of section-point numbers, which ccx takes for output labels and refuses; ccx
// runs the export and computes the deck's displacements and reactions (the stresses come in
// another place of the data file, element requests before node requests).
TEST(SuiteDecksRoundTripShell, ACompositeShellsStressRequestIsOneTheSolverReads) {
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    RoundTrip::Scratch scratch;
    const std::filesystem::path deck = scratch.Folder() / "shell3.inp";
    std::filesystem::copy_file(
        std::filesystem::path(orvia_test::kTestDataDir) / "roundtrip" / "ccx-suite" / "shell3.inp",
        deck);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
    EXPECT_NE(exported.find("*EL PRINT, ELSET=EALL\n S\n"), std::string::npos) << exported;
    // The displacement and reaction tables of a run: its data file without the stress table,
    // whose rows end in a name the table reader does not take for numbers.
    const auto nodal = [&](const std::filesystem::path& run) {
        std::string failure;
        RoundTrip::RunCcx(run, failure);
        EXPECT_EQ(failure, "") << run;
        std::istringstream in(
            ModelRoundTrip::ReadText(std::filesystem::path(run).replace_extension(".dat")));
        std::string kept;
        for (std::string line; std::getline(in, line);) {
            if (line.find("stresses") == std::string::npos &&
                line.find("_shell_") == std::string::npos) {
                kept += line + "\n";
            }
        }
        return RoundTrip::ReadDat(scratch.Write(run.stem().string() + "_nodal.dat", kept));
    };
    const std::vector<RoundTrip::DatBlock> before = nodal(deck);
    ASSERT_EQ(before.size(), 2u);
    EXPECT_EQ(RoundTrip::ResultDifference(before, nodal(trip.exportedDeck)), "");
}

}  // namespace
