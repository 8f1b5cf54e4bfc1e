#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"

// Data lines without a comma, judged by ccx. The solver takes every blank out of a data line and
// cuts it at commas only, so "11 12" is the one node 1112 to it; the import reads the words as
// fields, as a deck written in blank-parted columns means them, and names the line at its file and
// line. Each case pins what ccx makes of the line (it refuses the deck, or computes other than the
// same line with commas) and that the import names it.

namespace lines_without_comma {

// The bar of two bricks pulled along x at its far end (TIP) with 100 a node, steel-like.
std::string Bar(const std::string& nodes, const std::string& elements, const std::string& sets,
                const std::string& material, const std::string& boundary, const std::string& loads,
                const std::string& output) {
    return "*HEADING\nbar of two bricks\n" + nodes + elements + "*MATERIAL, NAME=M\n" + material +
           "*SOLID SECTION, ELSET=BAR, MATERIAL=M\n" + sets + boundary + "*STEP\n*STATIC\n" +
           loads + output + "*END STEP\n";
}

const char* const kNodes =
    "*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n5, 0., 0., 1.\n"
    "6, 1., 0., 1.\n7, 1., 1., 1.\n8, 0., 1., 1.\n9, 2., 0., 0.\n10, 2., 1., 0.\n"
    "11, 2., 0., 1.\n12, 2., 1., 1.\n";
const char* const kElements =
    "*ELEMENT, TYPE=C3D8, ELSET=BAR\n1, 1, 2, 3, 4, 5, 6, 7, 8\n2, 2, 9, 10, 3, 6, 11, 12, 7\n";
const char* const kSets = "*NSET, NSET=TIP\n9, 10, 11, 12\n";
const char* const kMaterial = "*ELASTIC\n200000., 0.3\n";
const char* const kBoundary = "*BOUNDARY\n1, 1, 3\n4, 1, 1\n4, 3, 3\n5, 1, 2\n8, 1, 1\n";
const char* const kLoads = "*CLOAD\nTIP, 1, 100.\n";
const char* const kOutput = "*NODE PRINT, NSET=TIP\nU\n";

struct Case {
    const char* name;
    std::string deck;
    // The keyword of the line and the one field the solver reads; the line begins with atLine.
    const char* keyword;
    const char* field;
    int words;
    const char* atLine;
};

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

std::string WithComma(const Case& c) {
    std::string line = c.atLine;
    const std::size_t at = c.deck.find("\n" + line) + 1;
    const std::size_t end = c.deck.find('\n', at);
    std::string commas;
    bool blank = false;
    for (char ch : c.deck.substr(at, end - at)) {
        if (ch == ' ' || ch == '\t') {
            blank = true;
            continue;
        }
        if (blank && !commas.empty()) {
            commas += ", ";
        }
        blank = false;
        commas += ch;
    }
    return c.deck.substr(0, at) + commas + c.deck.substr(end);
}

class LinesWithoutComma : public ::testing::TestWithParam<Case> {};

TEST_P(LinesWithoutComma, AreNamedAndReadOtherwiseBySolver) {
    const Case& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("model.inp", c.deck);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(trip.first.done) << ::testing::PrintToString(trip.first.status);
    const std::string listing = ModelRoundTrip::ReadText(scratch.Folder() / "model.lis");
    ModelRoundTrip::ExpectListed(listing, c.deck,
                                 std::string("model.inp, line @: ") + c.keyword +
                                     " data line has no comma: the solver reads it as the one "
                                     "field '" +
                                     c.field + "', the import as " + std::to_string(c.words) +
                                     " fields parted by blanks",
                                 c.atLine);
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    // The solver does not read the line as its columns: it refuses the deck, or computes other
    // than the line with commas gives.
    std::string failure;
    const auto asGiven = RoundTrip::RunCcx(deck, failure);
    if (!failure.empty() || asGiven.empty()) {
        return;
    }
    const auto commas = scratch.Write("commas.inp", WithComma(c));
    const auto asColumns = RoundTrip::RunCcx(commas, failure);
    ASSERT_EQ(failure, "");
    EXPECT_NE(RoundTrip::ResultDifference(asGiven, asColumns), "");
}

const Case kCases[] = {
    {"Node",
     Bar(Replaced(kNodes, "12, 2., 1., 1.", "12  2.  1.  1."), kElements, kSets, kMaterial,
         kBoundary, kLoads, kOutput),
     "*NODE", "122.1.1.", 4, "12  2."},
    {"Element",
     Bar(kNodes, Replaced(kElements, "2, 2, 9, 10, 3, 6, 11, 12, 7", "2 2 9 10 3 6 11 12 7"), kSets,
         kMaterial, kBoundary, kLoads, kOutput),
     "*ELEMENT", "229103611127", 9, "2 2 9"},
    // ccx reads the node 1112, which the deck lacks: it leaves the tip's last two nodes unloaded.
    {"NodeSet",
     Bar(kNodes, kElements, "*NSET, NSET=TIP\n9, 10\n11 12\n", kMaterial, kBoundary, kLoads,
         kOutput),
     "*NSET", "1112", 2, "11 12"},
    {"Boundary",
     Bar(kNodes, kElements, kSets, kMaterial, Replaced(kBoundary, "1, 1, 3", "1 1 3"), kLoads,
         kOutput),
     "*BOUNDARY", "113", 3, "1 1 3"},
    {"Material",
     Bar(kNodes, kElements, kSets, "*ELASTIC\n200000.  0.3\n", kBoundary, kLoads, kOutput),
     "*ELASTIC", "200000.0.3", 2, "200000.  0.3"},
    {"Load", Bar(kNodes, kElements, kSets, kMaterial, kBoundary, "*CLOAD\nTIP\t1\t100.\n", kOutput),
     "*CLOAD", "TIP1100.", 3, "TIP\t1"},
    {"Output",
     Bar(kNodes, kElements, kSets, kMaterial, kBoundary, kLoads, "*NODE PRINT, NSET=TIP\nU RF\n"),
     "*NODE PRINT", "URF", 2, "U RF"},
};

INSTANTIATE_TEST_SUITE_P(Keywords, LinesWithoutComma, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace lines_without_comma
