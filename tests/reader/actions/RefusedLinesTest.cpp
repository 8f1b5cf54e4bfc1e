#include <gtest/gtest.h>

#include <string>

#include "ParsedDeck.h"
#include "reader/parser/DeckParser.h"

using namespace PelmorOrvia;

namespace {

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Two nodes and a two-node truss, the ground the cases below stand on.
const std::string kTruss = "*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n*ELEMENT, TYPE=T3D2\n1, 1, 2\n";

}  // namespace

// A value the reader cannot take as it stands refuses its line: the listing names the deck's
// file and the line, the deck reads on to its end (so every such line is named), and the parse
// answers kDeckRefused, which keeps the deck from being imported.
TEST(RefusedLines, NameTheFileAndLineAndFailTheParse) {
    struct Case {
        const char* label;
        std::string deck;
        const char* message;  // the listing line, after "  ...ERROR : deck.inp, "
        int nodes;            // nodes and elements the parse still made
        int elements;
    };
    const std::string longName(257, 'M');
    const Case cases[] = {
        {"a NaN coordinate", kTruss + "*NODE\n3, nan, 0., 0.\n",
         "line 7: the number 'nan' is out of range or not a number", 3, 1},
        {"an overflowing coordinate", kTruss + "*NODE\n3, 1e999, 0., 0.\n",
         "line 7: the number '1e999' is out of range or not a number", 3, 1},
        {"a Fortran exponent out of range", kTruss + "*NODE\n3, 1.D400, 0., 0.\n",
         "line 7: the number '1.E400' is out of range or not a number", 3, 1},
        {"an infinite material value", kTruss + "*MATERIAL, NAME=A\n*ELASTIC\n-inf, 0.3\n",
         "line 8: the number '-inf' is out of range or not a number", 2, 1},
        {"an overflowing parameter", kTruss + "*STEP, INC=99999999999\n*STATIC\n*END STEP\n",
         "line 6: the number '99999999999' is out of range or not a number", 2, 1},
        {"a word as a coordinate", kTruss + "*NODE\n3, x, 0., 0.\n",
         "line 7: the number 'x' is out of range or not a number", 3, 1},
        {"a coordinate with two points", kTruss + "*NODE\n3, 1.2.3, 0., 0.\n",
         "line 7: the number '1.2.3' is out of range or not a number", 3, 1},
        {"a word as a load value", kTruss + "*STEP\n*STATIC\n*CLOAD\n2, 1, x\n*END STEP\n",
         "line 9: the number 'x' is out of range or not a number", 2, 1},
        {"a boundary value with two points",
         kTruss + "*STEP\n*STATIC\n*BOUNDARY\n2, 1, 1, 1.2.3\n*END STEP\n",
         "line 9: the number '1.2.3' is out of range or not a number", 2, 1},
        {"a negative centrifugal magnitude",
         kTruss + "*STEP\n*STATIC\n*DLOAD\nE1, CENTRIF, -10., 0., 0., 0., 0., 0., 1.\n*END STEP\n",
         "line 9: the centrifugal load magnitude '-10.' is negative", 2, 1},
        {"node id 0", kTruss + "*NODE\n0, 1., 1., 0.\n",
         "line 7: the node id '0' is not a number from 1 to 2147483647", 2, 1},
        {"a negative node id", kTruss + "*NODE\n-3, 1., 1., 0.\n",
         "line 7: the node id '-3' is not a number from 1 to 2147483647", 2, 1},
        {"a node without an id", kTruss + "*NODE\nX, 1., 1., 0.\n",
         "line 7: the node id 'X' is not a number from 1 to 2147483647", 2, 1},
        {"element id 0", kTruss + "*ELEMENT, TYPE=T3D2\n0, 1, 2\n",
         "line 7: the element id '0' is not a number from 1 to 2147483647", 2, 1},
        {"a negative element id", kTruss + "*ELEMENT, TYPE=T3D2\n-5, 1, 2\n",
         "line 7: the element id '-5' is not a number from 1 to 2147483647", 2, 1},
        {"an element id beyond int", kTruss + "*ELEMENT, TYPE=T3D2\n4294967297, 1, 2\n",
         "line 7: the element id '4294967297' is not a number from 1 to 2147483647", 2, 1},
        {"a parameter value longer than the limit",
         kTruss + "*MATERIAL, NAME=" + longName + "\n*DENSITY\n1.\n",
         "line 6: a parameter value is longer than 256 characters", 2, 1},
        {"a data line longer than the limit",
         kTruss + "*NSET, NSET=S\n" + std::string(300, '1') + "\n",
         "line 7: the data line is longer than 256 characters", 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ParsedDeck d;
        EXPECT_EQ(d.Parse(c.deck), kDeckRefused) << d.out;
        EXPECT_EQ(d.Count(std::string("  ...ERROR : deck.inp, ") + c.message), 1) << d.out;
        EXPECT_EQ(d.state.counters.nodes, c.nodes);
        EXPECT_EQ(d.state.counters.elements, c.elements);
        EXPECT_EQ(d.nodes.FindNode(0), nullptr);
        EXPECT_EQ(d.nodes.FindNode(-3), nullptr);
    }
}

// What looks close but is sound reads as before: hexadecimal reals as C reads them, a tiny
// number as zero, words that only begin like "inf" or "nan" as names, a name of exactly the
// limit kept whole, a long line of blanks.
TEST(RefusedLines, SoundValuesStillRead) {
    ParsedDeck d;
    const std::string name(256, 'N');
    const std::string deck = kTruss +
                             "*NODE\n3, 0x1p3, 1e-999, -0X.8P1\n"
                             "*NSET, NSET=INFO\n1\n"
                             "*NSET, NSET=" +
                             name +
                             "\nINFO, 2\n"
                             "*NSET, NSET=PAD\n     1     2" +
                             std::string(400, ' ') + "\n";
    EXPECT_EQ(d.Parse(deck), kDeckAccepted) << d.out;
    EXPECT_FALSE(Has(d.out, "ERROR")) << d.out;
    const abrNodeView node = d.nodes.FindNode(3);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->Coordinates().At(0), 8.0);
    EXPECT_EQ(node->Coordinates().At(1), 0.0);
    EXPECT_EQ(node->Coordinates().At(2), -1.0);
    const abrNodeSet* whole = d.nodes.NodeSetByName(name);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->Ids(), (std::vector<int>{1, 2}));
}

// Two names that differ only past the limit would have become one, and an element would have
// taken the other's material: both lines are refused instead.
TEST(RefusedLines, LongNamesAreNeverCutIntoOne) {
    ParsedDeck d;
    const std::string stem(256, 'S');
    const std::string deck = kTruss + "*SOLID SECTION, ELSET=E, MATERIAL=" + stem + "STEEL\n" +
                             "*MATERIAL, NAME=" + stem + "ALU\n*DENSITY\n2.7e-9\n" +
                             "*MATERIAL, NAME=" + stem + "STEEL\n*DENSITY\n7.85e-9\n";
    EXPECT_EQ(d.Parse(deck), kDeckRefused);
    EXPECT_EQ(d.Count("  ...ERROR : deck.inp, line 6: a parameter value is longer than 256 "
                      "characters"),
              1)
        << d.out;
    EXPECT_EQ(d.Count("  ...ERROR : deck.inp, line 7: a parameter value is longer than 256 "
                      "characters"),
              1);
    EXPECT_EQ(d.Count("  ...ERROR : deck.inp, line 10: a parameter value is longer than 256 "
                      "characters"),
              1);
}

// Generation is bounded by what a line may make and by the ids an int holds: a line beyond
// either is refused whole, before anything is made.
TEST(RefusedLines, GenerationBeyondItsBoundMakesNothing) {
    struct Case {
        const char* label;
        std::string deck;
        const char* message;
        int nodes;
        int elements;
    };
    const std::string ends = "*NODE\n1, 0., 0., 0.\n2000000000, 1., 0., 0.\n";
    const std::string pairs =
        "*NODE, NSET=A\n1, 0., 0., 0.\n*NODE, NSET=B\n2000000001, 1., 0., 0.\n";
    const Case cases[] = {
        {"*NGEN over two billion ids", ends + "*NGEN\n1, 2000000000\n",
         "line 5: the line would generate 1999999998 nodes; one line may generate at most "
         "10000000",
         2, 0},
        {"*NFILL over two billion ids", pairs + "*NFILL\nA, B, 2000000000\n",
         "line 6: the line would generate 1999999999 nodes; one line may generate at most "
         "10000000",
         2, 0},
        {"*ELGEN with a count beyond the bound",
         kTruss + "*ELGEN\n1, 100000, 1, 1, 100000, 1, 100000\n",
         "line 7: the line would generate 10000000000 elements; one line may generate at most "
         "10000000",
         2, 1},
        {"*ELGEN past the largest id", kTruss + "*ELGEN\n1, 3, 1, 2000000000\n",
         "line 7: *ELGEN would make an element or node id outside 1 to 2147483647", 2, 1},
        {"*ELGEN below id 1", kTruss + "*ELGEN\n1, 3, 1, -1\n",
         "line 7: *ELGEN would make an element or node id outside 1 to 2147483647", 2, 1},
        {"*ELGEN to node ids past the largest", kTruss + "*ELGEN\n1, 3, 2000000000, 1\n",
         "line 7: *ELGEN would make an element or node id outside 1 to 2147483647", 2, 1},
        {"*NSET GENERATE", kTruss + "*NSET, NSET=S, GENERATE\n1, 2000000000\n",
         "line 7: the line would generate 2000000000 set ids; one line may generate at most "
         "100000000",
         2, 1},
        {"*ELSET GENERATE", kTruss + "*ELSET, ELSET=S, GENERATE\n1, 2000000000, 1\n",
         "line 7: the line would generate 2000000000 set ids; one line may generate at most "
         "100000000",
         2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ParsedDeck d;
        EXPECT_EQ(d.Parse(c.deck), kDeckRefused) << d.out;
        EXPECT_EQ(d.Count(std::string("  ...ERROR : deck.inp, ") + c.message), 1) << d.out;
        EXPECT_EQ(d.state.counters.nodes, c.nodes);
        EXPECT_EQ(d.state.counters.elements, c.elements);
    }

    // Within the bounds the same keywords still generate.
    ParsedDeck d;
    EXPECT_EQ(d.Parse("*NODE\n1, 0., 0., 0.\n11, 1., 0., 0.\n*NGEN\n1, 11\n"
                      "*NSET, NSET=S, GENERATE\n1, 1000000, 1\n"),
              kDeckAccepted)
        << d.out;
    EXPECT_EQ(d.state.counters.nodes, 11);
    ASSERT_NE(d.nodes.NodeSetByName("S"), nullptr);
    EXPECT_EQ(d.nodes.NodeSetByName("S")->Ids().size(), 1000000u);
}
