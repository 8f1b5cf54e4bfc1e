#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "ParsedDeck.h"
#include "reader/actions/KeywordActionTable.h"
#include "reader/actions/KeywordActions.h"
#include "reader/materials/abrMaterialKind.h"
#include "reader/parser/DeckBlock.h"
#include "reader/parser/DeckParser.h"
#include "reader/records/ParameterText.h"
#include "reader/records/abrParameterId.h"

using namespace PelmorOrvia;

namespace {

const std::vector<abrMaterialData>& Blocks(const ParsedDeck& deck, int material = 0) {
    return deck.materials.Materials()[static_cast<std::size_t>(material)].Blocks();
}

std::vector<int> Given(const abrMaterialData& block) {
    std::vector<int> given;
    for (std::size_t i = 0; i < block.Values().size(); ++i) {
        given.push_back(block.IsGiven(static_cast<int>(i)));
    }
    return given;
}

TEST(ModelDataLineReaders, OrthoStiffnessOfAnIsotropicMaterialGivesItsConstants) {
    const double e = 210000.0;
    const double nu = 0.3;
    const double lambda = e * nu / ((1 + nu) * (1 - 2 * nu));
    const double mu = e / (2 * (1 + nu));
    const std::string d = std::to_string(lambda + 2 * mu);
    const std::string l = std::to_string(lambda);
    const std::string m = std::to_string(mu);
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*MATERIAL, NAME=STEEL\n*ELASTIC, TYPE=ORTHOTROPIC\n" + d + "," + l + "," +
                         d + "," + l + "," + l + "," + d + "," + m + "," + m + "\n" + d + "," + l +
                         "," + d + "," + l + "," + l + "," + d + "," + m + "," + m + "\n"),
              kDeckAccepted);
    const abrMaterialData& elastic = Blocks(deck).at(0);
    // A row is ten values: the second line gives D2323 and the temperature, and its six fields
    // past them are named, never read as a row of their own.
    ASSERT_EQ(elastic.Values().size(), 10u);
    EXPECT_EQ(deck.Count("  ...WARNING : deck.inp, line 4: *ELASTIC data line: field 3, 4, 5, 6, "
                         "7, 8 ('" +
                         d + "', '" + l + "', '" + l + "', '" + d + "', '" + m + "', '" + m +
                         "') is not read by the import"),
              1)
        << deck.out;
    const double expected[] = {e, e, e, nu, nu, nu, mu, mu};
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(elastic.Values()[static_cast<std::size_t>(i)], expected[i],
                    1e-6 * std::abs(expected[i]))
            << i;
    }
    // Only the row's first line is converted; the next is stored as read.
    EXPECT_NEAR(elastic.Values()[8], lambda + 2 * mu, 1e-3);
    EXPECT_NEAR(elastic.Values()[9], lambda, 1e-3);
    EXPECT_EQ(deck.state.materials.lastElasticType, "");
}

TEST(ModelDataLineReaders, MaterialValuesAndSingularStiffness) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*MATERIAL, NAME=M\n*ELASTIC, TYPE=ortho\n0,0,0,0,0,0,5,0\n"
                         "*DENSITY\n7.8e-9, , ,\n*PLASTIC\n250., 0.\n300., 0.1, 20.\n"),
              kDeckAccepted);
    deck.actions.EndOfDeck();
    const std::vector<abrMaterialData>& blocks = Blocks(deck);
    ASSERT_EQ(blocks.size(), 3u);
    // A singular stiffness has no constants: the block keeps the deck's terms, laid out as
    // ANISO (the terms an orthotropic matrix has not are 0), and the listing says so.
    EXPECT_EQ(ParameterText(blocks[0].Parameters(), PARAM_TYPE_ELASTIC), "ANISO");
    EXPECT_EQ(blocks[0].Values(),
              (std::vector<double>{0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Given(blocks[0]), std::vector<int>(15, 1));
    // The same stiffness: a remark, which is no warning and names no loss.
    EXPECT_EQ(deck.Count("     Note: deck.inp, line 3: the orthotropic stiffness has no "
                         "engineering constants (a singular matrix): the *ELASTIC block is "
                         "imported as anisotropic, the same stiffness"),
              1)
        << deck.out;
    // A table of one row keeps the values its line gives: the blank fields that end it stay off.
    EXPECT_EQ(blocks[1].Values(), (std::vector<double>{7.8e-9}));
    EXPECT_EQ(Given(blocks[1]), (std::vector<int>{1}));
    // A line that gives a temperature makes the curve one by temperature.
    abrParameterValue flag;
    ASSERT_EQ(deck.materials.Materials()[0].Parameters().Get(PARAM_BLOCK_TEMPERATURE_FLAG, flag),
              1);
    EXPECT_EQ(flag.intValue, 1);
}

// A *PLASTIC row that gives its stress alone has the plastic strain 0, as the solver reads a
// blank field, and the rows after it stay rows; so does a blank strain between fields. A field
// the solver's default fills is marked not given.
TEST(ModelDataLineReaders, PlasticRowWithoutItsStrainIsStrainZero) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*MATERIAL, NAME=M\n*PLASTIC\n250.,\n300., 0.1\n350.\n400., 0.3\n"
                         "*MATERIAL, NAME=T\n*PLASTIC\n250., , 20.\n300., 0.1, 20.\n"),
              kDeckAccepted);
    deck.actions.EndOfDeck();
    EXPECT_EQ(deck.out.find("ERROR"), std::string::npos) << deck.out;
    const abrMaterialData& plain = Blocks(deck, 0).at(0);
    EXPECT_EQ(plain.Values(), (std::vector<double>{250., 0., 300., 0.1, 350., 0., 400., 0.3}));
    EXPECT_EQ(Given(plain), (std::vector<int>{1, 0, 1, 1, 1, 0, 1, 1}));
    const abrMaterialData& hot = Blocks(deck, 1).at(0);
    EXPECT_EQ(hot.Values(), (std::vector<double>{250., 0., 20., 300., 0.1, 20.}));
    EXPECT_EQ(Given(hot), (std::vector<int>{1, 0, 1, 1, 1, 1}));
}

// One singular row makes the whole block anisotropic: each row keeps its terms, its temperature
// and its field variables, in the deck's order; a block of invertible rows stays engineering
// constants.
TEST(ModelDataLineReaders, OrthotropicBlockWithASingularRowIsLaidOutAsAniso) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*MATERIAL, NAME=AIR\n*ELASTIC, TYPE=ORTHO, DEPENDENCIES=1\n"
                         "1., 2., 4., 3., 6., 9., 7., 8.,\n10., 20., 0.5\n"
                         "11., 0., 12., 0., 0., 13., 17., 18.,\n19., 100., 0.5\n"
                         "*MATERIAL, NAME=BLOCK\n*ELASTIC, TYPE=ORTHO\n"
                         "10., 0., 10., 0., 0., 10., 3., 4.,\n5., 20.\n"),
              kDeckAccepted);
    deck.actions.EndOfDeck();
    const std::vector<abrMaterialData>& air = deck.materials.Materials()[0].Blocks();
    ASSERT_EQ(air.size(), 1u);
    EXPECT_EQ(ParameterText(air[0].Parameters(), PARAM_TYPE_ELASTIC), "ANISO");
    EXPECT_EQ(air[0].Values(),
              (std::vector<double>{
                  1,  2, 4,  3, 6, 9,  0, 0, 0, 7,  0, 0, 0, 0, 8,  0, 0, 0, 0, 0, 10, 20,  0.5,  //
                  11, 0, 12, 0, 0, 13, 0, 0, 0, 17, 0, 0, 0, 0, 18, 0, 0, 0, 0, 0, 19, 100, 0.5}));
    const std::vector<abrMaterialData>& block = deck.materials.Materials()[1].Blocks();
    ASSERT_EQ(block.size(), 1u);
    EXPECT_EQ(ParameterText(block[0].Parameters(), PARAM_TYPE_ELASTIC), "ORTHO");
    EXPECT_EQ(block[0].Values(), (std::vector<double>{10, 10, 10, 0, 0, 0, 3, 4, 5, 20}));
}

// A row's first line that stops short of the constants it holds is named: the values it does
// not reach read as 0 (CalculiX stops on such a row); a full first line is not.
TEST(ModelDataLineReaders, AnElasticRowShortOfItsConstantsIsNamed) {
    struct Case {
        const char* type;
        const char* full;  // the first line of a full row
        int holds;         // the constants that line holds
    };
    const Case cases[] = {
        {"ORTHO", "1., 2., 3., 4., 5., 6., 7., 8.\n9.\n", 8},
        {"ENGINEERING CONSTANTS", "1., 2., 3., 0.1, 0.2, 0.3, 7., 8.\n9.\n", 8},
        {"ANISO",
         "1., 2., 3., 4., 5., 6., 7., 8.\n9., 10., 11., 12., 13., 14., 15., 16.\n"
         "17., 18., 19., 20., 21.\n",
         8},
        {"LAMINA", "1., 2., 0.3, 4., 5., 6.\n", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const std::string head = std::string("*MATERIAL, NAME=M\n*ELASTIC, TYPE=") + c.type + "\n";
        ParsedDeck full;
        ASSERT_EQ(full.Parse(head + c.full), kDeckAccepted);
        EXPECT_EQ(full.out.find("constants it holds"), std::string::npos) << full.out;
        ParsedDeck shortRow;
        ASSERT_EQ(shortRow.Parse(head + "29000000., 0.32, 70.\n"), kDeckAccepted);
        std::string type = c.type;  // as the reader keeps it, without its blanks
        type.erase(std::remove(type.begin(), type.end(), ' '), type.end());
        EXPECT_EQ(
            shortRow.Count("     Note: deck.inp, line 3: *ELASTIC, TYPE=" + type +
                           ": the row's first line gives 3 of the " + std::to_string(c.holds) +
                           " constants it holds; the others read as 0 (CalculiX stops on "
                           "such a row)"),
            1)
            << shortRow.out;
    }
}

// A material table is read row by row at its declared width: a field past a row is named at
// its line and never moves the next row; a blank field is the solver's 0, and a short row is
// whole when another row follows it; a row longer than eight values goes on over its lines.
TEST(ModelDataLineReaders, MaterialTablesAreReadRowByRow) {
    struct Case {
        const char* name;
        const char* block;
        std::vector<double> values;
        const char* named;  // the listing line's text after "line <n>: ", or empty
    };
    const Case cases[] = {
        {"ExtraFieldOnTheFirstRow",
         "*ELASTIC\n210000., 0.3, 20., 7.\n100000., 0.3, 100.\n",
         {210000., 0.3, 20., 100000., 0.3, 100.},
         "line 3: *ELASTIC data line: field 4 ('7.') is not read by the import"},
        {"ExtraFieldOnAMiddleRow",
         "*CONDUCTIVITY\n50., 0.\n60., 50., 9.\n80., 100.\n",
         {50., 0., 60., 50., 80., 100.},
         "line 4: *CONDUCTIVITY data line: field 3 ('9.') is not read by the import"},
        {"ExtraFieldOnOneRow",
         "*DENSITY\n7.8e-9, 20., 1.\n",
         {7.8e-9, 20.},
         "line 3: *DENSITY data line: field 3 ('1.') is not read by the import"},
        {"FirstTemperatureBlank", "*CONDUCTIVITY\n50.,\n80., 100.\n", {50., 0., 80., 100.}, ""},
        // The blank temperature is the solver's 0, below the row before it: the row is named.
        {"LastTemperatureBlank",
         "*SPECIFIC HEAT\n400., 20.\n500.\n",
         {400., 20., 500., 0.},
         "line 4: the row's temperature 0 is below the temperature 20 of the row of line 3: the "
         "solver takes the rows in their order (the first row for any temperature below the "
         "second's), the host holds them sorted by temperature"},
        {"BlankBetweenFields",
         "*ELASTIC\n210000., , 20.\n100000., 0.3, 100.\n",
         {210000., 0., 20., 100000., 0.3, 100.},
         ""},
        {"OneRowKeepsWhatItGives", "*ELASTIC\n210000., 0.3\n", {210000., 0.3}, ""},
        {"OrthotropicConductivity",
         "*CONDUCTIVITY, TYPE=ORTHO\n1., 2., 3., 20., 5.\n4., 5., 6.\n",
         {1., 2., 3., 20., 4., 5., 6., 0.},
         "line 3: *CONDUCTIVITY data line: field 5 ('5.') is not read by the import"},
        // An anisotropic row is 22 values over three lines; a short line's blanks keep the
        // next line's values in their places.
        {"AnisotropicRowOverThreeLines",
         "*ELASTIC, TYPE=ANISO\n1., 2., 3., 4., 5., 6., 7., 8.\n9., 10.\n"
         "17., 18., 19., 20., 21., 30., 99.\n",
         {1., 2., 3., 4., 5., 6.,  7.,  8.,  9.,  10., 0.,
          0., 0., 0., 0., 0., 17., 18., 19., 20., 21., 30.},
         "line 5: *ELASTIC data line: field 7 ('99.') is not read by the import"},
        // Two rows at one temperature: ccx takes the first below it and the last at and above
        // it; the host holds the first, and the other is named.
        {"TwoRowsAtOneTemperature",
         "*CONDUCTIVITY\n50., 20.\n60., 100.\n75., 20.\n",
         {50., 20., 60., 100.},
         "line 5: the row repeats the temperature 20 of the row of line 3: the solver takes the "
         "first of such rows below it and the last at and above it, the host holds one row for a "
         "temperature; this row is left out"},
        // A repeat is of the temperature and the field variables together, whichever rows
        // stand between: the last row repeats the second, not the first (another field
        // variable at 20).
        {"RepeatAtItsFieldVariables",
         "*CONDUCTIVITY, DEPENDENCIES=1\n50., 20., 1.\n60., 20., 2.\n70., 100., 1.\n"
         "80., 100., 2.\n75., 20., 2.\n",
         {50., 20., 1., 60., 20., 2., 70., 100., 1., 80., 100., 2.},
         "line 7: the row repeats the temperature 20 of the row of line 4: the solver takes the "
         "first of such rows below it and the last at and above it, the host holds one row for a "
         "temperature; this row is left out"},
        // A falling temperature is read against the row before it at the same field variables.
        {"FallingAtItsFieldVariables",
         "*CONDUCTIVITY, DEPENDENCIES=1\n50., 100., 1.\n60., 20., 2.\n70., 20., 1.\n",
         {50., 100., 1., 60., 20., 2., 70., 20., 1.},
         "line 5: the row's temperature 20 is below the temperature 100 of the row of line 3: the "
         "solver takes the rows in their order (the first row for any temperature below the "
         "second's), the host holds them sorted by temperature"},
        {"TwoRowsWithoutTemperature",
         "*EXPANSION\n1.2e-5\n1.4e-5\n",
         {1.2e-5, 0.},
         "line 4: the row repeats the temperature 0 of the row of line 3: the solver takes the "
         "first of such rows below it and the last at and above it, the host holds one row for a "
         "temperature; this row is left out"},
        // A plastic table the host holds otherwise than ccx reads it: a temperature on some
        // rows only (ccx reads the blank ones as 0), a strain that falls (the host sorts).
        {"PlasticTemperatureOnOneRowOnly",
         "*PLASTIC\n250., 0.\n300., 0.02, 7.\n400., 0.1\n",
         {250., 0., 0., 300., 0.02, 7., 400., 0.1, 0.},
         "line 4: the row gives a temperature where the table's first row gives none: the solver "
         "reads a blank one as 0, and the curve splits"},
        {"PlasticStrainFalling",
         "*PLASTIC\n250., 1.5\n300., 0.02\n",
         {250., 1.5, 300., 0.02},
         "line 4: the plastic strain falls from 1.5 (line 3) to 0.02 (line 4): the solver reads "
         "the curve in its order, the host holds it sorted by its strains"},
        // A creep row is the law's constants and the temperature.
        {"CreepExtraFieldOnTheFirstRow",
         "*CREEP\n1e-10, 3., 0., 20., 7.\n2e-10, 3., 0., 100.\n",
         {1e-10, 3., 0., 20., 2e-10, 3., 0., 100.},
         "line 3: *CREEP data line: field 5 ('7.') is not read by the import"},
        // A creep line short of m: the solver's 0.
        {"CreepWithoutItsM", "*CREEP\n1e-10, 3.\n", {1e-10, 3., 0.}, ""},
        // Test data, viscoelastic and gasket rows have the width their declaration gives: a
        // blank or missing value is the solver's 0 in its place, a field past the row is named
        // and never moves the next row.
        {"TestDataBlankStrain", "*UNIAXIAL TEST DATA\n1., \n2., 0.5\n", {1., 0., 2., 0.5}, ""},
        {"TestDataShortRow", "*BIAXIAL TEST DATA\n1.\n2., 0.5\n", {1., 0., 2., 0.5}, ""},
        {"TestDataFieldPastTheRow",
         "*SHEAR TEST DATA\n1., 0.1, 9.\n0.5, 1.\n",
         {1., 0.1, 0.5, 1.},
         "line 3: *SHEAR TEST DATA data line: field 3 ('9.') is not read by the import"},
        {"CombinedTestDataLastRowShort",
         "*COMBINED TEST DATA\n1., 2., 0.1\n3., 4.\n",
         {1., 2., 0.1, 3., 4., 0.},
         ""},
        {"PronyFieldPastTheRow",
         "*VISCOELASTIC, TIME=PRONY\n0.1, 0.2, 1., 7.\n0.3, , 2.\n",
         {0.1, 0.2, 1., 0.3, 0., 2.},
         "line 3: *VISCOELASTIC data line: field 4 ('7.') is not read by the import"},
        {"FrequencyDataRows",
         "*VISCOELASTIC, FREQUENCY=TABULAR\n1., 2., 3., 4., 10.\n5., 6.\n",
         {1., 2., 3., 4., 10., 5., 6., 0., 0., 0.},
         ""},
        {"GasketElasticityOneValue", "*GASKET ELASTICITY\n100.\n", {100.}, ""},
        {"GasketThicknessShortLine",
         "*GASKET THICKNESS BEHAVIOR\n0.\n0.1, 50., 9.\n",
         {0., 0., 0.1, 50.},
         "line 4: *GASKET THICKNESS BEHAVIOR data line: field 3 ('9.') is not read by the import"},
        // A field variable follows the temperature in every row.
        {"Dependencies",
         "*DENSITY, DEPENDENCIES=1\n7., 20., 1., 5.\n8., 20., 2.\n",
         {7., 20., 1., 8., 20., 2.},
         "line 3: *DENSITY data line: field 4 ('5.') is not read by the import"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParsedDeck deck;
        ASSERT_EQ(deck.Parse(std::string("*MATERIAL, NAME=M\n") + c.block), kDeckAccepted);
        deck.actions.EndOfDeck();
        ASSERT_EQ(Blocks(deck).size(), 1u);
        EXPECT_EQ(Blocks(deck)[0].Values(), c.values);
        const std::string named = c.named;
        EXPECT_EQ(deck.Count("  ...WARNING : deck.inp, " + named), named.empty() ? 0 : 1)
            << deck.out;
        if (named.empty()) {
            EXPECT_EQ(deck.out.find("WARNING"), std::string::npos) << deck.out;
        }
    }
}

// The solver refuses a creep line without its A or its n: the line is left out, named, and the
// block with it.
TEST(ModelDataLineReaders, CreepLineWithoutItsAOrNIsLeftOut) {
    for (const char* line : {", 3., 0.", "1e-10, , 0.", "1e-10"}) {
        SCOPED_TRACE(line);
        ParsedDeck deck;
        ASSERT_EQ(deck.Parse(std::string("*MATERIAL, NAME=M\n*CREEP\n") + line + "\n"),
                  kDeckAccepted);
        deck.actions.EndOfDeck();
        EXPECT_TRUE(Blocks(deck).empty());
        const std::string field = line[0] == ',' ? "1" : "2";
        EXPECT_EQ(deck.Count("  ...ERROR : deck.inp, line 3: field " + field +
                             " is blank or missing: the solver needs the first 2 values of the "
                             "row"),
                  1)
            << deck.out;
    }
}

TEST(ModelDataLineReaders, CreepGasketAndTestDataBlocks) {
    ParsedDeck deck;
    ASSERT_EQ(
        deck.Parse("*MATERIAL, NAME=M\n*CREEP\n1e-10, 3., 0.\n"
                   "*GASKET ELASTICITY\n100., 0., 20.\n*GASKET ELASTICITY, COMPONENT=MEMBRANE\n1.\n"
                   "*GASKET THICKNESS BEHAVIOR\n0.,0.\n0.1,50.,9\n"
                   "*UNIAXIAL TEST DATA\n1.0, x\n2.0, 0.5\n*HYPERELASTIC, MOONEY-RIVLIN\n1,2,3\n"),
        kDeckAccepted);
    deck.actions.EndOfDeck();
    const std::vector<abrMaterialData>& blocks = Blocks(deck);
    ASSERT_EQ(blocks.size(), 6u);
    EXPECT_EQ(blocks[0].GetKind(), MATERIAL_CREEP);
    EXPECT_EQ(ParameterText(blocks[0].Parameters(), PARAM_LAW), "STRAIN");
    EXPECT_EQ(blocks[1].GetKind(), MATERIAL_GASKET_ELASTICITY);
    EXPECT_EQ(blocks[2].GetKind(), MATERIAL_GASKET_MEMBRANE_ELASTICITY);
    // No DIRECTION: a loading block. A line of three fields reads the two the block takes.
    EXPECT_EQ(blocks[3].GetKind(), MATERIAL_GASKET_LOADING);
    EXPECT_EQ(blocks[3].Values(), (std::vector<double>{0.0, 0.0, 0.1, 50.0}));
    // The line with a field that is no number is left out, named.
    EXPECT_EQ(deck.Count("  ...ERROR : deck.inp, line 12: field 2, 'x', is not a number"), 1)
        << deck.out;
    EXPECT_EQ(blocks[4].Values(), (std::vector<double>{2.0, 0.5}));
    EXPECT_EQ(blocks[5].GetKind(), MATERIAL_HYPERELASTIC);
    EXPECT_EQ(blocks[5].Values(), (std::vector<double>{1.0, 2.0, 3.0}));
}

TEST(ModelDataLineReaders, AnEleventhUnloadingBlockIsDroppedAlone) {
    std::string deckText = "*MATERIAL, NAME=G\n";
    for (int i = 1; i <= 11; ++i) {
        deckText += "*GASKET THICKNESS BEHAVIOR, DIRECTION=UNLOADING\n" + std::to_string(i) + ".\n";
    }
    deckText += "*DENSITY\n7.\n";
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse(deckText), kDeckAccepted);
    deck.actions.EndOfDeck();
    const std::vector<abrMaterialData>& blocks = Blocks(deck);
    ASSERT_EQ(blocks.size(), 11u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(blocks[static_cast<std::size_t>(i)].GetKind(),
                  MATERIAL_GASKET_UNLOADING_FIRST + i);
    }
    EXPECT_EQ(blocks[10].GetKind(), MATERIAL_DENSITY);
    EXPECT_EQ(blocks[10].Values(), std::vector<double>{7.0});
    EXPECT_EQ(deck.Count("  ...WARNING : *GASKET THICKNESS BEHAVIOR unloading block 11 of the "
                         "material is skipped (ten are supported)"),
              1);
}

// One unloading block holds a curve for each closure at which unloading begins (its third
// field): a line whose third field differs begins the next curve, whatever its closure, and a
// curve of one line is a curve. Lines without that field begin the next curve where the closure
// drops. Each curve is a block of the next unloading kind. The third field is read where it is
// the curve's first closure (what the export writes for it), else named as not read.
TEST(ModelDataLineReaders, UnloadingCurvesEndWhereTheirClosureOfUnloadingChanges) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*MATERIAL, NAME=G\n"
                         "*GASKET THICKNESS BEHAVIOR, DIRECTION=UNLOADING\n"
                         "10., 0.05, 0.05\n50., 0.1, 0.05\n"
                         "20., 0.2, 0.2\n"
                         "60., 0.3, 0.3\n70., 0.25, 0.3\n"
                         "80., 0.4, 0.5\n"
                         "*GASKET THICKNESS BEHAVIOR, DIRECTION=UNLOADING\n"
                         "1., 0.1\n2., 0.2\n3., 0.15\n"
                         "*DENSITY\n7.\n"),
              kDeckAccepted);
    deck.actions.EndOfDeck();
    const std::vector<abrMaterialData>& blocks = Blocks(deck);
    const std::vector<std::vector<double>> curves = {{10.0, 0.05, 50.0, 0.1}, {20.0, 0.2},
                                                     {60.0, 0.3, 70.0, 0.25}, {80.0, 0.4},
                                                     {1.0, 0.1, 2.0, 0.2},    {3.0, 0.15}};
    ASSERT_EQ(blocks.size(), curves.size() + 1) << deck.out;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        EXPECT_EQ(blocks[i].GetKind(), MATERIAL_GASKET_UNLOADING_FIRST + static_cast<int>(i));
        EXPECT_EQ(blocks[i].Values(), curves[i]) << i;
    }
    EXPECT_EQ(blocks.back().GetKind(), MATERIAL_DENSITY);
    EXPECT_EQ(deck.Count("  ...WARNING : deck.inp, line 8: *GASKET THICKNESS BEHAVIOR data line: "
                         "field 3 ('0.5') is not read by the import"),
              1)
        << deck.out;
    EXPECT_EQ(deck.out.find("not read by the import"), deck.out.rfind("not read by the import"))
        << deck.out;
    EXPECT_EQ(deck.materials.Materials()[0].GasketUnloadingCurves(), curves);
}

TEST(ModelDataLineReaders, SurfaceTieAndInterferenceLines) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*SURFACE, NAME=TOP\nESET1\n7, S2\neset2,\n"
                         "*TIE, NAME=T1\nslave, master\n"
                         "*SURFACE INTERACTION, NAME=SI\n*SURFACE BEHAVIOR\n100., 200.\n"
                         "*STEP\n*CONTACT INTERFERENCE\nsa, sb, 0.01\n*END STEP\n"),
              kDeckAccepted);
    ASSERT_EQ(deck.surfaces.Count(), 1);
    const std::vector<abrSurfaceFace>& faces = deck.surfaces.At(1).Faces();
    ASSERT_EQ(faces.size(), 3u);
    EXPECT_EQ(faces[0].setName, "ESET1");
    EXPECT_EQ(faces[0].faceNumber, abrSurfaceFace::kNoFaceLabel);  // "S-1"
    EXPECT_EQ(faces[1].elementId, 7);
    EXPECT_EQ(faces[1].faceNumber, 2);
    EXPECT_EQ(faces[2].setName, "ESET2");
    ASSERT_EQ(deck.ties.Count(), 1);
    EXPECT_EQ(deck.ties.At(1).Slave(), "SLAVE");
    EXPECT_EQ(deck.ties.At(1).Master(), "MASTER");
    ASSERT_EQ(deck.interferences.Count(), 1);
    EXPECT_EQ(deck.interferences.At(1).firstSurface, "SB");
    EXPECT_EQ(deck.interferences.At(1).secondSurface, "SA");
    EXPECT_EQ(deck.interferences.At(1).value, 0.01);
}

// A tie or contact pair needs both surfaces: a line that names one sets neither, and the name
// it gives is named at its line, as is a name past the two.
TEST(ModelDataLineReaders, ASurfacePairLineGivenInPartOrPastItsTwoNamesIsNamed) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*TIE, NAME=T1\nslave,\n*TIE, NAME=T2\ns2, m2, extra\n"
                         "*SURFACE INTERACTION, NAME=I\n*CONTACT PAIR, INTERACTION=I\nonly\n"),
              kDeckAccepted);
    for (const char* line :
         {"  ...WARNING : deck.inp, line 2: *TIE data line: field 1 ('SLAVE') is not read by "
          "the import",
          "  ...WARNING : deck.inp, line 4: *TIE data line: field 3 ('EXTRA') is not read by "
          "the import",
          "  ...WARNING : deck.inp, line 7: *CONTACT PAIR data line: field 1 ('ONLY') is not "
          "read by the import"}) {
        EXPECT_EQ(deck.Count(line), 1) << line << deck.out;
    }
    ASSERT_EQ(deck.ties.Count(), 2);
    EXPECT_EQ(deck.ties.At(1).Slave(), "");
    EXPECT_EQ(deck.ties.At(2).Master(), "M2");
}

TEST(ModelDataLineReaders, SectionLines) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*SOLID SECTION, ELSET=E1, MATERIAL=M\n1.5,\n"
                         "*SOLID SECTION, ELSET=E2, MATERIAL=M, COMPOSITE\n"
                         "0.1, 3, STEEL, 45.\n0.2,, STEEL, ORI\n0.3, 3\n"
                         "*BEAM SECTION, ELSET=B1, MATERIAL=M, SECTION=RECT\n0.1, 0.2\n"
                         "0., 1., 0.\n5, 6\n"
                         "*BEAM GENERAL SECTION, ELSET=B2, SECTION=GENERAL\n1.,2.,3.,4.,5.,,7.\n"
                         "0.,0.,1.\n210000., 80000.\n"),
              kDeckAccepted);
    ASSERT_EQ(deck.sections.Count(), 4);
    EXPECT_EQ(deck.sections.At(0).Values(), std::vector<double>{1.5});
    const abrSection composite = deck.sections.At(1);
    ASSERT_EQ(composite.LayerCount(), 2);
    EXPECT_EQ(composite.LayerAt(0).Angle(), 45.0);
    // A blank field is read as blank, never filled from the next: points 0 (the solver's own).
    EXPECT_EQ(composite.LayerAt(1).IntegrationPoints(), 0);
    EXPECT_EQ(composite.LayerAt(1).GetMaterial(), "STEEL");
    EXPECT_EQ(composite.LayerAt(1).GetOrientation(), "ORI");
    EXPECT_EQ(deck.Count("  ...ERROR : deck.inp, line 6: the layer names no material (third "
                         "field)"),
              1)
        << deck.out;
    const abrSection beam = deck.sections.At(2);
    EXPECT_EQ(beam.Values(), (std::vector<double>{0.1, 0.2}));
    double direction[3];
    beam.GetDirection(direction);
    EXPECT_EQ(direction[1], 1.0);
    int integers[3];
    beam.GetIntegerData(integers);
    EXPECT_EQ(integers[0], 5);
    EXPECT_EQ(integers[1], 6);
    EXPECT_EQ(integers[2], 0);
    const abrSection general = deck.sections.At(3);
    EXPECT_EQ(general.Values(), (std::vector<double>{1, 2, 3, 4, 5, 0, 7}));
    general.GetDirection(direction);
    EXPECT_EQ(direction[2], 1.0);
    // The section's own E and G: kept as its material line (the upload holds them against the
    // material the host's beam takes), never named by the reader.
    ASSERT_EQ(general.MaterialLines().size(), 1u);
    EXPECT_EQ(general.MaterialLines()[0].values, (std::vector<double>{210000., 80000.}));
    EXPECT_EQ(deck.out.find("*BEAM GENERAL SECTION data line"), std::string::npos) << deck.out;
}

TEST(ModelDataLineReaders, InitialTemperature) {
    ParsedDeck deck;
    // Line 1 to 4: the node sets ALL and TOP.
    const std::string sets = "*NODE, NSET=ALL\n1, 0., 0., 0.\n*NSET, NSET=TOP\n1\n";
    ASSERT_EQ(deck.Parse(sets + "*INITIAL CONDITIONS, TYPE=TEMPERATURE\nALL, 293.\n"),
              kDeckAccepted);
    EXPECT_EQ(deck.fields.initialTemperature, 293.0);
    ParsedDeck other;
    ASSERT_EQ(other.Parse(sets + "*INITIAL CONDITIONS, TYPE=STRESS\nALL, 293.\n"), kDeckAccepted);
    EXPECT_EQ(other.fields.initialTemperature, -777777.0);  // still unset
    // A gradient through a shell or beam (the third or fourth field) is named; 0 says nothing.
    ParsedDeck graded;
    ASSERT_EQ(graded.Parse(sets + "*INITIAL CONDITIONS, TYPE=TEMPERATURE\nALL, 293., 0.\n"
                                  "TOP, 293., 0., 5.\n"),
              kDeckAccepted);
    EXPECT_EQ(graded.fields.initialTemperature, 293.0);
    EXPECT_EQ(graded.Count("  ...WARNING : deck.inp, line 6"), 0) << graded.out;
    EXPECT_EQ(graded.Count("  ...WARNING : deck.inp, line 7: *INITIAL CONDITIONS data line: "
                           "field 3, 4 ('0.', '5.') is not read by the import"),
              1)
        << graded.out;
}

// The host holds one initial temperature for every node: it keeps the deck's when the lines give
// one temperature to every node the deck defines (node numbers and sets together); lines that
// leave nodes at the solver's 0, or give another temperature, keep 0, and each temperature
// other than 0 is named as a field not read.
TEST(ModelDataLineReaders, InitialTemperatureOfEveryNodeOrNone) {
    const std::string nodes =
        "*NODE, NSET=ALL\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 2., 0., 0.\n*NSET, NSET=PART\n1, 2\n"
        "*INITIAL CONDITIONS, TYPE=TEMPERATURE\n";
    const std::string named = ": *INITIAL CONDITIONS data line: field 2 (";
    const struct {
        const char* lines;
        double kept;
        std::vector<std::string> named;
    } cases[] = {
        {"ALL, 20.\n", 20.0, {}},
        {"PART, 20.\n3, 20.\n", 20.0, {}},
        {"PART, 20.\n",
         0.0,
         {"line 8" + named +
          "'20.') is not read by the import: the host holds one initial "
          "temperature for every node, and the deck's lines leave nodes at "
          "the solver's 0: the model comes back starting at 0"}},
        {"ALL, 0.\nPART, 50.\n",
         0.0,
         {"line 9" + named +
          "'50.') is not read by the import: the host holds one initial "
          "temperature for every node, and the deck's lines give nodes "
          "different ones: the model comes back starting at 0"}},
        // A blank or missing temperature is 0, as the solver reads it, never an earlier line's.
        {"ALL\n", 0.0, {}},
        {"ALL,\n", 0.0, {}},
        // A later line replaces an earlier one for its nodes, as the solver takes it: every node
        // starts at the later line's temperature, within a block or across blocks.
        {"ALL, 20.\nALL, , 0.\n", 0.0, {}},
        {"ALL, 50.\n*INITIAL CONDITIONS, TYPE=TEMPERATURE\nALL, 70.\n", 70.0, {}},
        {"ALL, 50.\nPART, 70.\n3, 70.\n", 70.0, {}},
        // A set named again: its last line gives its nodes their start, whatever came between.
        {"ALL, 50.\nALL, 60.\nPART, 50.\nALL, 70.\n", 70.0, {}},
        {"ALL, 50.\nPART, 70.\n3, 70.\nALL, 50.\nPART, 70.\n",
         0.0,
         {"line 11" + named +
              "'50.') is not read by the import: the host holds one initial "
              "temperature for every node, and the deck's lines give nodes "
              "different ones: the model comes back starting at 0",
          "line 12" + named +
              "'70.') is not read by the import: the host holds one initial "
              "temperature for every node, and the deck's lines give nodes "
              "different ones: the model comes back starting at 0"}},
        {"ALL, 50.\nPART, 70.\n",
         0.0,
         {"line 8" + named +
              "'50.') is not read by the import: the host holds one initial "
              "temperature for every node, and the deck's lines give nodes "
              "different ones: the model comes back starting at 0",
          "line 9" + named +
              "'70.') is not read by the import: the host holds one initial "
              "temperature for every node, and the deck's lines give nodes "
              "different ones: the model comes back starting at 0"}},
    };
    for (const auto& c : cases) {
        ParsedDeck deck;
        ASSERT_EQ(deck.Parse(nodes + c.lines), kDeckAccepted) << c.lines;
        EXPECT_EQ(deck.fields.initialTemperature, c.kept) << c.lines;
        std::vector<std::string> warnings;
        std::istringstream out(deck.out);
        for (std::string line; std::getline(out, line);) {
            if (line.rfind("  ...WARNING : deck.inp, ", 0) == 0) {
                warnings.push_back(ParsedDeck::WithoutFate(line.substr(25)));
            }
        }
        EXPECT_EQ(warnings, c.named) << c.lines;
    }
    // A line whose target is blank names no node (ccx stops on it): left out and named.
    ParsedDeck blank;
    ASSERT_EQ(blank.Parse(nodes + ", 20.\n"), kDeckAccepted);
    EXPECT_EQ(
        blank.Count("  ...ERROR : deck.inp, line 8: field 1 is blank: it names no node or set"), 1)
        << blank.out;
    EXPECT_EQ(blank.fields.initialTemperature, -777777.0);  // still unset
}

}  // namespace

namespace {

// Every block whose data line the solver needs, planted without one after a line of its own
// parameters (a NAME or ELSET where the block takes one): named at its keyword line and left
// out, whatever follows it.
TEST(RequiredDataLines, ABlockWithoutItsDataLineIsNamedAtItsKeywordLine) {
    const KeywordActionTable& table = KeywordActions::Table();
    int planted = 0;
    for (int b = 0; b < kDeckBlockCount; ++b) {
        const DeckBlock block = static_cast<DeckBlock>(b);
        if (!table.NeedsDataLine(block)) {
            continue;
        }
        ++planted;
        const std::string keyword = DeckBlockName(block);
        SCOPED_TRACE(keyword);
        const std::string parameters =
            block == DeckBlock::Orientation         ? ", NAME=OR"
            : block == DeckBlock::Transform         ? ", NSET=N"
            : block == DeckBlock::SurfaceBehavior   ? ", PRESSURE-OVERCLOSURE=LINEAR"
            : block == DeckBlock::Viscoelastic      ? ", TIME=PRONY"
            : block == DeckBlock::KinematicCoupling ? ", REF NODE=1"
            : block == DeckBlock::Element           ? ", TYPE=C3D8"
            : block == DeckBlock::BeamSection       ? ", ELSET=E, MATERIAL=M, SECTION=RECT"
            : block == DeckBlock::SolidSection || block == DeckBlock::ShellSection ||
                    block == DeckBlock::MembraneSection
                ? ", ELSET=E, MATERIAL=M"
            : keyword.find("SECTION") != std::string::npos || block == DeckBlock::Mass ||
                    block == DeckBlock::RotaryInertia || block == DeckBlock::Spring
                ? ", ELSET=E"
                : "";
        ParsedDeck deck;
        ASSERT_EQ(deck.Parse("*NODE, NSET=N\n1, 0., 0., 0.\n*MATERIAL, NAME=M\n" + keyword +
                             parameters + "\n*DENSITY\n7.8e-9\n"),
                  kDeckAccepted)
            << deck.out;
        deck.actions.EndOfDeck();
        EXPECT_EQ(deck.Count("  ...WARNING : deck.inp, line 4: " + keyword +
                             " has no data line, which the solver needs: the block is left out"),
                  1)
            << deck.out;
        // Nothing is made of it: the material holds the density alone, no section is stored.
        ASSERT_EQ(deck.materials.Count(), 1);
        ASSERT_EQ(deck.materials.Materials()[0].Blocks().size(), 1u);
        EXPECT_EQ(deck.materials.Materials()[0].Blocks()[0].GetKind(), MATERIAL_DENSITY);
        EXPECT_EQ(deck.sections.Count(), 0);
        EXPECT_EQ(deck.sections.OrientationCount(), 0);
        EXPECT_EQ(deck.nodes.TransformCount(), 0);
    }
    EXPECT_GT(planted, 0);
}

// A viscoelastic definition whose values come in test data blocks has no lines of its own; one
// that takes rows says nothing without them.
TEST(RequiredDataLines, AViscoelasticBlockNeedsLinesByItsDefinition) {
    for (const auto& [parameters, named] :
         {std::make_pair(", TIME=CREEP TEST DATA", false), std::make_pair(", TIME=PRONY", true),
          std::make_pair(", FREQUENCY=TABULAR", true)}) {
        SCOPED_TRACE(parameters);
        ParsedDeck deck;
        ASSERT_EQ(deck.Parse(std::string("*MATERIAL, NAME=M\n*VISCOELASTIC") + parameters +
                             "\n*DENSITY\n7.8e-9\n"),
                  kDeckAccepted);
        EXPECT_EQ(deck.out.find("*VISCOELASTIC has no data line") != std::string::npos, named)
            << deck.out;
    }
}

// A spring whose lines end before its stiffness makes no spring.
TEST(RequiredDataLines, ASpringWithoutItsStiffnessIsNamedAtItsKeywordLine) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*MATERIAL, NAME=M\n*SPRING, ELSET=E\n1\n"), kDeckAccepted);
    deck.actions.EndOfDeck();
    // (The keyword's line as the import numbers it is checked by the round trip.)
    EXPECT_NE(deck.out.find("*SPRING gives no stiffness, which the solver needs: the block is left "
                            "out"),
              std::string::npos)
        << deck.out;
    EXPECT_EQ(deck.sections.Count(), 0);
}

}  // namespace

namespace {

// A line that gives the block's data line but leaves blank the value the solver needs: named,
// and nothing is made of it (never a modulus, thickness or mass of 0).
TEST(RequiredDataLines, AValueTheSolverNeedsLeftBlankIsNamed) {
    struct Case {
        const char* deck;
        const char* named;
    };
    const Case cases[] = {
        {"*MATERIAL, NAME=M\n*ELASTIC\n, 0.3\n",
         "line 3: field 1 is blank or missing: the solver needs the first 2 values of the row"},
        {"*MATERIAL, NAME=M\n*ELASTIC\n210000.\n",
         "line 3: field 2 is blank or missing: the solver needs the first 2 values of the row"},
        {"*SHELL SECTION, ELSET=E, MATERIAL=M\n, 5\n",
         "*SHELL SECTION gives no thickness, which the solver needs: the block is left out"},
        {"*MASS, ELSET=E\n, 2.\n",
         "*MASS gives no mass, which the solver needs: the block is left out"},
        {"*ROTARY INERTIA, ELSET=E\n, ,\n",
         "*ROTARY INERTIA gives no moments of inertia, which the solver needs: the block is left "
         "out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deck);
        ParsedDeck deck;
        ASSERT_EQ(deck.Parse(c.deck), kDeckAccepted) << deck.out;
        deck.actions.EndOfDeck();
        EXPECT_NE(deck.out.find(c.named), std::string::npos) << deck.out;
        EXPECT_EQ(deck.sections.Count(), 0);
        for (const abrMaterial& material : deck.materials.Materials()) {
            for (const abrMaterialData& block : material.Blocks()) {
                EXPECT_TRUE(block.Values().empty()) << deck.out;
            }
        }
    }
}

}  // namespace

namespace {

// An amplitude line as the solver reads it (measured in ccx): the line ends at its first blank
// time, a field after it named; a blank or missing value is 0.
TEST(DataLineShapes, AnAmplitudeLineEndsAtItsBlankTimeAndReadsABlankValueAs0) {
    struct Case {
        const char* line;
        std::vector<double> values;
        const char* named;  // a field named as not read, or null
    };
    const Case cases[] = {
        {"0., 0., , 1.", {0., 0., 1., 1.}, "field 4 ('1.') is not read by the import"},
        {"0., , 0.5, 1.", {0., 0., 0.5, 1., 1., 1.}, nullptr},
        {"0., 0.5, 0.5,", {0., 0.5, 0.5, 0., 1., 1.}, nullptr},
        {"0., 0.5, 0.5", {0., 0.5, 0.5, 0., 1., 1.}, nullptr},
        {"0., 0.5, 0.5, , 0.8, 2.", {0., 0.5, 0.5, 0., 0.8, 2., 1., 1.}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ParsedDeck amplitude;
        ASSERT_EQ(amplitude.Parse(std::string("*AMPLITUDE, NAME=A\n") + c.line + "\n1., 1.\n"),
                  kDeckAccepted);
        EXPECT_EQ(amplitude.history.AmplitudeValues("A"), c.values);
        EXPECT_EQ(amplitude.Fated(PelmorOrvia::Fate::kLeftOut), 0) << amplitude.out;
        if (c.named != nullptr) {
            EXPECT_EQ(
                amplitude.Count(std::string("  ...WARNING : deck.inp, line 2: *AMPLITUDE data "
                                            "line: ") +
                                c.named),
                1)
                << amplitude.out;
        } else {
            EXPECT_EQ(amplitude.out.find("WARNING"), std::string::npos) << amplitude.out;
        }
    }
}

}  // namespace

namespace {

// Every table whose rows go by temperature, its rows out of order: ccx takes the rows as given
// (the first row for any temperature below the second's), the host holds them sorted, so the row
// whose temperature falls below the row before it (at the same field variables) is named at its
// line. Rows that run up, or fall at another field variable, are not.
TEST(ModelDataLineReaders, ATableRowBelowTheTemperatureBeforeItIsNamed) {
    const struct {
        const char* label;
        const char* block;
        int named;  // the line of the row named (the *MATERIAL line is 1), 0 for none
    } cases[] = {
        {"elastic", "*ELASTIC\n200000., 0.3, 100.\n100000., 0.3, 20.\n", 4},
        {"elastic, rising", "*ELASTIC\n100000., 0.3, 20.\n200000., 0.3, 100.\n", 0},
        {"elastic, engineering constants (rows of two lines)",
         "*ELASTIC, TYPE=ENGINEERING CONSTANTS\n1., 2., 3., 0.1, 0.1, 0.1, 1., 1.\n1., 100.\n"
         "1., 2., 3., 0.1, 0.1, 0.1, 1., 1.\n1., 20.\n",
         5},
        {"elastic, orthotropic",
         "*ELASTIC, TYPE=ORTHO\n1., 0.1, 1., 0.1, 0.1, 1., 1., 1.\n1., 100.\n"
         "1., 0.1, 1., 0.1, 0.1, 1., 1., 1.\n1., 20.\n",
         5},
        {"conductivity", "*CONDUCTIVITY\n50., 100.\n45., 20.\n", 4},
        {"conductivity, orthotropic",
         "*CONDUCTIVITY, TYPE=ORTHO\n1., 2., 3., 100.\n1., 2., 3., 20.\n", 4},
        {"density", "*DENSITY\n7.8e-9, 100.\n7.9e-9, 20.\n", 4},
        {"expansion", "*EXPANSION\n2.4e-5, 100.\n1.2e-5, 20.\n", 4},
        {"specific heat", "*SPECIFIC HEAT\n5e8, 100.\n4e8, 20.\n", 4},
        {"plastic curves", "*PLASTIC\n200., 0., 100.\n250., 0.1, 100.\n300., 0., 20.\n", 5},
        {"plastic, one curve", "*PLASTIC\n200., 0.\n250., 0.1\n", 0},
        {"creep", "*CREEP\n1e-10, 3., 0., 100.\n1e-11, 3., 0., 20.\n", 4},
        {"fail stress",
         "*FAIL STRESS\n1., 1., 1., 1., 1., 0., 0., 100.\n1., 1., 1., 1., 1., 0., 0., 20.\n", 4},
        {"a field variable apart", "*DENSITY, DEPENDENCIES=1\n7.8e-9, 100., 1.\n7.9e-9, 20., 2.\n",
         0},
        {"at one field variable", "*DENSITY, DEPENDENCIES=1\n7.8e-9, 100., 1.\n7.9e-9, 20., 1.\n",
         4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ParsedDeck deck;
        ASSERT_EQ(deck.Parse(std::string("*MATERIAL, NAME=M\n") + c.block), kDeckAccepted);
        deck.actions.EndOfDeck();
        const std::string named =
            "the row's temperature 20 is below the temperature 100 of the row";
        int count = 0;
        std::istringstream out(deck.out);
        for (std::string line; std::getline(out, line);) {
            if (line.find(named) != std::string::npos) {
                ++count;
                EXPECT_NE(line.find("deck.inp, line " + std::to_string(c.named) + ": "),
                          std::string::npos)
                    << line;
            }
        }
        EXPECT_EQ(count, c.named != 0 ? 1 : 0) << deck.out;
    }
}

}  // namespace
