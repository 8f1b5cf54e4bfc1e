/*
 * Checks how a stored material answers requests for single values and for temperature tables. A
 * requested value leads to a block kind, the first block of that kind supplies the numbers, and
 * the block's TYPE decides the row width and the column to read. Tables also depend on a
 * temperature flag, which most tests set by hand and the last one obtains from the list's Update.
 * MaterialDeck builds the input: its blocks and parameters have to be added before the first call
 * to Material, which stores the material and returns it.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "pelmor_api/base/Tolerance.h"
#include "reader/materials/MaterialValuePick.h"
#include "reader/materials/abrMaterialKind.h"
#include "reader/materials/abrMaterialList.h"
#include "reader/records/abrParameterId.h"

using namespace PelmorOrvia;

namespace {

using Parameters = std::vector<std::pair<int, abrParameterValue>>;

abrParameterValue Type(const char* text) {
    return abrParameterValue::OfText(text);
}

// A block's rows span more than one temperature: the flag the material pass gives it.
const std::pair<int, abrParameterValue> kTemperatureTable{PARAM_BLOCK_TEMPERATURE_FLAG,
                                                          abrParameterValue::OfInt(1)};

// One material read through the list's setters, in the order the keyword actions call them.
struct MaterialDeck {
    // Open to the tests, because some of them need calls that the helpers below do not wrap, such
    // as values that are not given or the Update pass.
    abrMaterialList list;

    // Opens a named material, so that a deck without blocks still gives the tests a material to
    // query.
    MaterialDeck() {
        list.AddMaterialParameter(PARAM_NAME, abrParameterValue::OfText("STEEL"));
        list.SetDefined();
    }
    // Stores one block with its values all marked as given, and returns the deck so that calls can
    // be chained. Chain order is block order, which matters wherever the first block of a kind is
    // the one that answers.
    MaterialDeck& Block(int kind, const std::vector<double>& values,
                        const Parameters& parameters = {}) {
        for (const auto& parameter : parameters) {
            list.AddPropertyParameter(parameter.first, parameter.second);
        }
        for (double value : values) {
            list.AddPropertyValue(value, 1);
        }
        list.SetPropertyKind(kind);
        list.AddProperty();
        return *this;
    }
    // Adds to the material itself and not to a block, which is where the gasket factors and the
    // plastic temperature flag are looked up.
    MaterialDeck& Parameter(int id, const abrParameterValue& value) {
        list.AddMaterialParameter(id, value);
        return *this;
    }
    // Stores the pending material on the first call and returns that same material on later calls.
    // A block added after the first call would land in a new pending material and stay out of
    // sight here. The reference points into the deck's list, so it must not outlive the deck.
    abrMaterial& Material() {
        if (list.Count() == 0) {
            // Without the count check, a second call would store another material behind the
            // first.
            list.AddMaterial();
        }
        return list.MaterialAt(0);
    }
};

// 0, 1, 2, ... count - 1.
std::vector<double> Counting(int count) {
    // Each value equals its own index, so an expected number in the tests below is directly the
    // position that the look-up must read.
    std::vector<double> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(i);
    }
    return values;
}

// Each value is read from blocks of one kind; the reference temperature from none.
TEST(abrMaterialLookups, KindOfValue) {
    // The cases sample the value groups, including numbered members, to show that a whole group
    // leads to one kind. The reference temperature has no block of its own and maps to the unknown
    // kind.
    const std::pair<MaterialValue, int> cases[] = {
        {MaterialValue::MassDensity, MATERIAL_DENSITY},
        {MaterialValue::YoungsModulus, MATERIAL_ELASTIC},
        {MaterialValue::PoissonsRatio3, MATERIAL_ELASTIC},
        {MaterialValue::ShearModulus2, MATERIAL_ELASTIC},
        {MaterialValue::G11, MATERIAL_ELASTIC},
        {MaterialValue::G66, MATERIAL_ELASTIC},
        {MaterialValue::ThermalExpansion, MATERIAL_EXPANSION},
        {MaterialValue::ThermalExpansion16, MATERIAL_EXPANSION},
        {MaterialValue::ThermalConductivity, MATERIAL_CONDUCTIVITY},
        {MaterialValue::ThermalConductivity33, MATERIAL_CONDUCTIVITY},
        {MaterialValue::SpecificHeat, MATERIAL_SPECIFIC_HEAT},
        {MaterialValue::ReferenceTemperature, MATERIAL_UNKNOWN},
        {MaterialValue::StressStrain, MATERIAL_PLASTIC},
        {MaterialValue::FailStress, MATERIAL_FAIL_STRESS},
        {MaterialValue::FailStrain, MATERIAL_FAIL_STRAIN},
        {MaterialValue::Creep, MATERIAL_CREEP},
        {MaterialValue::Viscoelastic, MATERIAL_VISCOELASTIC},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KindOfValue(c.first), c.second) << static_cast<int>(c.first);
    }
}

// The width is the number of values in one row with the temperature included: isotropic elastic is
// E, nu and temperature, which makes 3, and anisotropic expansion is 6 terms plus temperature,
// which makes 7. A result of 0 means that no row width is defined, as for creep.
TEST(abrMaterialLookups, ValuesPerRowByKindAndType) {
    const struct {
        MaterialValue value;
        int kind;
        // The TYPE parameter has a separate id for elastic, expansion and conductivity blocks; -1
        // leaves it out, which gives the same width as an isotropic block.
        int typeId;
        const char* type;
        int width;
    } cases[] = {
        {MaterialValue::YoungsModulus, MATERIAL_ELASTIC, -1, "", 3},
        {MaterialValue::YoungsModulus, MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "ISOTROPIC", 3},
        {MaterialValue::YoungsModulus, MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "ORTHOTROPIC", 10},
        {MaterialValue::YoungsModulus, MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "ENGINEERINGCONSTANTS",
         10},
        {MaterialValue::YoungsModulus, MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "LAMINA", 7},
        {MaterialValue::G21, MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "ANISOTROPIC", 22},
        {MaterialValue::MassDensity, MATERIAL_DENSITY, -1, "", 2},
        {MaterialValue::StressStrain, MATERIAL_PLASTIC, -1, "", 2},
        {MaterialValue::SpecificHeat, MATERIAL_SPECIFIC_HEAT, -1, "", 2},
        {MaterialValue::ThermalExpansion, MATERIAL_EXPANSION, PARAM_TYPE_EXPANSION, "ORTHO", 4},
        {MaterialValue::ThermalExpansion, MATERIAL_EXPANSION, PARAM_TYPE_EXPANSION, "ANISO", 7},
        {MaterialValue::ThermalExpansion, MATERIAL_EXPANSION, PARAM_TYPE_EXPANSION, "ISO", 2},
        {MaterialValue::ThermalConductivity, MATERIAL_CONDUCTIVITY, PARAM_TYPE_CONDUCTIVITY,
         "ORTHO", 4},
        {MaterialValue::ThermalConductivity, MATERIAL_CONDUCTIVITY, -1, "", 2},
        {MaterialValue::ThermalConductivity, MATERIAL_CONDUCTIVITY, PARAM_TYPE_CONDUCTIVITY,
         "aniso", 7},
        {MaterialValue::YoungsModulus, MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "Orthotropic", 10},
        {MaterialValue::FailStress, MATERIAL_FAIL_STRESS, -1, "", 8},
        {MaterialValue::FailStrain, MATERIAL_FAIL_STRAIN, -1, "", 8},
        {MaterialValue::Creep, MATERIAL_CREEP, -1, "", 0},
        {MaterialValue::ReferenceTemperature, MATERIAL_UNKNOWN, -1, "", 0},
    };
    for (const auto& c : cases) {
        MaterialDeck deck;
        Parameters parameters;
        if (c.typeId >= 0) {
            parameters.push_back({c.typeId, Type(c.type)});
        }
        // One value is enough, because the width follows from the kind and the TYPE and not from
        // how many values the block holds.
        deck.Block(c.kind, {1.0}, parameters);
        EXPECT_EQ(abrMaterial::ValuesPerRow(c.value, deck.Material().Blocks()[0]), c.width)
            << static_cast<int>(c.value) << " " << c.type;
    }
}

// An isotropic row holds just E and nu, so the numbered directions share them and the shear
// modulus is derived as E / (2 * (1 + nu)) = 200000 / 2.6. The G terms are read by position
// instead: G11 is the first value, G21 the second, and G22 would be the third, which this block
// does not have.
TEST(abrMaterialLookups, IsotropicElasticAnswersEveryNumberedValue) {
    MaterialDeck deck;
    deck.Block(MATERIAL_ELASTIC, {200000.0, 0.3});
    const abrMaterial& steel = deck.Material();

    const std::pair<MaterialValue, double> cases[] = {
        {MaterialValue::YoungsModulus, 200000.0},
        {MaterialValue::YoungsModulus1, 200000.0},
        {MaterialValue::YoungsModulus2, 200000.0},
        {MaterialValue::YoungsModulus3, 200000.0},
        {MaterialValue::PoissonsRatio, 0.3},
        {MaterialValue::PoissonsRatio1, 0.3},
        {MaterialValue::PoissonsRatio3, 0.3},
        {MaterialValue::ShearModulus, 200000.0 / 2.6},
        {MaterialValue::ShearModulus1, 200000.0 / 2.6},
        {MaterialValue::ShearModulus3, 200000.0 / 2.6},
        {MaterialValue::G11, 200000.0},
        {MaterialValue::G21, 0.3},
        {MaterialValue::G22, 0.0},                  // past the values: a blank field
        {MaterialValue::MassDensity, kUnsetValue},  // no block: the material lacks it
        {MaterialValue::ReferenceTemperature, kUnsetValue},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(steel.PropertyValue(c.first), c.second) << static_cast<int>(c.first);
    }
    // HasProperty asks whether a block of the right kind exists, not whether the column is filled:
    // G66 counts as present although the row stops after two values.
    EXPECT_TRUE(steel.HasProperty(MaterialValue::G66));
    EXPECT_FALSE(steel.HasProperty(MaterialValue::ReferenceTemperature));
    EXPECT_FALSE(steel.HasProperty(MaterialValue::MassDensity));
    EXPECT_EQ(steel.BlockIndex(MATERIAL_ELASTIC), 0);
    // The unknown kind must find no block, so that a value without a kind comes back as unset.
    EXPECT_EQ(steel.BlockIndex(MATERIAL_UNKNOWN), -1);
}

// Covers the column choice for each TYPE and the fallbacks for short rows. Anisotropic terms lie
// in a triangle, with the term of row r and column c at r * (r - 1) / 2 + c - 1: G43 is at 6 + 2 =
// 8, G61 at 15 + 0 = 15 and G66 at 15 + 5 = 20. The conductivity uses the same order, which puts
// its diagonal at 0, 2 and 5.
TEST(abrMaterialLookups, SingleValuesByType) {
    const struct {
        const char* name;
        int kind;
        int typeId;
        const char* type;
        // A value missing from a block that has others reads as 0, so a lone E of 5 gives a shear
        // modulus of 5 / (2 * (1 + 0)) = 2.5. A block with no values at all gives the unset value
        // instead, as if the material lacked it.
        std::vector<double> values;
        MaterialValue value;
        double expected;
    } cases[] = {
        {"engineering constants G23", MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "ENGINEERINGCONSTANTS",
         Counting(10), MaterialValue::ShearModulus3, 8.0},
        {"orthotropic E2", MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "ORTHOTROPIC", Counting(10),
         MaterialValue::YoungsModulus2, 1.0},
        {"orthotropic nu13", MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "ORTHOTROPIC", Counting(10),
         MaterialValue::PoissonsRatio2, 4.0},
        {"anisotropic G43", MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "ANISOTROPIC", Counting(22),
         MaterialValue::G43, 8.0},
        {"anisotropic G61", MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "ANISOTROPIC", Counting(22),
         MaterialValue::G61, 15.0},
        {"anisotropic G66", MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "ANISOTROPIC", Counting(22),
         MaterialValue::G66, 20.0},
        // A lamina row is E1, E2, nu12, G12, G13, G23: the out-of-plane E3, nu13 and nu23
        // take E2 and nu12.
        {"lamina E2", MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "LAMINA", Counting(7),
         MaterialValue::YoungsModulus2, 1.0},
        {"lamina E3", MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "LAMINA", Counting(7),
         MaterialValue::YoungsModulus3, 1.0},
        {"lamina nu12", MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "LAMINA", Counting(7),
         MaterialValue::PoissonsRatio1, 2.0},
        {"lamina nu23", MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "LAMINA", Counting(7),
         MaterialValue::PoissonsRatio3, 2.0},
        {"lamina G12", MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "LAMINA", Counting(7),
         MaterialValue::ShearModulus1, 3.0},
        {"lamina G23", MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "LAMINA", Counting(7),
         MaterialValue::ShearModulus3, 5.0},
        // E alone: the blank Poisson's ratio reads 0, as the solver reads it, never 1.
        {"shear from one value",
         MATERIAL_ELASTIC,
         -1,
         "",
         {5.0},
         MaterialValue::ShearModulus1,
         2.5},
        {"plain shear from one value",
         MATERIAL_ELASTIC,
         -1,
         "",
         {5.0},
         MaterialValue::ShearModulus,
         2.5},
        {"poisson from one value",
         MATERIAL_ELASTIC,
         -1,
         "",
         {5.0},
         MaterialValue::PoissonsRatio,
         0.0},
        {"ortho expansion with one value",
         MATERIAL_EXPANSION,
         PARAM_TYPE_EXPANSION,
         "ORTHO",
         {1e-5},
         MaterialValue::ThermalExpansion2,
         0.0},
        {"ortho expansion 3", MATERIAL_EXPANSION, PARAM_TYPE_EXPANSION, "ORTHO", Counting(4),
         MaterialValue::ThermalExpansion3, 2.0},
        {"isotropic expansion 3",
         MATERIAL_EXPANSION,
         PARAM_TYPE_EXPANSION,
         "ISO",
         {7.0, 20.0},
         MaterialValue::ThermalExpansion3,
         7.0},
        {"engineering constants are not ortho for expansion", MATERIAL_EXPANSION,
         PARAM_TYPE_EXPANSION, "ENGINEERINGCONSTANTS", Counting(4),
         MaterialValue::ThermalExpansion2, 0.0},
        {"aniso expansion 5", MATERIAL_EXPANSION, PARAM_TYPE_EXPANSION, "ANISO", Counting(7),
         MaterialValue::ThermalExpansion5, 4.0},
        {"aniso conductivity 31", MATERIAL_CONDUCTIVITY, PARAM_TYPE_CONDUCTIVITY, "ANISO",
         Counting(7), MaterialValue::ThermalConductivity31, 3.0},
        {"ortho conductivity 2", MATERIAL_CONDUCTIVITY, PARAM_TYPE_CONDUCTIVITY, "ORTHO",
         Counting(4), MaterialValue::ThermalConductivity2, 1.0},
        // An orthotropic material reads the diagonal of an anisotropic conductivity (k11, k12,
        // k22, k13, k23, k33), not its first three terms.
        {"aniso conductivity read as k22", MATERIAL_CONDUCTIVITY, PARAM_TYPE_CONDUCTIVITY, "ANISO",
         Counting(7), MaterialValue::ThermalConductivity2, 2.0},
        {"aniso conductivity read as k33", MATERIAL_CONDUCTIVITY, PARAM_TYPE_CONDUCTIVITY, "ANISO",
         Counting(7), MaterialValue::ThermalConductivity3, 5.0},
        {"empty block", MATERIAL_DENSITY, -1, "", {}, MaterialValue::MassDensity, kUnsetValue},
        // TYPE texts keep the deck's case and compare in any case.
        {"engineering constants in lower case", MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC,
         "engineeringconstants", Counting(10), MaterialValue::ShearModulus3, 8.0},
        {"ortho expansion in lower case", MATERIAL_EXPANSION, PARAM_TYPE_EXPANSION, "ortho",
         Counting(4), MaterialValue::ThermalExpansion3, 2.0},
    };
    for (const auto& c : cases) {
        // A new deck for each case, since the first block of a kind answers and an earlier case's
        // block would hide the next one.
        MaterialDeck deck;
        Parameters parameters;
        if (c.typeId >= 0) {
            parameters.push_back({c.typeId, Type(c.type)});
        }
        deck.Block(c.kind, c.values, parameters);
        EXPECT_DOUBLE_EQ(deck.Material().PropertyValue(c.value), c.expected) << c.name;
    }
}

// The second density block has two rows and a temperature flag, yet neither its numbers nor its
// flag may show through the first block.
TEST(abrMaterialLookups, TheFirstBlockOfAKindAnswers) {
    MaterialDeck deck;
    deck.Block(MATERIAL_ELASTIC, {1.0, 0.25})
        .Block(MATERIAL_DENSITY, {7.85e-9, 20.0})
        .Block(MATERIAL_DENSITY, {2.7e-9, 20.0, 2.6e-9, 100.0}, {kTemperatureTable});
    const abrMaterial& material = deck.Material();

    // The index counts blocks of all kinds: the elastic block is 0, so the first density block is
    // 1.
    EXPECT_EQ(material.BlockIndex(MATERIAL_DENSITY), 1);
    EXPECT_DOUBLE_EQ(material.PropertyValue(MaterialValue::MassDensity), 7.85e-9);
    EXPECT_EQ(material.PropertyValues(MaterialValue::MassDensity),
              (std::vector<double>{7.85e-9, 20.0}));
    EXPECT_EQ(material.KindValues(MATERIAL_DENSITY), (std::vector<double>{7.85e-9, 20.0}));
    EXPECT_FALSE(material.IsTemperatureDependent(MaterialValue::MassDensity));
    // Without the temperature flag there is no table, so the row count is 0 even though the block
    // holds one whole row.
    EXPECT_EQ(material.RowCount(MaterialValue::MassDensity), 0);
    // A kind that the material lacks gives an empty list, not an unset value.
    EXPECT_EQ(material.PropertyValues(MaterialValue::Creep), std::vector<double>{});
}

// 44 values make two rows of 22. Table rows count from 1, and the last argument picks the value
// (0) or the row's temperature (1).
TEST(abrMaterialLookups, AnisotropicTableRows) {
    std::vector<double> rows = Counting(44);
    MaterialDeck deck;
    deck.Block(MATERIAL_ELASTIC, rows,
               {{PARAM_TYPE_ELASTIC, Type("ANISOTROPIC")}, kTemperatureTable});
    const abrMaterial& material = deck.Material();

    EXPECT_TRUE(material.IsTemperatureDependent(MaterialValue::G43));
    EXPECT_EQ(material.RowCount(MaterialValue::G43), 2);
    // The single-value look-up reads the first row of a table.
    EXPECT_DOUBLE_EQ(material.PropertyValue(MaterialValue::G43), 8.0);
    // Row 2 starts at index 22 and G43 is column 8 of it, so the value is 30; the temperature
    // closes the row at index 43.
    EXPECT_DOUBLE_EQ(material.TableValue(MaterialValue::G43, 2, 0), 30.0);
    EXPECT_DOUBLE_EQ(material.TableValue(MaterialValue::G43, 2, 1), 43.0);
    EXPECT_DOUBLE_EQ(material.TableValue(MaterialValue::G11, 1, 0), 0.0);
    EXPECT_DOUBLE_EQ(material.TableValue(MaterialValue::G66, 1, 1), 21.0);
    // Rows 0 and 3 lie outside the two rows, and 2 and -1 are neither value nor temperature; such
    // requests return 0 rather than reading out of range.
    for (const auto& outside : {std::pair<int, int>{0, 0}, {3, 0}, {1, 2}, {1, -1}}) {
        EXPECT_DOUBLE_EQ(material.TableValue(MaterialValue::G43, outside.first, outside.second),
                         0.0)
            << outside.first << " " << outside.second;
    }
}

// With no TYPE the row is E, nu and temperature, and the table applies the same rules as the
// single-value look-up: numbered directions share E and nu, and the shear modulus is worked out
// from the row asked for.
TEST(abrMaterialLookups, ElasticTableWithoutTypeIsIsotropic) {
    MaterialDeck deck;
    // Two rows of three. The shear modulus in row 2 uses that row's own pair: 190000 / (2 * 1.31)
    // = 190000 / 2.62.
    deck.Block(MATERIAL_ELASTIC, {200000.0, 0.3, 20.0, 190000.0, 0.31, 100.0}, {kTemperatureTable});
    const abrMaterial& material = deck.Material();

    ASSERT_EQ(material.RowCount(MaterialValue::YoungsModulus2), 2);
    const struct {
        MaterialValue value;
        int row;
        int what;
        double expected;
    } cases[] = {
        {MaterialValue::YoungsModulus2, 2, 0, 190000.0},
        {MaterialValue::YoungsModulus3, 1, 0, 200000.0},
        {MaterialValue::YoungsModulus2, 2, 1, 100.0},
        {MaterialValue::PoissonsRatio3, 1, 0, 0.3},
        {MaterialValue::PoissonsRatio1, 2, 0, 0.31},
        {MaterialValue::ShearModulus1, 2, 0, 190000.0 / 2.62},
        {MaterialValue::ShearModulus2, 1, 1, 20.0},
        {MaterialValue::YoungsModulus, 2, 0, 190000.0},
        {MaterialValue::PoissonsRatio, 2, 0, 0.31},
        {MaterialValue::ShearModulus, 1, 0, 200000.0 / 2.6},
        {MaterialValue::ShearModulus, 2, 1, 100.0},
        {MaterialValue::YoungsModulus1, 1, 1, 20.0},
    };
    // Derived values carry the temperature of the row they come from, so asking a shear modulus
    // for its temperature gives 20 or 100.
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(material.TableValue(c.value, c.row, c.what), c.expected)
            << static_cast<int>(c.value) << " row " << c.row << " what " << c.what;
    }

    // The orthotropic layout reads its own columns.
    MaterialDeck ortho;
    // Two rows of ten. In row 2 the second modulus is at 10 + 1 = 11, the first shear modulus at
    // 10 + 6 = 16 and the temperature at 19.
    ortho.Block(MATERIAL_ELASTIC, Counting(20),
                {{PARAM_TYPE_ELASTIC, Type("ORTHOTROPIC")}, kTemperatureTable});
    EXPECT_DOUBLE_EQ(ortho.Material().TableValue(MaterialValue::YoungsModulus2, 2, 0), 11.0);
    EXPECT_DOUBLE_EQ(ortho.Material().TableValue(MaterialValue::PoissonsRatio3, 1, 0), 5.0);
    EXPECT_DOUBLE_EQ(ortho.Material().TableValue(MaterialValue::ShearModulus1, 2, 0), 16.0);
    EXPECT_DOUBLE_EQ(ortho.Material().TableValue(MaterialValue::ShearModulus1, 2, 1), 19.0);
}

// Puts three kinds with different row widths into one material, so a width taken from the wrong
// block would shift the columns. The temperature is the last value of a row whatever its width.
TEST(abrMaterialLookups, ThermalAndOtherTables) {
    MaterialDeck deck;
    // Two rows of seven. ThermalExpansion13 is the third column, so row 2 gives 7 + 2 = 9, and the
    // row's temperature is at index 13.
    deck.Block(MATERIAL_EXPANSION, Counting(14),
               {{PARAM_TYPE_EXPANSION, Type("ANISO")}, kTemperatureTable})
        .Block(MATERIAL_CONDUCTIVITY, Counting(8),
               {{PARAM_TYPE_CONDUCTIVITY, Type("ORTHO")}, kTemperatureTable})
        .Block(MATERIAL_SPECIFIC_HEAT, {400.0, 20.0, 450.0, 100.0, 9.0}, {kTemperatureTable});
    const abrMaterial& material = deck.Material();

    EXPECT_EQ(material.RowCount(MaterialValue::ThermalExpansion), 2);
    EXPECT_DOUBLE_EQ(material.TableValue(MaterialValue::ThermalExpansion13, 2, 0), 9.0);
    EXPECT_DOUBLE_EQ(material.TableValue(MaterialValue::ThermalExpansion16, 2, 1), 13.0);
    EXPECT_DOUBLE_EQ(material.TableValue(MaterialValue::ThermalExpansion2, 1, 0), 1.0);
    EXPECT_DOUBLE_EQ(material.TableValue(MaterialValue::ThermalExpansion4, 2, 0),
                     2.0);  // not a value of a table
    // Orthotropic conductivity rows have four values: the third term of row 2 is at 4 + 2 = 6 and
    // its temperature at 7.
    EXPECT_DOUBLE_EQ(material.TableValue(MaterialValue::ThermalConductivity3, 2, 0), 6.0);
    EXPECT_DOUBLE_EQ(material.TableValue(MaterialValue::ThermalConductivity1, 2, 1), 7.0);
    // A trailing partial row is not a row.
    EXPECT_EQ(material.RowCount(MaterialValue::SpecificHeat), 2);
    EXPECT_DOUBLE_EQ(material.TableValue(MaterialValue::SpecificHeat, 2, 0), 450.0);
    EXPECT_DOUBLE_EQ(material.TableValue(MaterialValue::SpecificHeat, 2, 1), 100.0);
    // The leftover 9.0 stands where a third row would begin, but the request returns 0 because
    // just two rows are complete.
    EXPECT_DOUBLE_EQ(material.TableValue(MaterialValue::SpecificHeat, 3, 0), 0.0);

    MaterialDeck aniso;
    // Two rows of seven. The third orthotropic direction takes the last diagonal term, column 5,
    // so row 2 gives 7 + 5 = 12; the temperature of row 1 is at index 6.
    aniso.Block(MATERIAL_CONDUCTIVITY, Counting(14),
                {{PARAM_TYPE_CONDUCTIVITY, Type("ANISO")}, kTemperatureTable});
    EXPECT_DOUBLE_EQ(aniso.Material().TableValue(MaterialValue::ThermalConductivity3, 2, 0), 12.0);
    EXPECT_DOUBLE_EQ(aniso.Material().TableValue(MaterialValue::ThermalConductivity2, 1, 1), 6.0);
}

// The stress-strain pairs count as a table whether or not temperatures were given. The flag
// changes the answer about temperature dependence but leaves the row count and the pairs as they
// are.
TEST(abrMaterialLookups, StressStrainIsAlwaysATable) {
    const struct {
        const char* name;
        // This flag sits on the material, while the other tables in these tests carry theirs on
        // the block.
        int plasticFlag;  // -1: the material has none
        bool dependent;
    } cases[] = {
        {"two values a line", 0, false}, {"temperatures given", 1, true}, {"no flag", -1, false}};
    for (const auto& c : cases) {
        MaterialDeck deck;
        // Leaves the parameter out altogether for -1, so that a missing flag is tested apart from
        // a flag of 0.
        if (c.plasticFlag >= 0) {
            deck.Parameter(PARAM_BLOCK_TEMPERATURE_FLAG, abrParameterValue::OfInt(c.plasticFlag));
        }
        // Five values make two whole pairs, and the trailing 320 does not count as a row. In each
        // pair the first value answers as the value and the second takes the place of the
        // temperature.
        deck.Block(MATERIAL_PLASTIC, {250.0, 0.0, 300.0, 0.1, 320.0});
        const abrMaterial& material = deck.Material();
        EXPECT_EQ(material.IsTemperatureDependent(MaterialValue::StressStrain), c.dependent)
            << c.name;
        EXPECT_EQ(material.RowCount(MaterialValue::StressStrain), 2) << c.name;
        EXPECT_DOUBLE_EQ(material.TableValue(MaterialValue::StressStrain, 2, 0), 300.0) << c.name;
        EXPECT_DOUBLE_EQ(material.TableValue(MaterialValue::StressStrain, 2, 1), 0.1) << c.name;
        EXPECT_DOUBLE_EQ(material.PropertyValue(MaterialValue::StressStrain), 250.0) << c.name;
    }
    // A material with no plastic block has no rows, so even row 1 reads as 0.
    MaterialDeck none;
    none.Block(MATERIAL_DENSITY, {1.0});
    EXPECT_EQ(none.Material().RowCount(MaterialValue::StressStrain), 0);
    EXPECT_DOUBLE_EQ(none.Material().TableValue(MaterialValue::StressStrain, 1, 0), 0.0);
}

// The call exchanges the two values of each pair in the stored block itself and returns the
// result. A second call puts the original order back, so a caller that wants swapped pairs must
// call it once and read the block afterwards.
TEST(abrMaterialLookups, SwappedPairValuesSwapTheStoredBlockEachCall) {
    MaterialDeck deck;
    deck.Block(MATERIAL_UNIAXIAL_TEST_DATA, {1.0, 0.1, 2.0, 0.2, 3.0})
        .Block(MATERIAL_UNIAXIAL_TEST_DATA, {9.0, 0.9});
    // Held as a non-const reference because the swap changes the material.
    abrMaterial& material = deck.Material();

    // The fifth value has no partner and keeps its place at the end.
    EXPECT_EQ(material.SwappedPairValues(MATERIAL_UNIAXIAL_TEST_DATA),
              (std::vector<double>{0.1, 1.0, 0.2, 2.0, 3.0}));
    // A plain read now sees the swapped order, which shows that the stored block was changed and
    // not just a copy.
    EXPECT_EQ(material.KindValues(MATERIAL_UNIAXIAL_TEST_DATA),
              (std::vector<double>{0.1, 1.0, 0.2, 2.0, 3.0}));
    EXPECT_EQ(material.Blocks()[0].GetKind(), MATERIAL_UNIAXIAL_TEST_DATA);
    // The second block of the same kind must stay as it was read.
    EXPECT_EQ(material.Blocks()[1].Values(), (std::vector<double>{9.0, 0.9}));
    EXPECT_EQ(material.SwappedPairValues(MATERIAL_UNIAXIAL_TEST_DATA),
              (std::vector<double>{1.0, 0.1, 2.0, 0.2, 3.0}));
    // With no block of the kind there is nothing to swap, and the result is empty.
    EXPECT_EQ(material.SwappedPairValues(MATERIAL_BIAXIAL_TEST_DATA), std::vector<double>{});

    // Given flags travel with their values, and the parameters stay.
    MaterialDeck flagged;
    // Fills the list directly, because the deck's Block marks its values as given and this check
    // needs one flag of 0 and one of 1.
    flagged.list.AddPropertyParameter(PARAM_TYPE, abrParameterValue::OfText("X"));
    flagged.list.AddPropertyValue(5.0, 0);
    flagged.list.AddPropertyValue(6.0, 1);
    flagged.list.SetPropertyKind(MATERIAL_PLANAR_TEST_DATA);
    flagged.list.AddProperty();
    abrMaterial& planar = flagged.Material();
    // The returned values are not needed; the checks below look at the stored block, where the
    // given flag of 6.0 must now be at index 0.
    planar.SwappedPairValues(MATERIAL_PLANAR_TEST_DATA);
    EXPECT_EQ(planar.Blocks()[0].IsGiven(0), 1);
    EXPECT_EQ(planar.Blocks()[0].IsGiven(1), 0);
    EXPECT_EQ(planar.Blocks()[0].Parameters().Count(), 1);
}

TEST(abrMaterialLookups, GasketUnloadingCurvesAreTheBlocksOfTheUnloadingKinds) {
    // The blocks are added out of kind order, with a loading block that must not appear and a
    // second block of the first kind that must be ignored.
    MaterialDeck deck;
    deck.Block(MATERIAL_GASKET_LOADING, {0.0, 0.0, 5.0, 0.5})
        .Block(MATERIAL_GASKET_UNLOADING_FIRST + 2, {7.0, 0.7, 8.0, 0.8, 6.0, 0.6})
        .Block(MATERIAL_GASKET_UNLOADING_FIRST, {1.0, 0.1, 2.0, 0.2, 3.0, 0.15, 4.0, 0.3})
        .Block(MATERIAL_GASKET_UNLOADING_FIRST + 1, {5.0, 0.5})
        .Block(MATERIAL_GASKET_UNLOADING_FIRST, {99.0, 9.9, 98.0, 9.8})
        .Block(MATERIAL_GASKET_UNLOADING_FIRST + 3, {9.0})
        .Block(MATERIAL_GASKET_UNLOADING_LAST, {1.0, 0.3, 2.0, 0.2, 3.0, 0.1, 4.0});
    const abrMaterial& material = deck.Material();

    // Kinds in order, the first block of each, whole as the line reader made it (a curve of one
    // pair too); an odd last value is dropped, and a block without a whole pair gives no curve.
    EXPECT_EQ(material.GasketUnloadingCurves(),
              (std::vector<std::vector<double>>{{1.0, 0.1, 2.0, 0.2, 3.0, 0.15, 4.0, 0.3},
                                                {5.0, 0.5},
                                                {7.0, 0.7, 8.0, 0.8, 6.0, 0.6},
                                                {1.0, 0.3, 2.0, 0.2, 3.0, 0.1}}));
    // The temporary deck lives until the end of the full expression, so the material it hands out
    // is still valid while the curves are copied and compared.
    EXPECT_EQ(MaterialDeck().Material().GasketUnloadingCurves(),
              (std::vector<std::vector<double>>{}));
}

// Gasket factors are parameters of the material, whereas the curves and constants come from
// blocks, each accessor being tied to one kind. Every block holds a different number, so an
// accessor reading the wrong kind would show at once.
TEST(abrMaterialLookups, GasketParametersAndFixedKindCopies) {
    MaterialDeck deck;
    deck.Parameter(PARAM_TENSILESTIFFNESSFACTOR, abrParameterValue::OfDouble(0.01))
        .Parameter(PARAM_YIELDONSET, abrParameterValue::OfDouble(0.1))
        .Block(MATERIAL_GASKET_ELASTICITY, {1.0})
        .Block(MATERIAL_GASKET_MEMBRANE_ELASTICITY, {2.0})
        .Block(MATERIAL_GASKET_LOADING, {3.0})
        .Block(MATERIAL_HYPERELASTIC, {4.0})
        .Block(MATERIAL_HYPERFOAM, {5.0});
    const abrMaterial& gasket = deck.Material();

    EXPECT_DOUBLE_EQ(gasket.TensileStiffnessFactor(), 0.01);
    EXPECT_DOUBLE_EQ(gasket.YieldOnset(), 0.1);
    // SlopeDrop was not added to this deck, and a missing factor reads as 0.
    EXPECT_DOUBLE_EQ(gasket.SlopeDrop(), 0.0);
    EXPECT_EQ(gasket.GasketElasticityValues(), std::vector<double>{1.0});
    EXPECT_EQ(gasket.GasketMembraneElasticityValues(), std::vector<double>{2.0});
    EXPECT_EQ(gasket.GasketLoadingValues(), std::vector<double>{3.0});
    EXPECT_EQ(gasket.HyperelasticValues(), std::vector<double>{4.0});
    EXPECT_EQ(gasket.HyperfoamValues(), std::vector<double>{5.0});
    // The copy is empty when the material has no block of the kind.
    EXPECT_EQ(MaterialDeck().Material().HyperfoamValues(), std::vector<double>{});
}

// The other table tests set the flag themselves; this one lets Update produce both the flag and
// the row width that the look-ups rely on.
TEST(abrMaterialLookups, TablesReadWhatTheMaterialPassLeaves) {
    // The pass flags the blocks whose temperatures vary and drops the field-variable column
    // of each row; the look-ups read the flags and the rows it leaves.
    MaterialDeck deck;
    // One dependency makes the rows four values wide: E, nu, temperature and field variable. Once
    // the pass has dropped the fourth, the rows are three wide, as the look-ups expect. Left in
    // place, it would make row 2 start at the 1.0 instead of at 190000.
    deck.Block(MATERIAL_ELASTIC, {200000.0, 0.3, 20.0, 1.0, 190000.0, 0.31, 100.0, 1.0},
               {{PARAM_DEPENDENCIES, abrParameterValue::OfInt(1)}})
        .Block(MATERIAL_DENSITY, {7.85e-9, 20.0, 7.85e-9, 20.0});
    // Called for its effect: the material has to be stored in the list before Update runs, or the
    // pass would not reach it.
    deck.Material();
    deck.list.Update();
    const abrMaterial& material = deck.list.MaterialAt(0);

    EXPECT_TRUE(material.IsTemperatureDependent(MaterialValue::YoungsModulus));
    EXPECT_EQ(material.RowCount(MaterialValue::YoungsModulus2), 2);
    EXPECT_DOUBLE_EQ(material.TableValue(MaterialValue::YoungsModulus2, 2, 0), 190000.0);
    EXPECT_DOUBLE_EQ(material.TableValue(MaterialValue::PoissonsRatio3, 2, 0), 0.31);
    EXPECT_DOUBLE_EQ(material.TableValue(MaterialValue::YoungsModulus1, 2, 1), 100.0);
    // Both density rows are at 20 degrees, so the temperature does not vary and the block gets no
    // flag. It then has no table rows, but the single value is still found.
    EXPECT_FALSE(material.IsTemperatureDependent(MaterialValue::MassDensity));
    EXPECT_EQ(material.RowCount(MaterialValue::MassDensity), 0);
    EXPECT_DOUBLE_EQ(material.PropertyValue(MaterialValue::MassDensity), 7.85e-9);
}

}  // namespace
