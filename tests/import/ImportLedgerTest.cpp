#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "ImportEntryFixture.h"
#include "TestPaths.h"
#include "main/ImportEntry.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"
#include "reader/actions/KeywordActionTable.h"
#include "reader/actions/KeywordActions.h"
#include "reader/parser/DeckBlock.h"
#include "reader/records/abrParameterId.h"

namespace fs = std::filesystem;

namespace {

const char* const kUnaccounted = "neither imported nor named";

// Imports decks through the module's import entry into an in-memory host, each in a folder of
// its own, and reads the listing with its ledger.
class ImportLedgerTest : public ImportEntryFixture {
  protected:
    ImportLedgerTest() : ImportEntryFixture("ledger") {}

    // The ledger row of a kind: "<kind> ... held, sent, passed".
    std::string Row(const std::string& kind) const {
        const std::size_t at = listing.find("      " + kind + " ");
        return at == std::string::npos ? std::string()
                                       : listing.substr(at, listing.find('\n', at) - at);
    }
};

const char* const kBrick =
    "*NODE, NSET=NALL\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n"
    "5, 0., 0., 1.\n6, 1., 0., 1.\n7, 1., 1., 1.\n8, 0., 1., 1.\n"
    "*ELEMENT, TYPE=C3D8, ELSET=B\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
    "*SOLID SECTION, ELSET=B, MATERIAL=M\n1.\n*MATERIAL, NAME=M\n*ELASTIC\n1000., 0.3\n";

}  // namespace

// The ledger runs over every deck of the test data: no deck leaves a record without a
// disposition (a deck the import refuses stops before the balance and never says "done").
TEST_F(ImportLedgerTest, EveryTestDeckBalances) {
    std::vector<fs::path> decks;
    for (const auto& entry : fs::recursive_directory_iterator(orvia_test::kTestDataDir)) {
        if (entry.is_regular_file() && entry.path().extension() == ".inp") {
            decks.push_back(entry.path());
        }
    }
    ASSERT_GT(decks.size(), 20u);
    int balanced = 0;
    int n = 0;
    for (const fs::path& source : decks) {
        SCOPED_TRACE(source.string());
        // A copy of the deck's folder, so that its includes are found and the listing is ours.
        const fs::path folder = fs::path(dir) / std::to_string(++n) / "deck";
        fs::create_directories(folder.parent_path());
        fs::copy(source.parent_path(), folder, fs::copy_options::recursive);
        const std::string status = Import((folder / source.filename()).string());
        EXPECT_FALSE(Listed(kUnaccounted)) << listing;
        EXPECT_FALSE(Listed("counted twice")) << listing;
        EXPECT_EQ(status.find(kUnaccounted), std::string::npos) << status;
        balanced += Listed("Records of the deck") ? 1 : 0;
    }
    EXPECT_GT(balanced, 20);
}

// Load and boundary lines that reach nothing are named at their own file and line, counted as
// passed over, and the rest of the block imports: a node the deck does not define, a set it
// does not define, a block after the last *END STEP.
TEST_F(ImportLedgerTest, LoadLinesThatReachNothingAreNamed) {
    const std::string deck =
        Write("loads.inp", std::string(kBrick) +
                               "*STEP\n*STATIC\n*BOUNDARY\n1, 1, 3\n77, 1, 3\n*CLOAD\n7, 3, -5.\n"
                               "NOPE, 3, 1.\n8, 3, 0.\n*END STEP\n*CLOAD\n8, 3, 1.\n");
    EXPECT_EQ(Import(deck), "Importing Abaqus deck data is done") << out;
    EXPECT_TRUE(Listed(deck + ", line 21: *BOUNDARY line on id 77, which the deck does not define"))
        << listing;
    EXPECT_TRUE(Listed(deck + ", line 24: *CLOAD line on NOPE, which the deck does not define"))
        << listing;
    // Line 25, a zero load, removes whatever load its node and DOF had: its work is done in the
    // step's state, and it counts as sent.
    EXPECT_TRUE(Listed(deck + ", line 28: 1 *CLOAD lines left out: the block lies outside every "
                              "step"))
        << listing;
    EXPECT_NE(Row("*BOUNDARY lines").find("2, 1, 1"), std::string::npos) << listing;
    EXPECT_NE(Row("*CLOAD lines").find("4, 2, 2"), std::string::npos) << listing;
    EXPECT_FALSE(Listed(kUnaccounted)) << listing;
}

// A record without a disposition is a fault of the import: the balance names the kind and the
// import answers problems. Here the deck's only step is not imported while its loads were: the
// ledger passes them over by name, so the fault shows only if the ledger itself were wrong; the
// unknown *DLOAD label of a block is named and the block's other line imports.
TEST_F(ImportLedgerTest, SkippedLinesAreNamedAndTheirBlockStays) {
    const std::string deck =
        Write("dload.inp", std::string(kBrick) +
                               "*STEP\n*STATIC\n*BOUNDARY\n1, 1, 3\n*DLOAD\n1, P2, 3.\n"
                               "1, TRVEC1, 2., 1., 0., 0.\n*END STEP\n");
    EXPECT_EQ(Import(deck), "Importing Abaqus deck data is done") << out;
    EXPECT_TRUE(Listed(deck + ", line 23: the load type 'TRVEC1' is not imported")) << listing;
    EXPECT_NE(Row("*DLOAD lines").find("2, 1, 1"), std::string::npos) << listing;
}

// A procedure parameter that only chooses the solver or the matrix storage is a row of the
// keyword table: read, and noted with the row's reason; the step and its loads reach the host.
TEST_F(ImportLedgerTest, ASolverChoiceKeepsTheStep) {
    const std::string deck =
        Write("solver.inp", std::string(kBrick) +
                                "*STEP\n*STATIC, SOLVER=SPOOLES\n*BOUNDARY\n1, 1, 3\n*END STEP\n"
                                "*STEP\n*FREQUENCY, SOLVER=SPOOLES\n4\n*END STEP\n");
    EXPECT_EQ(Import(deck), "Importing Abaqus deck data is done") << out;
    EXPECT_TRUE(Listed("  ...Note: " + deck +
                       ", line 18: *STATIC parameter SOLVER=SPOOLES is read and changes nothing "
                       "the host could hold: it chooses the equation solver or the matrix "
                       "storage"))
        << listing;
    // The two choices are keyword parameters read.
    EXPECT_FALSE(Listed("parameter SOLVER left out")) << listing;
    EXPECT_FALSE(Listed("the step is left out with its loads")) << listing;
    EXPECT_NE(Row("steps").find("2, 2, 0"), std::string::npos) << listing;
}

// A keyword parameter that changes what its block or step means is named at its line, never
// dropped: a cyclic-symmetry *TIE is no tie (the tie is left out; as a plain tie of node surfaces
// the solver refuses it), a named *DYNAMIC step is no static step (left out with its loads), and
// a static step's loads applied at once (AMPLITUDE=STEP) come back ramped (ccx's default for a
// static step; a heat-transfer step's is STEP, and there RAMP is named), and a load whose amplitude
// the deck does not define comes back without it.
TEST_F(ImportLedgerTest, ParametersThatChangeTheMeaningAreNamed) {
    const char* const kSurfaces =
        "*SURFACE, NAME=SA, TYPE=NODE\n1\n*SURFACE, NAME=SB, TYPE=NODE\n2\n";
    const struct {
        std::string body;  // from line 17 on
        std::string named;
        const char* row;  // a ledger row and its "held, sent, passed" figures, or null
    } cases[] = {
        {std::string(kSurfaces) + "*TIE, NAME=T1, CYCLIC SYMMETRY\nSA, SB\n",
         "line 21: *TIE block skipped: its parameter CYCLICSYMMETRY is not read by the import",
         nullptr},
        {std::string(kSurfaces) + "*TIE, NAME=T1, POSITION TOLERANCE=0.1, MULTISTAGE\nSA, SB\n",
         "line 21: *TIE block skipped: its parameter MULTISTAGE is not read by the import",
         nullptr},
        {"*STEP, NAME=MOVE\n*DYNAMIC\n0.1, 1.\n*CLOAD\n7, 3, 1.\n*END STEP\n",
         "line 17: step 1 has no procedure the import reads", "steps 1, 0, 1"},
        {"*STEP\n*STATIC\n*END STEP\n*STEP, AMPLITUDE=STEP\n*STATIC\n*CLOAD\n7, 3, 1.\n"
         "*END STEP\n",
         "line 20: *STEP parameter AMPLITUDE=STEP is not held by the host: the step's loads "
         "come back as the solver applies them by default (RAMP)",
         "steps 2, 2, 0"},
        {"*STEP\n*STATIC\n*BOUNDARY, AMPLITUDE=RISE\n1, 1, 3\n*END STEP\n",
         "line 19: *BOUNDARY parameter AMPLITUDE=RISE left out: the deck does not define the "
         "amplitude or the import left it out; its loads come back without it",
         nullptr},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        const std::string deck =
            Write("meaning" + std::to_string(++n) + ".inp", std::string(kBrick) + c.body);
        Import(deck);
        EXPECT_TRUE(Listed(deck + ", " + c.named)) << listing;
        if (c.row != nullptr) {
            const std::string row = c.row;
            const std::size_t blank = row.find(' ');
            EXPECT_NE(Row(row.substr(0, blank)).find(row.substr(blank + 1)), std::string::npos)
                << listing;
        }
        EXPECT_FALSE(Listed(kUnaccounted)) << listing;
    }
}

// Node set members the deck does not define as nodes are left out, counted and named with their
// set at the set's keyword line (the first block that gave it members), as element set members
// are; the import goes on.
TEST_F(ImportLedgerTest, NodeSetMembersWithoutNodesAreLeftOut) {
    const std::string deck = Write("nset.inp", std::string(kBrick) +
                                                   "*NSET, NSET=TOP\n5, 6, 7, 8, 99\n"  // 17-18
                                                   "*NSET, NSET=TOP\n98\n");            // 19-20
    EXPECT_EQ(Import(deck), "Importing Abaqus deck data is done") << out;
    EXPECT_TRUE(Listed(deck + ", line 17: node set TOP: 2 members are nodes the deck does not "
                              "define (98, 99); they are left out of the set"))
        << listing;
    EXPECT_NE(Row("node set members").find("14, 12, 2"), std::string::npos) << listing;
    EXPECT_FALSE(Listed(kUnaccounted)) << listing;
}

// Each amplitude, orientation, output request, surface interaction block, initial condition
// and material property block is a record: sent when the host got it, else passed over at its
// own line with the reason. Here the unused amplitude, the initial stress, the second material
// of one name (with its block), the latent heat no material family reads and the second
// *DENSITY of a material are named; the rest is sent.
TEST_F(ImportLedgerTest, BlockRecordsAreSentOrNamed) {
    const std::string deck = Write(
        "blocks.inp",
        std::string(kBrick) +
            "*LATENT HEAT\n1., 2., 3.\n*DENSITY\n7.8\n*DENSITY\n9.9\n"                 // 17-22
            "*MATERIAL, NAME=M\n*ELASTIC\n2000., 0.3\n"                                // 23-25
            "*AMPLITUDE, NAME=RAMP\n0., 0., 1., 1.\n"                                  // 26-27
            "*AMPLITUDE, NAME=UNUSED\n0., 0., 1., 1.\n"                                // 28-29
            "*INITIAL CONDITIONS, TYPE=STRESS\n1, 0., 0.\n"                            // 30-31
            "*INITIAL CONDITIONS, TYPE=TEMPERATURE\nNALL, 20.\n"                       // 32-33
            "*STEP\n*STATIC\n*BOUNDARY\n1, 1, 3\n*CLOAD, AMPLITUDE=RAMP\n7, 3, -5.\n"  // 34-39
            "*NODE PRINT, NSET=NALL\nU\n*END STEP\n");                                 // 40-42
    Import(deck);
    const struct {
        int line;
        const char* text;
    } kNamed[] = {
        {17, "*LATENT HEAT of material M left out: the import does not read it"},
        {21, "*DENSITY of material M left out: only the first block of its kind"},
        {23, "material M left out: it defines again the material name of line 14"},
        {24, "*ELASTIC of material M left out: its material is left out"},
        {28, "*AMPLITUDE UNUSED left out: no load, boundary or friction change"},
        {30, "*INITIAL CONDITIONS left out: TYPE=STRESS is not imported"},
    };
    for (const auto& named : kNamed) {
        EXPECT_TRUE(Listed(deck + ", line " + std::to_string(named.line) + ": " + named.text))
            << named.line << "\n"
            << listing;
    }
    EXPECT_NE(Row("amplitudes").find("2, 1, 1"), std::string::npos) << listing;
    EXPECT_NE(Row("initial conditions").find("2, 1, 1"), std::string::npos) << listing;
    EXPECT_NE(Row("output requests").find("1, 1, 0"), std::string::npos) << listing;
    EXPECT_NE(Row("materials").find("2, 1, 1"), std::string::npos) << listing;
    EXPECT_NE(Row("material property tables").find("5, 2, 3"), std::string::npos) << listing;
    EXPECT_FALSE(Listed(kUnaccounted)) << listing;
}

// A material property keyword the import does not read is named at its own line with its
// material, every one (not only the first of its keyword in the deck), and counted as a
// property table passed over. A material whose stress-strain law was such a keyword reaches the
// host without elastic constants, which is said at the material's line; M keeps its *ELASTIC
// and is not named for the *DAMPING it loses.
TEST_F(ImportLedgerTest, MaterialKeywordsTheImportDoesNotReadAreNamed) {
    const std::string deck = Write(
        "unread.inp", std::string(kBrick) +
                          "*DAMPING, STRUCTURAL=0.02\n"                                 // 17
                          "*MATERIAL, NAME=U1\n*USER MATERIAL, CONSTANTS=2\n1., 0.3\n"  // 18-20
                          "*DEPVAR\n4\n"                                                // 21-22
                          "*MATERIAL, NAME=U2\n*user material, constants=2\n1., 0.3\n"  // 23-25
                          "*STEP\n*STATIC\n*BOUNDARY\n1, 1, 3\n*END STEP\n");
    Import(deck);
    const struct {
        int line;
        std::string text;
    } kNamed[] = {
        {17, "*DAMPING of material M left out: the host's materials hold no damping"},
        {19, "*USER MATERIAL of material U1 left out: the host holds no user-defined material"},
        {21, "*DEPVAR of material U1 left out: the host holds no state variables"},
        {24, "*USER MATERIAL of material U2 left out"},
    };
    for (const auto& named : kNamed) {
        EXPECT_TRUE(Listed(deck + ", line " + std::to_string(named.line) + ": " + named.text))
            << named.line << "\n"
            << listing;
    }
    // Too long for one listing message: the place's path gives way, the meaning stays whole.
    EXPECT_TRUE(
        Listed("unread.inp, line 18: material U1 reaches the host without elastic "
               "constants: its law (*USER MATERIAL, " +
               deck +
               " line 19) is left out; a stress analysis of the exported deck stops "
               "until the material is given one\n"))
        << listing;
    EXPECT_TRUE(
        Listed("unread.inp, line 23: material U2 reaches the host without elastic "
               "constants: its law (*USER MATERIAL, " +
               deck + " line 24) is left out"))
        << listing;
    EXPECT_FALSE(Listed("material M reaches the host")) << listing;
    EXPECT_NE(Row("materials").find("3, 3, 0"), std::string::npos) << listing;
    EXPECT_NE(Row("material property tables").find("5, 1, 4"), std::string::npos) << listing;
    EXPECT_FALSE(Listed(kUnaccounted)) << listing;
}

// A block the host gets in part is named at its line with what is kept: an anisotropic
// expansion of an orthotropic material (the diagonal of its six terms), a temperature table of a
// hyperelastic material's density (its first row). An isotropic *ELASTIC with an orthotropic
// conductivity makes an orthotropic material, which holds all of it.
TEST_F(ImportLedgerTest, BlocksTheHostHoldsInPartAreNamed) {
    const std::string deck =
        Write("part.inp", std::string(kBrick) +
                              "*MATERIAL, NAME=O\n*ELASTIC, TYPE=ENGINEERING CONSTANTS\n"  // 17-18
                              "1000., 1000., 1000., 0.3, 0.3, 0.3, 400., 400.,\n400.\n"    // 19-20
                              "*EXPANSION, TYPE=ANISO\n1.E-5, 2.E-5, 3.E-5, 0., 0., 0.\n"  // 21-22
                              "*MATERIAL, NAME=R\n*HYPERELASTIC, NEO HOOKE\n0.5, 0.001\n"  // 23-25
                              "*DENSITY\n1.E-9, 20.\n2.E-9, 100.\n"                        // 26-28
                              "*MATERIAL, NAME=T\n*ELASTIC\n1000., 0.3\n"                  // 29-31
                              "*CONDUCTIVITY, TYPE=ORTHO\n1., 2., 3.\n"                    // 32-33
                              "*STEP\n*STATIC\n*BOUNDARY\n1, 1, 3\n*END STEP\n");
    Import(deck);
    EXPECT_TRUE(Listed(deck + ", line 21: *EXPANSION of material O: its 6 terms (TYPE=ANISO) are "
                              "more than the host's orthotropic material holds: only the diagonal "
                              "terms are kept"))
        << listing;
    EXPECT_TRUE(Listed(deck + ", line 26: *DENSITY of material R: the host's hyperelastic "
                              "material holds one value, not a temperature table: only the first "
                              "row's is kept"))
        << listing;
    EXPECT_FALSE(Listed("line 32:")) << listing;
    EXPECT_NE(Row("material property tables").find("7, 7, 0"), std::string::npos) << listing;
    EXPECT_FALSE(Listed(kUnaccounted)) << listing;
}

// Failure limits the host's material holds in part are named at their block: an isotropic
// material keeps one tension and one compression limit (Y limits unlike the X ones are named),
// no material keeps the biaxial stress limit, nor a row's temperature, and one row is kept. Limits
// it holds whole, and Y limits equal to the X ones, say nothing.
TEST_F(ImportLedgerTest, FailureLimitsHeldInPartAreNamed) {
    const struct {
        const char* label;
        const char* elastic;
        const char* limits;
        const char* named;  // the text at line 20, or none
    } cases[] = {
        {"held whole", "*ELASTIC\n1000., 0.3\n", "*FAIL STRESS\n100., 110., 100., 110., 50.\n",
         nullptr},
        {"isotropic Y stress", "*ELASTIC\n1000., 0.3\n",
         "*FAIL STRESS\n100., 110., 120., 110., 50.\n",
         "its Y limits (fields 3 and 4: 120, 110) differ from its X limits (100, 110)"},
        {"isotropic Y strain", "*ELASTIC\n1000., 0.3\n",
         "*FAIL STRAIN\n0.01, 0.02, 0.01, 0.03, 0.05\n",
         "its Y limits (fields 3 and 4: 0.01, 0.03) differ from its X limits (0.01, 0.02)"},
        // One row at a temperature: the host's limits hold at every temperature.
        {"temperature", "*ELASTIC\n1000., 0.3\n",
         "*FAIL STRAIN\n0.01, 0.02, 0.01, 0.02, 0.05, 20.\n",
         "its temperature (field 6: 20) is not held"},
        {"orthotropic Y",
         "*ELASTIC, TYPE=ENGINEERING CONSTANTS\n1000., 1000., 1000., 0.3, 0.3, "
         "0.3, 400., 400.,\n400.\n",
         "*FAIL STRESS\n100., 110., 120., 130., 50.\n", nullptr},
        {"biaxial", "*ELASTIC\n1000., 0.3\n",
         "*FAIL STRESS\n100., 110., 100., 110., 50., 0.5, 200.\n",
         "its biaxial stress limit (field 7) is not held"},
        {"two rows", "*ELASTIC\n1000., 0.3\n",
         "*FAIL STRAIN\n0.01, 0.02, 0.01, 0.02, 0.05, 20.\n0.02, 0.03, 0.02, 0.03, 0.06, 80.\n",
         "the host holds one row of limits: the rows after the first are left out"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string deck =
            Write("limits.inp", std::string(kBrick) + "*MATERIAL, NAME=M1\n" + c.elastic +
                                    c.limits + "*STEP\n*STATIC\n*BOUNDARY\n1, 1, 3\n*END STEP\n");
        Import(deck);
        const std::string keyword =
            std::string(c.limits).substr(0, std::string(c.limits).find('\n'));
        const int line =
            17 + static_cast<int>(std::count(c.elastic, c.elastic + std::strlen(c.elastic), '\n')) +
            1;
        const std::string at =
            deck + ", line " + std::to_string(line) + ": " + keyword + " of material M1: ";
        if (c.named == nullptr) {
            EXPECT_FALSE(Listed(at)) << listing;
        } else {
            EXPECT_TRUE(Listed(at + c.named)) << at << "\n" << listing;
        }
    }
}

// A surface interaction and its behaviour and friction blocks go with the contact pairs that
// use them: an interaction no pair uses is named at each of its blocks.
TEST_F(ImportLedgerTest, InteractionsNoPairUsesAreNamed) {
    const std::string deck =
        Write("contact.inp", std::string(kBrick) +
                                 "*SURFACE INTERACTION, NAME=SI\n*SURFACE BEHAVIOR, "  // 17-18
                                 "PRESSURE-OVERCLOSURE=HARD\n*FRICTION\n0.2\n"         // 19-20
                                 "*STEP\n*STATIC\n*BOUNDARY\n1, 1, 3\n*END STEP\n");
    Import(deck);
    EXPECT_TRUE(Listed(deck + ", line 17: *SURFACE INTERACTION SI left out: no contact pair"))
        << listing;
    EXPECT_TRUE(Listed(deck + ", line 18: *SURFACE BEHAVIOR SI left out")) << listing;
    EXPECT_TRUE(Listed(deck + ", line 19: *FRICTION SI left out")) << listing;
    EXPECT_NE(Row("interactions").find("3, 0, 3"), std::string::npos) << listing;
    EXPECT_FALSE(Listed(kUnaccounted)) << listing;
}

// Each section is a record: of two sections on one element set the later one takes the
// elements, as in the solver, and the earlier one is named at its line.
TEST_F(ImportLedgerTest, SectionsAreSentOrNamed) {
    const std::string deck =
        Write("sections.inp", std::string(kBrick) +
                                  "*SOLID SECTION, ELSET=B, MATERIAL=M\n1.\n"  // 17-18
                                  "*STEP\n*STATIC\n*BOUNDARY\n1, 1, 3\n*END STEP\n");
    Import(deck);
    EXPECT_TRUE(Listed(deck + ", line 12: *SOLID SECTION on element set B left out: a later "
                              "section of the same element set takes its elements, as the "
                              "solver does"))
        << listing;
    EXPECT_NE(Row("sections").find("2, 1, 1"), std::string::npos) << listing;
    EXPECT_FALSE(Listed(kUnaccounted)) << listing;
}

// Lines a load operation leaves out are passed over each at its line, not counted as sent with
// their kind: a temperature (DOF 11) on a *BOUNDARY of a structural model.
TEST_F(ImportLedgerTest, LinesTheOperationLeavesOutAreNamed) {
    const std::string deck =
        Write("refused.inp", std::string(kBrick) +
                                 "*STEP\n*STATIC\n*BOUNDARY\n1, 1, 3\n*BOUNDARY\n"  // 17-21
                                 "5, 11, 11, 20.\n6, 11, 11, 20.\n*END STEP\n");    // 22-24
    Import(deck);
    for (const char* line : {"22", "23"}) {
        EXPECT_TRUE(Listed(deck + ", line " + line +
                           ": *BOUNDARY line left out: it names a temperature (DOF 11), which a "
                           "structural model does not hold"))
            << listing;
    }
    EXPECT_NE(Row("*BOUNDARY lines").find("3, 1, 2"), std::string::npos) << listing;
    EXPECT_FALSE(Listed(kUnaccounted)) << listing;
}

// What names an element the host does not hold (one on a node the deck does not define) gives
// the host nothing and is named: the surface's faces on it, a contact pair whose side keeps no
// face, a *DLOAD line on the element or on a set of only such elements. The host never holds a
// reference to an element it lacks (the export stopped on one).
TEST_F(ImportLedgerTest, WhatNamesAnElementLeftOutIsNamed) {
    const std::string deck =
        Write("leftout.inp",
              std::string(kBrick) +
                  "*ELEMENT, TYPE=C3D8, ELSET=LOST\n2, 1, 2, 3, 4, 5, 6, 7, 99\n"           // 17-18
                  "*SURFACE, NAME=SA\n1, S1\n2, S2\n*SURFACE, NAME=SB\nLOST, S1\n"          // 19-23
                  "*CONTACT PAIR, INTERACTION=I1\nSB, SA\n*SURFACE INTERACTION, NAME=I1\n"  // 24-26
                  "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=HARD\n*STEP\n*STATIC\n"          // 27-29
                  "*BOUNDARY\n1, 1, 3\n*DLOAD\n2, P1, 1.\nLOST, P2, 1.\n1, P2, 1.\n"        // 30-35
                  "*END STEP\n");
    Import(deck);
    EXPECT_TRUE(Listed(deck + ", line 19: *SURFACE SA: 1 of its entries left out")) << listing;
    EXPECT_TRUE(Listed(deck + ", line 22: *SURFACE SB: 1 of its entries left out")) << listing;
    EXPECT_TRUE(
        Listed(deck +
               ", line 24: contact pair 1 (interaction I1) left out: a side gives no surface the "
               "model holds"))
        << listing;
    EXPECT_TRUE(Listed(deck + ", line 33: *DLOAD line on id 2, an element the import leaves out"))
        << listing;
    EXPECT_TRUE(Listed(deck + ", line 34: *DLOAD line on LOST, whose elements the import leaves "
                              "out"))
        << listing;
    EXPECT_NE(Row("*DLOAD lines").find("3, 1, 2"), std::string::npos) << listing;
    EXPECT_NE(Row("contact pairs").find("1, 0, 1"), std::string::npos) << listing;
    EXPECT_FALSE(Listed(kUnaccounted)) << listing;
}

// The converters of the simulation objects say each object sent or left out, one by one: in a
// heat-transfer model a tie and a coupling are named at their lines (no kind is taken whole),
// and in a structural model the same objects are sent.
TEST_F(ImportLedgerTest, SimulationObjectsAreAccountedOneByOne) {
    struct Case {
        const char* name;
        const char* element;
        const char* procedure;
        const char* ties;
        const char* couplings;
    };
    const Case cases[] = {
        {"heat", "DC3D8", "*HEAT TRANSFER, STEADY STATE\n*BOUNDARY\n1, 11, 11, 20.\n", "1, 0, 1",
         "1, 0, 1"},
        {"static", "C3D8", "*STATIC\n*BOUNDARY\n1, 1, 3\n", "1, 1, 0", "1, 1, 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string model = std::string(kBrick) + "*CONDUCTIVITY\n50.\n";
        model.replace(model.find("C3D8"), 4, c.element);
        const std::string deck =
            Write(std::string(c.name) + ".inp",
                  model +
                      "*ELSET, ELSET=B2\n1\n*SURFACE, NAME=TOP\nB, S2\n"          // 19-22
                      "*SURFACE, NAME=BOTTOM\nB2, S1\n"                           // 23-24
                      "*TIE, NAME=T1, ADJUST=NO\nTOP, BOTTOM\n"                   // 25-26
                      "*COUPLING, REF NODE=1, SURFACE=TOP, CONSTRAINT NAME=C1\n"  // 27
                      "*KINEMATIC\n1, 3\n*STEP\n" +                               // 28-30
                      c.procedure +
                      "*END STEP\n");
        Import(deck);
        if (std::string(c.ties) == "1, 0, 1") {
            EXPECT_TRUE(Listed(deck + ", line 25: *TIE T1 left out: ties are imported in "
                                      "structural analyses only"))
                << listing;
            EXPECT_TRUE(Listed(deck + ", line 27: *COUPLING C1 left out: couplings are imported "
                                      "in structural analyses only"))
                << listing;
        }
        EXPECT_NE(Row("ties").find(c.ties), std::string::npos) << listing;
        EXPECT_NE(Row("couplings").find(c.couplings), std::string::npos) << listing;
        EXPECT_FALSE(Listed(kUnaccounted)) << listing;
    }
}

// A *CLOAD line on a degree of freedom the host's forces and moments do not hold is named at its
// line and passed over; the block's other line is sent.
TEST_F(ImportLedgerTest, AForceOnADegreeOfFreedomTheHostLacksIsNamed) {
    const std::string deck =
        Write("cloaddof.inp", std::string(kBrick) +
                                  "*STEP\n*STATIC\n*BOUNDARY\n1, 1, 3\n"       // 17-20
                                  "*CLOAD\n7, 8, 1.\n7, 3, 1.\n*END STEP\n");  // 21-24
    Import(deck);
    EXPECT_TRUE(Listed(deck + ", line 22: *CLOAD line on id 7, degree of freedom 8, which the "
                              "host's forces and moments do not hold (1 to 6): the line is left "
                              "out"))
        << listing;
    EXPECT_NE(Row("*CLOAD lines").find("2, 1, 1"), std::string::npos) << listing;
    EXPECT_FALSE(Listed(kUnaccounted)) << listing;
}

// Each *PRE-TENSION SECTION is sent as its bolt or named at its keyword line; each load on a
// reference node goes with the bolt that took it (the first on the node) or is named at its own
// line. A *BOUNDARY on a surface section's node stays a boundary of the node.
TEST_F(ImportLedgerTest, PretensionSectionsAndTheirLoadsAreSentOrNamed) {
    const std::string deck = Write(
        "bolts.inp",
        std::string(kBrick) +
            "*NODE\n9, 0., 0., 2.\n10, 0., 0., 3.\n20, 0., 0., 0.\n21, 0., 0., 0.\n"    // 17-21
            "*ELEMENT, TYPE=B31, ELSET=BOLT\n2, 9, 10\n*SURFACE, NAME=CUT\n1, S1\n"     // 22-25
            "*PRE-TENSION SECTION, ELEMENT=2, NODE=20\n0., 0., 1.\n"                    // 26-27
            "*PRE-TENSION SECTION, SURFACE=CUT, NODE=21\n0., 0., 1.\n"                  // 28-29
            "*PRE-TENSION SECTION, ELEMENT=99, NODE=20\n"                               // 30
            "*PRE-TENSION SECTION, SURFACE=GONE, NODE=21\n"                             // 31
            "*STEP\n*STATIC\n*BOUNDARY\n1, 1, 3\n21, 1, 1, 0.1\n*CLOAD\n20, 1, 100.\n"  // 32-38
            "*END STEP\n*STEP\n*STATIC\n*CLOAD\n20, 1, 200.\n*END STEP\n");             // 39-44
    Import(deck);
    EXPECT_TRUE(Listed(deck + ", line 30: 1 *PRE-TENSION SECTION lines left out: the deck does "
                              "not define its element 99"))
        << listing;
    EXPECT_TRUE(Listed(deck + ", line 31: 1 *PRE-TENSION SECTION lines left out: the deck does "
                              "not define its surface GONE"))
        << listing;
    EXPECT_TRUE(Listed(deck + ", line 43: 1 *CLOAD lines left out: the bolt of the pre-tension "
                              "section of node 20 holds the first load on the node only"))
        << listing;
    EXPECT_NE(Row("*PRE-TENSION SECTION lines").find("4, 2, 2"), std::string::npos) << listing;
    EXPECT_NE(Row("*CLOAD lines").find("2, 1, 1"), std::string::npos) << listing;
    EXPECT_NE(Row("*BOUNDARY lines").find("2, 2, 0"), std::string::npos) << listing;
    EXPECT_FALSE(Listed(kUnaccounted)) << listing;
}

// A node is the reference node of one section: a later section on it is named and left out. The
// bolt belongs to no step, so a pre-load given in a later step is held from the first step on,
// and named so at its line.
TEST_F(ImportLedgerTest, APretensionNodeHasOneSectionAndItsLoadActsFromTheFirstStep) {
    const std::string deck =
        Write("bolts2.inp",
              std::string(kBrick) +
                  "*NODE\n20, 0., 0., 0.\n*SURFACE, NAME=CUT\n1, S1\n"        // 17-20
                  "*PRE-TENSION SECTION, SURFACE=CUT, NODE=20\n0., 0., 1.\n"  // 21-22
                  "*PRE-TENSION SECTION, SURFACE=CUT, NODE=20\n0., 0., 1.\n"  // 23-24
                  "*STEP\n*STATIC\n*BOUNDARY\n1, 1, 3\n*END STEP\n"           // 25-29
                  "*STEP\n*STATIC\n*CLOAD\n20, 1, 200.\n*END STEP\n");        // 30-34
    Import(deck);
    EXPECT_TRUE(Listed(deck + ", line 23: 1 *PRE-TENSION SECTION lines left out: its node 20 is "
                              "the reference node of an earlier pre-tension section"))
        << listing;
    EXPECT_TRUE(Listed(deck + ", line 33: the bolt of the pre-tension section of node 20 holds "
                              "this load of step 2 from the first step on"))
        << listing;
    EXPECT_FALSE(Listed(kUnaccounted)) << listing;
}

// In a model whose load chain takes no bolt (axisymmetric), the section and the load its node
// gave are named at their own lines.
TEST_F(ImportLedgerTest, PretensionSectionsOfAnAxisymmetricModelAreNamed) {
    const std::string deck =
        Write("axibolt.inp",
              "*NODE\n1, 1., 0.\n2, 2., 0.\n3, 2., 1.\n4, 1., 1.\n5, 0., 0.\n"        // 1-6
              "*ELEMENT, TYPE=CAX4, ELSET=A\n1, 1, 2, 3, 4\n"                         // 7-8
              "*SOLID SECTION, ELSET=A, MATERIAL=M\n*MATERIAL, NAME=M\n*ELASTIC\n"    // 9-11
              "1000., 0.3\n*SURFACE, NAME=CUT\n1, S1\n"                               // 12-14
              "*PRE-TENSION SECTION, SURFACE=CUT, NODE=5\n0., 1., 0.\n"               // 15-16
              "*STEP\n*STATIC\n*BOUNDARY\n1, 1, 2\n*CLOAD\n5, 1, 10.\n*END STEP\n");  // 17-23
    Import(deck);
    EXPECT_TRUE(Listed(deck + ", line 15: 1 *PRE-TENSION SECTION lines left out: a model of "
                              "analysis type"))
        << listing;
    EXPECT_TRUE(Listed(deck + ", line 22: 1 *CLOAD lines left out: the pre-tension section of "
                              "its node 5 was not imported"))
        << listing;
    EXPECT_FALSE(Listed(kUnaccounted)) << listing;
}

// What the conversion stage warns about is placed at the record's own file and line: a shell
// element on a node the deck does not define, a second surface of a name, a surface on nothing
// the deck defines, a contact pair side that names no surface.
TEST_F(ImportLedgerTest, ConversionWarningsNameTheirLine) {
    const std::string deck =
        Write("placed.inp", std::string(kBrick) +
                                "*ELEMENT, TYPE=S3, ELSET=SKIN\n5, 1, 2, 77\n"            // 17-18
                                "*SURFACE, NAME=TOP\n1, S2\n*SURFACE, NAME=TOP\n1, S1\n"  // 19-22
                                "*SURFACE, NAME=NONE, TYPE=NODE\nNOSET\n"                 // 23-24
                                "*CONTACT PAIR, INTERACTION=I\nTOP, MISS\n");             // 25-26
    Import(deck);
    for (const std::string& text : {
             deck + ", line 18: NODE 77 cannot be found in the node list",
             deck + ", line 21: *SURFACE TOP left out: it defines again the surface name of "
                    "line 19",
             deck + ", line 23: *SURFACE NONE names no element or node the host holds",
             deck + ", line 25: *CONTACT PAIR surface 'MISS' cannot be found",
         }) {
        EXPECT_TRUE(Listed(text)) << text << "\n" << listing;
    }
}

// A load whose amplitude the host cannot hold (another definition than a table of points, values
// taken as absolute, points in a file the import does not read, the total time of a deck of
// several steps) is never sent without it: its lines and the amplitude
// are named, and nothing of them is counted as sent. Over the total time of a deck of one step
// (the step's own time) the amplitude is held.
TEST_F(ImportLedgerTest, LoadsOnAnAmplitudeTheHostDoesNotHoldAreNamed) {
    const char* const kTotalTime = "*AMPLITUDE, NAME=A, TIME=TOTAL TIME\n0., 0., 1., 1.\n";
    const struct {
        const char* amplitude;  // the *AMPLITUDE block, lines 17-18
        bool stepBefore;        // a step without loads before the loaded one (lines 19-21)
        const char* why;        // what the listing says of it ("" when held)
    } cases[] = {
        {"*AMPLITUDE, NAME=A, DEFINITION=SMOOTH STEP\n0., 0., 1., 1.\n", false,
         "*AMPLITUDE A has DEFINITION=SMOOTHSTEP, which the host does not hold"},
        {"*AMPLITUDE, NAME=A, DEFINITION=PERIODIC\n1, 6.28, 0., 0.\n", false,
         "*AMPLITUDE A has DEFINITION=PERIODIC, which the host does not hold"},
        {"*AMPLITUDE, NAME=A, DEFINITION=EQUALLY SPACED, FIXED INTERVAL=1.\n0., 1.\n", false,
         "*AMPLITUDE A has DEFINITION=EQUALLYSPACED, which the host does not hold"},
        {"*AMPLITUDE, NAME=A, VALUE=ABSOLUTE\n0., 0., 1., 1.\n", false,
         "*AMPLITUDE A has VALUE=ABSOLUTE, which the host does not hold"},
        // A time without its value is the solver's 0 there (measured in ccx): the point is held.
        {"*AMPLITUDE, NAME=A\n0., 0., 1.\n", false, ""},
        {kTotalTime, true,
         "*AMPLITUDE A runs over the total time (TIME=TOTAL TIME), which the host's tables over a "
         "step's own time hold only in a deck of one step"},
        {kTotalTime, false, ""},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amplitude);
        const std::string deck =
            Write("amplitude" + std::to_string(++n) + ".inp",
                  std::string(kBrick) + c.amplitude +
                      (c.stepBefore ? "*STEP\n*STATIC\n*END STEP\n" : "") +
                      "*STEP\n*STATIC\n*BOUNDARY\n1, 1, 3\n*CLOAD, AMPLITUDE=A\n"  // 19-23
                      "7, 3, 1.\n8, 3, 1.\n*END STEP\n");                          // 24-26
        Import(deck);
        const std::string why = c.why;
        const std::string line = c.stepBefore ? "27" : "24";
        if (why.empty()) {
            EXPECT_NE(Row("*CLOAD lines").find("2, 2, 0"), std::string::npos) << listing;
            EXPECT_NE(Row("amplitudes").find("1, 1, 0"), std::string::npos) << listing;
        } else {
            EXPECT_TRUE(Listed(deck + ", line " + line +
                               ": 2 *CLOAD lines left out: its amplitude is not held: " + why))
                << listing;
            EXPECT_TRUE(Listed(deck + ", line 17: *AMPLITUDE A left out: " + why +
                               "; the loads naming it are left out"))
                << listing;
            EXPECT_NE(Row("*CLOAD lines").find("2, 0, 2"), std::string::npos) << listing;
            EXPECT_NE(Row("amplitudes").find("1, 0, 1"), std::string::npos) << listing;
        }
        EXPECT_FALSE(Listed(kUnaccounted)) << listing;
    }
}

// An equation is sent whole or named whole at its line: a term on a node set or a node the deck
// does not define, or on a degree of freedom the host's equations do not hold, would leave the
// solver another equation (or one it refuses).
TEST_F(ImportLedgerTest, EquationsTheHostCannotHoldAreNamed) {
    const std::string deck =
        Write("equations.inp", std::string(kBrick) +
                                   "*EQUATION\n2\n7, 1, 1., 8, 1, -1.\n"  // 17-19
                                   "2\nUNDEF, 2, 1., 8, 2, -1.\n"         // 20-21
                                   "2\n99, 3, 1., 8, 3, -1.\n"            // 22-23
                                   "2\n7, 8, 1., 8, 8, -1.\n"             // 24-25
                                   "*STEP\n*STATIC\n*BOUNDARY\n1, 1, 3\n*END STEP\n");
    Import(deck);
    for (const std::string& text : {
             deck + ", line 20: *EQUATION left out: a term names node set UNDEF, which the deck "
                    "does not define",
             deck + ", line 22: *EQUATION left out: a term names node 99, which the deck does "
                    "not define",
             deck + ", line 24: *EQUATION left out: a term names degree of freedom 8, which the "
                    "host's equations do not hold (1 to 6 and 11)",
         }) {
        EXPECT_TRUE(Listed(text)) << text << "\n" << listing;
    }
    EXPECT_NE(Row("equations").find("4, 1, 3"), std::string::npos) << listing;
    EXPECT_FALSE(Listed(kUnaccounted)) << listing;
}

// A line whose targets the import never made reaches no host record: a pressure on a surface of
// an element set the deck does not define is named at its line and not counted as sent.
TEST_F(ImportLedgerTest, APressureOnASurfaceThatMakesNoFaceIsNamed) {
    const std::string deck = Write(
        "surface.inp", std::string(kBrick) +
                           "*SURFACE, NAME=S1\nNOSUCH, S2\n"                           // 17-18
                           "*STEP\n*STATIC\n*BOUNDARY\n1, 1, 3\n*DSLOAD\nS1, P, 5.\n"  // 19-24
                           "*END STEP\n");
    Import(deck);
    EXPECT_TRUE(Listed(deck + ", line 24: *DSLOAD line on S1, a surface that makes no face (its "
                              "element sets or elements are not defined): the line is left out"))
        << listing;
    // (The import counts *DSLOAD lines with the *DLOAD lines.)
    EXPECT_NE(Row("*DLOAD lines").find("1, 0, 1"), std::string::npos) << listing;
    EXPECT_FALSE(Listed(kUnaccounted)) << listing;
}

// FOLLOWER given bare never refuses the deck: a follower *CLOAD turns with its node, which the
// host's forces do not, so its block is named and left out; a *DLOAD's FOLLOWER is read.
TEST_F(ImportLedgerTest, ABareFollowerIsRead) {
    const std::string deck =
        Write("follower.inp", std::string(kBrick) +
                                  "*STEP, NLGEOM\n*STATIC\n*BOUNDARY\n1, 1, 3\n"  // 17-20
                                  "*CLOAD, FOLLOWER\n7, 3, 1.\n"                  // 21-22
                                  "*DLOAD, FOLLOWER\n1, P2, 1.\n*END STEP\n");    // 23-25
    EXPECT_EQ(Import(deck), "Importing Abaqus deck data is done") << out << listing;
    EXPECT_TRUE(Listed(deck + ", line 21: *CLOAD block skipped: its parameter FOLLOWER changes "
                              "what the block means and is not read by the import"))
        << listing;
    EXPECT_NE(Row("*CLOAD lines").find("1, 0, 1"), std::string::npos) << listing;
    EXPECT_NE(Row("*DLOAD lines").find("1, 1, 0"), std::string::npos) << listing;
    EXPECT_FALSE(Listed(kUnaccounted)) << listing;
}

// In an axisymmetric model a force on a node with a local displacement system (*TRANSFORM)
// has no host form: its line is named and passed over, the other line is sent.
TEST_F(ImportLedgerTest, AnAxisymmetricForceOnATransformedNodeIsNamed) {
    const std::string deck =
        Write("axisymmetric.inp",
              "*NODE\n1, 1., 0.\n2, 2., 0.\n3, 2., 1.\n4, 1., 1.\n"                        // 1-5
              "*ELEMENT, TYPE=CAX4, ELSET=RING\n1, 1, 2, 3, 4\n"                           // 6-7
              "*MATERIAL, NAME=M\n*ELASTIC\n1000., 0.3\n"                                  // 8-10
              "*SOLID SECTION, ELSET=RING, MATERIAL=M\n*NSET, NSET=TR\n3\n"                // 11-13
              "*TRANSFORM, NSET=TR\n0., 1., 0., -1., 0., 0.\n"                             // 14-15
              "*STEP\n*STATIC\n*BOUNDARY\n1, 1, 2\n4, 1, 2\n*CLOAD\n2, 1, 1.\n3, 1, 1.\n"  // 16-23
              "*END STEP\n");
    Import(deck);
    EXPECT_TRUE(Listed(deck + ", line 23: *CLOAD line left out: the node has a local "
                              "displacement system (*TRANSFORM), which the host's axisymmetric "
                              "forces do not take"))
        << listing;
    EXPECT_NE(Row("*CLOAD lines").find("2, 1, 1"), std::string::npos) << listing;
    EXPECT_FALSE(Listed(kUnaccounted)) << listing;
}

// Every keyword whose block takes an AMPLITUDE (from the keyword table): a load or boundary
// naming a tabular amplitude reaches the host with it, the amplitude counted as sent; none is
// dropped so that the listing would say no load uses it. (A step's AMPLITUDE chooses ramp or
// step; a friction change's amplitude goes with the change's own table.)
TEST_F(ImportLedgerTest, EveryLoadKeywordKeepsItsAmplitude) {
    using namespace PelmorOrvia;
    const std::string heatBrick = [] {
        std::string brick = kBrick;
        brick.replace(brick.find("C3D8"), 4, "DC3D8");
        brick.replace(brick.find("*ELASTIC\n1000., 0.3\n"), 19, "*CONDUCTIVITY\n50.\n");
        return brick;
    }();
    const char* const kStatic = "*STEP\n*STATIC\n*BOUNDARY\n1, 1, 3\n";
    const char* const kHeat = "*STEP\n*HEAT TRANSFER, STEADY STATE\n*BOUNDARY\n1, 11, 11, 20.\n";
    const struct {
        DeckBlock block;
        bool heat;
        const char* lines;  // the block naming A, in the step
    } cases[] = {
        {DeckBlock::Boundary, false, "*BOUNDARY, AMPLITUDE=A\n7, 1, 1, 0.1\n"},
        {DeckBlock::Cload, false, "*CLOAD, AMPLITUDE=A\n7, 3, 1.\n"},
        {DeckBlock::Dload, false, "*DLOAD, AMPLITUDE=A\n1, P2, 1.\n"},
        {DeckBlock::Dsload, false, "*DSLOAD, AMPLITUDE=A\nS, P, 1.\n"},
        {DeckBlock::Temperature, false, "*TEMPERATURE, AMPLITUDE=A\n7, 100.\n"},
        {DeckBlock::Cflux, true, "*CFLUX, AMPLITUDE=A\n7, 11, 1.\n"},
        {DeckBlock::Dflux, true, "*DFLUX, AMPLITUDE=A\n1, S2, 1.\n"},
        {DeckBlock::Film, true, "*FILM, AMPLITUDE=A\n1, F2, 20., 5.\n"},
        {DeckBlock::Sfilm, true, "*SFILM, AMPLITUDE=A\n1, F2, 20., 5.\n"},
        {DeckBlock::Cfilm, true, "*CFILM, AMPLITUDE=A\n7, 20., 5.\n"},
        {DeckBlock::Radiate, true, "*RADIATE, AMPLITUDE=A\n1, R2, 20., 0.5\n"},
        {DeckBlock::Boundary, true, "*BOUNDARY, AMPLITUDE=A\n7, 11, 11, 100.\n"},
    };
    const KeywordActionTable& table = KeywordActions::Table();
    int swept = 0;
    for (int b = 0; b < kDeckBlockCount; ++b) {
        const auto block = static_cast<DeckBlock>(b);
        bool amplitude = false;
        for (const ParameterRow& row : table.ParameterRows(block)) {
            amplitude = amplitude || row.id == PARAM_AMPLITUDE;
        }
        if (!amplitude || block == DeckBlock::Step || block == DeckBlock::ChangeFriction) {
            continue;
        }
        bool found = false;
        for (const auto& c : cases) {
            if (c.block != block) {
                continue;
            }
            found = true;
            ++swept;
            SCOPED_TRACE(c.lines);
            const std::string deck =
                Write("swept" + std::to_string(swept) + ".inp",
                      (c.heat ? heatBrick : std::string(kBrick)) +
                          "*SURFACE, NAME=S\n1, S2\n*AMPLITUDE, NAME=A\n0., 0., 1., 1.\n" +
                          (c.heat ? kHeat : kStatic) + c.lines + "*END STEP\n");
            EXPECT_EQ(Import(deck), "Importing Abaqus deck data is done") << out << listing;
            EXPECT_NE(Row("amplitudes").find("1, 1, 0"), std::string::npos) << listing;
            EXPECT_FALSE(Listed("*AMPLITUDE A left out")) << listing;
            EXPECT_FALSE(Listed(kUnaccounted)) << listing;
        }
        EXPECT_TRUE(found) << "no case for " << DeckBlockName(block);
    }
    EXPECT_EQ(swept, static_cast<int>(std::size(cases)));
}

// The host holds no radiation on an axisymmetric model's faces: each *RADIATE line is named and
// none is counted as sent.
TEST_F(ImportLedgerTest, RadiationOfAnAxisymmetricModelIsNamed) {
    const std::string deck =
        Write("radiate.inp",
              "*NODE\n1, 1., 0.\n2, 2., 0.\n3, 2., 1.\n4, 1., 1.\n"               // 1-5
              "*ELEMENT, TYPE=DCAX4, ELSET=RING\n1, 1, 2, 3, 4\n"                 // 6-7
              "*MATERIAL, NAME=M\n*CONDUCTIVITY\n50.\n"                           // 8-10
              "*SOLID SECTION, ELSET=RING, MATERIAL=M\n"                          // 11
              "*STEP\n*HEAT TRANSFER, STEADY STATE\n*BOUNDARY\n1, 11, 11, 20.\n"  // 12-15
              "*RADIATE\n1, R2, 100., 0.5\n*END STEP\n");                         // 16-18
    Import(deck);
    EXPECT_TRUE(Listed(deck + ", line 17: 1 *RADIATE lines left out: the host holds no radiation "
                              "on the faces of an axisymmetric model"))
        << listing;
    EXPECT_NE(Row("*RADIATE lines").find("1, 0, 1"), std::string::npos) << listing;
    EXPECT_FALSE(Listed(kUnaccounted)) << listing;
}
