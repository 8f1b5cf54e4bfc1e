#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"

// A B31 cantilever along x (ten elements, 1 m, steel), clamped at node 1, imported, exported and
// imported again: the section comes back on every beam with its shape, dimensions and n1
// direction, the two hosts agree, and where ccx reads the section both decks compute the tip
// deflection and first frequency of beam theory.

namespace {

const char* const kCantileverMesh =
    "*NODE\n"
    "1, 0., 0., 0.\n2, 0.1, 0., 0.\n3, 0.2, 0., 0.\n4, 0.3, 0., 0.\n5, 0.4, 0., 0.\n"
    "6, 0.5, 0., 0.\n7, 0.6, 0., 0.\n8, 0.7, 0., 0.\n9, 0.8, 0., 0.\n10, 0.9, 0., 0.\n"
    "11, 1., 0., 0.\n"
    "*ELEMENT, TYPE=B31, ELSET=BEAM\n"
    "1, 1, 2\n2, 2, 3\n3, 3, 4\n4, 4, 5\n5, 5, 6\n6, 6, 7\n7, 7, 8\n8, 8, 9\n9, 9, 10\n"
    "10, 10, 11\n"
    "*NSET, NSET=FIX\n1\n*NSET, NSET=TIP\n11\n";

const char* const kSteel = "*MATERIAL, NAME=STEEL\n*ELASTIC\n2.1e11, 0.3\n*DENSITY\n7800.\n";

constexpr double kModulus = 2.1e11;
constexpr double kDensity = 7800.0;
constexpr double kGravity = 9.81;
constexpr double kTipForce = 10.0;

// The cantilever with the section given, clamped, under the step's history.
std::string Cantilever(const std::string& section, const std::string& history) {
    return std::string(kCantileverMesh) + section + kSteel + "*BOUNDARY\nFIX, 1, 6\n" + history;
}

// A tip force of 10 down y and the beam's own weight, the tip's displacement printed.
const char* const kStaticStep =
    "*STEP\n*STATIC\n*CLOAD\nTIP, 2, -10.\n*DLOAD\nBEAM, GRAV, 9.81, 0., -1., 0.\n"
    "*NODE PRINT, NSET=TIP\nU\n*END STEP\n";

struct BeamCase {
    const char* label;
    // The *BEAM SECTION block, n1 along z, so the force bends the beam about the section's
    // first axis.
    std::string section;
    // The host section type the shape becomes.
    const char* hostType;
    // The section block as the export writes it.
    std::string written;
    // Area and second moment about the first axis, for the hand values; 0 where ccx does not
    // read the shape on a B31 (CIRC wants B32, PIPE and BOX B32R, and it has no general
    // section), which the import does not read.
    double area;
    double inertia;
};

class BeamRoundTrip : public ::testing::TestWithParam<BeamCase> {};

// The y displacement of the tip in the last displacement table of a ccx result.
double TipDeflection(const std::vector<RoundTrip::DatBlock>& blocks) {
    double deflection = 0.0;
    for (const RoundTrip::DatBlock& block : blocks) {
        if (block.heading.find("displacements") != std::string::npos && !block.rows.empty() &&
            block.rows.front().size() >= 3) {
            deflection = block.rows.front()[2];
        }
    }
    return deflection;
}

TEST_P(BeamRoundTrip, TheSectionComesBackAndTheTipDeflectsAsBeamTheorySays) {
    const BeamCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("beam.inp", Cantilever(c.section, kStaticStep));
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    EXPECT_NE(trip.first.content.find(std::string("type '") + c.hostType + "'"), std::string::npos)
        << trip.first.content;
    EXPECT_NE(trip.first.content.find("section: ref=[section#"), std::string::npos)
        << "the beam property holds no section";
    EXPECT_EQ(ModelRoundTrip::ModelDifference(trip), "");
    const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
    EXPECT_NE(exported.find(c.written), std::string::npos) << exported;
    if (c.area == 0.0) {
        return;
    }
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    std::vector<RoundTrip::DatBlock> results;
    EXPECT_EQ(ModelRoundTrip::SolverDifference(deck, trip.exportedDeck, &results), "");
    ASSERT_FALSE(results.empty());
    const double deflection = TipDeflection(results);
    // P L^3 / 3EI for the tip force and q L^4 / 8EI for the weight, L = 1.
    const double stiffness = kModulus * c.inertia;
    const double expected =
        -(kTipForce / (3.0 * stiffness) + kDensity * c.area * kGravity / (8.0 * stiffness));
    EXPECT_NEAR(deflection, expected, 0.01 * std::fabs(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, BeamRoundTrip,
    ::testing::Values(
        BeamCase{
            "Rect",
            "*BEAM SECTION, ELSET=BEAM, MATERIAL=STEEL, SECTION=RECT\n0.02, 0.01\n0., 0., 1.\n",
            "Bar",
            "SECTION=RECT\n  0.02,  0.01\n"
            " 0., 0., 1.\n",
            0.02 * 0.01, 0.02 * 0.01 * 0.01 * 0.01 / 12.0},
        BeamCase{"Circ",
                 "*BEAM SECTION, ELSET=BEAM, MATERIAL=STEEL, SECTION=CIRC\n0.008\n0., 0., 1.\n",
                 "Rod", "SECTION=CIRC\n  0.008\n 0., 0., 1.\n", 0.0, 0.0},
        BeamCase{
            "Pipe",
            "*BEAM SECTION, ELSET=BEAM, MATERIAL=STEEL, SECTION=PIPE\n0.01, 0.002\n0., 0., 1.\n",
            "Pipe", "SECTION=PIPE\n  0.01,  0.002\n", 0.0, 0.0},
        BeamCase{"Box",
                 "*BEAM SECTION, ELSET=BEAM, MATERIAL=STEEL, SECTION=BOX\n"
                 "0.02, 0.03, 0.002, 0.003, 0.004, 0.005\n0., 0., 1.\n",
                 "Box1",
                 "SECTION=BOX\n  0.02,  0.03,  0.002, 0.003, "
                 "0.004, 0.005\n",
                 0.0, 0.0},
        BeamCase{"General",
                 "*BEAM GENERAL SECTION, ELSET=BEAM, DENSITY=7800., SECTION=GENERAL\n"
                 "2.e-4, 1.6667e-9, 0., 6.6667e-9, 4.5e-9\n0., 0., 1.\n2.1e11, 8.0769e10\n",
                 "Key In",
                 "SECTION=GENERAL\n 2E-04, 1.6667E-09, 0., 6.6667E-09, "
                 "4.5E-09,, 0.\n 0., 0., 1.\n",
                 0.0, 0.0}),
    [](const ::testing::TestParamInfo<BeamCase>& info) { return info.param.label; });

// An eigenvalue step over the rectangular cantilever (bending about the weaker axis): both decks
// find the first frequency 1.875^2 sqrt(EI / (m L^4)) / 2 pi, and the first buckling load
// pi^2 EI / 4 L^2 under a unit tip force along the beam.
struct EigenCase {
    const char* label;
    const char* step;
    // The first value of the row of mode 1 in that column of ccx's table.
    std::size_t column;
    double expected;
};

class BeamRoundTripEigen : public ::testing::TestWithParam<EigenCase> {};

TEST_P(BeamRoundTripEigen, BothDecksFindTheFirstMode) {
    const EigenCase& c = GetParam();
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write(
        "beam.inp", Cantilever("*BEAM SECTION, ELSET=BEAM, MATERIAL=STEEL, SECTION=RECT\n0.02, "
                               "0.01\n0., 0., 1.\n",
                               c.step));
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(trip.exported) << ::testing::PrintToString(trip.exportStatus);
    std::vector<RoundTrip::DatBlock> blocks;
    EXPECT_EQ(ModelRoundTrip::SolverDifference(deck, trip.exportedDeck, &blocks), "");
    double first = 0.0;
    for (const RoundTrip::DatBlock& block : blocks) {
        for (const auto& row : block.rows) {
            if (first == 0.0 && row.size() > c.column && row[0] == 1.0) {
                first = row[c.column];
            }
        }
    }
    EXPECT_NEAR(first, c.expected, 0.01 * c.expected);
}

constexpr double kPi = 3.14159265358979;
constexpr double kWeakStiffness = kModulus * 0.02 * 0.01 * 0.01 * 0.01 / 12.0;

INSTANTIATE_TEST_SUITE_P(
    Steps, BeamRoundTripEigen,
    ::testing::Values(EigenCase{"Frequency", "*STEP\n*FREQUENCY\n4\n*END STEP\n", 3,
                                1.875 * 1.875 *
                                    std::sqrt(kWeakStiffness / (kDensity * 0.02 * 0.01)) /
                                    (2.0 * kPi)},
                      EigenCase{"Buckle", "*STEP\n*BUCKLE\n2\n*CLOAD\nTIP, 1, -1.\n*END STEP\n", 1,
                                kPi* kPi* kWeakStiffness / 4.0}),
    [](const ::testing::TestParamInfo<EigenCase>& info) { return info.param.label; });

}  // namespace
