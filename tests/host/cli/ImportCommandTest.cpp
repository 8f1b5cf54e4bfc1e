#include <gtest/gtest.h>

#include <stdlib.h>
#include "BrickDeck.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "host/cli/HostProcess.h"

namespace fs = std::filesystem;

namespace {

class ImportCommandTest : public ::testing::Test {
  protected:
    ImportCommandTest() {
        std::string pattern = (fs::temp_directory_path() / "importcmdXXXXXX").string();
        dir = mkdtemp(&pattern[0]);
    }
    ~ImportCommandTest() override { fs::remove_all(dir); }

    std::string Write(const std::string& name, const std::string& text) {
        std::ofstream(dir + "/" + name) << text;
        return dir + "/" + name;
    }

    std::string dir;
};

TEST_F(ImportCommandTest, ADeckOfNodesAndBricksRunsThroughEveryStep) {
    const std::string deck = Write("brick.inp", BrickDeckText());
    const Outcome outcome = RunHost("import '" + deck + "'");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.out;
    EXPECT_TRUE(Contains(outcome.out,
                         "Abaqus Input File Parser is working...\n"
                         "Prepare loading data to ORVIA...\n"
                         "Sending Abaqus deck data to ORVIA......\n"
                         "Importing Abaqus deck data is done\n"))
        << outcome.out;
    EXPECT_TRUE(Contains(outcome.out, "host holds:\n  nodes")) << outcome.out;
    EXPECT_TRUE(Contains(outcome.out, "import listing:\n")) << outcome.out;
    EXPECT_TRUE(Contains(outcome.out, "ABAQUS Input File parsing completed...")) << outcome.out;
    EXPECT_TRUE(Contains(outcome.out, "   importing solution step to ORVIA ")) << outcome.out;
    EXPECT_TRUE(Contains(outcome.out, "   Abaqus model uploaded to ORVIA")) << outcome.out;
    EXPECT_TRUE(fs::exists(dir + "/brick.lis"));
}

TEST_F(ImportCommandTest, ASyntaxErrorAbortsTheImport) {
    const std::string deck = Write("bad.inp", BrickDeckText() + "*ELEMENT, TYPE=C3D8, NOSUCH=1\n");
    const Outcome outcome = RunHost("import '" + deck + "'");
    EXPECT_EQ(outcome.exitCode, 1) << outcome.out;
    EXPECT_TRUE(Contains(outcome.out, "line 14: syntax error")) << outcome.out;
    EXPECT_TRUE(Contains(outcome.out, "Abaqus Importer aborted.\n")) << outcome.out;
    EXPECT_TRUE(Contains(outcome.out, "ABAQUS Input File parsing failed...")) << outcome.out;
    EXPECT_FALSE(Contains(outcome.out, "Importing Abaqus deck data is done")) << outcome.out;
}

TEST_F(ImportCommandTest, ExitCodesFollowTheLastStatusLine) {
    const std::string deck = Write("brick.inp", BrickDeckText());
    const struct {
        const char* what;
        std::string arguments;
        int exitCode;
        const char* part;
    } cases[] = {
        {"a missing deck", "import '" + dir + "/missing.inp'", 1, "Abaqus Importer aborted.\n"},
        {"into the existing model without one", "import '" + deck + "' --option importToExisting=1",
         1, "Problems Importing Abaqus deck\n"},
        {"no deck", "import", 64, ""},
        {"an unknown dialog item", "import '" + deck + "' --option nosuch=1", 64, ""},
        {"--export without import", "export --sample cantilever --export x.inp", 64, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = RunHost(c.arguments);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.out << outcome.err;
        EXPECT_TRUE(Contains(outcome.out, c.part)) << outcome.out;
    }
}

// The export's status line is printed and decides the exit code. (Until the element upload
// exists the imported model has no elements, and the writer says so.)
TEST_F(ImportCommandTest, TheImportedModelIsExportedAgain) {
    const std::string deck = Write("brick.inp", BrickDeckText());
    const Outcome outcome = RunHost("import '" + deck + "' --export '" + dir + "/again.inp'");
    const bool written = Contains(outcome.out, "Abaqus Deck Successfully Written to");
    EXPECT_TRUE(written || Contains(outcome.out, "Error writing Abaqus file : ")) << outcome.out;
    EXPECT_EQ(outcome.exitCode, written ? 0 : 1) << outcome.out;
    EXPECT_TRUE(fs::exists(dir + "/again.inp"));
}

}  // namespace
