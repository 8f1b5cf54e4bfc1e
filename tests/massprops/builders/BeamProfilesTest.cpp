#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "massprops/builders/BeamProfiles.h"

namespace {

using PelmorOrvia::MeasureBeamProfile;
using PelmorOrvia::ProfileMeasure;

constexpr double kPi = 3.141592653589793;

using Dimensions = std::map<std::string, double>;

// The measure of a section of that type and those dimensions; why is set when it has none.
bool Measure(const std::string& type, const Dimensions& dimensions, ProfileMeasure& measure,
             std::string& why) {
    return MeasureBeamProfile(
        type,
        [&dimensions](const char* name, double& value) {
            const auto found = dimensions.find(name);
            if (found == dimensions.end()) {
                return false;
            }
            value = found->second;
            return true;
        },
        measure, why);
}

// Second moments about the centroid, each written out by hand for its shape: y along the
// profile's first (width) dimension, z across it.
TEST(BeamProfilesTest, SecondMomentsAboutTheCentroid) {
    const double w = 0.3;
    const double h = 0.2;
    // An L of legs 0.2 x 0.02 (along y) and 0.03 x 0.13 (along z, above it): the centroid by
    // first moments, then each rectangle's own moment and its shift.
    const double a1 = 0.2 * 0.02;
    const double a2 = 0.03 * 0.13;
    const double yc = (a1 * 0.1 + a2 * 0.015) / (a1 + a2);
    const double zc = (a1 * 0.01 + a2 * (0.02 + 0.065)) / (a1 + a2);
    const double lIzz = 0.02 * std::pow(0.2, 3) / 12.0 + a1 * std::pow(0.1 - yc, 2) +
                        0.13 * std::pow(0.03, 3) / 12.0 + a2 * std::pow(0.015 - yc, 2);
    const double lIyy = 0.2 * std::pow(0.02, 3) / 12.0 + a1 * std::pow(0.01 - zc, 2) +
                        0.03 * std::pow(0.13, 3) / 12.0 + a2 * std::pow(0.085 - zc, 2);
    const struct {
        const char* type;
        Dimensions dimensions;
        double area;
        double izz;
        double iyy;
    } cases[] = {
        {"Bar", {{"w", w}, {"h", h}}, w * h, h * w * w * w / 12.0, w * h * h * h / 12.0},
        {"Rod", {{"r", 0.1}}, kPi * 0.01, kPi * 1e-4 / 4.0, kPi * 1e-4 / 4.0},
        {"Pipe",
         {{"ro", 0.1}, {"t", 0.02}},
         kPi * (0.01 - 0.0064),
         kPi * (1e-4 - std::pow(0.08, 4)) / 4.0,
         kPi * (1e-4 - std::pow(0.08, 4)) / 4.0},
        // A symmetric box: the outer rectangle less the inner one.
        {"Box1",
         {{"w", 0.4}, {"h", 0.3}, {"tr", 0.02}, {"tb", 0.03}, {"tl", 0.02}, {"tt", 0.03}},
         0.4 * 0.3 - 0.36 * 0.24,
         (0.3 * std::pow(0.4, 3) - 0.24 * std::pow(0.36, 3)) / 12.0,
         (0.4 * std::pow(0.3, 3) - 0.36 * std::pow(0.24, 3)) / 12.0},
        {"L", {{"lv", 0.2}, {"lh", 0.15}, {"th", 0.02}, {"tv", 0.03}}, a1 + a2, lIzz, lIyy},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ProfileMeasure measure;
        std::string why;
        ASSERT_TRUE(Measure(c.type, c.dimensions, measure, why)) << why;
        EXPECT_NEAR(measure.area, c.area, 1e-12);
        EXPECT_NEAR(measure.izz, c.izz, 1e-14);
        EXPECT_NEAR(measure.iyy, c.iyy, 1e-14);
    }
}

// A section that cannot be weighed says why.
TEST(BeamProfilesTest, ASectionWithoutAMeasureSaysWhy) {
    const struct {
        const char* type;
        Dimensions dimensions;
        const char* why;
    } cases[] = {
        {"Chan", {{"w", 1.0}}, "its profile (Chan) has no formula for its area"},
        {"Bar", {{"w", 1.0}}, "it holds no dimension h"},
        {"Bar", {{"w", 1.0}, {"h", -2.0}}, "its dimension h is negative or not a number"},
        {"Bar", {{"w", 1.0}, {"h", std::nan("")}}, "its dimension h is negative or not a number"},
        {"Bar", {{"w", 0.0}, {"h", 2.0}}, "its dimensions give it no area"},
        {"Pipe", {{"ro", 0.1}, {"t", 0.2}}, "its wall is thicker than its radius"},
        {"Box1",
         {{"w", 0.4}, {"h", 0.3}, {"tr", 0.3}, {"tb", 0.03}, {"tl", 0.2}, {"tt", 0.03}},
         "its walls are thicker than the box"},
        {"I",
         {{"h", 0.3}, {"wbf", 0.2}, {"wtf", 0.2}, {"tbf", 0.2}, {"ttf", 0.2}, {"tw", 0.01}},
         "its flanges are thicker than its height"},
        {"Hexagonal", {{"ro", 0.1}, {"t", 0.09}}, "its wall is thicker than the hexagon"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + ": " + c.why);
        ProfileMeasure measure;
        std::string why;
        EXPECT_FALSE(Measure(c.type, c.dimensions, measure, why));
        EXPECT_EQ(why, c.why);
    }
}

}  // namespace
