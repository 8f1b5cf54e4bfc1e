#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CcxRun.h"
#include "DeckHostFixture.h"
#include "export/deck/wabDeck.h"

namespace {

// The stand-in host gives every isotropic material a thermal expansion, blank unless set: a blank
// expansion writes nothing.
const std::string kBlankExpansion;

// The materials section of a stand-in model, written by the materials driver alone.
class MaterialsDriverTest : public DeckHostTest {
  protected:
    MaterialsDriverTest() { HostWithSolution(); }

    // One element of the type, on as many nodes as it has.
    void Collector(const std::string& elementType) {
        const std::map<std::string, int> nodeCounts = {
            {"C3D8", 8}, {"S4R", 4}, {"MASS", 1}, {"SPRING1", 1}};
        const auto known = nodeCounts.find(elementType);
        const int count = known == nodeCounts.end() ? 2 : known->second;
        builder.NodeCollector("Nodes");
        std::vector<int> nodes;
        for (int id = 1; id <= count; ++id) {
            builder.Node(id, id % 2, id / 2 % 2, id / 4);
            nodes.push_back(id);
        }
        builder.MeshCollector("Mesh " + elementType, "Collector")
            .ElementCollector(elementType, elementType)
            .Element(1, nodes);
    }
    // The current material is not used.
    void Unused() { db->Entity(builder.Current()).flags["used"] = false; }

    // The section's lines and the driver's code; the deck object stays for its lists.
    std::string WriteMaterials(int continueOnError = 0) {
        deck = std::make_unique<PelmorOrvia::wabDeck>(
            model.get(), DeckPath("materials.inp").c_str(), continueOnError, 0, kAllSections);
        code = deck->writeMaterials();
        deck->close();
        return Deck("materials.inp");
    }

    std::unique_ptr<PelmorOrvia::wabDeck> deck;
    int code = -1;
};

// Two materials of one name are two materials: the second is written under a name of its own, so
// neither's data serves the other.
TEST_F(MaterialsDriverTest, UsedMaterialsAreWrittenEachUnderItsOwnNameAndRecordedByEveryId) {
    Collector("B31");
    builder.Material("Steel", "IsotropicMaterial", 1).Set("MassDensity", 7.8);
    builder.Material("Steel", "IsotropicMaterial", 2).Set("MassDensity", 9.9);
    builder.Material("Spare", "IsotropicMaterial", 3).Set("MassDensity", 1.0);
    Unused();
    LoadModel();
    EXPECT_EQ(WriteMaterials(), "*MATERIAL, NAME=Steel\n" + kBlankExpansion + "*DENSITY\n 7.8,\n" +
                                    "*MATERIAL, NAME=Steel_1\n" + kBlankExpansion +
                                    "*DENSITY\n 9.9,\n");
    EXPECT_EQ(code, 0);
    EXPECT_EQ(deck->writtenMaterialNames, (std::vector<std::string>{"Steel", "Steel_1"}));
    EXPECT_EQ(deck->writtenMaterialTypes,
              (std::vector<std::string>{"IsotropicMaterial", "IsotropicMaterial"}));
    EXPECT_EQ(deck->writtenMaterialIds, (std::vector<int>{1, 2}));
    EXPECT_EQ(deck->materialIndex(2), 2);
    EXPECT_EQ(deck->materialIndex(3), -1);
}

// Unnamed materials are not one repeated name: each gets ORVIA_MATERIAL_<n>, n its index plus
// 1, "_<k>" added while another material has that name in any case; the sections find it in the
// written names.
TEST_F(MaterialsDriverTest, UnnamedMaterialsGetTheirOwnGeneratedNames) {
    Collector("C3D8");
    builder.Material("", "IsotropicMaterial", 1).Set("MassDensity", 1.0);
    Unused();
    builder.Material("", "IsotropicMaterial", 2).Set("MassDensity", 2.0);
    Unused();
    builder.Material("orvia_material_2", "IsotropicMaterial", 3).Set("MassDensity", 3.0);
    Unused();
    LoadModel();
    EXPECT_EQ(WriteMaterials(),
              "*MATERIAL, NAME=ORVIA_MATERIAL_1\n" + kBlankExpansion + "*DENSITY\n 1.,\n" +
                  "*MATERIAL, NAME=ORVIA_MATERIAL_2_1\n" + kBlankExpansion + "*DENSITY\n 2.,\n" +
                  "*MATERIAL, NAME=orvia_material_2\n" + kBlankExpansion + "*DENSITY\n 3.,\n");
    EXPECT_EQ(
        deck->writtenMaterialNames,
        (std::vector<std::string>{"ORVIA_MATERIAL_1", "ORVIA_MATERIAL_2_1", "orvia_material_2"}));
}

TEST_F(MaterialsDriverTest, WithNoMaterialUsedAllAreWrittenEachUnderItsOwnName) {
    Collector("C3D8");
    builder.Material("A", "IsotropicMaterial", 1).Set("MassDensity", 1.0);
    Unused();
    builder.Material("B", "IsotropicMaterial", 2).Set("MassDensity", 2.0);
    Unused();
    builder.Material("A", "IsotropicMaterial", 3).Set("MassDensity", 3.0);
    Unused();
    LoadModel();
    EXPECT_EQ(WriteMaterials(), "*MATERIAL, NAME=A\n" + kBlankExpansion + "*DENSITY\n 1.,\n" +
                                    "*MATERIAL, NAME=B\n" + kBlankExpansion + "*DENSITY\n 2.,\n" +
                                    "*MATERIAL, NAME=A_1\n" + kBlankExpansion + "*DENSITY\n 3.,\n");
    EXPECT_EQ(deck->writtenMaterialIds, (std::vector<int>{1, 2, 3}));
}

TEST_F(MaterialsDriverTest, AMaterialOfAnUnwrittenTypeIsNotRecorded) {
    Collector("C3D8");
    builder.Material("Gum", "HyperelasticMaterial", 1);
    builder.Material("Steel", "IsotropicMaterial", 2).Set("MassDensity", 1.0);
    LoadModel();
    EXPECT_EQ(WriteMaterials(), "*MATERIAL, NAME=Steel\n" + kBlankExpansion + "*DENSITY\n 1.,\n");
    EXPECT_EQ(deck->writtenMaterialIds, (std::vector<int>{2}));
    EXPECT_EQ(deck->materialIndex(1), -1);
    EXPECT_TRUE(
        Logged("       Warning: Material type is not supported, no *MATERIAL is written "
               "for ORVIA material: Gum (HyperelasticMaterial)"))
        << logged.str();
}

TEST_F(MaterialsDriverTest, NoMaterialInAModelThatNeedsOne) {
    struct Case {
        const char* elementType;
        int continueOnError;
        int code;
        bool message;
    };
    const Case cases[] = {
        {"C3D8", 0, 3, false}, {"S4R", 0, 3, false},     {"B31", 1, 0, true},
        {"MASS", 0, 0, false}, {"SPRING1", 0, 0, false}, {"GAPUNI", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elementType);
        NewHost();
        HostWithSolution();
        Collector(c.elementType);
        LoadModel();
        EXPECT_EQ(WriteMaterials(c.continueOnError), "") << c.elementType;
        EXPECT_EQ(code, c.code) << c.elementType;
        EXPECT_EQ(deck->materialsOptional, c.code == 0 && !c.message) << c.elementType;
        EXPECT_EQ(Logged("   Error in Writing material data."), c.message) << c.elementType;
    }
}

// CalculiX reads the material keywords the writer produces. Keywords ccx does not know, and
// therefore left out of this deck: *FAIL STRESS, *FAIL STRAIN, *HYPERELASTIC with VAN DER WAALS,
// NEOHOOKE (ccx spells it NEO HOOKE), MARLOW or TEST DATA INPUT, and the test-data keywords.
TEST_F(MaterialsDriverTest, TheSectionMatchesItsGoldenAndCalculixReadsIt) {
    Collector("B31");
    builder.FieldTable("Density", {{"T", "Temperature"}}, {{"rho", ""}},
                       {20.0, 7.8e-9, 100.0, 7.7e-9});
    builder.Material("Steel", "IsotropicMaterial", 1)
        .Set("YoungsModulus", 2.1e5)
        .Set("ShearModulus", 8.0e4)
        .Set("ThermalExpansion", 1.2e-5)
        .Set("ThermalConductivity", 50.0)
        .Set("SpecificHeat", 4.6e8)
        .SetField("MassDensity", "Density");
    builder.Material("Ply", "OrthotropicMaterial", 2)
        .Set("YoungsModulus", 1.4e5)
        .Set("YoungsModulus2", 1.0e4)
        .Set("YoungsModulus3", 1.0e4)
        .Set("PoissonsRatio", 0.3)
        .Set("PoissonsRatio2", 0.3)
        .Set("PoissonsRatio3", 0.4)
        .Set("ShearModulus", 5.0e3)
        .Set("ShearModulus2", 5.0e3)
        .Set("ShearModulus3", 3.5e3)
        .Set("MassDensity", 1.6e-9);
    builder.Material("Arruda", "ArrudaBoyceMaterial", 3)
        .Set("StrainEnergyCoeff", 0.5)
        .Set("LimitStretch", 7.0)
        .Set("BulkModulus", 1000.0)
        .Set("ReferenceTemperature", 20.0)
        .Set("ThermalExpansion", 1.0e-4)
        .Set("MassDensity", 1.1e-9);
    builder.Material("Mooney", "MooneyRivlinMaterial", 4).Set("BulkModulus", 100.0);
    for (const char* name :
         {"DistortionalDeformationConstants", "VolumetricDeformationConstants"}) {
        builder.Property(name, {Memhost::ValueKind::RowColTable});
        Memhost::ValueRecord& value = builder.Value(name);
        value.rows = 2;
        value.columns = 2;
        value.cells = {0, 0.1, 0.3, 0};
        value.cellDimensions.assign(4, {});
        value.isNull = false;
    }
    for (const char* name : {"ReferenceTemperature", "ThermalExpansion", "MassDensity"}) {
        builder.Property(name, {Memhost::ValueKind::Double});
    }
    LoadModel();
    const std::string materials = WriteMaterials();
    ASSERT_EQ(code, 0);
    EXPECT_EQ(materials, Golden("materials_section.inp"));
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    // A one-element deck around the materials.
    std::ofstream(DeckPath("materials_ccx.inp"))
        << "*NODE\n1, 0, 0, 0\n2, 1, 0, 0\n*ELEMENT, TYPE=B31, ELSET=EALL\n1, 1, 2\n"
        << materials;
    const std::string output = CcxRun::RunCcx(folder, "materials_ccx");
    EXPECT_EQ(output.find("*ERROR"), std::string::npos) << output << materials;
    EXPECT_EQ(output.find("cannot be inter"), std::string::npos) << output << materials;
}

// A creep law's A of 1e-20 is below the deck's zero threshold (1e-15) and must keep its value:
// written as 0, the solver computes no creep. A unit cube under a uniaxial stress of 100 creeps
// at A * 100^5 = 1e-10 per unit time; over 1e6 its top moves by the elastic 100 / 2e5 = 5e-4 and
// the creep 1e-4.
TEST_F(MaterialsDriverTest, TinyCreepConstantsKeepTheirValueAndCalculixCreeps) {
    Collector("C3D8");
    builder.Material("Steel", "IsotropicMaterial", 1)
        .Set("YoungsModulus", 2.0e5)
        .Set("PoissonsRatio", 0.3)
        .Set("CreepFormulation", 4)
        .Set("PowerLawCreepParameter_A", 1e-20)
        .Set("PowerLawCreepParameter_n", 5.0)
        .Set("PowerLawCreepParameter_m", 0.0);
    LoadModel();
    const std::string materials = WriteMaterials();
    ASSERT_EQ(code, 0);
    EXPECT_NE(materials.find("*CREEP\n 1E-20, 5., 0.\n"), std::string::npos) << materials;
    EXPECT_FALSE(deck->keepTinyReals);
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    std::ofstream(DeckPath("creep.inp"))
        << "*NODE\n1, 0, 0, 0\n2, 1, 0, 0\n3, 1, 1, 0\n4, 0, 1, 0\n"
        << "5, 0, 0, 1\n6, 1, 0, 1\n7, 1, 1, 1\n8, 0, 1, 1\n"
        << "*ELEMENT, TYPE=C3D8, ELSET=EALL\n1, 1, 2, 3, 4, 5, 6, 7, 8\n*NSET, NSET=TOP\n7,\n"
        << materials << "*SOLID SECTION, ELSET=EALL, MATERIAL=Steel\n"
        << "*BOUNDARY\n1, 1, 3\n2, 2, 3\n3, 3, 3\n4, 1, 1\n4, 3, 3\n5, 1, 2\n6, 2, 2\n8, 1, 1\n"
        << "*STEP\n*VISCO, CETOL=1E-3\n1000., 1000000.\n"
        << "*CLOAD\n5, 3, 25.\n6, 3, 25.\n7, 3, 25.\n8, 3, 25.\n"
        << "*NODE PRINT, NSET=TOP\nU\n*END STEP\n";
    const std::string output = CcxRun::RunCcx(folder, "creep");
    ASSERT_EQ(output.find("*ERROR"), std::string::npos) << output << materials;
    const std::string results = Deck("creep.dat");
    // The last table is the step's end.
    const std::size_t table = results.rfind("displacements");
    ASSERT_NE(table, std::string::npos) << results;
    std::istringstream line(results.substr(results.find('\n', table)));
    int node = 0;
    double ux = 0, uy = 0, uz = 0;
    line >> node >> ux >> uy >> uz;
    EXPECT_EQ(node, 7) << results;
    EXPECT_NEAR(uz, 6e-4, 1e-6) << results;
}

}  // namespace
