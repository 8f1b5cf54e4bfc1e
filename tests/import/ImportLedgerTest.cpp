#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ImportEntryFixture.h"
#include "TestPaths.h"
#include "main/ImportEntry.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"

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

// A procedure parameter that only chooses the solver or the matrix storage keeps the step, with
// a note; the step's loads reach it.
TEST_F(ImportLedgerTest, ASolverChoiceKeepsTheStep) {
    const std::string deck =
        Write("solver.inp", std::string(kBrick) +
                                "*STEP\n*STATIC, SOLVER=SPOOLES\n*BOUNDARY\n1, 1, 3\n*END STEP\n"
                                "*STEP\n*FREQUENCY, SOLVER=SPOOLES, STORAGE=YES\n4\n*END STEP\n");
    EXPECT_EQ(Import(deck), "Importing Abaqus deck data is done") << out;
    EXPECT_TRUE(Listed(deck + ", line 18: *STATIC parameter SOLVER is not read by the import: "
                              "the block is read without it"))
        << listing;
    EXPECT_FALSE(Listed("the step is left out with its loads")) << listing;
    EXPECT_NE(Row("steps").find("2, 2, 0"), std::string::npos) << listing;
}

// Node set members the deck does not define as nodes are left out, counted and named, as
// element set members are; the import goes on.
TEST_F(ImportLedgerTest, NodeSetMembersWithoutNodesAreLeftOut) {
    const std::string deck =
        Write("nset.inp", std::string(kBrick) + "*NSET, NSET=TOP\n5, 6, 7, 8, 99\n");
    EXPECT_EQ(Import(deck), "Importing Abaqus deck data is done") << out;
    EXPECT_TRUE(Listed("1 node set members have been left out")) << listing;
    EXPECT_FALSE(Listed(kUnaccounted)) << listing;
}
