/*
 * Checks the lookup from a SECTION text to a shape record, and the geometry that DeriveBeamProfile
 * computes through that record from a section's value line. The first test pins the record's name
 * prefix, shape code and whether it has a derive function. The second passes the looked-up record
 * on with a list of values and compares dimensions, area, perimeter and offsets. Records without a
 * derive function are valid input too and leave the geometry at zero, as TEE shows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "reader/sections/BeamProfileShape.h"

using namespace PelmorOrvia;

namespace {

constexpr double kPi = 3.141592653589793;

// Copies the six-element array into a vector, so that one EXPECT_EQ compares it whole and prints
// both sides on failure.
std::vector<double> Dimensions(const BeamProfileGeometry& g) {
    return std::vector<double>(g.dimensions, g.dimensions + 6);
}

}  // namespace

TEST(BeamProfileShape, ChosenByTheBeginningOfSection) {
    const struct {
        const char* section;
        const char* prefix;
        int code;
        bool derived;
    } cases[] = {
        {"RECT", "RECT_", 7, true},
        {"BOX", "BOX_", 1, true},
        {"CIRC", "CIRC_", 6, true},
        {"PIPE", "PIPE_", 2, true},
        {"ELBOW", "PIPE_", 2, true},
        {"I", "I_", 5, true},
        {"HEX", "HEX_", 10, true},
        {"TEE", "TEE_", 8, false},
        {"L", "L_", 9, true},
        {"TRAPEZOID", "TRAPEZOID_", 11, false},
        {"ARBITRARY", "ABR_", 8, false},
        {"GENERAL", "GEN_", 8, false},
        {"", "GEN_", 8, false},
        {"NONLINEAR GENERAL", "GEN_", 8, false},
        {"rect", "GEN_", 8, false},  // SECTION is stored upper-cased
    };
    for (const auto& c : cases) {
        const BeamProfileShape& shape = BeamProfileShapeOf(c.section);
        EXPECT_STREQ(shape.namePrefix, c.prefix) << c.section;
        EXPECT_EQ(shape.shapeCode, c.code) << c.section;
        // Shape code 8 alone doesn't tell the shape: TEE, ARBITRARY and GENERAL share it and
        // differ only in prefix, and none of them has a derive function.
        EXPECT_EQ(shape.derive != nullptr, c.derived) << c.section;
    }
}

TEST(BeamProfileShape, DimensionsAreaPerimeterAndOffsets) {
    const struct {
        const char* section;
        std::vector<double> values;
        std::vector<double> dimensions;
        double area;
        double perimeter;
        double offsetX;
        double offsetY;
    } cases[] = {
        {"RECT", {10, 20}, {10, 20, 0, 0, 0, 0}, 200, 60, 5, 10},
        // a, b, then wall thicknesses t1 .. t4: c = (t2 + t4) / 2, d = (t1 + t3) / 2.
        {"BOX", {10, 20, 1, 2, 3, 4}, {10, 20, 3, 2, 0, 0}, 200 - 14 * 6.0, 60, 5, 10},
        {"CIRC", {2}, {4, 0, 0, 0, 0, 0}, kPi * 4, kPi * 4, 0, 0},
        {"PIPE", {2, 0.5}, {4, 0.5, 0, 0, 0, 0}, kPi * (4 - 2.25), kPi * 4, 0, 0},
        // l (unused), h, b1, b2, t1, t2, t3.
        {"I", {99, 10, 6, 4, 1, 2, 0.5}, {10, 4, 2, 0.5, 6, 1}, 6 + 8 + 7 * 0.5, 39, 3, 5},
        {"I", {99, 10, 6, 4, 0, 2, 0.5}, {10, 4, 2, 0.5, 6, 0}, 8 + 8 * 0.5, 39, 0, 0},
        {"L", {5, 8, 1, 2}, {5, 8, 1, 2, 0, 0}, 7 * 2 + 5, 26, 0, 0},
        // Fewer values than the formulas read: the missing ones are 0.
        {"I", {1, 2}, {2, 0, 0, 0, 0, 0}, 0, 4, 0, 0},
        {"PIPE", {3}, {6, 0, 0, 0, 0, 0}, 0, 6 * kPi, 0, 0},
        {"RECT", {}, {0, 0, 0, 0, 0, 0}, 0, 0, 0, 0},
        {"TEE", {1, 2, 3, 4}, {0, 0, 0, 0, 0, 0}, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const BeamProfileGeometry g = DeriveBeamProfile(BeamProfileShapeOf(c.section), c.values);
        EXPECT_EQ(Dimensions(g), c.dimensions) << c.section;
        EXPECT_DOUBLE_EQ(g.area, c.area) << c.section;
        EXPECT_DOUBLE_EQ(g.perimeter, c.perimeter) << c.section;
        EXPECT_EQ(g.offsetX, c.offsetX) << c.section;
        EXPECT_EQ(g.offsetY, c.offsetY) << c.section;
    }

    // A hexagon's first dimension is the constant 6.
    const BeamProfileGeometry hex = DeriveBeamProfile(BeamProfileShapeOf("HEX"), {2, 0.5});
    const double f = 4 * std::sin(kPi / 3);
    EXPECT_EQ(hex.dimensions[0], 6.0);
    EXPECT_EQ(hex.dimensions[1], 2.0);
    EXPECT_DOUBLE_EQ(hex.dimensions[2], f);
    EXPECT_EQ(hex.dimensions[3], 0.5);
    // The wall is six trapezoids, 0.5 thick, with an outer side of 2 and an inner side of 2 *
    // tan(30°) * (f / 2 - 0.5), about 1.42. Six times half the thickness is the factor 1.5, so the
    // area is about 5.13.
    EXPECT_DOUBLE_EQ(hex.area, (2 * std::tan(kPi / 6) * (f / 2 - 0.5) + 2) * 1.5);
    EXPECT_EQ(hex.perimeter, 12.0);
}
