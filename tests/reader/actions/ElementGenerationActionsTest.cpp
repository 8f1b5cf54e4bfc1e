/*
 * Feeds short decks to a ParsedDeck and checks the blocks, sets, counters, messages and fates that
 * *ELGEN, *ELCOPY and *NSET leave in it. Elements and sets come from the deck text or are stored
 * beforehand, in which case message line numbers count from the keyword under test. A bad line
 * that is left out still gives kDeckAccepted, while making an element that is defined already
 * gives kDeckRefused.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ParsedDeck.h"
#include "StoredMesh.h"
#include "reader/parser/DeckParser.h"
#include "reader/records/ParameterText.h"
#include "reader/records/abrParameterId.h"

using namespace PelmorOrvia;

namespace {

// A missing element gives {-1}, which matches no element's nodes here, so the same helper can also
// assert that an element was not made.
std::vector<std::int32_t> NodesOf(const ParsedDeck& deck, int id) {
    const abrElementView view = deck.elements.FindElement(id);
    return view ? std::vector<std::int32_t>(view.begin(), view.end())
                : std::vector<std::int32_t>{-1};
}

std::vector<int> ElementSetIds(const ParsedDeck& deck, const char* name) {
    const abrElementSet* set = deck.elements.ElementSetByName(name);
    return set != nullptr ? set->Ids() : std::vector<int>{-1};
}

// An undefined set gives {-1} and a defined set without ids gives {}, so a test can tell the two
// apart.
std::vector<int> NodeSetIds(const ParsedDeck& deck, const char* name) {
    const abrNodeSet* set = deck.nodes.NodeSetByName(name);
    return set != nullptr ? set->Ids() : std::vector<int>{-1};
}

TEST(ElementGeneration, ElgenPatternFromAMasterAloneInItsBlock) {
    ParsedDeck deck;
    // Read as master 1, then 3 elements along the row with nodes and ids stepping by 1, then 2
    // rows with nodes stepping by 10 and ids by 100.
    ASSERT_EQ(deck.Parse("*ELEMENT, TYPE=CPS4, ELSET=PLATE\n1, 1, 2, 11, 10\n"
                         "*ELGEN, ELSET=STRIP\n1, 3, 1, 1, 2, 10, 100\n"),
              kDeckAccepted);
    // The master's block is gone; the pattern is one block of the master's type.
    ASSERT_EQ(deck.elements.BlockCount(), 1);
    EXPECT_EQ(ParameterText(deck.elements.BlockAt(0).Parameters(), PARAM_TYPE), "CPS4");
    EXPECT_EQ(deck.elements.BlockAt(0).ElementIds(),
              (std::vector<std::int32_t>{1, 2, 3, 101, 102, 103}));
    EXPECT_EQ(NodesOf(deck, 1), (std::vector<std::int32_t>{1, 2, 11, 10}));
    EXPECT_EQ(NodesOf(deck, 3), (std::vector<std::int32_t>{3, 4, 13, 12}));
    // Element 102 is one step along the row and one row on, so each master node moves by 1 + 10:
    // 1, 2, 11, 10 become 12, 13, 22, 21.
    EXPECT_EQ(NodesOf(deck, 102), (std::vector<std::int32_t>{12, 13, 22, 21}));
    EXPECT_EQ(ElementSetIds(deck, "STRIP"), (std::vector<int>{1, 2, 3, 101, 102, 103}));
    // The master, made again in its place, is counted once.
    EXPECT_EQ(deck.state.counters.elements, 6);
    EXPECT_EQ(deck.Count("  ...Done parsing *ELGEN Block"), 1);
}

TEST(ElementGeneration, ElgenMasterInALargerBlockLeavesOnlyItself) {
    ParsedDeck deck;
    // Element 5 shares the master's block, so that block must outlive the master's move: it stays
    // first with 5 alone, and the pattern follows as a second block.
    StoreElements(deck, "CPS4", nullptr, {{1, {1, 2, 11, 10}}, {5, {5, 6, 7, 8}}});
    ASSERT_EQ(deck.Parse("*ELGEN, ELSET=STRIP\n1, 2, 1, 1\n"), kDeckAccepted);
    ASSERT_EQ(deck.elements.BlockCount(), 2);
    EXPECT_EQ(deck.elements.BlockAt(0).ElementIds(), (std::vector<std::int32_t>{5}));
    EXPECT_EQ(deck.elements.BlockAt(1).ElementIds(), (std::vector<std::int32_t>{1, 2}));
}

TEST(ElementGeneration, ElgenKeepsEveryNodeOfALargeMaster) {
    std::vector<std::int32_t> nodes;
    for (int n = 1; n <= 30; ++n) {
        nodes.push_back(n);
    }
    ParsedDeck deck;
    StoreElements(deck, "USER30", nullptr, {{1, nodes}});
    // Two elements with nodes stepping by 100, so element 2 must have nodes 101 to 130; a node
    // list cut short would fail both comparisons.
    ASSERT_EQ(deck.Parse("*ELGEN\n1, 2, 100, 1\n"), kDeckAccepted);
    std::vector<std::int32_t> shifted = nodes;
    for (std::int32_t& n : shifted) {
        n += 100;
    }
    EXPECT_EQ(NodesOf(deck, 1), nodes);
    EXPECT_EQ(NodesOf(deck, 2), shifted);
}

// The next line's master was alone in its block: the emptied block is deleted.
TEST(ElementGeneration, ElgenWithoutItsMasterIsLeftOutWithItsLine) {
    ParsedDeck deck;
    StoreElements(deck, "CPS4", nullptr, {{1, {1, 2, 11, 10}}});
    // Reading goes on after the line for 99. The next line gives no steps and they count as 1, so
    // element 2 gets nodes 2, 3, 12, 11.
    ASSERT_EQ(deck.Parse("*ELGEN\n99\n1, 2\n"), kDeckAccepted);
    EXPECT_EQ(deck.out,
              "  ...ERROR : deck.inp, line 2: *ELGEN: the master element 99 does not exist "
              "[left out]\n"
              "         Deleting element block \n"
              "  ...Done parsing *ELGEN Block\n");
    EXPECT_EQ(deck.Fated(PelmorOrvia::Fate::kLeftOut), 1);
    EXPECT_EQ(NodesOf(deck, 2), (std::vector<std::int32_t>{2, 3, 12, 11}));
}

TEST(ElementGeneration, ElcopyShiftsAndReflects) {
    struct Case {
        const char* deck;
        std::vector<std::int32_t> nodes;
    };
    // Node 1 + 500 gives 501 and so on; with REFLECT=YES the shifted list is expected fully
    // reversed, from 504 down to 501.
    const Case cases[] = {
        {"*ELCOPY, ELEMENT SHIFT=1000, SHIFT NODES=500, OLD SET=A, NEW SET=B\n",
         {501, 502, 503, 504}},
        {"*ELCOPY, ELEMENT SHIFT=1000, SHIFT NODES=500, OLD SET=A, NEW SET=B, REFLECT=YES\n",
         {504, 503, 502, 501}},
    };
    for (const Case& c : cases) {
        ParsedDeck deck;
        StoreElements(deck, "CPS4", "A", {{5, {1, 2, 3, 4}}});
        ASSERT_EQ(deck.Parse(c.deck), kDeckAccepted);
        EXPECT_EQ(NodesOf(deck, 1005), c.nodes) << c.deck;
        EXPECT_EQ(ElementSetIds(deck, "B"), (std::vector<int>{1005})) << c.deck;
        EXPECT_EQ(ParameterText(deck.elements.BlockAt(1).Parameters(), PARAM_TYPE), "CPS4");
        EXPECT_EQ(deck.Count("  ...Done parsing *ELCOPY Block"), 1);
    }
}

TEST(ElementGeneration, ElcopyWithoutShiftOrSetIsLeftOutAndCreatesNothing) {
    const char* const decks[] = {
        "*ELCOPY, ELEMENT SHIFT=0, SHIFT NODES=500, OLD SET=A\n",
        "*ELCOPY, ELEMENT SHIFT=1000, OLD SET=A\n",
        "*ELCOPY, ELEMENT SHIFT=1000, SHIFT NODES=500, OLD SET=NONE\n",
        "*ELCOPY, ELEMENT SHIFT=1000, SHIFT NODES=500\n",
    };
    for (const char* text : decks) {
        ParsedDeck deck;
        StoreElements(deck, "CPS4", "A", {{5, {1, 2, 3, 4}}});
        ASSERT_EQ(deck.Parse(text), kDeckAccepted);
        EXPECT_EQ(deck.out,
                  "  ...ERROR : deck.inp, line 1: *ELCOPY needs ELEMENT SHIFT and SHIFT NODES of "
                  "1 or more and OLD SET, a defined element set with elements; no element is "
                  "made [left out]\n")
            << text;
        EXPECT_EQ(deck.Fated(PelmorOrvia::Fate::kLeftOut), 1) << text;
        EXPECT_EQ(deck.elements.BlockCount(), 1) << text;
        EXPECT_EQ(deck.elements.CurrentElementBlock().Parameters().Count(), 0) << text;
    }
}

// A pattern or a copy that would make an element defined already is refused at its line, as
// the solver refuses an element defined twice; nothing of it is made.
TEST(ElementGeneration, GenerationOntoAnElementDefinedAlreadyIsRefused) {
    const std::string elements = "*ELEMENT, TYPE=CPS4, ELSET=A\n1, 1, 2, 11, 10\n3, 3, 4, 13, 12\n";
    const struct {
        const char* generation;
        const char* error;
    } cases[] = {
        {"*ELGEN\n1, 3, 1, 1\n",
         "  ...ERROR : deck.inp, line 5: *ELGEN would make element 3, which is defined already; "
         "the solver refuses an element defined twice [refused]\n"},
        {"*ELCOPY, ELEMENT SHIFT=2, SHIFT NODES=100, OLD SET=A\n",
         "  ...ERROR : deck.inp, line 4: *ELCOPY would make element 3, which is defined already; "
         "the solver refuses an element defined twice [refused]\n"},
    };
    for (const auto& c : cases) {
        ParsedDeck deck;
        EXPECT_EQ(deck.Parse(elements + c.generation), kDeckRefused) << c.generation;
        EXPECT_NE(deck.out.find(c.error), std::string::npos) << deck.out;
        EXPECT_EQ(deck.Fated(PelmorOrvia::Fate::kRefused), 1) << deck.out;
        // *ELGEN would make 2 on its way to 3, and *ELCOPY would make 3 from 1 and 5 from 3.
        // Element 3 must keep its own nodes, and {-1} for 2 and 5 shows that no part was made.
        EXPECT_EQ(NodesOf(deck, 3), (std::vector<std::int32_t>{3, 4, 13, 12})) << c.generation;
        EXPECT_EQ(NodesOf(deck, 2), (std::vector<std::int32_t>{-1})) << c.generation;
        EXPECT_EQ(NodesOf(deck, 5), (std::vector<std::int32_t>{-1})) << c.generation;
    }
}

TEST(ElementGeneration, NsetIdsNamesAndFixedColumns) {
    ParsedDeck deck;
    StoreNodeSet(deck, "T", {7, 8});
    // The lower-case t finds the set T, and the last line is read in fixed columns. Ids arrive as
    // 1, 2, 3, 7, 8, 4, 5 and come back ascending.
    ASSERT_EQ(deck.Parse("*NSET, NSET=S\n1, 2, 3\nt\n    4    5\n"), kDeckAccepted);
    EXPECT_EQ(NodeSetIds(deck, "S"), (std::vector<int>{1, 2, 3, 4, 5, 7, 8}));
    EXPECT_EQ(deck.nodes.NodeSetByName("S")->DefinedByKeyword(), 1);
    EXPECT_EQ(deck.state.counters.nsets, 1);
    EXPECT_EQ(deck.Count("  ...Done parsing *NSET Block"), 1);
}

TEST(ElementGeneration, NsetGenerateRanges) {
    struct Case {
        const char* line;
        std::vector<int> ids;
        int result = kDeckAccepted;
    };
    // The end belongs to the range when a step lands on it, and a missing step is 1. Near the int
    // limit, 2147483645 + 5 would pass 2147483647, so the range has to stop there without wrapping
    // round.
    const Case cases[] = {
        {"10, 20, 5", {10, 15, 20}},
        {"10, 13", {10, 11, 12, 13}},
        {"20, 10, 1", {}},
        {"10, 20, 0", {}},
        {"2147483640, 2147483647, 5", {2147483640, 2147483645}},
        {"1, 99999999999", {}},  // a number beyond int leaves the line out, named
    };
    for (const Case& c : cases) {
        ParsedDeck deck;
        ASSERT_EQ(deck.Parse(std::string("*NSET, NSET=S, GENERATE\n") + c.line + "\n"), c.result);
        EXPECT_EQ(NodeSetIds(deck, "S"), c.ids) << c.line;
    }
}

TEST(ElementGeneration, NsetFromAnElementSet) {
    ParsedDeck deck;
    StoreElements(deck, "CPS4", "E", {{1, {1, 2, 11, 10}}, {2, {2, 3, 12, 11}}});
    ASSERT_EQ(deck.Parse("*NSET, NSET=S, ELSET=E\n"), kDeckAccepted);
    EXPECT_EQ(NodeSetIds(deck, "S"), (std::vector<int>{1, 2, 3, 10, 11, 12}));

    ParsedDeck lines;
    StoreElements(lines, "CPS4", "E", {{1, {1, 2, 11, 10}}});
    // S is still filled from E; each data line is reported at its own place, and 100 to 102 stay
    // out.
    ASSERT_EQ(lines.Parse("*NSET, NSET=S, ELSET=E\n100, 101\n102\n"), kDeckAccepted);
    EXPECT_EQ(NodeSetIds(lines, "S"), (std::vector<int>{1, 2, 10, 11}));
    EXPECT_EQ(lines.Count("  ...ERROR : deck.inp, line 2: *NSET, ELSET= takes no data lines; the "
                          "line is left out"),
              1);
    EXPECT_EQ(lines.Count("  ...ERROR : deck.inp, line 3: *NSET, ELSET= takes no data lines; the "
                          "line is left out"),
              1);
    EXPECT_EQ(lines.Fated(PelmorOrvia::Fate::kLeftOut), 2);

    ParsedDeck generate;
    // The conflict is reported at the data line, not at the keyword, and S is still defined,
    // though empty.
    ASSERT_EQ(generate.Parse("*NSET, NSET=S, ELSET=E, GENERATE\n1, 5\n"), kDeckAccepted);
    EXPECT_EQ(generate.Count("  ...ERROR : deck.inp, line 2: *NSET takes ELSET= or GENERATE, not "
                             "both; the line is left out"),
              1);
    EXPECT_EQ(NodeSetIds(generate, "S"), std::vector<int>{});
}

}  // namespace
