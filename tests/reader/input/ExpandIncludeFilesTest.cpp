#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ListingLines.h"
#include "ReadTextFile.h"
#include "RecordingDeckActions.h"
#include "TestPaths.h"
#include "reader/base/DeckLineMap.h"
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

// The line naming a missing include file, and the include line's own file and line: the deck
// is refused for it.
std::string Missing(const std::string& path, const std::string& deck, int line) {
    return kMissing + path + " (" + deck + ", line " + std::to_string(line) + ") [refused]\n";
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
    // Expands the deck, keeping what the listing received; the expanded text, empty when the
    // expansion failed. Each expansion starts its listing's fates afresh, as an import does (a
    // fate said already is not said again).
    std::string Expand(const std::string& deck, std::uint64_t floor = kExpandedSizeFloor) {
        listing.Fates().Clear();
        listed =
            ListingLines(listing, [&] { expanded = ExpandIncludeFiles(deck, listing, floor); });
        return expanded.Text();
    }
    // The names in the folder, sorted.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder;
    ImportListing listing;
    std::string listed;
    ExpandedDeck expanded;
};

}  // namespace

// Six levels of files, include lines of every kind, blank, ruler and comment lines, CRLF lines;
// names resolve against the deck's folder at every level, never the working folder.
TEST_F(IncludeExpansion, ExpandsTheTreeAgainstTheDecksFolder) {
    CopyTree();
    const std::string deck = (folder / "deck.inp").string();
    const std::vector<std::string> before = Files();
    const std::string tree =
        "*NODE, NSET=L1\n"
        "11, 1., 0., 0.\n"
        "*NSET, NSET=L2\n2\n"
        "*NSET, NSET=L3\n3\n"
        "*NSET, NSET=L4\n4\n"
        "*NSET, NSET=L5\n5\n"
        "*NSET, NSET=L6\n6\n"  // the sixth level is read like the others
        "*NSET, NSET=L5B\n"
        "*ELEMENT, TYPE=C3D8\n";
    EXPECT_EQ(Expand(deck),
              "*HEADING\n"
              "Include tree\n" +
                  tree +  // "*include,input=level1.inp"
                  tree +  // "INPUT= level1.inp": the blank is no part of the name
                  "*NSET, NSET=DIRECT\n7\n"  // *Incline, input=sub/direct.inp
                  "*NSET, NSET=DIRECT\n7\n"  // INPUT=sub\direct.inp
                  "*NODE\n"
                  "1, 0., 0., 0.\n");
    EXPECT_EQ(expanded.Outcome(), ExpansionOutcome::kExpanded);
    EXPECT_EQ(expanded.MissingFiles(), 4);
    EXPECT_FALSE(expanded.PartForm());
    const std::string dir = folder.string() + "/";
    const std::string names =
        ": the include line names no file; it is read as \"*INCLUDE, INPUT=<file>\" [refused]\n";
    EXPECT_EQ(listed, deck + ", line 7" + names +      // "*INCLUDE"
                          deck + ", line 8" + names +  // "*INCLUDE INPUT=nocomma.inp"
                          Missing(dir + "missing.inp", deck, 12) +
                          Missing("/sub/direct.inp", deck, 13));  // absolute: as it stands
    // Every file read is known by its identity, each once, the deck first; nothing was written.
    ASSERT_FALSE(expanded.FilesRead().empty());
    struct stat status {};
    ASSERT_EQ(::stat(deck.c_str(), &status), 0);
    EXPECT_EQ(expanded.FilesRead().front(), (FileIdentity{status.st_dev, status.st_ino}));
    EXPECT_EQ(expanded.FilesRead().size(), 8u);
    EXPECT_EQ(Files(), before);

    // The parser reads the expanded deck from memory, which holds no include line.
    DeckScanner scanner;
    RecordingDeckActions actions;
    testing::internal::CaptureStdout();
    const int parsed = ParseDeck(expanded.Stream(), scanner, actions);
    const std::string parseOutput = testing::internal::GetCapturedStdout();
    EXPECT_EQ(parsed, kDeckAccepted) << parseOutput;
    EXPECT_EQ(std::find(actions.calls.begin(), actions.calls.end(), "U *INCLUDE"),
              actions.calls.end());
    EXPECT_EQ(expanded.Text(), "");  // read, and let go
}

TEST_F(IncludeExpansion, ADeckWithoutIncludesLosesOnlyItsEmptyAndCommentLines) {
    const std::string deck =
        Write("plain.inp", "*NODE\r\n\r\n  \t\n**\r\n1,2\r\n** a note\n,,,\n  x\r\r\n*END");
    EXPECT_EQ(Expand(deck), "*NODE\n1,2\n  x\r\n*END\n");
    EXPECT_EQ(listed, "");
    EXPECT_EQ(Files(), std::vector<std::string>{"plain.inp"});
}

// The expansion writes nothing: a file or link under any name it once used stays as it is, and
// a deck in a folder no one may write to expands all the same.
TEST_F(IncludeExpansion, WritesNothingBesideTheDeck) {
    const std::string deck = Write("deck.inp", "*NODE\n1,0,0,0\n");
    Write("deck.inp_inc", "keep me\n");
    ASSERT_EQ(::symlink("nowhere", (folder / "deck.inp_incAAAAAA").c_str()), 0);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(Expand(deck), "*NODE\n1,0,0,0\n");
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(ReadTextFile(deck + "_inc"), "keep me\n");
    EXPECT_EQ(Files(),
              (std::vector<std::string>{"deck.inp", "deck.inp_inc", "deck.inp_incAAAAAA"}));
    EXPECT_FALSE(fs::exists(folder / "nowhere"));
}

// A folder, and an empty include name, get the missing-file line.
TEST_F(IncludeExpansion, RefusesIncludesThatAreNoOrdinaryFile) {
    fs::create_directory(folder / "folder.inp");
    const std::string deck = Write("self.inp",
                                   "*NODE\n"
                                   "*INCLUDE, INPUT=folder.inp\n"
                                   "*INCLUDE, INPUT=\n"
                                   "1,0,0,0\n");
    EXPECT_EQ(Expand(deck), "*NODE\n1,0,0,0\n");
    const std::string dir = folder.string() + "/";
    EXPECT_EQ(listed, Missing(dir + "folder.inp", deck, 2) + Missing(dir, deck, 3));
    EXPECT_EQ(expanded.MissingFiles(), 2);
}

// An include line that names no file ("*INCLUDE" alone, or INPUT= without the comma before it)
// is never dropped without a word: it is named at its line and counted with the missing files,
// so the deck is not imported without the lines it meant to include. An absolute name that
// exists is read as it stands.
TEST_F(IncludeExpansion, IncludeLinesWithoutAFileAreNamedAndAbsoluteNamesRead) {
    const std::string part = Write("part.inp", "2,1,0,0\n");
    const std::string deck = Write("deck.inp",
                                   "*NODE\n"
                                   "*INCLUDE INPUT=part.inp\n"
                                   "*INCLUDE\n"
                                   "*INCLUDE, INPUT=" +
                                       part +
                                       "\n"
                                       "1,0,0,0\n");
    EXPECT_EQ(Expand(deck), "*NODE\n2,1,0,0\n1,0,0,0\n");
    const std::string names =
        ": the include line names no file; it is read as \"*INCLUDE, INPUT=<file>\" [refused]\n";
    EXPECT_EQ(listed, deck + ", line 2" + names + deck + ", line 3" + names);
    EXPECT_EQ(expanded.MissingFiles(), 2);
}

// A UTF-8 byte-order mark at the start of a deck or an include file (Windows editors write one)
// is no part of its first line; anywhere else it stays.
TEST_F(IncludeExpansion, AByteOrderMarkStartsNoLine) {
    const std::string bom = "\xEF\xBB\xBF";
    Write("part.inp", bom + "*NSET, NSET=A\n1\n");
    const std::string deck = Write("deck.inp", bom + "*NODE\n1,0,0,0\n*INCLUDE, INPUT=part.inp\n" +
                                                   "*HEADING\n" + bom + "x\n");
    EXPECT_EQ(Expand(deck), "*NODE\n1,0,0,0\n*NSET, NSET=A\n1\n*HEADING\n" + bom + "x\n");
    EXPECT_EQ(listed, "");
    // A file that is only the mark gives no line; two of its bytes followed by text stay.
    EXPECT_EQ(Expand(Write("mark.inp", bom)), "");
    EXPECT_EQ(Expand(Write("short.inp", "\xEF\xBBx\n")), "\xEF\xBBx\n");
}

TEST_F(IncludeExpansion, ADeckThatCannotBeOpenedGivesNothing) {
    for (const std::string& deck : {(folder / "absent.inp").string(), folder.string()}) {
        EXPECT_EQ(Expand(deck), "") << deck;
        EXPECT_EQ(expanded.Outcome(), ExpansionOutcome::kDeckUnreadable);
        EXPECT_FALSE(expanded.DeckOpened());
        EXPECT_EQ(listed, "Error opening ABAQUS input file.\n") << deck;
    }
}

// The file named with blanks around the '=' (and after the name) is read, at every depth.
TEST_F(IncludeExpansion, BlanksAroundTheEqualsSignNameTheFile) {
    Write("mesh.inc", "*INCLUDE ,INPUT =  inner.inc  \n*NODE\n1, 0., 0., 0.\n");
    Write("inner.inc", "*NSET, NSET=A\n1\n");
    const std::string deck = Write("deck.inp", "*HEADING\n*INCLUDE, INPUT = mesh.inc\n*END\n");
    EXPECT_EQ(Expand(deck), "*HEADING\n*NSET, NSET=A\n1\n*NODE\n1, 0., 0., 0.\n*END\n");
    EXPECT_EQ(expanded.MissingFiles(), 0);
    EXPECT_EQ(listed, "");
}

// ccx takes a nested include file's name in the folder it runs in: the deck's folder, as the
// import takes it. A file of that name beside the file that includes it is not read, and named,
// whether the deck's folder holds the file or not.
TEST_F(IncludeExpansion, ANestedNameIsTakenInTheDecksFolderAndAFileBesideItsIncluderIsNamed) {
    fs::create_directories(folder / "sub");
    const std::string includer = Write("sub/a.inc", "*INCLUDE, INPUT=b.inc\n");
    Write("sub/b.inc", "*NSET, NSET=BESIDE\n1\n");
    const std::string deck = Write("deck.inp", "*HEADING\n*INCLUDE, INPUT=sub/a.inc\n*END\n");
    const std::string dir = folder.string() + "/";
    const std::string named = includer +
                              ", line 1: the include file is taken in the deck's folder, as the "
                              "solver run there takes it: " +
                              dir +
                              "b.inc; the file of that name beside the file that includes "
                              "it is not read: " +
                              dir + "sub/b.inc [noted]\n";
    EXPECT_EQ(Expand(deck), "*HEADING\n*END\n");
    EXPECT_EQ(expanded.MissingFiles(), 1);
    EXPECT_EQ(listed, named + Missing(dir + "b.inc", includer, 1));

    Write("b.inc", "*NSET, NSET=DECKFOLDER\n1\n");
    EXPECT_EQ(Expand(deck), "*HEADING\n*NSET, NSET=DECKFOLDER\n1\n*END\n");
    EXPECT_EQ(expanded.MissingFiles(), 0);
    EXPECT_EQ(listed, named);

    // Without a file beside the includer nothing is named.
    fs::remove(folder / "sub" / "b.inc");
    EXPECT_EQ(Expand(deck), "*HEADING\n*NSET, NSET=DECKFOLDER\n1\n*END\n");
    EXPECT_EQ(listed, "");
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
        // Blanks around the '=' and after the name, and quotes around it, are no part of it;
        // blanks inside it are.
        {"*INCLUDE, INPUT= a.inp", "/d/a.inp"},
        {"*INCLUDE, INPUT = a.inp", "/d/a.inp"},
        {"*INCLUDE,INPUT\t=\ta.inp\t", "/d/a.inp"},
        {"*INCLUDE, INPUT=a.inp  ", "/d/a.inp"},
        {"*INCLUDE, INPUT=a.inp\r", "/d/a.inp"},
        {"*INCLUDE, INPUT = \"my a.inp\" ", "/d/my a.inp"},
        {"*INCLUDE, INPUT=my a.inp", "/d/my a.inp"},
        {"*INCLUDE, INPUT = /runs/a.inp", "/runs/a.inp"},
        {"*INCLUDE, INPUT=a=b, X=1", "/d/a=b, X=1"},
        {"*INCLUDE=a.inp, X", "/d/a.inp, X"},
        {"*INCLUDE, INPUT=/runs/a.inp", "/runs/a.inp"},
        {"*INCLUDE, INPUT=\\runs\\a.inp", "/runs/a.inp"},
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

// Every line read in turn, until the file's end or a status that ends the reading.
std::vector<std::string> ReadLines(DeckLineFile& file, DeckLineFile::Line* last = nullptr) {
    std::vector<std::string> lines;
    std::string line = "stale";
    for (;;) {
        const DeckLineFile::Line read = file.ReadLine(line);
        if (read == DeckLineFile::Line::kText) {
            lines.push_back(line);
        } else if (read == DeckLineFile::Line::kComment) {
            lines.push_back("(comment)");
        } else {
            if (last != nullptr) {
                *last = read;
            }
            return lines;
        }
    }
}

// Lines come without their line ends, a CR only going with an LF; comment lines come back as
// comments, their text passed over; a line up to the longest is read whole.
TEST_F(IncludeExpansion, LinesOfAFile) {
    const std::string longLine(200000, 'L');
    const std::string path =
        Write("lines.txt",
              "abc\r\n**\n** note\r\n\n  \t\r\n*\n1\nmid\rdle\r\n" + longLine + "\r\nlast\r");
    DeckLineFile file;
    ASSERT_TRUE(file.Open(path));
    DeckLineFile::Line last = DeckLineFile::Line::kText;
    EXPECT_EQ(ReadLines(file, &last),
              (std::vector<std::string>{"abc", "(comment)", "(comment)", "", "  \t", "*", "1",
                                        "mid\rdle", longLine, "last\r"}));
    EXPECT_EQ(last, DeckLineFile::Line::kEnd);
    EXPECT_FALSE(file.Open(folder.string()));
}

// A line longer than the longest ends the reading once that many characters came without a line
// end; a comment line of any length is passed over; a NUL ends the reading in any line.
TEST_F(IncludeExpansion, LongLinesAndNulCharacters) {
    struct Case {
        const char* label;
        std::string text;
        std::vector<std::string> lines;
        DeckLineFile::Line last;
    };
    const std::string longest(16, 'x');
    std::string manyLines;
    for (int i = 0; i < 30000; ++i) {
        manyLines += "bb\n";
    }
    const std::vector<std::string> many(30000, "bb");
    const Case cases[] = {
        {"the longest line",
         "a\n" + longest + "\r\n" + longest,
         {"a", longest, longest},
         DeckLineFile::Line::kEnd},
        {"one more", "a\n" + longest + "x\nb\n", {"a"}, DeckLineFile::Line::kTooLong},
        {"one more at the end", "a\n" + longest + "x", {"a"}, DeckLineFile::Line::kTooLong},
        {"a long comment",
         "a\r\n**" + std::string(300000, 'c') + "\r\nb",
         {"a", "(comment)", "b"},
         DeckLineFile::Line::kEnd},
        {"a long comment at the end",
         "a\n**" + std::string(300000, 'c'),
         {"a", "(comment)"},
         DeckLineFile::Line::kEnd},
        {"a NUL", std::string("a\nb\0c\nd\n", 8), {"a"}, DeckLineFile::Line::kNul},
        {"a NUL deep in a comment",
         "a\n**" + std::string(100000, 'c') + std::string(1, '\0') + "\nb\n",
         {"a"},
         DeckLineFile::Line::kNul},
        {"a NUL past the longest",
         "a\n" + longest + std::string(1, '\0'),
         {"a"},
         DeckLineFile::Line::kNul},
        // Past the first chunk the file reads (its lines moved to the front of the buffer), in
        // a line cut by the chunk's end and in a line of its own.
        {"a NUL in a later chunk", manyLines + "c" + std::string(1, '\0') + "d\ne\n", many,
         DeckLineFile::Line::kNul},
        {"a NUL in a line cut by the chunk's end",
         manyLines.substr(0, 65534) + "bbb" + std::string(1, '\0') + "\ne\n",
         std::vector<std::string>(many.begin(), many.begin() + 21844), DeckLineFile::Line::kNul},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        DeckLineFile file;
        ASSERT_TRUE(file.Open(Write("lines.txt", c.text)));
        file.SetLongestLine(longest.size());
        DeckLineFile::Line last = DeckLineFile::Line::kText;
        EXPECT_EQ(ReadLines(file, &last), c.lines);
        EXPECT_EQ(last, c.last);
        std::string line;
        EXPECT_EQ(file.ReadLine(line), DeckLineFile::Line::kEnd);  // nothing after the end
    }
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
    EXPECT_EQ(Expand(deck),
              "*HEADING\nmac\n*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n*NSET, NSET=U\n1\r2\n");
    EXPECT_EQ(expanded.Outcome(), ExpansionOutcome::kExpanded);
    EXPECT_EQ(listed, "");

    // 65535 characters, then CRLF across the first chunk's end.
    const std::string first(65535, 'a');
    DeckLineFile file;
    ASSERT_TRUE(file.Open(Write("chunk.txt", first + "\r\nb\rc\r\n")));
    EXPECT_EQ(ReadLines(file), (std::vector<std::string>{first, "b\rc"}));
    ASSERT_TRUE(file.Open(Write("chunk.mac", first + "\rb\r\nc\r")));
    EXPECT_EQ(ReadLines(file), (std::vector<std::string>{first, "b", "c"}));
    // A comment whose CRLF straddles the chunk's end.
    ASSERT_TRUE(file.Open(Write("chunk.cmt", "**" + std::string(65533, 'c') + "\r\nb\n")));
    EXPECT_EQ(ReadLines(file), (std::vector<std::string>{"(comment)", "b"}));
}

// The export heads each load's and constraint's blocks with "**%", "**%Comment <name> (<type>)"
// and "**%": a header names the keyword lines after it, in include files too, until a comment
// line other than "**%" comes, wherever the file's chunks end; a comment line longer than the
// longest line gives no text and names nothing.
TEST_F(IncludeExpansion, HeadersNameTheKeywordLinesAfterThem) {
    Write("loads.inc", "**%\n**%Comment Pull (ComponentForceField)  \n**%\n*CLOAD\n1, 1, 1.\n");
    const std::string start = "*NODE\n1, 0., 0., 0.\n";
    // A comment too long to keep, then one that puts the next header across the first chunk's
    // end (65536 bytes).
    const std::string cut = "**" + std::string(2000, 'c') + "\n";
    const std::string filler =
        "**" + std::string(65536 - 5 - start.size() - cut.size() - 3, 'f') + "\n";
    const std::string deck =
        Write("deck.inp", start + cut + filler +
                              "**%Comment Long (X)\n*STEP\n"  // expanded line 3
                              "**%\n**%Comment Fixed _1 (fixedTranslationConstraint)\n**%\n"
                              "*BOUNDARY\n1, 1, 3\n*NSET, NSET=BC\n1\n"  // 4 to 7
                              "**%\n**% Number of Constraints = 1\n**%\n"
                              "*BOUNDARY\n1, 4, 4\n"           // 8, 9
                              "*INCLUDE, INPUT=loads.inc\n"    // 10, 11
                              "** note\n*CLOAD\n1, 2, 1.\n");  // 12, 13
    DeckLineMap lines;
    listed = ListingLines(
        listing, [&] { expanded = ExpandIncludeFiles(deck, listing, kExpandedSizeFloor, &lines); });
    ASSERT_EQ(expanded.Outcome(), ExpansionOutcome::kExpanded) << listed;
    const std::string fixed = "Fixed _1 (fixedTranslationConstraint)";
    const std::vector<std::string> headers = {
        "", "", "", "Long (X)", fixed, "", fixed, "", "", "", "Pull (ComponentForceField)",
        "", "", ""};
    for (int n = 1; n < static_cast<int>(headers.size()); ++n) {
        EXPECT_EQ(std::string(lines.HeaderAt(n)), headers[static_cast<std::size_t>(n)])
            << "line " << n;
    }

    DeckLineFile file;
    ASSERT_TRUE(file.Open(Write("comments.txt", "** note \r\n" + cut + "**%\n")));
    file.SetLongestLine(kLongestDeckLine);
    std::string line;
    EXPECT_EQ(file.ReadLine(line), DeckLineFile::Line::kComment);
    EXPECT_EQ(line, "** note ");
    EXPECT_EQ(file.ReadLine(line), DeckLineFile::Line::kComment);
    EXPECT_EQ(line, "");
    EXPECT_EQ(file.ReadLine(line), DeckLineFile::Line::kComment);
    EXPECT_EQ(line, "**%");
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
        EXPECT_EQ(Expand(deck), "");
        EXPECT_EQ(expanded.Outcome(), ExpansionOutcome::kDeckUnreadable);
        EXPECT_FALSE(expanded.DeckOpened());
        EXPECT_EQ(listed, "Error opening ABAQUS input file.\n");
    }
    const std::string deck =
        Write("deck.inp", "*NODE\n*INCLUDE, INPUT=pipe.inp\n*INCLUDE, INPUT=zero.inp\n1,0,0,0\n");
    EXPECT_EQ(Expand(deck), "*NODE\n1,0,0,0\n");
    const std::string dir = folder.string() + "/";
    EXPECT_EQ(listed, Missing(dir + "pipe.inp", deck, 2) + Missing(dir + "zero.inp", deck, 3));
}

// The expansion stops, with the file and line, at a NUL character (200 000 of them would take
// minutes if each one cost a rescan of the text before it), at a line longer than the reader
// takes, and at files that include each other (their lines, and so their loads, would repeat
// until the depth runs out). Hostile sizes: a 16 MB line without a line end is refused after
// its first characters, a 16 MB comment (8 s of scanning once) is passed over.
TEST_F(IncludeExpansion, HostileFilesEndTheExpansionWithTheirPlace) {
    Write("nul.inp", "*NODE\n1, 0., 0., 0.\n2, 1.," + std::string(200000, '\0') + "\n");
    Write("long.inp", "*NODE\n" + std::string(kLongestDeckLine, '1') + "\n" +
                          std::string(kLongestDeckLine + 1, '2') + "\n");
    Write("endless.inp", "*NODE\n" + std::string(16 << 20, '3'));
    Write("loads.inp", "*CLOAD\n1, 2, 10.\n*INCLUDE, INPUT=deck.inp\n");
    const std::string dir = folder.string() + "/";
    struct Case {
        const char* deck;
        ExpansionOutcome outcome;
        std::string message;
    };
    const std::string tooLong =
        ": the line is longer than " + std::to_string(kLongestDeckLine) + " characters [refused]\n";
    const std::string cycle = " is already being read: the files include each other [refused]\n";
    const Case cases[] = {
        {"*HEADING\nx\n*INCLUDE, INPUT=nul.inp\n", ExpansionOutcome::kNulCharacter,
         dir + "nul.inp, line 3: the line holds a NUL character [refused]\n"},
        {"*HEADING\nx\n*INCLUDE, INPUT=long.inp\n", ExpansionOutcome::kLineTooLong,
         dir + "long.inp, line 3" + tooLong},
        {"*HEADING\nx\n*INCLUDE, INPUT=endless.inp\n", ExpansionOutcome::kLineTooLong,
         dir + "endless.inp, line 2" + tooLong},
        {"*NODE\n1, 0., 0., 0.\n*INCLUDE, INPUT=deck.inp\n", ExpansionOutcome::kIncludeCycle,
         dir + "deck.inp, line 3: the include file " + dir + "deck.inp" + cycle},
        {"*NODE\n1, 0., 0., 0.\n*INCLUDE, INPUT=loads.inp\n", ExpansionOutcome::kIncludeCycle,
         dir + "loads.inp, line 3: the include file " + dir + "deck.inp" + cycle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deck);
        const std::string deck = Write("deck.inp", c.deck);
        EXPECT_EQ(Expand(deck), "");
        EXPECT_EQ(expanded.Outcome(), c.outcome);
        EXPECT_TRUE(expanded.DeckOpened());
        EXPECT_EQ(listed, c.message);
    }

    const std::string comment = "** " + std::string(16 << 20, 'c') + "\n";
    const std::string deck = Write("deck.inp", "*HEADING\n" + comment + "x\n");
    EXPECT_EQ(Expand(deck), "*HEADING\nx\n");
    EXPECT_EQ(listed, "");
}

// The expanded deck is bounded by the larger of a floor and a multiple of the distinct text
// read: files that include the next one over and over are stopped with the place reached,
// while a large file included once expands whatever the floor. With the floor the import uses,
// four kilobytes of files that include the next 32 times over five levels (33 million copies,
// 670 MB: minutes of work without the bound) are refused within a second or two.
TEST_F(IncludeExpansion, ExpansionStopsAtItsSizeBound) {
    Write("level5.inp", "*NODE\n1, 0., 0., 0.\n");
    std::string deck;
    std::size_t distinct = 20;
    for (int level = 4; level >= 0; --level) {
        std::string text;
        for (int i = 0; i < 32; ++i) {
            text += "*INCLUDE, INPUT=level" + std::to_string(level + 1) + ".inp\n";
        }
        distinct += text.size();
        deck = Write("level" + std::to_string(level) + ".inp", text);
    }
    for (const std::uint64_t floor : {std::uint64_t{4096}, kExpandedSizeFloor}) {
        SCOPED_TRACE(floor);
        EXPECT_EQ(Expand(deck, floor), "");
        EXPECT_EQ(expanded.Outcome(), ExpansionOutcome::kTooLarge);
        const std::uint64_t bound = std::max<std::uint64_t>(floor, kExpansionFactor * distinct);
        const std::string stopped = "Include expansion stopped: the expanded deck would exceed " +
                                    std::to_string(bound) + " bytes (" + folder.string() + "/level";
        EXPECT_EQ(listed.rfind(stopped, 0), 0u) << listed;
        EXPECT_EQ(std::count(listed.begin(), listed.end(), '\n'), 1) << listed;
    }

    std::string big = "*NODE\n";
    for (int id = 1; big.size() < 20000; ++id) {
        big += std::to_string(id) + ", 0., 0., 0.\n";
    }
    Write("big.inp", big);
    const std::string once = Write("once.inp", "*HEADING\nonce\n*INCLUDE, INPUT=big.inp\n");
    EXPECT_EQ(Expand(once, 4096), "*HEADING\nonce\n" + big);
    EXPECT_EQ(expanded.Outcome(), ExpansionOutcome::kExpanded);
    EXPECT_EQ(listed, "");
}

// A keyword line of part and assembly form is noted as the expansion passes it.
TEST_F(IncludeExpansion, NotesThePartAndAssemblyForm) {
    Write("part.inp", "*Part, name=P\n*End Part\n");
    EXPECT_EQ(Expand(Write("flat.inp", "*NODE\n1, 0., 0., 0.\n** *PART\n")),
              "*NODE\n1, 0., 0., 0.\n");
    EXPECT_FALSE(expanded.PartForm());
    Expand(Write("parts.inp", "*HEADING\nx\n*INCLUDE, INPUT=part.inp\n"));
    EXPECT_TRUE(expanded.PartForm());
    std::vector<std::string> lines;
    expanded.ForEachLine([&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(lines, (std::vector<std::string>{"*HEADING", "x", "*Part, name=P", "*End Part"}));
}

// The parser reads the files again after the expansion checked them: a file that changed in
// between (longer, shorter, an include file gone) is caught when the stream ends, and the text
// stops where the check's did at the latest.
TEST_F(IncludeExpansion, AFileChangedBetweenTheCheckAndTheReadIsCaught) {
    const auto readStream = [&] {
        std::ostringstream text;
        text << expanded.Stream().rdbuf();
        return text.str();
    };
    const std::string sub = Write("sub.inp", "*NSET, NSET=S\n1\n");
    const std::string deck = Write("deck.inp", "*NODE\n1, 0., 0., 0.\n*INCLUDE, INPUT=sub.inp\n");
    const std::string whole = "*NODE\n1, 0., 0., 0.\n*NSET, NSET=S\n1\n";
    EXPECT_EQ(Expand(deck), whole);
    EXPECT_EQ(readStream(), whole);
    EXPECT_FALSE(expanded.ChangedWhileRead());

    struct Case {
        const char* label;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"the deck grew",
         [&] {
             Write("deck.inp",
                   "*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n"
                   "*INCLUDE, INPUT=sub.inp\n");
         }},
        {"an include file shrank", [&] { Write("sub.inp", "*NSET, NSET=S\n"); }},
        {"an include file went", [&] { fs::remove(sub); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Write("sub.inp", "*NSET, NSET=S\n1\n");
        Write("deck.inp", "*NODE\n1, 0., 0., 0.\n*INCLUDE, INPUT=sub.inp\n");
        ASSERT_EQ(Expand(deck), whole);
        c.change();
        const std::string read = readStream();
        EXPECT_TRUE(expanded.ChangedWhileRead());
        EXPECT_LE(read.size(), whole.size());
    }
}

// A file cut short by another process after it was opened (its size seen at the open, fewer
// bytes there when read) ends the reading with kCutShort, never with kEnd as if whole; the
// expansion stops there, naming the file and the line, whether the deck or an include was cut.
TEST_F(IncludeExpansion, AFileCutShortWhileItIsReadIsRefused) {
    std::string nodes = "*NODE\n";
    for (int id = 1; nodes.size() < 300000; ++id) {
        nodes += std::to_string(id) + ", 1., 2., 3.\n";
    }
    const std::string cut = Write("cut.inp", nodes);
    {
        DeckLineFile file;
        ASSERT_TRUE(file.Open(cut));
        ASSERT_EQ(::truncate(cut.c_str(), 100000), 0);
        std::string_view line;
        DeckLineFile::Line read = DeckLineFile::Line::kText;
        int lines = 0;
        while ((read = file.ReadLine(line)) == DeckLineFile::Line::kText) {
            ++lines;
        }
        EXPECT_EQ(read, DeckLineFile::Line::kCutShort);
        EXPECT_EQ(file.Size(), nodes.size());
        EXPECT_LT(file.BytesRead(), file.Size());
        EXPECT_GT(lines, 0);
        EXPECT_EQ(file.ReadLine(line), DeckLineFile::Line::kEnd);
    }

    for (const bool include : {false, true}) {
        SCOPED_TRACE(include ? "an include file" : "the deck");
        const std::string mesh = Write("mesh.inc", nodes);
        const std::string deck =
            include ? Write("deck.inp", "*HEADING\n*INCLUDE, INPUT=mesh.inc\n*END\n") : mesh;
        int seen = 0;
        listing.Fates().Clear();
        listed = ListingLines(listing, [&] {
            expanded = ExpandIncludeFiles(deck, listing, kExpandedSizeFloor, nullptr,
                                          [&](std::string_view line) {
                                              // Cut once the file's first chunk was read.
                                              if (line == "1, 1., 2., 3." && seen++ == 0) {
                                                  ASSERT_EQ(::truncate(mesh.c_str(), 100000), 0);
                                              }
                                          });
        });
        EXPECT_EQ(seen, 1);
        EXPECT_EQ(expanded.Outcome(), ExpansionOutcome::kCutShort);
        EXPECT_FALSE(expanded.Expanded());
        EXPECT_NE(listed.find(mesh + ", line "), std::string::npos) << listed;
        EXPECT_NE(listed.find(": the file ended after "), std::string::npos) << listed;
        EXPECT_NE(listed.find(" of the " + std::to_string(nodes.size()) +
                              " bytes it held when it was opened: it was cut short while it "
                              "was read"),
                  std::string::npos)
            << listed;
    }
}
