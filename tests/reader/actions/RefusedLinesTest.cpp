#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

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
// answers kDeckRefused, which keeps the deck from being imported, where the line makes the mesh
// (a node or element line) or is a keyword line.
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
         "line 7: field 2, 'nan', is not a number", 3, 1},
        {"an overflowing coordinate", kTruss + "*NODE\n3, 1e999, 0., 0.\n",
         "line 7: field 2, '1e999', is not a number", 3, 1},
        {"a Fortran exponent out of range", kTruss + "*NODE\n3, 1.D400, 0., 0.\n",
         "line 7: field 2, '1.D400', is not a number", 3, 1},
        {"an overflowing parameter", kTruss + "*STEP, INC=99999999999\n*STATIC\n*END STEP\n",
         "line 6: the number '99999999999' is out of range or not a number", 2, 1},
        {"a word as a coordinate", kTruss + "*NODE\n3, x, 0., 0.\n",
         "line 7: field 2, 'x', is not a number", 3, 1},
        {"a coordinate with two points", kTruss + "*NODE\n3, 1.2.3, 0., 0.\n",
         "line 7: field 2, '1.2.3', is not a number", 3, 1},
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
         "line 7: field 1, '4294967297', is not a whole number", 2, 1},
        {"a negative node of an element", kTruss + "*ELEMENT, TYPE=T3D2\n4, 1, -2\n",
         "line 7: the node '-2' of the element is not a number from 0 to 2147483647", 2, 1},
        {"a negative node on an element's second line",
         kTruss + "*ELEMENT, TYPE=C3D20\n4, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1,\n2, -1, "
                  "2, 1, 2\n",
         "line 8: the node '-1' of the element is not a number from 0 to 2147483647", 2, 1},
        {"a word as an element's node", kTruss + "*ELEMENT, TYPE=T3D2\n4, 1, B\n",
         "line 7: field 3, 'B', is not a whole number", 2, 1},
        {"a node number beyond int", kTruss + "*ELEMENT, TYPE=T3D2\n4, 1, 4294967297\n",
         "line 7: field 3, '4294967297', is not a whole number", 2, 1},
        {"a parameter value longer than the limit",
         kTruss + "*MATERIAL, NAME=" + longName + "\n*DENSITY\n1.\n",
         "line 6: a parameter value is longer than 256 characters", 2, 1},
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

// The items of every load block of the first step, in deck order.
std::vector<abrLoadItem> LeftOutStepItems(const ParsedDeck& deck) {
    std::vector<abrLoadItem> items;
    if (deck.history.Steps().empty()) {
        return items;
    }
    for (const abrLoadBC& block : deck.history.Steps()[0].Loads()) {
        items.insert(items.end(), block.Items().begin(), block.Items().end());
    }
    return items;
}

// Elsewhere a refused data line is left out: named with its file and line, counted in the
// summary's Passed over row, nothing of it kept, and the parse goes on to import the rest, the
// lines around it included.
TEST(RefusedLines, OtherLinesAreLeftOutAndTheParseGoesOn) {
    struct Case {
        const char* label;
        std::string deck;
        const char* message;             // the listing line, after "  ...ERROR : deck.inp, "
        std::vector<double> magnitudes;  // of the step's load items that were kept
    };
    const Case cases[] = {
        {"a word as a load value",
         kTruss + "*STEP\n*STATIC\n*CLOAD\n2, 1, x\n2, 2, 5.\n*END STEP\n",
         "line 9: field 3, 'x', is not a number",
         {5.0}},
        {"a load value beyond a double",
         kTruss + "*STEP\n*STATIC\n*CLOAD\n2, 1, 1e999\n2, 2, 5.\n*END STEP\n",
         "line 9: field 3, '1e999', is not a number",
         {5.0}},
        {"a boundary value with two points",
         kTruss + "*STEP\n*STATIC\n*BOUNDARY\n1, 1, 3\n2, 1, 1, 1.2.3\n*END STEP\n",
         "line 10: field 4, '1.2.3', is not a number",
         {0.0}},
        {"a NaN boundary value in fixed columns",
         kTruss + "*STEP\n*STATIC\n*BOUNDARY\n    2    1    1       nan\n*END STEP\n",
         "line 9: field 4, 'nan', is not a number",
         {}},
        {"a word as a pressure",
         kTruss + "*STEP\n*STATIC\n*DLOAD\n1, P, x\n1, P, 5.\n*END STEP\n",
         "line 9: field 3, 'x', is not a number",
         {5.0}},
        {"a word in a gravity direction",
         kTruss + "*STEP\n*STATIC\n*DLOAD\n1, GRAV, 9.81, 0., y, -1.\n1, GRAV, 9.81, 0., 0., -1.\n"
                  "*END STEP\n",
         "line 9: field 5, 'y', is not a number",
         {9.81}},
        {"a word as a pipe pressure's height",
         kTruss + "*STEP\n*STATIC\n*DLOAD\n1, HPE, 5., 0., h, 0.1\n1, HPE, 4., 0., 1., 0.1\n"
                  "*END STEP\n",
         "line 9: field 5, 'h', is not a number",
         {4.0}},
        {"a word as a pipe's diameter, its end condition read on",
         kTruss + "*STEP\n*STATIC\n*DLOAD\n1, PE, 5., d, OPEN\n1, PI, 3., 0.1, OPEN\n"
                  "*END STEP\n",
         "line 9: field 4, 'd', is not a number",
         {3.0}},
        {"a word as a contact interference",
         kTruss + "*STEP\n*STATIC\n*CONTACT INTERFERENCE\nsa, sb, gap\n*END STEP\n",
         "line 9: field 3, 'GAP', is not a number",
         {}},
        {"a word as a concentrated flux",
         kTruss + "*STEP\n*HEAT TRANSFER\n*CFLUX\n2, 11, abc\n2, 11, 3.\n*END STEP\n",
         "line 9: field 3, 'abc', is not a number",
         {3.0}},
        {"a word as a distributed flux",
         kTruss + "*STEP\n*HEAT TRANSFER\n*DFLUX\n1, BF, q\n1, BF, 2.\n*END STEP\n",
         "line 9: field 3, 'q', is not a number",
         {2.0}},
        {"a word as a temperature",
         kTruss + "*STEP\n*STATIC\n*TEMPERATURE\n2, hot\n1, 50.\n*END STEP\n",
         "line 9: field 2, 'hot', is not a number",
         {0.0}},
        // (A word there names a *FILM PROPERTY.)
        {"a misspelt number as a film coefficient",
         kTruss + "*STEP\n*HEAT TRANSFER\n*FILM\n1, F1, 20., 5.O\n1, F1, 20., 5.\n*END STEP\n",
         "line 9: field 4, '5.O', is not a number",
         {0.0}},
        {"a negative centrifugal magnitude",
         kTruss + "*STEP\n*STATIC\n*DLOAD\nE1, CENTRIF, -10., 0., 0., 0., 0., 0., 1.\n"
                  "E1, GRAV, 9.81, 0., 0., -1.\n*END STEP\n",
         "line 9: the centrifugal load magnitude '-10.' is negative",
         {9.81}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ParsedDeck d;
        EXPECT_EQ(d.Parse(c.deck), kDeckAccepted) << d.out;
        EXPECT_EQ(d.Count(std::string("  ...ERROR : deck.inp, ") + c.message), 1) << d.out;
        EXPECT_EQ(d.listing.Fates().NotHeld(), 1);
        std::vector<double> kept;
        for (const abrLoadItem& item : LeftOutStepItems(d)) {
            kept.push_back(item.Magnitude());
        }
        EXPECT_EQ(kept, c.magnitudes);
        EXPECT_EQ(d.state.counters.nodes, 2);
        EXPECT_EQ(d.state.counters.elements, 1);
    }

    // Material and set lines: the line goes, the block's other lines stay.
    ParsedDeck d;
    const std::string deck = kTruss +
                             "*MATERIAL, NAME=A\n*ELASTIC\n-inf, 0.3\n*DENSITY\n7.8e-9\n"
                             "*NSET, NSET=S\n1\n" +
                             std::string(300, '1') + "\n2\n";
    EXPECT_EQ(d.Parse(deck), kDeckAccepted) << d.out;
    EXPECT_EQ(d.Count("  ...ERROR : deck.inp, line 8: field 1, '-inf', is not a number"), 1)
        << d.out;
    EXPECT_EQ(d.Count("  ...ERROR : deck.inp, line 13: the data line is longer than 256 "
                      "characters"),
              1)
        << d.out;
    // The two lines, and the *ELASTIC block that keeps none of its lines, at its keyword line.
    EXPECT_EQ(d.listing.Fates().NotHeld(), 3);
    const abrNodeSet* set = d.nodes.NodeSetByName("S");
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->Ids(), (std::vector<int>{1, 2}));
}

// A field of a material table, an amplitude or a section that should be a number and is not
// ("x", "1.2.3", "12ABC") leaves its line out with the field named; never read as 0 or as the
// number it begins with. The block's other lines are kept.
TEST(RefusedLines, AFieldThatIsNoNumberLeavesItsLineOut) {
    struct Case {
        const char* label;
        std::string deck;
        const char* message;  // the listing line, after "  ...ERROR : deck.inp, "
        std::vector<double> kept;
    };
    const auto materialValues = [](ParsedDeck& d) {
        d.actions.EndOfDeck();
        const auto& blocks = d.materials.Materials().at(0).Blocks();
        return blocks.empty() ? std::vector<double>() : blocks[0].Values();
    };
    const Case materials[] = {
        {"a word in an elastic row",
         "*MATERIAL, NAME=M\n*ELASTIC\n210000., x\n",
         "line 3: field 2, 'x', is not a number",
         {}},
        {"a plastic row with two points",
         "*MATERIAL, NAME=M\n*PLASTIC\n250., 0.\n300., 1.2.3\n400., 0.2\n",
         "line 4: field 2, '1.2.3', is not a number",
         {250.0, 0.0, 400.0, 0.2}},
        {"a number run into letters, in fixed columns",
         "*MATERIAL, NAME=M\n*DENSITY\n    7.8e-9     12ABC\n2.7e-9\n",
         "line 3: field 2, '12ABC', is not a number",
         {2.7e-9}},
        {"a word in a test-data row",
         "*MATERIAL, NAME=M\n*UNIAXIAL TEST DATA\n1.0, x\n2.0, 0.5\n",
         "line 3: field 2, 'x', is not a number",
         {2.0, 0.5}},
    };
    for (const Case& c : materials) {
        SCOPED_TRACE(c.label);
        ParsedDeck d;
        EXPECT_EQ(d.Parse(c.deck), kDeckAccepted) << d.out;
        EXPECT_EQ(d.Count(std::string("  ...ERROR : deck.inp, ") + c.message), 1) << d.out;
        // A block that keeps none of its lines is left out whole, said at its keyword line.
        EXPECT_EQ(d.listing.Fates().NotHeld(), c.kept.empty() ? 2 : 1);
        EXPECT_EQ(materialValues(d), c.kept);
    }

    ParsedDeck amplitude;
    EXPECT_EQ(amplitude.Parse("*AMPLITUDE, NAME=A1\n0., 0., 1., 1O.\n2., 3.\n"), kDeckAccepted);
    EXPECT_EQ(amplitude.Count("  ...ERROR : deck.inp, line 2: field 4, '1O.', is not a number"), 1)
        << amplitude.out;
    EXPECT_EQ(amplitude.history.AmplitudeValues("A1"), (std::vector<double>{2.0, 3.0}));

    // Section values: the line goes, and so the section keeps no made-up thickness; a composite
    // layer line still takes its material name.
    ParsedDeck section;
    EXPECT_EQ(section.Parse("*SHELL SECTION, ELSET=A, MATERIAL=M\nthick, 5\n"
                            "*SOLID SECTION, ELSET=B, MATERIAL=M\n2.5x\n"
                            "*MASS, ELSET=C\n1.0.0\n"
                            "*SHELL SECTION, ELSET=D, COMPOSITE\n1., 3, STEEL, 45.\n"
                            "*SHELL SECTION, ELSET=E, MATERIAL=M\n 1.5  5\n"),
              kDeckAccepted);
    EXPECT_EQ(section.Count("  ...ERROR : deck.inp, line 2: field 1, 'thick', is not a number"), 1)
        << section.out;
    EXPECT_EQ(section.Count("  ...ERROR : deck.inp, line 4: field 1, '2.5x', is not a number"), 1);
    EXPECT_EQ(section.Count("  ...ERROR : deck.inp, line 6: field 1, '1.0.0', is not a number"), 1);
    // Three lines left out; the line without a comma (below) is held in another reading.
    EXPECT_EQ(section.listing.Fates().Count(PelmorOrvia::Fate::kLeftOut), 3);
    EXPECT_EQ(section.listing.Fates().Count(PelmorOrvia::Fate::kChanged), 1);
    EXPECT_FALSE(Has(section.out, "line 8")) << section.out;
    // A line without a comma is one field to the solver ("1.55"): read in its columns, named.
    EXPECT_EQ(section.Count("  ...WARNING : deck.inp, line 10: *SHELL SECTION data line has no "
                            "comma: the solver reads it as the one field '1.55', the import as 2 "
                            "fields parted by blanks"),
              1)
        << section.out;

    // Orientation points and rotations: a word never turns a material's axes.
    ParsedDeck orientation;
    EXPECT_EQ(orientation.Parse("*ORIENTATION, NAME=OR1\n1., 0., 0., O., 1., 0.\n3, 30.\n"),
              kDeckAccepted);
    EXPECT_EQ(orientation.Count("  ...ERROR : deck.inp, line 2: field 4, 'O.', is not a number"), 1)
        << orientation.out;
    EXPECT_EQ(orientation.listing.Fates().NotHeld(), 1);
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

// Every line within its own bound, the deck as a whole still is bounded: each generating keyword
// adds to the deck's total of nodes and elements, or of set ids, and the line that would carry
// the total past its bound is refused and named, making nothing. What a line asks for is added up
// from the text before the deck is read, the sets it names by what the text says they hold at
// least: such a deck is refused at its crossing line with nothing made at all (0 nodes and
// elements). The nodes of an element set (*NSET, ELSET=) need the model and are counted as they
// are read. The bounds are lowered here (30 nodes and elements, 50 set ids) so that small decks
// reach them.
TEST(RefusedLines, TheWholeDecksGenerationIsBounded) {
    struct Case {
        const char* label;
        std::string deck;
        int line;  // the line that crosses the bound
        std::string message;
        int nodes;  // what the parse made
        int elements;
    };
    const auto recordsTo = [](int total) {
        return "the line would bring the nodes and elements the deck generates to " +
               std::to_string(total) + "; a deck may generate at most 30";
    };
    const auto setIdsTo = [](int total) {
        return "the line would bring the set ids the deck generates to " + std::to_string(total) +
               "; a deck may generate at most 50";
    };
    const std::string ngenEnds =
        "*NODE\n1, 0., 0., 0.\n21, 1., 0., 0.\n101, 0., 1., 0.\n121, 1., 1., 0.\n";
    const std::string fillSets = "*NODE, NSET=A\n1, 0., 0., 0.\n*NODE, NSET=B\n21, 1., 0., 0.\n";
    const auto ncopyBy = [](int change) {
        return "*NCOPY, OLD SET=A, CHANGE NUMBER=" + std::to_string(change) +
               ", SHIFT, MULTIPLE=20\n0, 0, 1\n0, 0, 0, 0, 0, 1, 0\n";
    };
    const auto elcopyBy = [](int shift) {
        return "*ELCOPY, ELEMENT SHIFT=" + std::to_string(shift) +
               ", SHIFT NODES=2, OLD SET=A, NEW SET=C" + std::to_string(shift) + "\n";
    };
    const Case cases[] = {
        {"*NGEN", ngenEnds + "*NGEN\n1, 21\n101, 121\n", 8, recordsTo(38), 0, 0},
        {"*NFILL", fillSets + "*NFILL\nA, B, 20\nA, B, 20\n", 7, recordsTo(38), 0, 0},
        {"*NCOPY", fillSets + ncopyBy(100) + ncopyBy(10000), 8, recordsTo(40), 0, 0},
        {"*ELGEN",
         kTruss + "*ELGEN\n1, 20, 0, 1\n*ELEMENT, TYPE=T3D2\n100, 1, 2\n*ELGEN\n100, 20\n", 11,
         recordsTo(40), 0, 0},
        {"*ELCOPY", kTruss + "*ELGEN, ELSET=A\n1, 12, 0, 1\n" + elcopyBy(1000) + elcopyBy(2000), 9,
         recordsTo(36), 0, 0},
        {"*NSET, GENERATE", kTruss + "*NSET, NSET=S, GENERATE\n1, 30\n1, 30\n", 8, setIdsTo(60), 0,
         0},
        {"*ELSET, GENERATE",
         kTruss + "*ELSET, ELSET=S, GENERATE\n1, 30\n*ELSET, ELSET=T, GENERATE\n1, 30\n", 9,
         setIdsTo(60), 0, 0},
        {"*NSET naming a set", kTruss + "*NSET, NSET=S, GENERATE\n1, 30\n*NSET, NSET=T\n5, S\n", 9,
         setIdsTo(60), 0, 0},
        {"*ELSET naming a set",
         kTruss + "*ELSET, ELSET=S, GENERATE\n1, 30\n*ELSET, ELSET=T\n5, S\n", 9, setIdsTo(60), 0,
         0},
        {"*NSET, ELSET=",
         kTruss + "*NSET, NSET=P, GENERATE\n1, 49\n*ELSET, ELSET=E\n1\n*NSET, NSET=Q, ELSET=E\n",
         10, setIdsTo(51), 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ParsedDeck d;
        d.actions.SetDeckGenerationBounds(30, 50);
        EXPECT_EQ(d.Parse(c.deck), kDeckRefused) << d.out;
        EXPECT_EQ(
            d.Count("  ...ERROR : deck.inp, line " + std::to_string(c.line) + ": " + c.message), 1)
            << d.out;
        EXPECT_EQ(d.out.find("...ERROR"), d.out.rfind("...ERROR")) << d.out;  // only that one
        EXPECT_EQ(d.state.counters.nodes, c.nodes);
        EXPECT_EQ(d.state.counters.elements, c.elements);
    }

    // A deck within both bounds reads whole, and the next parse starts from zero again.
    ParsedDeck d;
    d.actions.SetDeckGenerationBounds(30, 50);
    const std::string within = ngenEnds + "*NGEN\n1, 21\n*NSET, NSET=S, GENERATE\n1, 50\n";
    EXPECT_EQ(d.Parse(within), kDeckAccepted) << d.out;
    EXPECT_EQ(d.state.counters.nodes, 23);
    EXPECT_EQ(d.Parse(within), kDeckAccepted) << d.out;

    // A set is counted by what it holds, not by how often its ids are given: A and B hold one
    // node each though each node is defined twice (19 nodes filled, not 38), S holds 10 ids
    // though its range is given twice, and naming S twice and T once brings the set ids to 50.
    const std::string named =
        "*NODE, NSET=A\n1, 0., 0., 0.\n1, 0., 0., 0.\n*NODE, NSET=B\n21, 1., 0., 0.\n"
        "21, 1., 0., 0.\n*NFILL\nA, B, 20\n*NSET, NSET=S, GENERATE\n1, 10\n1, 10\n"
        "*NSET, NSET=T\nS, S\n*NSET, NSET=U\nT\n";
    ParsedDeck sets;
    sets.actions.SetDeckGenerationBounds(30, 50);
    EXPECT_EQ(sets.Parse(named), kDeckAccepted) << sets.out;
    EXPECT_EQ(sets.state.counters.nodes, 23);  // four node lines and 19 filled
    ASSERT_NE(sets.nodes.NodeSetByName("U"), nullptr);
    EXPECT_EQ(sets.nodes.NodeSetByName("U")->Ids().size(), 10u);
}

// Every way a set gets members is counted before anything is made: a set of 6 members built by
// each source, then copied, asks for what the copy makes, and a bound one below that refuses the
// deck at the copying line with nothing made (no node or element of the deck either); at the
// bound the deck reads. A set built over several lines or blocks counts each of its members.
TEST(RefusedLines, EverySetSourceIsCountedBeforeAnythingIsMade) {
    const std::string nodes =
        "*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 2., 0., 0.\n4, 3., 0., 0.\n"
        "5, 4., 0., 0.\n6, 5., 0., 0.\n7, 6., 0., 0.\n8, 7., 0., 0.\n";
    const std::string copyNodes =
        "*NCOPY, OLD SET=S, CHANGE NUMBER=1000, SHIFT, MULTIPLE=5\n0, 0, 1\n";
    const std::string copyElements = "*ELCOPY, ELEMENT SHIFT=1000, SHIFT NODES=1, OLD SET=S\n";
    struct Case {
        const char* label;
        std::string source;  // builds S with 6 members
        bool elements;       // S is an element set
        int made;            // what the source itself generates
    };
    const Case cases[] = {
        {"*NODE, NSET=",
         "*NODE, NSET=S\n11, 0., 1., 0.\n12, 0., 2., 0.\n13, 0., 3., 0.\n14, 0., 4., 0.\n"
         "15, 0., 5., 0.\n16, 0., 6., 0.\n",
         false, 0},
        {"*NSET over lines", "*NSET, NSET=S\n1, 2\n3, 4\n5, 6\n", false, 0},
        {"*NSET over blocks", "*NSET, NSET=S\n1, 2, 3\n*NSET, NSET=S\n4, 5, 6\n", false, 0},
        {"*NSET, GENERATE over lines", "*NSET, NSET=S, GENERATE\n1, 3\n4, 6\n", false, 0},
        {"*NSET naming a set", "*NSET, NSET=A\n1, 2, 3, 4, 5, 6\n*NSET, NSET=S\nA\n", false, 0},
        {"*NGEN, NSET=", "*NGEN, NSET=S\n1, 6\n", false, 4},
        {"*NFILL, NSET=", "*NSET, NSET=A\n1\n*NSET, NSET=B\n6\n*NFILL, NSET=S\nA, B, 5, 1\n", false,
         4},
        {"*NCOPY, NEW SET=",
         "*NSET, NSET=A\n1, 2, 3, 4, 5, 6\n"
         "*NCOPY, OLD SET=A, NEW SET=S, CHANGE NUMBER=100, SHIFT\n0, 0, 1\n",
         false, 6},
        {"*ELEMENT, ELSET=",
         "*ELEMENT, TYPE=T3D2, ELSET=S\n1, 1, 2\n2, 2, 3\n3, 3, 4\n4, 4, 5\n5, 5, 6\n6, 6, 7\n",
         true, 0},
        {"*ELEMENT, ELSET= on continued lines",
         "*ELEMENT, TYPE=T3D2, ELSET=S\n1,\n1, 2\n2, 2,\n3\n3, 3, 4\n4, 4, 5\n5, 5, 6\n6, 6, 7\n",
         true, 0},
        {"*ELSET over lines", "*ELSET, ELSET=S\n1, 2\n3, 4\n5, 6\n", true, 0},
        {"*ELSET over blocks", "*ELSET, ELSET=S\n1, 2, 3\n*ELSET, ELSET=S\n4, 5, 6\n", true, 0},
        {"*ELSET, GENERATE over lines", "*ELSET, ELSET=S, GENERATE\n1, 3\n4, 6\n", true, 0},
        {"*ELSET naming a set", "*ELSET, ELSET=A\n1, 2, 3, 4, 5, 6\n*ELSET, ELSET=S\nA\n", true, 0},
        {"*ELGEN, ELSET=", "*ELEMENT, TYPE=T3D2\n1, 1, 2\n*ELGEN, ELSET=S\n1, 6, 1, 1\n", true, 6},
        {"*ELCOPY, NEW SET=",
         "*ELEMENT, TYPE=T3D2, ELSET=A\n1, 1, 2\n2, 2, 3\n3, 3, 4\n4, 4, 5\n5, 5, 6\n6, 6, 7\n"
         "*ELCOPY, ELEMENT SHIFT=100, SHIFT NODES=1, OLD SET=A, NEW SET=S\n",
         true, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string deck = nodes + c.source + (c.elements ? copyElements : copyNodes);
        const int copies = c.elements ? 6 : 30;
        const int line =
            1 + static_cast<int>(std::count(deck.begin(), deck.end(), '\n')) - (c.elements ? 1 : 2);
        ParsedDeck d;
        d.actions.SetDeckGenerationBounds(c.made + copies - 1, 1000);
        EXPECT_EQ(d.Parse(deck), kDeckRefused) << d.out;
        EXPECT_EQ(d.Count("  ...ERROR : deck.inp, line " + std::to_string(line) +
                          ": the line would bring the nodes and elements the deck generates to " +
                          std::to_string(c.made + copies) + "; a deck may generate at most " +
                          std::to_string(c.made + copies - 1)),
                  1)
            << d.out;
        EXPECT_EQ(d.state.counters.nodes, 0);
        EXPECT_EQ(d.state.counters.elements, 0);
        EXPECT_EQ(d.nodes.NodeBlockCount(), 0);

        ParsedDeck within;
        within.actions.SetDeckGenerationBounds(c.made + copies, 1000);
        EXPECT_EQ(within.Parse(deck), kDeckAccepted) << within.out;
    }
}

// What the load, boundary, equation and surface lines stand for is bounded over the whole deck
// like generation: a line naming a set or a surface counts each of its targets, and the line
// that would carry the deck's total past the bound is refused, named, and keeps nothing. Every
// load keyword counts, in model data and in every step alike. Each set and surface below stands
// for 3 targets: the *SURFACE line 3, the first load line 6 in all, and the second crosses a
// bound lowered to 8.
TEST(RefusedLines, WhatTheDecksLoadLinesExpandToIsBounded) {
    const std::string mesh =
        "*NODE, NSET=S\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 2., 0., 0.\n"
        "*ELEMENT, TYPE=CPS3, ELSET=E\n1, 1, 2, 3\n2, 1, 2, 3\n3, 1, 2, 3\n"
        "*SURFACE, TYPE=ELEMENT, NAME=F\nE, S1\n";
    struct Case {
        const char* keyword;
        const char* line;  // a line on the set or surface, written twice
    };
    const Case cases[] = {
        {"*BOUNDARY", "S, 1, 3, 0."},
        {"*CLOAD", "S, 1, 1."},
        {"*TEMPERATURE", "S, 20."},
        {"*CFLUX", "S, 11, 1."},
        {"*CFILM", "S, 20., 5."},
        {"*DLOAD", "E, P1, 1."},
        {"*DSLOAD", "F, P, 1."},
        {"*DFLUX", "E, S1, 1."},
        {"*SFILM", "F, F1, 20., 5."},
        {"*RADIATE", "F, R1, 20., .5"},
        {"*EQUATION", "2\nS, 1, 1., 3, 2, -1."},
        {"*SURFACE, TYPE=ELEMENT, NAME=G", "E, S2"},
    };
    const std::string crosses =
        "the line stands for 3 targets and would bring what the deck's "
        "load, boundary, equation and surface lines expand to to 9; a "
        "deck may expand to at most 8";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        const std::string keyword = c.keyword;
        const bool modelData = keyword == "*EQUATION" || keyword.rfind("*SURFACE", 0) == 0;
        const std::string block = std::string(c.keyword) + "\n" + c.line + "\n";
        // Once in each of two steps (model-data keywords twice before the step).
        const std::string deck =
            mesh + (modelData ? block + block + "*STEP\n*STATIC\n*END STEP\n"
                              : "*STEP\n*STATIC\n" + block + "*END STEP\n*STEP\n*STATIC\n" + block +
                                    "*END STEP\n");
        const int crossing = keyword == "*EQUATION" ? 16 : modelData ? 14 : 19;
        ParsedDeck d;
        d.actions.SetDeckLoadTargetBound(8);
        EXPECT_EQ(d.Parse(deck), kDeckRefused) << d.out;
        EXPECT_EQ(
            d.Count("  ...ERROR : deck.inp, line " + std::to_string(crossing) + ": " + crosses), 1)
            << d.out;
        EXPECT_EQ(d.out.find("...ERROR"), d.out.rfind("...ERROR")) << d.out;  // only that one
        EXPECT_EQ(d.state.loadTargets, 6);
        if (!modelData) {
            // The crossing line kept nothing; the first one stays.
            ASSERT_EQ(d.history.StepCount(), 2);
            int firstLine = 0;
            for (const abrStep& step : d.history.Steps()) {
                for (const abrLoadBC& loads : step.Loads()) {
                    for (const abrLoadItem& item : loads.Items()) {
                        EXPECT_NE(item.Line(), crossing);
                        firstLine += item.Line() == 14 ? 1 : 0;
                    }
                }
            }
            EXPECT_GE(firstLine, 1);
        }

        // Within the bound the deck reads whole, and the next parse counts from zero again.
        ParsedDeck within;
        within.actions.SetDeckLoadTargetBound(9);
        EXPECT_EQ(within.Parse(deck), kDeckAccepted) << within.out;
        EXPECT_EQ(within.Parse(deck), kDeckAccepted) << within.out;
        EXPECT_EQ(within.state.loadTargets, 9);
    }
}

// Targets are counted in 64 bits: a surface of 21,475 lines, each naming a set of 100,000
// elements, stands for 2,147,500,000 faces, and a load on it for as many targets, past what an
// int holds. Counted in an int the sums wrap below zero, pass the bound, and the loads vanish
// in the import.
TEST(RefusedLines, TargetsAreCountedPastAnInt) {
    std::string deck = "*ELSET, ELSET=E, GENERATE\n1, 100000\n*SURFACE, TYPE=ELEMENT, NAME=F\n";
    for (int i = 0; i < 21475; ++i) {
        deck += "E, S1\n";
    }
    const int line = 21475 + 7;
    deck += "*STEP\n*STATIC\n*DSLOAD\nF, P, 1.\n*END STEP\n";
    ParsedDeck d;
    d.actions.SetDeckLoadTargetBound(3'000'000'000);
    EXPECT_EQ(d.Parse(deck), kDeckRefused);
    EXPECT_EQ(d.Count("  ...ERROR : deck.inp, line " + std::to_string(line) +
                      ": the line stands for 2147500000 targets and would bring what the deck's "
                      "load, boundary, equation and surface lines expand to to 4295000000; a "
                      "deck may expand to at most 3000000000"),
              1)
        << d.out.substr(d.out.size() > 2000 ? d.out.size() - 2000 : 0);
    EXPECT_EQ(d.state.loadTargets, 2'147'500'000);
}
