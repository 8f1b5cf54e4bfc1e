/*
 * Parses small material decks, runs UploadMaterials on them and checks what the model's material
 * manager then holds, with no host behind the model. Data goes from deck text through the
 * importer's parsed materials into one attribute set per uploaded material, where a property is a
 * plain number or a table. The tests read those sets back by index and compare values, table
 * names, column quantities and rows. The importer's uploadedMaterials map and the listing text
 * show which names were registered and which were skipped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "MaterialDeckFixture.h"
#include "import/AbaqusImporter.h"
#include "import/UploadOperation.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/properties/MaterialIterator.h"
#include "pelmor_api/properties/MaterialManager.h"
#include "pelmor_api/units/UnitsConverter.h"
#include "pelmor_api/values/Table.h"
#include "reader/listing/ImportListing.h"
#include "reader/records/abrParameterId.h"

using PelmorOrvia::Attributes;
using PelmorOrvia::Table;
using Points = std::vector<std::vector<double>>;

namespace {

// GetDouble is expected to give exactly this number for a property the deck left without a value,
// so the comparison needs no tolerance.
constexpr double kUnsetValueHere = -777777.0;

// Decks of materials parsed into an importer over a model without host, then UploadMaterials.
class MaterialUploadTest : public MaterialDeckFixture {
  protected:
    // The upload works on what Parse left in the importer, so the order is fixed. A test that must
    // alter the parsed materials first calls the two steps itself.
    void Upload(const std::string& materials) {
        Parse(materials);
        EXPECT_EQ(PelmorOrvia::UploadMaterials(*importer), 0);
    }

    PelmorOrvia::MaterialManager& Manager() { return model->GetMaterialManager(); }
    // The index counts uploaded materials from 0, not deck positions: after a skipped duplicate
    // and a lamina, the fourth material of a deck is found at index 1.
    Attributes& AttributesOf(int index) { return Manager().cache(index, 0); }

    // The quantities of the columns, independent ones first.
    static std::vector<int> ColumnsOf(const Table* table) {
        std::vector<int> quantities;
        for (int at = 0; at < table->NumIndependentVariables(); ++at) {
            quantities.push_back(table->GetIndependentQuantity(at));
        }
        for (int at = 0; at < table->NumDependentVariables(); ++at) {
            quantities.push_back(table->GetDependentQuantity(at));
        }
        return quantities;
    }
};

}  // namespace

// The set has nine entries even for a single *DENSITY: the density and the eight names looped over
// below. The name comes back in upper case, and the id is the material's position in the deck,
// counted from 1.
TEST_F(MaterialUploadTest, ADensityAloneLeavesTheOtherEightPropertiesUnset) {
    Upload("*MATERIAL, NAME=Steel\n*DENSITY\n7.8e-9\n");
    ASSERT_EQ(Manager().NumMaterials(), 1);
    PelmorOrvia::MaterialIterator material(Manager());
    EXPECT_EQ(material.GetType(), "IsotropicMaterial");
    EXPECT_EQ(material.GetName(), "STEEL");
    EXPECT_EQ(material.GetId(), 1);
    const Attributes& attributes = AttributesOf(0);
    EXPECT_EQ(attributes.Size(), 9);
    EXPECT_EQ(attributes.GetDouble("MassDensity"), 7.8e-9);
    for (const char* unset :
         {"YoungsModulus", "PoissonsRatio", "ShearModulus", "ThermalExpansion", "RefTemp",
          "StressStrainCurve", "ThermalConductivity", "SpecificHeat"}) {
        EXPECT_EQ(attributes.GetDouble(unset), kUnsetValueHere) << unset;
    }
    EXPECT_EQ(importer->uploadedMaterials, (std::unordered_map<std::string, int>{{"STEEL", 1}}));
    EXPECT_EQ(Listing().find("duplicated"), std::string::npos);
}

// The deck holds A, L, a and C. The third repeats A when case is ignored, so it is skipped, yet it
// still uses up position 3 and C gets 4. L is registered under position 2 but makes no material in
// the manager, which ends with A and C only.
TEST_F(MaterialUploadTest, DuplicatesAreSkippedAndLaminaeRegisteredButPositionsKeepCounting) {
    auto& parsed = Parse(
        "*MATERIAL, NAME=A\n*DENSITY\n1.\n*MATERIAL, NAME=L\n*DENSITY\n2.\n"
        "*MATERIAL, NAME=a\n*DENSITY\n3.\n*MATERIAL, NAME=C\n*CONDUCTIVITY\n50., 20.\n40., 100.\n");
    PelmorOrvia::abrParameterValue lamina = PelmorOrvia::abrParameterValue::OfText("LAMINA");
    // The class is set by hand between parsing and uploading, which is why this test does not use
    // Upload. MaterialAt counts from 0, so 1 is L.
    parsed.materials.MaterialAt(1).Parameters().Set(PelmorOrvia::PARAM_MATERIAL_CLASS, lamina);
    EXPECT_EQ(PelmorOrvia::UploadMaterials(parsed), 0);

    EXPECT_EQ(parsed.uploadedMaterials,
              (std::unordered_map<std::string, int>{{"A", 1}, {"L", 2}, {"C", 4}}));
    ASSERT_EQ(Manager().NumMaterials(), 2);
    EXPECT_EQ(AttributesOf(0).GetDouble("MassDensity"), 1.0);
    const Table* conductivity = AttributesOf(1).GetTable("ThermalConductivity");
    ASSERT_NE(conductivity, nullptr);
    // The number at the end of a table's name is the deck position, 4, not the manager's index, 1.
    EXPECT_EQ(conductivity->GetName(), "Table_Thermal Conductivity__4");
    EXPECT_EQ(ColumnsOf(conductivity), (std::vector<int>{3, 23}));
    EXPECT_EQ(RowsOf(conductivity), (Points{{20, 50}, {100, 40}}));
    const std::string listing = Listing();
    EXPECT_NE(listing.find("     Warning: total 1 materials with duplicated name have been "
                           "skipped.\n"),
              std::string::npos)
        << listing;
}

TEST_F(MaterialUploadTest, TemperatureDependentElasticDataBecomesTablesAndGivesNoPlasticShift) {
    Upload(
        "*MATERIAL, NAME=M\n*ELASTIC\n200000., 0.25, 20.\n100000., 0.25, 200.\n"
        "*PLASTIC\n200., 0.\n250., 0.1\n");
    const Attributes& attributes = AttributesOf(0);
    const Table* youngs = attributes.GetTable("YoungsModulus");
    ASSERT_NE(youngs, nullptr);
    EXPECT_EQ(youngs->GetName(), "Table_Youngs Modulus__1");
    EXPECT_EQ(ColumnsOf(youngs), (std::vector<int>{3, 86}));
    EXPECT_EQ(RowsOf(youngs), (Points{{20, 200000}, {200, 100000}}));
    EXPECT_EQ(RowsOf(attributes.GetTable("PoissonsRatio")), (Points{{20, 0.25}, {200, 0.25}}));
    EXPECT_EQ(attributes.GetTable("ShearModulus")->GetName(), "Table_Shear Modulus__1");
    // The deck gives no shear modulus; it follows from E / (2 (1 + nu)) at each temperature:
    // 200000 / 2.5 = 80000 and 100000 / 2.5 = 40000.
    EXPECT_EQ(RowsOf(attributes.GetTable("ShearModulus")), (Points{{20, 80000}, {200, 40000}}));
    // With a modulus that varies by temperature the plastic strains stay as given, so the first
    // stress stands at strain 0, right after the added origin row.
    EXPECT_EQ(RowsOf(attributes.GetTable("StressStrainCurve")),
              (Points{{0, 0}, {0, 200}, {0.1, 250}}));
    EXPECT_EQ(attributes.GetDouble("Yield"), 200.0);
}

TEST_F(MaterialUploadTest, ThePlasticCurveIsTotalStrainAgainstStress) {
    struct Case {
        const char* what;
        const char* plastic;
        Points curve;
        bool yield;
    };
    const Case cases[] = {
        {"constant modulus", "200., 0.\n250., 0.1\n", {{0, 0}, {0.001, 200}, {0.101, 250}}, true},
        // A *PLASTIC block without rows is none (named at its line): no curve is invented.
        {"no data rows", "", {}, false},
        {"with temperatures",
         "200., 0., 20.\n250., 0.1, 20.\n150., 0., 100.\n",
         {{20, 0, 200}, {20, 0.1, 250}, {100, 0, 150}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshModel();
        Upload(std::string("*MATERIAL, NAME=M\n*ELASTIC\n200000., 0.3\n*PLASTIC\n") + c.plastic);
        ASSERT_EQ(Manager().NumMaterials(), 1);
        const Attributes& attributes = AttributesOf(0);
        const Table* curve = attributes.GetTable("StressStrainCurve");
        // An empty expected curve stands for no table at all, so the case must end here, before
        // the curve is dereferenced.
        if (c.curve.empty()) {
            EXPECT_EQ(curve, nullptr);
            EXPECT_FALSE(attributes.Has("Yield"));
            continue;
        }
        ASSERT_NE(curve, nullptr);
        EXPECT_EQ(curve->GetName(), "Table_Stress-Strain__1");
        const Points rows = RowsOf(curve);
        ASSERT_EQ(rows.size(), c.curve.size());
        for (std::size_t row = 0; row < rows.size(); ++row) {
            ASSERT_EQ(rows[row].size(), c.curve[row].size());
            for (std::size_t at = 0; at < rows[row].size(); ++at) {
                // The shifted strains are sums of rounded doubles, so they are compared within a
                // tolerance that still tells 0.101 from 0.10125.
                EXPECT_NEAR(rows[row][at], c.curve[row][at], 1e-12) << row << "," << at;
            }
        }
        EXPECT_EQ(attributes.Has("Yield"), c.yield);
        if (c.yield) {
            EXPECT_EQ(attributes.GetDouble("Yield"), 200.0);
        }
        EXPECT_EQ(attributes.GetDouble("YoungsModulus"), 200000.0);
    }
}

TEST_F(MaterialUploadTest, ATemperaturePlasticCurveNamesItsThreeColumns) {
    Upload("*MATERIAL, NAME=M\n*PLASTIC\n200., 0., 20.\n250., 0.1, 20.\n");
    // The columns are temperature, strain and stress, in the order of the rows {20, 0, 200} in the
    // test above.
    EXPECT_EQ(ColumnsOf(AttributesOf(0).GetTable("StressStrainCurve")),
              (std::vector<int>{3, 87, 86}));
}

TEST_F(MaterialUploadTest, BtuUnitsScaleConductivitiesAndSpecificHeatsButNotTemperatures) {
    // The converter is a shared instance that the upload consults, so its mode, source system and
    // BTU flag have to be set before Upload runs.
    auto& converter = PelmorOrvia::UnitsConverter::Instance();
    converter.SetMode(PelmorOrvia::FeModel::kImportNewMode);
    converter.SetSourceSystem(1);
    converter.SetUseBtu(true);
    const double factor = converter.ApplyBtuFactor(23, 1.0);
    // Were the factor 1, the comparisons below would hold even if nothing had been converted.
    ASSERT_NE(factor, 1.0);
    Upload(
        "*MATERIAL, NAME=M\n*CONDUCTIVITY\n50., 20.\n40., 100.\n*SPECIFIC HEAT\n0.5\n"
        "*DENSITY\n2.\n");
    const Attributes& attributes = AttributesOf(0);
    EXPECT_EQ(RowsOf(attributes.GetTable("ThermalConductivity")),
              (Points{{20, converter.ApplyBtuFactor(23, 50.)},
                      {100, converter.ApplyBtuFactor(23, 40.)}}));
    EXPECT_EQ(attributes.GetDouble("SpecificHeat"), converter.ApplyBtuFactor(7, 0.5));
    EXPECT_NE(attributes.GetDouble("SpecificHeat"), 0.5);
    EXPECT_EQ(attributes.GetDouble("MassDensity"), 2.0);
}

// The first, second and fifth values become the tension, compression and shear limits; the third
// and fourth are not among the limits checked. The interaction is the sixth value over the product
// of the first two, 0.5 / (100 * 50). With a compression limit of 0 there is no finite result, so
// the attribute is absent while the limit itself is kept as 0. Values missing from a short line
// leave their attributes absent instead of zero.
TEST_F(MaterialUploadTest, FailureLimitsTakeTheirPositionsAndAFiniteInteractionOnly) {
    struct Case {
        const char* block;
        std::vector<std::pair<const char*, double>> set;
        std::vector<const char*> unset;
    };
    const Case cases[] = {
        {"*FAIL STRESS\n100., 50., 1., 2., 30.\n",
         {{"MaxStressTension", 100}, {"MaxStressCompression", 50}, {"MaxInPlaneShearStress", 30}},
         {"TsaiWuInteraction"}},
        {"*FAIL STRESS\n100., 50., 1., 2., 30., 0.5\n",
         {{"MaxStressTension", 100}, {"TsaiWuInteraction", 0.5 / 5000.}},
         {}},
        {"*FAIL STRESS\n100., 0., 50., -40., 30., 0.5\n",
         {{"MaxStressCompression", 0}, {"MaxInPlaneShearStress", 30}},
         {"TsaiWuInteraction"}},
        {"*FAIL STRESS\n100.\n", {{"MaxStressTension", 100}}, {"MaxStressCompression"}},
        {"*FAIL STRAIN\n0.01, 0.02, 0.03, 0.04, 0.05\n",
         {{"MaxStrainTension", 0.01},
          {"MaxStrainCompression", 0.02},
          {"MaxInPlaneShearStrain", 0.05}},
         {"MaxStressTension"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        FreshModel();
        Upload(std::string("*MATERIAL, NAME=M\n*DENSITY\n1.\n") + c.block);
        const Attributes& attributes = AttributesOf(0);
        for (const auto& limit : c.set) {
            EXPECT_DOUBLE_EQ(attributes.GetDouble(limit.first), limit.second) << limit.first;
        }
        for (const char* name : c.unset)
            EXPECT_FALSE(attributes.Has(name)) << name;
    }
}

// A deck without materials is no error: Upload still expects the result 0.
TEST_F(MaterialUploadTest, ADeckWithoutMaterialsUploadsNothing) {
    Upload("");
    EXPECT_EQ(Manager().NumMaterials(), 0);
    EXPECT_TRUE(importer->uploadedMaterials.empty());
}
