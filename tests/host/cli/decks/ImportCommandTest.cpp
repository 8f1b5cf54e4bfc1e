#include <gtest/gtest.h>

#include <stdlib.h>
#include "BrickDeck.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <orvia_abaqus.h>

#include "TestPaths.h"
#include "cli/ImportCommand.h"
#include "cli/ModuleLoader.h"
#include "host/cli/HostProcess.h"
#include "memhost/HostDb.h"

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

// A *KINEMATIC COUPLING comes into the host as a rigid-link element of its own: the host holds
// one element more than the deck lists, and the import is done, not given up over the count. The
// link keeps its DOF range there and back (the translations only: no row couples the rotations).
TEST_F(ImportCommandTest, AKinematicCouplingsRigidLinkIsAnElementTheHostHolds) {
    const std::string deck =
        Write("coupled.inp",
              "*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n5, 2., 0., 0.\n"
              "*ELEMENT, TYPE=S4, ELSET=SKIN\n1, 1, 2, 3, 4\n"
              "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
              "*SHELL SECTION, ELSET=SKIN, MATERIAL=STEEL\n1.\n"
              "*KINEMATIC COUPLING, REF NODE=5\n2, 1, 3\n*STEP\n*STATIC\n*END STEP\n");
    const std::string back = dir + "/coupled_back.inp";
    const Outcome outcome = RunHost("import '" + deck + "' --export '" + back + "'");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.out << outcome.err;
    EXPECT_TRUE(Contains(outcome.out, "Importing Abaqus deck data is done\n")) << outcome.out;
    std::ifstream in(back);
    const std::string exported((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    const std::size_t block = exported.find("*KINEMATIC COUPLING, REF NODE=         5\n");
    ASSERT_NE(block, std::string::npos) << exported;
    const std::size_t end = exported.find('*', block + 1);
    EXPECT_EQ(exported.substr(block, end - block),
              "*KINEMATIC COUPLING, REF NODE=         5\n          2,          1,          3\n")
        << exported;
}

TEST_F(ImportCommandTest, ASyntaxErrorAbortsTheImport) {
    const std::string deck = Write("bad.inp", BrickDeckText() + "*ELEMENT, TYPE=C3D8, ELSET\n");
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

// Whether an import was done is the module's answer (ImportEnding), never the words of the last
// status line: a host that translates the done status gets 0 for a clean import, and a host whose
// translation of an abort reads like the done status gets 1, as the import ended.
TEST_F(ImportCommandTest, DoneIsTheModulesAnswerNotTheStatusText) {
    const std::string deck = Write("brick.inp", BrickDeckText());
    const struct {
        const char* what;
        std::string deck;
        std::map<std::string, std::string> translations;
        int exitCode;
    } cases[] = {
        {"done, translated", deck, {{OrviaAbaqus::kImportDoneStatus, "Import abgeschlossen"}}, 0},
        {"aborted, translated as done",
         dir + "/missing.inp",
         {{OrviaAbaqus::kImportAbortedStatus, OrviaAbaqus::kImportDoneStatus}},
         1},
    };
    OrviaHost::ModuleLoader module;
    ASSERT_TRUE(module.Load(orvia_test::kModulePath)) << module.Error();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::shared_ptr<Memhost::HostDb> db = OrviaHost::ImportCommand::NewHost();
        db->Services().translations = c.translations;
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(OrviaHost::ImportCommand::ImportInto(module, db, c.deck, {}, out, err),
                  c.exitCode)
            << out.str() << err.str();
        ASSERT_FALSE(db->Services().status.empty());
        EXPECT_EQ(db->Services().status.back(), c.translations.begin()->second);
    }
}

// A script sees how an import ended by its exit code alone: 0 only for a clean import, 5 for an
// import that was done but passed over or refused lines or records of the deck (each named on
// stderr as it comes, with its file and line where it has one), and the same 5 after an export
// of that model; the progress stays on stdout.
TEST_F(ImportCommandTest, LinesPassedOverGiveAnExitCodeOfTheirOwn) {
    const std::string clean = Write("brick.inp", BrickDeckText());
    const std::string skipped =
        Write("skipped.inp", BrickDeckText() +
                                 "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
                                 "*SOLID SECTION, ELSET=BRICK, MATERIAL=STEEL\n"
                                 "*NSET, NSET=ALL\n1\n*STEP\n*STATIC\n*BOUNDARY\n"
                                 "ALL, 1, 3\n*DLOAD\n1, BX, 5.\n*END STEP\n");
    const Outcome done = RunHostApart("import '" + clean + "'");
    EXPECT_EQ(done.exitCode, 0) << done.out << done.err;
    EXPECT_EQ(done.err, "");

    const Outcome passed = RunHostApart("import '" + skipped + "'");
    EXPECT_EQ(passed.exitCode, 5) << passed.out << passed.err;
    EXPECT_TRUE(Contains(passed.out, "Importing Abaqus deck data is done\n")) << passed.out;
    EXPECT_TRUE(Contains(passed.err, "WARNING : ")) << passed.err;
    EXPECT_TRUE(Contains(passed.err, "orvia-host: the import of " + skipped +
                                         " did not hold 1 line of the deck as given"))
        << passed.err;
    EXPECT_FALSE(Contains(passed.out, "orvia-host:")) << passed.out;

    const Outcome exported =
        RunHostApart("import '" + skipped + "' --export '" + dir + "/again.inp'");
    EXPECT_EQ(exported.exitCode, 5) << exported.out << exported.err;
    EXPECT_TRUE(Contains(exported.out, "Abaqus Deck Successfully Written to")) << exported.out;

    // Members of a node set that the deck does not define as nodes give the same code, named at
    // their line: the import's count comes before "done". A deck's
    // NALL of every node is the writer's set of that name, nothing passed over.
    const std::string members =
        Write("members.inp", BrickDeckText() +
                                 "*NSET, NSET=NALL\n1, 2, 3, 4, 5, 6, 7, 8\n"
                                 "*NSET, NSET=TOP\n5, 6, 7, 8, 97, 98, 99\n");
    const Outcome membersLeft = RunHostApart("import '" + members + "'");
    EXPECT_EQ(membersLeft.exitCode, 5) << membersLeft.out << membersLeft.err;
    EXPECT_TRUE(Contains(membersLeft.err, "WARNING : 1 of the deck's lines were not held as given"))
        << membersLeft.err;
    EXPECT_TRUE(Contains(membersLeft.out, "Importing Abaqus deck data is done\n"))
        << membersLeft.out;
    const std::string whole =
        Write("whole.inp", BrickDeckText() + "*NSET, NSET=NALL\n1, 2, 3, 4, 5, 6, 7, 8\n");
    const Outcome wholeDone = RunHostApart("import '" + whole + "'");
    EXPECT_EQ(wholeDone.exitCode, 0) << wholeDone.out << wholeDone.err;
    EXPECT_EQ(wholeDone.err, "");

    // The other commands run over the model and keep the code.
    EXPECT_EQ(RunHostApart("mass --deck '" + skipped + "'").exitCode, 5);
    const Outcome failed = RunHostApart("import '" + dir + "/missing.inp'");
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(Contains(failed.err, "Abaqus Importer aborted.\n")) << failed.err;
    EXPECT_TRUE(Contains(failed.err, "orvia-host: the import of " + dir + "/missing.inp gave up"))
        << failed.err;
    const Outcome notRun = RunHostApart("check --deck '" + dir + "/missing.inp'");
    // A code of its own: check's 1 is "warnings".
    EXPECT_EQ(notRun.exitCode, 7);
    EXPECT_TRUE(Contains(notRun.err, "check does not run")) << notRun.err;
}

// The number after the first occurrence of `before` in text (-1 when there is none).
long CountAfter(const std::string& text, const std::string& before) {
    const std::size_t at = text.find(before);
    return at == std::string::npos ? -1
                                   : std::strtol(text.c_str() + at + before.size(), nullptr, 10);
}

// The listing's FATE lines of an import's output: the notes apart from every other fate.
struct FateLines {
    long fates = 0;
    long noted = 0;
};
FateLines CountFateLines(const std::string& out) {
    FateLines counted;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("FATE\t", 0) == 0) {
            (line.rfind("FATE\tnoted\t", 0) == 0 ? counted.noted : counted.fates) += 1;
        }
    }
    return counted;
}

// One import prints one count: the deck's lines it did not hold as given, the same on stderr, in
// the listing's summary table, in its ledger and as its fate lines, over decks that lose things
// in different ways (a line the reader leaves out, an element type the import does not read, a
// block skipped for its parameter with the step it empties, a section of the solver's reading
// held with a note); the exit code is 5 exactly when the count is not 0, and a note leaves it 0.
TEST_F(ImportCommandTest, OneImportPrintsOneCount) {
    const std::string steel =
        "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
        "*SOLID SECTION, ELSET=BRICK, MATERIAL=STEEL\n";
    const struct {
        const char* name;
        std::string text;
        bool lost;  // something of the deck's meaning is not held
    } decks[] = {
        {"clean.inp", BrickDeckText() + steel, false},
        {"word.inp",
         BrickDeckText() + steel + "*STEP\n*STATIC\n*CLOAD\n7, 3, ten\n8, 3, 10.\n*END STEP\n",
         true},
        {"types.inp", BrickDeckText() + steel + "*ELEMENT, TYPE=T3D2, ELSET=T\n2, 1, 2\n3, 2, 3\n",
         true},
        {"riks.inp",
         BrickDeckText() + steel +
             "*NSET, NSET=FIX\n1, 2, 3, 4\n*STEP\n*STATIC, RIKS\n"
             "*BOUNDARY\nFIX, 1, 3\n*END STEP\n",
         true},
        {"later.inp",
         BrickDeckText() + steel +
             "*ELSET, ELSET=ONE\n1\n"
             "*SOLID SECTION, ELSET=ONE, MATERIAL=STEEL\n",
         false},
    };
    for (const auto& d : decks) {
        SCOPED_TRACE(d.name);
        const std::string deck = Write(d.name, d.text);
        const Outcome outcome = RunHostApart("import '" + deck + "'");
        const long summary = CountAfter(outcome.out, "|   Passed over       |");
        const long ledger = CountAfter(outcome.out, "Deck lines and parameters not held as given:");
        const FateLines counted = CountFateLines(outcome.out);
        const long fates = counted.fates;
        const long noted = counted.noted;
        const long stderrCount =
            CountAfter(outcome.err, "orvia-host: the import of " + deck + " did not hold ");
        EXPECT_EQ(summary, fates) << outcome.out;
        EXPECT_EQ(ledger, fates) << outcome.out;
        EXPECT_EQ(stderrCount, fates > 0 ? fates : -1) << outcome.err;
        EXPECT_EQ(fates > 0, d.lost) << outcome.out << outcome.err;
        EXPECT_EQ(outcome.exitCode, d.lost ? 5 : 0) << outcome.err;
        EXPECT_TRUE(Contains(outcome.out, "Importing Abaqus deck data is done\n")) << outcome.out;
        if (std::string(d.name) == "later.inp") {
            EXPECT_GT(noted, 0) << outcome.out;
            EXPECT_TRUE(Contains(outcome.err, "holds " + std::to_string(noted) + " line"))
                << outcome.err;
        }
    }
}

// Every way an import ends has its count from the fates, the same on stderr, in the listing's
// summary and as its fate lines: a deck the import refuses whole (it cannot be opened, a syntax
// error, an include file it cannot read or that includes itself, a NUL, a refused line) names at
// least one refused line and exits 1; a deck whose lines the reader or the upload passes over in
// a message of its own (an *INITIAL CONDITIONS of another TYPE, an *ORIENTATION on nodes the
// deck lacks, a TRANSFORM whose point gives no direction) is done and exits 5; a blank limit of
// a frequency step the host holds as a number that computes the same is a note and exits 0.
TEST_F(ImportCommandTest, EveryWayAnImportEndsPrintsOneCount) {
    const std::string steel =
        "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
        "*SOLID SECTION, ELSET=BRICK, MATERIAL=STEEL\n";
    Write("self.inp", "*INCLUDE, INPUT=self.inp\n");
    const struct {
        const char* name;
        std::string text;
        int exitCode;
    } decks[] = {
        {"syntax.inp", BrickDeckText() + "*ELEMENT, TYPE=C3D8, ELSET\n", 1},
        {"missing-include.inp", BrickDeckText() + "*INCLUDE, INPUT=nosuch.inp\n", 1},
        {"no-file.inp", BrickDeckText() + "*INCLUDE\n", 1},
        {"cycle.inp", BrickDeckText() + "*INCLUDE, INPUT=self.inp\n", 1},
        {"nul.inp", BrickDeckText() + "*NSET, NSET=A\n1," + std::string(1, '\0') + " 2\n", 1},
        {"refused.inp", BrickDeckText() + "*NODE\n9, 0., 1e999, 0.\n", 1},
        {"stress.inp", BrickDeckText() + steel + "*INITIAL CONDITIONS, TYPE=STRESS\nBRICK, 1.\n",
         5},
        {"orientation.inp",
         BrickDeckText() + "*ORIENTATION, NAME=OR, DEFINITION=NODES\n98, 99\n" + steel, 5},
        {"transform.inp",
         BrickDeckText() + steel +
             "*NSET, NSET=TOP\n5, 6\n*TRANSFORM, NSET=TOP\n0., 0., 0., 0., 1., 0.\n",
         5},
        {"frequency.inp",
         BrickDeckText() + "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n*DENSITY\n7.8e-9\n"
                           "*SOLID SECTION, ELSET=BRICK, MATERIAL=STEEL\n"
                           "*STEP\n*FREQUENCY\n4, , 100.\n*END STEP\n",
         0},
    };
    for (const auto& d : decks) {
        SCOPED_TRACE(d.name);
        const std::string deck = Write(d.name, d.text);
        const Outcome outcome = RunHostApart("import '" + deck + "'");
        const FateLines counted = CountFateLines(outcome.out);
        const long fates = counted.fates;
        const long noted = counted.noted;
        const long stderrCount =
            CountAfter(outcome.err, "orvia-host: the import of " + deck + " did not hold ");
        const long summary = CountAfter(outcome.out, "|   Passed over       |");
        EXPECT_EQ(outcome.exitCode, d.exitCode) << outcome.out << outcome.err;
        EXPECT_EQ(stderrCount, fates > 0 ? fates : -1) << outcome.out << outcome.err;
        // (A deck the include expansion stops on is never parsed: no summary, its fates listed.)
        if (summary >= 0) {
            EXPECT_EQ(summary, fates) << outcome.out;
        }
        EXPECT_EQ(fates > 0, d.exitCode != 0) << outcome.out << outcome.err;
        if (d.exitCode == 1) {
            EXPECT_TRUE(Contains(outcome.out, "FATE\trefused\t")) << outcome.out;
            EXPECT_TRUE(Contains(outcome.err, " gave up")) << outcome.err;
        }
        if (d.exitCode == 0) {
            EXPECT_GT(noted, 0) << outcome.out;
        }
    }
    // A deck that cannot be opened has no listing: the count is its one refusal.
    const Outcome missing = RunHostApart("import '" + dir + "/missing.inp'");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(
        CountAfter(missing.err, "orvia-host: the import of " + dir + "/missing.inp did not hold "),
        1)
        << missing.err;
}

// The numbers of the data lines of every block whose keyword line is the keyword or begins with
// it and a comma (up to the next keyword line), one list per line; a line ending in a comma goes on
// on the next.
std::vector<std::vector<double>> DataOf(const std::string& deck, const std::string& keyword) {
    std::vector<std::vector<double>> lines;
    std::istringstream in(deck);
    std::string line;
    bool inside = false;
    bool continued = false;
    while (std::getline(in, line)) {
        if (line.rfind("**", 0) == 0) {
            continue;
        }
        if (!line.empty() && line[0] == '*') {
            inside = line.rfind(keyword, 0) == 0 &&
                     (line.size() == keyword.size() || line[keyword.size()] == ',');
            continued = false;
            continue;
        }
        if (!inside) {
            continue;
        }
        if (!continued) {
            lines.emplace_back();
        }
        std::istringstream fields(line);
        std::string field;
        while (std::getline(fields, field, ',')) {
            if (field.find_first_not_of(' ') != std::string::npos) {
                lines.back().push_back(std::stod(field));
            }
        }
        continued = !line.empty() && line.back() == ',';
    }
    return lines;
}

// The keyword lines of the deck that begin with the keyword, in order.
std::vector<std::string> KeywordLines(const std::string& deck, const std::string& keyword) {
    std::vector<std::string> lines;
    std::istringstream in(deck);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(keyword, 0) == 0) {
            lines.push_back(line);
        }
    }
    return lines;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A deck of nodes, a brick, a shell, a material and their sections goes through the import and
// is exported again: nodes, element ids, types and connectivity, the material constants and the
// sections agree.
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
    const Outcome outcome = RunHost("import '" + deck + "' --export '" + dir + "/again.inp'");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.out;
    const std::string exported = ReadFile(dir + "/again.inp");
    EXPECT_EQ(DataOf(exported, "*NODE"), DataOf(text, "*NODE"));
    EXPECT_EQ(DataOf(exported, "*ELEMENT, TYPE=C3D8"), DataOf(text, "*ELEMENT, TYPE=C3D8"));
    EXPECT_EQ(DataOf(exported, "*ELEMENT, TYPE=S4R"), DataOf(text, "*ELEMENT, TYPE=S4R"));
    EXPECT_EQ(DataOf(exported, "*ELASTIC"), DataOf(text, "*ELASTIC"));
    EXPECT_EQ(DataOf(exported, "*DENSITY"), DataOf(text, "*DENSITY"));
    EXPECT_EQ(KeywordLines(exported, "*SOLID SECTION"),
              (std::vector<std::string>{"*SOLID SECTION, ELSET=BRICK, MATERIAL=STEEL"}));
    EXPECT_EQ(KeywordLines(exported, "*SHELL SECTION").size(), 1u) << exported;
    EXPECT_EQ(DataOf(exported, "*SHELL SECTION"), DataOf(text, "*SHELL SECTION"));
}

// Decks the export writes are read back whole: imported with --export each exits 0, names no
// error, and the deck it writes comes back the same way, written byte for byte again but for the
// banner's clock. A mesh without an analysis (nodes, elements, a material, a section: a mesher's
// commonest output) is a whole model and its deck holds no step (it answered "written with 1
// errors", exit 5); a Marlow law without its Poisson's ratio writes no empty POISSON= (which the
// import refused, exit 1); a *BEAM SECTION's TEMPERATURE=GRADIENTS is read (it was named as left
// out, exit 5).
TEST_F(ImportCommandTest, DecksTheExportWritesAreReadBackWhole) {
    const std::string mesh = "*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n";
    const std::string cube =
        "*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n"
        "5, 0., 0., 1.\n6, 1., 0., 1.\n7, 1., 1., 1.\n8, 0., 1., 1.\n"
        "*ELEMENT, TYPE=C3D8, ELSET=CUBE\n1, 1, 2, 3, 4, 5, 6, 7, 8\n";
    const std::string step = "*STEP\n*STATIC\n*END STEP\n";
    const struct {
        const char* name;
        std::string deck;
        const char* written;  // a line the first export writes
        const char* unwritten;
    } cases[] = {
        {"mesh",
         mesh + "*ELEMENT, TYPE=S4, ELSET=PLATE\n1, 1, 2, 3, 4\n"
                "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
                "*SHELL SECTION, ELSET=PLATE, MATERIAL=STEEL\n0.5\n",
         "\n*SHELL SECTION, ELSET=PLATE", "*STEP"},
        {"marlow",
         cube +
             "*MATERIAL, NAME=RUBBER\n*HYPERELASTIC, MARLOW\n*UNIAXIAL TEST DATA\n"
             "0.1, 0.05\n0.3, 0.2\n*SOLID SECTION, ELSET=CUBE, MATERIAL=RUBBER\n" +
             step,
         "\n*HYPERELASTIC, MARLOW\n", "POISSON="},
        {"beam",
         "*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 2., 0., 0.\n"
         "*ELEMENT, TYPE=B31, ELSET=BEAM\n1, 1, 2\n2, 2, 3\n"
         "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
         "*BEAM SECTION, ELSET=BEAM, MATERIAL=STEEL, SECTION=RECT\n10., 20.\n0., 0., -1.\n" +
             step,
         ", TEMPERATURE=GRADIENTS, SECTION=RECT\n", "left out"},
    };
    const auto withoutClock = [](const std::string& deck) {
        std::istringstream lines(deck);
        std::string kept;
        for (std::string line; std::getline(lines, line);) {
            if (line.find("CREATION DATE:") == std::string::npos &&
                line.find("CREATION TIME:") == std::string::npos) {
                kept += line + "\n";
            }
        }
        return kept;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both exports are named alike (in folders of their own), so the banner's file lines
        // agree.
        const std::string name = std::string(c.name) + ".inp";
        fs::create_directories(dir + "/1");
        fs::create_directories(dir + "/2");
        const std::string first = dir + "/1/" + name;
        const std::string second = dir + "/2/" + name;
        const Outcome outcome =
            RunHost("import '" + Write(name, c.deck) + "' --export '" + first + "'");
        EXPECT_EQ(outcome.exitCode, 0) << outcome.out << outcome.err;
        EXPECT_FALSE(Contains(outcome.out + outcome.err, "ERROR")) << outcome.out << outcome.err;
        EXPECT_FALSE(Contains(outcome.out + outcome.err, "written with"))
            << outcome.out << outcome.err;
        const std::string exported = ReadFile(first);
        EXPECT_TRUE(Contains(exported, c.written)) << exported;
        EXPECT_FALSE(Contains(exported, c.unwritten)) << exported;
        const Outcome again = RunHost("import '" + first + "' --export '" + second + "'");
        EXPECT_EQ(again.exitCode, 0) << again.out << again.err;
        EXPECT_FALSE(Contains(again.err, c.unwritten)) << again.err;
        EXPECT_EQ(withoutClock(ReadFile(second)), withoutClock(exported));
    }
    // The mesh itself comes back as the deck gave it.
    const std::string exported = ReadFile(dir + "/1/mesh.inp");
    EXPECT_EQ(DataOf(exported, "*NODE"), DataOf(cases[0].deck, "*NODE"));
    EXPECT_EQ(DataOf(exported, "*ELEMENT, TYPE=S4"), DataOf(cases[0].deck, "*ELEMENT, TYPE=S4"));
}

// A deck of two static steps with a constraint, loads and output requests: the import puts two
// steps and the three load records into the host, and the export of the imported model, imported
// and exported again, gives the same nodes, elements, material, sections, sets, steps, boundary
// conditions and loads. (The round trips of each keyword family, with ccx results, are in
// tests/host/cli/roundtrip.)
TEST_F(ImportCommandTest, AnExportedImportImportsToTheSameModel) {
    const std::string text = R"(*HEADING
two steps
*NODE
1, 0., 0., 0.
2, 1., 0., 0.
3, 1., 1., 0.
4, 0., 1., 0.
5, 0., 0., 1.
6, 1., 0., 1.
7, 1., 1., 1.
8, 0., 1., 1.
9, 0., 0., 2.
10, 1., 0., 2.
11, 1., 1., 2.
12, 0., 1., 2.
*ELEMENT, TYPE=C3D8, ELSET=LOWER
1, 1, 2, 3, 4, 5, 6, 7, 8
*ELEMENT, TYPE=C3D8, ELSET=UPPER
2, 5, 6, 7, 8, 9, 10, 11, 12
*NSET, NSET=ROOT
1, 2, 3, 4
*NSET, NSET=TIP
9, 10, 11, 12
*ELSET, ELSET=ALL
1, 2
*MATERIAL, NAME=STEEL
*ELASTIC
210000., 0.3
*DENSITY
7.8e-9
*SOLID SECTION, ELSET=LOWER, MATERIAL=STEEL
*SOLID SECTION, ELSET=UPPER, MATERIAL=STEEL
*STEP
*STATIC
0.1, 1.0
*BOUNDARY
ROOT, ENCASTRE
*CLOAD
TIP, 3, -10.
*NODE FILE
U, RF
*EL FILE, ELSET=ALL
S
*END STEP
*STEP
*STATIC
0.2, 1.0
*CLOAD, OP=NEW
TIP, 3, -20.
*END STEP
)";
    // Both exports are named alike (in folders of their own), so the banner's file lines agree.
    fs::create_directories(dir + "/1");
    fs::create_directories(dir + "/2");
    const std::string first = dir + "/1/mesh.inp";
    const std::string second = dir + "/2/mesh.inp";
    const Outcome once =
        RunHost("import '" + Write("steps.inp", text) + "' --export '" + first + "'");
    // The loads and the boundary condition come back: nothing is dropped, so nothing is counted.
    EXPECT_EQ(once.exitCode, 0) << once.out;
    EXPECT_FALSE(Contains(once.out, " errors; see ")) << once.out;
    EXPECT_TRUE(Contains(once.out, "  loads and constraints 3\n")) << once.out;
    EXPECT_TRUE(Contains(once.out, "  steps                 2\n")) << once.out;
    EXPECT_TRUE(Contains(once.out, "import listing:\n")) << once.out;
    // The import reads back what the export writes (its *OUTPUT lines too): the second import
    // is done with nothing passed over.
    const Outcome twice = RunHost("import '" + first + "' --export '" + second + "'");
    ASSERT_EQ(twice.exitCode, 0) << twice.out;
    EXPECT_FALSE(Contains(twice.out, "is not supported by the import")) << twice.out;

    const std::string exported = ReadFile(first);
    const std::string again = ReadFile(second);
    EXPECT_EQ(DataOf(exported, "*NODE"), DataOf(text, "*NODE"));
    EXPECT_EQ(DataOf(exported, "*ELEMENT, TYPE=C3D8"), DataOf(text, "*ELEMENT, TYPE=C3D8"));
    EXPECT_EQ(DataOf(exported, "*ELASTIC"), DataOf(text, "*ELASTIC"));
    EXPECT_EQ(DataOf(exported, "*NSET,NSET=ROOT"), DataOf(text, "*NSET, NSET=ROOT"));
    EXPECT_EQ(DataOf(exported, "*NSET,NSET=TIP"), DataOf(text, "*NSET, NSET=TIP"));
    EXPECT_EQ(DataOf(exported, "*ELSET,ELSET=ALL"), DataOf(text, "*ELSET, ELSET=ALL"));
    EXPECT_EQ(KeywordLines(exported, "*STEP"),
              (std::vector<std::string>{"*STEP, NAME=STATIC_1", "*STEP, NAME=STATIC_2"}));
    for (const char* keyword : {"*NODE", "*ELEMENT", "*ELASTIC", "*DENSITY", "*NSET,NSET=ROOT",
                                "*NSET,NSET=TIP", "*ELSET,ELSET=ALL", "*STATIC"}) {
        EXPECT_EQ(DataOf(again, keyword), DataOf(exported, keyword)) << keyword;
    }
    for (const char* keyword :
         {"*ELEMENT", "*SOLID SECTION", "*STEP", "*STATIC", "*BOUNDARY", "*CLOAD"}) {
        EXPECT_EQ(KeywordLines(again, keyword), KeywordLines(exported, keyword)) << keyword;
    }
}

// No file the module derives from a run (the export's .diag, the import's listing) is ever a
// file the run read: the deck named "m.diag" imported and exported as "m.inp", an include named
// "out.diag" or reached through a link to one, a deck including a file named like its listing.
TEST_F(ImportCommandTest, NoDerivedFileReplacesAFileTheRunRead) {
    fs::create_directory(dir + "/links");
    struct Case {
        const char* label;
        std::string deck;      // the deck imported
        std::string exported;  // the deck exported
        std::string read;      // a file the run read, which must stay as it is
    };
    const std::string brick = BrickDeckText();
    Write("out.diag", brick);
    Write("linked.diag", brick);
    fs::create_symlink(dir + "/linked.diag", dir + "/links/mesh.inc");
    Write("x.lis", brick);
    const Case cases[] = {
        {"the deck", Write("m.diag", brick), dir + "/m.inp", dir + "/m.diag"},
        {"an include", Write("d.inp", "*INCLUDE, INPUT=out.diag\n"), dir + "/out.inp",
         dir + "/out.diag"},
        {"a linked include", Write("e.inp", "*INCLUDE, INPUT=links/mesh.inc\n"),
         dir + "/linked.inp", dir + "/linked.diag"},
        {"the listing's name", Write("x.inp", "*INCLUDE, INPUT=x.lis\n"), dir + "/x2.inp",
         dir + "/x.lis"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const Outcome outcome = RunHost("import '" + c.deck + "' --export '" + c.exported + "'");
        EXPECT_TRUE(Contains(outcome.out, "Importing Abaqus deck data is done")) << outcome.out;
        EXPECT_EQ(ReadFile(c.read), brick);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(c.read)));
    }
}

}  // namespace
