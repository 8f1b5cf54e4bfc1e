#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ModelRoundTrip.h"
#include "RadiatingBrick.h"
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
    double length;
    double mass;
    double temperature;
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

// Imports the deck with its units named and exports it in the other system through the dialog;
// answers the exported deck, empty when the run did not end with the answer expected.
fs::path Exported(const fs::path& deck, int from, int to, const std::string& name, int answer = 0) {
    const fs::path out = deck.parent_path() / name;
    const Outcome run =
        RunInProcess({"--module", orvia_test::kModulePath, "export", "--from-deck", deck.string(),
                      "--import-option", "units=" + std::to_string(from), "--deck", out.string(),
                      "--dialog", "--option", "units=" + std::to_string(to)});
    EXPECT_EQ(run.exitCode, answer) << run.out << run.err;
    return run.exitCode == answer ? out : fs::path();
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

// The sweep: decks that hold each quantity once, each value a marker no other value of the deck
// comes near. A marker comes back converted by its quantity from the deck's system into the
// export's: found among the export's reals within 1e-6 of the converted value.
struct Marker {
    Quantity quantity;
    double value;
};

// A brick of creeping steel with a point mass and its rotary inertia, under a force, a pressure and
// gravity, from an initial temperature.
const char* const kStructuralDeck =
    "*HEADING\nunit sweep, structural\n*NODE, NSET=NALL\n"
    "1, 0., 0., 0.\n2, 1.13, 0., 0.\n3, 1.13, 1.13, 0.\n4, 0., 1.13, 0.\n"
    "5, 0., 0., 1.13\n6, 1.13, 0., 1.13\n7, 1.13, 1.13, 1.13\n8, 0., 1.13, 1.13\n"
    "*ELEMENT, TYPE=C3D8, ELSET=BRICK\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
    "*ELEMENT, TYPE=MASS, ELSET=POINT\n10, 7\n*MASS, ELSET=POINT\n12.3457\n"
    "*ELEMENT, TYPE=ROTARYI, ELSET=SPIN\n11, 7\n*ROTARY INERTIA, ELSET=SPIN\n"
    "3.7137, 2.7173, 1.7371, 0.3717, 0.1737, 0.7131\n"
    "*MATERIAL, NAME=STEEL\n*ELASTIC\n2.0741E11, 0.2913\n*DENSITY\n7831.7\n"
    "*EXPANSION\n1.1713E-05\n*CREEP, LAW=TIME\n1.3719E-18, 2.137, -0.5137\n*SOLID SECTION, "
    "ELSET=BRICK, MATERIAL=STEEL\n"
    "*NSET, NSET=FIX\n1, 4, 5, 8\n*BOUNDARY\nFIX, 1, 3\n"
    "*INITIAL CONDITIONS, TYPE=TEMPERATURE\nNALL, 21.37\n"
    "*STEP\n*STATIC\n0.137, 1.\n*CLOAD\n2, 1, 1234.7\n*DLOAD\n1, P2, 3.4567E5\n"
    "BRICK, GRAV, 9.8123, 0., 0., -1.\n*NODE PRINT, NSET=NALL\nU\n*END STEP\n";

// A brick of steel held at one face, heated on another, cooled by a film and radiation.
const char* const kThermalDeck =
    "*HEADING\nunit sweep, heat transfer\n*NODE, NSET=NALL\n"
    "1, 0., 0., 0.\n2, 1.13, 0., 0.\n3, 1.13, 1.13, 0.\n4, 0., 1.13, 0.\n"
    "5, 0., 0., 1.13\n6, 1.13, 0., 1.13\n7, 1.13, 1.13, 1.13\n8, 0., 1.13, 1.13\n"
    "*ELEMENT, TYPE=DC3D8, ELSET=BRICK\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
    "*MATERIAL, NAME=STEEL\n*CONDUCTIVITY\n51.37\n*SPECIFIC HEAT\n461.3\n*DENSITY\n7831.7\n"
    "*SOLID SECTION, ELSET=BRICK, MATERIAL=STEEL\n"
    "*PHYSICAL CONSTANTS, ABSOLUTE ZERO=-273.15, STEFAN BOLTZMANN=5.669E-08, "
    "UNIVERSAL GAS CONSTANT=8.31434\n"
    "*NSET, NSET=FIX\n1, 4, 5, 8\n*INITIAL CONDITIONS, TYPE=TEMPERATURE\nNALL, 17.3\n"
    "*STEP\n*HEAT TRANSFER, STEADY STATE, DELTMX=13.71\n1., 1.\n*BOUNDARY\nFIX, 11, 11, 23.71\n"
    "*DFLUX\n1, S2, 1234.5\n1, BF, 4567.8\n*FILM\n1, F3, 313.7, 12.37\n"
    "*RADIATE\n1, R4, 333.1, 0.537\n*NODE PRINT, NSET=NALL\nNT\n*END STEP\n";

// A brick of rubber (Mooney-Rivlin), with an Ogden, a Yeoh, a hyperfoam and a viscoelastic
// material beside it: the coefficients the host holds in tables, the Prony series' ratios.
const char* const kHyperelasticDeck =
    "*HEADING\nunit sweep, hyperelastic\n*NODE, NSET=NALL\n"
    "1, 0., 0., 0.\n2, 1.13, 0., 0.\n3, 1.13, 1.13, 0.\n4, 0., 1.13, 0.\n"
    "5, 0., 0., 1.13\n6, 1.13, 0., 1.13\n7, 1.13, 1.13, 1.13\n8, 0., 1.13, 1.13\n"
    "*ELEMENT, TYPE=C3D8, ELSET=BRICK\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
    "*MATERIAL, NAME=MOONEY\n*HYPERELASTIC, MOONEY-RIVLIN\n3.7913E5, 1.1719E5, 2.3917E-9\n"
    "*MATERIAL, NAME=OGDEN\n*HYPERELASTIC, OGDEN, N=1\n4.1737E5, 2.2371, 3.1913E-9\n"
    "*MATERIAL, NAME=YEOH\n*HYPERELASTIC, YEOH\n2.9173E5, -1371.9, 47.193, 1.9317E-9, "
    "2.8137E-9, 3.7193E-9\n"
    "*MATERIAL, NAME=FOAM\n*HYPERFOAM, N=1\n1.6373E5, 8.3179, 0.1937\n"
    "*MATERIAL, NAME=VISCO\n*ELASTIC\n2.1E9, 0.37\n*VISCOELASTIC, TIME=PRONY\n"
    "0.2137, 0.1373, 0.7319\n"
    "*SOLID SECTION, ELSET=BRICK, MATERIAL=MOONEY\n*NSET, NSET=FIX\n1, 4, 5, 8\n"
    "*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n*CLOAD\n2, 1, 1234.7\n"
    "*NODE PRINT, NSET=NALL\nU\n*END STEP\n";

// A cantilever of two beams of a general section (its warping constant given) with a grounded
// spring and a grounded torsion spring at its tip, under a force, a moment, a centrifugal load and
// a turn of its tip; then a frequency step.
const char* const kBeamDeck =
    "*HEADING\nunit sweep, beam\n*NODE, NSET=NALL\n"
    "1, 0., 0., 0.\n2, 1.13, 0., 0.\n3, 2.26, 0., 0.\n"
    "*ELEMENT, TYPE=B31, ELSET=BEAM\n1, 1, 2\n2, 2, 3\n"
    "*ELEMENT, TYPE=SPRING1, ELSET=SPR\n3, 3\n*SPRING, ELSET=SPR\n2\n4321.9\n"
    "*ELEMENT, TYPE=SPRING1, ELSET=TWIST\n4, 3\n*SPRING, ELSET=TWIST\n4\n173.91\n"
    "*MATERIAL, NAME=STEEL\n*ELASTIC\n2.0741E11, 0.2913\n*DENSITY\n7831.7\n"
    "*PLASTIC\n3.1371E8, 0.\n4.1379E8, 0.0517\n"
    "*BEAM GENERAL SECTION, ELSET=BEAM, SECTION=GENERAL\n"
    "3.7137E-3, 2.1713E-6, 0., 1.3717E-6, 3.9713E-6, , 1.7913E-9\n0., 0., -1.\n"
    "*BOUNDARY\n1, 1, 6\n*STEP\n*STATIC\n0.137, 1.\n*CLOAD\n3, 2, 1234.7\n3, 4, 73.193\n"
    "*DLOAD\nBEAM, CENTRIF, 1371.3, 0., 0., 0., 0., 0., 1.\n*BOUNDARY\n3, 6, 6, 0.0137\n"
    "*NODE PRINT, NSET=NALL\nU\n*END STEP\n*STEP\n*FREQUENCY\n5, 1.37, 913.7\n*END STEP\n";

// Two bricks in contact by a linear pressure-overclosure with friction, a plate of shells with a
// nonstructural mass on the upper one, under a pressure.
const char* const kContactDeck =
    "*HEADING\nunit sweep, contact and shells\n*NODE, NSET=NALL\n"
    "1, 0., 0., 0.\n2, 1.13, 0., 0.\n3, 1.13, 1.13, 0.\n4, 0., 1.13, 0.\n"
    "5, 0., 0., 1.13\n6, 1.13, 0., 1.13\n7, 1.13, 1.13, 1.13\n8, 0., 1.13, 1.13\n"
    "9, 0., 0., 1.13\n10, 1.13, 0., 1.13\n11, 1.13, 1.13, 1.13\n12, 0., 1.13, 1.13\n"
    "13, 0., 0., 2.26\n14, 1.13, 0., 2.26\n15, 1.13, 1.13, 2.26\n16, 0., 1.13, 2.26\n"
    "*ELEMENT, TYPE=C3D8, ELSET=LOWER\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
    "*ELEMENT, TYPE=C3D8, ELSET=UPPER\n2, 9, 10, 11, 12, 13, 14, 15, 16\n"
    "*ELEMENT, TYPE=S4, ELSET=PLATE\n3, 13, 14, 15, 16\n"
    "*MATERIAL, NAME=STEEL\n*ELASTIC\n2.0741E11, 0.2913\n"
    "*SOLID SECTION, ELSET=LOWER, MATERIAL=STEEL\n*SOLID SECTION, ELSET=UPPER, MATERIAL=STEEL\n"
    "*SHELL SECTION, ELSET=PLATE, MATERIAL=STEEL, DENSITY=0.3719\n0.0137\n"
    "*SURFACE, NAME=TOP, TYPE=ELEMENT\nLOWER, S2\n*SURFACE, NAME=BOTTOM, TYPE=ELEMENT\nUPPER, S1\n"
    "*SURFACE INTERACTION, NAME=SLIDE\n*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=LINEAR\n3.7131E7\n"
    "*FRICTION\n0.2371, 5.1373E6\n"
    "*CONTACT PAIR, INTERACTION=SLIDE, TYPE=SURFACE TO SURFACE\nBOTTOM, TOP\n"
    "*NSET, NSET=FIX\n1, 2, 3, 4\n*BOUNDARY\nFIX, 1, 3\n"
    "*STEP\n*STATIC\n*DLOAD\n2, P2, 3.4567E5\n*NODE PRINT, NSET=NALL\nU\n*END STEP\n";

// Quantities by the exponents of length, mass and temperature (a temperature is absolute).
const Quantity kLength = {"Length", 1, 0, 0, false};
const Quantity kMass = {"Mass", 0, 1, 0, false};
const Quantity kNumber = {"Unitless", 0, 0, 0, false};
const Quantity kTime = {"Time", 0, 0, 0, false};
const Quantity kStress = {"Stress", -1, 1, 0, false};
const Quantity kDensity = {"Mass_Density", -3, 1, 0, false};
const Quantity kExpansion = {"Thermal_Expansion_Coefficient", 0, 0, -1, false};
const Quantity kForce = {"Force", 1, 1, 0, false};
const Quantity kAcceleration = {"Acceleration", 1, 0, 0, false};
const Quantity kConductivity = {"Thermal_Conductivity", 1, 1, -1, false};
const Quantity kSpecificHeat = {"Specific_Heat", 2, 0, -1, false};
const Quantity kFilm = {"Convection_Coefficient", 0, 1, -1, false};
const Quantity kHeatFlux = {"Heat_Flux", 0, 1, 0, false};
const Quantity kHeatGeneration = {"Heat_Generation", -1, 1, 0, false};
const Quantity kRadiation = {"Stefan_Boltzmann_Constant", 0, 1, -4, false};
const Quantity kGasConstant = {"Universal_Gas_Constant", 2, 1, -1, false};
const Quantity kCompliance = {"Stress_Compliance", 1, -1, 0, false};
// A power-law creep's A of the structural deck: a stress to the power -n, n = 2.137.
const Quantity kCreepA = {"Creep_A_per_stress_to_n", 2.137, -2.137, 0, false};
const Quantity kArea = {"Area", 2, 0, 0, false};
const Quantity kSecondMoment = {"Moment_of_Inertia_(Area)", 4, 0, 0, false};
const Quantity kMoment = {"Moment", 2, 1, 0, false};
const Quantity kStiffness = {"Force_Per_Unit_Length", 0, 1, 0, false};
// Radians and seconds in every system.
const Quantity kAngularAcceleration = {"Angular_Acceleration", 0, 0, 0, false};
const Quantity kFrequency = {"Frequency", 0, 0, 0, false};
const Quantity kAngle = {"Angle", 0, 0, 0, false};
const Quantity kStrain = {"Strain", 0, 0, 0, false};
const Quantity kPressure = {"Pressure", -1, 1, 0, false};
const Quantity kTemperatureDifference = {"Temperature_Difference", 0, 0, 1, false};
const Quantity kMomentPerAngle = {"Moment_Per_Angle", 2, 1, 0, false};
const Quantity kWarping = {"Warping_constant", 6, 0, 0, false};
const Quantity kMassPerArea = {"Mass_per_Unit_Area", -2, 1, 0, false};
const Quantity kMassMoment = {"Mass_Moment_of_Inertia", 2, 1, 0, false};
const Quantity kPressurePerLength = {"Pressure_Per_Unit_Length", -2, 1, 0, false};

struct SweepDeck {
    const char* name;
    const char* text;
    std::vector<Marker> markers;
    // The run's answer: 5 for the beam, whose general section takes its material's stiffness
    // (named), the host's beam property holding none of its own.
    int answer = 0;
};

const std::vector<SweepDeck>& SweepDecks() {
    static const std::vector<SweepDeck> decks = {
        {"structural",
         kStructuralDeck,
         {{kLength, 1.13},
          {kMass, 12.3457},
          {kMassMoment, 3.7137},
          {kMassMoment, 0.7131},
          {kStress, 2.0741e11},
          {kNumber, 0.2913},
          {kDensity, 7831.7},
          {kExpansion, 1.1713e-5},
          {kCreepA, 1.3719e-18},
          {kNumber, 2.137},
          {kNumber, -0.5137},
          {kAbsoluteTemperature, 21.37},
          {kTime, 0.137},
          {kForce, 1234.7},
          {kPressure, 3.4567e5},
          {kAcceleration, 9.8123}}},
        {"thermal",
         kThermalDeck,
         {{kLength, 1.13},
          {kConductivity, 51.37},
          {kSpecificHeat, 461.3},
          {kDensity, 7831.7},
          {kAbsoluteTemperature, -273.15},
          {kRadiation, 5.669e-8},
          {kGasConstant, 8.31434},
          {kAbsoluteTemperature, 17.3},
          {kAbsoluteTemperature, 23.71},
          {kHeatFlux, 1234.5},
          {kHeatGeneration, 4567.8},
          {kAbsoluteTemperature, 313.7},
          {kFilm, 12.37},
          {kTemperatureDifference, 13.71},
          {kAbsoluteTemperature, 333.1},
          {kNumber, 0.537}}},
        {"beam",
         kBeamDeck,
         {{kLength, 2.26},
          {kStiffness, 4321.9},
          {kStress, 3.1371e8},
          {kStress, 4.1379e8},
          {kStrain, 0.0517},
          {kArea, 3.7137e-3},
          {kSecondMoment, 2.1713e-6},
          {kSecondMoment, 1.3717e-6},
          {kSecondMoment, 3.9713e-6},
          {kWarping, 1.7913e-9},
          {kMomentPerAngle, 173.91},
          {kAngle, 0.0137},
          {kForce, 1234.7},
          {kMoment, 73.193},
          {kAngularAcceleration, 1371.3},
          {kFrequency, 1.37},
          {kFrequency, 913.7}},
         5},
        {"hyperelastic",
         kHyperelasticDeck,
         {{kStress, 3.7913e5},
          {kStress, 1.1719e5},
          {kCompliance, 2.3917e-9},
          {kStress, 4.1737e5},
          {kNumber, 2.2371},
          {kCompliance, 3.1913e-9},
          {kStress, 2.9173e5},
          {kStress, -1371.9},
          {kStress, 47.193},
          {kCompliance, 1.9317e-9},
          {kCompliance, 2.8137e-9},
          {kCompliance, 3.7193e-9},
          {kStress, 1.6373e5},
          {kNumber, 8.3179},
          {kNumber, 0.1937},
          {kNumber, 0.2137},
          {kNumber, 0.1373},
          {kTime, 0.7319}}},
        {"contact",
         kContactDeck,
         {{kLength, 2.26},
          {kStress, 2.0741e11},
          {kLength, 0.0137},
          {kMassPerArea, 0.3719},
          {kPressurePerLength, 3.7131e7},
          {kNumber, 0.2371},
          {kPressurePerLength, 5.1373e6},
          {kPressure, 3.4567e5}}},
    };
    return decks;
}

// The reals of a deck's lines, comments left out.
std::vector<double> DeckReals(const fs::path& deck) {
    std::vector<double> reals;
    std::ifstream in(deck);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("**", 0) == 0) {
            continue;
        }
        for (char& c : line) {
            c = (c == ',' || c == '=') ? ' ' : c;
        }
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            char* end = nullptr;
            const double value = std::strtod(word.c_str(), &end);
            if (end != word.c_str() && *end == '\0') {
                reals.push_back(value);
            }
        }
    }
    return reals;
}

bool Holds(const std::vector<double>& reals, double value) {
    for (const double real : reals) {
        if (std::abs(real - value) <= 1e-6 * std::abs(value)) {
            return true;
        }
    }
    return false;
}

// The markers a deck in system `from` exported in `to` does not hold converted, one line each.
std::string Unconverted(const SweepDeck& deck, int from, int to, int& checked) {
    RoundTrip::Scratch scratch;
    const fs::path written = scratch.Write("model.inp", deck.text);
    const fs::path exported = Exported(written, from, to, "exported.inp", deck.answer);
    if (exported.empty()) {
        return std::string(deck.name) + ": not exported\n";
    }
    const std::vector<double> reals = DeckReals(exported);
    std::string missed;
    for (const Marker& marker : deck.markers) {
        ++checked;
        const double want = Converted(marker.quantity, marker.value, from, to);
        if (!Holds(reals, want)) {
            std::ostringstream line;
            line.precision(10);
            line << deck.name << " " << from << " -> " << to << ": " << marker.quantity.name << " "
                 << marker.value << " should be " << want
                 << (Holds(reals, marker.value) ? " (written unconverted)" : " (not found)")
                 << "\n";
            missed += line.str();
        }
    }
    return missed;
}

// Every quantity a real of the host's schema names (host/memhost/schema, "name | kinds |
// quantity | default": a double, an array of them, a material constant, a field or a row-column
// table, whose columns may name one each).
std::set<std::string> SchemaQuantities() {
    const fs::path folder =
        fs::path(orvia_test::kTestDataDir).parent_path().parent_path() / "host/memhost/schema";
    std::set<std::string> quantities;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".schema" || entry.path().stem() == "quantities") {
            continue;
        }
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#' || line[0] == '[') {
                continue;
            }
            const std::size_t first = line.find('|');
            const std::size_t second =
                first == std::string::npos ? first : line.find('|', first + 1);
            if (second == std::string::npos) {
                continue;
            }
            const std::string kinds = line.substr(first + 1, second - first - 1);
            const bool real = kinds.find("double") != std::string::npos ||
                              kinds.find("material prop") != std::string::npos ||
                              kinds.find("field") != std::string::npos ||
                              kinds.find("table") != std::string::npos;
            const std::size_t third = line.find('|', second + 1);
            std::istringstream names(
                line.substr(second + 1, third == std::string::npos ? third : third - second - 1));
            for (std::string name; real && names >> name;) {
                quantities.insert(name);
            }
        }
    }
    return quantities;
}

// Every pair of the units menu's systems (ORVIA_ALL_UNITS=1, ./dev units) or one pair each way
// within and across the metric and English families.
TEST(UnitSystemsRoundTrip, EveryRealOfTheSweepDecksConvertsBetweenSystems) {
    std::vector<std::pair<int, int>> pairs;
    if (std::getenv("ORVIA_ALL_UNITS") != nullptr) {
        for (int from = 0; from < kSystemCount; ++from) {
            for (int to = 0; to < kSystemCount; ++to) {
                if (from != to) {
                    pairs.emplace_back(from, to);
                }
            }
        }
    } else {
        pairs = {{8, 0}, {0, 6}, {6, 2}};
    }
    int checked = 0;
    std::string missed;
    for (const SweepDeck& deck : SweepDecks()) {
        for (const auto& [from, to] : pairs) {
            missed += Unconverted(deck, from, to, checked);
        }
    }
    std::set<std::string> quantities;
    for (const SweepDeck& deck : SweepDecks()) {
        for (const Marker& marker : deck.markers) {
            quantities.insert(marker.quantity.name);
        }
    }
    // Every quantity of the schema has its marker, so no stored real's conversion goes untested.
    std::string uncovered;
    for (const std::string& quantity : SchemaQuantities()) {
        if (quantities.count(quantity) == 0) {
            uncovered += quantity + "\n";
        }
    }
    EXPECT_EQ(uncovered, "") << "quantities of the host's schema no marker of the sweep holds";
    std::cout << "unit sweep: " << pairs.size() << " pairs, " << quantities.size()
              << " quantities, " << checked << " reals checked, "
              << std::count(missed.begin(), missed.end(), '\n') << " unconverted\n";
    EXPECT_EQ(missed, "");
}

}  // namespace unit_systems
