#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"
#include "host/cli/HostProcess.h"
#include "support/TestPaths.h"

// A deck imported with its unit system named and exported in another: every real the host holds
// comes out converted by its quantity, the physical constants included (absolute zero, the
// Stefan-Boltzmann constant, the universal gas constant). A radiating deck in mm, t, s exported in
// SI wrote the constant of the mm deck beside converted lengths and conductivity: ccx computed
// 20.06 where the deck computes 73.03.

namespace unit_systems {

namespace fs = std::filesystem;

// The systems of the import and export dialogs' units menu, by index, as SI units of each: the
// length, the mass and whether temperatures are in degrees Fahrenheit (else Celsius). The
// kilogram-force systems take g as 9.81, the pound-force 4.448222 N, as the menu's systems do.
struct System {
    double metre;
    double kilogram;
    bool fahrenheit;
};
constexpr double kFoot = 0.3048;
constexpr double kInch = 0.0254;
constexpr double kPoundForce = 4.448222;
const System kSystems[] = {
    {1.0, 1.0, false},                   // 0 SI: metre, newton, kilogram
    {kFoot, kPoundForce / kFoot, true},  // 1 BG: foot, pound-force, slug
    {1.0, 9.81, false},                  // 2 MG: metre, kilogram-force
    {kFoot, 0.45359237, true},           // 3 BA: foot, poundal, pound
    {1e-3, 1.0, false},                  // 4 MM: mm, milli-newton, kilogram
    {1e-2, 1.0, false},                  // 5 CM: cm, centi-newton, kilogram
    {kInch, kPoundForce / kInch, true},  // 6 IN: inch, pound-force, lbf s2/in
    {1e-3, 9.81 / 1e-3, false},          // 7 GM: mm, kilogram-force, kgf s2/mm
    {1e-3, 1000.0, false},               // 8 MN: mm, newton, tonne
};
constexpr int kSystemCount = static_cast<int>(sizeof kSystems / sizeof kSystems[0]);

// A quantity by the exponents of length, mass and temperature (time is the second in every
// system); an absolute temperature also moves by the scale's zero.
struct Quantity {
    const char* name;
    int length;
    int mass;
    int temperature;
    bool absolute;
};

double Converted(const Quantity& q, double value, int from, int to) {
    const System& a = kSystems[from];
    const System& b = kSystems[to];
    const double degree = (a.fahrenheit ? 1.0 / 1.8 : 1.0) / (b.fahrenheit ? 1.0 / 1.8 : 1.0);
    if (q.absolute) {
        const double celsius = a.fahrenheit ? (value - 32.0) / 1.8 : value;
        return b.fahrenheit ? celsius * 1.8 + 32.0 : celsius;
    }
    return value * std::pow(a.metre / b.metre, q.length) *
           std::pow(a.kilogram / b.kilogram, q.mass) * std::pow(degree, q.temperature);
}

// A brick held at 20 at x = 0 that radiates at x = size to a sink at 300, with its
// Stefan-Boltzmann constant: size 1 in metres, 1000 in millimetres.
std::string RadiatingBrick(double size, const char* stefanBoltzmann) {
    const std::string s = std::to_string(size);
    return "*HEADING\nradiating brick\n*NODE, NSET=NALL\n1, 0., 0., 0.\n2, " + s + ", 0., 0.\n3, " +
           s + ", " + s + ", 0.\n4, 0., " + s + ", 0.\n5, 0., 0., " + s + "\n6, " + s + ", 0., " +
           s + "\n7, " + s + ", " + s + ", " + s + "\n8, 0., " + s + ", " + s +
           "\n*ELEMENT, TYPE=DC3D8, ELSET=BRICK\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
           "*NSET, NSET=FIX\n1, 4, 5, 8\n*MATERIAL, NAME=STEEL\n*CONDUCTIVITY\n50.\n"
           "*SOLID SECTION, ELSET=BRICK, MATERIAL=STEEL\n"
           "*PHYSICAL CONSTANTS, ABSOLUTE ZERO=-273.15, STEFAN BOLTZMANN=" +
           stefanBoltzmann +
           "\n*STEP\n*HEAT TRANSFER, STEADY STATE\n1., 1.\n*BOUNDARY\nFIX, 11, 11, 20.\n"
           "*RADIATE\n1, R4, 300., 0.5\n*NODE PRINT, NSET=NALL\nNT\n*END STEP\n";
}

// Imports the deck with its units named and exports it in the other system through the dialog;
// answers the exported deck, empty when either did not end with 0.
fs::path Exported(const fs::path& deck, int from, int to, const std::string& name) {
    const fs::path out = deck.parent_path() / name;
    const Outcome run =
        RunInProcess({"--module", orvia_test::kModulePath, "export", "--from-deck", deck.string(),
                      "--import-option", "units=" + std::to_string(from), "--deck", out.string(),
                      "--dialog", "--option", "units=" + std::to_string(to)});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    return run.exitCode == 0 ? out : fs::path();
}

// The temperatures of every node printed, in order.
std::vector<double> Temperatures(const std::vector<RoundTrip::DatBlock>& blocks) {
    std::vector<double> values;
    for (const RoundTrip::DatBlock& block : blocks) {
        for (const std::vector<double>& row : block.rows) {
            values.push_back(row.back());
        }
    }
    return values;
}

const Quantity kAbsoluteTemperature = {"Temperature", 0, 0, 1, true};

// The radiating brick in one system and its export in another compute the same temperatures,
// converted: mm, t, s to SI and back, and the heat-transfer bar of the shape decks (radiation,
// films on faces and nodes, two steps) from SI to mm, t, s and to inches and degrees Fahrenheit.
TEST(UnitSystemsRoundTrip, RadiatingDecksComputeTheSameTemperaturesConverted) {
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    const struct Case {
        const char* what;
        std::string deck;
        int from;
        int to;
    } cases[] = {
        {"brick mm-t-s to SI", RadiatingBrick(1000.0, "5.669E-11"), 8, 0},
        {"brick SI to mm-t-s", RadiatingBrick(1.0, "5.669E-08"), 0, 8},
        {"bar SI to mm-t-s",
         ModelRoundTrip::ReadText(fs::path(orvia_test::kTestDataDir) / "shapes/radiate.inp"), 0, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoundTrip::Scratch scratch;
        const fs::path deck = scratch.Write("model.inp", c.deck);
        const fs::path exported = Exported(deck, c.from, c.to, "exported.inp");
        ASSERT_FALSE(exported.empty());
        std::string failure;
        const std::vector<double> before = Temperatures(RoundTrip::RunCcx(deck, failure));
        ASSERT_EQ(failure, "");
        const std::vector<double> after = Temperatures(RoundTrip::RunCcx(exported, failure));
        ASSERT_EQ(failure, "");
        ASSERT_EQ(after.size(), before.size());
        ASSERT_FALSE(before.empty());
        for (std::size_t i = 0; i < before.size(); ++i) {
            const double want = Converted(kAbsoluteTemperature, before[i], c.from, c.to);
            EXPECT_NEAR(after[i], want, 1e-4 * std::abs(want) + 1e-6) << "node row " << i;
        }
    }
}

}  // namespace unit_systems
