#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "MaterialDeckFixture.h"
#include "import/AbaqusImporter.h"
#include "import/UploadOperation.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/properties/MaterialIterator.h"
#include "pelmor_api/properties/MaterialManager.h"
#include "pelmor_api/values/RowColTable.h"

using PelmorOrvia::Attributes;
using Cells = std::vector<std::vector<double>>;

namespace {

constexpr double U = -777777.0;

// Every cell of the row-column table attribute, -777777 included; none without the attribute.
Cells CellsOf(const Attributes& attributes, const std::string& name) {
    Cells cells;
    const int index = attributes.IndexOf(name);
    if (index < 0)
        return cells;
    const PelmorOrvia::RowColTable& table = attributes.RowColTableAt(index);
    const double none = std::numeric_limits<double>::quiet_NaN();
    for (int r = 0; r < table.NumRows(); ++r) {
        cells.emplace_back();
        for (int c = 0; c < table.NumColumns(); ++c)
            cells.back().push_back(table.GetValue(r, c, none));
    }
    return cells;
}

std::string TableName(const Attributes& attributes, const std::string& name) {
    const int index = attributes.IndexOf(name);
    return index < 0 ? std::string() : attributes.RowColTableAt(index).GetName();
}

// rows by columns of 0, with the given rows replaced.
Cells Zeros(std::size_t rows, std::size_t columns,
            std::vector<std::pair<std::size_t, std::vector<double>>> set = {}) {
    Cells cells(rows, std::vector<double>(columns, 0.0));
    for (auto& row : set)
        cells[row.first] = row.second;
    return cells;
}

}  // namespace

class HyperelasticMaterialsTest : public MaterialDeckFixture {
  protected:
    const Attributes& Only(const std::string& text) { return OnlyMaterial(text); }
};

// Coefficients to doubles and tables, model by model.
TEST_F(HyperelasticMaterialsTest, CoefficientsByModel) {
    struct Case {
        const char* text;
        const char* type;
        std::vector<std::pair<const char*, double>> doubles;
        std::vector<const char*> absent;
        std::vector<std::pair<const char*, Cells>> tables;
    };
    const Case cases[] = {
        {"*HYPERELASTIC, NEOHOOKE\n0.5, 0.02\n",
         "NeoHookeMaterial",
         {{"StrainEnergyCoeff", 0.5}, {"BulkModulus", 100}},
         {"ReferenceTemperature", "DistortionalStrainEnergyOrder", "PoissonsRatio"},
         {}},
        {"*HYPERELASTIC, NEOHOOKE\n0.5, 0.02, 20.\n",
         "NeoHookeMaterial",
         {{"ReferenceTemperature", 20}},
         {},
         {}},
        {"*HYPERELASTIC, OGDEN, N=2\n1., 2., 3., 4., 0.01, 0.02\n",
         "OgdenMaterial",
         {{"DistortionalStrainEnergyOrder", 2}, {"BulkModulus", 200}},
         {},
         {{"StrainEnergyCoeff", Zeros(10, 2, {{0, {1, 2}}, {1, {3, 4}}})},
          // Every D: the bulk modulus is D1's alone.
          {"VolumetricDeformationConstants", {{0.01, 0.02, 0, 0, 0, 0, 0, 0, 0, 0}}}}},
        {"*HYPERELASTIC, MOONEY\n0.3, 0.1, 0.02, 25.\n",
         "MooneyRivlinMaterial",
         {{"BulkModulus", 100}, {"ReferenceTemperature", 25}},
         {},
         {{"DistortionalDeformationConstants",
           {{0, 0.1, 0, 0}, {0.3, 0, 0, U}, {0, 0, U, U}, {0, U, U, U}}}}},
        {"*HYPERELASTIC, ARRUDA\n0.5, 7., 0.002, 30.\n",
         "ArrudaBoyceMaterial",
         {{"StrainEnergyCoeff", 0.5},
          {"LimitStretch", 7},
          {"BulkModulus", 1000},
          {"ReferenceTemperature", 30}},
         {},
         {}},
        // The solver's order, by degree: C10 C01, C20 C11 C02, then D1 D2; Cij in cell (i, j).
        {"*HYPERELASTIC, POLYNOMIAL, N=2\n1., 2., 3., 4., 5., 0.1, 0.2\n",
         "PolynomialMaterial",
         {{"DistortionalStrainEnergyOrder", 2}},
         {},
         {{"DistortionalDeformationConstants",
           {{0, 2, 5, 0, 0, 0, 0},
            {1, 4, 0, 0, 0, 0, U},
            {3, 0, 0, 0, 0, U, U},
            {0, 0, 0, 0, U, U, U},
            {0, 0, 0, U, U, U, U},
            {0, 0, U, U, U, U, U},
            {0, U, U, U, U, U, U}}},
          {"VolumetricDeformationConstants", {{0.1, 0.2, 0, 0, 0, 0}}}}},
        // Without N the order is 1; the fourth value is the line's temperature.
        {"*HYPERELASTIC, POLYNOMIAL\n1., 2., 3., 4.\n",
         "PolynomialMaterial",
         {{"DistortionalStrainEnergyOrder", 1}},
         {},
         {{"VolumetricDeformationConstants", {{3, 0, 0, 0, 0, 0}}}}},
        // N = 3 over two lines; a row short of its D's takes the solver's 0.
        {"*HYPERELASTIC, POLYNOMIAL, N=3\n1., 2., 3., 4., 5., 6., 7., 8.\n9., 0.1\n",
         "PolynomialMaterial",
         {{"DistortionalStrainEnergyOrder", 3}},
         {},
         {{"DistortionalDeformationConstants",
           {{0, 2, 5, 9, 0, 0, 0},
            {1, 4, 8, 0, 0, 0, U},
            {3, 7, 0, 0, 0, U, U},
            {6, 0, 0, 0, U, U, U},
            {0, 0, 0, U, U, U, U},
            {0, 0, U, U, U, U, U},
            {0, U, U, U, U, U, U}}},
          {"VolumetricDeformationConstants", {{0.1, 0, 0, 0, 0, 0}}}}},
        {"*HYPERELASTIC, YEOH\n1., 2., 3., 0.1, 0.2, 0.3\n",
         "YeohMaterial",
         {{"DistortionalStrainEnergyOrder", 3}},
         {"DefinitionMethod"},
         {{"DistortionalDeformationConstants", {{0}, {1}, {2}, {3}, {0}, {0}, {0}}},
          {"VolumetricDeformationConstants", {{0.1, 0.2, 0.3, 0, 0, 0}}}}},
        {"*HYPERELASTIC, REDUCEDPOLYNOMIAL, N=1\n1., 0.1\n",
         "ReducedPolynomialMaterial",
         {{"DistortionalStrainEnergyOrder", 1}, {"DefinitionMethod", 0}},
         {},
         {{"DistortionalDeformationConstants", {{0}, {1}, {0}, {0}, {0}, {0}, {0}}},
          {"VolumetricDeformationConstants", {{0.1, 0, 0, 0, 0, 0}}}}},
        {"*HYPERELASTIC, VANDERWAALS\n1., 2., 3., 0.5, 40.\n",
         "VanDerWaalsMaterial",
         {{"InputType", 0}, {"BulkModulus", 4}, {"ReferenceTemperature", 40}},
         {},
         {{"StrainEnergyCoeff", Zeros(10, 3, {{0, {1, 2, 3}}})}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Attributes& attributes = Only(std::string("*MATERIAL, NAME=R\n") + c.text);
        EXPECT_EQ(onlyType, c.type);
        for (const auto& value : c.doubles) {
            const bool integer = attributes.GetType(value.first) == PelmorOrvia::ATT_INTEGER;
            EXPECT_EQ(
                integer ? attributes.GetInteger(value.first) : attributes.GetDouble(value.first),
                value.second)
                << value.first;
        }
        for (const char* name : c.absent)
            EXPECT_FALSE(attributes.Has(name)) << name;
        for (const auto& table : c.tables)
            EXPECT_EQ(CellsOf(attributes, table.first), table.second) << table.first;
    }
}

TEST_F(HyperelasticMaterialsTest, TablesCarryTheMaterialSuffix) {
    FreshModel();
    Parse(
        "*MATERIAL, NAME=A\n*DENSITY\n1.\n"
        "*MATERIAL, NAME=B\n*HYPERELASTIC, POLYNOMIAL, N=1\n1., 0.1\n"
        "*MATERIAL, NAME=C\n*HYPERELASTIC, MOONEY\n0.3, 0.1, 0.02, 25.\n"
        "*MATERIAL, NAME=D\n*HYPERFOAM, N=1\n1., 2., 0.3\n");
    EXPECT_EQ(PelmorOrvia::UploadMaterials(*importer), 0);
    PelmorOrvia::MaterialManager& materials = model->GetMaterialManager();
    ASSERT_EQ(materials.NumMaterials(), 4);
    EXPECT_EQ(TableName(materials.cache(1, 0), "DistortionalDeformationConstants"),
              "POLYNOMIAL_Table_2");
    EXPECT_EQ(TableName(materials.cache(1, 0), "VolumetricDeformationConstants"),
              "POLYNOMIAL_Table_2");
    EXPECT_EQ(TableName(materials.cache(2, 0), "DistortionalDeformationConstants"),
              "Mooneyrevilin_Table_3");
    EXPECT_EQ(TableName(materials.cache(3, 0), "StrainEnergyCoeff"), "foam_table");
}

// Density, expansion and POISSON (-1 .. 0.5 only) join whatever the model.
TEST_F(HyperelasticMaterialsTest, DensityExpansionAndPoissonsRatioWithinItsRange) {
    struct Case {
        const char* poisson;
        bool set;
    };
    for (const Case c :
         {Case{"0.6", false}, Case{"0.5", true}, Case{"-1.", true}, Case{"-1.2", false}}) {
        SCOPED_TRACE(c.poisson);
        const Attributes& attributes =
            Only(std::string("*MATERIAL, NAME=R\n*DENSITY\n1.2e-9\n*EXPANSION\n2e-4\n"
                             "*HYPERELASTIC, NEOHOOKE, POISSON=") +
                 c.poisson + "\n0.5, 0.02\n");
        EXPECT_EQ(attributes.Has("PoissonsRatio"), c.set);
        if (c.set) {
            EXPECT_EQ(attributes.GetDouble("PoissonsRatio"), std::stod(c.poisson));
        }
        EXPECT_EQ(attributes.GetDouble("MassDensity"), 1.2e-9);
        EXPECT_EQ(attributes.GetDouble("ThermalExpansion"), 2e-4);
    }
    const Attributes& without = Only("*MATERIAL, NAME=R\n*HYPERELASTIC, NEOHOOKE\n0.5, 0.02\n");
    EXPECT_FALSE(without.Has("MassDensity"));
    EXPECT_FALSE(without.Has("ThermalExpansion"));
}

// With TEST DATA INPUT (and always for MARLOW) the test tables stand for the coefficients, of a
// hyperelastic law or of a hyperfoam.
TEST_F(HyperelasticMaterialsTest, TestDataPickTheTestDataTypes) {
    struct Case {
        const char* keyword;
        const char* type;
        std::vector<std::pair<const char*, int>> integers;
        std::vector<const char*> absent;
    };
    const Case cases[] = {
        {"*HYPERELASTIC, OGDEN, TEST DATA INPUT, N=3",
         "OgdenMaterialTestData",
         {{"DistortionalStrainEnergyOrder", 3}},
         {"StrainEnergyCoeff", "BulkModulus"}},
        {"*HYPERELASTIC, MARLOW", "MarlowMaterial", {}, {"DistortionalStrainEnergyOrder"}},
        {"*HYPERELASTIC, REDUCEDPOLYNOMIAL, TEST DATA INPUT",
         "ReducedPolynomialMaterial",
         {{"DefinitionMethod", 1}},
         {"DistortionalDeformationConstants"}},
        {"*HYPERELASTIC, VANDERWAALS, TEST DATA INPUT",
         "VanDerWaalsMaterial",
         {{"InputType", 1}},
         {"StrainEnergyCoeff"}},
        {"*HYPERELASTIC, YEOH, TEST DATA INPUT", "YeohMaterialTestData", {}, {}},
        // A foam by its test data, as the export writes one (the parameter was refused).
        {"*HYPERFOAM, TEST DATA INPUT",
         "FoamMaterialTestData",
         {},
         {"StrainEnergyCoeff", "DistortionalStrainEnergyOrder"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        const Attributes& attributes = Only(std::string("*MATERIAL, NAME=R\n") + c.keyword +
                                            "\n*UNIAXIAL TEST DATA\n1., 0.1\n2., 0.2\n");
        EXPECT_EQ(onlyType, c.type);
        for (const auto& value : c.integers)
            EXPECT_EQ(attributes.GetInteger(value.first), value.second) << value.first;
        for (const char* name : c.absent)
            EXPECT_FALSE(attributes.Has(name)) << name;
        EXPECT_EQ(RowsOf(attributes.GetTable("SimpleTensionCompressionTable")),
                  (std::vector<std::vector<double>>{{0.1, 1}, {0.2, 2}}));
    }
}

// A hyperfoam has the density its deck gives, and none without one (never a made-up 1.0).
TEST_F(HyperelasticMaterialsTest, HyperfoamHasTheDensityItsDeckGives) {
    const Attributes& foam = Only("*MATERIAL, NAME=F\n*HYPERFOAM, N=1\n1., 2., 0.3\n");
    EXPECT_EQ(onlyType, "FoamMaterial");
    EXPECT_FALSE(foam.Has("MassDensity"));
    EXPECT_EQ(foam.GetInteger("DistortionalStrainEnergyOrder"), 1);
    EXPECT_EQ(CellsOf(foam, "StrainEnergyCoeff"), Zeros(10, 3, {{0, {1, 2, 0.3}}}));

    const Attributes& two =
        Only("*MATERIAL, NAME=F\n*DENSITY\n0.5\n*HYPERFOAM, N=2\n1., 2., 3., 4., 0.1, 0.2\n");
    EXPECT_EQ(two.GetDouble("MassDensity"), 0.5);
    EXPECT_EQ(CellsOf(two, "StrainEnergyCoeff"),
              Zeros(10, 3, {{0, {1, 2, 0.1}}, {1, {3, 4, 0.2}}}));
}

// A D of 0 means an incompressible material, as Abaqus reads it: the bulk modulus stays unset
// (never infinite) and the listing notes, without a loss, that ccx computes it otherwise.
TEST_F(HyperelasticMaterialsTest, AZeroDLeavesTheBulkModulusUnset) {
    const Attributes& attributes =
        Only("*MATERIAL, NAME=RUBBER\n*HYPERELASTIC, NEOHOOKE\n0.5, 0.\n");
    EXPECT_EQ(attributes.GetDouble("BulkModulus"), U);
    EXPECT_NE(Listing().find(", line 15: material RUBBER has D = 0 (incompressible; a blank or "
                             "missing D reads so): its bulk modulus is left unset as Abaqus reads "
                             "it; ccx computes it with D = 0.1 over the initial shear modulus "
                             "[noted]\n"),
              std::string::npos)
        << Listing();
}

// Lists longer than the tables keep the terms that fit; lists shorter than the model leave the
// missing values unset. Neither writes outside a table nor reads past the list (the sanitizers
// watch), and both tell the listing.
TEST_F(HyperelasticMaterialsTest, CoefficientListsThatDoNotFitTheirModel) {
    std::string ogden = "*HYPERELASTIC, OGDEN, N=11\n";
    for (int i = 1; i <= 33; ++i)
        ogden += std::to_string(i) + (i % 8 == 0 || i == 33 ? ".\n" : ".,");
    const Attributes& long_ = Only("*MATERIAL, NAME=LONG\n" + ogden);
    EXPECT_EQ(long_.GetInteger("DistortionalStrainEnergyOrder"), 10);
    Cells ogdenCells;
    for (double i = 0; i < 10; ++i)
        ogdenCells.push_back({2 * i + 1, 2 * i + 2});
    EXPECT_EQ(CellsOf(long_, "StrainEnergyCoeff"), ogdenCells);
    EXPECT_EQ(long_.GetDouble("BulkModulus"), 2.0 / 23.0);
    EXPECT_NE(Listing().find(", line 15: material LONG has 11 hyperelastic terms where the host "
                             "holds 10: the others are skipped [changed]\n"),
              std::string::npos)
        << Listing();

    // A Yeoh row is three C's, three D's and the temperature: a field past them is named, and
    // a second row (another temperature) is left out, named, as the host holds one.
    const Attributes& yeoh = Only(
        "*MATERIAL, NAME=Y\n*HYPERELASTIC, YEOH\n1., 2., 3., 4., 5., 6., 7., 8.\n"
        "11., 12., 13., 14., 15., 16., 17.\n");
    EXPECT_EQ(yeoh.GetInteger("DistortionalStrainEnergyOrder"), 3);
    EXPECT_EQ(CellsOf(yeoh, "DistortionalDeformationConstants"),
              (Cells{{0}, {1}, {2}, {3}, {0}, {0}, {0}}));
    EXPECT_EQ(CellsOf(yeoh, "VolumetricDeformationConstants"), (Cells{{4, 5, 6, 0, 0, 0}}));
    EXPECT_NE(Listing().find("field 8 ('8.') is not read by the import"), std::string::npos)
        << Listing();
    EXPECT_NE(Listing().find("line 17: the host holds one row of *HYPERELASTIC coefficients"),
              std::string::npos)
        << Listing();

    // A row short of its D takes the solver's 0 for it: incompressible, named as such.
    const Attributes& mooney = Only("*MATERIAL, NAME=SHORT\n*HYPERELASTIC, MOONEY\n0.3, 0.1\n");
    EXPECT_EQ(mooney.GetDouble("BulkModulus"), U);
    EXPECT_EQ(mooney.GetDouble("ReferenceTemperature"), U);
    EXPECT_EQ(CellsOf(mooney, "DistortionalDeformationConstants"),
              (Cells{{0, 0.1, 0, 0}, {0.3, 0, 0, U}, {0, 0, U, U}, {0, U, U, U}}));
    EXPECT_NE(Listing().find(", line 15: material SHORT has D = 0 (incompressible; a blank or "
                             "missing D reads so)"),
              std::string::npos)
        << Listing();
    // The temperature closing the line is not a coefficient: a line without it lacks nothing.
    Only("*MATERIAL, NAME=FULL\n*HYPERELASTIC, MOONEY\n0.3, 0.1, 0.001\n");
    EXPECT_EQ(Listing().find("material FULL gives"), std::string::npos) << Listing();

    const Attributes& waals = Only("*MATERIAL, NAME=W\n*HYPERELASTIC, VANDERWAALS\n1., 2., 3.\n");
    EXPECT_EQ(waals.GetDouble("BulkModulus"), U);
    EXPECT_EQ(waals.GetDouble("ReferenceTemperature"), U);
    EXPECT_EQ(CellsOf(waals, "StrainEnergyCoeff"), Zeros(10, 3, {{0, {1, 2, 3}}}));

    const Attributes& neo = Only("*MATERIAL, NAME=N\n*HYPERELASTIC, NEOHOOKE\n0.5\n");
    EXPECT_EQ(neo.GetDouble("StrainEnergyCoeff"), 0.5);
    EXPECT_EQ(neo.GetDouble("BulkModulus"), U);

    std::string foam = "*HYPERFOAM, N=12\n";
    for (int i = 1; i <= 36; ++i)
        foam += std::to_string(i) + (i % 8 == 0 || i == 36 ? ".\n" : ".,");
    const Attributes& foams = Only("*MATERIAL, NAME=F\n" + foam);
    EXPECT_EQ(foams.GetInteger("DistortionalStrainEnergyOrder"), 10);
    const Cells cells = CellsOf(foams, "StrainEnergyCoeff");
    ASSERT_EQ(cells.size(), 10u);
    // mu, alpha of term 10, and its nu after the 24 mu/alpha values of the twelve terms.
    EXPECT_EQ(cells[9], (std::vector<double>{19, 20, 34}));
}

// A *HYPERELASTIC without a model word keeps an empty type name and is still added.
// Without a model word the solver reads no law (CalculiX stops): the material is left out and
// named at the *HYPERELASTIC line, never sent without a type.
TEST_F(HyperelasticMaterialsTest, NoModelWordLeavesTheMaterialOut) {
    FreshModel();
    EXPECT_EQ(PelmorOrvia::UploadMaterials(Parse("*MATERIAL, NAME=R\n*HYPERELASTIC\n0.5, 0.02\n")),
              0);
    EXPECT_EQ(model->GetMaterialManager().NumMaterials(), 0);
    EXPECT_NE(Listing().find(": *HYPERELASTIC names no model"), std::string::npos) << Listing();
}

// A blank stiffness coefficient is the solver's 0: the note says what that 0 does, by the
// coefficient's place in the law (a multiplier leaves its term out, a divisor divides).
TEST_F(HyperelasticMaterialsTest, ABlankCoefficientIsNamedByWhatItsZeroDoes) {
    const struct {
        const char* law;
        const char* note;
    } cases[] = {
        {"*HYPERELASTIC, YEOH\n0.5, 0.1, , 0.02\n",
         "field 3 is blank or missing: the solver reads the coefficient as 0, which leaves its "
         "term out of the strain energy"},
        {"*HYPERELASTIC, NEO HOOKE\n, 0.02\n",
         "field 1 is blank or missing: the solver reads the coefficient as 0, which leaves its "
         "term out of the strain energy"},
        {"*HYPERELASTIC, OGDEN, N=2\n0.5, 2., 0.1, , 0.02, 0.02\n",
         "field 4 is blank or missing: the solver reads the coefficient as 0, by which the strain "
         "energy divides"},
        {"*HYPERELASTIC, ARRUDA-BOYCE\n0.5, , 0.02\n",
         "field 2 is blank or missing: the solver reads the coefficient as 0, by which the strain "
         "energy divides"},
    };
    for (const auto& c : cases) {
        FreshModel();
        Only(std::string("*MATERIAL, NAME=R\n") + c.law);
        EXPECT_NE(Listing().find(c.note), std::string::npos) << c.law << Listing();
        EXPECT_EQ(Listing().find("without its stiffness"), std::string::npos) << c.law;
    }
}
