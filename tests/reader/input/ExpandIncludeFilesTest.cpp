#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ListingLines.h"
#include "ReadTextFile.h"
#include "RecordingDeckActions.h"
#include "TestPaths.h"
#include "reader/base/DeckText.h"
#include "reader/input/DeckLineFile.h"
#include "reader/input/ExpandIncludeFiles.h"
#include "reader/listing/ImportListing.h"
#include "reader/parser/DeckParser.h"
#include "reader/scanner/DeckScanner.h"

using namespace PelmorOrvia;
namespace fs = std::filesystem;

namespace {

const std::string kMissing = "Error opening ABAQUS include file. Please check the following file ";

// The line naming a missing include file, and the include line's own file and line.
std::string Missing(const std::string& path, const std::string& deck, int line) {
    return kMissing + path + " (" + deck + ", line " + std::to_string(line) + ")\n";
}

// A fresh folder for one test, removed afterwards; the include tree of tests/data copied in
// when asked for.
class IncludeExpansion : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::path(::testing::TempDir()) /
                 ("orvia_include_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder);
    }

    void CopyTree() {
        fs::copy(fs::path(orvia_test::kTestDataDir) / "reader" / "include", folder,
                 fs::copy_options::recursive);
    }
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = (folder / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Expands the deck, keeping what the listing received.
    std::string Expand(const std::string& deck) {
        std::string result;
        listed = ListingLines(listing, [&] { result = ExpandIncludeFiles(deck, listing); });
        return result;
    }

    fs::path folder;
    ImportListing listing;
    std::string listed;
};

}  // namespace

// Six levels of files, include lines of every kind, blank and ruler lines, CRLF lines; names
// resolve against the deck's folder at every level, never the working folder.
TEST_F(IncludeExpansion, ExpandsTheTreeAgainstTheDecksFolder) {
    CopyTree();
    const std::string deck = (folder / "deck.inp").string();
    const std::string expanded = Expand(deck);
    ASSERT_EQ(expanded, deck + "_inc");

    EXPECT_EQ(ReadTextFile(expanded),
              "*HEADING\n"
              "Include tree\n"
              "** level 1, CRLF lines\n"
              "*NODE, NSET=L1\n"
              "11, 1., 0., 0.\n"
              "*NSET, NSET=L2\n2\n"
              "*NSET, NSET=L3\n3\n"
              "*NSET, NSET=L4\n4\n"
              "*NSET, NSET=L5\n5\n"
              "*NSET, NSET=L6\n6\n"  // the sixth level is read like the others
              "*NSET, NSET=L5B\n"
              "*ELEMENT, TYPE=C3D8\n"
              "*NSET, NSET=DIRECT\n7\n"  // *Incline, input=sub/direct.inp
              "*NSET, NSET=DIRECT\n7\n"  // INPUT=sub\direct.inp
              "*NODE\n"
              "1, 0., 0., 0.\n"
              "** end\n");
    const std::string dir = folder.string() + "/";
    EXPECT_EQ(listed, Missing(dir + " level1.inp", deck, 9) +  // "INPUT= level1.inp"
                          Missing(dir + "missing.inp", deck, 12) +
                          Missing(dir + "/sub/direct.inp", deck, 13));  // absolute: not opened

    // The parser reads the copy, which holds no include line.
    std::ifstream in(expanded, std::ios::binary);
    DeckScanner scanner;
    RecordingDeckActions actions;
    testing::internal::CaptureStdout();
    const int parsed = ParseDeck(in, scanner, actions);
    const std::string parseOutput = testing::internal::GetCapturedStdout();
    EXPECT_EQ(parsed, kDeckAccepted) << parseOutput;
    EXPECT_EQ(std::find(actions.calls.begin(), actions.calls.end(), "U *INCLUDE"),
              actions.calls.end());
    EXPECT_EQ(::unlink(expanded.c_str()), 0);
}

TEST_F(IncludeExpansion, ADeckWithoutIncludesLosesOnlyItsEmptyLines) {
    const std::string deck =
        Write("plain.inp", "*NODE\r\n\r\n  \t\n**\r\n1,2\r\n,,,\n  x\r\r\n*END");
    const std::string expanded = Expand(deck);
    EXPECT_EQ(ReadTextFile(expanded), "*NODE\n1,2\n  x\r\n*END\n");
    EXPECT_EQ(listed, "");
}

// Whatever holds the expanded file's name stays as it is; the copy goes to a new unique name.
TEST_F(IncludeExpansion, NeverWritesOverWhatExists) {
    const std::string deck = Write("deck.inp", "*NODE\n1,0,0,0\n");
    const std::string taken = deck + "_inc";
    const std::string target = Write("target.txt", "target\n");
    struct Case {
        const char* label;
        std::function<void()> make;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"a file", [&] { Write("deck.inp_inc", "keep me\n"); },
         [&] { EXPECT_EQ(ReadTextFile(taken), "keep me\n"); }},
        {"a link to another file", [&] { ASSERT_EQ(::symlink(target.c_str(), taken.c_str()), 0); },
         [&] {
             EXPECT_TRUE(fs::is_symlink(taken));
             EXPECT_EQ(ReadTextFile(target), "target\n");
         }},
        {"a dangling link", [&] { ASSERT_EQ(::symlink("nowhere", taken.c_str()), 0); },
         [&] {
             EXPECT_TRUE(fs::is_symlink(taken));
             EXPECT_FALSE(fs::exists(folder / "nowhere"));
         }},
        {"a folder", [&] { fs::create_directory(taken); },
         [&] { EXPECT_TRUE(fs::is_empty(taken)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        c.make();
        const std::string expanded = Expand(deck);
        ASSERT_EQ(expanded.rfind(taken, 0), 0u);
        EXPECT_EQ(expanded.size(), taken.size() + 6);
        EXPECT_EQ(ReadTextFile(expanded), "*NODE\n1,0,0,0\n");
        struct stat status {};
        ASSERT_EQ(::stat(expanded.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0600u);
        c.check();
        fs::remove(expanded);
        fs::remove(taken);
    }
}

// A deck that names the expanded file gets the missing-file line for it, not a copy of the
// copy; the same for a folder, and for a file under a name that is too long.
TEST_F(IncludeExpansion, RefusesIncludesThatAreNoOrdinaryFile) {
    fs::create_directory(folder / "folder.inp");
    const std::string deck = Write("self.inp",
                                   "*NODE\n"
                                   "*INCLUDE, INPUT=self.inp_inc\n"
                                   "*INCLUDE, INPUT=folder.inp\n"
                                   "*INCLUDE, INPUT=\n"
                                   "1,0,0,0\n");
    const std::string expanded = Expand(deck);
    EXPECT_EQ(ReadTextFile(expanded), "*NODE\n1,0,0,0\n");
    const std::string dir = folder.string() + "/";
    EXPECT_EQ(listed, Missing(dir + "self.inp_inc", deck, 2) +
                          Missing(dir + "folder.inp", deck, 3) + Missing(dir, deck, 4));
}

TEST_F(IncludeExpansion, ADeckThatCannotBeOpenedGivesNoCopy) {
    for (const std::string& deck : {(folder / "absent.inp").string(), folder.string()}) {
        EXPECT_EQ(Expand(deck), "") << deck;
        EXPECT_EQ(listed, "Error opening ABAQUS input file.\n") << deck;
    }
}

// Where the expanded file cannot be made, the listing says so and the import reads the deck
// itself. A deck name so long that "_inc" no longer fits makes the failure for every user;
// a folder without write permission only for users other than root.
TEST_F(IncludeExpansion, NoPlaceForTheCopyGivesNoCopy) {
    const std::string deck = Write(std::string(252, 'd'), "*NODE\n");
    EXPECT_EQ(Expand(deck), "");
    EXPECT_EQ(listed, "Error processing include file.\n");

    if (::geteuid() != 0) {
        const std::string locked = Write("locked.inp", "*NODE\n");
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(Expand(locked), "");
        EXPECT_EQ(listed, "Error processing include file.\n");
    }
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder)) {
        left.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(left.size(), ::geteuid() != 0 ? 2u : 1u);
}

TEST(IncludeLines, ResolveAgainstTheInputFolder) {
    struct Case {
        const char* line;
        const char* resolved;  // null: dropped
    };
    const Case cases[] = {
        {"*INCLUDE, INPUT=a.inp", "/d/a.inp"},
        {"*include,input=sub/b.inp", "/d/sub/b.inp"},
        {"*INCLUDE, INPUT=sub\\b.inp", "/d/sub/b.inp"},
        {"*INCLUDE, INPUT= a.inp", "/d/ a.inp"},
        {"*INCLUDE, INPUT=a.inp  ", "/d/a.inp  "},
        {"*INCLUDE, INPUT=a=b, X=1", "/d/a=b, X=1"},
        {"*INCLUDE=a.inp, X", "/d/a.inp, X"},
        {"*INCLUDE INPUT=a.inp", nullptr},
        {"*INCLUDE, INPUT", nullptr},
        {"*INCLUDE", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> resolved = ResolveIncludeLine(c.line, "/d/");
        ASSERT_EQ(resolved.has_value(), c.resolved != nullptr) << c.line;
        if (resolved) {
            EXPECT_EQ(*resolved, c.resolved) << c.line;
        }
    }

    EXPECT_EQ(UpperCaseCopy("*Incl\xe4"
                            "de, input=a.inp"),
              "*INCL\xe4"
              "DE, INPUT=A.INP");

    EXPECT_EQ(InputDirectory("/runs/v2.1/deck.inp"), "/runs/v2.1/");
    EXPECT_EQ(InputDirectory("deck.inp"), "");
    EXPECT_EQ(InputDirectory("C:\\runs\\deck.inp"), "C:\\runs\\");
    EXPECT_EQ(InputDirectory("/a\\b/c"), "/a\\b/");
}

// Lines come without their line ends, a CR only going with an LF; lines without a letter or
// digit come back empty; a long line is read whole.
TEST_F(IncludeExpansion, MeaningfulLines) {
    const std::string longLine(200000, 'L');
    const std::string path =
        Write("lines.txt", "abc\r\n**\n\n  \t\r\n*\n1\nmid\rdle\r\n" + longLine + "\r\nlast\r");
    DeckLineFile file;
    ASSERT_TRUE(file.Open(path));
    std::vector<std::string> lines;
    std::string line = "stale";
    while (ReadMeaningfulLine(file, line)) {
        lines.push_back(line);
    }
    EXPECT_FALSE(file.Failed());
    EXPECT_EQ(line, "");
    const std::vector<std::string> expected = {"abc", "",         "",       "",      "",
                                               "1",   "mid\rdle", longLine, "last\r"};
    EXPECT_EQ(lines, expected);

    EXPECT_FALSE(file.Open(folder.string()));
    EXPECT_FALSE(ReadMeaningfulLine(file, line));
}

// Old Macintosh text: a file whose first line end is a carriage return alone has carriage
// returns for line ends, inside included files too; a file of ordinary line ends keeps a lone
// carriage return inside its line. A carriage return at the end of one read chunk still finds
// the line feed at the start of the next.
TEST_F(IncludeExpansion, CarriageReturnLineEnds) {
    Write("part.inp", "*NODE\r1, 0., 0., 0.\r\n2, 1., 0., 0.\r");
    Write("unix.inp", "*NSET, NSET=U\n1\r2\n");
    const std::string deck =
        Write("mac.inp", "*HEADING\rmac\r\r*INCLUDE, INPUT=part.inp\r*INCLUDE, INPUT=unix.inp\r");
    ExpansionOutcome outcome = ExpansionOutcome::kCopyFailed;
    std::string expanded;
    listed = ListingLines(listing, [&] { expanded = ExpandIncludeFiles(deck, listing, &outcome); });
    EXPECT_EQ(outcome, ExpansionOutcome::kExpanded);
    EXPECT_EQ(ReadTextFile(expanded),
              "*HEADING\nmac\n*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n*NSET, NSET=U\n1\r2\n");
    EXPECT_EQ(listed, "");

    // 65535 characters, then CRLF across the first chunk's end.
    const std::string first(65535, 'a');
    const std::string path = Write("chunk.txt", first + "\r\nb\rc\r\n");
    DeckLineFile file;
    ASSERT_TRUE(file.Open(path));
    std::vector<std::string> lines;
    for (std::string line; file.ReadLine(line);) {
        lines.push_back(line);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{first, "b\rc"}));
    const std::string macPath = Write("chunk.mac", first + "\rb\r\nc\r");
    ASSERT_TRUE(file.Open(macPath));
    lines.clear();
    for (std::string line; file.ReadLine(line);) {
        lines.push_back(line);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{first, "b", "c"}));
}

// A deck or include that is a FIFO or a device is refused before anything reads it: nothing
// waits for a FIFO's writer, nothing reads /dev/zero without end.
TEST_F(IncludeExpansion, FifosAndDevicesAreNotRead) {
    const std::string fifo = (folder / "pipe.inp").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", (folder / "zero.inp").c_str()), 0);
    for (const std::string& deck :
         {fifo, (folder / "zero.inp").string(), std::string("/dev/null")}) {
        SCOPED_TRACE(deck);
        ExpansionOutcome outcome = ExpansionOutcome::kExpanded;
        std::string expanded = "unset";
        listed =
            ListingLines(listing, [&] { expanded = ExpandIncludeFiles(deck, listing, &outcome); });
        EXPECT_EQ(expanded, "");
        EXPECT_EQ(outcome, ExpansionOutcome::kDeckUnreadable);
        EXPECT_EQ(listed, "Error opening ABAQUS input file.\n");
    }
    const std::string deck =
        Write("deck.inp", "*NODE\n*INCLUDE, INPUT=pipe.inp\n*INCLUDE, INPUT=zero.inp\n1,0,0,0\n");
    EXPECT_EQ(ReadTextFile(Expand(deck)), "*NODE\n1,0,0,0\n");
    const std::string dir = folder.string() + "/";
    EXPECT_EQ(listed, Missing(dir + "pipe.inp", deck, 2) + Missing(dir + "zero.inp", deck, 3));
}

// A NUL character is refused where it stands, with the file and line, in one pass over the
// text (200 000 of them would take minutes if each one cost a rescan of the text before it).
TEST_F(IncludeExpansion, ANulCharacterEndsTheExpansion) {
    Write("part.inp", "*NODE\n1, 0., 0., 0.\n2, 1.," + std::string(200000, '\0') + "\n");
    const std::string deck = Write("deck.inp", "*HEADING\nx\n*INCLUDE, INPUT=part.inp\n");
    ExpansionOutcome outcome = ExpansionOutcome::kExpanded;
    std::string expanded = "unset";
    listed = ListingLines(listing, [&] { expanded = ExpandIncludeFiles(deck, listing, &outcome); });
    EXPECT_EQ(expanded, "");
    EXPECT_EQ(outcome, ExpansionOutcome::kNulCharacter);
    EXPECT_EQ(listed, folder.string() + "/part.inp, line 3: the line holds a NUL character\n");
    EXPECT_FALSE(fs::exists(deck + "_inc"));
}

// A file that includes a file it is being copied into (itself, or a file above it) would repeat
// its lines, and so its loads, until the depth runs out: the expansion stops at the include
// line, with its place.
TEST_F(IncludeExpansion, FilesThatIncludeEachOtherAreNotExpanded) {
    Write("loads.inp", "*CLOAD\n1, 2, 10.\n*INCLUDE, INPUT=deck.inp\n");
    struct Case {
        const char* deck;
        const char* place;
        const char* cycle;
    };
    const Case cases[] = {
        {"*NODE\n1, 0., 0., 0.\n*INCLUDE, INPUT=deck.inp\n", "deck.inp, line 3", "deck.inp"},
        {"*NODE\n1, 0., 0., 0.\n*INCLUDE, INPUT=loads.inp\n", "loads.inp, line 3", "deck.inp"},
    };
    for (const Case& c : cases) {
        const std::string deck = Write("deck.inp", c.deck);
        ExpansionOutcome outcome = ExpansionOutcome::kExpanded;
        std::string expanded = "unset";
        listed =
            ListingLines(listing, [&] { expanded = ExpandIncludeFiles(deck, listing, &outcome); });
        EXPECT_EQ(expanded, "") << c.deck;
        EXPECT_EQ(outcome, ExpansionOutcome::kIncludeCycle) << c.deck;
        const std::string dir = folder.string() + "/";
        EXPECT_EQ(listed, dir + c.place + ": the include file " + dir + c.cycle +
                              " is already being read: the files include each other\n");
        EXPECT_FALSE(fs::exists(deck + "_inc"));
    }
}

// The expanded deck is bounded by the larger of a floor and a multiple of the distinct text
// read: files that include the next one over and over are stopped with the place reached,
// while a large file included once expands whatever the floor.
TEST_F(IncludeExpansion, ExpansionStopsAtItsSizeBound) {
    Write("level4.inp", "*NODE\n1, 0., 0., 0.\n");
    std::string deck;
    std::size_t distinct = 20;
    for (int level = 3; level >= 0; --level) {
        std::string text;
        for (int i = 0; i < 16; ++i) {
            text += "*INCLUDE, INPUT=level" + std::to_string(level + 1) + ".inp\n";
        }
        distinct += text.size();
        deck = Write("level" + std::to_string(level) + ".inp", text);
    }
    ExpansionOutcome outcome = ExpansionOutcome::kExpanded;
    std::string expanded = "unset";
    listed = ListingLines(listing,
                          [&] { expanded = ExpandIncludeFiles(deck, listing, &outcome, 4096); });
    EXPECT_EQ(expanded, "");
    EXPECT_EQ(outcome, ExpansionOutcome::kTooLarge);
    const std::size_t bound = std::max<std::size_t>(4096, kExpansionFactor * distinct);
    const std::string stopped = "Include expansion stopped: the expanded deck would exceed " +
                                std::to_string(bound) + " bytes (" + folder.string() +
                                "/level4.inp, line ";
    EXPECT_EQ(listed.rfind(stopped, 0), 0u) << listed;
    EXPECT_EQ(std::count(listed.begin(), listed.end(), '\n'), 1) << listed;
    EXPECT_FALSE(fs::exists(deck + "_inc"));

    std::string big = "*NODE\n";
    for (int id = 1; big.size() < 20000; ++id) {
        big += std::to_string(id) + ", 0., 0., 0.\n";
    }
    Write("big.inp", big);
    const std::string once = Write("once.inp", "*HEADING\nonce\n*INCLUDE, INPUT=big.inp\n");
    listed = ListingLines(listing,
                          [&] { expanded = ExpandIncludeFiles(once, listing, &outcome, 4096); });
    EXPECT_EQ(outcome, ExpansionOutcome::kExpanded);
    EXPECT_EQ(ReadTextFile(expanded), "*HEADING\nonce\n" + big);
    EXPECT_EQ(listed, "");
}
