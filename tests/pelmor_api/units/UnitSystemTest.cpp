/*
 * Checks the two sides of a unit system: the table of display texts and the record of conversion
 * factors. A factors record finds its texts through its id, so both sides have to number the
 * systems alike. The tests cover each registered id from 0 to 10 and the answers for ids outside
 * that range. Factors are compared for exact equality, apart from one tolerance check on the
 * rounded pound.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "pelmor_api/units/UnitSystem.h"
#include "pelmor_api/units/UnitSystemFactors.h"

using PelmorOrvia::FindUnitSystem;
using PelmorOrvia::UnitSystem;
using PelmorOrvia::UnitSystemFactors;

namespace {

// Building a std::string from a null pointer is undefined, so null gets a visible text instead.
// Turning the pointers into strings also makes EXPECT_EQ compare characters rather than addresses.
std::string Text(const char* text) {
    return text != nullptr ? std::string(text) : std::string("(null)");
}

std::string RowTexts(const UnitSystem& row) {
    // The order here must match the order of the fields in the expected strings of the table test.
    const char* texts[] = {row.abbreviation,
                           row.name,
                           row.code,
                           row.lengthUnit,
                           row.timeUnit,
                           row.massUnit,
                           row.forceUnit,
                           row.temperatureUnit,
                           row.absoluteTemperatureUnit,
                           row.energyUnit};
    std::string joined;
    for (const char* text : texts) {
        // Each text is closed with a bar, so an expected row ends in one too.
        joined += Text(text) + "|";
    }
    return joined;
}

}  // namespace

TEST(UnitSystem, NameTableHasElevenRowsAndAnEndRow) {
    const UnitSystem* table = UnitSystem::Table();
    int rows = 0;
    // The end row is recognised by its id of -1. Without it this loop would run past the table.
    while (table[rows].id != -1) {
        // Each id equals its position, which is what allows table[id] to be used below.
        EXPECT_EQ(table[rows].id, rows);
        ++rows;
    }
    EXPECT_EQ(rows, 11);
    EXPECT_EQ(table[11].abbreviation, nullptr);
    EXPECT_EQ(table[11].name, nullptr);

    // The host's metric and English part units repeat the mm and inch rows.
    EXPECT_EQ(RowTexts(table[9]), RowTexts(table[4]));
    EXPECT_EQ(RowTexts(table[10]), RowTexts(table[6]));

    // The banner prints these texts as they stand.
    const char* const expected[] = {
        "SI|Meter (newton)|N-M|meter|sec|kilogram (kg)|newton (N)|deg Celsius|Kelvin|N-m (joule)|",
        "BG|Foot (pound f)|LBF-FT|foot|sec|lbf-sec**2/ft|pound (lbf)|deg "
        "Fahrenheit|Rankine|lbf-ft|",
        "MG|Meter (kilogram f)|KGF-M|meter|sec|kgf-sec**2/m|kilogram (kgf)|deg "
        "Celsius|Kelvin|kgf-m|",
        "BA|Foot (poundal)|PDL-FT|foot|sec|pound (lbm)|poundal (pdl)|deg "
        "Fahrenheit|Rankine|pdl-ft|",
        "MM|mm (milli-newton)|MN-MM|mm|sec|kilogram (kg)|milli-newton|deg Celsius|Kelvin|mN-mm "
        "(micro-joule)|",
        "CM|cm (centi-newton)|CN-CM|cm|sec|kilogram (kg)|centi-newton|deg Celsius|Kelvin|cN-cm|",
        "IN|Inch (pound f)|LBF-IN|inch|sec|lbf-sec**2/in|pound (lbf)|deg "
        "Fahrenheit|Rankine|lbf-in|",
        "GM|mm (kilogram f)|KGF-MM|mm|sec|kgf-sec**2/mm|kilogram (kgf)|deg Celsius|Kelvin|kgf-mm|",
        "MN|mm (newton)|N-MM|mm|sec|ton (t)|newton (N)|deg Celsius|Kelvin|N-mm (milli-joule)|",
    };
    // Rows 9 and 10 are left out because they were compared with rows 4 and 6 above.
    for (int id = 0; id <= 8; ++id) {
        EXPECT_EQ(RowTexts(table[id]), expected[id]) << id;
    }

    // Find answers a pointer into the table itself, not to a copy.
    EXPECT_EQ(UnitSystem::Find(7), &table[7]);
    EXPECT_EQ(UnitSystem::Find(11), nullptr);
    // The end row carries the id -1, yet it must not be handed out as a match.
    EXPECT_EQ(UnitSystem::Find(-1), nullptr);
}

TEST(UnitSystemFactors, BannerTextsOfARecord) {
    // Id 10 is the host's inch system and shows the same texts as row 6.
    const UnitSystemFactors inch = FindUnitSystem(10);
    EXPECT_EQ(Text(inch.GetName()), "Inch (pound f)");
    EXPECT_EQ(Text(inch.GetLengthUnit()), "inch");
    EXPECT_EQ(Text(inch.GetTimeUnit()), "sec");
    EXPECT_EQ(Text(inch.GetMassUnit()), "lbf-sec**2/in");
    EXPECT_EQ(Text(inch.GetForceUnit()), "pound (lbf)");
    EXPECT_EQ(Text(inch.GetEnergyUnit()), "lbf-in");
    EXPECT_EQ(Text(inch.GetTemperatureUnit()), "deg Fahrenheit");

    UnitSystemFactors absolute = FindUnitSystem(4);
    EXPECT_EQ(Text(absolute.GetTemperatureUnit()), "deg Celsius");
    // The flag on the record chooses between the two temperature texts of the same row. The change
    // affects this local copy.
    absolute.relativeTemperature = false;
    EXPECT_EQ(Text(absolute.GetTemperatureUnit()), "Kelvin");
    EXPECT_EQ(Text(absolute.GetEnergyUnit()), "mN-mm (micro-joule)");

    UnitSystemFactors unlisted;
    // No row has this id, so each getter has to answer null rather than read a missing row.
    unlisted.id = 42;
    EXPECT_EQ(unlisted.GetName(), nullptr);
    EXPECT_EQ(unlisted.GetLengthUnit(), nullptr);
    EXPECT_EQ(unlisted.GetTimeUnit(), nullptr);
    EXPECT_EQ(unlisted.GetMassUnit(), nullptr);
    EXPECT_EQ(unlisted.GetForceUnit(), nullptr);
    EXPECT_EQ(unlisted.GetEnergyUnit(), nullptr);
    EXPECT_EQ(unlisted.GetTemperatureUnit(), nullptr);
}

TEST(UnitSystemFactors, RegisteredRecords) {
    for (int id = 0; id <= 10; ++id) {
        const UnitSystemFactors record = FindUnitSystem(id);
        EXPECT_EQ(record.id, id);
        EXPECT_TRUE(record.relativeTemperature) << id;
        EXPECT_EQ(record.time, 1.0) << id;
        EXPECT_EQ(record.angle, 1.0) << id;
        EXPECT_EQ(record.charge, 1.0) << id;
        // These are the foot and inch systems, whose temperature texts are Fahrenheit and Rankine.
        const bool fahrenheit = id == 1 || id == 3 || id == 6 || id == 10;
        // With scale 1.8 and offset 32, 100 degrees Celsius become 212 Fahrenheit. The absolute
        // offset is in the system's own degrees: 32 + 459.67 is 491.67, the same as 273.15 times
        // 1.8.
        EXPECT_EQ(record.temperatureScale, fahrenheit ? 1.8 : 1.0) << id;
        EXPECT_EQ(record.temperatureOffset, fahrenheit ? 32.0 : 0.0) << id;
        EXPECT_EQ(record.absoluteOffset, fahrenheit ? 459.67 : 273.15) << id;
    }

    // Length and mass units per metre and per kilogram, from the units' definitions: the foot
    // 0.3048 m, the pound-force 4.448222 N (so the slug is 4.448222 / 0.3048 kg and the inch
    // mass unit 4.448222 / 0.0254 kg), the kilogram-force 9.81 N. The inch is taken as
    // 39.370078740157474 per metre, one bit off 1 / 0.0254. The BA pound is the rounded
    // 2.2046225 per kilogram.
    const double inchesPerMetre = 39.370078740157474;
    // Where the mass unit is derived from a force, it is that force times s2 per length unit. For
    // id 7 this is 9.81 N s2/mm, or 9810 kg, hence 1 / 9810.
    const struct {
        int id;
        double length, mass;
    } factors[] = {
        {0, 1.0, 1.0},
        {1, 1.0 / 0.3048, 0.3048 / 4.448222},
        {2, 1.0, 1.0 / 9.81},
        {3, 1.0 / 0.3048, 2.2046225},
        {4, 1000.0, 1.0},
        {5, 100.0, 1.0},
        {6, inchesPerMetre, 1.0 / (inchesPerMetre * 4.448222)},
        {7, 1000.0, 1.0 / 9810.0},
        {8, 1000.0, 0.001},
        {9, 1000.0, 1.0},
        {10, inchesPerMetre, 1.0 / (inchesPerMetre * 4.448222)},
    };
    for (const auto& f : factors) {
        // The comparison allows no rounding error, so rearranging an expression in the table can
        // break it even when the mathematics is unchanged.
        EXPECT_EQ(FindUnitSystem(f.id).length, f.length) << f.id;
        EXPECT_EQ(FindUnitSystem(f.id).mass, f.mass) << f.id;
    }
    EXPECT_EQ(FindUnitSystem(6).mass, 0.0057101466608456145);
    // The rounded factor differs from the exact one by about 1.2e-7, which is within the
    // tolerance.
    EXPECT_NEAR(FindUnitSystem(3).mass, 1.0 / 0.45359237, 5e-7);
}

TEST(UnitSystemFactors, UnknownIdsAnswerTheNeutralRecord) {
    // The ids -1 and 11 lie directly outside the registered range.
    for (int id : {-1, 11, 99, -100}) {
        const UnitSystemFactors record = FindUnitSystem(id);
        EXPECT_EQ(record.id, 0) << id;
        EXPECT_EQ(record.length, 1.0);
        EXPECT_EQ(record.mass, 1.0);
        EXPECT_EQ(record.temperatureScale, 1.0);
        EXPECT_EQ(record.time, 1.0);
        EXPECT_EQ(record.angle, 1.0);
        EXPECT_EQ(record.charge, 1.0);
        // Both offsets are 1 here, while the registered SI record has 0 and 273.15. The two
        // records share id 0, so the id does not tell them apart.
        EXPECT_EQ(record.temperatureOffset, 1.0);
        EXPECT_EQ(record.absoluteOffset, 1.0);
        EXPECT_TRUE(record.relativeTemperature);
        // Its id is SI's, so the banner shows SI texts.
        EXPECT_EQ(Text(record.GetName()), "Meter (newton)");
    }
}
