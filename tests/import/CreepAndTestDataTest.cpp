/*
 * Parses short Abaqus material decks and checks what the import makes of creep laws, hyperelastic
 * parameters and uniaxial test data. The creep tests go the whole way, from deck text through
 * UploadMaterials to the attributes of the model's first material. The test data case calls its
 * upload function directly on one parsed material, and the last test only queries parsed materials
 * without uploading. Expected values are mostly compared exactly, so a change of scaling or
 * default shows up at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "MaterialDeckFixture.h"
#include "import/AbaqusImporter.h"
#include "import/CreepAndTestData.h"
#include "import/UploadOperation.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/properties/MaterialManager.h"
#include "pelmor_api/values/Table.h"
#include "reader/materials/abrMaterialKind.h"

using PelmorOrvia::Attributes;

using CreepAndTestDataTest = MaterialDeckFixture;

TEST_F(CreepAndTestDataTest, TheCreepLawPicksTheFormulationAndItsConstants) {
    struct Case {
        // Each row is one creep block, the attributes it must set with their values, and the names
        // that must stay absent. Absence matters as much as value: three HYPERB constants plus
        // 150000 but no fifth field must leave CreepTemperatureDependence unset, and LAW=USER must
        // set no creep attribute listed here.
        const char* creep;
        std::vector<std::pair<const char*, double>> set;
        std::vector<const char*> unset;
    };
    const Case cases[] = {
        {"*CREEP\n1e-20, 3., 0., 20.\n",
         {{"CreepFormulation", 4},
          {"PowerLawCreepParameter_A", 1e-20},
          {"PowerLawCreepParameter_n", 3},
          {"PowerLawCreepParameter_m", 0},
          {"CreepReferenceTemperature", 20}},
         {}},
        // A line short of m: the solver's 0.
        {"*CREEP, LAW=TIME\n1e-20, 3.\n",
         {{"CreepFormulation", 1},
          {"PowerLawCreepParameter_A", 1e-20},
          {"PowerLawCreepParameter_n", 3},
          {"PowerLawCreepParameter_m", 0}},
         {"CreepReferenceTemperature"}},
        {"*CREEP, LAW=HYPERB\n1e-10, 0.5, 3., 150000.\n",
         {{"CreepFormulation", 2},
          {"KelvinMaxwellCreepParameter_e", 1e-10},
          {"KelvinMaxwellCreepParameter_f", 0.5},
          {"KelvinMaxwellCreepParameter_g", 3}},
         {"CreepReferenceTemperature", "CreepTemperatureDependence"}},
        {"*CREEP, LAW=USER\n1., 2.\n",
         {},
         {"CreepFormulation", "PowerLawCreepParameter_A", "KelvinMaxwellCreepParameter_e"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.creep);
        // Each case needs an empty model, because the count of 1 and the lookup at (0, 0) below
        // would otherwise meet the material of the case before.
        FreshModel();
        auto& parsed = Parse(std::string("*MATERIAL, NAME=M\n*DENSITY\n1.\n") + c.creep);
        EXPECT_EQ(PelmorOrvia::UploadMaterials(parsed), 0);
        ASSERT_EQ(model->GetMaterialManager().NumMaterials(), 1);
        const Attributes& attributes = model->GetMaterialManager().cache(0, 0);
        for (const auto& value : c.set) {
            // CreepFormulation is stored as an integer and the other listed attributes as doubles,
            // so the getter is chosen by name; both widen to double for one comparison.
            const double read = std::string(value.first) == "CreepFormulation"
                                    ? attributes.GetInteger(value.first)
                                    : attributes.GetDouble(value.first);
            EXPECT_EQ(read, value.second) << value.first;
        }
        for (const char* name : c.unset)
            EXPECT_FALSE(attributes.Has(name)) << name;
    }
}

TEST_F(CreepAndTestDataTest, AHyperbolicSineActivationEnergyReadsBackFromItsTemperatureDependence) {
    const double activation = 150000.0;
    const double gas = 8.314;
    auto& parsed = Parse("*MATERIAL, NAME=M\n*CREEP, LAW=HYPERB\n1e-10, 0.5, 3., 150000., 8.314\n");
    EXPECT_EQ(PelmorOrvia::UploadMaterials(parsed), 0);
    const Attributes& attributes = model->GetMaterialManager().cache(0, 0);
    ASSERT_TRUE(attributes.Has("CreepTemperatureDependence"));
    EXPECT_FALSE(attributes.Has("CreepReferenceTemperature"));
    const double absoluteZero = -273.15;
    const double dependence = attributes.GetDouble("CreepTemperatureDependence");
    // Inverts the stored value: with 8.314 as the fifth field, ln(dependence) must be 150000 /
    // (273.15 * 8.314), about 66.05. The tolerance is relative, 0.15 here, since the exponential
    // and logarithm round.
    EXPECT_NEAR(-(absoluteZero * std::log(dependence) * gas), activation, 1e-6 * activation);
}

TEST_F(CreepAndTestDataTest, TestDataBecomeStrainStressTablesNamedByPosition) {
    // A and B only push C to index 2, so that the index passed in and the one-based suffix in
    // Uniaxial_TestData_3 differ.
    auto& parsed = Parse(
        "*MATERIAL, NAME=A\n*DENSITY\n1.\n*MATERIAL, NAME=B\n*DENSITY\n1.\n"
        "*MATERIAL, NAME=C\n*UNIAXIAL TEST DATA\n1.0, 0.1\n2.0, 0.2\n3.0\n");
    ASSERT_EQ(parsed.materials.Count(), 3);
    // Taken as a mutable reference because the upload also reorders the material's own stored
    // values, as the last check shows.
    PelmorOrvia::abrMaterial& material = parsed.materials.MaterialAt(2);
    Attributes attributes;
    PelmorOrvia::UploadHyperelasticTestData(parsed, attributes, material, 2);
    EXPECT_EQ(attributes.Size(), 1);
    const PelmorOrvia::Table* table = attributes.GetTable("SimpleTensionCompressionTable");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetName(), "Uniaxial_TestData_3");
    // The last row's blank strain is the solver's 0.
    ASSERT_EQ(table->NumRows(), 3);
    // Rows keep the deck's order and are not sorted by strain: 0.0 stays last, after 0.2. The deck
    // gives stress first, so "1.0, 0.1" becomes independent 0.1 and dependent 1.0.
    EXPECT_EQ(table->GetIndependentValues(2), std::vector<double>{0.0});
    EXPECT_EQ(table->GetDependentValues(2), std::vector<double>{3.0});
    EXPECT_EQ(table->GetIndependentValues(0), std::vector<double>{0.1});
    EXPECT_EQ(table->GetDependentValues(0), std::vector<double>{1.0});
    EXPECT_EQ(table->GetIndependentValues(1), std::vector<double>{0.2});
    EXPECT_EQ(table->GetDependentValues(1), std::vector<double>{2.0});
    EXPECT_EQ(table->GetIndependentQuantity(0), 87);
    EXPECT_EQ(table->GetDependentQuantity(0), 86);
    // The stored block now holds (strain, stress) pairs.
    EXPECT_EQ(material.KindValues(PelmorOrvia::MATERIAL_UNIAXIAL_TEST_DATA),
              (std::vector<double>{0.1, 1.0, 0.2, 2.0, 0.0, 3.0}));
}

TEST_F(CreepAndTestDataTest, HyperelasticParametersHaveTheirDefaults) {
    auto& parsed = Parse(
        "*MATERIAL, NAME=A\n*HYPERELASTIC, OGDEN, N=2, POISSON=0.3, TEST DATA INPUT\n"
        "*MATERIAL, NAME=B\n*DENSITY\n1.\n");
    ASSERT_EQ(parsed.materials.Count(), 2);
    const auto& given = parsed.materials.Materials()[0];
    const auto& plain = parsed.materials.Materials()[1];
    EXPECT_EQ(PelmorOrvia::GetHyperelasticModel(given), "OGDEN");
    EXPECT_EQ(PelmorOrvia::GetHyperelasticPoisson(given), 0.3);
    EXPECT_EQ(PelmorOrvia::GetHyperelasticOrder(given), 2);
    EXPECT_TRUE(PelmorOrvia::IsHyperelasticTestDataInput(given));
    EXPECT_EQ(PelmorOrvia::GetHyperelasticModel(plain), "");
    // Without a hyperelastic block the ratio is the marker -77777, not 0, so callers must test for
    // it before calculating; the order falls back to 1.
    EXPECT_EQ(PelmorOrvia::GetHyperelasticPoisson(plain), -77777.0);
    EXPECT_EQ(PelmorOrvia::GetHyperelasticOrder(plain), 1);
    EXPECT_FALSE(PelmorOrvia::IsHyperelasticTestDataInput(plain));
}
