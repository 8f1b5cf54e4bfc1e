#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "caeapi/Dimensions.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/units/UnitsConverter.h"

using PelmorOrvia::GetQuantityDimensions;
using PelmorOrvia::GetQuantityName;
using PelmorOrvia::UnitsConverter;

namespace {

class UnitsConverterTest : public ::testing::Test {
  protected:
    void TearDown() override { UnitsConverter::Destroy(); }

    static UnitsConverter& Between(int source, int target) {
        UnitsConverter& converter = UnitsConverter::Instance();
        converter.SetSourceSystem(source);
        converter.SetTargetSystem(target);
        return converter;
    }
};

// What one unit of each system is in SI, from the units' definitions: the foot is 0.3048 m and
// the inch 0.0254 m, the pound-force 4.448222 N and the kilogram-force 9.81 N as this module
// takes them, the pound 0.45359237 kg and the tonne 1000 kg.
struct SystemInSi {
    double metres;
    double kilograms;
    double kelvinsPerDegree;
    double degreesAtZeroCelsius;
    // The BA mass factor carries a rounded pound (1 kg = 2.2046225 lbm).
    double massTolerance;
};

constexpr double kPoundForce = 4.448222;
constexpr double kFahrenheit = 1.0 / 1.8;

const SystemInSi kSystems[] = {
    /* 0 SI */ {1.0, 1.0, 1.0, 0.0, 0.0},
    /* 1 BG */ {0.3048, kPoundForce / 0.3048, kFahrenheit, 32.0, 0.0},
    /* 2 MG */ {1.0, 9.81, 1.0, 0.0, 0.0},
    /* 3 BA */ {0.3048, 0.45359237, kFahrenheit, 32.0, 6e-8},
    /* 4 MM */ {0.001, 1.0, 1.0, 0.0, 0.0},
    /* 5 CM */ {0.01, 1.0, 1.0, 0.0, 0.0},
    /* 6 IN */ {0.0254, kPoundForce / 0.0254, kFahrenheit, 32.0, 0.0},
    /* 7 GM */ {0.001, 9.81 / 0.001, 1.0, 0.0, 0.0},
    /* 8 MN */ {0.001, 1000.0, 1.0, 0.0, 0.0},
    /* 9 MM */ {0.001, 1.0, 1.0, 0.0, 0.0},
    /* 10 IN */ {0.0254, kPoundForce / 0.0254, kFahrenheit, 32.0, 0.0},
};

// The exponents a quantity converts with. Volts, amperes, ohms and siemens are the same in every
// system, so the electrical quantities scale only by what their unit adds to them.
Tarvik::Caeapi::Dimensions ConvertingDimensions(int id) {
    Tarvik::Caeapi::Dimensions d;
    switch (id) {
        case 43:
        case 70:
        case 71:
        case 73:
            return d;
        case 63:
        case 74:
            d.temperature = -1;  // volt per degree
            return d;
        case 72:
            d.length = 1;  // ohm times length
            return d;
        default:
            return GetQuantityDimensions(id);
    }
}

double InSi(const SystemInSi& system, const Tarvik::Caeapi::Dimensions& d) {
    return std::pow(system.metres, d.length) * std::pow(system.kilograms, d.mass) *
           std::pow(system.kelvinsPerDegree, d.temperature);
}

}  // namespace

// Values whose conversions are known on their own, one or more for each kind of quantity.
TEST_F(UnitsConverterTest, ConversionTable) {
    const struct {
        int quantity, source, target;
        double value, expected;
    } exact[] = {
        {3, 0, 1, 0.0, 32.0},                 // temperature, deg C to deg F
        {3, 0, 1, -273.15, -459.67},          // absolute zero
        {3, 0, 1, -40.0, -40.0},              //
        {3, 0, 6, 100.0, 212.0},              //
        {3, 6, 0, 212.0, 100.0},              //
        {40, 10, 9, 32.0, 0.0},               //
        {41, 0, 1, 10.0, 18.0},               // temperature difference
        {41, 0, 6, 100.0, 180.0},             //
        {8, 0, 4, 1.0, 0.001},                // pressure, Pa to kg/(mm s2)
        {65, 0, 4, 1.0, 1000.0},              // force, N to mN
        {65, 0, 8, 1.0, 1.0},                 // N to N
        {30, 0, 6, 1.0, 39.370078740157474},  // length
        {30, 0, 5, 2.5, 250.0},               //
        {94, 0, 4, 1.0, 1e9},                 // volume, m3 to mm3
        {8, 0, 8, 210e9, 210000.0},           // Young's modulus, Pa to MPa
        {64, 0, 8, 1.0, 0.001},               // mass, kg to t
        {64, 0, 7, 9.81, 0.001},              // kg to kgf s2/mm
        {43, 0, 6, 5.0, 5.0},                 // voltage keeps its unit
        {43, 3, 7, 5.0, 5.0},                 //
        {70, 0, 4, 2.0, 2.0},                 // current
        {71, 0, 1, 3.0, 3.0},                 // resistance
        {73, 6, 8, 4.0, 4.0},                 // conductance
        {72, 0, 4, 1.0, 1000.0},              // resistivity scales by length only
        {72, 4, 5, 1.0, 0.1},                 //
        {63, 0, 1, 1.8, 1.0},                 // voltage per degree
        {47, 0, 6, 0.5, 0.5},                 // angles are the same everywhere
        {5, 0, 6, 3.0, 3.0},                  // time
        {87, 0, 6, 0.002, 0.002},             // strain
    };
    for (const auto& c : exact) {
        SCOPED_TRACE("quantity " + std::to_string(c.quantity) + " from " +
                     std::to_string(c.source) + " to " + std::to_string(c.target));
        EXPECT_DOUBLE_EQ(Between(c.source, c.target).Convert(c.quantity, c.value), c.expected);
    }
    EXPECT_EQ(Between(0, 6).Convert(30, 1.0), 39.370078740157474);

    // Handbook values in the inch and foot systems.
    const struct {
        int quantity, source, target;
        double value, expected, relative;
    } handbook[] = {
        {8, 0, 6, 1e6, 145.0377, 1e-6},       // 1 MPa is 145.04 psi
        {13, 0, 6, 7850.0, 7.3454e-4, 1e-4},  // steel, lbf s2/in4
        {56, 0, 6, 9.81, 386.2205, 1e-6},     // g in in/s2
        {56, 0, 1, 9.81, 32.18504, 1e-6},     // g in ft/s2
        {66, 0, 6, 1.0, 8.850745, 1e-6},      // 1 J is 8.85 lbf in
        {64, 0, 3, 1.0, 2.204623, 1e-6},      // 1 kg is 2.2046 lbm
        {65, 0, 3, 1.0, 7.233014, 1e-6},      // 1 N is 7.233 pdl
        {65, 0, 1, 1.0, 0.2248089, 1e-6},     // 1 N is 0.2248 lbf
        {65, 0, 2, 9.81, 1.0, 1e-12},         // kgf
        {23, 0, 1, 1.0, 0.1249, 1e-3},        // W/(m K) in lbf/(s degF)
    };
    for (const auto& c : handbook) {
        SCOPED_TRACE("quantity " + std::to_string(c.quantity) + " from " +
                     std::to_string(c.source) + " to " + std::to_string(c.target));
        EXPECT_NEAR(Between(c.source, c.target).Convert(c.quantity, c.value), c.expected,
                    c.relative * c.expected);
    }
}

// Every quantity between every pair of unit systems, against conversions built from the units'
// definitions. A slip in a factor or an exponent of any row shows here.
TEST_F(UnitsConverterTest, EveryQuantityBetweenEveryPairOfSystems) {
    const double values[] = {1.0, -2.5, 123.456};
    std::ostringstream failures;
    int failed = 0;
    int checked = 0;
    for (int id = 0; id <= 101; ++id) {
        if (GetQuantityName(id) == "Unknown") {
            continue;
        }
        const Tarvik::Caeapi::Dimensions d = ConvertingDimensions(id);
        const int exponents = std::abs(d.length) + std::abs(d.mass) + std::abs(d.temperature);
        for (int source = 0; source <= 10; ++source) {
            for (int target = 0; target <= 10; ++target) {
                const SystemInSi& from = kSystems[source];
                const SystemInSi& to = kSystems[target];
                UnitsConverter& converter = Between(source, target);
                for (double value : values) {
                    double expected = value;
                    if (id != 0 && source != target) {
                        if (d.absolute != 0) {
                            expected = (value - from.degreesAtZeroCelsius) * from.kelvinsPerDegree /
                                           to.kelvinsPerDegree +
                                       to.degreesAtZeroCelsius;
                        } else {
                            expected = value * InSi(from, d) / InSi(to, d);
                        }
                    }
                    const double tolerance =
                        std::fabs(expected) *
                            (1e-12 * (1 + exponents) +
                             std::abs(d.mass) * (from.massTolerance + to.massTolerance)) +
                        (d.absolute != 0 ? 1e-11 : 0.0);
                    const double got = converter.Convert(id, value);
                    ++checked;
                    if (!(std::fabs(got - expected) <= tolerance)) {
                        if (++failed <= 20) {
                            failures.precision(17);
                            failures << "quantity " << id << " from " << source << " to " << target
                                     << ": " << value << " gave " << got << ", expected "
                                     << expected << "\n";
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(checked, 100 * 11 * 11 * 3);
    EXPECT_EQ(failed, 0) << failures.str();
}

TEST_F(UnitsConverterTest, UnitlessAndUnknownQuantitiesLeaveTheOutputUnwritten) {
    for (int quantity : {0, 44, 45, -1, 102}) {
        for (int source : {0, -1}) {
            SCOPED_TRACE("quantity " + std::to_string(quantity) + " from " +
                         std::to_string(source));
            UnitsConverter& converter = Between(source, 6);
            const double input[] = {1.0, 2.0, 3.0};
            double output[] = {-7.0, -8.0, -9.0};
            converter.ConvertArray(quantity, 3, input, output);
            EXPECT_EQ(output[0], -7.0);
            EXPECT_EQ(output[1], -8.0);
            EXPECT_EQ(output[2], -9.0);

            double inPlace[] = {4.0, 5.0};
            converter.ConvertArray(quantity, 2, inPlace, inPlace);
            EXPECT_EQ(inPlace[0], 4.0);
            EXPECT_EQ(inPlace[1], 5.0);

            // One value comes back as it went in.
            EXPECT_EQ(converter.Convert(quantity, 12.5), 12.5);
        }
    }
}

TEST_F(UnitsConverterTest, NoUnitSystemOrTheSameSystemCopiesTheInput) {
    const struct {
        int source, target;
    } cases[] = {{-1, 6}, {0, -1}, {-1, -1}, {9, 9}, {6, 6}, {11, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.source) + " to " + std::to_string(c.target));
        UnitsConverter& converter = Between(c.source, c.target);
        for (int quantity : {30, 3, 8, 82, 43}) {
            const double input[] = {1.0, -273.15, 1e20};
            double output[] = {0.0, 0.0, 0.0};
            converter.ConvertArray(quantity, 3, input, output);
            EXPECT_EQ(output[0], input[0]) << quantity;
            EXPECT_EQ(output[1], input[1]) << quantity;
            EXPECT_EQ(output[2], input[2]) << quantity;
        }
    }
}

TEST_F(UnitsConverterTest, ConvertArrayInPlaceAndByCount) {
    UnitsConverter& converter = Between(0, 4);
    std::vector<double> values(1000);
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = static_cast<double>(i) * 0.25;
    }
    converter.ConvertArray(30, static_cast<int>(values.size()), values.data(), values.data());
    for (std::size_t i = 0; i < values.size(); ++i) {
        ASSERT_EQ(values[i], static_cast<double>(i) * 250.0) << i;
    }

    // Temperatures from deg Fahrenheit, into a separate array; only count values are written.
    converter.SetSourceSystem(6);
    converter.SetTargetSystem(0);
    const double fahrenheit[] = {32.0, 212.0, -40.0, 1000.0};
    double celsius[] = {-1.0, -1.0, -1.0, -1.0};
    converter.ConvertArray(3, 3, fahrenheit, celsius);
    EXPECT_DOUBLE_EQ(celsius[0], 0.0);
    EXPECT_DOUBLE_EQ(celsius[1], 100.0);
    EXPECT_DOUBLE_EQ(celsius[2], -40.0);
    EXPECT_EQ(celsius[3], -1.0);

    converter.ConvertArray(3, 0, fahrenheit, celsius);
    converter.ConvertArray(3, -4, fahrenheit, celsius);
    EXPECT_DOUBLE_EQ(celsius[0], 0.0);
    EXPECT_EQ(celsius[3], -1.0);
}

// An unknown unit system takes the neutral record: every factor 1, but a temperature offset of
// 1, so absolute temperatures move by one degree.
TEST_F(UnitsConverterTest, UnknownUnitSystemTakesTheNeutralRecord) {
    UnitsConverter& converter = Between(0, 11);
    EXPECT_EQ(converter.Convert(3, 0.0), 1.0);
    EXPECT_EQ(converter.Convert(3, 20.0), 21.0);
    EXPECT_EQ(converter.Convert(41, 20.0), 20.0);
    EXPECT_EQ(converter.Convert(30, 5.0), 5.0);
    EXPECT_EQ(converter.Convert(8, 5.0), 5.0);

    Between(11, 0);
    EXPECT_EQ(converter.Convert(3, 1.0), 0.0);
    Between(11, 4);
    EXPECT_EQ(converter.Convert(30, 2.0), 2000.0);
    EXPECT_EQ(converter.Convert(3, 2.0), 1.0);
}

TEST_F(UnitsConverterTest, ConvertBetweenLeavesTheConverterAsItWas) {
    const struct { int source, target; } states[] = {{9, 10}, {-1, -1}, {0, 6}, {11, -1}};
    for (const auto& state : states) {
        SCOPED_TRACE(std::to_string(state.source) + " to " + std::to_string(state.target));
        UnitsConverter& converter = Between(state.source, state.target);
        const double before = converter.Convert(30, 2.0);

        EXPECT_DOUBLE_EQ(converter.ConvertBetween(3, -273.15, 0, 6), -459.67);
        EXPECT_EQ(converter.ConvertBetween(30, 1.0, 0, 6), 39.370078740157474);
        EXPECT_EQ(converter.ConvertBetween(8, 1.0, 0, 4), 0.001);
        // Equal systems answer the value itself, whatever the converter is set to.
        EXPECT_EQ(converter.ConvertBetween(30, 2.0, 4, 4), 2.0);
        EXPECT_EQ(converter.ConvertBetween(3, 2.0, 11, 11), 2.0);
        // No unit system on either side converts nothing.
        EXPECT_EQ(converter.ConvertBetween(30, 2.0, -1, 4), 2.0);
        // Unitless and unknown quantities come back as they went in.
        EXPECT_EQ(converter.ConvertBetween(44, 2.0, 0, 4), 2.0);

        EXPECT_EQ(converter.GetSourceSystem(), state.source);
        EXPECT_EQ(converter.GetTargetSystem(), state.target);
        EXPECT_EQ(converter.Convert(30, 2.0), before);
    }
}

TEST_F(UnitsConverterTest, ApplyBtuFactor) {
    // 1 Btu is 1055.05585262 J; 1 ft lbf is 0.3048 m times 4.4482216152605 N.
    const double footPoundForce = 1055.05585262 / (0.3048 * 4.4482216152605);
    const double inch = 9338.03114719158;
    const struct {
        bool useBtu;
        int mode, source, quantity;
        double value, expected;
    } cases[] = {
        {true, 1, 6, 23, 1.0, inch},
        {true, 1, 6, 52, 1.0, 1.0 / inch},
        {true, 0, 6, 23, 1.0, 1.0},
        {true, 4, 6, 23, 1.0, 1.0},
        {false, 1, 6, 23, 1.0, 1.0},
        {true, 2, 10, 18, 2.0, 2.0 * inch},
        {true, 3, 6, 23, 1.0, inch},
        {true, 1, 1, 7, 1.0, footPoundForce},
        {true, 1, 3, 1, 1.0, footPoundForce * 32.174},  // poundal: lbf / 32.174
        {true, 1, 0, 23, 1.0, 1.0},                     // no Btu in the metric systems
        {true, 1, 4, 23, 1.0, 1.0},
        {true, 1, -1, 23, 1.0, 1.0},
        {true, 1, 6, 2, 1.0, 1.0},  // thermal capacitance is left alone
        {true, 1, 6, 32, 1.0, 1.0},
        {true, 1, 6, 49, 1.0, 1.0},
        {true, 1, 6, 101, 1.0, 1.0},
        {true, 1, 6, 30, 1.0, 1.0},
        {true, 1, 6, 0, 1.0, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("btu " + std::to_string(c.useBtu) + " mode " + std::to_string(c.mode) +
                     " source " + std::to_string(c.source) + " quantity " +
                     std::to_string(c.quantity));
        UnitsConverter& converter = Between(c.source, 0);
        converter.SetUseBtu(c.useBtu);
        converter.SetMode(c.mode);
        EXPECT_NEAR(converter.ApplyBtuFactor(c.quantity, c.value), c.expected, 1e-12 * c.expected);
    }

    UnitsConverter& converter = Between(6, 0);
    converter.SetUseBtu(true);
    converter.SetMode(1);
    EXPECT_EQ(converter.ApplyBtuFactor(23, 1.0), 9338.03114719158);
    EXPECT_EQ(converter.ApplyBtuFactor(52, 1.0), 1.0 / 9338.03114719158);
    for (int thermal : {1, 7, 18, 23, 24, 25, 26, 33, 39, 61, 75, 77}) {
        EXPECT_EQ(converter.ApplyBtuFactor(thermal, 0.5), 0.5 * inch) << thermal;
    }
}

TEST_F(UnitsConverterTest, DestroyStartsTheNextInstanceAfresh) {
    UnitsConverter& first = UnitsConverter::Instance();
    EXPECT_EQ(&UnitsConverter::Instance(), &first);
    EXPECT_EQ(first.GetSourceSystem(), -1);
    EXPECT_EQ(first.GetTargetSystem(), -1);
    first.SetSourceSystem(6);
    first.SetTargetSystem(0);
    first.SetMode(1);
    first.SetUseBtu(true);
    EXPECT_EQ(first.ApplyBtuFactor(23, 1.0), 9338.03114719158);

    UnitsConverter::Destroy();
    UnitsConverter& fresh = UnitsConverter::Instance();
    EXPECT_EQ(fresh.GetSourceSystem(), -1);
    EXPECT_EQ(fresh.GetTargetSystem(), -1);
    EXPECT_EQ(fresh.Convert(30, 1.0), 1.0);
    // Mode 0 and no Btu again.
    fresh.SetSourceSystem(6);
    EXPECT_EQ(fresh.ApplyBtuFactor(23, 1.0), 1.0);
    fresh.SetMode(1);
    EXPECT_EQ(fresh.ApplyBtuFactor(23, 1.0), 1.0);

    UnitsConverter::Destroy();
    UnitsConverter::Destroy();  // destroying twice is harmless
    EXPECT_EQ(UnitsConverter::Instance().GetSourceSystem(), -1);
}
