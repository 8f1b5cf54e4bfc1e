/*
 * Runs small material decks through the importer and compares the attributes and tables that land
 * in the model's material manager. The tests pass a deck to Upload, which parses it, uploads it
 * and hands back the attributes of the single material it yields; property names then select a
 * number or a Table. Decks with one data row are expected to give plain numbers, while rows at two
 * temperatures give tables of temperature and value. Expected anisotropic values come from the
 * position of an entry in kStiffnesses or kConductivities, and expected orthotropic ones from Ply,
 * which can write itself as stiffnesses or as constants. A test that uploads more than one deck
 * calls FreshModel in between.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "MaterialDeckFixture.h"
#include "import/AbaqusImporter.h"
#include "import/UploadOperation.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/properties/MaterialIterator.h"
#include "pelmor_api/properties/MaterialManager.h"
#include "pelmor_api/units/UnitsConverter.h"
#include "pelmor_api/values/Table.h"

using PelmorOrvia::Attributes;
using PelmorOrvia::Table;
using Points = std::vector<std::vector<double>>;

namespace {

// Expected from GetDouble for a property that the material type lists but the deck leaves out.
// This differs from an absent attribute, for which the tests expect Has to be false.
constexpr double kUnset = -777777.0;

// The 21 anisotropic stiffnesses in data order, with the host property and mirror of each.
struct Stiffness {
    const char* property;
    // Name of the same term with its indices swapped, or null for a diagonal term, which has no
    // counterpart.
    const char* mirror;
};
// The order matters: the tests count upwards while looping, so entry n is expected to hold the
// n-th value of the data. G32 is fifth, so it and its mirror G23 both expect 5 from
// AnisotropicLine(1.0, ...). Moving an entry breaks the expected values.
const Stiffness kStiffnesses[] = {
    {"ShearModulus", nullptr},
    {"ShearModulus2", "G12"},
    {"G22", nullptr},
    {"ShearModulus3", "G13"},
    {"G32", "G23"},
    {"G33", nullptr},
    {"ShearModulus4", "G14"},
    {"G42", "G24"},
    {"G43", "G34"},
    {"G44", nullptr},
    {"ShearModulus5", "G15"},
    {"G52", "G25"},
    {"G53", "G35"},
    {"G54", "G45"},
    {"G55", nullptr},
    {"ShearModulus6", "G16"},
    {"G62", "G26"},
    {"G63", "G36"},
    {"G64", "G46"},
    {"G65", "G56"},
    {"G66", nullptr},
};

// The six anisotropic conductivities in data order, with the mirrors of constants.
const Stiffness kConductivities[] = {
    {"ThermalConductivity", nullptr},
    {"ThermalConductivity21", "ThermalConductivity2"},
    {"ThermalConductivity22", nullptr},
    {"ThermalConductivity31", "ThermalConductivity3"},
    {"ThermalConductivity32", "ThermalConductivity23"},
    {"ThermalConductivity33", nullptr},
};

// The 21 values 1 .. 21 followed by a temperature, over three data lines (8, 8, 6 values).
std::string AnisotropicLine(double scale, double temperature) {
    std::string text;
    for (int v = 1; v <= 21; ++v) {
        // Breaks the line after the 8th and 16th values. The 21st is followed by a comma instead,
        // so the temperature joins values 17 to 21 as the sixth field of the last line.
        text += std::to_string(v * scale) + (v == 8 || v == 16 ? ",\n" : ", ");
    }
    return text + std::to_string(temperature) + "\n";
}

class DirectionalMaterialsTest : public MaterialDeckFixture {
  protected:
    // The returned reference reads from the current model's manager, so fetch it again after
    // FreshModel. The checks are EXPECT because the ASSERT macros return without a value and would
    // not compile in a function that returns a reference.
    const Attributes& Upload(const std::string& materials) {
        Parse(materials);
        EXPECT_EQ(PelmorOrvia::UploadMaterials(*importer), 0);
        EXPECT_EQ(model->GetMaterialManager().NumMaterials(), 1);
        return model->GetMaterialManager().cache(0, 0);
    }
    std::string TypeOfFirst() {
        // A new iterator is read without being advanced, so the answer concerns the material it
        // starts on.
        return PelmorOrvia::MaterialIterator(model->GetMaterialManager()).GetType();
    }
};

}  // namespace

TEST_F(DirectionalMaterialsTest, EngineeringConstantsAtOneTemperatureAreConstants) {
    // Nine constants are followed by 25, the temperature of the only row. A single row yields
    // numbers instead of tables, and its temperature is not taken as ReferenceTemperature, which
    // is expected to stay kUnset.
    const Attributes& attributes = Upload(
        "*MATERIAL, NAME=PLY\n*ELASTIC, TYPE=ENGINEERING CONSTANTS\n"
        "100., 200., 300., 0.1, 0.2, 0.3, 10., 20.,\n30., 25.\n*DENSITY\n1.5\n");
    EXPECT_EQ(TypeOfFirst(), "OrthotropicMaterial");
    const std::pair<const char*, double> expected[] = {
        {"MassDensity", 1.5},
        {"ReferenceTemperature", kUnset},
        {"SpecificHeat", kUnset},
        {"YoungsModulus", 100.},
        {"YoungsModulus2", 200.},
        {"YoungsModulus3", 300.},
        {"PoissonsRatio", 0.1},
        {"PoissonsRatio2", 0.2},
        {"PoissonsRatio3", 0.3},
        {"ShearModulus", 10.},
        {"ShearModulus2", 20.},
        {"ShearModulus3", 30.},
        {"ThermalConductivity", kUnset},
        {"ThermalConductivity2", kUnset},
        {"ThermalConductivity3", kUnset},
        {"ThermalExpansion", kUnset},
        {"ThermalExpansion2", kUnset},
        {"ThermalExpansion3", kUnset},
    };
    // Equals the number of names listed above, so together with the loop it rules out any
    // additional attribute.
    EXPECT_EQ(attributes.Size(), 18);
    for (const auto& [name, value] : expected) {
        // Properties with data and those at kUnset are expected to carry the same type code.
        EXPECT_EQ(attributes.GetType(name), 5) << name;
        EXPECT_EQ(attributes.GetDouble(name), value) << name;
    }
    EXPECT_FALSE(attributes.Has("Yield"));
    EXPECT_FALSE(attributes.Has("RefTemp"));
}

// Engineering constants of an orthotropic ply and the stiffness terms a TYPE=ORTHO line gives
// for them: the inverse of the normal compliance, D1212 = G12, D1313 = G13, D2323 = G23.
struct Ply {
    double e1, e2, e3, nu12, nu13, nu23, g12, g13, g23;

    // Poisson's ratios are left alone while the moduli are multiplied, so every stiffness term
    // scales by the same factor. Scaled(0.5) turns e1 = 100000 into 50000 and keeps nu12 = 0.3.
    Ply Scaled(double factor) const {
        return {e1 * factor, e2 * factor,  e3 * factor,  nu12,        nu13,
                nu23,        g12 * factor, g13 * factor, g23 * factor};
    }
    // D1111, D1122, D2222, D1133, D2233, D3333, D1212, D1313, D2323.
    std::vector<double> Stiffness() const {
        // Symmetric compliance of the three normal directions. The ratios are divided by the
        // modulus of their first index, so nu12 goes with e1 and nu23 with e2; pairing them
        // otherwise would describe another material.
        const double s[3][3] = {{1 / e1, -nu12 / e1, -nu13 / e1},
                                {-nu12 / e1, 1 / e2, -nu23 / e2},
                                {-nu13 / e1, -nu23 / e2, 1 / e3}};
        // Taking the next two rows and columns cyclically builds the sign into the cofactor, so no
        // separate alternating factor is needed. For (0, 1) it gives s12 * s20 - s10 * s22.
        const auto cofactor = [&s](int r, int c) {
            const int r1 = (r + 1) % 3, r2 = (r + 2) % 3, c1 = (c + 1) % 3, c2 = (c + 2) % 3;
            return s[r1][c1] * s[r2][c2] - s[r1][c2] * s[r2][c1];
        };
        const double det =
            s[0][0] * cofactor(0, 0) + s[0][1] * cofactor(0, 1) + s[0][2] * cofactor(0, 2);
        // The inverse is the transposed cofactor matrix over the determinant, hence the swapped
        // indices. For the ply 100000, 50000, 20000 with ratios 0.3, 0.25, 0.2, cofactor(0, 0) is
        // 9.84e-10 and det is 9.205e-15, which makes D1111 about 106898.
        const auto d = [&](int r, int c) { return cofactor(c, r) / det; };
        return {d(0, 0), d(0, 1), d(1, 1), d(0, 2), d(1, 2), d(2, 2), g12, g13, g23};
    }
    // One row of a TYPE=ORTHO block: eight terms, then D2323, the temperature and the field
    // variables given.
    std::string OrthoRow(double temperature, const std::string& fieldVariables = "") const {
        const std::vector<double> d = Stiffness();
        std::string text;
        char value[40];
        for (std::size_t i = 0; i < d.size(); ++i) {
            // Seventeen significant digits let a double survive the trip through text unchanged,
            // so the deck adds no rounding of its own to the comparison.
            std::snprintf(value, sizeof value, "%.17g", d[i]);
            text += value;
            // The eighth term ends the first data line; D2323 opens the second and is followed by
            // the temperature.
            text += i == 7 ? ",\n" : ", ";
        }
        std::snprintf(value, sizeof value, "%g", temperature);
        // The field variables are appended directly after the temperature, so a non-empty argument
        // has to begin with its own comma.
        return text + value + fieldVariables + "\n";
    }
    // The same row as engineering constants.
    std::string ConstantsRow(double temperature) const {
        char text[400];
        // The moduli are written with 17 digits because scaling may give them long fractions. The
        // shorter %g keeps six digits, enough for ratios such as 0.25 and for whole temperatures.
        std::snprintf(text, sizeof text,
                      "%.17g, %.17g, %.17g, %g, %g, %g, %.17g, %.17g,\n%.17g, %g\n", e1, e2, e3,
                      nu12, nu13, nu23, g12, g13, g23, temperature);
        return text;
    }
};

// The same two plies are written as stiffness rows, as stiffness rows with field variables and as
// engineering constants; all three must come back as the same nine tables. The stiffness cases
// therefore check the inversion back to moduli and ratios.
TEST_F(DirectionalMaterialsTest, EveryRowOfAnOrthotropicBlockGivesItsEngineeringConstants) {
    const Ply cold{100000., 50000., 20000., 0.3, 0.25, 0.2, 4000., 3000., 2000.};
    const Ply hot = cold.Scaled(0.5);
    const struct {
        const char* name;
        std::string block;
    } cases[] = {
        {"two temperatures",
         "*ELASTIC, TYPE=ORTHOTROPIC\n" + cold.OrthoRow(20.) + hot.OrthoRow(100.)},
        // The second line of a row holds D2323, the temperature and up to six field variables:
        // eight fields that are not the start of a row.
        {"six field variables", "*ELASTIC, TYPE=ORTHO, DEPENDENCIES=6\n" +
                                    cold.OrthoRow(20., ", 0., 0., 0., 0., 0., 0.") +
                                    hot.OrthoRow(100., ", 0., 0., 0., 0., 0., 0.")},
        {"engineering constants", "*ELASTIC, TYPE=ENGINEERING CONSTANTS\n" +
                                      cold.ConstantsRow(20.) + hot.ConstantsRow(100.)},
    };
    // Pairs each property with the Ply member it must reproduce, so one loop can read the expected
    // value from both cold and hot through the member pointer.
    const struct {
        const char* property;
        double Ply::*value;
    } columns[] = {
        {"YoungsModulus", &Ply::e1},    {"YoungsModulus2", &Ply::e2},
        {"YoungsModulus3", &Ply::e3},   {"PoissonsRatio", &Ply::nu12},
        {"PoissonsRatio2", &Ply::nu13}, {"PoissonsRatio3", &Ply::nu23},
        {"ShearModulus", &Ply::g12},    {"ShearModulus2", &Ply::g13},
        {"ShearModulus3", &Ply::g23},
    };
    for (const auto& c : cases) {
        // The messages below name only the column, so the trace adds which deck failed.
        SCOPED_TRACE(c.name);
        // Upload expects exactly one material in the manager, so each case starts on an empty
        // model.
        FreshModel();
        const Attributes& attributes = Upload("*MATERIAL, NAME=PLY\n" + c.block);
        for (const auto& column : columns) {
            const Points rows = RowsOf(attributes.GetTable(column.property));
            // ASSERT stops the test here, because the loop below indexes both rows.
            ASSERT_EQ(rows.size(), 2u) << column.property;
            const double expected[2] = {cold.*column.value, hot.*column.value};
            const double temperatures[2] = {20., 100.};
            for (std::size_t r = 0; r < 2; ++r) {
                ASSERT_EQ(rows[r].size(), 2u) << column.property;
                EXPECT_EQ(rows[r][0], temperatures[r]) << column.property;
                // The tolerance is relative, since recovering constants from stiffnesses involves
                // rounding: 1e-4 for a modulus of 100000, but 2e-10 for a ratio of 0.2.
                // Temperatures are only read, so they must match exactly.
                EXPECT_NEAR(rows[r][1], expected[r], 1e-9 * expected[r])
                    << column.property << " row " << r + 1;
            }
        }
    }
}

TEST_F(DirectionalMaterialsTest, OrthotropicTablesAreNamedAfterTheReaderLabel) {
    const Attributes& attributes = Upload(
        "*MATERIAL, NAME=PLY\n*ELASTIC, TYPE=ORTHO\n1., 2., 3., 4., 5., 6., 7., 8.,\n9.\n"
        "*EXPANSION, TYPE=ORTHO\n1e-5, 2e-5, 3e-5, 20.\n"
        "2e-5, 3e-5, 4e-5, 100.\n");
    const Table* second = attributes.GetTable("ThermalExpansion2");
    ASSERT_NE(second, nullptr);
    // The table name contains a space that the attribute name ThermalExpansion2 lacks. In the
    // anisotropic tests below, the table name is built from the attribute name itself.
    EXPECT_EQ(second->GetName(), "Table_Thermal Expansion2__1");
    EXPECT_EQ(second->GetIndependentQuantity(0), 3);
    EXPECT_EQ(second->GetDependentQuantity(0), 35);
    // The second value of each expansion row, paired with the temperature that ends the row.
    EXPECT_EQ(RowsOf(second), (Points{{20, 2e-5}, {100, 3e-5}}));
    EXPECT_EQ(RowsOf(attributes.GetTable("ThermalExpansion3")), (Points{{20, 3e-5}, {100, 4e-5}}));
}

TEST_F(DirectionalMaterialsTest, OrthotropicFailureLimitsAndAFiniteTsaiWuInteractionOnly) {
    struct Case {
        const char* name;
        const char* block;
        std::vector<std::pair<const char*, double>> set;
        // Names that must be missing altogether, as opposed to present with kUnset.
        std::vector<const char*> unset;
    };
    // The expected interaction is the sixth value over the square root of the product of the four
    // normal limits: 100 * -80 * 50 * -40 = 16000000, whose root is 4000, and 0.5 / 4000 =
    // 0.000125. A negative product has no real root and a zero limit would divide by zero; in
    // those cases the limits are still expected but the interaction is not. The first case stops
    // after four values, so shear and interaction are both absent.
    const Case cases[] = {
        {"four stress values",
         "*FAIL STRESS\n100., -80., 50., -40.\n",
         {{"MaxStressTension", 100.},
          {"MaxStressCompression", -80.},
          {"MaxStressTension2", 50.},
          {"MaxStressCompress2", -40.}},
         {"MaxInPlaneShearStress", "TsaiWuInteraction"}},
        {"interaction",
         "*FAIL STRESS\n100., -80., 50., -40., 30., 0.5\n",
         {{"MaxInPlaneShearStress", 30.}, {"TsaiWuInteraction", 0.000125}},
         {}},
        {"negative product",
         "*FAIL STRESS\n100., -80., 50., 40., 30., 0.5\n",
         {{"MaxStressCompress2", 40.}},
         {"TsaiWuInteraction"}},
        {"zero limit",
         "*FAIL STRESS\n100., 0., 50., -40., 30., 0.5\n",
         {{"MaxStressCompression", 0.}},
         {"TsaiWuInteraction"}},
        {"strains",
         "*FAIL STRAIN\n0.01, 0.02, 0.03, 0.04, 0.05\n",
         {{"MaxStrainTension", 0.01},
          {"MaxStrainCompression", 0.02},
          {"MaxStrainTension2", 0.03},
          {"MaxStrainCompression2", 0.04},
          {"MaxInPlaneShearStrain", 0.05}},
         {"MaxStressTension"}},
    };
    for (const Case& c : cases) {
        FreshModel();
        const Attributes& attributes =
            Upload(std::string("*MATERIAL, NAME=PLY\n*ELASTIC, TYPE=ORTHO\n"
                               "1., 2., 3., 4., 5., 6., 7., 8.,\n9.\n") +
                   c.block);
        for (const auto& [name, value] : c.set) {
            EXPECT_NEAR(attributes.GetDouble(name), value, 1e-12) << c.name << " " << name;
        }
        for (const char* name : c.unset) {
            EXPECT_FALSE(attributes.Has(name)) << c.name << " " << name;
        }
    }
}

// One row at one temperature gives numbers, and each off-diagonal term appears under both of its
// names. Both loops derive the expected value from the entry's position, so the conductivities
// restart at 1.
TEST_F(DirectionalMaterialsTest, AnisotropicConstantsFillTheWholeSymmetricMatrix) {
    const Attributes& attributes =
        Upload("*MATERIAL, NAME=CRYSTAL\n*ELASTIC, TYPE=ANISOTROPIC\n" + AnisotropicLine(1.0, 20.) +
               "*CONDUCTIVITY, TYPE=ANISO\n1., 2., 3., 4., 5., 6.\n");
    EXPECT_EQ(TypeOfFirst(), "AnisotropicMaterial");
    int value = 0;
    for (const Stiffness& s : kStiffnesses) {
        ++value;
        EXPECT_EQ(attributes.GetDouble(s.property), value) << s.property;
        if (s.mirror != nullptr) {
            EXPECT_EQ(attributes.GetDouble(s.mirror), value) << s.mirror;
        }
    }
    EXPECT_EQ(attributes.GetDouble("G12"), attributes.GetDouble("ShearModulus2"));
    EXPECT_EQ(attributes.GetDouble("G56"), attributes.GetDouble("G65"));
    value = 0;
    for (const Stiffness& k : kConductivities) {
        ++value;
        EXPECT_EQ(attributes.GetDouble(k.property), value) << k.property;
        if (k.mirror != nullptr) {
            EXPECT_EQ(attributes.GetDouble(k.mirror), value) << k.mirror;
        }
    }
    EXPECT_EQ(attributes.GetDouble("ReferenceTemperature"), kUnset);
    EXPECT_EQ(attributes.GetDouble("ThermalExpansion4"), kUnset);
    // 36 rows and 15 + 3 mirrors.
    EXPECT_EQ(attributes.Size(), 54);
    EXPECT_FALSE(attributes.Has("MaxStressTension"));
}

TEST_F(DirectionalMaterialsTest,
       AnisotropicStiffnessAtTwoTemperaturesBindsEveryMirrorToItsOwnTable) {
    // The second block doubles each value, so the fifth stiffness, G32, expects 5 at 20 and 10 at
    // 100.
    const Attributes& attributes = Upload("*MATERIAL, NAME=CRYSTAL\n*ELASTIC, TYPE=ANISOTROPIC\n" +
                                          AnisotropicLine(1.0, 20.) + AnisotropicLine(2.0, 100.));
    int value = 0;
    for (const Stiffness& s : kStiffnesses) {
        ++value;
        const Table* table = attributes.GetTable(s.property);
        ASSERT_NE(table, nullptr) << s.property;
        EXPECT_EQ(table->GetName(), std::string("Table_") + s.property + "__1");
        EXPECT_EQ(RowsOf(table), (Points{{20, value * 1.0}, {100, value * 2.0}})) << s.property;
        if (s.mirror == nullptr) {
            continue;
        }
        const Table* mirror = attributes.GetTable(s.mirror);
        ASSERT_NE(mirror, nullptr) << s.mirror;
        // Compares addresses: the mirror must be a separate Table object with its own name, even
        // though its rows are equal to those of the original.
        EXPECT_NE(mirror, table) << s.mirror;
        EXPECT_EQ(mirror->GetName(), std::string("Table_") + s.mirror + "__1");
        EXPECT_EQ(mirror->GetIndependentQuantity(0), 3);
        EXPECT_EQ(mirror->GetDependentQuantity(0), 86);
        EXPECT_EQ(RowsOf(mirror), RowsOf(table)) << s.mirror;
    }
    // Without conductivity data the conductivity mirrors are not written.
    EXPECT_EQ(attributes.GetDouble("ThermalConductivity21"), kUnset);
    // The main conductivity names remain with kUnset, whereas a mirror name is missing entirely.
    EXPECT_FALSE(attributes.Has("ThermalConductivity2"));
}

// Conductivity mirrors are expected for constants only. Once the data spans two temperatures, just
// the six main names hold tables, unlike the stiffnesses, whose mirrors get tables too.
TEST_F(DirectionalMaterialsTest, AnisotropicConductivityTablesHaveNoMirrors) {
    const Attributes& attributes =
        Upload("*MATERIAL, NAME=CRYSTAL\n*ELASTIC, TYPE=ANISOTROPIC\n" + AnisotropicLine(1.0, 20.) +
               "*CONDUCTIVITY, TYPE=ANISO\n1., 2., 3., 4., 5., 6., 20.\n"
               "2., 4., 6., 8., 10., 12., 100.\n");
    int value = 0;
    for (const Stiffness& k : kConductivities) {
        ++value;
        const Table* table = attributes.GetTable(k.property);
        ASSERT_NE(table, nullptr) << k.property;
        EXPECT_EQ(table->GetName(), std::string("Table_") + k.property + "__1");
        EXPECT_EQ(RowsOf(table), (Points{{20, value * 1.0}, {100, value * 2.0}})) << k.property;
        if (k.mirror != nullptr) {
            EXPECT_FALSE(attributes.Has(k.mirror)) << k.mirror;
        }
    }
    // The stiffness has a single row here, so it stays a number with its mirror, even though the
    // conductivity of the same material is tabulated.
    EXPECT_EQ(attributes.GetDouble("G12"), 2.0);
}

// Each row holds six components and then the temperature. Giving every component a different value
// exposes a table that reads the wrong column: ThermalExpansion4 must hold 4 at 20 and 8 at 100.
TEST_F(DirectionalMaterialsTest, AnisotropicExpansionTablesTakeEachComponentOfTheirRow) {
    const Attributes& attributes = Upload(
        "*MATERIAL, NAME=CRYSTAL\n*ELASTIC, TYPE=ANISOTROPIC\n" + AnisotropicLine(1.0, 20.) +
        "*EXPANSION, TYPE=ANISO\n1., 2., 3., 4., 5., 6., 20.\n2., 4., 6., 8., 10., 12., 100.\n");
    const char* const expansions[] = {"ThermalExpansion",  "ThermalExpansion2",
                                      "ThermalExpansion3", "ThermalExpansion4",
                                      "ThermalExpansion5", "ThermalExpansion6"};
    int value = 0;
    for (const char* expansion : expansions) {
        ++value;
        EXPECT_EQ(RowsOf(attributes.GetTable(expansion)),
                  (Points{{20, value * 1.0}, {100, value * 2.0}}))
            << expansion;
    }
}

TEST_F(DirectionalMaterialsTest, BtuUnitsScaleEveryAnisotropicConductivityAndTheSpecificHeat) {
    // The converter belongs to the model: each case sets it on its own model.
    auto btu = []() -> PelmorOrvia::UnitsConverter& {
        auto& converter = PelmorOrvia::UnitsConverter::Instance();
        // These settings have to be in place before Upload, whose results are compared with the
        // scaled values.
        converter.SetMode(PelmorOrvia::FeModel::kImportNewMode);
        converter.SetSourceSystem(1);
        converter.SetUseBtu(true);
        return converter;
    };
    const std::string header = "*MATERIAL, NAME=CRYSTAL\n*ELASTIC, TYPE=ANISOTROPIC\n" +
                               AnisotropicLine(1.0, 20.) + "*SPECIFIC HEAT\n0.5\n";
    {
        auto& converter = btu();
        // With a factor of 1 the comparisons below would pass even if nothing were scaled, so the
        // test stops in that case.
        ASSERT_NE(converter.ApplyBtuFactor(23, 1.0), 1.0);
        const Attributes& attributes =
            Upload(header + "*CONDUCTIVITY, TYPE=ANISO\n1., 2., 3., 4., 5., 6.\n");
        int value = 0;
        for (const Stiffness& k : kConductivities) {
            // The expectation comes from the converter itself, so the test checks which properties
            // are scaled and under which quantity code, not the size of the factor. Main name and
            // mirror must both hold the scaled number.
            const double scaled = converter.ApplyBtuFactor(23, ++value);
            EXPECT_EQ(attributes.GetDouble(k.property), scaled) << k.property;
            if (k.mirror != nullptr) {
                EXPECT_EQ(attributes.GetDouble(k.mirror), scaled) << k.mirror;
            }
        }
        EXPECT_EQ(attributes.GetDouble("SpecificHeat"), converter.ApplyBtuFactor(7, 0.5));
        // A stiffness keeps its deck value, which shows that the Btu factor is not applied to
        // everything.
        EXPECT_EQ(attributes.GetDouble("G12"), 2.0);
    }
    // The converter settings go with the old model, so btu() has to run again after this call and
    // before the next Upload.
    FreshModel();
    auto& converter = btu();
    const Attributes& attributes = Upload(header +
                                          "*CONDUCTIVITY, TYPE=ANISO\n1., 2., 3., 4., 5., 6., 20.\n"
                                          "2., 4., 6., 8., 10., 12., 100.\n");
    int value = 0;
    for (const Stiffness& k : kConductivities) {
        ++value;
        // Only the conductivity column is scaled; the temperatures 20 and 100 stay as written in
        // the deck.
        EXPECT_EQ(RowsOf(attributes.GetTable(k.property)),
                  (Points{{20, converter.ApplyBtuFactor(23, value)},
                          {100, converter.ApplyBtuFactor(23, 2.0 * value)}}))
            << k.property;
    }
}
