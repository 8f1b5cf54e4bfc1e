#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "ImportEntryFixture.h"
#include "reader/listing/ListingMessage.h"

// Every fate is recorded with the message that says it, at the line it is of, naming the part
// that is lost: the cases where a fate had no message, a message no fate, or a message named the
// wrong thing, each in the form it was found in and one other; and the listing's messages bounded
// per block while each line keeps its FATE line.

using namespace PelmorOrvia;

namespace fate_messages {

class FateMessagesTest : public ImportEntryFixture {
  protected:
    FateMessagesTest() : ImportEntryFixture("fatemessages") {}

    // The FATE lines of the listing: (fate, file name, line, part), file names without their
    // folder.
    std::vector<std::tuple<std::string, std::string, int, std::string>> Fates() const {
        std::vector<std::tuple<std::string, std::string, int, std::string>> fates;
        std::istringstream lines(listing);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("FATE\t", 0) != 0) {
                continue;
            }
            std::vector<std::string> pieces;
            std::istringstream fields(line);
            for (std::string piece; std::getline(fields, piece, '\t');) {
                pieces.push_back(piece);
            }
            pieces.resize(6);
            fates.emplace_back(pieces[1], pieces[2].substr(pieces[2].rfind('/') + 1),
                               std::stoi(pieces[3]), pieces[4]);
        }
        return fates;
    }
    // The fates at the line of the file (by name), as "fate" or "fate: part".
    std::vector<std::string> FatesAt(const std::string& file, int line) const {
        std::vector<std::string> at;
        for (const auto& [fate, name, number, part] : Fates()) {
            if (name == file && number == line) {
                at.push_back(part.empty() ? fate : fate + ": " + part);
            }
        }
        return at;
    }
    int CountListed(const std::string& part) const {
        int count = 0;
        for (std::size_t at = listing.find(part); at != std::string::npos;
             at = listing.find(part, at + 1)) {
            ++count;
        }
        return count;
    }
};

// One brick of material M with a surface on each of two faces; 21 lines, model data open.
const char* const kBrick =
    "*NODE, NSET=NALL\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n"
    "5, 0., 0., 1.\n6, 1., 0., 1.\n7, 1., 1., 1.\n8, 0., 1., 1.\n"
    "*ELEMENT, TYPE=C3D8, ELSET=B\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
    "*NSET, NSET=TOP\n5, 6, 7, 8\n"
    "*SURFACE, NAME=S1\nB, S1\n*SURFACE, NAME=S2\nB, S2\n"
    "*MATERIAL, NAME=M\n*ELASTIC\n1000., 0.3\n*SOLID SECTION, ELSET=B, MATERIAL=M\n";
const int kBrickLines = 21;
const char* const kStep =
    "*STEP\n*STATIC\n*BOUNDARY\n1, 1, 3\n2, 1, 3\n3, 1, 3\n4, 1, 3\n*CLOAD\n7, 3, -1.\n"
    "*END STEP\n";

// A left-out *MPC block names its keyword line with the count of its constraints, and every data
// line goes with it: three constraints, and two blocks, one with a constraint that goes on over
// a continuation line.
TEST_F(FateMessagesTest, ALeftOutMpcBlockNamesEveryLineAndCountsItsConstraints) {
    struct Case {
        std::string what;
        std::string blocks;
        std::vector<std::pair<int, std::string>> messages;  // line in the blocks, text
    };
    const std::vector<Case> cases = {
        {"three constraints",
         "*MPC\nBEAM, 1, 2\nBEAM, 3, 4\nBEAM, 5, 6\n",
         {{1, "*MPC is not imported: its 3 constraints are left out"}}},
        {"two blocks, a continuation line",
         "*MPC\nPLANE, 5, 1, 2, 3\n0, 4\n*MPC\nBEAM, 7, 8\n",
         {{1, "*MPC is not imported: its 1 constraint is left out"},
          {4, "*MPC is not imported: its 1 constraint is left out"}}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "mpc" + std::to_string(++n) + ".inp";
        const std::string deck = Write(name, std::string(kBrick) + c.blocks + kStep);
        Import(deck);
        for (const auto& [line, text] : c.messages) {
            EXPECT_EQ(LinesAt(deck, kBrickLines + line, text).size(), 1u) << listing;
        }
        const int lines = static_cast<int>(std::count(c.blocks.begin(), c.blocks.end(), '\n'));
        for (int line = kBrickLines + 1; line <= kBrickLines + lines; ++line) {
            EXPECT_EQ(FatesAt(name, line), std::vector<std::string>{"left out"})
                << "line " << line << "\n"
                << listing;
        }
        EXPECT_FALSE(Listed("neither imported nor named")) << listing;
    }
}

// Many constraints in one block are counted one by one (each line begins one).
TEST_F(FateMessagesTest, AnMpcBlockOfManyLinesCountsEach) {
    constexpr int kLines = 2000;
    std::string blocks = "*MPC\n";
    for (int i = 0; i < kLines; ++i) {
        blocks += "BEAM, " + std::to_string(1 + i % 4) + ", 5\n";
    }
    const std::string deck = Write("many.inp", std::string(kBrick) + blocks + kStep);
    Import(deck);
    EXPECT_EQ(LinesAt(deck, kBrickLines + 1,
                      "its " + std::to_string(kLines) + " constraints are left out")
                  .size(),
              1u)
        << listing.substr(0, 4000);
    EXPECT_EQ(FatesAt("many.inp", kBrickLines + kLines + 1), std::vector<std::string>{"left out"});
    EXPECT_EQ(static_cast<int>(Fates().size()), kLines + 1);
}

// A set member that is no node or element of the deck is named at the set's line, the fate
// naming the member (the set itself is held): an *ELSET member, its node twin, and members of a
// GENERATE range.
TEST_F(FateMessagesTest, ASetMemberThatIsNoRecordIsNamedWithTheSet) {
    struct Case {
        std::string block;
        std::string message;
        std::string fate;
    };
    const std::vector<Case> cases = {
        {"*ELSET, ELSET=E2\n1, 99\n",
         "element set E2: 1 members are elements the deck does not define (99)",
         "left out: members 99"},
        {"*ELSET, ELSET=E3, GENERATE\n1, 3, 1\n",
         "element set E3: 2 members are elements the deck does not define (2, 3)",
         "left out: members 2,3"},
        {"*NSET, NSET=N2\n1, 42\n",
         "node set N2: 1 members are nodes the deck does not define (42)", "left out: members 42"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        const std::string name = "set" + std::to_string(++n) + ".inp";
        const std::string deck = Write(name, std::string(kBrick) + c.block + kStep);
        Import(deck);
        EXPECT_EQ(LinesAt(deck, kBrickLines + 1, c.message).size(), 1u) << listing;
        EXPECT_EQ(FatesAt(name, kBrickLines + 1), std::vector<std::string>{c.fate}) << listing;
        EXPECT_FALSE(Listed("without a fate")) << listing;
    }
}

// A stray data line under *MATERIAL has a message of its own at its line, also right after a
// block skipped whole (whose own lines go with it): after a keyword the import does not know,
// and after a block skipped for a parameter it does not read.
TEST_F(FateMessagesTest, AStrayLineAfterASkippedBlockHasItsOwnMessage) {
    for (const std::string skipped :
         {"*NO SUCH BLOCK\n1., 2.\n", "*AMPLITUDE, NAME=A, NO SUCH PARAMETER=1\n0., 0.\n"}) {
        SCOPED_TRACE(skipped);
        const std::string deck = Write("stray.inp", std::string(kBrick) + skipped +
                                                        "*MATERIAL, NAME=M2\n1., 2.\n*ELASTIC\n"
                                                        "10., 0.3\n" +
                                                        kStep);
        Import(deck);
        EXPECT_EQ(FatesAt("stray.inp", kBrickLines + 2), std::vector<std::string>{"left out"});
        EXPECT_EQ(FatesAt("stray.inp", kBrickLines + 4), std::vector<std::string>{"left out"});
        EXPECT_EQ(LinesAt(deck, kBrickLines + 4, "*MATERIAL takes no data lines").size(), 1u)
            << listing;
    }
}

// A material property block whose every line is left out (a value outside its domain) says that
// the whole block is left out, at its keyword line: a Poisson's ratio of 0.6, and a table of two
// temperatures with a ratio of -1.5 in each.
TEST_F(FateMessagesTest, AValueOutsideItsDomainLeavesTheWholeBlockOutAndSaysSo) {
    for (const std::string rows : {"1000., 0.6\n", "1000., -1.5, 20.\n1100., -1.5, 100.\n"}) {
        SCOPED_TRACE(rows);
        const std::string deck = Write(
            "domain.inp", std::string(kBrick) + "*MATERIAL, NAME=SOFT\n*ELASTIC\n" + rows + kStep);
        Import(deck);
        EXPECT_EQ(LinesAt(deck, kBrickLines + 2,
                          "*ELASTIC keeps none of its data lines (each is named at its line): the "
                          "whole block is left out, and material SOFT is imported without it")
                      .size(),
                  1u)
            << listing;
        EXPECT_EQ(FatesAt("domain.inp", kBrickLines + 2), std::vector<std::string>{"left out"});
        EXPECT_EQ(FatesAt("domain.inp", kBrickLines + 3), std::vector<std::string>{"left out"});
        EXPECT_EQ(LinesAt(deck, kBrickLines + 3, "is not a Poisson's ratio").size(), 1u);
    }
}

// A block that goes on from a block skipped whole goes with it, named so, never with a second
// message of a wrong reason: *KINEMATIC and *DISTRIBUTING after a skipped *COUPLING (which names
// its reference node), *FRICTION after a skipped *CHANGE FRICTION.
TEST_F(FateMessagesTest, ABlockAfterASkippedOneGoesWithItForTheRightReason) {
    const std::string interaction =
        "*SURFACE INTERACTION, NAME=SI\n*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=LINEAR\n1.e6\n"
        "*FRICTION\n0.2, 1.e4\n*CONTACT PAIR, INTERACTION=SI, TYPE=SURFACE TO SURFACE\nS1, S2\n";
    struct Case {
        std::string what;
        std::string model;
        std::string step;  // after *STATIC
        int line;          // of the block that goes with the skipped one, in the deck
        std::string message;
        std::string wrong;
    };
    const int node = kBrickLines + 2;  // *NODE of the reference node, then its line
    const std::vector<Case> cases = {
        {"*KINEMATIC",
         "*NODE\n100, 0.5, 0.5, 2.\n*COUPLING, REF NODE=100, SURFACE=S2, CONSTRAINT NAME=C1, "
         "NO SUCH=1\n*KINEMATIC\n1, 3\n",
         "", node + 2, "*KINEMATIC goes on from the *COUPLING of", "names no reference node"},
        {"*DISTRIBUTING",
         "*NODE\n100, 0.5, 0.5, 2.\n*COUPLING, REF NODE=100, SURFACE=S2, CONSTRAINT NAME=C1, "
         "NO SUCH=1\n*DISTRIBUTING\n1, 3\n",
         "", node + 2, "*DISTRIBUTING goes on from the *COUPLING of", "names no reference node"},
        {"*FRICTION", interaction, "*CHANGE FRICTION, INTERACTION=SI, NO SUCH=1\n*FRICTION\n0.3\n",
         kBrickLines + 7 + 4, "*FRICTION goes on from the *CHANGE FRICTION of",
         "without a *CHANGE FRICTION"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string step = kStep;
        step.insert(step.find("*BOUNDARY"), c.step);
        const std::string deck = Write("after.inp", std::string(kBrick) + c.model + step);
        Import(deck);
        EXPECT_EQ(LinesAt(deck, c.line, c.message).size(), 1u) << listing;
        EXPECT_FALSE(Listed(c.wrong)) << listing;
        EXPECT_EQ(FatesAt("after.inp", c.line), std::vector<std::string>{"left out"}) << listing;
        EXPECT_EQ(FatesAt("after.inp", c.line + 1), std::vector<std::string>{"left out"})
            << listing;
    }
}

// Messages name what the deck gives: a keyword the import does not know keeps its blanks (a run of
// them as one), a *DSLOAD line is no *DLOAD line.
TEST_F(FateMessagesTest, MessagesNameTheKeywordAsTheDeckGivesIt) {
    struct Case {
        std::string model;
        std::string step;
        std::string named;
        std::string wrong;
        std::string tail;  // after the step
    };
    const std::vector<Case> cases = {
        {"*NO  SUCH\tKEYWORD, X=1\n", "", "*NO SUCH KEYWORD is not supported", "*NOSUCHKEYWORD",
         ""},
        {"", "*SECTION PRINT, NAME=SP, SURFACE=S1\nSOF\n", "*SECTION PRINT is not supported",
         "*SECTIONPRINT", ""},
        {"", "*DSLOAD\nNOSURF, P, 1.\n", "*DSLOAD line on NOSURF", "*DLOAD line on", ""},
        {"", "", "1 *DSLOAD lines left out", "*DLOAD lines left", "*DSLOAD\nS1, P, 1.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        std::string step = kStep;
        step.insert(step.find("*END STEP"), c.step);
        const std::string deck = Write("words.inp", std::string(kBrick) + c.model + step + c.tail);
        Import(deck);
        EXPECT_TRUE(Listed(c.named)) << listing;
        EXPECT_FALSE(Listed(c.wrong)) << listing;
    }
}

// A file included twice (or three times) gives each of its lines one fate, and its message
// once.
TEST_F(FateMessagesTest, AFileIncludedTwiceGivesEachLineOneFate) {
    Write("part.inc", "*NO SUCH\n1., 2.\n");
    for (const int times : {2, 3}) {
        SCOPED_TRACE(times);
        std::string includes;
        for (int i = 0; i < times; ++i) {
            includes += "*INCLUDE, INPUT=part.inc\n";
        }
        const std::string deck = Write("twice.inp", std::string(kBrick) + includes + kStep);
        Import(deck);
        EXPECT_EQ(FatesAt("part.inc", 1), std::vector<std::string>{"left out"}) << listing;
        EXPECT_EQ(FatesAt("part.inc", 2), std::vector<std::string>{"left out"}) << listing;
        EXPECT_EQ(CountListed("part.inc, line 1: *NO SUCH is not supported"), 1) << listing;
    }
}

// Messages of one kind at one block are bounded: a few are shown, one line counts the rest, and
// every line keeps its FATE line; the listing grows with the deck, the messages do not. Stray lines
// under *MATERIAL, and elements on a node the deck does not define.
TEST_F(FateMessagesTest, MessagesOfOneKindAtOneBlockAreBounded) {
    struct Case {
        std::string what;
        std::string head;
        std::string line;  // %d: the line's number from 1
        std::string message;
        std::string part;  // of each line's fate
    };
    const std::vector<Case> cases = {
        {"stray lines", "*MATERIAL, NAME=M2\n", "1., 2., 3.\n", "*MATERIAL takes no data lines",
         ""},
        {"set members that are no id", "*NSET, NSET=Q\n", "-%d\n", "is not an id of 1 or more",
         "fields 1"},
    };
    for (const Case& c : cases) {
        for (const int count : {1000, 4000}) {
            SCOPED_TRACE(c.what + ", " + std::to_string(count));
            std::string block = c.head;
            for (int i = 0; i < count; ++i) {
                std::string line = c.line;
                const std::size_t at = line.find("%d");
                if (at != std::string::npos) {
                    line.replace(at, 2, std::to_string(100 + i));
                }
                block += line;
            }
            const std::string text = std::string(kBrick) + block + kStep;
            const std::string deck = Write("bound.inp", text);
            Import(deck);
            EXPECT_EQ(CountListed(c.message), kMessagesOfAKind) << listing.substr(0, 4000);
            EXPECT_EQ(
                CountListed(std::to_string(count - kMessagesOfAKind) + " more lines of this block"),
                1)
                << listing.substr(0, 4000);
            std::map<int, std::vector<std::string>> byLine;
            for (const auto& [fate, name, number, part] : Fates()) {
                if (name == "bound.inp" && part == c.part) {
                    byLine[number].push_back(fate);
                }
            }
            int fates = 0;
            for (int line = kBrickLines + 2; line <= kBrickLines + 1 + count; ++line) {
                fates += byLine[line] == std::vector<std::string>{"left out"} ? 1 : 0;
            }
            EXPECT_EQ(fates, count);
            // One FATE line a deck line, and a bounded rest: the listing's size is the deck's
            // times the FATE line's to the deck line's, and a few thousand characters more.
            const std::size_t fateLine = std::string("FATE\tleft out\t\t\t\t\n").size() +
                                         deck.size() + std::to_string(count).size() + 1 +
                                         c.part.size();
            EXPECT_LE(listing.size(),
                      static_cast<std::size_t>(count) * fateLine + text.size() + 32000);
            EXPECT_LE(db->Services().status.size(), 100u);
        }
    }
}

}  // namespace fate_messages
