#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "reader/actions/GenerationDemand.h"

namespace {

using PelmorOrvia::GenerationDemand;

// The deck's demand under bounds of 30 nodes and elements and 50 set ids in the deck, 25 and 40
// on one line.
GenerationDemand DemandOf(const std::string& deck) {
    GenerationDemand demand(30, 50, 25, 40);
    std::istringstream lines(deck);
    for (std::string line; std::getline(lines, line);) {
        demand.Read(line);
    }
    return demand;
}

// What the text of a deck asks for is read as the actions read it: keywords in any case and
// with blanks, continued keyword lines, GENERATE only as a parameter of its own, comment lines
// passed over, the fixed-column form, and a line above the one-line bound left to its action.
TEST(GenerationDemand, AddsUpWhatTheLinesAskAsTheActionsCountIt) {
    const struct {
        const char* label;
        std::string deck;
        int line;  // the crossing line; 0 none
        long long total;
        bool setIds;
    } cases[] = {
        {"two *NGEN lines of 19", "*NGEN\n1, 21\n101, 121\n", 3, 38, false},
        {"an increment of 2 and a reversed line", "*NGEN\n1, 41, 2\n141, 101, -2\n", 3, 38, false},
        {"ends too close make nothing", "*NGEN\n1, 3, 1\n1, 2\n", 0, 0, false},
        {"*ELGEN counts multiply", "*ELGEN\n1, 4, 1, 1, 4, 10, 10\n1, 3, 1, 1, 5\n", 3, 31, false},
        {"*ELGEN blank counts are 1", "*elgen, elset=E\n1, 16\n1,,,,14\n", 0, 0, false},
        {"set ranges", "*NSET, NSET=S, GENERATE\n1, 30\n2, 60, 2\n", 3, 60, true},
        {"lower case, blanks and a continued keyword line",
         "* elset , elset = S ,\n generate\n1, 30\n1, 30\n", 4, 60, true},
        {"GENERATE as a set's name reads ids", "*NSET, NSET=GENERATE\n1, 30\n1, 30\n", 0, 0, true},
        {"ranges the solver does not read", "*NSET, NSET=S, GENERATE\n30, 1\n0, 40\n5, 45, 0\n", 0,
         0, true},
        {"comment lines and other keywords between",
         "*NGEN\n1, 21\n** 1, 21\n*NODE\n1, 21\n*NGEN\n1, 21\n", 7, 38, false},
        {"the fixed-column form", "*NGEN\n    1   21\n  101  121\n", 3, 38, false},
        // Lines are cut as the readers cut them: at commas, else at blanks, every field apart.
        {"a line without commas is cut at its blanks", "*NGEN\n1 21\n101 121\n", 3, 38, false},
        {"a range with a field past its step", "*NSET, NSET=S, GENERATE\n1, 30, 1, 9\n1, 30\n", 3,
         60, true},
        {"names without commas are names apart",
         "*NSET, NSET=A, GENERATE\n1, 20\n*NSET, NSET=B, GENERATE\n21, 40\n*NSET, NSET=C\nA B\n", 6,
         60, true},
        {"an indented keyword line; blank lines do not end the block",
         "  \t*NGEN\n\n  \t\n1, 21\n101, 121\n", 5, 38, false},
        {"an indented comment line is passed over", "*NGEN\n1, 21\n  ** 1, 21\n101, 121\n", 4, 38,
         false},
        {"a line whose whole numbers are not makes nothing",
         "*ELGEN\n1, 20\n1, 2O\n*NGEN\n1, 2l\n1, 11\n", 0, 0, false},
        {"a line above its own bound is its action's", "*NGEN\n1, 1000\n1, 21\n", 0, 0, false},
        {"nodes and set ids add up apart",
         "*NGEN\n1, 21\n*NSET, NSET=S, GENERATE\n1, 40\n*NGEN\n1, 11\n", 0, 0, false},
        // A copy of a set made of two sets copies their union: two copies of 16 nodes.
        {"a copy of a set made of two sets",
         "*NSET, NSET=A, GENERATE\n1, 8\n*NSET, NSET=B, GENERATE\n9, 16\n*NSET, NSET=C\nA, B\n"
         "*NCOPY, OLD SET=C, CHANGE NUMBER=100, SHIFT\n0., 0., 1.\n"
         "*NCOPY, OLD SET=C, CHANGE NUMBER=200, SHIFT\n0., 0., 2.\n",
         9, 32, false},
        {"the sets named the other way round",
         "*NSET, NSET=A, GENERATE\n1, 8\n*NSET, NSET=B, GENERATE\n9, 16\n*NSET, NSET=C\nB, A\n"
         "*NCOPY, OLD SET=C, CHANGE NUMBER=100, SHIFT\n0., 0., 1.\n"
         "*NCOPY, OLD SET=C, CHANGE NUMBER=200, SHIFT\n0., 0., 2.\n",
         9, 32, false},
        {"and in two blocks",
         "*NSET, NSET=A, GENERATE\n1, 8\n*NSET, NSET=B, GENERATE\n9, 16\n*NSET, NSET=C\nA\n"
         "*NSET, NSET=C\nB\n*NCOPY, OLD SET=C, CHANGE NUMBER=100, SHIFT\n0., 0., 1.\n"
         "*NCOPY, OLD SET=C, CHANGE NUMBER=200, SHIFT\n0., 0., 2.\n",
         11, 32, false},
        // Sets that share ids count their union, 16 nodes: with 10 generated, within the bound.
        {"sets that share ids",
         "*NGEN\n1, 12\n*NSET, NSET=A, GENERATE\n1, 16\n*NSET, NSET=B, GENERATE\n9, 16\n*NSET, "
         "NSET=C\nA, B\n"
         "*NCOPY, OLD SET=C, CHANGE NUMBER=100, SHIFT, MULTIPLE=1\n0., 0., 1.\n",
         0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const GenerationDemand demand = DemandOf(c.deck);
        EXPECT_EQ(demand.Crossed(), c.line != 0);
        EXPECT_EQ(demand.CrossingLine(), c.line);
        if (c.line != 0) {
            EXPECT_EQ(demand.CrossingTotal(), c.total);
            EXPECT_EQ(demand.CrossingSetIds(), c.setIds);
            EXPECT_EQ(demand.Bound(), c.setIds ? 50 : 30);
        }
    }
}

}  // namespace
