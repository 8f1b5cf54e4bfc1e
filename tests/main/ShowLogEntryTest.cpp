/*
 * Runs ShowLog on small files in a temporary folder and compares its return value and the lines it
 * adds to the host's listing. Type 1 digests the data file together with the job's log, type 2
 * lists the diagnostics of a base name or of the last export, and types 3 and 4 list the .lis and
 * .diag files beside the deck named in the dialog. The path of the last export outlives a single
 * call, so the fixture empties it before and after each test. The listing grows from call to call,
 * so tests clear it wherever they compare a fresh one.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BoundedRun.h"
#include "main/DatMessages.h"
#include "main/DiagnosticsPath.h"
#include "main/ShowLogEntry.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"
#include "memhost/samples/Cantilever.h"
#include "pelmor_api/base/ShownTextFile.h"
#include "pelmor_api/model/FeModel.h"

namespace {

using Lines = std::vector<std::string>;

class ShowLogTest : public ::testing::Test {
  protected:
    ShowLogTest() {
        std::string pattern = ::testing::TempDir() + "showlogXXXXXX";
        // mkdtemp fills in the six X characters in place, so it needs a writable buffer, and
        // returns a pointer into it; dir takes a copy before the pattern goes out of scope.
        dir = mkdtemp(&pattern[0]);
        SetLastDiagnosticsPath("");
    }
    ~ShowLogTest() override {
        // The path may name a file in the folder removed below, and would otherwise still be set
        // when the next test begins.
        SetLastDiagnosticsPath("");
        PelmorOrvia::FeModel::ReleaseProcessWideObjects();
        std::system(("rm -rf '" + dir + "'").c_str());
    }

    // Replaces a file of the same name. The stream is a temporary, so the file is flushed and
    // closed at the end of the statement, before ShowLog opens it.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir + "/" + name) << text;
    }
    // The data file of a run that completed: its log ends with CalculiX's completion line.
    int ShowData(const std::string& text, const std::string& log = " Job finished\n") {
        Write("run.dat", text);
        Write("run.log", log);
        return ShowLog(&master, dir.c_str(), "run", 1);
    }
    const Lines& Listing() { return db->Services().listing; }

    std::shared_ptr<Memhost::HostDb> db = Memhost::Samples::BuildCantilever();
    Memhost::MemMaster master{db};
    std::string dir;
};

// The edge of the continuation rule in the data file: a line continues a message when it has ten
// blanks and at least one more character, even another blank. Ten blanks alone end the block, and
// an indented line after that is no longer shown.
const std::string kBlank10(10, ' ');

TEST_F(ShowLogTest, TheDataFileDigestShowsMessageBlocksAndTotals) {
    struct Case {
        const char* what;
        std::string data;
        Lines listing;
    };
    // Each message opens with its own heading entry, and the totals close the listing. The plural
    // starts at two, so 0 and 1 both give WARNING or ERROR. The success line appears only when
    // there is no message at all: a completed run with one warning shows the warning and the
    // totals instead, yet still returns kDatShown.
    const Case cases[] = {
        {"empty", "", {"ABAQUS analysis completed successfully."}},
        {"no message", "  STEP 1\n  INCREMENT 1\n", {"ABAQUS analysis completed successfully."}},
        {"warning with two continuations and a blank line",
         "head\n ***WARNING: soft\n           one\n           two\n\n ***later text\n",
         {"ABAQUS Msg:", " ***WARNING: soft", "           one", "           two",
          "\nTotal messages: 1 WARNING and 0 ERROR"}},
        {"two errors and three warnings",
         "***ERROR: a\nx\n***WARNING: b\nx\n***WARNING: c\nx\n***ERROR: d\nx\n***WARNING: e\n",
         {"ABAQUS Msg:", "***ERROR: a", "ABAQUS Msg:", "***WARNING: b",
          "ABAQUS Msg:", "***WARNING: c", "ABAQUS Msg:", "***ERROR: d",
          "ABAQUS Msg:", "***WARNING: e", "\nTotal messages: 3 WARNINGS and 2 ERRORS"}},
        {"a line of both kinds is an error",
         "***WARNING: and ***ERROR: here\n",
         {"ABAQUS Msg:", "***WARNING: and ***ERROR: here",
          "\nTotal messages: 0 WARNING and 1 ERROR"}},
        {"ten blanks end a block, eleven continue it",
         "***WARNING: w\n" + kBlank10 + " \n" + kBlank10 + "\n" + kBlank10 + "  lost\n",
         {"ABAQUS Msg:", "***WARNING: w", kBlank10 + " ",
          "\nTotal messages: 1 WARNING and 0 ERROR"}},
        {"an error right after a block is counted",
         "***WARNING: w\n          more\n***ERROR: e\n",
         {"ABAQUS Msg:", "***WARNING: w", "          more", "ABAQUS Msg:", "***ERROR: e",
          "\nTotal messages: 1 WARNING and 1 ERROR"}},
        {"format text in the file is shown as it stands",
         "***ERROR: %s %n %d%%\n",
         {"ABAQUS Msg:", "***ERROR: %s %n %d%%", "\nTotal messages: 0 WARNING and 1 ERROR"}},
        {"carriage returns are dropped",
         "***WARNING: w\r\n           c\r\n",
         {"ABAQUS Msg:", "***WARNING: w", "           c",
          "\nTotal messages: 1 WARNING and 0 ERROR"}},
    };
    for (const Case& c : cases) {
        db->Services().listing.clear();
        // A run that reported an error failed, whatever its completion line.
        const bool error = c.data.find("***ERROR:") != std::string::npos;
        EXPECT_EQ(ShowData(c.data), error ? kDatRunFailed : kDatShown) << c.what;
        EXPECT_EQ(Listing(), c.listing) << c.what;
    }
}

// Success is the solver's own word: the completion line of the data file or of the job's log.
// A run without one (an empty data file of a run that stopped, a CalculiX run that ended with an
// error) is never called a success; CalculiX's errors, which only its log holds, are shown.
TEST_F(ShowLogTest, OnlyARunWithItsCompletionLineIsASuccess) {
    // Stands after the messages and before the totals; with no message it is the only entry.
    const std::string notCompleted =
        "ABAQUS analysis did not complete: neither the data file nor the job's log holds the "
        "solver's completion line.";
    struct Case {
        const char* what;
        std::string data;
        std::string log;
        Lines listing;
    };
    // A denial such as "HAS NOT BEEN COMPLETED" or "NOT ALL STEPS COMPLETED" is itself shown and
    // counted as an error, and it outweighs a completion line that follows it in the data file or
    // stands in the log. In the log, one asterisk before ERROR is enough, so the two CalculiX
    // lines give 2 ERRORS. Blanks after "Job finished" do no harm.
    const Case cases[] = {
        {"an empty data file without a log", "", "", {notCompleted}},
        {"a CalculiX run that stopped on an error",
         "",
         "*ERROR reading *MATERIAL: no name\n*ERROR in ...\n",
         {"ABAQUS Msg:", "*ERROR reading *MATERIAL: no name", "ABAQUS Msg:", "*ERROR in ...",
          notCompleted, "\nTotal messages: 0 WARNING and 2 ERRORS"}},
        {"a warning and no completion",
         " ***WARNING: w\n",
         "",
         {"ABAQUS Msg:", " ***WARNING: w", notCompleted,
          "\nTotal messages: 1 WARNING and 0 ERROR"}},
        {"the data file's completion line",
         "  STEP 1\n THE ANALYSIS HAS BEEN COMPLETED\n",
         "",
         {"ABAQUS analysis completed successfully."}},
        {"Abaqus's log",
         "",
         "Abaqus JOB run COMPLETED\n",
         {"ABAQUS analysis completed successfully."}},
        {"CalculiX's log",
         "",
         " Job finished  \n\nTotal CalculiX Time: 0.01\n",
         {"ABAQUS analysis completed successfully."}},
        // The completion line itself, a line of its own: never a line that holds its words.
        {"the data file says the analysis has not been completed",
         " THE ANALYSIS HAS NOT BEEN COMPLETED\n",
         "",
         {"ABAQUS Msg:", " THE ANALYSIS HAS NOT BEEN COMPLETED", notCompleted,
          "\nTotal messages: 0 WARNING and 1 ERROR"}},
        {"the completion words inside another line",
         " NOTE: THE ANALYSIS HAS BEEN COMPLETED IN PART\n",
         "Abaqus JOB run COMPLETED WITH ERRORS\nnot Job finished\n",
         {notCompleted}},
        {"Abaqus's log: the job could not be completed",
         "",
         "Abaqus/Analysis exited with errors\nAbaqus JOB run COULD NOT BE COMPLETED\n",
         {"ABAQUS Msg:", "Abaqus JOB run COULD NOT BE COMPLETED", notCompleted,
          "\nTotal messages: 0 WARNING and 1 ERROR"}},
        {"not all steps completed, though the job line follows",
         " NOT ALL STEPS COMPLETED\n THE ANALYSIS HAS BEEN COMPLETED\n",
         "Abaqus JOB run COMPLETED\n",
         {"ABAQUS Msg:", " NOT ALL STEPS COMPLETED", notCompleted,
          "\nTotal messages: 0 WARNING and 1 ERROR"}},
    };
    for (const Case& c : cases) {
        db->Services().listing.clear();
        // A log left by the case before would lend its completion line to a case that must run
        // without one. An empty log text means no file here, so overwriting would not do; in the
        // first round there is nothing to remove and the failure is ignored.
        std::remove((dir + "/run.log").c_str());
        Write("run.dat", c.data);
        if (!c.log.empty()) {
            Write("run.log", c.log);
        }
        // The expected result is derived from the expected listing: the success line alone means
        // kDatShown, anything else kDatRunFailed, even a single warning without completion.
        const bool success = c.listing == Lines{"ABAQUS analysis completed successfully."};
        EXPECT_EQ(ShowLog(&master, dir.c_str(), "run", 1), success ? kDatShown : kDatRunFailed)
            << c.what;
        EXPECT_EQ(Listing(), c.listing) << c.what;
    }
}

// CalculiX continues a message on indented lines (the element of a bad Jacobian on the next
// line): each is shown under its own message, so eighty errors are eighty elements, not one line
// eighty times.
TEST_F(ShowLogTest, CalculixContinuationLinesStayWithTheirMessage) {
    Write("run.dat", "");
    // The first message ends at the blank line, the second directly at the next *ERROR, which
    // opens a message of its own. Both determinant lines are kept, while the card image under the
    // third error and the STEP line are left out, so three errors are counted.
    Write("run.log",
          " *ERROR in e_c3d: nonpositive jacobian\n"
          "         determinant in element           7\n"
          "\n"
          " *ERROR in e_c3d: nonpositive jacobian\n"
          "         determinant in element           8\n"
          " *ERROR reading *MATERIAL. Card image:\n"
          "        *MATERIALX\n"
          " STEP 1\n");
    EXPECT_EQ(ShowLog(&master, dir.c_str(), "run", 1), kDatRunFailed);
    EXPECT_EQ(Listing(), (Lines{"ABAQUS Msg:", " *ERROR in e_c3d: nonpositive jacobian",
                                "         determinant in element           7",
                                "ABAQUS Msg:", " *ERROR in e_c3d: nonpositive jacobian",
                                "         determinant in element           8",
                                "ABAQUS Msg:", " *ERROR reading *MATERIAL. Card image:",
                                "ABAQUS analysis did not complete: neither the data file nor the "
                                "job's log holds the solver's completion line.",
                                "\nTotal messages: 0 WARNING and 3 ERRORS"}));
}

// A line is shown up to its bound and the cut is marked; the rest of it is passed over.
TEST_F(ShowLogTest, ALongLineIsCutAtItsBound) {
    // The prefix has 10 characters, so the line is 100010 long.
    const std::string line = "***ERROR: " + std::string(100000, 'x');
    EXPECT_EQ(ShowData(line + "\n"), kDatRunFailed);
    // Heading, cut line and totals: the part passed over must not come back as further entries.
    // The assertion also guards the index below.
    ASSERT_EQ(Listing().size(), 3u);
    EXPECT_EQ(Listing()[1],
              line.substr(0, PelmorOrvia::kLongestShownLine) + PelmorOrvia::ShownLineCutMark());
}

TEST_F(ShowLogTest, ATranslatedTotalsTextIsUsedOnlyWithTheSameConversions) {
    auto& translations = db->Services().translations;
    // The key is the untranslated text with its leading line break. The translation is used as a
    // format, so its "%%" comes out as one percent sign.
    translations["\nTotal messages: %d %s and %d %s"] = "\nMeldungen: %d %s und %d %s (100%%)";
    EXPECT_EQ(ShowData("***ERROR: e\n"), kDatRunFailed);
    EXPECT_EQ(Listing().back(), "\nMeldungen: 0 WARNING und 1 ERROR (100%)");

    // The totals are passed as number, text, number, text, and a format with other conversions
    // would read them wrongly. A missing or extra conversion, a width, a lone percent sign at the
    // end and a text with none at all each fall back to the untranslated line.
    for (const char* bad : {"%s %d %s", "%d %s %d %s %s", "%5d %s %d %s", "%d %s %d %", "none"}) {
        db->Services().listing.clear();
        translations["\nTotal messages: %d %s and %d %s"] = bad;
        EXPECT_EQ(ShowData("***WARNING: w\n***WARNING: v\n"), 0);
        EXPECT_EQ(Listing().back(), "\nTotal messages: 2 WARNINGS and 0 ERROR") << bad;
    }
}

// The data file is named with why it cannot be read: missing, or no regular file (a FIFO is
// never opened, so nothing waits for a writer; an endless device is never read).
TEST_F(ShowLogTest, ADataFileThatCannotBeReadIsNamedWithTwo) {
    ASSERT_EQ(::mkfifo((dir + "/fifo.dat").c_str(), 0600), 0);
    // The link is followed: what counts is the device it points to, not the link itself.
    ASSERT_EQ(::symlink("/dev/zero", (dir + "/zero.dat").c_str()), 0);
    const struct {
        const char* base;
        const char* why;
    } cases[] = {
        {"absent", "no such file"},
        {"fifo", "not a regular file (a FIFO)"},
        {"zero", "not a regular file (a device)"},
    };
    for (const auto& c : cases) {
        // A failure here could be a call that never returns rather than a wrong value, hence the
        // bounded run. The comparison is made inside it and comes out as 0 or 1.
        const int answer = RunBounded([&] {
            db->Services().listing.clear();
            const int shown = ShowLog(&master, dir.c_str(), c.base, 1);
            const Lines expected = {"Error opening ABAQUS data file " + dir + "/" + c.base +
                                    ".dat: " + c.why + "."};
            return shown == kDatUnreadable && Listing() == expected ? 0 : 1;
        });
        EXPECT_EQ(answer, 0) << c.base;
    }
    // A log that is no regular file is named and not read; it may hold the solver's errors, so
    // the data file's completion line makes no success.
    Write("run.dat", " THE ANALYSIS HAS BEEN COMPLETED\n");
    // mkfifo fails on a name that exists, so this relies on no run.log having been written earlier
    // in this test.
    ASSERT_EQ(::mkfifo((dir + "/run.log").c_str(), 0600), 0);
    const int answer = RunBounded([&] {
        db->Services().listing.clear();
        const int shown = ShowLog(&master, dir.c_str(), "run", 1);
        // Two lines and no totals: no message was found, yet the result is kDatRunFailed because
        // the log could not be consulted.
        const Lines expected = {
            "The job's log is not read: " + dir + "/run.log: not a regular file (a FIFO).",
            "ABAQUS analysis is not reported as completed: the job's log, which may hold the "
            "solver's errors, was not read."};
        return shown == kDatRunFailed && Listing() == expected ? 0 : 1;
    });
    EXPECT_EQ(answer, 0);
}

TEST_F(ShowLogTest, DiagnosticsComeFromTheBaseNameOrTheLastExport) {
    std::system(("mkdir -p '" + dir + "/a.b'").c_str());
    Write("deck.diag", "line one\nline two\n");
    Write("a.b/deck.diag", "line one\nline two\n");
    EXPECT_EQ(ShowLog(&master, dir.c_str(), "deck", 2), 0);
    // A lone line break goes ahead of the file, whose lines then follow without their own line
    // ends.
    EXPECT_EQ(Listing(), (Lines{"\n", "line one", "line two"}));

    db->Services().listing.clear();
    // With neither a base name nor a last export there is nothing to list, and that is no failure:
    // the result is 0 and the listing stays empty.
    EXPECT_EQ(ShowLog(&master, dir.c_str(), nullptr, 2), 0);
    EXPECT_TRUE(Listing().empty());

    // A relative path of the last export is looked up in the folder passed to ShowLog.
    SetLastDiagnosticsPath("a.b/deck.diag");
    EXPECT_EQ(ShowLog(&master, dir.c_str(), nullptr, 2), 0);
    EXPECT_EQ(Listing(), (Lines{"\n", "line one", "line two"}));

    // An absolute path of the last export is listed as it stands, whatever folder is given.
    Write("a.b/other.diag", "absolute\n");
    db->Services().listing.clear();
    SetLastDiagnosticsPath(dir + "/a.b/other.diag");
    EXPECT_EQ(ShowLog(&master, dir.c_str(), nullptr, 2), 0);
    EXPECT_EQ(Listing(), (Lines{"\n", "absolute"}));
    db->Services().listing.clear();
    EXPECT_EQ(ShowLog(&master, "/nowhere", nullptr, 2), 0);
    EXPECT_EQ(Listing(), (Lines{"\n", "absolute"}));

    db->Services().listing.clear();
    // The last export still names a readable file here, but a given base name takes precedence and
    // there is no falling back: the missing file gives 1 and a single entry.
    EXPECT_EQ(ShowLog(&master, dir.c_str(), "missing", 2), 1);
    EXPECT_EQ(Listing().size(), 1u);
}

TEST_F(ShowLogTest, ListingAndDiagnosticsBesideTheDialogDeck) {
    // The folder's name has a dot of its own, so the ending must be replaced at the last dot of
    // the deck's path; cutting at the first would lose the folder and the deck's name.
    std::system(("mkdir -p '" + dir + "/a.b'").c_str());
    Write("a.b/deck.lis", "listing\n");
    Write("a.b/deck.diag", "diagnostics\n");
    // Folder and base name are both null in the calls below, so this path is the only source of
    // the file names.
    db->Dialog().strings["solverInputFileFullPath"] = dir + "/a.b/deck.inp";
    EXPECT_EQ(ShowLog(&master, nullptr, nullptr, 3), 0);
    EXPECT_EQ(ShowLog(&master, nullptr, nullptr, 4), 0);
    // The listing was not cleared between the two calls, so one comparison covers both, each with
    // its leading line break.
    EXPECT_EQ(Listing(), (Lines{"\n", "listing", "\n", "diagnostics"}));

    db->Dialog().strings["solverInputFileFullPath"] = dir + "/a.b/none.inp";
    EXPECT_EQ(ShowLog(&master, nullptr, nullptr, 3), 1);
}

TEST_F(ShowLogTest, OtherTypesShowNothingAndFailuresGiveTheBox) {
    // The file holds an error that type 1 would show, so the empty listing below means that the
    // other types did not digest it.
    Write("run.dat", "***ERROR: e\n");
    for (int type : {0, 5, -1}) {
        EXPECT_EQ(ShowLog(&master, dir.c_str(), "run", type), 0);
        // A null folder is accepted as well when the type shows nothing.
        EXPECT_EQ(ShowLog(&master, nullptr, "run", type), 0);
    }
    EXPECT_EQ(ShowLog(&master, dir.c_str(), "run", 3), 0);
    EXPECT_TRUE(Listing().empty());
    // Without a host there is nowhere to list anything, so the return value alone tells of the
    // failure.
    EXPECT_EQ(ShowLog(nullptr, dir.c_str(), "run", 1), 2);
}

}  // namespace
