#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"

// Directions a deck gives by points or vectors of any length: an *ORIENTATION's points and a
// beam's n1 direction, a thousandth of a millionth long, 1e-100, 1e100, and the two points of one
// line at scales apart. Each deck and its re-export compute the same in ccx, and the same as the
// deck whose points are of length 1 (ccx divides them by their length). Where ccx can take no
// direction from the deck (the squares of a point underflow), the import names the line.

namespace {

// One orthotropic brick, its stiff axis turned 45 degrees about z by the orientation's points a
// and b, held at x = 0 and pulled along x at x = 1: the far face moves along x and, through the
// turned axes, along y.
std::string OrientedBrick(const std::string& points) {
    return "*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n"
           "5, 0., 0., 1.\n6, 1., 0., 1.\n7, 1., 1., 1.\n8, 0., 1., 1.\n"
           "*ELEMENT, TYPE=C3D8, ELSET=E\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
           "*NSET, NSET=X0\n1, 4, 5, 8\n*NSET, NSET=X1\n2, 3, 6, 7\n"
           "*ORIENTATION, NAME=TURN\n" +
           points +
           "\n*MATERIAL, NAME=M\n*ELASTIC, TYPE=ENGINEERING CONSTANTS\n"
           "1000., 100., 100., 0.3, 0.3, 0.3, 50., 50.\n50.\n"
           "*SOLID SECTION, ELSET=E, MATERIAL=M, ORIENTATION=TURN\n"
           "*BOUNDARY\nX0, 1, 1\n1, 2, 3\n4, 3, 3\n"
           "*STEP\n*STATIC\n*CLOAD\n2, 1, 1.\n3, 1, 1.\n6, 1, 1.\n7, 1, 1.\n"
           "*NODE PRINT, NSET=X1\nU\n*END STEP\n";
}

// A B31 cantilever of a 0.02 by 0.01 bar, its n1 direction given, pushed down y at the tip.
std::string Cantilever(const std::string& n1) {
    return "*NODE\n1, 0., 0., 0.\n2, 0.25, 0., 0.\n3, 0.5, 0., 0.\n4, 0.75, 0., 0.\n5, 1., 0., 0.\n"
           "*ELEMENT, TYPE=B31, ELSET=BEAM\n1, 1, 2\n2, 2, 3\n3, 3, 4\n4, 4, 5\n"
           "*NSET, NSET=FIX\n1\n*NSET, NSET=TIP\n5\n"
           "*BEAM SECTION, ELSET=BEAM, MATERIAL=STEEL, SECTION=RECT\n0.02, 0.01\n" +
           n1 +
           "\n*MATERIAL, NAME=STEEL\n*ELASTIC\n2.1e11, 0.3\n*BOUNDARY\nFIX, 1, 6\n"
           "*STEP\n*STATIC\n*CLOAD\nTIP, 2, -10.\n*NODE PRINT, NSET=TIP\nU\n*END STEP\n";
}

struct ScaleCase {
    const char* label;
    std::string deck;
    // The deck of the same directions at length 1.
    std::string unit;
};

// The deck and its re-export compute in ccx what the deck of unit directions computes.
TEST(AxesAtAnyScaleRoundTrip, DirectionsOfAnyLengthComputeAsUnitOnes) {
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    const std::string unitPoints = "1., 1., 0., -1., 1., 0.";
    const std::string unitN1 = "0., 1., 1.";
    const std::vector<ScaleCase> cases = {
        {"orientation 1e-8", OrientedBrick("1.e-8, 1.e-8, 0., -1.e-8, 1.e-8, 0."),
         OrientedBrick(unitPoints)},
        {"orientation 1e-100", OrientedBrick("1.e-100, 1.e-100, 0., -1.e-100, 1.e-100, 0."),
         OrientedBrick(unitPoints)},
        {"orientation 1e100", OrientedBrick("1.e100, 1.e100, 0., -1.e100, 1.e100, 0."),
         OrientedBrick(unitPoints)},
        {"orientation a at 1e-100, b at 1e100",
         OrientedBrick("1.e-100, 1.e-100, 0., -1.e100, 1.e100, 0."), OrientedBrick(unitPoints)},
        {"orientation a at 1e-8, b at 3", OrientedBrick("1.e-8, 1.e-8, 0., -3., 3., 0."),
         OrientedBrick(unitPoints)},
        {"n1 1e-8", Cantilever("0., 1.e-8, 1.e-8"), Cantilever(unitN1)},
        {"n1 1e100", Cantilever("0., 1.e100, 1.e100"), Cantilever(unitN1)},
        {"n1 1e150", Cantilever("0., 1.e150, 1.e150"), Cantilever(unitN1)},
        // Components 1e200 apart: the direction is z's alone.
        {"n1 of 1e-100 and 1e100", Cantilever("0., 1.e-100, 1.e100"), Cantilever("0., 0., 1.")},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.label);
        RoundTrip::Scratch scratch;
        const auto deck = scratch.Write("scaled.inp", c.deck);
        const RoundTrip::Trip trip = RoundTrip::Run(deck);
        ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
        std::string failure;
        const auto unit = RoundTrip::RunCcx(scratch.Write("unit.inp", c.unit), failure);
        ASSERT_EQ(failure, "");
        const auto scaled = RoundTrip::RunCcx(deck, failure);
        ASSERT_EQ(failure, "");
        const auto exported = RoundTrip::RunCcx(trip.exportedDeck, failure);
        ASSERT_EQ(failure, "") << ModelRoundTrip::ReadText(trip.exportedDeck);
        EXPECT_EQ(RoundTrip::ResultDifference(unit, scaled), "");
        EXPECT_EQ(RoundTrip::ResultDifference(unit, exported), "")
            << ModelRoundTrip::ReadText(trip.exportedDeck);
    }
}

// Points whose squares underflow (1e-200) or overflow (1e200): ccx takes no direction from them
// and stops, the import takes the direction and names the line, for each point of a rectangular
// system and for the axis of a cylindrical one.
TEST(AxesAtAnyScaleRoundTrip, AnOrientationTheSolverCannotReadIsNamed) {
    const struct {
        const char* label;
        std::string points;
        const char* system;
        std::vector<std::string> named;
    } cases[] = {
        {"a at 1e-200", "1.e-200, 1.e-200, 0., -1., 1., 0.", "", {"point a"}},
        {"b at 1e-300", "2., 2., 0., -1.e-300, 1.e-300, 0.", "", {"point b"}},
        {"both at 1e200", "1.e200, 1.e200, 0., -1.e200, 1.e200, 0.", "", {"point a", "point b"}},
        {"cylindrical axis at 1e-200",
         "0., 0., 0., 0., 0., 1.e-200",
         ", SYSTEM=CYLINDRICAL",
         {"axis b - a"}},
        {"readable", "1.e-100, 1.e-100, 0., -1.e100, 1.e100, 0.", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::string text = OrientedBrick(c.points);
        text.insert(text.find("NAME=TURN") + 9, c.system);
        RoundTrip::Scratch scratch;
        const auto deck = scratch.Write("scaled.inp", text);
        const RoundTrip::Trip trip = RoundTrip::Run(deck);
        ASSERT_TRUE(trip.first.done);
        const std::string listing =
            ModelRoundTrip::ReadText(std::filesystem::path(deck).replace_extension(".lis"));
        const int line = ModelRoundTrip::LineBeginningWith(text, "*ORIENTATION") + 1;
        for (const std::string& what : c.named) {
            EXPECT_NE(listing.find("line " + std::to_string(line) + ": *ORIENTATION " + what +
                                   " gives no direction the solver can compute"),
                      std::string::npos)
                << listing;
        }
        if (c.named.empty()) {
            EXPECT_EQ(listing.find("gives no direction"), std::string::npos) << listing;
        } else if (RoundTrip::HaveCcx()) {
            std::string failure;
            RoundTrip::RunCcx(deck, failure);
            EXPECT_NE(failure, "") << "ccx read the axes it is said not to read";
        }
    }
}

}  // namespace
