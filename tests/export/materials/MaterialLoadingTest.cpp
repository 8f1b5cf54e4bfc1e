#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaughtException.h"
#include "DeckHostFixture.h"
#include "export/materials/abqMaterial.h"
#include "pelmor_api/properties/MaterialManager.h"

using PelmorOrvia::abqMaterial;

namespace {

// Hyperelastic materials of the stand-in host, loaded into records.
class MaterialLoadingTest : public DeckHostTest {
  protected:
    MaterialLoadingTest() { HostWithSolution(); }

    // A row-column table property of the current material.
    void Cells(const std::string& name, int rows, int columns, std::vector<double> cells) {
        builder.Property(name, {Memhost::ValueKind::RowColTable});
        Memhost::ValueRecord& value = builder.Value(name);
        value.rows = rows;
        value.columns = columns;
        value.cells = std::move(cells);
        value.cellDimensions.assign(value.cells.size(), {});
        value.isNull = false;
    }
    // A blank double property of the current material.
    void Blank(const std::string& name) { builder.Property(name, {Memhost::ValueKind::Double}); }
    // A test table property on the field table "<name>Data".
    void TestTable(const std::string& name) {
        builder.Property(name, {Memhost::ValueKind::ScalarField});
        builder.Value(name).field = builder.Find(EntityKind::FieldTable, name + "Data");
        builder.Value(name).isNull = false;
    }

    std::unique_ptr<abqMaterial> Load(int label) {
        return std::make_unique<abqMaterial>(0, model->GetMaterialManager().Find(label), 0);
    }
};

TEST_F(MaterialLoadingTest, CoefficientsByType) {
    builder.Material("Arruda", "ArrudaBoyceMaterial", 1)
        .Set("StrainEnergyCoeff", 0.5)
        .Set("LimitStretch", 7.0)
        .Set("BulkModulus", 1000.0)
        .Set("ThermalExpansion", 0.0)
        .Set("MassDensity", 1.1e-9);
    Blank("ReferenceTemperature");
    builder.Material("Ogden", "OgdenMaterial", 2)
        .Set("DistortionalStrainEnergyOrder", 8)
        .Set("BulkModulus", 100.0)
        .Set("ThermalExpansion", 2.0)
        .Set("MassDensity", 3.0);
    Cells("StrainEnergyCoeff", 3, 2, {1, 2, 3, 4, 5, 6});
    builder.Material("Yeoh", "YeohMaterial", 3)
        .Set("DistortionalStrainEnergyOrder", 3)
        .Set("ReferenceTemperature", 20.0)
        .Set("MassDensity", 1.0)
        .Set("PoissonsRatio", 0.49);
    Cells("DistortionalDeformationConstants", 4, 1, {-777777, 10, 20, 30});
    Cells("VolumetricDeformationConstants", 1, 3, {0.1, 0.2, 0.3});
    builder.Material("Mooney", "MooneyRivlinMaterial", 4).Set("BulkModulus", 100.0);
    Cells("DistortionalDeformationConstants", 2, 2, {0, 0.1, 0.3, 0});
    Cells("VolumetricDeformationConstants", 1, 1, {9});
    Blank("ReferenceTemperature");
    Blank("ThermalExpansion");
    Blank("MassDensity");
    builder.Material("Foam", "FoamMaterial", 5)
        .Set("DistortionalStrainEnergyOrder", 2)
        .Set("MassDensity", 0.5);
    Blank("ThermalExpansion");
    Cells("StrainEnergyCoeff", 2, 3, {1, 2, 3, 4, 5, 6});
    builder.Material("Poly", "PolynomialMaterial", 6)
        .Set("DistortionalStrainEnergyOrder", 2)
        .Set("MassDensity", 1.0);
    // Cij in cell (i, j): C01 C02 / C10 C11 / C20, written by degree.
    Cells("DistortionalDeformationConstants", 3, 3, {0, 1, 2, 10, 11, 0, 20, 0, 0});
    Cells("VolumetricDeformationConstants", 1, 3, {0.1, 0.2, 0.3});
    builder.Material("Neo", "NeoHookeMaterial", 7)
        .Set("StrainEnergyCoeff", 0.4)
        .Set("BulkModulus", 200.0)
        .Set("PoissonsRatio", 0.45);
    Blank("ReferenceTemperature");
    LoadModel();

    struct Case {
        int label;
        std::vector<double> coefficients;
    };
    const Case cases[] = {
        {1, {0.5, 7.0, 0.002}},
        // The order capped at 6, rows = min(3, 6): mu/alpha pairs, then D three times.
        {2, {1, 2, 3, 4, 5, 6, 0.02, 0.02, 0.02}},
        {3, {10, 20, 30, 0.1, 0.2, 0.3, 20}},
        {4, {0.3, 0.1, 0.02}},
        {5, {}},
        {6, {10, 1, 20, 11, 2, 0.1, 0.2}},
        {7, {0.4, 0.01}},
    };
    for (const Case& c : cases) {
        const auto record = Load(c.label);
        EXPECT_EQ(record->hyperCoefficients, c.coefficients) << record->typeName;
        EXPECT_EQ(record->propertyNameCount, 25) << record->typeName;
    }
    const auto arruda = Load(1);
    EXPECT_EQ(arruda->hyperExpansion, 0.0);
    EXPECT_EQ(arruda->hyperDensity, 1.1e-9);
    const auto ogden = Load(2);
    EXPECT_EQ(ogden->hyperOrder, 6);
    EXPECT_EQ(ogden->hyperDensity, 3.0);
    const auto yeoh = Load(3);
    EXPECT_EQ(yeoh->hyperOrder, 3);
    EXPECT_EQ(yeoh->hyperPoisson, 0.49);
    // Foam: the pairs first, then the remaining columns.
    const auto foam = Load(5);
    EXPECT_EQ(foam->foamOrder, 2);
    EXPECT_EQ(foam->foamCoefficients, (std::vector<double>{1, 2, 4, 5, 3, 6}));
    EXPECT_EQ(foam->hyperDensity, 0.5);
    EXPECT_EQ(foam->hyperExpansion, -777777.0);
    const auto neo = Load(7);
    EXPECT_EQ(neo->hyperPoisson, 0.45);
    EXPECT_EQ(neo->hyperDensity, -777777.0);
}

TEST_F(MaterialLoadingTest, AZeroBulkModulusGivesDZeroAndAWarning) {
    builder.Material("Soft", "NeoHookeMaterial", 1)
        .Set("StrainEnergyCoeff", 0.4)
        .Set("BulkModulus", 0.0);
    Blank("ReferenceTemperature");
    LoadModel();
    EXPECT_EQ(Load(1)->hyperCoefficients, (std::vector<double>{0.4, 0.0}));
    EXPECT_TRUE(
        Logged("       Warning: Bulk modulus of 0 (incompressible): D is written as 0 for "
               "ORVIA material: Soft"))
        << logged.str();
}

// A property the material does not hold is absent: an optional one (the bulk modulus, read
// "when constant") reads nothing, and the neo-Hookean law gets D = 0 (incompressible) with the
// warning; a coefficient of the law itself (Arruda-Boyce's locking stretch) is read, and its
// absence ends the loading, named.
TEST_F(MaterialLoadingTest, MissingPropertiesAreAbsentAndTheLawsOwnEndTheLoading) {
    builder.Material("Neo", "NeoHookeMaterial", 1)
        .Set("StrainEnergyCoeff", 0.4)
        .Remove("BulkModulus");
    Blank("ReferenceTemperature");
    builder.Material("Arruda", "ArrudaBoyceMaterial", 2)
        .Set("StrainEnergyCoeff", 0.5)
        .Remove("LimitStretch");
    LoadModel();
    EXPECT_EQ(Load(1)->hyperCoefficients, (std::vector<double>{0.4, 0.0}));
    EXPECT_TRUE(
        Logged("       Warning: Bulk modulus of 0 (incompressible): D is written as 0 for "
               "ORVIA material: Neo"))
        << logged.str();
    const CaughtException arruda = CatchException([&] { Load(2); });
    EXPECT_EQ(arruda.title, "Null material property");
    EXPECT_EQ(arruda.argument, "LimitStretch");
}

TEST_F(MaterialLoadingTest, TestDataTypesReadTheTestTables) {
    builder.FieldTable("EquibiaxialTensionTableData", {{"strain", ""}}, {{"stress", ""}},
                       {0.1, 1.0, 0.2, 2.0});
    builder.FieldTable("SimpleTensionCompressionTableData", {{"strain", ""}}, {{"stress", ""}},
                       {0.3, 3.0});
    builder.Material("Reduced", "ReducedPolynomialMaterial", 1)
        .Set("DistortionalStrainEnergyOrder", 2)
        .Set("DefinitionMethod", 1);
    Blank("MassDensity");
    TestTable("EquibiaxialTensionTable");
    TestTable("SimpleTensionCompressionTable");
    // A test table that cannot be read is left empty.
    builder.Property("PureShearTable", {Memhost::ValueKind::Double}).Set("PureShearTable", 1.0);
    // Not among the type names: nothing is read.
    builder.Material("PolyTests", "PolynomialMaterialTestData", 2);
    TestTable("EquibiaxialTensionTable");
    builder.Material("Case", "isotropicMaterial", 3).Set("YoungsModulus", 1.0);
    LoadModel();

    const auto reduced = Load(1);
    EXPECT_EQ(reduced->hyperInputMode, 1);
    EXPECT_TRUE(reduced->hyperCoefficients.empty());
    EXPECT_TRUE(reduced->biaxialTest.present);
    EXPECT_EQ(reduced->biaxialTest.values, (std::vector<double>{1.0, 0.1, 2.0, 0.2}));
    EXPECT_EQ(reduced->uniaxialTest.kind, 3);
    EXPECT_EQ(reduced->uniaxialTest.values, (std::vector<double>{3.0, 0.3}));
    EXPECT_FALSE(reduced->planarTest.present);
    EXPECT_FALSE(reduced->volumetricTest.present);

    EXPECT_FALSE(Load(2)->biaxialTest.present);
    const auto other = Load(3);
    EXPECT_EQ(other->propertyNameCount, 25);
    EXPECT_EQ(other->slots[abqMaterial::kYoungsModulusSlot], nullptr);
}

// Ogden test data fitted to an order: the order is read (the keyword line gives N= above 1, so
// the solver fits the order the host holds), capped at 6; none without the property.
TEST_F(MaterialLoadingTest, OgdenTestDataKeepTheirOrder) {
    builder.FieldTable("SimpleTensionCompressionTableData", {{"strain", ""}}, {{"stress", ""}},
                       {0.3, 3.0});
    builder.Material("Fit3", "OgdenMaterialTestData", 1).Set("DistortionalStrainEnergyOrder", 3);
    TestTable("SimpleTensionCompressionTable");
    builder.Material("Fit9", "OgdenMaterialTestData", 2).Set("DistortionalStrainEnergyOrder", 9);
    TestTable("SimpleTensionCompressionTable");
    builder.Material("Unordered", "OgdenMaterialTestData", 3);
    TestTable("SimpleTensionCompressionTable");
    LoadModel();
    EXPECT_EQ(Load(1)->hyperOrder, 3);
    EXPECT_EQ(Load(2)->hyperOrder, 6);
    EXPECT_EQ(Load(3)->hyperOrder, -1);
}

}  // namespace
