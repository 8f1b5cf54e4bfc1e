#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ParsedDeck.h"
#include "catalog/ElementNodeCount.h"
#include "reader/parser/DeckParser.h"
#include "reader/records/ParameterText.h"
#include "reader/records/abrParameterId.h"

using namespace PelmorOrvia;

namespace {

// Every stored element as "id:n1 n2 ...", blocks in order.
std::vector<std::string> Elements(const ParsedDeck& deck) {
    std::vector<std::string> out;
    for (int b = 0; b < deck.elements.BlockCount(); ++b) {
        const abrElementBlock& block = deck.elements.BlockAt(b);
        for (int i = 0; i < block.ElementCount(); ++i) {
            const abrElementView element = block.ElementAt(i);
            std::string text = std::to_string(element.Id()) + ":";
            for (int n = 0; n < element.NodeCount(); ++n) {
                text += (n == 0 ? "" : " ") + std::to_string(element.NodeAt(n));
            }
            out.push_back(text);
        }
    }
    return out;
}

// The listing's short-element warnings, in order.
std::vector<std::string> ElementWarnings(const ParsedDeck& deck) {
    std::vector<std::string> warnings;
    std::istringstream lines(deck.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(": Element ") != std::string::npos) {
            warnings.push_back(ParsedDeck::WithoutFate(line));
        }
    }
    return warnings;
}

TEST(ElementNodeCount, PrefixesThenTrailingDigits) {
    struct Case {
        const char* type;
        int nodes;
        bool openBeam;
    };
    const Case cases[] = {
        {"C3D8R", 8, false},   {"C3D20R", 20, false}, {"C3D10M", 10, false}, {"C3D27", 27, false},
        {"SC8R", 8, false},    {"DC2D4", 4, false},   {"S9R5", 9, false},    {"S4R", 4, false},
        {"S3R", 3, false},     {"STRI65", 6, false},  {"CGPE10", 8, false},  {"CGPE5", 3, false},
        {"B31", 2, true},      {"B32H", 3, true},     {"B34", 2, false},     {"DC1D2", 2, true},
        {"SPRING1", 1, false}, {"SPRINGA", 2, false}, {"MASS", 1, false},    {"ROTARYI", 1, false},
        {"GK3D4L", 4, false},  {"XYZ", 0, false},     {"", 0, false},        {"PIPE31", 2, false},
        {"DCOUP3D", 1, false}, {"DCOUP2D", 1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ElementNodeCount(c.type), c.nodes) << c.type;
        EXPECT_EQ(IsOpenBeamType(c.type), c.openBeam) << c.type;
    }
}

TEST(MeshDataLineReaders, ElementLines) {
    struct Case {
        const char* deck;
        std::vector<std::string> elements;
        int counted;
        bool refused;  // a line is refused, so the deck is not imported
    };
    const Case cases[] = {
        // Two lines make one element of 20 nodes, counted once.
        {"*ELEMENT, TYPE=C3D20\n1,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15\n16,17,18,19,20\n",
         {"1:1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20"},
         1,
         false},
        {"*ELEMENT, TYPE=C3D8\n1,1,2,3,4,5,6,7,8,9,10\n", {"1:1 2 3 4 5 6 7 8"}, 1, false},
        // Beams keep the extra node.
        {"*ELEMENT, TYPE=B31\n1, 10, 11, 99\n", {"1:10 11 99"}, 1, false},
        // One-node elements in fixed columns of five, as every line without commas: element 5
        // on node 7; the next line's number alone starts another that never gets its node.
        {"*ELEMENT, TYPE=MASS\n    5    7\n3\n", {"5:7", "3:"}, 2, false},
        {"*ELEMENT, TYPE=MASS\n   12   34\n  567\n    8\n", {"12:34", "567:8"}, 2, false},
        {"*ELEMENT, TYPE=XYZ\n4\n5, 6\n", {"4:", "5:"}, 2, false},
        // A blank field is no node: the solver reads none there (ccx reads garbage or stops),
        // so the line is refused, never read with the next node moved up. A mid-side node
        // left out as 0 stays.
        {"*ELEMENT, TYPE=T3D2\n1,,2,3\n", {}, 0, true},
        {"*ELEMENT, TYPE=C3D8\n1, 1, 5, , 2, 4, 8, 7, 3\n2, 5, 9, 10, 6, 8, 12, 11, 7\n",
         {"2:5 9 10 6 8 12 11 7"},
         1,
         true},
        {"*ELEMENT, TYPE=T3D2\n, 1, 2\n3, 1, 2\n", {"3:1 2"}, 1, true},
        {"*ELEMENT, TYPE=C3D10\n1, 1, 2, 3, 4, 0, 6, 7, 8, 9, 10\n",
         {"1:1 2 3 4 0 6 7 8 9 10"},
         1,
         false},
        // A node that is not a whole number refuses the line and drops its element.
        {"*ELEMENT, TYPE=T3D2\n2,x,4\n3,5,y\n4,5,6\n", {"4:5 6"}, 1, true},
        {"*ELEMENT, TYPE=T3D2\n2,4,12ABC\n3,5,-6\n4,5,1.5\n", {}, 0, true},
        // An element id that is not a whole number refuses the line too.
        {"*ELEMENT, TYPE=T3D2\n12ABC,4,5\nx,4,5\n3,5,6\n", {"3:5 6"}, 1, true},
        // Fixed columns of five for a line without commas.
        {"*ELEMENT, TYPE=CPS4\n    1   11   12   13   14\n", {"1:11 12 13 14"}, 1, false},
        // An id that does not fit drops the element, and so does a node that does not fit.
        {"*ELEMENT, TYPE=T3D2\n99999999999, 1, 2\n2, 99999999999, 3\n", {}, 0, true},
        // Signs, tabs, leading zeros and ten digits read as the long way reads them; a sign
        // alone or a sign after the digits refuses the line.
        {"*ELEMENT, TYPE=T3D2\n+1,\t+2 , 0000000003\n0000000004, 5,6\n",
         {"1:2 3", "4:5 6"},
         2,
         false},
        {"*ELEMENT, TYPE=T3D2\n1, -, 3\n2, 3-, 4\n4, 5, 6\n", {"4:5 6"}, 1, true},
        {"*ELEMENT, TYPE=T3D2\n+, 1, 2\n-0, 1, 2\n4, 5, 6\n", {"4:5 6"}, 1, true},
        // A line ending in a comma goes on with the next line of the block.
        {"*ELEMENT, TYPE=C3D8\n1, 1, 2, 3, 4,\n 5, 6, 7, 8\n2, 8, 7, 6, 5, 4, 3, 2, 1\n",
         {"1:1 2 3 4 5 6 7 8", "2:8 7 6 5 4 3 2 1"},
         2,
         false},
    };
    for (const Case& c : cases) {
        ParsedDeck deck;
        ASSERT_EQ(deck.Parse(c.deck), c.refused ? kDeckRefused : kDeckAccepted)
            << c.deck << deck.out;
        EXPECT_EQ(Elements(deck), c.elements) << c.deck;
        EXPECT_EQ(deck.state.counters.elements, c.counted) << c.deck;
    }
}

// A short line that does not go on (no trailing comma, fewer than 16 fields, at least one node)
// is an element of its own: kept as it stands with a warning naming its line, and the next line
// starts the next element.
TEST(MeshDataLineReaders, ShortElementLineWithinABlock) {
    struct Case {
        const char* deck;
        std::vector<std::string> elements;
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {"*ELEMENT, TYPE=C3D8\n1,1,2,3,4,5,6\n2,7,8,9,10,11,12,13,14\n",
         {"1:1 2 3 4 5 6", "2:7 8 9 10 11 12 13 14"},
         {"  ...WARNING : deck.inp, line 2: Element 1 has 6 of the 8 nodes of type C3D8"}},
        // Fixed columns, a short continuation line of a 27-node element.
        {"*ELEMENT, TYPE=C3D27\n1,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15\n16,17,18\n"
         "    2    1    2    3\n",
         {"1:1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18", "2:1 2 3"},
         {"  ...WARNING : deck.inp, line 2: Element 1 has 18 of the 27 nodes of type C3D27",
          "  ...WARNING : deck.inp, line 4: Element 2 has 3 of the 27 nodes of type C3D27"}},
        // A trailing comma, also before blanks, still continues.
        {"*ELEMENT, TYPE=C3D20\n1,1,2,3,4,5,6,7,8,9,10, \n11,12,13,14,15,16,17,18,19,20\n",
         {"1:1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20"},
         {}},
    };
    for (const Case& c : cases) {
        ParsedDeck deck;
        const bool refused = std::string(c.deck).find("99999999999") != std::string::npos;
        ASSERT_EQ(deck.Parse(c.deck), refused ? kDeckRefused : kDeckAccepted) << c.deck << deck.out;
        EXPECT_EQ(Elements(deck), c.elements) << c.deck;
        EXPECT_EQ(deck.state.counters.elements, static_cast<int>(c.elements.size())) << c.deck;
        EXPECT_EQ(ElementWarnings(deck), c.warnings) << c.deck;
    }
}

// A line ending in a comma takes the element's last nodes from the next line, as the solver
// reads it; a next line that gives more fields than that is another element's line (a node
// left blank at the end of the line before): named at the element's own line.
TEST(MeshDataLineReaders, ContinuationLineGivingMoreIsNamedAtTheElement) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*ELEMENT, TYPE=C3D8\n1, 1, 5, 6, 2, 4, 8, 7,\n"
                         "2, 5, 9, 10, 6, 8, 12, 11, 7\n"),
              kDeckAccepted)
        << deck.out;
    EXPECT_EQ(Elements(deck), (std::vector<std::string>{"1:1 5 6 2 4 8 7 2"}));
    EXPECT_EQ(deck.Count("  ...WARNING : deck.inp, line 2: element 1's line ends with a comma: "
                         "the solver reads its last node from the first field of line 3, which "
                         "gives 9 fields (another element's line?)"),
              1)
        << deck.out;
}

// An element still short of nodes when its *ELEMENT block ends is kept as it stands, with a
// warning naming its line; the lines of the next block make their own elements.
TEST(MeshDataLineReaders, IncompleteElementEndsWithItsBlock) {
    struct Case {
        const char* deck;
        std::vector<std::string> elements;
        std::vector<int> blockSizes;
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {"*ELEMENT, TYPE=C3D8, ELSET=A\n1, 1, 2, 3, 4, 5, 6\n"
         "*ELEMENT, TYPE=C3D6, ELSET=B\n2, 7, 8, 9, 10, 11, 12\n",
         {"1:1 2 3 4 5 6", "2:7 8 9 10 11 12"},
         {1, 1},
         {"  ...WARNING : deck.inp, line 2: Element 1 has 6 of the 8 nodes of type C3D8"}},
        // A block without TYPE still reads with the last type's count.
        {"*ELEMENT, TYPE=C3D8, ELSET=A\n1, 1, 2, 3\n*ELEMENT, TYPE=C3D8, ELSET=B\n"
         "2, 1, 2, 3, 4, 5, 6, 7, 8\n",
         {"1:1 2 3", "2:1 2 3 4 5 6 7 8"},
         {1, 1},
         {"  ...WARNING : deck.inp, line 2: Element 1 has 3 of the 8 nodes of type C3D8"}},
        // Another keyword in between; comment lines count; the line named is the element's first.
        {"** mesh\n*ELEMENT, TYPE=S4\n1, 1, 2,\n 3\n*NSET, NSET=N\n1\n*ELEMENT, TYPE=S4\n"
         "2, 4, 5, 6, 7\n",
         {"1:1 2 3", "2:4 5 6 7"},
         {1, 1},
         {"  ...WARNING : deck.inp, line 3: Element 1 has 3 of the 4 nodes of type S4"}},
        // The last block of the deck, and a one-node type whose node never came.
        {"*ELEMENT, TYPE=MASS\n    5\n*ELEMENT, TYPE=T3D2\n8, 1\n",
         {"5:", "8:1"},
         {1, 1},
         {"  ...WARNING : deck.inp, line 2: Element 5 has 0 of the 1 nodes of type MASS",
          "  ...WARNING : deck.inp, line 4: Element 8 has 1 of the 2 nodes of type T3D2"}},
    };
    for (const Case& c : cases) {
        ParsedDeck deck;
        const bool refused = std::string(c.deck).find("99999999999") != std::string::npos;
        ASSERT_EQ(deck.Parse(c.deck), refused ? kDeckRefused : kDeckAccepted) << c.deck << deck.out;
        EXPECT_EQ(Elements(deck), c.elements) << c.deck;
        std::vector<int> sizes;
        for (int b = 0; b < deck.elements.BlockCount(); ++b) {
            sizes.push_back(deck.elements.BlockAt(b).ElementCount());
        }
        EXPECT_EQ(sizes, c.blockSizes) << c.deck;
        EXPECT_EQ(deck.state.counters.elements, static_cast<int>(c.elements.size())) << c.deck;
        EXPECT_EQ(ElementWarnings(deck), c.warnings) << c.deck;
    }
}

TEST(MeshDataLineReaders, ElementParameters) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*ELEMENT, TYPE=c3d8r, ELSET=part, OFFSET=x\n1,1,2,3,4,5,6,7,8\n"),
              kDeckAccepted);
    ASSERT_EQ(deck.elements.BlockCount(), 1);
    const abrParameterList& parameters = deck.elements.BlockAt(0).Parameters();
    EXPECT_EQ(ParameterText(parameters, PARAM_TYPE), "C3D8R");
    EXPECT_EQ(ParameterText(parameters, PARAM_ELSET), "PART");
    abrParameterValue offset;
    ASSERT_EQ(parameters.Get(PARAM_OFFSET_ELEMENT, offset), 1);
    EXPECT_EQ(offset.intValue, -1);
}

TEST(MeshDataLineReaders, NodeLines) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*NODE\n1, 1.5, 2.D1, -3\n2, 4\n3,1,2,3,0,0,1\n99999999999, 7, 7, 7\n"
                         "4, 1D2D3, 1e400, 5\n"
                         "*NODE, SYSTEM=C\n10, 2., 90., 1.\n"),
              kDeckRefused);
    struct Expected {
        int id;
        double x, y, z;
    };
    const Expected expected[] = {{1, 1.5, 20.0, -3.0},
                                 {2, 4.0, 0.0, 0.0},
                                 {3, 1, 2, 3},
                                 {4, 0.0, 0.0, 5.0},
                                 {10, 0.0, 2.0, 1.0}};
    for (const Expected& e : expected) {
        const abrNodeView node = deck.nodes.FindNode(e.id);
        ASSERT_NE(node, nullptr) << e.id;
        EXPECT_NEAR(node->X(), e.x, 1e-12) << e.id;
        EXPECT_NEAR(node->Y(), e.y, 1e-12) << e.id;
        EXPECT_NEAR(node->Z(), e.z, 1e-12) << e.id;
    }
    EXPECT_EQ(deck.Count("  ...WARNING : Normal at node 3  is not a currently supported feature"),
              1);
    // Node 3 is held: what is not are its normal's fields, each named with its fate at the line
    // (a round trip's judge takes them off the line, the node stays).
    std::vector<std::string> lineFates;
    for (const FateRecord& record : deck.listing.Fates().Records()) {
        if (record.line == 4) {
            lineFates.push_back(FateWord(record.fate) + std::string(" ") + record.part);
        }
    }
    EXPECT_EQ(lineFates, std::vector<std::string>{"left out fields 5,6,7"}) << deck.out;
    // The line whose id does not fit makes no node, and it and the line of a coordinate that
    // is no number (two exponents) or beyond a double are refused, naming the field.
    EXPECT_EQ(deck.nodes.FindNode(0), nullptr);
    EXPECT_EQ(deck.state.counters.nodes, 5);
    EXPECT_EQ(deck.Count("  ...ERROR : deck.inp, line 5: the node id '99999999999' is not a "
                         "number from 1 to 2147483647"),
              1)
        << deck.out;
    EXPECT_EQ(deck.Count("  ...ERROR : deck.inp, line 6: field 2, '1D2D3', is not a number"), 1)
        << deck.out;
}

TEST(MeshDataLineReaders, IdsTooLargeForAnIdOnSetLines) {
    ParsedDeck deck;
    // A member that is neither an id nor a set name refuses its line, none of whose members the
    // set takes.
    ASSERT_EQ(deck.Parse("*NSET, NSET=A\n1, 99999999999, 3\n*NSET, NSET=A\n4\n"), kDeckRefused);
    EXPECT_EQ(deck.Count("  ...ERROR : deck.inp, line 2: field 2, '99999999999', is neither a "
                         "node or element number nor a set name"),
              1)
        << deck.out;
    ASSERT_NE(deck.nodes.NodeSetByName("A"), nullptr);
    EXPECT_EQ(deck.nodes.NodeSetByName("A")->Ids(), (std::vector<int>{4}));
}

TEST(MeshDataLineReaders, EquationCountLinesStoreTheEquationBefore) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*EQUATION\n2\n10, 1, 1.0, 20, 1, -1.0\n"), kDeckAccepted);
    ASSERT_EQ(deck.history.EquationCount(), 1);
    EXPECT_EQ(deck.history.Equations()[0].TermCount(), 2);

    ParsedDeck two;
    ASSERT_EQ(two.Parse("*EQUATION\n2\n10, 1, 1.0, 20, 1, -1.0\n2\n30, 2, 1.D0, 40, 2, -1.,\n"
                        "*EQUATION\n2\n50, 3, 2.0, 60, 3, -2.\n"),
              kDeckAccepted);
    ASSERT_EQ(two.history.EquationCount(), 3);
    const std::vector<abrEquationTerm>& second = two.history.Equations()[1].Terms();
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[1].node, 40);
    EXPECT_EQ(second[1].dof, 2);
    EXPECT_EQ(second[1].coefficient, -1.0);
    // The second block starts over: its first count line stores nothing.
    EXPECT_EQ(two.history.Equations()[2].TermCount(), 2);
}

// The solver reads an equation's count from the first field of the line where a count is due,
// and of a term line the terms the count still needs: a field past them is not read, and named
// so, and the equation stands (it was refused with the whole deck).
TEST(MeshDataLineReaders, FieldsPastWhatTheSolverReadsOfAnEquationAreNamed) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*EQUATION\n2, 7.\n10, 1, 1.0, 20, 1, -1.0, 7.\n"), kDeckAccepted);
    EXPECT_EQ(deck.Fated(PelmorOrvia::Fate::kRefused), 0) << deck.out;
    ASSERT_EQ(deck.history.EquationCount(), 1) << deck.out;
    const std::vector<abrEquationTerm>& terms = deck.history.Equations()[0].Terms();
    ASSERT_EQ(terms.size(), 2u);
    EXPECT_EQ(terms[1].node, 20);
    EXPECT_EQ(terms[1].coefficient, -1.0);
    EXPECT_EQ(deck.Count("  ...WARNING : deck.inp, line 2: *EQUATION data line: field 2 ('7.') is "
                         "not read by the import"),
              1)
        << deck.out;
    EXPECT_EQ(deck.Count("  ...WARNING : deck.inp, line 3: *EQUATION data line: field 7 ('7.') is "
                         "not read by the import"),
              1)
        << deck.out;
    // A two-field line where terms are due is still an incomplete term.
    ParsedDeck due;
    due.Parse("*EQUATION\n2\n10, 1\n");
    EXPECT_EQ(due.Fated(PelmorOrvia::Fate::kRefused), 1) << due.out;
}

TEST(MeshDataLineReaders, MpcLines) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*MPC\nBEAM, 2, 1\nBEAM, 3, 1\nBEAM, 5, 4\nLINK, 6\n"
                         "TIE, 7, 8, 9\n-1, 10\n"),
              kDeckAccepted);
    EXPECT_EQ(deck.Count("WARNING: LINK,6 is not supported!"), 1) << deck.out;
    ASSERT_EQ(deck.elements.MpcCount(), 3);
    EXPECT_EQ(deck.elements.MpcAt(0).TypeName(), "BEAM");
    // The independent node first, then the dependent nodes of the lines that share it.
    EXPECT_EQ(deck.elements.MpcAt(0).FirstNode(), 1);
    EXPECT_EQ(deck.elements.MpcAt(0).FurtherNodes(), (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(deck.elements.MpcAt(1).FirstNode(), 4);
    EXPECT_EQ(deck.elements.MpcAt(1).FurtherNodes(), (std::vector<std::int32_t>{5}));
    EXPECT_EQ(deck.elements.MpcAt(2).TypeName(), "TIE");
    EXPECT_EQ(deck.elements.MpcAt(2).FirstNode(), 7);
    EXPECT_EQ(deck.elements.MpcAt(2).FurtherNodes(), (std::vector<std::int32_t>{8, 9}));
}

// Beams from one independent node on lines another constraint interrupts, or in a block of
// their own, are constraints of their own, all kept.
TEST(MeshDataLineReaders, SeveralMpcsOnOneIndependentNodeAreAllKept) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*MPC\nBEAM, 2, 1\nTIE, 7, 8\nBEAM, 3, 1\n*MPC\nLINK, 4, 1\n"
                         "*MPC\nBEAM, 5, 1\nBEAM, 6, 1\n"),
              kDeckAccepted);
    const struct {
        const char* type;
        int first;
        std::vector<std::int32_t> further;
    } expected[] = {
        {"BEAM", 1, {2}}, {"BEAM", 1, {3}}, {"LINK", 1, {4}}, {"BEAM", 1, {5, 6}}, {"TIE", 7, {8}}};
    ASSERT_EQ(deck.elements.MpcCount(), 5);
    for (int i = 0; i < 5; ++i) {
        const abrMpc& mpc = deck.elements.MpcAt(i);
        EXPECT_EQ(mpc.TypeName(), expected[i].type) << i;
        EXPECT_EQ(mpc.FirstNode(), expected[i].first) << i;
        EXPECT_EQ(mpc.FurtherNodes(), expected[i].further) << i;
    }
}

TEST(MeshDataLineReaders, AmplitudeAndCouplingLines) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*AMPLITUDE, NAME=A1\n0., 0., 1., x\n2., 3.\n"
                         "*KINEMATIC COUPLING, REF NODE=1\n5, 1, 3, 9\n"),
              kDeckAccepted);
    // The line with a field that is no number is left out.
    EXPECT_EQ(deck.history.AmplitudeValues("A1"), (std::vector<double>{2.0, 3.0}));
}

// A *KINEMATIC COUPLING line's DOFs as the solver reads them: a blank first DOF couples every
// DOF, a blank last DOF the first alone; a range that does not run upward within 1 to 6 is
// refused at its line, never turned into another. A block without lines couples nothing and is
// named at its keyword line.
TEST(MeshDataLineReaders, KinematicCouplingDofsAsTheSolverReadsThem) {
    const struct {
        const char* line;
        std::vector<std::int32_t> entry;  // node, first and last DOF; none when refused
        const char* named;                // what the listing says at the line, if anything
    } cases[] = {
        {"5, 1, 3", {5, 1, 3}, nullptr},
        {"5, 4", {5, 4, 4}, nullptr},
        {"5, 4,", {5, 4, 4}, nullptr},
        {"5", {5, 1, 6}, nullptr},
        {"5,,", {5, 1, 6}, nullptr},
        {"5, 6, 6", {5, 6, 6}, nullptr},
        {"5,, 3", {5, 1, 6}, "WARNING : deck.inp, line 5: *KINEMATIC COUPLING data line: field 3"},
        {"5, 0, 3", {}, "ERROR : deck.inp, line 5: "},
        {"5, 3, 1", {}, "ERROR : deck.inp, line 5: "},
        {"5, 1, 7", {}, "ERROR : deck.inp, line 5: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ParsedDeck deck;
        const std::string text =
            std::string("*NODE\n1, 0., 0., 0.\n5, 1., 0., 0.\n*KINEMATIC COUPLING, REF NODE=1\n") +
            c.line + "\n";
        const int result = deck.Parse(text);
        if (c.named != nullptr) {
            EXPECT_NE(deck.out.find(c.named), std::string::npos) << deck.out;
        } else {
            EXPECT_EQ(deck.out.find("WARNING"), std::string::npos) << deck.out;
        }
        if (c.entry.empty()) {
            EXPECT_EQ(result, kDeckRefused) << deck.out;
            continue;
        }
        ASSERT_EQ(result, kDeckAccepted) << deck.out;
        ASSERT_EQ(deck.elements.KinematicCouplings().size(), 1u);
        EXPECT_EQ(deck.elements.KinematicCouplings()[0].Entries(), c.entry);
    }
    ParsedDeck empty;
    empty.Parse("*NODE\n1, 0., 0., 0.\n*KINEMATIC COUPLING, REF NODE=1\n*NODE\n5, 1., 0., 0.\n");
    EXPECT_NE(empty.out.find("deck.inp, line 3: *KINEMATIC COUPLING has no data line"),
              std::string::npos)
        << empty.out;
    for (const auto& coupling : empty.elements.KinematicCouplings()) {
        EXPECT_EQ(coupling.EntryCount(), 0);
    }
}

}  // namespace

// A node defined twice (a mesh file included twice) is taken as the solver takes it, by its
// later definition, and the line that defines it again is named; the later block's NSET keeps
// the node. The deck reads on: a node given again is no fault of the deck.
TEST(NodeLines, ANodeDefinedAgainTakesTheLaterDefinitionAndNamesItsLine) {
    ParsedDeck d;
    const std::string deck =
        "*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n"
        "*NODE, NSET=AGAIN\n2, 5., 0., 0.\n3, 2., 0., 0.\n"
        "*NGEN, NSET=G\n1, 3\n";
    EXPECT_EQ(d.Parse(deck), kDeckAccepted) << d.out;
    EXPECT_EQ(d.Count("     Note: deck.inp, line 5: NODE 2 is defined again; this later "
                      "definition is taken, as the solver takes it"),
              1)
        << d.out;
    EXPECT_EQ(d.Count("     Note: deck.inp, line 8: NODE 2 is defined again; this later "
                      "definition is taken, as the solver takes it"),
              1)
        << d.out;
    ASSERT_NE(d.nodes.FindNode(2), nullptr);
    EXPECT_DOUBLE_EQ(d.nodes.FindNode(2)->X(), 1.0);  // *NGEN placed it between 1 and 3
    int stored = 0;
    for (int b = 0; b < d.nodes.NodeBlockCount(); ++b) {
        stored += d.nodes.NodeBlockAt(b).NodeCount();
    }
    EXPECT_EQ(stored, 3);
    ASSERT_NE(d.nodes.NodeSetByName("AGAIN"), nullptr);
    EXPECT_EQ(d.nodes.NodeSetByName("AGAIN")->Ids(), (std::vector<int>{2, 3}));
}

namespace {

// Coupling DOF ranges and equation terms as the solver reads them: a range that runs downward,
// starts at 0 or passes 6, a term whose DOF or coefficient is blank, a word or missing, refuses
// its line with the deck's line, never becomes another range or the term before's value.
TEST(MeshDataLineReaders, CouplingRangesAndEquationTermsTheSolverRefuses) {
    const std::string surface =
        "*NODE\n1,0.,0.,0.\n2,1.,0.,0.\n3,1.,1.,0.\n4,0.,1.,0.\n5,0.,0.,1.\n6,1.,0.,1.\n"
        "7,1.,1.,1.\n8,0.,1.,1.\n*ELEMENT, TYPE=C3D8, ELSET=E1\n1,1,2,3,4,5,6,7,8\n"
        "*SURFACE, NAME=F\nE1, S1\n*COUPLING, REF NODE=1, SURFACE=F, CONSTRAINT NAME=C\n";
    struct Case {
        const char* label;
        std::string deck;
        const char* listed;  // after "  ...ERROR : deck.inp, line "
    };
    const Case cases[] = {
        {"kinematic, downward", surface + "*KINEMATIC\n3, 1\n",
         "16: field 2, '1', is below the field before it: the range runs down"},
        {"distributing, from 0", surface + "*DISTRIBUTING\n0, 3\n",
         "16: field 1, '0', is not a degree of freedom"},
        {"kinematic, past 6", surface + "*KINEMATIC\n4, 7\n",
         "16: the degrees of freedom '4' to '7' are not a range from 1 to 6"},
        {"equation, DOF a word", "*EQUATION\n2\n1, x, 1., 2, 1, -1.\n",
         "3: field 2, 'x', is not a degree of freedom"},
        {"equation, coefficient a word", "*EQUATION\n2\n1, 1, 1., 2, 1, abc\n",
         "3: field 6, 'abc', is not a number"},
        {"equation, blank DOF", "*EQUATION\n2\n1, 1, 1., 2, , -1.\n",
         "3: field 5 of the equation term is blank"},
        {"equation, incomplete term", "*EQUATION\n2\n1, 1, 1., 2, 1\n",
         "3: the equation line ends in an incomplete term (node, DOF and coefficient)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ParsedDeck deck;
        deck.Parse(c.deck);
        EXPECT_EQ(deck.Count(std::string("  ...ERROR : deck.inp, line ") + c.listed), 1)
            << deck.out;
        EXPECT_EQ(deck.Fated(PelmorOrvia::Fate::kRefused), 1) << deck.out;
    }
    // The ranges the solver reads, a blank last DOF the first.
    for (const char* line : {"1, 3", "2", "4, 6", "6, 6"}) {
        ParsedDeck deck;
        deck.Parse(surface + "*KINEMATIC\n" + line + "\n");
        EXPECT_EQ(deck.Fated(PelmorOrvia::Fate::kRefused), 0) << line << "\n" << deck.out;
    }
}

}  // namespace

// Within one *NODE block too, the line that defines a node again is named, whether it follows
// the first definition at once or comes after other nodes (the block's ids then out of order),
// and the later definition stands.
TEST(NodeLines, ANodeDefinedAgainInItsOwnBlockIsNamedAtItsLine) {
    ParsedDeck d;
    EXPECT_EQ(d.Parse("*NODE\n1, 0., 0., 0.\n1, 7., 0., 0.\n5, 1., 0., 0.\n3, 2., 0., 0.\n"
                      "5, 9., 0., 0.\n4, 3., 0., 0.\n"),
              kDeckAccepted)
        << d.out;
    for (const char* line : {"line 3: NODE 1", "line 6: NODE 5"}) {
        EXPECT_EQ(d.Count(std::string("     Note: deck.inp, ") + line +
                          " is defined again; this later definition is taken, as the solver "
                          "takes it"),
                  1)
            << d.out;
    }
    EXPECT_EQ(d.out.find("NODE 3 is defined again"), std::string::npos) << d.out;
    EXPECT_EQ(d.out.find("NODE 4 is defined again"), std::string::npos) << d.out;
    ASSERT_NE(d.nodes.FindNode(1), nullptr);
    EXPECT_DOUBLE_EQ(d.nodes.FindNode(1)->X(), 7.0);
    ASSERT_NE(d.nodes.FindNode(5), nullptr);
    EXPECT_DOUBLE_EQ(d.nodes.FindNode(5)->X(), 9.0);
    EXPECT_EQ(d.nodes.NodeBlockAt(0).NodeCount(), 4);
}

// An element defined twice, in one block or in two, is refused at the first line of its second
// definition, as the solver refuses it (an element of 20 nodes on two lines too); the first
// definition is never replaced without a word.
TEST(ElementLines, AnElementDefinedAgainIsRefusedAtItsLine) {
    const std::string nodes = "*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 2., 0., 0.\n";
    struct Case {
        const char* label;
        std::string elements;
        int line;
        int element;
    };
    const Case cases[] = {
        {"same block", "*ELEMENT, TYPE=T3D2\n1, 1, 2\n2, 2, 3\n1, 2, 3\n", 8, 1},
        {"next block", "*ELEMENT, TYPE=T3D2\n1, 1, 2\n*ELEMENT, TYPE=T3D2, ELSET=B\n1, 2, 3\n", 8,
         1},
        {"two lines", "*ELEMENT, TYPE=T3D2\n4, 1, 2\n*ELEMENT, TYPE=T3D2\n4,\n2, 3\n", 8, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ParsedDeck d;
        EXPECT_EQ(d.Parse(nodes + c.elements), kDeckRefused) << d.out;
        EXPECT_EQ(d.Count("  ...ERROR : deck.inp, line " + std::to_string(c.line) + ": element " +
                          std::to_string(c.element) +
                          " is defined again; the solver refuses an element defined twice"),
                  1)
            << d.out;
        EXPECT_EQ(d.Fated(PelmorOrvia::Fate::kRefused), 1) << d.out;
    }
}

// A set member that is a name is a set, whatever it begins with: a set the deck defined before
// brings its members, one it does not define is named at its line and left out (the solver
// refuses it), never passed over without a word.
TEST(SetLines, SetMembersThatAreNamesAreSetsOrNamed) {
    ParsedDeck d;
    ASSERT_EQ(d.Parse("*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 2., 0., 0.\n"
                      "*ELEMENT, TYPE=T3D2, ELSET=1E3\n1, 1, 2\n2, 2, 3\n"
                      "*NSET, NSET=9top\n3\n"
                      "*NSET, NSET=A\n1, 9TOP\n7., NOPE\n"  // lines 10-12
                      "*ELSET, ELSET=B\n1e3\n1.5\n"),       // lines 13-15
              kDeckAccepted)
        << d.out;
    ASSERT_NE(d.nodes.NodeSetByName("A"), nullptr);
    EXPECT_EQ(d.nodes.NodeSetByName("A")->Ids(), (std::vector<int>{1, 3}));
    ASSERT_NE(d.elements.ElementSetByName("B"), nullptr);
    EXPECT_EQ(d.elements.ElementSetByName("B")->Ids(), (std::vector<int>{1, 2}));
    const std::string left = "; it is left out of the set";
    EXPECT_EQ(d.Count("  ...WARNING : deck.inp, line 12: the set member '7.' names no node set "
                      "the deck defines before this line" +
                      left),
              1)
        << d.out;
    EXPECT_EQ(d.Count("  ...WARNING : deck.inp, line 12: the set member 'NOPE' names no node "
                      "set the deck defines before this line" +
                      left),
              1)
        << d.out;
    EXPECT_EQ(d.Count("  ...WARNING : deck.inp, line 15: the set member '1.5' names no element "
                      "set the deck defines before this line" +
                      left),
              1)
        << d.out;
    EXPECT_EQ(d.listing.Fates().NotHeld(), 3) << d.out;
}

// CalculiX refuses a kinematic coupling's rotation: a *KINEMATIC line naming a DOF above 3 is
// named at its line (the host holds the range as given); a translation alone is not.
TEST(MeshDataLineReaders, AKinematicRotationIsNamedAtItsLine) {
    for (const char* dofs : {"1, 3", "1, 4", "4, 6"}) {
        SCOPED_TRACE(dofs);
        ParsedDeck deck;
        ASSERT_EQ(deck.Parse(std::string("*COUPLING, REF NODE=1, SURFACE=S, CONSTRAINT NAME=C\n"
                                         "*KINEMATIC\n") +
                             dofs + "\n"),
                  kDeckAccepted);
        const bool rotation = std::string(dofs) != "1, 3";
        EXPECT_EQ(
            deck.out.find("deck.inp, line 3: the *KINEMATIC line names DOF") != std::string::npos,
            rotation)
            << deck.out;
    }
}
