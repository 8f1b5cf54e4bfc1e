#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"

// Every material table the importer fills, each in a small deck over a bar of two C3D8 bricks
// held at one end: imported, exported and imported again, the two hosts hold the same material;
// the export writes the deck's keywords and nothing the host model does not hold; where ccx
// reads the material, both decks compute the same natural frequencies.

namespace {

const char* const kMaterialFrequencies =
    "*BOUNDARY\nFIX, 1, 3\n"
    "*STEP\n*FREQUENCY\n4\n*NODE PRINT, NSET=TIP\nU\n*END STEP\n";

std::string ReadMaterialsText(const std::filesystem::path& path) {
    const std::string deck = ModelRoundTrip::ReadText(path);
    const std::size_t start = deck.find("*MATERIAL");
    const std::size_t end = deck.find("*SOLID SECTION");
    return start == std::string::npos || end == std::string::npos ? std::string()
                                                                  : deck.substr(start, end - start);
}

struct MaterialCase {
    const char* label;
    std::string material;                 // the *MATERIAL block, its section and the steps
    std::vector<const char*> written;     // keyword lines the export must write
    std::vector<const char*> notWritten;  // keyword lines it must not invent
    bool solved;                          // ccx reads every keyword of the material
};

class MaterialsRoundTripTest : public ::testing::TestWithParam<MaterialCase> {};

TEST_P(MaterialsRoundTripTest, TheMaterialComesBackAsTheDeckGaveIt) {
    const MaterialCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const std::filesystem::path deck =
        scratch.Write("bar.inp", std::string(ModelRoundTrip::kTwoBrickBar) + c.material);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    EXPECT_EQ(ModelRoundTrip::UnknownModelWrites(trip.first.unknownWrites),
              std::set<std::string>());
    EXPECT_EQ(ModelRoundTrip::ModelDifference(trip), "");
    const std::string materials = ReadMaterialsText(trip.exportedDeck);
    for (const char* keyword : c.written) {
        EXPECT_NE(materials.find(keyword), std::string::npos) << keyword << "\n" << materials;
    }
    for (const char* keyword : c.notWritten) {
        EXPECT_EQ(materials.find(keyword), std::string::npos) << keyword << "\n" << materials;
    }
    if (c.solved) {
        ModelRoundTrip::ExpectSolvedAlike(deck, trip.exportedDeck);
    }
}

std::string MaterialWithSection(const std::string& material, const std::string& name) {
    return material + "*SOLID SECTION, ELSET=BAR, MATERIAL=" + name + "\n" + kMaterialFrequencies;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, MaterialsRoundTripTest,
    ::testing::Values(
        // Viscoelastic data in the time and in the frequency domain: ccx has no *VISCOELASTIC.
        MaterialCase{"ViscoelasticTimeProny",
                     MaterialWithSection("*MATERIAL, NAME=GUM\n*ELASTIC\n10., 0.45\n"
                                         "*DENSITY\n1.1E-9\n"
                                         "*VISCOELASTIC, TIME=PRONY, TYPE=ISOTROPIC\n"
                                         "0.5, 0.4, 0.1\n0.2, 0.1, 1.\n",
                                         "GUM"),
                     {"*ELASTIC", "*DENSITY", "*VISCOELASTIC, TIME=PRONY, TYPE=ISOTROPIC"},
                     {},
                     false},
        MaterialCase{"ViscoelasticFrequencyFormula",
                     MaterialWithSection("*MATERIAL, NAME=GUM\n*ELASTIC\n10., 0.45\n"
                                         "*DENSITY\n1.1E-9\n"
                                         "*VISCOELASTIC, FREQUENCY=FORMULA, TYPE=ISOTROPIC\n"
                                         "0.1, 0.2, 0.3, 0.4, 0.5, 0.6\n",
                                         "GUM"),
                     {"*VISCOELASTIC, FREQUENCY=FORMULA, TYPE=ISOTROPIC"},
                     {},
                     false},
        MaterialCase{"IsotropicWithoutExpansion",
                     MaterialWithSection("*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
                                         "*DENSITY\n7.85E-9\n",
                                         "STEEL"),
                     {"*ELASTIC", "*DENSITY"},
                     {"*EXPANSION"},
                     true},
        MaterialCase{"IsotropicThermalTables",
                     MaterialWithSection("*MATERIAL, NAME=AL\n*ELASTIC\n70000., 0.33\n"
                                         "*DENSITY\n2.7E-9\n*EXPANSION\n2.3E-5\n"
                                         "*CONDUCTIVITY\n237.\n*SPECIFIC HEAT\n900.\n",
                                         "AL"),
                     {"*ELASTIC", "*DENSITY", "*EXPANSION", "*CONDUCTIVITY", "*SPECIFIC HEAT"},
                     {},
                     true},
        // Coefficients that vary with temperature are measured from ZERO=: heated from 20 to
        // 150, the bar expands by a(150) (150 - ZERO) - a(20) (20 - ZERO), 1.3 % more with the
        // solver's default ZERO of 0 than with 20.
        MaterialCase{"ExpansionFromItsZero",
                     "*MATERIAL, NAME=AL\n*ELASTIC\n70000., 0.33\n*DENSITY\n2.7E-9\n"
                     "*EXPANSION, ZERO=20.\n2.3E-5, 20.\n2.6E-5, 200.\n"
                     "*NSET, NSET=ALL, GENERATE\n1, 12, 1\n"
                     "*INITIAL CONDITIONS, TYPE=TEMPERATURE\nALL, 20.\n"
                     "*SOLID SECTION, ELSET=BAR, MATERIAL=AL\n*BOUNDARY\nFIX, 1, 3\n"
                     "*STEP\n*STATIC\n*TEMPERATURE\nALL, 150.\n*NODE PRINT, NSET=TIP\nU\n"
                     "*END STEP\n",
                     {"*EXPANSION, TYPE=ISO, ZERO= 20.\n 2.3E-05, 20.\n"},
                     {},
                     true},
        // An isotropic *ELASTIC with a directional expansion or conductivity: the host's
        // isotropic material holds one coefficient, so the material comes as an orthotropic one
        // (E, nu and G in every direction). Heated from 0 to 100, the bar grows by a different
        // strain along each axis.
        MaterialCase{"IsotropicElasticOrthotropicExpansion",
                     "*MATERIAL, NAME=AL\n*ELASTIC\n70000., 0.3\n*DENSITY\n2.7E-9\n"
                     "*EXPANSION, TYPE=ORTHO\n1.E-5, 2.E-5, 4.E-5\n"
                     "*NSET, NSET=ALL, GENERATE\n1, 12, 1\n"
                     "*INITIAL CONDITIONS, TYPE=TEMPERATURE\nALL, 0.\n"
                     "*SOLID SECTION, ELSET=BAR, MATERIAL=AL\n*BOUNDARY\nFIX, 1, 3\n"
                     "*STEP\n*STATIC\n*TEMPERATURE\nALL, 100.\n*NODE PRINT, NSET=TIP\nU\n"
                     "*END STEP\n",
                     {"*EXPANSION, TYPE=ORTHO"},
                     {},
                     true},
        MaterialCase{"OrthotropicConductivityAlone",
                     "*MATERIAL, NAME=K\n*CONDUCTIVITY, TYPE=ORTHO\n400., 200., 100.\n"
                     "*SOLID SECTION, ELSET=BAR, MATERIAL=K\n"
                     "*STEP\n*HEAT TRANSFER, STEADY STATE\n*BOUNDARY\nFIX, 11, 11, 100.\n"
                     "TIP, 11, 11, 20.\n*NODE PRINT, NSET=TIP\nRFL\n*END STEP\n",
                     {"*CONDUCTIVITY, TYPE=ORTHO"},
                     {},
                     true},
        // Each row of the table is read whole: the bar conducts with k1 of its temperature.
        MaterialCase{"OrthotropicConductivityTable",
                     "*MATERIAL, NAME=K\n*CONDUCTIVITY, TYPE=ORTHO\n400., 200., 100., 20.\n"
                     "200., 100., 50., 200.\n*SOLID SECTION, ELSET=BAR, MATERIAL=K\n"
                     "*STEP\n*HEAT TRANSFER, STEADY STATE\n*BOUNDARY\nFIX, 11, 11, 200.\n"
                     "TIP, 11, 11, 20.\n*NODE PRINT, NSET=TIP\nRFL\n*END STEP\n",
                     {"*CONDUCTIVITY, TYPE=ORTHO\n 400., 200., 100., 20.\n 200., 100., 50., 200."},
                     {},
                     true},
        // A Mooney-Rivlin material without a temperature on its line: the export wrote none
        // (it asked the host for a volumetric table the import does not make).
        MaterialCase{"MooneyRivlin",
                     MaterialWithSection("*MATERIAL, NAME=RUB\n*HYPERELASTIC, MOONEY-RIVLIN\n"
                                         "0.5, 0.2, 0.001\n*DENSITY\n1.E-9\n",
                                         "RUB"),
                     {"*HYPERELASTIC, MOONEY-RIVLIN"},
                     {},
                     true},
        // An incompressible Ogden law (D = 0): the host holds no bulk modulus for it, and the
        // export wrote D = 0 back instead of stopping on the bulk modulus it lacks.
        MaterialCase{"OgdenIncompressible",
                     MaterialWithSection("*MATERIAL, NAME=RUB\n*HYPERELASTIC, OGDEN, N=1\n"
                                         "3.488, 2.163, 0.\n*DENSITY\n1.E-9\n",
                                         "RUB"),
                     {"*HYPERELASTIC, OGDEN\n 3.488, 2.163, 0."},
                     {},
                     true},
        // A foam without a density: the export stopped on the density it lacks. (No frequency
        // without a mass, so ccx is not asked.)
        MaterialCase{"HyperfoamWithoutDensity",
                     MaterialWithSection("*MATERIAL, NAME=FOAM\n*HYPERFOAM, N=1\n"
                                         "0.164861, 8.88413, 0.\n",
                                         "FOAM"),
                     {"*HYPERFOAM\n 0.164861, 8.88413, 0."},
                     {"*DENSITY"},
                     false},
        MaterialCase{
            "Orthotropic",
            MaterialWithSection("*MATERIAL, NAME=ORTHO\n*ELASTIC, TYPE=ORTHOTROPIC\n"
                                "150000., 5000., 9000., 6000., 4000., 10000., 3000., 2500.,\n"
                                "2000.\n*DENSITY\n1.6E-9\n",
                                "ORTHO"),
            {"*ELASTIC, TYPE=ENGINEERING CONSTANTS", "*DENSITY"},
            {"*EXPANSION"},
            true},
        // Every row is a stiffness: the bar at 100 takes the second, which ccx reads from
        // the deck and from the export's engineering constants alike. The normal terms are
        // uncoupled, so the constants come back exactly (the two hosts compare unrounded
        // tables).
        MaterialCase{"OrthotropicAtTwoTemperatures",
                     MaterialWithSection("*MATERIAL, NAME=ORTHO\n*ELASTIC, TYPE=ORTHOTROPIC\n"
                                         "300000., 0., 18000., 0., 0., 20000., 6000., 5000.,\n"
                                         "4000., 20.\n"
                                         "150000., 0., 9000., 0., 0., 10000., 3000., 2500.,\n"
                                         "2000., 100.\n*DENSITY\n1.6E-9\n"
                                         "*NSET, NSET=ALL, GENERATE\n1, 12, 1\n"
                                         "*INITIAL CONDITIONS, TYPE=TEMPERATURE\nALL, 100.\n",
                                         "ORTHO"),
                     {"*ELASTIC, TYPE=ENGINEERING CONSTANTS", "*DENSITY"},
                     {"*EXPANSION"},
                     true},
        // Normal terms with no engineering constants (a singular matrix, as an air column's
        // equal terms are; here a a^T with a = (1, 1.5, 2), so no two directions are alike):
        // the stiffness comes back as the anisotropic matrix the deck gives, at each
        // temperature, never as constants of 0 that ccx refuses.
        MaterialCase{"OrthotropicSingular",
                     MaterialWithSection("*MATERIAL, NAME=AIR\n*ELASTIC, TYPE=ORTHO\n"
                                         "0., 0., 0., 0., 0., 0., 0., 0.,\n0., 0.\n"
                                         "100000., 150000., 225000., 200000., 300000., 400000.,"
                                         " 20000., 30000.,\n40000., 1000.\n*DENSITY\n1.E-9\n"
                                         "*NSET, NSET=ALL, GENERATE\n1, 12, 1\n"
                                         "*INITIAL CONDITIONS, TYPE=TEMPERATURE\nALL, 273.\n",
                                         "AIR"),
                     {"*ELASTIC, TYPE=ANISO", "*DENSITY"},
                     {"ENGINEERING CONSTANTS"},
                     true},
        MaterialCase{"EngineeringConstants",
                     MaterialWithSection("*MATERIAL, NAME=LAMINA\n"
                                         "*ELASTIC, TYPE=ENGINEERING CONSTANTS\n"
                                         "140000., 10000., 10000., 0.3, 0.3, 0.45, 5000., 5000.,\n"
                                         "3500.\n*DENSITY\n1.6E-9\n",
                                         "LAMINA"),
                     {"*ELASTIC, TYPE=ENGINEERING CONSTANTS", "*DENSITY"},
                     {"*EXPANSION"},
                     true},
        // A lamina (E1, E2, nu12, G12, G13, G23) is written as engineering constants, its
        // out-of-plane E3, nu13 and nu23 taking E2 and nu12 (a plane-stress response does not
        // use them); ccx does not read TYPE=LAMINA.
        MaterialCase{"Lamina",
                     MaterialWithSection("*MATERIAL, NAME=PLY\n*ELASTIC, TYPE=LAMINA\n"
                                         "140000., 10000., 0.3, 5000., 5000., 3500.\n"
                                         "*DENSITY\n1.6E-9\n",
                                         "PLY"),
                     {"*ELASTIC, TYPE=ENGINEERING CONSTANTS\n"
                      " 140000., 10000., 10000., 0.3, 0.3, "
                      "0.3, 5000., 5000.\n 3500.,",
                      "*DENSITY"},
                     {"*EXPANSION"},
                     false},
        MaterialCase{"Anisotropic",
                     MaterialWithSection("*MATERIAL, NAME=ANISO\n*ELASTIC, TYPE=ANISOTROPIC\n"
                                         "150000., 5000., 9000., 6000., 4000., 10000., 0., 0.,\n"
                                         "0., 3000., 0., 0., 0., 0., 2500., 0.,\n"
                                         "0., 0., 0., 0., 2000.\n*DENSITY\n1.6E-9\n",
                                         "ANISO"),
                     {"*ELASTIC, TYPE=ANISO", "*DENSITY"},
                     {"*EXPANSION"},
                     true},
        MaterialCase{"Plastic",
                     MaterialWithSection("*MATERIAL, NAME=MILD\n*ELASTIC\n210000., 0.3\n"
                                         "*PLASTIC\n250., 0.\n300., 0.05\n*DENSITY\n7.85E-9\n",
                                         "MILD"),
                     {"*ELASTIC", "*PLASTIC", "*DENSITY"},
                     {"*EXPANSION"},
                     true},
        MaterialCase{"CreepStrainHardening",
                     MaterialWithSection("*MATERIAL, NAME=HOT\n*ELASTIC\n210000., 0.3\n"
                                         "*CREEP\n2.E-10, 5., 0., 20.\n*DENSITY\n7.85E-9\n",
                                         "HOT"),
                     {"*CREEP\n 2E-10, 5., 0., 20.\n"},
                     {"*CREEP, LAW"},
                     true},
        // Without the temperature, which a power law may leave out. (ccx knows no LAW=TIME.)
        MaterialCase{"CreepTimeHardening",
                     MaterialWithSection("*MATERIAL, NAME=HOT\n*ELASTIC\n210000., 0.3\n"
                                         "*CREEP, LAW=TIME\n2.E-10, 5., -0.5\n*DENSITY\n7.85E-9\n",
                                         "HOT"),
                     {"*CREEP, LAW=TIME\n 2E-10, 5.,-0.5\n"},
                     {},
                     false},
        // The activation energy and the gas constant come back in the export's unit system (their
        // ratio, which the law uses, is kept: the host holds the temperature dependence).
        MaterialCase{"CreepHyperbolicSine",
                     MaterialWithSection("*MATERIAL, NAME=HOT\n*ELASTIC\n210000., 0.3\n"
                                         "*CREEP, LAW=HYPERB\n1.E-5, 1.E-2, 3., 1.E5, 8.31434\n"
                                         "*DENSITY\n7.85E-9\n",
                                         "HOT"),
                     {"*CREEP, LAW=HYPERB\n 1E-05, 0.01, 3., "},
                     {},
                     false}),
    [](const ::testing::TestParamInfo<MaterialCase>& info) { return info.param.label; });

}  // namespace
