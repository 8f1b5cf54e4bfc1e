#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/cli/HostProcess.h"

namespace fs = std::filesystem;

namespace {

constexpr double kPi = 3.141592653589793;

// A frame of two B31 beams in the x-y plane, 2 and 1.5 long (3.5 in all), of one *BEAM SECTION
// of the given profile, density 2.5: its mass is 2.5 * 3.5 * A.
std::string FrameDeck(const std::string& section, const std::string& dimensions,
                      const std::string& density) {
    return "*NODE, NSET=NALL\n"
           "1, 0., 0., 0.\n"
           "2, 2., 0., 0.\n"
           "3, 2., 1.5, 0.\n"
           "*ELEMENT, TYPE=B31, ELSET=FRAME\n"
           "1, 1, 2\n"
           "2, 2, 3\n"
           "*MATERIAL, NAME=STEEL\n"
           "*ELASTIC\n"
           "210000., 0.3\n"
           "*DENSITY\n" +
           density +
           "\n"
           "*BEAM SECTION, ELSET=FRAME, MATERIAL=STEEL, SECTION=" +
           section + "\n" + dimensions +
           "\n"
           "0., 0., 1.\n"
           "*STEP\n"
           "*STATIC\n"
           "*BOUNDARY\n"
           "1, 1, 6\n"
           "*CLOAD\n"
           "3, 2, 1.\n"
           "*END STEP\n";
}

// The number after "<name> = " in the mass command's output; NaN when it is not there.
double Value(const std::string& out, const std::string& name) {
    const std::string key = "\n" + name + " = ";
    const std::size_t at = ("\n" + out).find(key);
    if (at == std::string::npos) {
        return std::nan("");
    }
    return std::strtod(out.c_str() + at + key.size() - 1, nullptr);
}

class BeamProfileMassTest : public ::testing::Test {
  protected:
    BeamProfileMassTest() {
        std::string pattern = (fs::temp_directory_path() / "beammassXXXXXX").string();
        dir = mkdtemp(&pattern[0]);
    }
    ~BeamProfileMassTest() override { fs::remove_all(dir); }

    Outcome Mass(const std::string& name, const std::string& deck) {
        const std::string path = dir + "/" + name + ".inp";
        std::ofstream(path) << deck;
        return RunHostApart("mass --deck " + path);
    }

    std::string dir;
};

// A frame of each profile the import holds weighs rho * length * A, A by the profile's own
// formula written out here (the deck's dimensions as the solver reads them).
TEST_F(BeamProfileMassTest, AFrameOfEachProfileHasItsHandComputedMass) {
    // A regular hexagon of apothem s has the area 2 sqrt(3) s^2; HEX gives the corner radius r
    // (apothem r sqrt(3) / 2) and a wall t across the flats.
    const double apothem = 0.1 * std::sqrt(3.0) / 2.0;
    const struct {
        const char* section;
        const char* dimensions;
        double area;
    } cases[] = {
        {"RECT", "0.3, 0.2", 0.3 * 0.2},
        {"CIRC", "0.1", kPi * 0.1 * 0.1},
        {"PIPE", "0.1, 0.02", kPi * (0.1 * 0.1 - 0.08 * 0.08)},
        // Outer a x b less the inside: a - t1 - t3 by b - t2 - t4.
        {"BOX", "0.4, 0.3, 0.02, 0.03, 0.04, 0.05", 0.4 * 0.3 - 0.34 * 0.22},
        // l, h, b1, b2, t1, t2, t3: two flanges and the web between them.
        {"I", "0.1, 0.3, 0.2, 0.15, 0.02, 0.03, 0.01", 0.2 * 0.02 + 0.15 * 0.03 + 0.25 * 0.01},
        {"I", "0.1, 0.3, 0., 0.15, 0., 0.03, 0.01", 0.15 * 0.03 + 0.27 * 0.01},
        {"I", "0.1, 0.3, 0.2, 0., 0.02, 0., 0.01", 0.2 * 0.02 + 0.28 * 0.01},
        // a, b, t1, t2: the leg along a, t1 thick, and the other leg, t2 thick, above it.
        {"L", "0.2, 0.15, 0.02, 0.03", 0.2 * 0.02 + 0.13 * 0.03},
        {"HEX", "0.1, 0.01",
         2.0 * std::sqrt(3.0) * (apothem * apothem - (apothem - 0.01) * (apothem - 0.01))},
        {"TRAPEZOID", "0.3, 0.2, 0.1, 0.05", (0.3 + 0.1) / 2.0 * 0.2},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " " + c.dimensions);
        const Outcome run =
            Mass("frame" + std::to_string(++n), FrameDeck(c.section, c.dimensions, "2.5"));
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_NEAR(Value(run.out, "Total Mass"), 2.5 * 3.5 * c.area, 1e-5 * 2.5 * 3.5 * c.area)
            << run.out << run.err;
        EXPECT_NEAR(Value(run.out, "Length"), 3.5, 1e-9) << run.out;
        EXPECT_FALSE(Contains(run.err, "cannot be weighed")) << run.err;
    }
}

// A negative density is named and weighs nothing: no negative mass, no negative inertia. From a
// deck, the import names it at its field and leaves it out, so the material has no density.
TEST_F(BeamProfileMassTest, ANegativeDensityIsNamedAndGivesNoMass) {
    const Outcome run = Mass("negative", FrameDeck("RECT", "0.3, 0.2", "-2.5"));
    EXPECT_EQ(Value(run.out, "Total Mass"), 0.0) << run.out;
    EXPECT_EQ(Value(run.out, "Izz"), 0.0) << run.out;
    EXPECT_TRUE(Contains(run.err, "'-2.5', is below 0, where the solver needs 0 or more"))
        << run.err;
    EXPECT_TRUE(Contains(run.err, "Material STEEL has no density: its elements add no mass"))
        << run.err;
}

}  // namespace
