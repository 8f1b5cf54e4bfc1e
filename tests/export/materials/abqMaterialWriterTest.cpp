/*
 * Checks the keyword blocks a material record writes into a deck and the rows it writes for beam
 * sections. Each test fills a record in memory, sets its type name, which decides the keywords,
 * and compares the text with the expected lines. The fixture fills slots with constants or one
 * table and keeps the deck state, from which some tests read the keyword counts after writing.
 * Order matters inside a test: records are often changed and written again, so a later expectation
 * builds on slots set earlier.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "PrintedSummary.h"
#include "WrittenByDeck.h"
#include "export/deck/KeywordSummary.h"
#include "export/deck/wabDeck.h"
#include "export/materials/abqMaterial.h"

using PelmorOrvia::abqMaterial;
using PelmorOrvia::abqMatSlot;
using PelmorOrvia::abqMatSlotPtr;
using PelmorOrvia::abqMatTable;
using PelmorOrvia::abqMatValue;
using PelmorOrvia::wabDeck;

namespace {

using Slot = abqMaterial::Slot;

// Records filled in memory: constants or temperature tables by slot.
class MaterialWriterTest : public ::testing::Test {
  protected:
    // Gives the record a new slot with one constant per value. A slot already there is replaced
    // and freed, so a test can change a record between two writes.
    static void Set(abqMaterial& record, int slot, std::initializer_list<double> values) {
        auto filled = std::make_unique<abqMatSlot>();
        for (double value : values) {
            filled->push_back(abqMatValue::Constant(value));
        }
        record.slots[static_cast<std::size_t>(slot)] = std::move(filled);
    }
    // Fills the slot with a single component that holds the whole table. The key is the
    // temperature for most slots here, but the strain for the stress-strain slot.
    static void SetTable(abqMaterial& record, int slot, abqMatTable table) {
        auto filled = std::make_unique<abqMatSlot>();
        filled->push_back(abqMatValue::Tabled(std::move(table)));
        record.slots[static_cast<std::size_t>(slot)] = std::move(filled);
    }
    // Passes the fixture's state along, so the counts and the skipped entries can be checked once
    // the text is returned.
    std::string Written(abqMaterial& record) {
        return WrittenByDeck([&](wabDeck& deck) { record.wabFormat(deck); }, &state);
    }
    // Takes the record as const and passes no state: the beam rows are judged by their text alone.
    static std::string BeamData(const abqMaterial& record) {
        return WrittenByDeck([&](wabDeck& deck) { record.writeBeamSectionData(deck); });
    }

    // Describes the deck written last, not a sum over the test. The test data count further down
    // depends on this.
    DeckState state;
};

TEST_F(MaterialWriterTest, IsotropicKeywordsInTheirOrder) {
    abqMaterial steel;
    // The dot in the name comes out as an underscore in the *MATERIAL line.
    steel.name = "Steel.1";
    steel.typeName = "IsotropicMaterial";
    Set(steel, Slot::kYoungsModulusSlot, {2.0e5});
    Set(steel, Slot::kPoissonsRatioSlot, {0.3});
    Set(steel, Slot::kShearModulusSlot, {9.0e4});  // not written with nu given
    Set(steel, Slot::kExpansionSlot, {1.2e-5});
    Set(steel, Slot::kConductivitySlot, {50.0});
    SetTable(steel, Slot::kDensitySlot, {{20.0, 7.8e-9}, {100.0, 7.7e-9}});
    Set(steel, Slot::kSpecificHeatSlot, {4.6e8});
    // Every table is written with the value first and the key last. The key here is the plastic
    // strain, so the entry 0.01 to 300 becomes the line " 300., 0.01", just as a density is
    // followed by its temperature.
    SetTable(steel, Slot::kStressStrainSlot, {{0.0, 250.0}, {0.01, 300.0}});
    EXPECT_EQ(Written(steel),
              "*MATERIAL, NAME=Steel_1\n"
              "*ELASTIC, TYPE=ISOTROPIC\n"
              " 200000., 0.3,\n"
              "*EXPANSION, TYPE=ISO\n"
              " 1.2E-05,\n"
              "*CONDUCTIVITY, TYPE=ISO\n"
              " 50.,\n"
              "*DENSITY\n"
              " 7.8E-09, 20.\n"
              " 7.7E-09, 100.\n"
              "*SPECIFIC HEAT\n"
              " 460000000.,\n"
              "*PLASTIC\n"
              " 250., 0.\n"
              " 300., 0.01\n");
    const std::string summary = PrintedSummary(state.summary);
    // Each keyword is counted once per block and not per data line: *DENSITY and *PLASTIC have two
    // lines each and still count as 1.
    for (const char* line :
         {"| MATERIAL      |  -   |      1 |", "| ELASTIC       |  -   |      1 |",
          "| PLASTIC       |  -   |      1 |", "| DENSITY       |  -   |      1 |"}) {
        EXPECT_NE(summary.find(line), std::string::npos) << line << "\n" << summary;
    }
}

TEST_F(MaterialWriterTest, IsotropicPoissonRatioFromEAndG) {
    abqMaterial steel;
    steel.name = "Steel";
    steel.typeName = "IsotropicMaterial";
    Set(steel, Slot::kYoungsModulusSlot, {2.0e5});
    // nu = 200000 / (2 * 80000) - 1 = 0.25 is written in the place of a given ratio, and G itself
    // does not appear.
    Set(steel, Slot::kShearModulusSlot, {8.0e4});
    EXPECT_EQ(Written(steel),
              "*MATERIAL, NAME=Steel\n"
              "*ELASTIC, TYPE=ISOTROPIC\n"
              " 200000., 0.25,\n");
}

TEST_F(MaterialWriterTest, FailureKeywords) {
    // Xt and S only: Xt twice, blanks for Xc, Yc, f* and the seventh field.
    abqMaterial ply;
    ply.name = "Ply";
    ply.typeName = "IsotropicMaterial";
    Set(ply, Slot::kTensileStressSlot, {500.0});
    Set(ply, Slot::kShearStressSlot, {80.0});
    // A strain alone, without the Tsai-Wu coefficient: blanks for the limits not held, as the
    // stresses are written.
    Set(ply, Slot::kTensileStrainSlot, {0.01});
    // For an isotropic record the X limits also serve as Y limits, hence 500 in fields 1 and 3.
    // The stress row always has seven fields here and the strain row five, so a limit that is not
    // held leaves a blank and the others keep their places.
    EXPECT_EQ(Written(ply),
              "*MATERIAL, NAME=Ply\n"
              "*FAIL STRESS\n"
              " 500., , 500., , 80., , ,\n"
              "*FAIL STRAIN\n"
              " 0.01, , 0.01, , ,\n");
    // Every strain: the strains as held.
    Set(ply, Slot::kCompressiveStrainSlot, {0.012});
    Set(ply, Slot::kShearStrainSlot, {0.02});
    EXPECT_EQ(Written(ply),
              "*MATERIAL, NAME=Ply\n"
              "*FAIL STRESS\n"
              " 500., , 500., , 80., , ,\n"
              "*FAIL STRAIN\n"
              " 0.01, 0.012, 0.01, 0.012, 0.02,\n");
    // Blank limits are not reported as something left out of the deck.
    EXPECT_TRUE(state.skipped.empty());

    // Everything given: f* = F12 / sqrt(1 / (Xt Xc Yt Yc)), *FAIL STRAIN with five values.
    Set(ply, Slot::kCompressiveStressSlot, {400.0});
    Set(ply, Slot::kTsaiWuSlot, {-0.5});
    const std::string written = Written(ply);
    // Exact arithmetic gives -0.5 * 500 * 400 = -100000. The reciprocal 2.5e-11 has no exact
    // binary form, so the double ends just short of that and is printed with all its digits,
    // without the usual blank in front. A change in the order of the operations can alter this
    // text.
    EXPECT_NE(written.find("*FAIL STRESS\n"
                           " 500., 400., 500., 400.,"
                           " 80.,-99999.99999999999, ,\n"),
              std::string::npos)
        << written;
    EXPECT_NE(written.find("*FAIL STRAIN\n"
                           " 0.01, 0.012, 0.01, 0.012,"
                           " 0.02,\n"),
              std::string::npos)
        << written;
}

TEST_F(MaterialWriterTest, FailStressRowsIncludeTheTsaiWuTemperatures) {
    abqMaterial ply;
    ply.name = "Ply";
    ply.typeName = "OrthotropicMaterial";
    Set(ply, Slot::kTensileStressSlot, {500.0});
    // The coefficient cannot be computed without the other strengths, so its field stays blank,
    // yet the temperatures of F12 still set the rows. Without them there would be one row and no
    // temperature. Field 3 is blank as well, because an orthotropic record does not reuse its
    // first limit.
    SetTable(ply, Slot::kTsaiWuSlot, {{20.0, -0.5}, {80.0, -0.4}});
    EXPECT_EQ(Written(ply),
              "*MATERIAL, NAME=Ply\n"
              "*FAIL STRESS\n"
              " 500., , , , , , , 20.\n"
              " 500., , , , , , , 80.\n");
}

TEST_F(MaterialWriterTest, OrthotropicAndAnisotropicTables) {
    abqMaterial ply;
    ply.name = "Ply";
    ply.typeName = "OrthotropicMaterial";
    Set(ply, Slot::kYoungsModulusSlot, {1.0, 2.0, 3.0});
    Set(ply, Slot::kPoissonsRatioSlot, {0.1, 0.2, 0.3});
    Set(ply, Slot::kShearModulusSlot, {4.0, 5.0, 6.0});
    Set(ply, Slot::kExpansionSlot, {7.0, 8.0, 9.0});
    // The nine constants follow each other by slot, E then nu then G, and the line breaks after
    // the eighth, which leaves the last shear modulus alone on the second line.
    EXPECT_EQ(Written(ply),
              "*MATERIAL, NAME=Ply\n"
              "*ELASTIC, TYPE=ENGINEERING CONSTANTS\n"
              " 1., 2., 3., 0.1, 0.2,"
              " 0.3, 4., 5.\n"
              " 6.,\n"
              "*EXPANSION, TYPE=ORTHO\n"
              " 7., 8., 9.,\n");

    abqMaterial crystal;
    crystal.name = "Crystal";
    crystal.typeName = "AnisotropicMaterial";
    auto stiffness = std::make_unique<abqMatSlot>();
    // All 36 entries of the 6 by 6 matrix are held, but only the 21 of the lower triangle are
    // written.
    for (int k = 0; k < 36; ++k) {
        stiffness->push_back(abqMatValue::Constant(1.0));
    }
    crystal.slots[Slot::kStiffnessSlot] = std::move(stiffness);
    const std::string written = Written(crystal);
    std::string values;
    for (int k = 1; k <= 21; ++k) {
        // The lower triangle breaks after the 8th and the 16th value even without temperatures,
        // where a plain row of constants would break only once.
        values += k % 8 == 0 ? " 1.\n" : " 1.,";
    }
    EXPECT_EQ(written, "*MATERIAL, NAME=Crystal\n*ELASTIC, TYPE=ANISOTROPIC\n" + values + "\n")
        << written;
}

TEST_F(MaterialWriterTest, PlasticCurvesByTemperatureDropAnIncompleteTriple) {
    abqMaterial steel;
    steel.name = "Steel";
    steel.typeName = "IsotropicMaterial";
    steel.plasticByTemperature = true;
    // The order held is temperature, strain, stress, and the order written is stress, strain,
    // temperature: 20, 0, 250 becomes " 250.,  0.,  20.". The eight numbers make two whole
    // triples, and the last two, 100 and 0, are dropped. These lines have two blanks before the
    // second and third number.
    steel.plasticTriples = {20.0, 0.0, 250.0, 20.0, 0.01, 300.0, 100.0, 0.0};
    SetTable(steel, Slot::kStressStrainSlot, {{0.0, 1.0}});  // not used
    EXPECT_EQ(Written(steel),
              "*MATERIAL, NAME=Steel\n"
              "*PLASTIC\n"
              " 250.,  0.,  20.\n"
              " 300.,  0.01,  20.\n");
}

// Hyperelastic records: the record's fields as the loader leaves them, the written lines.
TEST_F(MaterialWriterTest, HyperelasticKeywordLines) {
    // One record and its expected text after the *MATERIAL line. The order shows up as N= padded
    // with blanks on the left, and only for types that write it. A density or expansion of -777777
    // means that none is given.
    struct Case {
        const char* label;
        const char* typeName;
        int order;
        int inputMode;
        double density;
        double expansion;
        std::vector<double> coefficients;
        std::string expected;
    };
    // Input mode 0 writes the coefficients and mode 1 adds TEST DATA INPUT to the keyword; with
    // mode 7 the reduced polynomial writes no *HYPERELASTIC at all. The coefficients go out as
    // held, whatever the order: the first case has order 3 and two values. A density of 0 is left
    // out, but an expansion of 0 is written for Ogden. Lines end without a comma, unlike the rows
    // made from slots.
    const Case cases[] = {
        {"polynomial N right-aligned",
         "PolynomialMaterial",
         3,
         0,
         -777777,
         -777777,
         {1, 2},
         "*HYPERELASTIC, POLYNOMIAL, N=         3\n 1., 2.\n"},
        {"reduced polynomial, no blank",
         "ReducedPolynomialMaterial",
         2,
         0,
         0.0,
         0.0,
         {1},
         "*HYPERELASTIC, REDUCED POLYNOMIAL, N=         2\n 1.\n"},
        {"reduced polynomial, other mode: density only",
         "ReducedPolynomialMaterial",
         2,
         7,
         2.0,
         -777777,
         {1},
         "*DENSITY\n 2.\n"},
        {"Ogden N=1 without N",
         "OgdenMaterial",
         1,
         0,
         -777777,
         -777777,
         {1, 2, 3},
         "*HYPERELASTIC, OGDEN\n 1., 2., 3.\n"},
        {"Ogden N=2, density 0 skipped, expansion 0 written",
         "OgdenMaterial",
         2,
         0,
         0.0,
         0.0,
         {},
         "*EXPANSION, TYPE=ISO\n 0.\n*HYPERELASTIC, OGDEN, N=         2\n"},
        {"wrapped after eight",
         "MooneyRivlinMaterial",
         0,
         0,
         1.5,
         -777777,
         {1, 2, 3, 4, 5, 6, 7, 8, 9},
         "*DENSITY\n 1.5\n*HYPERELASTIC, MOONEY-RIVLIN\n"
         " 1., 2., 3., 4., 5., 6.,"
         " 7., 8.\n 9.\n"},
        {"Yeoh unwrapped, no expansion block",
         "YeohMaterial",
         3,
         0,
         -777777,
         1.0,
         {1, 2, 3, 4, 5, 6, 7, 8, 9},
         "*HYPERELASTIC, YEOH\n"
         " 1., 2., 3., 4., 5., 6.,"
         " 7., 8., 9.\n"},
        {"Van der Waals test data",
         "VanDerWaalsMaterial",
         0,
         1,
         -777777,
         -777777,
         {},
         "*HYPERELASTIC, VAN DER WAALS, TEST DATA INPUT\n"},
        {"Neo-Hooke",
         "NeoHookeMaterial",
         0,
         0,
         -777777,
         -777777,
         {0.5, 0.02},
         "*HYPERELASTIC, NEOHOOKE\n 0.5, 0.02\n"},
    };
    for (const Case& c : cases) {
        // A new record for each case keeps fields of the case before from reaching the next one.
        abqMaterial rubber;
        rubber.name = "Rubber";
        rubber.typeName = c.typeName;
        rubber.hyperOrder = c.order;
        rubber.hyperInputMode = c.inputMode;
        rubber.hyperDensity = c.density;
        rubber.hyperExpansion = c.expansion;
        rubber.hyperCoefficients = c.coefficients;
        EXPECT_EQ(Written(rubber), "*MATERIAL, NAME=Rubber\n" + c.expected) << c.label;
    }
}

TEST_F(MaterialWriterTest, FoamAndMarlowAndTestTables) {
    abqMaterial foam;
    foam.name = "Foam";
    foam.typeName = "FoamMaterial";
    // Foam has its own order and coefficient fields and does not use those of the other
    // hyperelastic types.
    foam.foamOrder = 2;
    foam.hyperExpansion = 1.0;  // hyperfoam has no expansion block
    foam.foamCoefficients = {1, 2, 3, 4};
    EXPECT_EQ(Written(foam),
              "*MATERIAL, NAME=Foam\n*HYPERFOAM, N=         2\n"
              " 1., 2., 3., 4.\n");

    // Marlow: the Poisson ratio by writeReal, only the first test table that holds data.
    abqMaterial marlow;
    marlow.name = "Marlow";
    marlow.typeName = "MarlowMaterial";
    marlow.hyperPoisson = 0.45;
    // Values are written in pairs. The third has no partner, so its line ends with a comma: "
    // 2.,". The uniaxial table filled below also holds data but must not appear, since Marlow
    // takes one table.
    marlow.biaxialTest.fill({1.0, 0.1, 2.0});
    marlow.biaxialTest.kind = 1;
    marlow.uniaxialTest.fill({3.0, 0.3});
    marlow.uniaxialTest.kind = 3;
    EXPECT_EQ(Written(marlow),
              "*MATERIAL, NAME=Marlow\n*HYPERELASTIC, MARLOW, POISSON= 0.45\n"
              "*BIAXIAL TEST DATA\n 1., 0.1\n 2.,\n");
    // Without a ratio the parameter is left out, never written empty (the solver's default holds).
    marlow.hyperPoisson = PelmorOrvia::kUnsetValue;
    EXPECT_EQ(Written(marlow),
              "*MATERIAL, NAME=Marlow\n*HYPERELASTIC, MARLOW\n"
              "*BIAXIAL TEST DATA\n 1., 0.1\n 2.,\n");

    // All four: the empty ones write nothing.
    abqMaterial mooney;
    mooney.name = "Mooney";
    // This type name alone brings TEST DATA INPUT into the keyword; the test leaves the input mode
    // at its default.
    mooney.typeName = "MooneyRivlinMaterialTestData";
    mooney.planarTest.fill({1.0, 0.1});
    mooney.planarTest.kind = 2;
    mooney.volumetricTest.fill({2.0, 0.2});
    mooney.volumetricTest.kind = 4;
    EXPECT_EQ(Written(mooney),
              "*MATERIAL, NAME=Mooney\n*HYPERELASTIC, MOONEY-RIVLIN, TEST DATA INPUT\n"
              "*PLANAR TEST DATA\n 1., 0.1\n"
              "*VOLUMETRIC TEST DATA\n 2., 0.2\n");
    // The test data tables of one deck are counted together.
    WrittenByDeck(
        [&](wabDeck& deck) {
            // Marlow adds 1 for its biaxial table, although its uniaxial one is filled too, and
            // Mooney adds 2. The total of 3 shows that written tables are counted, not filled
            // ones, and that the earlier writes in this test do not add to it.
            marlow.wabFormat(deck);
            mooney.wabFormat(deck);
        },
        &state);
    const std::string summary = PrintedSummary(state.summary);
    EXPECT_NE(summary.find("| Material Test Data |            |      3 |"), std::string::npos)
        << summary;
}

TEST_F(MaterialWriterTest, TypesTheWriterDoesNotKnowWriteNothing) {
    // The type name has to match exactly, including its first capital letter, and a general name
    // such as HyperelasticMaterial is not enough. An unknown type does not even write the
    // *MATERIAL line, although the record holds a density.
    for (const char* typeName : {"HyperelasticMaterial", "isotropicMaterial", "Gasket", ""}) {
        abqMaterial other;
        other.name = "Other";
        other.typeName = typeName;
        Set(other, Slot::kDensitySlot, {1.0});
        EXPECT_EQ(Written(other), "") << typeName;
        // The query has to agree with the writer, so that a caller can tell beforehand whether a
        // type will produce output.
        EXPECT_FALSE(abqMaterial::isWrittenType(typeName)) << typeName;
    }
    EXPECT_TRUE(abqMaterial::isWrittenType("ReducedPolynomialMaterial"));
}

TEST_F(MaterialWriterTest, BeamSectionData) {
    abqMaterial steel;
    steel.typeName = "IsotropicMaterial";
    Set(steel, Slot::kYoungsModulusSlot, {2.0e5});
    Set(steel, Slot::kPoissonsRatioSlot, {0.25});
    // Without expansion nothing is written.
    EXPECT_EQ(BeamData(steel), "");
    // G derived from E and nu: 2e5 / 2.5.
    SetTable(steel, Slot::kExpansionSlot, {{20.0, 1.0e-5}, {100.0, 1.2e-5}});
    // The columns are E, G, expansion and temperature. The rows come from the expansion table, and
    // the constants E and G are repeated on each.
    EXPECT_EQ(BeamData(steel),
              " 200000., 80000., 1E-05, 20.\n"
              " 200000., 80000., 1.2E-05, 100.\n");
    // The record's own slots stay as they were.
    EXPECT_EQ(steel.slots[Slot::kShearModulusSlot], nullptr);
    EXPECT_EQ(steel.slots[Slot::kYoungsModulusSlot]->front()->kind, abqMatValue::kConstant);
    // G given wins.
    Set(steel, Slot::kShearModulusSlot, {7.0e4});
    Set(steel, Slot::kExpansionSlot, {1.0e-5});
    // 70000 is written although E and nu would give 80000. With a constant expansion there is one
    // row, which ends with a comma and no temperature.
    EXPECT_EQ(BeamData(steel), " 200000., 70000., 1E-05,\n");

    // The record still holds every value needed; the type name alone stops the output.
    steel.typeName = "OrthotropicMaterial";
    EXPECT_EQ(BeamData(steel), "");
}

}  // namespace
