#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "host/cli/HostProcess.h"
#include "pelmor_api/units/UnitSystem.h"

// The words a command prints are true to what is on disk: a .diag is named only when it holds
// the export's messages, showlog's success comes only from a completion line in a regular file,
// a NUL byte never cuts a shown line, every path refuses "-" alike, and the help and the listing
// say what the system does.

namespace fs = std::filesystem;

namespace {

std::string TextOfFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool Holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

const char* const kDeck =
    "*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 0., 1., 0.\n4, 0., 0., 1.\n"
    "*ELEMENT, TYPE=C3D4, ELSET=E\n1, 1, 2, 3, 4\n*MATERIAL, NAME=S\n*ELASTIC\n200000., 0.3\n"
    "*SOLID SECTION, ELSET=E, MATERIAL=S\n*STEP\n*STATIC\n*END STEP\n";

class WordsOnDiskTest : public ::testing::Test {
  protected:
    WordsOnDiskTest() {
        char pattern[] = "/tmp/orvia_words_XXXXXX";
        folder = ::mkdtemp(pattern);
    }
    ~WordsOnDiskTest() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    // orvia-host in the folder, standard output and error together.
    Outcome InFolder(const std::string& arguments) const {
        return RunShellOutput("cd '" + folder.string() + "' && " + orvia_test::kHostPath +
                              " --module " + orvia_test::kModulePath + " " + arguments + " 2>&1");
    }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    fs::path folder;
};

// The .diag is named only when it holds the export's messages. A .diag path that is a FIFO no one
// reads, or a file the run read (a hard link to the imported deck, or that deck's own name), gets
// no messages: a written deck says so beside its success, a failed export names no .diag.
TEST_F(WordsOnDiskTest, TheDiagIsNamedOnlyWhenItHoldsTheMessages) {
    ASSERT_EQ(::mkfifo((folder / "fifo.diag").c_str(), 0600), 0);
    const Outcome fifo =
        RunHostApart("export --sample cantilever --deck " + (folder / "fifo.inp").string());
    EXPECT_EQ(fifo.exitCode, 0) << fifo.err;
    EXPECT_TRUE(Holds(fifo.out, "Abaqus Deck Successfully Written to")) << fifo.out;
    EXPECT_TRUE(Holds(
        fifo.err, "The diagnostics file could not be written: " + (folder / "fifo.diag").string() +
                      " (it is a FIFO that no program reads)"))
        << fifo.err;
    EXPECT_TRUE(fs::is_fifo(folder / "fifo.diag"));

    // A written deck whose .diag is a hard link to the deck the run imported.
    Write("m.inp", kDeck);
    fs::create_hard_link(folder / "m.inp", folder / "out.diag");
    const Outcome linked = InFolder("import m.inp --export out.inp");
    EXPECT_EQ(linked.exitCode, 0) << linked.out;
    EXPECT_TRUE(Holds(
        linked.out, "The diagnostics file could not be written: " + (folder / "out.diag").string() +
                        " (it is the deck or a file this run read)"))
        << linked.out;
    EXPECT_EQ(TextOfFile(folder / "m.inp"), kDeck);

    // A failed export (its deck is the imported one under another name) whose .diag has the
    // name of the deck the run read.
    Write("n.diag", kDeck);
    fs::create_hard_link(folder / "n.diag", folder / "n.inp");
    const Outcome failed = InFolder("import n.diag --export n.inp");
    EXPECT_NE(failed.exitCode, 0) << failed.out;
    EXPECT_TRUE(Holds(failed.out, "The deck path is a file this run read")) << failed.out;
    EXPECT_TRUE(Holds(failed.out,
                      "The diagnostics file could not be written: " + (folder / "n.diag").string()))
        << failed.out;
    EXPECT_FALSE(Holds(failed.out, "every message of the export is in")) << failed.out;
    EXPECT_EQ(TextOfFile(folder / "n.diag"), kDeck);

    // A failed export names its .diag when it wrote it there, and only then.
    fs::create_directory(folder / "sub");
    const Outcome written = InFolder("import m.inp --export sub/none/x.inp");
    EXPECT_NE(written.exitCode, 0) << written.out;
    EXPECT_FALSE(Holds(written.out, "every message of the export is in")) << written.out;
    Write("held.inp", "** read-only\n");
    fs::permissions(folder / "held.inp", fs::perms::owner_read);
    const Outcome readOnly = InFolder("export --sample cantilever --deck held.inp");
    EXPECT_EQ(readOnly.exitCode, 1) << readOnly.out;
    EXPECT_TRUE(Holds(readOnly.out, "every message of the export is in held.diag")) << readOnly.out;
    EXPECT_TRUE(Holds(TextOfFile(folder / "held.diag"), "The deck file is read-only"));
}

// showlog reports a success only from a completion line it read in a regular file: a job log
// that is there but no regular file may hold the solver's errors.
TEST_F(WordsOnDiskTest, ShowlogSucceedsOnlyFromACompletionLineItRead) {
    Write("d.dat", " THE ANALYSIS HAS BEEN COMPLETED\n");
    ASSERT_EQ(::mkfifo((folder / "d.log").c_str(), 0600), 0);
    const Outcome fifo = InFolder("showlog --type 1 --dir . --base d");
    EXPECT_NE(fifo.exitCode, 0) << fifo.out;
    EXPECT_FALSE(Holds(fifo.out, "completed successfully")) << fifo.out;
    EXPECT_TRUE(Holds(fifo.out, "The job's log is not read: ./d.log")) << fifo.out;
    EXPECT_TRUE(Holds(fifo.out, "ABAQUS analysis is not reported as completed")) << fifo.out;

    // Without a log, the data file's completion line stands.
    fs::remove(folder / "d.log");
    const Outcome alone = InFolder("showlog --type 1 --dir . --base d");
    EXPECT_EQ(alone.exitCode, 0) << alone.out;
    EXPECT_TRUE(Holds(alone.out, "ABAQUS analysis completed successfully.")) << alone.out;
}

// A NUL byte in a line of a data file, a job log or a .diag is shown as "\0": the rest of the
// line is shown too.
TEST_F(WordsOnDiskTest, ANulByteNeverCutsAShownLine) {
    const std::string nul(1, '\0');
    Write("d.dat", " ***ERROR: in element" + nul + " 7 the jacobian is negative\n");
    Write("d.log", " *ERROR in e_c3d: nonpositive jacobian" + nul + " in element 9\n");
    const Outcome data = InFolder("showlog --type 1 --dir . --base d");
    EXPECT_TRUE(Holds(data.out, "***ERROR: in element\\0 7 the jacobian is negative")) << data.out;
    EXPECT_TRUE(Holds(data.out, "nonpositive jacobian\\0 in element 9")) << data.out;

    Write("d.diag", "a message" + nul + " that goes on\n");
    const Outcome diag = InFolder("showlog --type 4 --deck d.inp");
    EXPECT_TRUE(Holds(diag.out, "a message\\0 that goes on")) << diag.out;
}

// Every value that names a file or a folder refuses "-" alike, and nothing named "-" is made.
TEST_F(WordsOnDiskTest, EveryPathValueRefusesADash) {
    Write("d.inp", kDeck);
    const char* const commands[] = {
        "export --sample cantilever --deck -",
        "export --sample cantilever --dialog --option solverInputFileFullPath=-",
        "export --from-deck - --deck x.inp",
        "import -",
        "import d.inp --export -",
        "import d.inp --option femFileName=-",
        "import d.inp --option simFileName=-",
        "import d.inp --option idealizedPartFileName=-",
        "showlog --type 1 --dir - --base d",
        "query --deck d.inp --kind 0 --ids-file -",
        "solve --deck d.inp --param \"solver executable=-\"",
        "solve --deck d.inp --param \"ScratchDir=-\"",
        "solve --deck d.inp --env KESTI_TMP_DIR=-",
        "solve --deck d.inp --env KESTI_ABAQUS=-",
    };
    for (const char* command : commands) {
        const Outcome run = InFolder(command);
        EXPECT_EQ(run.exitCode, 64) << command << "\n" << run.out;
        EXPECT_TRUE(Holds(run.out, " - : a file is named here")) << command << "\n" << run.out;
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
        EXPECT_EQ(entry.path().filename().string().rfind("-", 0), std::string::npos)
            << entry.path();
    }
}

// The import's help says what its units item does to the numbers, and both dialogs' help spells
// out every abbreviation of the units menu, as the module's unit systems define them.
TEST_F(WordsOnDiskTest, TheHelpSaysWhatTheUnitsDo) {
    for (const char* command : {"import", "export"}) {
        const Outcome help = RunHostApart(std::string("help ") + command);
        EXPECT_EQ(help.exitCode, 0) << help.err;
        EXPECT_FALSE(Holds(help.out, "converts no numbers")) << help.out;
        for (const PelmorOrvia::UnitSystem* row = PelmorOrvia::UnitSystem::Table(); row->id >= 0;
             ++row) {
            if (row->id > 8) {
                continue;
            }
            const std::string line = "  " + std::to_string(row->id) + " " + row->abbreviation;
            EXPECT_TRUE(Holds(help.out, line)) << command << ": " << line << "\n" << help.out;
        }
        EXPECT_TRUE(Holds(help.out, "  8 MN    mm, newton, ton (t)\n")) << help.out;
        EXPECT_TRUE(Holds(help.out, "  9 none")) << help.out;
    }
    const Outcome import = RunHostApart("help import");
    EXPECT_TRUE(Holds(import.out, "multiplies a modulus and a density by 1000")) << import.out;
}

// The listing's version line carries a version: the host's, or, from a host that gives none, a
// word that says so.
TEST_F(WordsOnDiskTest, TheListingsVersionLineCarriesAVersion) {
    Write("d.inp", kDeck);
    const Outcome given = InFolder("import d.inp");
    EXPECT_EQ(given.exitCode, 0) << given.out;
    const std::string listing = TextOfFile(folder / "d.lis");
    const std::string head = "ORVIA version ";
    const std::size_t at = listing.find(head);
    ASSERT_NE(at, std::string::npos) << listing;
    EXPECT_NE(listing[at + head.size()], '\n') << listing.substr(0, 300);

    const Outcome none = RunShellOutput(
        "cd '" + folder.string() + "' && KESTI_FULL_VERSION= " + orvia_test::kHostPath +
        " --module " + orvia_test::kModulePath + " import d.inp 2>&1");
    EXPECT_EQ(none.exitCode, 0) << none.out;
    EXPECT_TRUE(Holds(TextOfFile(folder / "d.lis"), "ORVIA version (the host gives no version)\n"))
        << TextOfFile(folder / "d.lis").substr(0, 300);
}

}  // namespace
