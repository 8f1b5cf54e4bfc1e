#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <sstream>
#include <string>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"

// A film on shell edges as the export writes it: *CFILM lines whose coefficient is the node's,
// the coefficient per area times the area the node stands for on the edges (half the edge's
// length times the shell's thickness from each edge it is on). The import holds the coefficient
// per area, the line's over the node's area, once for an edge two shells share, so the host
// holds the written coefficient with its bits and the export writes the lines again as they
// were. (ccx reads no *CFILM: the deck's numbers are the judge.)

namespace {

// Two DS4 shells along x, each 1 by 1, sharing the edge from node 2 to node 5.
std::string Strip(const std::string& thickness, const std::string& lines) {
    return "*HEADING\nedge film\n*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 2., 0., 0.\n"
           "4, 0., 1., 0.\n5, 1., 1., 0.\n6, 2., 1., 0.\n"
           "*ELEMENT, TYPE=DS4, ELSET=PLATE\n1, 1, 2, 5, 4\n2, 2, 3, 6, 5\n"
           "*MATERIAL, NAME=STEEL\n*CONDUCTIVITY\n50.\n"
           "*SHELL SECTION, ELSET=PLATE, MATERIAL=STEEL\n" +
           thickness + "\n*STEP\n*HEAT TRANSFER, STEADY STATE\n*CFILM\n" + lines + "*END STEP\n";
}

struct EdgeFilmCase {
    const char* label;
    const char* thickness;
    // The *CFILM lines as the export writes them (node %10d, sink, coefficient).
    const char* lines;
    // The first line's coefficient and the area its node stands for, as the export computes it.
    const char* coefficient;
    double area;
};

class EdgeFilmRoundTripTest : public ::testing::TestWithParam<EdgeFilmCase> {};

TEST_P(EdgeFilmRoundTripTest, HoldsTheCoefficientPerAreaAndWritesTheLinesAgain) {
    const EdgeFilmCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const std::filesystem::path deck = scratch.Write("edge.inp", Strip(c.thickness, c.lines));
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    std::ostringstream held;
    held << std::setprecision(17)
         << "ConvCoeff: real=" << std::strtod(c.coefficient, nullptr) / c.area << "\n";
    for (const std::string* content : {&trip.first.content, &trip.second.content}) {
        EXPECT_NE(content->find(held.str()), std::string::npos) << held.str() << *content;
    }
    const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
    EXPECT_NE(exported.find(std::string("*CFILM\n") + c.lines), std::string::npos)
        << c.lines << "\n"
        << exported;
    const std::string listing =
        ModelRoundTrip::ReadText(std::filesystem::path(deck).replace_extension(".lis"));
    EXPECT_EQ(listing.find("WARNING"), std::string::npos) << listing;
}

const EdgeFilmCase kEdgeFilmCases[] = {
    // The edge the two shells share, held once: each node's area is 1 * 1 / 2.
    {"TheEdgeTwoShellsShare", "1.", "          2,  20.,  3.5\n          5,  20.,  3.5\n", "3.5",
     0.5},
    // The edges 1-2 and 2-3 of the two shells: node 2 stands for both.
    {"ALineOverTwoShells", "1.",
     "          1,  20.,  1.75\n          2,  20.,  3.5\n          3,  20.,  1.75\n", "1.75", 0.5},
    // Extreme coefficients on a thickness whose areas are no power of two.
    {"AnExtremeCoefficient", "0.3",
     "          2,  20.,  1.234567890123E+300\n          5,  20.,  1.234567890123E+300\n",
     "1.234567890123E+300", 1.0 * 0.3 * 0.5},
    {"ASmallCoefficient", "0.3",
     "          1,  20.,  9.876543210987E-12\n          2,  20.,  1.9753086421974E-11\n"
     "          3,  20.,  9.876543210987E-12\n",
     "9.876543210987E-12", 1.0 * 0.3 * 0.5},
};

INSTANTIATE_TEST_SUITE_P(Shells, EdgeFilmRoundTripTest, ::testing::ValuesIn(kEdgeFilmCases),
                         [](const ::testing::TestParamInfo<EdgeFilmCase>& info) {
                             return std::string(info.param.label);
                         });

}  // namespace
