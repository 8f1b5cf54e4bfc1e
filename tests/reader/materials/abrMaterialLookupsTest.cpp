#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "pelmor_api/base/Tolerance.h"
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
    abrMaterialList list;

    MaterialDeck() {
        list.AddMaterialParameter(PARAM_NAME, abrParameterValue::OfText("STEEL"));
        list.SetDefined();
    }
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
    MaterialDeck& Parameter(int id, const abrParameterValue& value) {
        list.AddMaterialParameter(id, value);
        return *this;
    }
    abrMaterial& Material() {
        if (list.Count() == 0) {
            list.AddMaterial();
        }
        return list.MaterialAt(0);
    }
};

// 0, 1, 2, ... count - 1.
std::vector<double> Counting(int count) {
    std::vector<double> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(i);
    }
    return values;
}

TEST(abrMaterialLookups, KindOfLabel) {
    const std::pair<const char*, int> cases[] = {
        {"Mass Density", MATERIAL_DENSITY},
        {"Mass Density2", MATERIAL_UNKNOWN},
        {"Youngs Modulus", MATERIAL_ELASTIC},
        {"Poissons Ratio3", MATERIAL_ELASTIC},
        {"Shear Modulus2", MATERIAL_ELASTIC},
        {"Thermal Expansion16", MATERIAL_EXPANSION},
        {"Thermal Conductivity21", MATERIAL_CONDUCTIVITY},
        {"Specific Heat", MATERIAL_SPECIFIC_HEAT},
        {"Reference Temperature", MATERIAL_UNKNOWN},
        {"Stress-Strain", MATERIAL_PLASTIC},
        {"G43", MATERIAL_ELASTIC},
        {"Gasket", MATERIAL_ELASTIC},
        {"Fail Stress", MATERIAL_FAIL_STRESS},
        {"Fail Strain", MATERIAL_FAIL_STRAIN},
        {"Creep", MATERIAL_CREEP},
        {"Viscoelastic", MATERIAL_VISCOELASTIC},
        {"youngs modulus", MATERIAL_UNKNOWN},
        {"", MATERIAL_UNKNOWN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(abrMaterial::KindOfLabel(c.first), c.second) << c.first;
    }
}

TEST(abrMaterialLookups, ValuesPerRowByKindAndType) {
    const struct {
        const char* label;
        int kind;
        int typeId;
        const char* type;
        int width;
    } cases[] = {
        {"Youngs Modulus", MATERIAL_ELASTIC, -1, "", 3},
        {"Youngs Modulus", MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "ISOTROPIC", 3},
        {"Youngs Modulus", MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "ORTHOTROPIC", 10},
        {"Youngs Modulus", MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "ENGINEERINGCONSTANTS", 10},
        {"Youngs Modulus", MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "LAMINA", 7},
        {"G21", MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "ANISOTROPIC", 22},
        {"Mass Density", MATERIAL_DENSITY, -1, "", 2},
        {"Stress-Strain", MATERIAL_PLASTIC, -1, "", 2},
        {"Specific Heat", MATERIAL_SPECIFIC_HEAT, -1, "", 2},
        {"Thermal Expansion", MATERIAL_EXPANSION, PARAM_TYPE_EXPANSION, "ORTHO", 4},
        {"Thermal Expansion", MATERIAL_EXPANSION, PARAM_TYPE_EXPANSION, "ANISO", 7},
        {"Thermal Expansion", MATERIAL_EXPANSION, PARAM_TYPE_EXPANSION, "ISO", 2},
        {"Thermal Conductivity", MATERIAL_CONDUCTIVITY, PARAM_TYPE_CONDUCTIVITY, "ORTHO", 4},
        {"Thermal Conductivity", MATERIAL_CONDUCTIVITY, -1, "", 2},
        {"Thermal Conductivity", MATERIAL_CONDUCTIVITY, PARAM_TYPE_CONDUCTIVITY, "aniso", 7},
        {"Youngs Modulus", MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "Orthotropic", 10},
        {"Fail Stress", MATERIAL_FAIL_STRESS, -1, "", 8},
        {"Fail Strain", MATERIAL_FAIL_STRAIN, -1, "", 8},
        {"Creep", MATERIAL_CREEP, -1, "", 0},
        {"Reference Temperature", MATERIAL_UNKNOWN, -1, "", 0},
    };
    for (const auto& c : cases) {
        MaterialDeck deck;
        Parameters parameters;
        if (c.typeId >= 0) {
            parameters.push_back({c.typeId, Type(c.type)});
        }
        deck.Block(c.kind, {1.0}, parameters);
        EXPECT_EQ(abrMaterial::ValuesPerRow(c.label, deck.Material().Blocks()[0]), c.width)
            << c.label << " " << c.type;
    }
}

TEST(abrMaterialLookups, IsotropicElasticAnswersEveryNumberedLabel) {
    MaterialDeck deck;
    deck.Block(MATERIAL_ELASTIC, {200000.0, 0.3});
    const abrMaterial& steel = deck.Material();

    const std::pair<const char*, double> cases[] = {
        {"Youngs Modulus", 200000.0},
        {"Youngs Modulus1", 200000.0},
        {"Youngs Modulus2", 200000.0},
        {"Youngs Modulus3", 200000.0},
        {"Poissons Ratio", 0.3},
        {"Poissons Ratio1", 0.3},
        {"Poissons Ratio3", 0.3},
        {"Shear Modulus", 200000.0 / 2.6},
        {"Shear Modulus1", 200000.0 / 2.6},
        {"Shear Modulus3", 200000.0 / 2.6},
        {"G11", 200000.0},
        {"G21", 0.3},
        {"G22", 0.0},  // past the values: a blank field
        {"G", 200000.0},
        {"G71", 200000.0},
        {"G12", 200000.0},              // not a lower-triangle term: any other label
        {"Mass Density", kUnsetValue},  // no block: the material lacks it
        {"Reference Temperature", kUnsetValue},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(steel.PropertyValue(c.first), c.second) << c.first;
    }
    EXPECT_TRUE(steel.HasProperty("G66"));
    EXPECT_FALSE(steel.HasProperty("Reference Temperature"));
    EXPECT_FALSE(steel.HasProperty("Mass Density"));
    EXPECT_EQ(steel.BlockIndex(MATERIAL_ELASTIC), 0);
    EXPECT_EQ(steel.BlockIndex(MATERIAL_UNKNOWN), -1);
}

TEST(abrMaterialLookups, SingleValuesByType) {
    const struct {
        const char* name;
        int kind;
        int typeId;
        const char* type;
        std::vector<double> values;
        const char* label;
        double expected;
    } cases[] = {
        {"engineering constants G23", MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "ENGINEERINGCONSTANTS",
         Counting(10), "Shear Modulus3", 8.0},
        {"orthotropic E2", MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "ORTHOTROPIC", Counting(10),
         "Youngs Modulus2", 1.0},
        {"orthotropic nu13", MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "ORTHOTROPIC", Counting(10),
         "Poissons Ratio2", 4.0},
        {"anisotropic G43", MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "ANISOTROPIC", Counting(22),
         "G43", 8.0},
        {"anisotropic G61", MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "ANISOTROPIC", Counting(22),
         "G61", 15.0},
        {"anisotropic G66", MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "ANISOTROPIC", Counting(22),
         "G66", 20.0},
        // A lamina row is E1, E2, nu12, G12, G13, G23: the out-of-plane E3, nu13 and nu23
        // take E2 and nu12.
        {"lamina E2", MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "LAMINA", Counting(7),
         "Youngs Modulus2", 1.0},
        {"lamina E3", MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "LAMINA", Counting(7),
         "Youngs Modulus3", 1.0},
        {"lamina nu12", MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "LAMINA", Counting(7),
         "Poissons Ratio1", 2.0},
        {"lamina nu23", MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "LAMINA", Counting(7),
         "Poissons Ratio3", 2.0},
        {"lamina G12", MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "LAMINA", Counting(7),
         "Shear Modulus1", 3.0},
        {"lamina G23", MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC, "LAMINA", Counting(7),
         "Shear Modulus3", 5.0},
        // E alone: the blank Poisson's ratio reads 0, as the solver reads it, never 1.
        {"shear from one value", MATERIAL_ELASTIC, -1, "", {5.0}, "Shear Modulus1", 2.5},
        {"plain shear from one value", MATERIAL_ELASTIC, -1, "", {5.0}, "Shear Modulus", 2.5},
        {"poisson from one value", MATERIAL_ELASTIC, -1, "", {5.0}, "Poissons Ratio", 0.0},
        {"ortho expansion with one value",
         MATERIAL_EXPANSION,
         PARAM_TYPE_EXPANSION,
         "ORTHO",
         {1e-5},
         "Thermal Expansion2",
         0.0},
        {"ortho expansion 3", MATERIAL_EXPANSION, PARAM_TYPE_EXPANSION, "ORTHO", Counting(4),
         "Thermal Expansion3", 2.0},
        {"isotropic expansion 3",
         MATERIAL_EXPANSION,
         PARAM_TYPE_EXPANSION,
         "ISO",
         {7.0, 20.0},
         "Thermal Expansion3",
         7.0},
        {"engineering constants are not ortho for expansion", MATERIAL_EXPANSION,
         PARAM_TYPE_EXPANSION, "ENGINEERINGCONSTANTS", Counting(4), "Thermal Expansion2", 0.0},
        {"aniso expansion 5", MATERIAL_EXPANSION, PARAM_TYPE_EXPANSION, "ANISO", Counting(7),
         "Thermal Expansion5", 4.0},
        {"aniso conductivity 31", MATERIAL_CONDUCTIVITY, PARAM_TYPE_CONDUCTIVITY, "ANISO",
         Counting(7), "Thermal Conductivity31", 3.0},
        {"ortho conductivity 2", MATERIAL_CONDUCTIVITY, PARAM_TYPE_CONDUCTIVITY, "ORTHO",
         Counting(4), "Thermal Conductivity2", 1.0},
        {"empty block", MATERIAL_DENSITY, -1, "", {}, "Mass Density", kUnsetValue},
        // TYPE texts keep the deck's case and compare in any case.
        {"engineering constants in lower case", MATERIAL_ELASTIC, PARAM_TYPE_ELASTIC,
         "engineeringconstants", Counting(10), "Shear Modulus3", 8.0},
        {"ortho expansion in lower case", MATERIAL_EXPANSION, PARAM_TYPE_EXPANSION, "ortho",
         Counting(4), "Thermal Expansion3", 2.0},
    };
    for (const auto& c : cases) {
        MaterialDeck deck;
        Parameters parameters;
        if (c.typeId >= 0) {
            parameters.push_back({c.typeId, Type(c.type)});
        }
        deck.Block(c.kind, c.values, parameters);
        EXPECT_DOUBLE_EQ(deck.Material().PropertyValue(c.label), c.expected) << c.name;
    }
}

TEST(abrMaterialLookups, TheFirstBlockOfAKindAnswers) {
    MaterialDeck deck;
    deck.Block(MATERIAL_ELASTIC, {1.0, 0.25})
        .Block(MATERIAL_DENSITY, {7.85e-9, 20.0})
        .Block(MATERIAL_DENSITY, {2.7e-9, 20.0, 2.6e-9, 100.0}, {kTemperatureTable});
    const abrMaterial& material = deck.Material();

    EXPECT_EQ(material.BlockIndex(MATERIAL_DENSITY), 1);
    EXPECT_DOUBLE_EQ(material.PropertyValue("Mass Density"), 7.85e-9);
    EXPECT_EQ(material.PropertyValues("Mass Density"), (std::vector<double>{7.85e-9, 20.0}));
    EXPECT_EQ(material.KindValues(MATERIAL_DENSITY), (std::vector<double>{7.85e-9, 20.0}));
    EXPECT_FALSE(material.IsTemperatureDependent("Mass Density"));
    EXPECT_EQ(material.RowCount("Mass Density"), 0);
    EXPECT_EQ(material.PropertyValues("Creep"), std::vector<double>{});
}

TEST(abrMaterialLookups, AnisotropicTableRows) {
    std::vector<double> rows = Counting(44);
    MaterialDeck deck;
    deck.Block(MATERIAL_ELASTIC, rows,
               {{PARAM_TYPE_ELASTIC, Type("ANISOTROPIC")}, kTemperatureTable});
    const abrMaterial& material = deck.Material();

    EXPECT_TRUE(material.IsTemperatureDependent("G43"));
    EXPECT_EQ(material.RowCount("G43"), 2);
    EXPECT_DOUBLE_EQ(material.PropertyValue("G43"), 8.0);
    EXPECT_DOUBLE_EQ(material.TableValue("G43", 2, 0), 30.0);
    EXPECT_DOUBLE_EQ(material.TableValue("G43", 2, 1), 43.0);
    EXPECT_DOUBLE_EQ(material.TableValue("G11", 1, 0), 0.0);
    EXPECT_DOUBLE_EQ(material.TableValue("G66", 1, 1), 21.0);
    for (const auto& outside : {std::pair<int, int>{0, 0}, {3, 0}, {1, 2}, {1, -1}}) {
        EXPECT_DOUBLE_EQ(material.TableValue("G43", outside.first, outside.second), 0.0)
            << outside.first << " " << outside.second;
    }
}

TEST(abrMaterialLookups, ElasticTableWithoutTypeIsIsotropic) {
    MaterialDeck deck;
    deck.Block(MATERIAL_ELASTIC, {200000.0, 0.3, 20.0, 190000.0, 0.31, 100.0}, {kTemperatureTable});
    const abrMaterial& material = deck.Material();

    ASSERT_EQ(material.RowCount("Youngs Modulus2"), 2);
    const struct {
        const char* label;
        int row;
        int what;
        double expected;
    } cases[] = {
        {"Youngs Modulus2", 2, 0, 190000.0}, {"Youngs Modulus3", 1, 0, 200000.0},
        {"Youngs Modulus2", 2, 1, 100.0},    {"Poissons Ratio3", 1, 0, 0.3},
        {"Poissons Ratio1", 2, 0, 0.31},     {"Shear Modulus1", 2, 0, 190000.0 / 2.62},
        {"Shear Modulus2", 1, 1, 20.0},      {"Youngs Modulus", 2, 0, 190000.0},
        {"Poissons Ratio", 2, 0, 0.31},      {"Shear Modulus", 1, 0, 200000.0 / 2.6},
        {"Shear Modulus", 2, 1, 100.0},      {"Youngs Modulus1", 1, 1, 20.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(material.TableValue(c.label, c.row, c.what), c.expected)
            << c.label << " row " << c.row << " what " << c.what;
    }

    // The orthotropic layout reads its own columns.
    MaterialDeck ortho;
    ortho.Block(MATERIAL_ELASTIC, Counting(20),
                {{PARAM_TYPE_ELASTIC, Type("ORTHOTROPIC")}, kTemperatureTable});
    EXPECT_DOUBLE_EQ(ortho.Material().TableValue("Youngs Modulus2", 2, 0), 11.0);
    EXPECT_DOUBLE_EQ(ortho.Material().TableValue("Poissons Ratio3", 1, 0), 5.0);
    EXPECT_DOUBLE_EQ(ortho.Material().TableValue("Shear Modulus1", 2, 0), 16.0);
    EXPECT_DOUBLE_EQ(ortho.Material().TableValue("Shear Modulus1", 2, 1), 19.0);
}

TEST(abrMaterialLookups, ThermalAndOtherTables) {
    MaterialDeck deck;
    deck.Block(MATERIAL_EXPANSION, Counting(14),
               {{PARAM_TYPE_EXPANSION, Type("ANISO")}, kTemperatureTable})
        .Block(MATERIAL_CONDUCTIVITY, Counting(8),
               {{PARAM_TYPE_CONDUCTIVITY, Type("ORTHO")}, kTemperatureTable})
        .Block(MATERIAL_SPECIFIC_HEAT, {400.0, 20.0, 450.0, 100.0, 9.0}, {kTemperatureTable});
    const abrMaterial& material = deck.Material();

    EXPECT_EQ(material.RowCount("Thermal Expansion"), 2);
    EXPECT_DOUBLE_EQ(material.TableValue("Thermal Expansion13", 2, 0), 9.0);
    EXPECT_DOUBLE_EQ(material.TableValue("Thermal Expansion16", 2, 1), 13.0);
    EXPECT_DOUBLE_EQ(material.TableValue("Thermal Expansion2", 1, 0), 1.0);
    EXPECT_DOUBLE_EQ(material.TableValue("Thermal Expansion4", 2, 0), 2.0);  // any other label
    EXPECT_DOUBLE_EQ(material.TableValue("Thermal Conductivity3", 2, 0), 6.0);
    EXPECT_DOUBLE_EQ(material.TableValue("Thermal Conductivity1", 2, 1), 7.0);
    // A trailing partial row is not a row.
    EXPECT_EQ(material.RowCount("Specific Heat"), 2);
    EXPECT_DOUBLE_EQ(material.TableValue("Specific Heat", 2, 0), 450.0);
    EXPECT_DOUBLE_EQ(material.TableValue("Specific Heat", 2, 1), 100.0);
    EXPECT_DOUBLE_EQ(material.TableValue("Specific Heat", 3, 0), 0.0);
}

TEST(abrMaterialLookups, StressStrainIsAlwaysATable) {
    const struct {
        const char* name;
        int plasticFlag;  // -1: the material has none
        bool dependent;
    } cases[] = {
        {"two values a line", 0, false}, {"temperatures given", 1, true}, {"no flag", -1, false}};
    for (const auto& c : cases) {
        MaterialDeck deck;
        if (c.plasticFlag >= 0) {
            deck.Parameter(PARAM_BLOCK_TEMPERATURE_FLAG, abrParameterValue::OfInt(c.plasticFlag));
        }
        deck.Block(MATERIAL_PLASTIC, {250.0, 0.0, 300.0, 0.1, 320.0});
        const abrMaterial& material = deck.Material();
        EXPECT_EQ(material.IsTemperatureDependent("Stress-Strain"), c.dependent) << c.name;
        EXPECT_EQ(material.RowCount("Stress-Strain"), 2) << c.name;
        EXPECT_DOUBLE_EQ(material.TableValue("Stress-Strain", 2, 0), 300.0) << c.name;
        EXPECT_DOUBLE_EQ(material.TableValue("Stress-Strain", 2, 1), 0.1) << c.name;
        EXPECT_DOUBLE_EQ(material.PropertyValue("Stress-Strain"), 250.0) << c.name;
    }
    MaterialDeck none;
    none.Block(MATERIAL_DENSITY, {1.0});
    EXPECT_EQ(none.Material().RowCount("Stress-Strain"), 0);
    EXPECT_DOUBLE_EQ(none.Material().TableValue("Stress-Strain", 1, 0), 0.0);
}

TEST(abrMaterialLookups, SwappedPairValuesSwapTheStoredBlockEachCall) {
    MaterialDeck deck;
    deck.Block(MATERIAL_UNIAXIAL_TEST_DATA, {1.0, 0.1, 2.0, 0.2, 3.0})
        .Block(MATERIAL_UNIAXIAL_TEST_DATA, {9.0, 0.9});
    abrMaterial& material = deck.Material();

    EXPECT_EQ(material.SwappedPairValues(MATERIAL_UNIAXIAL_TEST_DATA),
              (std::vector<double>{0.1, 1.0, 0.2, 2.0, 3.0}));
    EXPECT_EQ(material.KindValues(MATERIAL_UNIAXIAL_TEST_DATA),
              (std::vector<double>{0.1, 1.0, 0.2, 2.0, 3.0}));
    EXPECT_EQ(material.Blocks()[0].GetKind(), MATERIAL_UNIAXIAL_TEST_DATA);
    EXPECT_EQ(material.Blocks()[1].Values(), (std::vector<double>{9.0, 0.9}));
    EXPECT_EQ(material.SwappedPairValues(MATERIAL_UNIAXIAL_TEST_DATA),
              (std::vector<double>{1.0, 0.1, 2.0, 0.2, 3.0}));
    EXPECT_EQ(material.SwappedPairValues(MATERIAL_BIAXIAL_TEST_DATA), std::vector<double>{});

    // Given flags travel with their values, and the parameters stay.
    MaterialDeck flagged;
    flagged.list.AddPropertyParameter(PARAM_TYPE, abrParameterValue::OfText("X"));
    flagged.list.AddPropertyValue(5.0, 0);
    flagged.list.AddPropertyValue(6.0, 1);
    flagged.list.SetPropertyKind(MATERIAL_PLANAR_TEST_DATA);
    flagged.list.AddProperty();
    abrMaterial& planar = flagged.Material();
    planar.SwappedPairValues(MATERIAL_PLANAR_TEST_DATA);
    EXPECT_EQ(planar.Blocks()[0].IsGiven(0), 1);
    EXPECT_EQ(planar.Blocks()[0].IsGiven(1), 0);
    EXPECT_EQ(planar.Blocks()[0].Parameters().Count(), 1);
}

TEST(abrMaterialLookups, GasketUnloadingCurvesSplitWhereTheSecondValueDrops) {
    MaterialDeck deck;
    deck.Block(MATERIAL_GASKET_LOADING, {0.0, 0.0, 5.0, 0.5})
        .Block(MATERIAL_GASKET_UNLOADING_FIRST + 2, {7.0, 0.7, 8.0, 0.8, 6.0, 0.6})
        .Block(MATERIAL_GASKET_UNLOADING_FIRST, {1.0, 0.1, 2.0, 0.2, 3.0, 0.15, 4.0, 0.3})
        .Block(MATERIAL_GASKET_UNLOADING_FIRST + 1, {5.0, 0.5})
        .Block(MATERIAL_GASKET_UNLOADING_FIRST, {99.0, 9.9, 98.0, 9.8})
        .Block(MATERIAL_GASKET_UNLOADING_LAST, {1.0, 0.3, 2.0, 0.2, 3.0, 0.1, 4.0});
    const abrMaterial& material = deck.Material();

    // Kinds in order, the first block of each; a curve of one pair is dropped, and so is an
    // odd last value.
    EXPECT_EQ(material.GasketUnloadingCurves(),
              (std::vector<std::vector<double>>{{1.0, 0.1, 2.0, 0.2},
                                                {3.0, 0.15, 4.0, 0.3},
                                                {7.0, 0.7, 8.0, 0.8},
                                                {1.0, 0.3, 2.0, 0.2}}));
    EXPECT_EQ(MaterialDeck().Material().GasketUnloadingCurves(),
              (std::vector<std::vector<double>>{}));
}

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
    EXPECT_DOUBLE_EQ(gasket.SlopeDrop(), 0.0);
    EXPECT_EQ(gasket.GasketElasticityValues(), std::vector<double>{1.0});
    EXPECT_EQ(gasket.GasketMembraneElasticityValues(), std::vector<double>{2.0});
    EXPECT_EQ(gasket.GasketLoadingValues(), std::vector<double>{3.0});
    EXPECT_EQ(gasket.HyperelasticValues(), std::vector<double>{4.0});
    EXPECT_EQ(gasket.HyperfoamValues(), std::vector<double>{5.0});
    EXPECT_EQ(MaterialDeck().Material().HyperfoamValues(), std::vector<double>{});
}

TEST(abrMaterialLookups, TablesReadWhatTheMaterialPassLeaves) {
    // The pass flags the blocks whose temperatures vary and drops the field-variable column
    // of each row; the look-ups read the flags and the rows it leaves.
    MaterialDeck deck;
    deck.Block(MATERIAL_ELASTIC, {200000.0, 0.3, 20.0, 1.0, 190000.0, 0.31, 100.0, 1.0},
               {{PARAM_DEPENDENCIES, abrParameterValue::OfInt(1)}})
        .Block(MATERIAL_DENSITY, {7.85e-9, 20.0, 7.85e-9, 20.0});
    deck.Material();
    deck.list.Update();
    const abrMaterial& material = deck.list.MaterialAt(0);

    EXPECT_TRUE(material.IsTemperatureDependent("Youngs Modulus"));
    EXPECT_EQ(material.RowCount("Youngs Modulus2"), 2);
    EXPECT_DOUBLE_EQ(material.TableValue("Youngs Modulus2", 2, 0), 190000.0);
    EXPECT_DOUBLE_EQ(material.TableValue("Poissons Ratio3", 2, 0), 0.31);
    EXPECT_DOUBLE_EQ(material.TableValue("Youngs Modulus1", 2, 1), 100.0);
    EXPECT_FALSE(material.IsTemperatureDependent("Mass Density"));
    EXPECT_EQ(material.RowCount("Mass Density"), 0);
    EXPECT_DOUBLE_EQ(material.PropertyValue("Mass Density"), 7.85e-9);
}

}  // namespace
