/*
 * Checks the registry of physical quantities by id, by name and by dimensions. The expected values
 * sit in the Families table, which groups ids by the SI unit they share and gives that unit's
 * exponents. The helper functions above it build those exponents, and Dims::Host turns them into
 * the host's record for comparison. The tests walk this table in both directions, from an id to
 * its name and exponents and from exponents back to the lowest matching id. Unregistered ids and
 * unmatched searches are checked for their fallback answers.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "caeapi/Dimensions.h"
#include "pelmor_api/units/Quantity.h"

using PelmorOrvia::FindQuantity;
using PelmorOrvia::FindQuantityByDimensions;
using PelmorOrvia::FindQuantityByName;
using PelmorOrvia::GetQuantityDimensions;
using PelmorOrvia::GetQuantityName;
using Tarvik::Caeapi::Dimensions;

namespace {

// Builds a host record from exponents named by physical meaning.
struct Dims {
    // Each field is the exponent of one base dimension, apart from abs, which is 1 for an absolute
    // temperature and 0 otherwise. Fields left alone stay 0, so a default object is dimensionless.
    int L = 0, M = 0, Theta = 0, t = 0, angle = 0, charge = 0, abs = 0;

    // Fields are assigned by name because the host's record lists them in a different order.
    // Copying by position would mix up exponents without any compile error.
    Dimensions Host() const {
        Dimensions d;
        d.time = t;
        d.length = L;
        d.mass = M;
        d.temperature = Theta;
        d.absolute = abs;
        d.angle = angle;
        d.charge = charge;
        return d;
    }
};

// The arguments run length, mass, time. A newton is kg m/s2 and so becomes LMT(1, 1, -2).
Dims LMT(int L, int M, int t) {
    Dims d;
    d.L = L;
    d.M = M;
    d.t = t;
    return d;
}

// Temperature goes between mass and time. W/(m K) reduces to kg m/(s3 K), which gives Thermal(1,
// 1, -1, -3).
Dims Thermal(int L, int M, int Theta, int t) {
    Dims d = LMT(L, M, t);
    d.Theta = Theta;
    return d;
}

// The angle comes first and counts as a dimension of its own, which keeps rad/s apart from 1/s. N
// m/rad becomes Angular(-1, 2, 1, -2).
Dims Angular(int angle, int L, int M, int t) {
    Dims d = LMT(L, M, t);
    d.angle = angle;
    return d;
}

// The electrical base dimension is charge, not current. An ampere is therefore charge per time,
// Electric(0, 0, 0, -1, 1), and a volt is energy per charge, Electric(2, 1, 0, -2, -1).
Dims Electric(int L, int M, int Theta, int t, int charge) {
    Dims d = Thermal(L, M, Theta, t);
    d.charge = charge;
    return d;
}

// Without the abs mark this would equal the dimensions of a temperature difference, and the two
// could not be told apart.
Dims AbsoluteTemperature() {
    Dims d;
    d.Theta = 1;
    d.abs = 1;
    return d;
}

// The id is the unique part. Several ids may share one name, and an empty name is a valid entry.
struct Named {
    int id;
    const char* name;
};

// Every registered quantity, grouped by what it measures; the dimensions are those of its SI
// unit.
struct Family {
    // Used as a trace label in failure messages; the checks do not read it.
    const char* what;
    Dims dims;
    // Members are listed by ascending id, because the search by dimensions is expected to answer
    // the front one.
    std::vector<Named> members;
};

// The table is built once, on the first call, and shared by the tests. Two families must not have
// equal dimensions, since the search would then answer the same id for both. Each registered id
// must appear exactly once, or the count and duplicate checks fail.
const std::vector<Family>& Families() {
    static const std::vector<Family> families = {
        {"dimensionless",
         Dims(),
         {{0, "Unitless"},
          {19, "Unitless"},
          {20, "Unitless"},
          {21, "Unitless"},
          {22, "Unitless"},
          {27, "Unitless"},
          {28, "Unitless"},
          {29, "Unitless"},
          {34, "Unitless"},
          {36, "Unitless"},
          {37, "Unitless"},
          {38, "Unitless"},
          {50, "Unitless"},
          {51, "Unitless"},
          {87, "Strain"}}},
        {"s", LMT(0, 0, 1), {{5, "Time"}, {6, "Time"}, {17, "Time"}}},
        {"1/s", LMT(0, 0, -1), {{83, "Frequency"}}},
        {"m", LMT(1, 0, 0), {{30, "Length"}, {46, "Length"}, {48, "Length"}}},
        {"1/m", LMT(-1, 0, 0), {{42, "Coefficient_per_Unit_Length"}}},
        {"m2", LMT(2, 0, 0), {{31, "Area"}}},
        {"m3", LMT(3, 0, 0), {{94, "Volume"}}},
        {"1/m3", LMT(-3, 0, 0), {{92, "Per_Volume"}}},
        {"m4", LMT(4, 0, 0), {{67, "Moment_of_Inertia_(Area)"}}},
        {"m6", LMT(6, 0, 0), {{95, "Warping_constant"}}},
        {"kg", LMT(0, 1, 0), {{64, "Mass"}}},
        {"kg/m3", LMT(-3, 1, 0), {{13, "Mass_Density"}, {84, "Mass_Density"}}},
        {"kg/m2", LMT(-2, 1, 0), {{54, "Mass_per_Unit_Area"}}},
        {"kg/m", LMT(-1, 1, 0), {{55, "Mass_per_Unit_Length"}}},
        {"kg m", LMT(1, 1, 0), {{60, "Mass_Length"}}},
        {"kg m2", LMT(2, 1, 0), {{68, "Mass_Moment_of_Inertia"}}},
        {"m/s", LMT(1, 0, -1), {{14, "Velocity"}}},
        {"m/s2", LMT(1, 0, -2), {{56, "Acceleration"}}},
        {"m2/s", LMT(2, 0, -1), {{76, "Diffusivity"}}},
        {"m3/s", LMT(3, 0, -1), {{16, "Volume_Flow_Rate"}}},
        {"J/kg", LMT(2, 0, -2), {{58, "Energy_per_Unit_Mass"}, {75, "Latent_Heat_per_Mass"}}},
        {"W/kg", LMT(2, 0, -3), {{85, "Dissipation_Rate_of_Energy_per_Unit_Mass"}}},
        {"kg/s", LMT(0, 1, -1), {{9, "Mass_Flow_Rate"}, {100, "Viscous_Damping"}}},
        {"kg m/s", LMT(1, 1, -1), {{98, "Momentum"}}},
        {"Pa s", LMT(-1, 1, -1), {{15, "Dynamic_Viscosity"}}},
        {"Pa s/m",
         LMT(-2, 1, -1),
         {{81, "Head_Loss_Coefficient"}, {97, "Pressure_Per_Unit_Velocity"}}},
        {"N", LMT(1, 1, -2), {{65, "Force"}, {88, "Reaction Force"}, {89, "Excitation Force"}}},
        {"Pa",
         LMT(-1, 1, -2),
         {{8, "Pressure"}, {10, "Pressure"}, {12, "Pressure"}, {53, "Pressure"}, {86, "Stress"}}},
        {"Pa/m", LMT(-2, 1, -2), {{96, "Pressure_Per_Unit_Length"}}},
        {"N/m", LMT(0, 1, -2), {{69, "Force_Per_Unit_Length"}, {77, "Thermal_Energy_per_Area"}}},
        {"J", LMT(2, 1, -2), {{11, "Moment"}, {32, "Thermal_Energy"}, {66, "Energy"}}},
        {"W", LMT(2, 1, -3), {{4, "Power"}, {26, "Heat_Flow_Rate"}}},
        {"W/m2", LMT(0, 1, -3), {{18, "Heat_Flux"}, {49, "Heat_Flux"}}},
        {"W/m3", LMT(-1, 1, -3), {{39, "Heat_Generation"}}},
        {"1/Pa", LMT(1, -1, 2), {{90, "Stress_Compliance"}}},
        {"m/Pa", LMT(2, -1, 2), {{91, "Length_Per_Unit_Pressure"}}},
        {"1/Pa2", LMT(2, -2, 4), {{82, "Tsai-Wu_Coefficient"}}},
        {"rad", Angular(1, 0, 0, 0), {{47, "Angle"}}},
        {"rad/s", Angular(1, 0, 0, -1), {{59, "Angular_Velocity"}}},
        {"rad/s2", Angular(1, 0, 0, -2), {{57, "Angular_Acceleration"}}},
        {"N m/rad", Angular(-1, 2, 1, -2), {{99, "Moment_Per_Angle"}}},
        {"deg C", AbsoluteTemperature(), {{3, "Temperature"}, {40, "Temperature"}}},
        {"K", Thermal(0, 0, 1, 0), {{41, "Temperature_Difference"}}},
        {"K/m", Thermal(-1, 0, 1, 0), {{93, "Temperature_Gradient"}}},
        {"1/K",
         Thermal(0, 0, -1, 0),
         {{35, "Thermal_Expansion_Coefficient"}, {78, "Thermal_PID_Gain"}}},
        {"1/(K s)", Thermal(0, 0, -1, -1), {{79, "Thermal_PID_Integral_Term_Constant"}}},
        {"s/K", Thermal(0, 0, -1, 1), {{80, "Thermal_PID_Derivative_Term_Constant"}}},
        {"J/(kg K)", Thermal(2, 0, -1, -2), {{7, "Specific_Heat"}, {62, ""}}},
        {"W/(m K)",
         Thermal(1, 1, -1, -3),
         {{23, "Thermal_Conductivity"}, {25, "Conductance_per_Unit_Length"}}},
        {"W/(m2 K)",
         Thermal(0, 1, -1, -3),
         {{1, "Convection_Coefficient"}, {24, "Convection_Coefficient"}}},
        {"W/(m2 K4)", Thermal(0, 1, -4, -3), {{33, ""}}},
        {"J/K", Thermal(2, 1, -1, -2), {{2, "Thermal_Capacitance"}, {101, "Thermal_Capacitance"}}},
        {"W/K", Thermal(2, 1, -1, -3), {{61, "Thermal_Conductance"}}},
        {"K/W", Thermal(-2, -1, 1, 3), {{52, "Thermal_Resistance"}}},
        {"V", Electric(2, 1, 0, -2, -1), {{43, "Voltage"}}},
        {"V/K",
         Electric(2, 1, -1, -2, -1),
         {{63, "Voltage_per_Temperature"}, {74, "Voltage_per_Temperature"}}},
        {"A", Electric(0, 0, 0, -1, 1), {{70, "Electric_Current"}}},
        {"ohm", Electric(2, 1, 0, -1, -2), {{71, "Electrical_Resistance"}}},
        {"ohm m", Electric(3, 1, 0, -1, -2), {{72, "Electrical_Resistivity"}}},
        {"S", Electric(-2, -1, 0, 1, 2), {{73, "Electrical_Conductance"}}},
    };
    return families;
}

// All seven fields take part, including the absolute mark, so a temperature and a temperature
// difference compare as different.
bool SameDimensions(const Dimensions& a, const Dimensions& b) {
    return a.time == b.time && a.length == b.length && a.mass == b.mass &&
           a.temperature == b.temperature && a.absolute == b.absolute && a.angle == b.angle &&
           a.charge == b.charge;
}

}  // namespace

TEST(Quantity, RegistryHoldsOneHundredRowsWithoutIds44And45) {
    std::vector<int> registered;
    // The range reaches past both ends of the valid ids, so a stray row just outside 0 to 101
    // would be noticed.
    for (int id = -5; id <= 120; ++id) {
        // Rows with an empty name still count as registered; only the text Unknown marks a missing
        // id.
        if (GetQuantityName(id) != "Unknown") {
            registered.push_back(id);
            EXPECT_EQ(FindQuantity(id).id, id);
        }
    }
    // Ids 0 to 101 are 102 numbers, and leaving out 44 and 45 gives 100.
    EXPECT_EQ(registered.size(), 100u);
    EXPECT_EQ(registered.front(), 0);
    EXPECT_EQ(registered.back(), 101);
    // Two ids lie in the gap and two lie directly beyond the ends.
    for (int missing : {44, 45, -1, 102}) {
        const PelmorOrvia::Quantity& q = FindQuantity(missing);
        EXPECT_EQ(q.id, 0) << missing;
        // The fallback has id 0 like the real row 0, but an empty name where that row is called
        // Unitless. GetQuantityName answers Unknown for the same ids.
        EXPECT_EQ(q.name, "") << missing;
        // The bitwise OR is 0 only if every exponent is 0, whatever their signs, so opposite
        // exponents cannot cancel as they would in a sum.
        EXPECT_EQ(q.L | q.M | q.Theta | q.abs | q.t | q.angle | q.charge, 0) << missing;
        EXPECT_EQ(GetQuantityName(missing), "Unknown");
        EXPECT_TRUE(SameDimensions(GetQuantityDimensions(missing), Dimensions()));
    }
}

// Every row's name and exponents, checked against the dimensions of its SI unit and read back
// through the host's record, whose field order differs from the registry's.
TEST(Quantity, NamesAndDimensionsByFamily) {
    std::set<int> seen;
    for (const Family& family : Families()) {
        for (const Named& member : family.members) {
            SCOPED_TRACE(std::string(family.what) + " " + std::to_string(member.id));
            // insert reports false for an id that is already in the set, which catches one listed
            // in two families.
            EXPECT_TRUE(seen.insert(member.id).second);
            EXPECT_EQ(GetQuantityName(member.id), member.name);
            EXPECT_EQ(FindQuantity(member.id).name, member.name);
            const Dimensions got = GetQuantityDimensions(member.id);
            const Dimensions want = family.dims.Host();
            // Comparing field by field makes a failure name the exponent that is wrong.
            EXPECT_EQ(got.time, want.time);
            EXPECT_EQ(got.length, want.length);
            EXPECT_EQ(got.mass, want.mass);
            EXPECT_EQ(got.temperature, want.temperature);
            EXPECT_EQ(got.absolute, want.absolute);
            EXPECT_EQ(got.angle, want.angle);
            EXPECT_EQ(got.charge, want.charge);
        }
    }
    // Together with the duplicate check this proves that the table covers as many ids as the
    // registry holds.
    EXPECT_EQ(seen.size(), 100u);
}

TEST(Quantity, FindByDimensionsAnswersTheFirstRowInIdOrder) {
    EXPECT_EQ(FindQuantityByDimensions(Dimensions()), 0);
    for (const Family& family : Families()) {
        SCOPED_TRACE(family.what);
        // For pressure the ids 8, 10, 12, 53 and 86 share the same exponents, and the answer must
        // be 8.
        EXPECT_EQ(FindQuantityByDimensions(family.dims.Host()), family.members.front().id);
    }

    // The host record is ordered time, length, mass, temperature, absolute, angle, charge.
    Dimensions pressure;
    // These records are filled in directly, without the Dims helper, so a mistake in Host could
    // not hide here. A pascal is kg/(m s2), hence the exponents -2, -1 and 1.
    pressure.time = -2;
    pressure.length = -1;
    pressure.mass = 1;
    EXPECT_EQ(FindQuantityByDimensions(pressure), 8);
    Dimensions length;
    length.length = 1;
    EXPECT_EQ(FindQuantityByDimensions(length), 30);
    Dimensions time;
    time.time = 1;
    EXPECT_EQ(FindQuantityByDimensions(time), 5);
    Dimensions temperature;
    temperature.temperature = 1;
    temperature.absolute = 1;
    EXPECT_EQ(FindQuantityByDimensions(temperature), 3);
    // Clearing the absolute mark alone moves the answer from Temperature, id 3, to
    // Temperature_Difference, id 41.
    temperature.absolute = 0;
    EXPECT_EQ(FindQuantityByDimensions(temperature), 41);

    Dimensions nothingLikeIt;
    // No row has length to the fifth power. The answer 0 is also the id of Unitless, so a caller
    // cannot tell a failed search from a dimensionless one by the result.
    nothingLikeIt.length = 5;
    EXPECT_EQ(FindQuantityByDimensions(nothingLikeIt), 0);
}

// The text must match in case, spaces and underscores. Reaction Force is registered with a space,
// so the spelling with an underscore finds nothing and answers 0. Where several rows share a name,
// the lowest id wins, as with Pressure, where 8 comes before 10, 12 and 53.
TEST(Quantity, FindByNameIsExactAndAnswersTheFirstRow) {
    const struct {
        const char* name;
        int id;
    } cases[] = {
        {"Pressure", 8},
        {"pressure", 0},
        {"PRESSURE", 0},
        {"Length", 30},
        {"Time", 5},
        {"Temperature", 3},
        {"Unitless", 0},
        {"Mass_Density", 13},
        {"Convection_Coefficient", 1},
        {"Voltage_per_Temperature", 63},
        {"Thermal_Capacitance", 2},
        {"Heat_Flux", 18},
        {"Reaction Force", 88},
        {"Reaction_Force", 0},
        {"Pressure ", 0},
        {"Unknown", 0},
        // The unnamed rows 33 and 62 are not found through an empty text.
        {"", 0},
    };
    for (const auto& c : cases) {
        // The quotes in the message make a trailing space or an empty name visible.
        EXPECT_EQ(FindQuantityByName(c.name), c.id) << '"' << c.name << '"';
    }
}

// Ties the named constants to the registry. Length is the name of rows 30, 46 and 48, so its
// constant has to be 30 to pass.
TEST(Quantity, NamedIdsAreTheFirstRowOfTheirName) {
    const struct {
        int id;
        const char* name;
    } cases[] = {
        {PelmorOrvia::kLengthQuantity, "Length"},
        {PelmorOrvia::kAngleQuantity, "Angle"},
        {PelmorOrvia::kMassQuantity, "Mass"},
        {PelmorOrvia::kMomentQuantity, "Moment"},
        {PelmorOrvia::kForcePerUnitLengthQuantity, "Force_Per_Unit_Length"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindQuantityByName(c.name), c.id) << c.name;
    }
}
