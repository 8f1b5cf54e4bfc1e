#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ParsedDeck.h"
#include "StoredMesh.h"
#include "reader/parser/DeckParser.h"

// The generation keywords' lines in the shapes a deck takes: a value changed, a blank field (the
// default), trailing fields dropped, a line without commas, a field past those a line takes on
// the first and on a middle row, a line repeated with another value, a block without lines, lower
// case and blanks around '='. Each shape makes what the keyword's rules make of it, by hand; a
// field the reader does not take is named at its line, and nothing else is.

using namespace PelmorOrvia;

namespace {

struct Placed {
    int id;
    double x, y, z;
};

struct NodeShape {
    const char* shape;
    std::string block;
    std::vector<Placed> at;   // nodes and where they are
    std::vector<int> absent;  // nodes the block does not make
    // A listing line the parse writes, or empty when it writes no warning or error.
    std::string named;
};

void ExpectNodeShape(ParsedDeck& deck, const std::string& fixture, const NodeShape& c) {
    SCOPED_TRACE(c.shape);
    ASSERT_EQ(deck.Parse(fixture + c.block), kDeckAccepted) << deck.out;
    for (const Placed& p : c.at) {
        const abrNodeView node = deck.nodes.FindNode(p.id);
        ASSERT_NE(node, nullptr) << "node " << p.id << "\n" << deck.out;
        EXPECT_NEAR(node->X(), p.x, 1e-9) << "node " << p.id;
        EXPECT_NEAR(node->Y(), p.y, 1e-9) << "node " << p.id;
        EXPECT_NEAR(node->Z(), p.z, 1e-9) << "node " << p.id;
    }
    for (const int id : c.absent) {
        EXPECT_EQ(deck.nodes.FindNode(id), nullptr) << "node " << id;
    }
    if (c.named.empty()) {
        EXPECT_EQ(deck.out.find("WARNING"), std::string::npos) << deck.out;
        EXPECT_EQ(deck.out.find("ERROR"), std::string::npos) << deck.out;
    } else {
        EXPECT_EQ(deck.Count(c.named), 1) << deck.out;
    }
}

// The straight line from node 1 to node 5 along x, the quarter arc from 11 to 15 about the origin,
// and a line from 21 to 25 along z: lines 1 to 7 of the deck, the block's keyword line 8.
const std::string kNgenEnds =
    "*NODE\n1, 0., 0., 0.\n5, 4., 0., 0.\n11, 1., 0., 0.\n15, 0., 1., 0.\n21, 0., 0., 1.\n"
    "25, 0., 0., 5.\n";

TEST(GenerationShapes, Ngen) {
    const double r = 0.70710678118654757;
    const std::vector<Placed> line = {{2, 1, 0, 0}, {3, 2, 0, 0}, {4, 3, 0, 0}};
    const NodeShape cases[] = {
        {"as given", "*NGEN, NSET=L\n1, 5, 1\n", line, {}, ""},
        {"increment changed", "*NGEN\n1, 5, 2\n", {{3, 2, 0, 0}}, {2, 4}, ""},
        {"blank increment: 1", "*NGEN\n1, 5,,\n", line, {}, ""},
        {"increment dropped: 1", "*NGEN\n1, 5\n", line, {}, ""},
        {"no commas", "*NGEN\n    1    5    1\n", line, {}, ""},
        {"the centre's coordinates blank: the origin",
         "*NGEN, LINE=C\n11, 15, 1, 0,,,\n",
         {{13, r, r, 0}},
         {},
         ""},
        {"the normal's blank components are 0",
         "*NGEN, LINE=C\n11, 15, 1, 0, 0, 0, 0, , , -1\n",
         {{13, -r, -r, 0}},
         {},
         ""},
        {"a field past the tenth on the first row",
         "*NGEN, LINE=C\n11, 15, 1, 0, 0, 0, 0, 0, 0, 1, 7\n",
         {{13, r, r, 0}},
         {},
         "  ...WARNING : deck.inp, line 9: *NGEN data line: field 11 ('7') is not read by the "
         "import"},
        // A straight line takes no third node: it is named, and the next row keeps its values.
        {"a field past the line's on a middle row",
         "*NGEN\n1, 5\n11, 15, 1, 9\n21, 25\n",
         {{2, 1, 0, 0}, {13, 0.5, 0.5, 0}, {23, 0, 0, 3}},
         {},
         "  ...WARNING : deck.inp, line 10: *NGEN data line: field 4 ('9') is not read by the "
         "import"},
        // The later line places the node the earlier one made (and says so).
        {"a line again with another middle point",
         "*NGEN, LINE=P\n1, 5, 1, 0, 2, 1, 0\n1, 5, 2, 0, 2, 2, 0\n",
         {{3, 2, 2, 0}},
         {},
         "     Note: deck.inp, line 10: NODE 3 is defined again; this later definition is "
         "taken, as the solver takes it"},
        {"no data line",
         "*NGEN, NSET=L\n",
         {},
         {2, 3, 4},
         "  ...WARNING : deck.inp, line 8: *NGEN has no data line, which the solver needs: the "
         "block is left out"},
        {"lower case", "*ngen, nset=l, line=c\n11, 15, 1, 0\n", {{13, r, r, 0}}, {}, ""},
        {"blanks around '='",
         "*NGEN, NSET = L , LINE = C\n11, 15, 1, 0\n",
         {{13, r, r, 0}},
         {},
         ""},
    };
    for (const NodeShape& c : cases) {
        ParsedDeck deck;
        ExpectNodeShape(deck, kNgenEnds, c);
    }
}

// Sets A = {1} and B = {5}, four apart along x: lines 1 to 7, the block's keyword line 8.
const std::string kNfillSets =
    "*NODE\n1, 0., 0., 0.\n5, 4., 0., 0.\n*NSET, NSET=A\n1\n*NSET, NSET=B\n5\n";

TEST(GenerationShapes, Nfill) {
    const std::vector<Placed> quarters = {{2, 1, 0, 0}, {3, 2, 0, 0}, {4, 3, 0, 0}};
    const NodeShape cases[] = {
        {"as given", "*NFILL, NSET=F\nA, B, 4, 1\n", quarters, {}, ""},
        {"intervals and increment changed", "*NFILL\nA, B, 2, 2\n", {{3, 2, 0, 0}}, {2, 4}, ""},
        {"blank increment: 1", "*NFILL\nA, B, 4,\n", quarters, {}, ""},
        {"increment dropped: 1", "*NFILL\nA, B, 4\n", quarters, {}, ""},
        // One interval (the default) between ends four ids apart by 4: nothing between them.
        {"blank intervals: 1", "*NFILL\nA, B, , 4\n", {}, {2, 3, 4}, ""},
        {"no commas", "*NFILL\nA B 4 1\n", quarters, {}, ""},
        {"a field past the fourth",
         "*NFILL\nA, B, 4, 1, 9\n",
         quarters,
         {},
         "  ...WARNING : deck.inp, line 9: *NFILL data line: field 5 ('9') is not read by the "
         "import"},
        {"no data line",
         "*NFILL, NSET=F\n",
         {},
         {2, 3, 4},
         "  ...WARNING : deck.inp, line 8: *NFILL has no data line, which the solver needs: the "
         "block is left out"},
        {"lower case", "*nfill, nset=f\na, b, 4, 1\n", quarters, {}, ""},
        {"blanks around '='", "*NFILL, NSET = F, BIAS = 1.\nA, B, 4, 1\n", quarters, {}, ""},
    };
    for (const NodeShape& c : cases) {
        ParsedDeck deck;
        ExpectNodeShape(deck, kNfillSets, c);
    }
}

// Node 1 at (1, 0, 0) in set S: lines 1 to 4, the block's keyword line 5.
const std::string kOneNode = "*NODE\n1, 1., 0., 0.\n*NSET, NSET=S\n1\n";

TEST(GenerationShapes, Ncopy) {
    const std::string shift = "*NCOPY, OLD SET=S, CHANGE NUMBER=100, SHIFT\n";
    // Shifted by (1, 0, 0), then turned 90 degrees about z.
    const std::vector<Placed> turned = {{101, 0, 2, 0}};
    const NodeShape cases[] = {
        {"as given", shift + "1, 0, 0\n0, 0, 0, 0, 0, 1, 90\n", turned, {}, ""},
        {"angle changed", shift + "1, 0, 0\n0, 0, 0, 0, 0, 1, 180\n", {{101, -2, 0, 0}}, {}, ""},
        {"blank shift field: 0", shift + "1, , 0\n0, 0, 0, 0, 0, 1, 90\n", turned, {}, ""},
        {"angle dropped: 0", shift + "1, 0, 0\n0, 0, 0, 0, 0, 1\n", {{101, 2, 0, 0}}, {}, ""},
        {"no commas", shift + "1 0 0\n0 0 0 0 0 1 90\n", turned, {}, ""},
        {"a line past the form's",
         shift + "1, 0, 0\n0, 0, 0, 0, 0, 1, 90\n5\n",
         turned,
         {},
         "  ...WARNING : deck.inp, line 8: *NCOPY data line: field 1 ('5') is not read by the "
         "import"},
        {"no data line",
         shift,
         {},
         {101},
         "  ...WARNING : deck.inp, line 5: *NCOPY has no data line, which the solver needs: the "
         "block is left out"},
        {"lower case",
         "*ncopy, old set=s, change number=100, shift\n1, 0, 0\n0, 0, 0, 0, 0, 1, 90\n",
         turned,
         {},
         ""},
        {"blanks around '='",
         "*NCOPY, OLD SET = S, CHANGE NUMBER = 100, SHIFT\n1, 0, 0\n0, 0, 0, 0, 0, 1, 90\n",
         turned,
         {},
         ""},
    };
    for (const NodeShape& c : cases) {
        ParsedDeck deck;
        ExpectNodeShape(deck, kOneNode, c);
    }
}

TEST(GenerationShapes, Nmap) {
    const std::string map = "*NMAP, NSET=S, TYPE=RECTANGULAR\n";
    // Node 1 at (1, 0, 0) scaled by (2, 2, 2) in the global axes.
    const std::vector<Placed> scaled = {{1, 2, 0, 0}};
    const NodeShape cases[] = {
        {"as given", map + "0, 0, 0, 1, 0, 0\n0, 1, 0, 2, 2, 2\n", scaled, {}, ""},
        {"scale changed", map + "0, 0, 0, 1, 0, 0\n0, 1, 0, 3, 2, 2\n", {{1, 3, 0, 0}}, {}, ""},
        {"blank scale factor: 1",
         map + "0, 0, 0, 1, 0, 0\n0, 1, 0, , 2, 2\n",
         {{1, 1, 0, 0}},
         {},
         ""},
        // The first row's dropped Z is 0: the second row's values keep their places.
        {"first row's last field dropped",
         map + "0, 0, 0, 1, 0\n0, 1, 0, 2, 2, 2\n",
         scaled,
         {},
         ""},
        {"scale factors dropped: 1", map + "0, 0, 0, 1, 0, 0\n0, 1, 0\n", {{1, 1, 0, 0}}, {}, ""},
        {"no commas", map + "0 0 0 1 0 0\n0 1 0 2 2 2\n", scaled, {}, ""},
        {"a field past the first row's",
         map + "0, 0, 0, 1, 0, 0, 5\n0, 1, 0, 2, 2, 2\n",
         scaled,
         {},
         "  ...WARNING : deck.inp, line 6: *NMAP data line: field 7 ('5') is not read by the "
         "import"},
        {"a field past a middle row's",
         "*NMAP, NSET=S, TYPE=DIAMOND\n0, 0, 0, 1, 0, 0\n0, 1, 0, 0, 0, 1, 9\n2, 2, 2\n",
         scaled,
         {},
         "  ...WARNING : deck.inp, line 7: *NMAP data line: field 7 ('9') is not read by the "
         "import"},
        {"a line past the form's",
         map + "0, 0, 0, 1, 0, 0\n0, 1, 0, 2, 2, 2\n0, 1, 0, 3, 3, 3\n",
         scaled,
         {},
         "  ...WARNING : deck.inp, line 8: *NMAP data line: field 1, 2, 3, 4, 5, 6 ('0', '1', "
         "'0', '3', '3', '3') is not read by the import"},
        {"no data line",
         map,
         {{1, 1, 0, 0}},
         {},
         "  ...ERROR : deck.inp, line 5: *NMAP: the TYPE needs 9 values, the block gives 0"},
        {"lower case",
         "*nmap, nset=s, type=r\n0, 0, 0, 1, 0, 0\n0, 1, 0, 2, 2, 2\n",
         scaled,
         {},
         ""},
        {"blanks around '='",
         "*NMAP, NSET = S, TYPE = R\n0, 0, 0, 1, 0, 0\n0, 1, 0, 2, 2, 2\n",
         scaled,
         {},
         ""},
    };
    for (const NodeShape& c : cases) {
        ParsedDeck deck;
        ExpectNodeShape(deck, kOneNode, c);
    }
}

TEST(GenerationShapes, Elgen) {
    struct Case {
        const char* shape;
        const char* block;
        std::vector<std::int32_t> ids;  // the elements of set E, or of the pattern's block
        std::string named;
    };
    const std::vector<std::int32_t> pattern = {1, 2, 3, 101, 102, 103};
    const Case cases[] = {
        {"as given", "*ELGEN, ELSET=E\n1, 3, 1, 1, 2, 10, 100\n", pattern, ""},
        {"element step changed",
         "*ELGEN, ELSET=E\n1, 3, 1, 1, 2, 10, 200\n",
         {1, 2, 3, 201, 202, 203},
         ""},
        {"blank increments: 1", "*ELGEN, ELSET=E\n1, 3, , , 2, 10, 100\n", pattern, ""},
        {"second direction dropped: one row", "*ELGEN, ELSET=E\n1, 3\n", {1, 2, 3}, ""},
        {"no commas", "*ELGEN, ELSET=E\n    1    3    1    1    2   10  100\n", pattern, ""},
        {"a field past the tenth", "*ELGEN, ELSET=E\n1, 3, 1, 1, 2, 10, 100, 1, 1, 1, 9\n", pattern,
         "  ...WARNING : deck.inp, line 2: *ELGEN data line: field 11 ('9') is not read by the "
         "import"},
        // The master the first line made again is not one a later line may start from: the
        // second line is named and makes nothing.
        {"a line again with another count",
         "*ELGEN, ELSET=E\n1, 3\n1, 2\n",
         {1, 2, 3},
         "  ...ERROR : deck.inp, line 3: *ELGEN: the master element 1 does not exist"},
        {"no data line",
         "*ELGEN, ELSET=E\n",
         {},
         "  ...WARNING : deck.inp, line 1: *ELGEN has no data line, which the solver needs: the "
         "block is left out"},
        {"lower case", "*elgen, elset=e\n1, 3, 1, 1, 2, 10, 100\n", pattern, ""},
        {"blanks around '='", "*ELGEN, ELSET = E\n1, 3, 1, 1, 2, 10, 100\n", pattern, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        ParsedDeck deck;
        StoreElements(deck, "CPS4", nullptr, {{1, {1, 2, 11, 10}}});
        deck.Parse(c.block);
        const abrElementSet* set = deck.elements.ElementSetByName("E");
        EXPECT_EQ(set != nullptr ? set->Ids() : std::vector<int>{},
                  std::vector<int>(c.ids.begin(), c.ids.end()))
            << deck.out;
        if (c.named.empty()) {
            EXPECT_EQ(deck.out.find("WARNING"), std::string::npos) << deck.out;
            EXPECT_EQ(deck.out.find("ERROR"), std::string::npos) << deck.out;
        } else {
            EXPECT_EQ(deck.Count(c.named), 1) << deck.out;
        }
    }
    // The pattern's nodes step as given, blank increments as 1.
    ParsedDeck deck;
    StoreElements(deck, "CPS4", nullptr, {{1, {1, 2, 11, 10}}});
    ASSERT_EQ(deck.Parse("*ELGEN\n1, 3, , , 2, 10, 100\n"), kDeckAccepted);
    const abrElementView element = deck.elements.FindElement(102);
    EXPECT_EQ(std::vector<std::int32_t>(element.begin(), element.end()),
              (std::vector<std::int32_t>{12, 13, 22, 21}));
}

}  // namespace
