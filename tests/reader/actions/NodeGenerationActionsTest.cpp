/*
 * Feeds short input decks to the parser and checks the nodes that the *NGEN, *NFILL, *NCOPY and
 * *NMAP blocks generate, copy or map, along with IntegerPower on its own. The deck tests follow
 * one path: StoreNodes and StoreNodeSet put the starting mesh into a fresh ParsedDeck, Parse runs
 * the text, and the checks read node positions, block counts, sets and the listing kept in the
 * same object. Storing must come before parsing, because the blocks look up their end nodes and
 * sets in that mesh. A faulty line or block still leaves Parse returning kDeckAccepted, so
 * failures are seen through refusal counts, fates and the absence of new nodes.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ParsedDeck.h"
#include "StoredMesh.h"
#include "reader/actions/NodeGenerationActions.h"
#include "reader/parser/DeckParser.h"
#include "reader/records/abrParameterId.h"

using namespace PelmorOrvia;

namespace {

constexpr double kPi = 3.141592653589793;

// Compared for exact equality with the keyword Refusals captures, so each is spelled as the
// listing prints it, asterisk and capitals included.
const std::string kNgenError = "*NGEN";
const std::string kNfillError = "*NFILL";
const std::string kNcopyError = "*NCOPY";
const std::string kNmapError = "*NMAP";

// The refused lines of the keyword the parse wrote: "  ...ERROR : <file>, line <n>: <keyword>
// ...", each naming its line.
int Refusals(const ParsedDeck& deck, const std::string& keyword) {
    static const std::regex kRefusal(R"(^  \.\.\.ERROR : .*, line [0-9]+: (\*[A-Z]+))");
    int count = 0;
    std::istringstream lines(deck.out);
    for (std::string text; std::getline(lines, text);) {
        std::smatch match;
        // match[1] is looked at only after a successful search, since && stops at the first false
        // operand.
        count += std::regex_search(text, match, kRefusal) && match[1] == keyword ? 1 : 0;
    }
    return count;
}

// The node's coordinates are (x, y, z) within 1e-9.
void ExpectNodeAt(const ParsedDeck& deck, int id, double x, double y, double z) {
    const abrNodeView node = deck.nodes.FindNode(id);
    // A fatal assertion in a helper returns from the helper only: it guards the dereferences
    // below, while the calling test carries on with its next check.
    ASSERT_NE(node, nullptr) << "node " << id;
    EXPECT_NEAR(node->X(), x, 1e-9) << "node " << id;
    EXPECT_NEAR(node->Y(), y, 1e-9) << "node " << id;
    EXPECT_NEAR(node->Z(), z, 1e-9) << "node " << id;
}

std::vector<int> SetIds(const ParsedDeck& deck, const char* name) {
    const abrNodeSet* set = deck.nodes.NodeSetByName(name);
    // A missing set gives {-1}, so it differs from an empty set and shows up as a readable
    // mismatch instead of a null dereference.
    return set != nullptr ? set->Ids() : std::vector<int>{-1};
}

TEST(NodeGeneration, NgenStraightLineFillsBetweenTheEnds) {
    ParsedDeck deck;
    StoreNodes(deck, {{1, 0, 0, 0}, {5, 4, 0, 0}, {9, 8, 0, 0}});
    // The first block makes 2, 3 and 4 between nodes 1 and 5; the second steps by 2 from 1 to 9
    // and makes 3, 5 and 7. Only 7 is new there, hence one node in block 2, while the node counter
    // takes all 3 + 3 = 6 generations.
    ASSERT_EQ(deck.Parse("*NGEN, NSET=LINE\n1, 5\n*NGEN\n1, 9, 2\n"), kDeckAccepted);
    ExpectNodeAt(deck, 2, 1, 0, 0);
    ExpectNodeAt(deck, 3, 2, 0, 0);
    ExpectNodeAt(deck, 4, 3, 0, 0);
    ExpectNodeAt(deck, 7, 6, 0, 0);
    // Nodes 3 and 5, made before and generated again between 1 and 9, keep their places.
    EXPECT_EQ(deck.nodes.NodeBlockAt(2).NodeCount(), 1);
    EXPECT_EQ(SetIds(deck, "LINE"), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(deck.state.counters.nodes, 6);
    EXPECT_EQ(Refusals(deck, kNgenError), 0);
}

TEST(NodeGeneration, NgenLinesThatFailAreLeftOutWithTheirLineAndMakeNothing) {
    struct Case {
        const char* line;
        const char* why;
    };
    // Each line breaks one rule. "1, 2" fails because ids one apart leave no id to fill between
    // them.
    const Case cases[] = {
        {"1, 2", "one interval"},           {"1, 5, 0", "increment 0"},
        {"x, 5", "end node does not read"}, {"1, 77", "end node missing"},
        {"77, 90", "start node missing"},
    };
    for (const Case& c : cases) {
        ParsedDeck deck;
        StoreNodes(deck, {{1, 0, 0, 0}, {2, 1, 0, 0}, {5, 4, 0, 0}});
        ASSERT_EQ(deck.Parse(std::string("*NGEN\n") + c.line + "\n*NGEN\n1, 5\n"), kDeckAccepted);
        // A field that is no number is named as such; the other faults by the keyword.
        EXPECT_EQ(Refusals(deck, kNgenError) +
                      deck.Count("  ...ERROR : deck.inp, line 2: field 1, 'x', is not a whole "
                                 "number"),
                  1)
            << c.why;
        EXPECT_EQ(deck.Fated(PelmorOrvia::Fate::kLeftOut), 1) << c.why;
        EXPECT_EQ(deck.nodes.NodeBlockAt(1).NodeCount(), 0) << c.why;
        // The parse goes on: the next block fills its line (node 2, stored before, keeps its
        // place and takes the generated position).
        EXPECT_EQ(deck.nodes.NodeBlockAt(2).NodeCount(), 2) << c.why;
        ExpectNodeAt(deck, 3, 2, 0, 0);
    }
}

TEST(NodeGeneration, NgenArcs) {
    // The cosine and sine of 45 degrees, where the middle node of a quarter circle lies.
    const double r = 0.70710678118654757;
    {
        ParsedDeck deck;
        StoreNodes(deck, {{1, 1, 0, 0}, {5, 0, 1, 0}, {10, 0, 0, 0}});
        ASSERT_EQ(deck.Parse("*NGEN, LINE=C\n1, 5, 1, 10\n"), kDeckAccepted);
        // Four intervals over 90 degrees give steps of 22.5 degrees, or pi/8. Node 4 is at 67.5
        // degrees, whose cosine is the sine of 22.5, so the two functions swap places.
        ExpectNodeAt(deck, 2, std::cos(kPi / 8), std::sin(kPi / 8), 0);
        ExpectNodeAt(deck, 3, r, r, 0);
        ExpectNodeAt(deck, 4, std::sin(kPi / 8), std::cos(kPi / 8), 0);
    }
    {  // The mean radius of the two ends.
        ParsedDeck deck;
        StoreNodes(deck, {{1, 1, 0, 0}, {5, 0, 2, 0}, {10, 0, 0, 0}});
        ASSERT_EQ(deck.Parse("*NGEN, LINE=C\n1, 5, 1, 10\n"), kDeckAccepted);
        ExpectNodeAt(deck, 3, 1.5 * r, 1.5 * r, 0);
    }
    {  // Centre by coordinates, the normal against the short way: the long way round.
        ParsedDeck deck;
        StoreNodes(deck, {{1, 1, 0, 0}, {5, 0, 1, 0}});
        // The fourth field, 0, names no centre node, so fields 5 to 7 give the centre and 8 to 10
        // the normal. With the normal along -Z the arc from node 1 to node 5 sweeps -270 degrees
        // in four steps of -67.5: node 3 lands at -135 degrees, which is (-r, -r).
        ASSERT_EQ(deck.Parse("*NGEN, LINE=C\n1, 5, 1, 0, 0, 0, 0, 0, 0, -1\n"), kDeckAccepted);
        ExpectNodeAt(deck, 2, std::cos(-3 * kPi / 8), std::sin(-3 * kPi / 8), 0);
        ExpectNodeAt(deck, 3, -r, -r, 0);
        ExpectNodeAt(deck, 4, std::cos(-9 * kPi / 8), std::sin(-9 * kPi / 8), 0);
    }
    {  // A normal given without one readable component.
        ParsedDeck deck;
        StoreNodes(deck, {{1, 1, 0, 0}, {5, 0, 1, 0}});
        ASSERT_EQ(deck.Parse("*NGEN, LINE=C\n1, 5, 1, 0, 0, 0, 0, x, x, x\n"), kDeckAccepted);
        EXPECT_EQ(deck.Count("  ...ERROR : deck.inp, line 2: field 8, 'x', is not a number"), 1)
            << deck.out;
        EXPECT_EQ(deck.Fated(PelmorOrvia::Fate::kLeftOut), 1);
        // Node 3 would be the arc's midpoint; its absence shows that no default normal was put in
        // place of the unreadable one.
        EXPECT_EQ(deck.nodes.FindNode(3), nullptr);
    }
}

TEST(NodeGeneration, NgenParabolaAndUnknownLetter) {
    ParsedDeck deck;
    StoreNodes(deck, {{1, 0, 0, 0}, {5, 2, 0, 0}, {10, 1, 1, 0}});
    ASSERT_EQ(deck.Parse("*NGEN, LINE=P, NSET=ARC\n1, 5, 1, 10\n"), kDeckAccepted);
    // On y = x (2 - x), the middle node at the third point.
    ExpectNodeAt(deck, 2, 0.5, 0.75, 0);
    // The midpoint takes the position of node 10, yet ARC holds only the ends and the generated
    // nodes: the shape-giving third node does not join the set.
    ExpectNodeAt(deck, 3, 1, 1, 0);
    ExpectNodeAt(deck, 4, 1.5, 0.75, 0);
    EXPECT_EQ(SetIds(deck, "ARC"), (std::vector<int>{1, 2, 3, 4, 5}));

    ParsedDeck other;
    StoreNodes(other, {{1, 0, 0, 0}, {5, 2, 0, 0}, {10, 1, 1, 0}});
    ASSERT_EQ(other.Parse("*NGEN, LINE=Q\n1, 5, 1, 10\n"), kDeckAccepted);
    EXPECT_EQ(other.nodes.NodeBlockAt(1).NodeCount(), 0);
    // Comparing the whole listing, not searching it, pins that a letter the keyword does not know
    // yields an empty block and no message besides the closing line.
    EXPECT_EQ(other.out, "  ...Done parsing *NGEN Block\n");
}

TEST(NodeGeneration, NfillEvenSpacingAndAPairThatDoesNotFit) {
    ParsedDeck deck;
    StoreNodes(
        deck,
        {{1, 0, 0, 0}, {2, 0, 1, 0}, {3, 0, 2, 0}, {41, 4, 0, 0}, {42, 4, 1, 0}, {53, 4, 2, 0}});
    StoreNodeSet(deck, "A", {1, 2, 3});
    StoreNodeSet(deck, "B", {41, 42, 53});
    // Four intervals with increment 10 need end ids 40 apart. 1 to 41 and 2 to 42 fit; 3 would
    // need 43 but is paired with 53, so that pair alone is refused. The lower-case set names find
    // the sets stored as A and B.
    ASSERT_EQ(deck.Parse("*NFILL, NSET=F\na, b, 4, 10\n"), kDeckAccepted);
    ExpectNodeAt(deck, 11, 1, 0, 0);
    ExpectNodeAt(deck, 21, 2, 0, 0);
    ExpectNodeAt(deck, 32, 3, 1, 0);
    EXPECT_EQ(Refusals(deck, kNfillError), 1);
    // 13 is the first id the refused pair would have made.
    EXPECT_EQ(deck.nodes.FindNode(13), nullptr);
    // F takes both ends of each pair that fits as well as the nodes between; 3 and 53 stay out.
    EXPECT_EQ(SetIds(deck, "F"), (std::vector<int>{1, 2, 11, 12, 21, 22, 31, 32, 41, 42}));
}

TEST(NodeGeneration, NfillSpacings) {
    struct Case {
        const char* keyword;
        const char* line;
        int id;
        double x;
    };
    // A = {1} at 0, B5 = {5} at 16, B3 = {21} at 3.
    const Case cases[] = {
        {"*NFILL", "A, B5, 4", 2, 4},
        {"*NFILL", "A, B5, 4", 4, 12},
        {"*NFILL, BIAS=2", "A, B3, 2, 10", 11, 2},
        {"*NFILL, BIAS=2, TWO STEP", "A, B3, 2, 10", 11, 1.5},
        {"*NFILL, SINGULAR=1", "A, B5, 4", 2, 1},
        {"*NFILL, SINGULAR=1", "A, B5, 4", 3, 4},
        {"*NFILL, SINGULAR=1", "A, B5, 4", 4, 10},
        {"*NFILL, SINGULAR=2", "A, B5, 4", 4, 15},
        {"*NFILL, SINGULAR=2", "A, B5, 4", 3, 12},
        {"*NFILL, SINGULAR=2", "A, B5, 4", 2, 6},
    };
    for (const Case& c : cases) {
        ParsedDeck deck;
        StoreNodes(deck, {{1, 0, 0, 0}, {21, 3, 0, 0}, {5, 16, 0, 0}});
        StoreNodeSet(deck, "A", {1});
        StoreNodeSet(deck, "B3", {21});
        StoreNodeSet(deck, "B5", {5});
        ASSERT_EQ(deck.Parse(std::string(c.keyword) + "\n" + c.line + "\n"), kDeckAccepted);
        const abrNodeView node = deck.nodes.FindNode(c.id);
        ASSERT_NE(node, nullptr) << c.keyword << " " << c.id;
        EXPECT_NEAR(node->X(), c.x, 1e-9) << c.keyword << " " << c.id;
        EXPECT_EQ(Refusals(deck, kNfillError), 0) << c.keyword;
    }
}

TEST(NodeGeneration, NfillLinesThatFail) {
    // A set that does not exist, an increment of 0, and an odd number of intervals. The last one's
    // ids do fit (1 + 3 = 4), so it is refused for SINGULAR, whose spacing works on pairs of
    // intervals.
    const char* const lines[] = {"A, NONE, 4", "A, B, 4, 0", "A, B, 3"};
    for (const char* line : lines) {
        ParsedDeck deck;
        StoreNodes(deck, {{1, 0, 0, 0}, {4, 3, 0, 0}, {5, 4, 0, 0}});
        StoreNodeSet(deck, "A", {1});
        StoreNodeSet(deck, "B", {4});
        ASSERT_EQ(deck.Parse(std::string("*NFILL, SINGULAR=1\n") + line + "\n"), kDeckAccepted);
        EXPECT_EQ(Refusals(deck, kNfillError), 1) << line;
        EXPECT_EQ(deck.nodes.NodeBlockAt(1).NodeCount(), 0) << line;
    }
}

TEST(NodeGeneration, IntegerPower) {
    EXPECT_EQ(IntegerPower(2.0, 10), 1024.0);
    EXPECT_EQ(IntegerPower(2.0, -2), 0.25);
    EXPECT_EQ(IntegerPower(3.0, 0), 1.0);
    EXPECT_EQ(IntegerPower(-2.0, 3), -8.0);
    // INT_MIN has no positive counterpart in int, so the exponent cannot simply be negated; the
    // true result is far below the smallest double and comes out as 0.
    EXPECT_EQ(IntegerPower(2.0, INT_MIN), 0.0);
}

TEST(NodeGeneration, NcopyShiftTurnsAboutTheAxis) {
    ParsedDeck deck;
    StoreNodes(deck, {{1, 1, 0, 0}});
    StoreNodeSet(deck, "S", {1});
    // The shift is applied before the turn: (1, 0, 0) moves to (2, 0, 0), and 90 degrees about Z
    // takes it to (0, 2, 0). The second copy is the first turned once more, to (-2, 0, 0), with no
    // further shift; shifting again would give (-2, 1, 0).
    ASSERT_EQ(deck.Parse("*NCOPY, OLD SET=S, CHANGE NUMBER=100, SHIFT, MULTIPLE=2, NEW SET=T\n"
                         "1, 0, 0\n0, 0, 0, 0, 0, 1, 90\n"),
              kDeckAccepted);
    ExpectNodeAt(deck, 101, 0, 2, 0);
    ExpectNodeAt(deck, 201, -2, 0, 0);
    // The new set receives the copies only, not the node they came from.
    EXPECT_EQ(SetIds(deck, "T"), (std::vector<int>{101, 201}));
    EXPECT_EQ(deck.Count("  ...Done parsing *NCOPY Block"), 1);
    EXPECT_EQ(deck.state.counters.nodes, 2);
}

// A shift that turns nothing reads no axis: without the rotation line, with a short shift line,
// or with the axis line's angle 0 and its points left 0, the copy is moved and nothing is named
// (the axis points, all 0, once made a degenerate axis named as a changed line).
TEST(NodeGeneration, NcopyShiftWithoutATurnNamesNoAxis) {
    for (const char* lines : {"3, 0, 0\n", "3\n", "3, 0, 0\n0, 0, 0, 0, 0, 0, 0\n"}) {
        SCOPED_TRACE(lines);
        ParsedDeck deck;
        // The node lies off every coordinate axis, so an unwanted turn about one of them would
        // move it away from (3, 1, 1).
        StoreNodes(deck, {{1, 0, 1, 1}});
        StoreNodeSet(deck, "S", {1});
        ASSERT_EQ(deck.Parse(std::string("*NCOPY, OLD SET=S, CHANGE NUMBER=3, SHIFT\n") + lines),
                  kDeckAccepted);
        ExpectNodeAt(deck, 4, 3, 1, 1);
        EXPECT_EQ(deck.Count("     Points A and B are coincident."), 0) << deck.out;
        EXPECT_EQ(deck.out.find("WARNING"), std::string::npos) << deck.out;
    }
}

// Each line's values keep their places: a shift line that leaves its Z out still ends where the
// axis line begins, and a field past a line's values is named at its line, never taken as the
// next value.
TEST(NodeGeneration, NcopyLinesKeepTheirValuesApart) {
    struct Case {
        const char* lines;
        const char* named;  // the listing line naming what is not read, or null
    };
    // If the values ran on from line to line, the short shift line would take the axis line's
    // first 0 as its Z, leaving B = (0, 1, 90) and no angle. The extra 5 would likewise become the
    // X of point A and leave 1 as the angle. All three decks must place the copies alike.
    const Case cases[] = {
        {"1, 0\n0, 0, 0, 0, 0, 1, 90\n", nullptr},
        {"1, 0, 0, 5\n0, 0, 0, 0, 0, 1, 90\n",
         "  ...WARNING : deck.inp, line 2: *NCOPY data line: field 4 ('5') is not read by the "
         "import"},
        {"1, 0, 0\n0, 0, 0, 0, 0, 1, 90, 4\n",
         "  ...WARNING : deck.inp, line 3: *NCOPY data line: field 8 ('4') is not read by the "
         "import"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        ParsedDeck deck;
        StoreNodes(deck, {{1, 1, 0, 0}});
        StoreNodeSet(deck, "S", {1});
        ASSERT_EQ(deck.Parse(std::string("*NCOPY, OLD SET=S, CHANGE NUMBER=100, SHIFT, "
                                         "MULTIPLE=2\n") +
                             c.lines),
                  kDeckAccepted);
        ExpectNodeAt(deck, 101, 0, 2, 0);
        ExpectNodeAt(deck, 201, -2, 0, 0);
        EXPECT_EQ(Refusals(deck, kNcopyError), 0) << deck.out;
        if (c.named != nullptr) {
            EXPECT_EQ(deck.Count(c.named), 1) << deck.out;
        }
    }
    // A pole node: a point after it is not read.
    ParsedDeck pole;
    StoreNodes(pole, {{1, 1, 1, 0}, {7, 0, 0, 0}});
    StoreNodeSet(pole, "S", {1});
    // Pole 7 is at the origin, so the copy of (1, 1, 0) is (2, 2, 0), twice as far from the pole.
    // Had the point (5, 5, 5) been used, it would be (-3, -3, -5).
    ASSERT_EQ(pole.Parse("*NCOPY, OLD SET=S, CHANGE NUMBER=10, POLE\n7, 5, 5, 5\n"), kDeckAccepted);
    ExpectNodeAt(pole, 11, 2, 2, 0);
    EXPECT_EQ(pole.Count("  ...WARNING : deck.inp, line 2: *NCOPY data line: field 2, 3, 4 ('5', "
                         "'5', '5') is not read by the import"),
              1)
        << pole.out;
}

TEST(NodeGeneration, NcopyPoleAndReflections) {
    struct Case {
        const char* deck;
        double x, y, z;
    };
    // With x the old position and P the given point, a pole copy is 2x - P seen from the pole, and
    // REFLECT=POINT is 2P - x: for P = (1, 1, 1) these give z = -1 and z = 2. A mirror plane takes
    // three points, the third split over two lines: its X ends the first line, its Y and Z form
    // the second. So "1, 0" gives the plane z = 0 and "0, 1" the plane y = 0.
    const Case cases[] = {
        {"*NCOPY, OLD SET=S, CHANGE NUMBER=10, POLE\n7\n", 2, 2, 0},
        {"*NCOPY, OLD SET=S, CHANGE NUMBER=10, POLE\n0, 1, 1, 1\n", 1, 1, -1},
        {"*NCOPY, OLD SET=S, CHANGE NUMBER=10, REFLECT=POINT\n1, 1, 1\n", 1, 1, 2},
        {"*NCOPY, OLD SET=S, CHANGE NUMBER=10, REFLECT=LINE\n0, 0, 0, 1, 0, 0\n", 1, -1, 0},
        {"*NCOPY, OLD SET=S, CHANGE NUMBER=10, REFLECT=MIRROR\n0, 0, 0, 1, 0, 0, 0\n1, 0\n", 1, 1,
         0},
        {"*NCOPY, OLD SET=S, CHANGE NUMBER=10, REFLECT=MIRROR\n0, 0, 0, 1, 0, 0, 0\n0, 1\n", 1, -1,
         0},
    };
    for (const Case& c : cases) {
        ParsedDeck deck;
        StoreNodes(deck, {{1, 1, 1, 0}, {7, 0, 0, 0}});
        StoreNodeSet(deck, "S", {1});
        ASSERT_EQ(deck.Parse(c.deck), kDeckAccepted);
        ExpectNodeAt(deck, 11, c.x, c.y, c.z);
        EXPECT_EQ(Refusals(deck, kNcopyError), 0) << c.deck;
    }
    // In the table the node lies in the plane z = 0 and does not move, so this node off the plane
    // shows that the reflection is really carried out.
    ParsedDeck mirror;
    StoreNodes(mirror, {{1, 1, 2, 3}});
    StoreNodeSet(mirror, "S", {1});
    ASSERT_EQ(mirror.Parse("*NCOPY, OLD SET=S, CHANGE NUMBER=10, REFLECT=MIRROR\n"
                           "0, 0, 0, 1, 0, 0, 0\n1, 0\n"),
              kDeckAccepted);
    ExpectNodeAt(mirror, 11, 1, 2, -3);
}

TEST(NodeGeneration, NcopyEndsThatFailLeaveTheBlockOpen) {
    // In turn: a pole node that does not exist, no old set, an unknown old set, no change number,
    // no kind of copy, and two kinds at once.
    const char* const decks[] = {
        "*NCOPY, OLD SET=S, CHANGE NUMBER=10, POLE\n8\n",
        "*NCOPY, CHANGE NUMBER=10, POLE\n7\n",
        "*NCOPY, OLD SET=NONE, CHANGE NUMBER=10, POLE\n7\n",
        "*NCOPY, OLD SET=S, POLE\n7\n",
        "*NCOPY, OLD SET=S, CHANGE NUMBER=10\n7\n",
        "*NCOPY, OLD SET=S, CHANGE NUMBER=10, POLE, SHIFT\n7\n",
    };
    for (const char* text : decks) {
        ParsedDeck deck;
        StoreNodes(deck, {{1, 1, 1, 0}, {7, 0, 0, 0}});
        StoreNodeSet(deck, "S", {1});
        ASSERT_EQ(deck.Parse(text), kDeckAccepted);
        EXPECT_EQ(Refusals(deck, kNcopyError), 1) << text;
        EXPECT_EQ(deck.Count("  ...Done parsing *NCOPY Block"), 0) << text;
        // One block means that only the stored nodes exist, and the single value of the data line
        // (8 or 7) is still held because the block was not closed.
        EXPECT_EQ(deck.nodes.NodeBlockCount(), 1) << text;
        EXPECT_EQ(deck.nodes.CurrentNodeBlockData().Values().size(), 1u) << text;
    }
}

// A value line with a field that is no number is left out, and its block makes no nodes: never
// nodes placed by a value the deck did not give.
TEST(NodeGeneration, ValueLineThatDoesNotReadLeavesItsBlockOut) {
    for (const char* keyword : {"*NCOPY, OLD SET=S, CHANGE NUMBER=10, REFLECT=POINT",
                                "*NMAP, NSET=S, TYPE=RECTANGULAR"}) {
        SCOPED_TRACE(keyword);
        ParsedDeck deck;
        StoreNodes(deck, {{1, 1, 1, 0}});
        StoreNodeSet(deck, "S", {1});
        ASSERT_EQ(deck.Parse(std::string(keyword) + "\n1, x, 1\n"), kDeckAccepted);
        EXPECT_EQ(deck.Count("  ...ERROR : deck.inp, line 2: field 2, 'x', is not a number"), 1)
            << deck.out;
        EXPECT_EQ(deck.Fated(PelmorOrvia::Fate::kLeftOut), 2)
            << deck.out;  // the line, and the block at its end
        EXPECT_EQ(deck.nodes.FindNode(11), nullptr);
        // For *NMAP this is the check that counts, since it moves nodes in place: node 1 must
        // still be where it was stored.
        ExpectNodeAt(deck, 1, 1, 1, 0);
    }
}

TEST(NodeGeneration, NmapMappings) {
    struct Case {
        const char* deck;
        StoredNode node;
        double x, y, z;
    };
    // The node's stored coordinates are read in the mapped system. Cylindrical (2, 90, 5) is
    // radius, degrees and height: with the axis along Z and angle 0 towards X it becomes (0, 2,
    // 5). Spherical (2, 0, 90) ends on the Z axis at (0, 0, 2), so the third value is an elevation
    // towards the pole, not an angle from it. With factors of 2, (1, 2, 3) becomes (2, 4, 6).
    const Case cases[] = {
        {"*NMAP, NSET=S, TYPE=CYLINDRICAL\n0, 0, 0, 0, 0, 1\n1, 0, 0, 1, 1, 1\n",
         {1, 2, 90, 5},
         0,
         2,
         5},
        // Scale factors not given are 1.0.
        {"*NMAP, NSET=S, TYPE=RECTANGULAR\n10, 0, 0, 11, 0, 0\n10, 1, 0\n", {1, 1, 2, 3}, 11, 2, 3},
        {"*NMAP, NSET=S, TYPE=R\n0, 0, 0, 1, 0, 0\n0, 1, 0, 2, 2, 2\n", {1, 1, 2, 3}, 2, 4, 6},
        {"*NMAP, NSET=S, TYPE=SPHERICAL\n0, 0, 0, 0, 0, 1\n1, 0, 0\n", {1, 2, 0, 90}, 0, 0, 2},
    };
    for (const Case& c : cases) {
        ParsedDeck deck;
        StoreNodes(deck, {c.node});
        StoreNodeSet(deck, "S", {1});
        ASSERT_EQ(deck.Parse(c.deck), kDeckAccepted);
        ExpectNodeAt(deck, 1, c.x, c.y, c.z);
        EXPECT_EQ(deck.Count("  ...Done parsing *NMAP Block"), 1) << c.deck;
        // Mapping overwrites the position of an existing node, so nothing is added to the node
        // count.
        EXPECT_EQ(deck.state.counters.nodes, 0) << c.deck;
    }
}

TEST(NodeGeneration, NmapEndsThatFail) {
    // The first three lack a type, a set name or an existing set; the fourth stops before the
    // third point that fixes the orientation, and Q is a type the keyword does not know.
    const char* const decks[] = {
        "*NMAP, NSET=S\n0, 0, 0, 1, 0, 0\n0, 1, 0\n",
        "*NMAP, TYPE=R\n0, 0, 0, 1, 0, 0\n0, 1, 0\n",
        "*NMAP, NSET=NONE, TYPE=R\n0, 0, 0, 1, 0, 0\n0, 1, 0\n",
        "*NMAP, NSET=S, TYPE=R\n0, 0, 0, 1, 0, 0\n",
        "*NMAP, NSET=S, TYPE=D\n0, 0, 0, 1, 0, 0\n",
        "*NMAP, NSET=S, TYPE=Q\n0, 0, 0, 1, 0, 0\n0, 1, 0\n",
    };
    for (const char* text : decks) {
        ParsedDeck deck;
        StoreNodes(deck, {{1, 1, 2, 3}});
        StoreNodeSet(deck, "S", {1});
        ASSERT_EQ(deck.Parse(text), kDeckAccepted);
        EXPECT_EQ(Refusals(deck, kNmapError), 1) << text;
        EXPECT_EQ(deck.Count("  ...Done parsing *NMAP Block"), 0) << text;
        // The refusal must come before any node is moved, so the stored coordinates stay exactly
        // as they were.
        ExpectNodeAt(deck, 1, 1, 2, 3);
    }
}

}  // namespace
