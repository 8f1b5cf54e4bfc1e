/*
 * Drives the host's import command as a real process and judges it by exit code, printed status
 * lines and the files it leaves behind. Each test writes a deck into a scratch folder of its own,
 * passes its path to RunHost and searches the combined standard output and error. The last test
 * also exports the imported model and reads source and result through DataOf, so that numbers are
 * compared and not text layout.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include "BrickDeck.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "host/cli/HostProcess.h"

namespace fs = std::filesystem;

namespace {

// GoogleTest builds a new fixture for each test, so decks of the same name, such as brick.inp,
// never meet in one folder.
class ImportCommandTest : public ::testing::Test {
  protected:
    ImportCommandTest() {
        std::string pattern = (fs::temp_directory_path() / "importcmdXXXXXX").string();
        // mkdtemp replaces the six X characters in place, which is why the pattern is a writable
        // string and not a constant.
        dir = mkdtemp(&pattern[0]);
    }
    // Removes everything in the folder, including listings and exported decks the host wrote
    // beside the test's own files.
    ~ImportCommandTest() override { fs::remove_all(dir); }

    std::string Write(const std::string& name, const std::string& text) {
        // The temporary stream is closed at the end of this statement, so the text is on file
        // before the host process opens it.
        std::ofstream(dir + "/" + name) << text;
        return dir + "/" + name;
    }

    std::string dir;
};

TEST_F(ImportCommandTest, ADeckOfNodesAndBricksRunsThroughEveryStep) {
    const std::string deck = Write("brick.inp", BrickDeckText());
    // The line goes through a shell; the single quotes keep the deck path one argument.
    const Outcome outcome = RunHost("import '" + deck + "'");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.out;
    // One joined string makes the four status lines adjacent and in this order; separate searches
    // would accept them in any order.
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
    // An empty part is found in any output, so the rows with exit code 64 test the code alone.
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

// The numbers of the data lines of every block whose keyword line begins with the keyword
// (up to the next keyword line), one list per line; a line ending in a comma goes on on the next.
std::vector<std::vector<double>> DataOf(const std::string& deck, const std::string& keyword) {
    std::vector<std::vector<double>> lines;
    std::istringstream in(deck);
    std::string line;
    bool inside = false;
    bool continued = false;
    while (std::getline(in, line)) {
        // Comment lines are skipped before the keyword test, since they too begin with an
        // asterisk; one inside a block neither ends it nor breaks a continued line.
        if (line.rfind("**", 0) == 0) {
            continue;
        }
        if (!line.empty() && line[0] == '*') {
            // This is a prefix match, exact in case and spacing: "*NODE" would also select a
            // "*NODE PRINT" block, whose words std::stod rejects by throwing.
            inside = line.rfind(keyword, 0) == 0;
            continued = false;
            continue;
        }
        if (!inside) {
            continue;
        }
        // A continued line adds to the last list: "1, 1, 2," followed by "3, 4" gives the single
        // list {1, 1, 2, 3, 4}. Resetting the flag at each keyword makes a block's first data line
        // open a new list.
        if (!continued) {
            lines.emplace_back();
        }
        std::istringstream fields(line);
        std::string field;
        while (std::getline(fields, field, ',')) {
            // Blank fields are dropped and leave no placeholder, so "1, , 3" reads as {1, 3}.
            if (field.find_first_not_of(' ') != std::string::npos) {
                lines.back().push_back(std::stod(field));
            }
        }
        continued = !line.empty() && line.back() == ',';
    }
    return lines;
}

// A deck of nodes, a brick, a shell, a material and their sections goes through the import and
// is exported again: nodes, element ids, types and connectivity and the material constants
// agree.
TEST_F(ImportCommandTest, TheImportedModelIsExportedAgain) {
    const std::string text = R"(*HEADING
round trip
*NODE
1, 0., 0., 0.
2, 1., 0., 0.
3, 1., 1., 0.
4, 0., 1., 0.
5, 0., 0., 1.
6, 1., 0., 1.
7, 1., 1., 1.
8, 0., 1., 1.
9, 2., 0., 0.
10, 2., 1., 0.
*ELEMENT, TYPE=C3D8, ELSET=BRICK
1, 1, 2, 3, 4, 5, 6, 7, 8
*ELEMENT, TYPE=S4R, ELSET=PLATE
2, 2, 9, 10, 3
*MATERIAL, NAME=STEEL
*ELASTIC
210000., 0.3
*DENSITY
7.8e-9
*SOLID SECTION, ELSET=BRICK, MATERIAL=STEEL
*SHELL SECTION, ELSET=PLATE, MATERIAL=STEEL
0.5
*STEP
*STATIC
*END STEP
)";
    const std::string deck = Write("rt.inp", text);
    // RunHost's deck name checks look for the word "export" followed by "--deck", so they do not
    // run for this "--export" option.
    const Outcome outcome = RunHost("import '" + deck + "' --export '" + dir + "/again.inp'");
    // The stand-in host has no table for the import's mesh collector types ("Solid",
    // "ThinShell"), so the exporter stops at the physical properties; what it wrote before
    // must agree, and the exit code follows its status line.
    const bool written = Contains(outcome.out, "Abaqus Deck Successfully Written to");
    EXPECT_EQ(outcome.exitCode, written ? 0 : 1) << outcome.out;
    std::ifstream again(dir + "/again.inp");
    const std::string exported((std::istreambuf_iterator<char>(again)),
                               std::istreambuf_iterator<char>());
    // Lists are compared in file order and by exact double value, so "0." and "0.0" agree but
    // reordered nodes do not. A missing export file or block yields no lists and fails, because
    // the source deck has data for each keyword.
    EXPECT_EQ(DataOf(exported, "*NODE"), DataOf(text, "*NODE"));
    EXPECT_EQ(DataOf(exported, "*ELEMENT, TYPE=C3D8"), DataOf(text, "*ELEMENT, TYPE=C3D8"));
    EXPECT_EQ(DataOf(exported, "*ELEMENT, TYPE=S4R"), DataOf(text, "*ELEMENT, TYPE=S4R"));
    EXPECT_EQ(DataOf(exported, "*ELASTIC"), DataOf(text, "*ELASTIC"));
    EXPECT_EQ(DataOf(exported, "*DENSITY"), DataOf(text, "*DENSITY"));
}

}  // namespace
