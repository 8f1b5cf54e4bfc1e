#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParsedDeck.h"
#include "reader/parser/DeckParser.h"
#include "reader/records/ParameterText.h"
#include "reader/records/abrParameterId.h"

using namespace PelmorOrvia;

namespace {

std::vector<int> ElsetIds(const ParsedDeck& deck, const std::string& name) {
    const abrElementSet* set = deck.elements.ElementSetByName(name);
    return set != nullptr ? set->Ids() : std::vector<int>{};
}

TEST(MeshKeywordActions, DoneLinesOncePerParseExceptNodalThickness) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*ELEMENT, TYPE=C3D8\n*ELEMENT, TYPE=S4\n"
                         "*NODAL THICKNESS\n1, 0.5\n*NODAL THICKNESS\n2, 0.5\n"
                         "*AMPLITUDE, NAME=A1\n*AMPLITUDE, NAME=A2\n"),
              kDeckAccepted);
    EXPECT_EQ(deck.Count("  ...Done parsing *ELEMENT Block"), 1);
    EXPECT_EQ(deck.Count("  ...Done parsing *NODAL THICKNESS Block"), 2);
    EXPECT_EQ(deck.Count("  ...Done parsing *AMPLITUDE Block"), 1);
    EXPECT_EQ(deck.elements.BlockCount(), 2);
    EXPECT_EQ(deck.history.Amplitudes().size(), 2u);
}

TEST(MeshKeywordActions, NodalThicknessFields) {
    struct Case {
        const char* line;
        int node;  // a set's line is kept with 0; -1: the line is refused, naming its field
        double thickness;
    };
    const Case cases[] = {
        {"12, 1.5D-3", 12, 0.0015},     // Fortran exponent letter
        {"13, 2.0d2", 13, 200.0},       // lower-case too
        {"14, 1.5D-3D2", -1, 0.0},      // two letters: no number
        {"15", 15, 0.0},                // no thickness field
        {"X, 2.5", 0, 2.5},             // a node set
        {"99999999999, 1.0", -1, 0.0},  // node too large for an id
        {"1X, 1.0", 0, 1.0},            // a set whose name begins with a digit
        {"16, 0.1, 7, 8, 9, 10, 11", 16, 0.1},
        {"   17      0.25", 17, 0.25},  // no comma: cut at its blanks
    };
    // Every node and set the lines name is defined (a line on one the deck does not define is
    // left out at the deck's end).
    std::string text = "*NODE\n";
    for (int node = 1; node <= 17; ++node) {
        text += std::to_string(node) + ", 0., 0., 0.\n";
    }
    text += "*NSET, NSET=X\n1\n*NSET, NSET=1X\n1\n*NODAL THICKNESS\n";
    for (const Case& c : cases) {
        text += std::string(c.line) + "\n";
    }
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse(text), kDeckRefused);
    std::vector<Case> kept;
    for (const Case& c : cases) {
        if (c.node >= 0) {
            kept.push_back(c);
        }
    }
    EXPECT_EQ(deck.Fated(PelmorOrvia::Fate::kRefused), 2) << deck.out;
    ASSERT_EQ(deck.fields.nodalThicknesses.size(), kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        SCOPED_TRACE(kept[i].line);
        EXPECT_EQ(deck.fields.nodalThicknesses[i].id, kept[i].node);
        EXPECT_DOUBLE_EQ(deck.fields.nodalThicknesses[i].value, kept[i].thickness);
    }
    // A blank first field names no node (ccx stops on the line): left out and named.
    ParsedDeck blank;
    ASSERT_EQ(blank.Parse("*NODE\n2, 0., 0., 0.\n*NODAL THICKNESS\n, 1.0\n2, 0.5\n"),
              kDeckAccepted);
    EXPECT_EQ(
        blank.Count("  ...ERROR : deck.inp, line 4: field 1 is blank: it names no node or set"), 1)
        << blank.out;
    ASSERT_EQ(blank.fields.nodalThicknesses.size(), 1u);
    EXPECT_EQ(blank.fields.nodalThicknesses[0].id, 2);
}

// Six fields by their place: a blank one (or the sixth a line of five leaves off) is 0, as the
// solver reads it; a field past the sixth is named; points that give no axes refuse the line.
TEST(MeshKeywordActions, TransformReadsItsSixFieldsByTheirPlace) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*TRANSFORM, NSET=A, TYPE=C\n1, 2, 3, 4, 5\n"
                         "*TRANSFORM, NSET=B\n1, 2, 3, 4, 5, 6, 7\n"),
              kDeckAccepted);
    ASSERT_EQ(deck.nodes.TransformCount(), 2);
    const abrTransform& five = deck.nodes.TransformAt(0);
    EXPECT_EQ(five.Number(), 1);
    EXPECT_EQ(five.PointB().At(0), 4.0);
    EXPECT_EQ(five.PointB().At(1), 5.0);
    EXPECT_EQ(five.PointB().At(2), 0.0);
    EXPECT_EQ(deck.Count("  ...WARNING : deck.inp, line 4: *TRANSFORM data line: field 7 ('7') is "
                         "not read by the import"),
              1)
        << deck.out;
    const abrTransform& read = deck.nodes.TransformAt(1);
    EXPECT_EQ(read.Number(), 2);
    EXPECT_EQ(read.PointA().At(2), 3.0);
    EXPECT_EQ(read.PointB().At(0), 4.0);
    EXPECT_EQ(deck.state.counters.csys, 2);
    EXPECT_EQ(deck.Count("  ...Done parsing *TRANSFORM Block"), 1);
}

TEST(MeshKeywordActions, TransformPointsWithoutAxesAreNamedAtTheirLine) {
    for (const char* deckText :
         {"*TRANSFORM, NSET=A\n1, 0, 0, 2, 0\n", "*TRANSFORM, NSET=A\n0, 0, 0, 0, 1, 0\n",
          "*TRANSFORM, NSET=A, TYPE=C\n1, 2, 3, 1, 2, 3\n"}) {
        SCOPED_TRACE(deckText);
        ParsedDeck deck;
        EXPECT_EQ(deck.Parse(deckText), kDeckAccepted);
        EXPECT_EQ(deck.Count("  ...WARNING : deck.inp, line 2: the *TRANSFORM points a and b "
                             "give no axes (blank fields are 0)"),
                  1)
            << deck.out;
    }
}

TEST(MeshKeywordActions, NodeBlockStoresATwoPointSystemWithTheTypeOfItsLetter) {
    struct Case {
        const char* node;
        int type;
    };
    const Case cases[] = {
        {"*NODE, SYSTEM=C", abrSystem::kCylindrical},
        {"*NODE, SYSTEM=sph", abrSystem::kSpherical},
        {"*NODE, SYSTEM=R", abrSystem::kRectangular},
        {"*NODE", abrSystem::kRectangular},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        ParsedDeck deck;
        ASSERT_EQ(deck.Parse(std::string("*SYSTEM\n0, 0, 0, 0, 0, 1\n") + c.node +
                             "\n*NODE, NSET=SECOND\n"),
                  kDeckAccepted);
        ASSERT_EQ(deck.nodes.SystemCount(), 1);  // the second block stores no other
        EXPECT_EQ(deck.nodes.SystemAt(0).CoordinateType(), c.type);
        EXPECT_EQ(deck.nodes.SystemAt(0).Values().size(), 6u);
        ASSERT_EQ(deck.nodes.NodeBlockCount(), 2);
        EXPECT_EQ(deck.nodes.NodeBlockAt(0).SystemNumber(), 1);
        EXPECT_EQ(deck.nodes.NodeBlockAt(1).SystemNumber(), 1);
        EXPECT_EQ(deck.state.counters.csys, 1);
    }
}

// The first line gives the origin and a point on the x axis, a blank or missing field 0 as the
// solver reads it; the second line a point in the x-y plane. A short first line never moves the
// second line's point into its own, and a field past the sixth is not read. A first line of the
// origin alone (no field of the second point given) is a translation: the point on the x axis is
// the origin plus (1, 0, 0).
TEST(MeshKeywordActions, SystemPointsByTheirLine) {
    const struct {
        const char* lines;
        std::vector<double> values;
    } cases[] = {
        {"1, 2, 3, 4, 2, 3, 9\n", {1, 2, 3, 4, 2, 3}},
        {"1, 2, 3\n", {1, 2, 3, 2, 2, 3}},
        {"1, 2, 3, , ,\n", {1, 2, 3, 2, 2, 3}},
        {"1, 2, 3, , 0.\n", {1, 2, 3, 0, 0, 0}},
        {"10., 0., 0., 12., 2., 0.\n0., 0., 1.\n", {10, 0, 0, 12, 2, 0, 0, 0, 1}},
        {"10., 0.\n0., 0., 1.\n", {10, 0, 0, 11, 0, 0, 0, 0, 1}},
        {"10., 0., 0., 12.,, 0.\n0., 0.\n", {10, 0, 0, 12, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        ParsedDeck deck;
        ASSERT_EQ(deck.Parse(std::string("*SYSTEM\n") + c.lines + "*NODE\n1, 0., 0., 0.\n"),
                  kDeckAccepted);
        ASSERT_EQ(deck.nodes.SystemCount(), 1);
        EXPECT_EQ(deck.nodes.SystemAt(0).Values(), c.values);
    }
    // Two blocks: the second begins with its own first line.
    ParsedDeck two;
    ASSERT_EQ(two.Parse("*SYSTEM\n1., 0., 0., 2., 0., 0.\n*NODE\n1, 0., 0., 0.\n"
                        "*SYSTEM\n5., 0.\n*NODE\n2, 0., 0., 0.\n"),
              kDeckAccepted);
    ASSERT_EQ(two.nodes.SystemCount(), 2);
    EXPECT_EQ(two.nodes.SystemAt(1).Values(), (std::vector<double>{5, 0, 0, 6, 0, 0}));
}

TEST(MeshKeywordActions, ElsetLineAddsIdsAndTheMembersOfNamedSets) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*ELSET, ELSET=SETA\n5, 6\n"
                         "*ELSET, ELSET=b\n1, 2, seta\n"
                         "*ELSET, ELSET=C\n    3    4    9\n"),
              kDeckAccepted);
    EXPECT_EQ(ElsetIds(deck, "B"), (std::vector<int>{1, 2, 5, 6}));
    EXPECT_EQ(ElsetIds(deck, "C"), (std::vector<int>{3, 4, 9}));  // fixed columns
    EXPECT_EQ(deck.sections.DefiningElsetName("SETA"), "B");
    EXPECT_EQ(deck.sections.FirstMemberElset("B"), "SETA");
    EXPECT_EQ(deck.state.counters.elsets, 3);
    EXPECT_EQ(deck.Count("  ...Done parsing *ELSET Block"), 1);
}

// ccx applies a load on a set to a member once for each time the set's block lists it; the host
// holds a set's member once, so a block that lists one again is named at its keyword line.
TEST(MeshKeywordActions, ASetBlockListingAMemberAgainIsNamed) {
    struct Case {
        const char* deck;
        const char* named;  // null: nothing named
    };
    const Case cases[] = {
        {"*NSET, NSET=T\n13, 14, 14, 16\n",
         "line 1: *NSET T lists a member more than once (node 14 first, 1 repeated listings)"},
        {"*NSET, NSET=T\n9, 3\n7, 9, 3\n",
         "line 1: *NSET T lists a member more than once (node 3 first, 2 repeated listings)"},
        {"*ELSET, ELSET=H\n2, 4\n** the same line again\n2, 4\n",
         "line 1: *ELSET H lists a member more than once (element 2 first, 2 repeated listings)"},
        {"*NSET, NSET=G, GENERATE\n1, 9, 2\n3, 5, 2\n",
         "line 1: *NSET G lists a member more than once (node 3 first, 2 repeated listings)"},
        {"*NSET, NSET=T\n13, 14, 15, 16\n*ELSET, ELSET=H, GENERATE\n1, 9, 2\n", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deck);
        ParsedDeck deck;
        ASSERT_EQ(deck.Parse(c.deck), kDeckAccepted) << deck.out;
        const std::string tail =
            ": the solver applies a load on the set to such a member once "
            "for each listing, the import holds it once";
        if (c.named != nullptr) {
            EXPECT_EQ(deck.Count(std::string("  ...WARNING : deck.inp, ") + c.named + tail), 1)
                << deck.out;
        } else {
            EXPECT_EQ(deck.out.find("more than once"), std::string::npos) << deck.out;
        }
    }
}

// An *ELSET naming a set that exists adds to it, GENERATE included; nothing is dropped.
TEST(MeshKeywordActions, ElsetOfAnExistingSetAddsItsLines) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*ELSET, ELSET=A\n1, 2\n*ELSET, ELSET=A\n7, 8\n"
                         "*ELSET, ELSET=A, GENERATE\n10, 14, 2\n"),
              kDeckAccepted);
    EXPECT_EQ(ElsetIds(deck, "A"), (std::vector<int>{1, 2, 7, 8, 10, 12, 14}));
    EXPECT_EQ(deck.elements.ElementSetCount(), 1);
}

TEST(MeshKeywordActions, ElsetNumbersThatDoNotFitOrDoNotRead) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*ELSET, ELSET=BIG\n99999999999, 3,, 4\n"
                         "*ELSET, ELSET=TOP, GENERATE\n2147483640, 2147483647, 5\n"
                         "*ELSET, ELSET=STEP1, GENERATE\n1, 3\nX, 9\n"),
              kDeckRefused);  // the number beyond int refuses its line
    EXPECT_EQ(deck.Count("  ...ERROR : deck.inp, line 2: field 1, '99999999999', is neither a "
                         "node or element number nor a set name"),
              1)
        << deck.out;
    EXPECT_EQ(ElsetIds(deck, "BIG"), (std::vector<int>{}));
    EXPECT_EQ(deck.sections.FirstMemberElset("BIG"), "");  // no set named by a number
    EXPECT_EQ(ElsetIds(deck, "TOP"), (std::vector<int>{2147483640, 2147483645}));
    EXPECT_EQ(ElsetIds(deck, "STEP1"), (std::vector<int>{1, 2, 3}));
}

TEST(MeshKeywordActions, UnknownKeywordsCountedOncePerKeywordName) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*PREPRINT\n*PREPRINT\nanything, 1\n*RESTART, WRITE\n"
                         "*FOO, ECHO=NO\n"),
              kDeckAccepted);
    const auto& tally = deck.fields.UnsupportedKeywords();
    ASSERT_EQ(tally.size(), 3u);
    EXPECT_EQ(tally[0].text, "*PREPRINT");
    EXPECT_EQ(tally[0].count, 2);
    EXPECT_EQ(tally[1].text, "*RESTART");
    EXPECT_EQ(tally[1].count, 1);  // once, though the bare WRITE repeats the keyword's text
    EXPECT_EQ(tally[2].text, "*FOO");
    EXPECT_EQ(tally[2].count, 1);  // the value NO is not a keyword
    EXPECT_EQ(deck.state.counters.unsupported, 4);
}

TEST(MeshKeywordActions, ParameterValueForms) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*HEADING\nBracket model\n"
                         "*NFILL, BIAS=x, SINGULAR=3, TWO STEP, NSET=fill\n"
                         "*NCOPY, CHANGE NUMBER=abc, MULTIPLE=4, OLD SET=a, REFLECT=line\n"
                         "*KINEMATIC COUPLING, REF NODE=99999999999\n"
                         "*KINEMATIC COUPLING, REF NODE=7\n"),
              kDeckRefused);  // the REF NODE beyond int refuses its keyword line
    EXPECT_EQ(deck.fields.Title(), "Bracket model");
    const abrParameterList& nfill = deck.nodes.NodeBlockAt(0).Parameters();
    abrParameterValue value;
    EXPECT_EQ(nfill.Get(PARAM_BIAS, value), 0);  // a word: refused, not the substitute
    ASSERT_EQ(nfill.Get(PARAM_SINGULAR, value), 1);
    EXPECT_EQ(value.intValue, 3);
    ASSERT_EQ(nfill.Get(PARAM_TWOSTEP, value), 1);
    EXPECT_EQ(value.intValue, 1);
    EXPECT_EQ(deck.Count("  ...Done parsing *NFILL Block"), 1);
    // *NCOPY ends elsewhere: its parameters wait in the current node block.
    abrParameterValue number;
    EXPECT_EQ(deck.nodes.GetNodeBlockParameter(PARAM_CHANGENUMBER, number), 0);
    ASSERT_EQ(deck.nodes.GetNodeBlockParameter(PARAM_MULTIPLE, number), 1);
    EXPECT_EQ(number.intValue, 4);
    EXPECT_EQ(deck.nodes.NcopyReflectType(), 'L');
    ASSERT_EQ(deck.elements.KinematicCouplings().size(), 2u);
    EXPECT_EQ(deck.elements.KinematicCouplings()[0].ReferenceNode(), 0);
    EXPECT_EQ(deck.elements.KinematicCouplings()[1].ReferenceNode(), 7);
}

TEST(MeshKeywordActions, ElcopyAndElgenParameters) {
    // The parameters alone: the block end clears a block it cannot copy from.
    ParsedDeck deck;
    deck.Written([](KeywordActions& actions) {
        actions.StartOfDeck();
        actions.Parameter(DeckBlock::Elcopy, PARAM_ELEMENTSHIFT, "x");
        actions.Parameter(DeckBlock::Elcopy, PARAM_SHIFTNODES, "100");
        actions.Parameter(DeckBlock::Elcopy, PARAM_OLDSET, "a");
        actions.Parameter(DeckBlock::Elcopy, PARAM_NEWSET, "b");
        actions.Parameter(DeckBlock::Elcopy, PARAM_REFLECT, "LINE");
    });
    const abrParameterList& copy = deck.elements.CurrentElementBlock().Parameters();
    abrParameterValue value;
    EXPECT_EQ(copy.Get(PARAM_ELEMENTSHIFT, value), 0);  // a word: refused
    ASSERT_EQ(copy.Get(PARAM_SHIFTNODES, value), 1);
    EXPECT_EQ(value.intValue, 100);
    EXPECT_EQ(ParameterText(copy, PARAM_OLDSET), "A");
    EXPECT_EQ(ParameterText(copy, PARAM_REFLECT), "YES");
    ParsedDeck gen;
    ASSERT_EQ(gen.Parse("*ELGEN, ELSET=ring, ALL NODES=YES\n"), kDeckAccepted);
    const abrParameterList& elgen = gen.elements.BlockAt(0).Parameters();
    EXPECT_EQ(ParameterText(elgen, PARAM_ELSET), "RING");
    EXPECT_EQ(elgen.Get(PARAM_ALLNODES, value), 1);
    EXPECT_EQ(gen.Count("  ...Done parsing *ELGEN Block"), 1);
}

// The actions' state starts afresh for every parse, also after one that failed.
TEST(MeshKeywordActions, SecondParseStartsFromResetState) {
    ParsedDeck deck;
    EXPECT_EQ(deck.Parse("*ELEMENT, TYPE=C3D8\n*TRANSFORM\n1,2,3,4,5,6\n*FOO\n*ELSET\n"),
              kDeckSyntaxError);
    EXPECT_EQ(deck.Count("  ...Done parsing *ELEMENT Block"), 1);
    ASSERT_EQ(deck.Parse("*ELEMENT, TYPE=C3D8\n"), kDeckAccepted);
    EXPECT_EQ(deck.Count("  ...Done parsing *ELEMENT Block"), 1);
    EXPECT_EQ(deck.state.counters.csys, 0);
    EXPECT_EQ(deck.state.counters.unsupported, 0);
}

}  // namespace
