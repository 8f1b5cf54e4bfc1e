/*
 * Builds host materials with creep and viscoelastic properties, reads them into an abqMaterial
 * record and compares the keyword text the record writes with the expected deck lines. The builder
 * fills the host; Written then loads the model on its first call, finds a material by label and
 * writes both parts into one text. Materials and their tables must therefore all be built before
 * the first Written. After a write, state tells what the export left out and logged holds the
 * warnings. The two hyperbolic-sine tests also set the shared units converter before they write.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "DeckHostFixture.h"
#include "WrittenByDeck.h"
#include "export/deck/SkippedItems.h"
#include "export/materials/abqMaterial.h"
#include "pelmor_api/properties/MaterialIterator.h"
#include "pelmor_api/properties/MaterialManager.h"
#include "pelmor_api/units/UnitsConverter.h"

using PelmorOrvia::abqMaterial;
using PelmorOrvia::wabDeck;

namespace {

// Creep and viscoelastic parts read from stand-in host materials and written.
class CreepViscoelasticTest : public DeckHostTest {
  public:
    CreepViscoelasticTest() { HostWithSolution(); }

    // A field table "<property><label>" (rows of one independent then the dependent values)
    // made before the material that refers to it.
    struct HostTable {
        // Names the material property and, with the label appended, the field table behind it.
        std::string property;
        // Values after the independent one, so a row is dependents + 1 numbers wide.
        int dependents;
        // Stored row by row: with two dependents, 0.1, 0.5, 0.4, 1.0, 0.2, 0.1 is a row at 0.1 and
        // a row at 1.0.
        std::vector<double> values;
    };
    // The label in the table name keeps two cases on the same property apart; the dependents are
    // named d0, d1 and so on, without a quantity.
    void MakeTable(const HostTable& table, int label) {
        std::vector<std::pair<std::string, std::string>> names;
        for (int i = 0; i < table.dependents; ++i) {
            names.push_back({"d" + std::to_string(i), ""});
        }
        builder.FieldTable(table.property + std::to_string(label), {{"x", ""}}, names,
                           table.values);
    }
    // The property of the current material on that table.
    void TableProperty(const HostTable& table, int label) {
        // Works on the material built last and looks the table up by name, so MakeTable must have
        // run with the same label, and the material must be the current one.
        builder.Property(table.property, {Memhost::ValueKind::ScalarField});
        builder.Value(table.property).field =
            builder.Find(EntityKind::FieldTable, table.property + std::to_string(label));
        // The field is assigned straight into the value record, so the null mark has to be cleared
        // by hand as well.
        builder.Value(table.property).isNull = false;
    }
    void DoubleArray(const std::string& name, std::vector<double> values) {
        builder.Property(name, {Memhost::ValueKind::DoubleArray});
        builder.Value(name).reals = std::move(values);
        builder.Value(name).isNull = false;
    }

    // The record's creep and viscoelastic keywords, read from the material of that label.
    std::string Written(int label, int unitSystem = 0) {
        // The model is loaded once and shared by later calls in a test; a material added to the
        // builder after that would not be in it.
        if (!model) {
            LoadModel();
        }
        abqMaterial record;
        // Set ahead of the reads, so that reading and writing see the same unit system.
        record.unitSystem = unitSystem;
        PelmorOrvia::MaterialIterator material = model->GetMaterialManager().Find(label);
        record.readCreep(material);
        record.readViscoelastic(material);
        // The creep keywords come before the viscoelastic ones. A material with neither gives an
        // empty string, which is how the tests see that nothing was written.
        return WrittenByDeck(
            [&](wabDeck& deck) {
                record.writeCreep(deck);
                record.writeViscoelastic(deck);
            },
            &state);
    }

    // Handed to the deck by Written. The checks take its skipped list as that of the latest write:
    // a case expecting 0 items follows one expecting 1.
    DeckState state;
};

// Tells apart three outcomes without text: an item named as skipped, a warning in the log, and
// plain silence (formulations 0 and 7, or no creep at all).
TEST_F(CreepViscoelasticTest, CreepLaws) {
    struct Case {
        const char* label;
        std::function<void(Memhost::HostBuilder&)> fill;
        std::string expected;
        // Counted as an item the export left out.
        bool skipped = false;
    };
    // Returns a filler for a power law: formulation 1 gives LAW=TIME, 4 the bare keyword. The
    // inner lambda captures by value because it runs long after these parameters are gone.
    const auto powerLaw = [](int formulation, bool withM, bool withTemperature = true) {
        return [=](Memhost::HostBuilder& b) {
            b.Set("CreepFormulation", formulation)
                .Set("PowerLawCreepParameter_A", 2e-10)
                .Set("PowerLawCreepParameter_n", 3.0);
            // Temperature is the last field, so without it the line just ends after m. A missing m
            // is different: the temperature would move into its place, so that law is left out.
            if (withTemperature) {
                b.Set("CreepReferenceTemperature", 20.0);
            }
            if (withM) {
                b.Set("PowerLawCreepParameter_m", -0.5);
            }
        };
    };
    // Returns a filler for the hyperbolic-sine law; e, f and g are written as they stand. The
    // fourth field is R * 273.15 * ln(b): 0 for b = 1, and 8.31434 * 273.15 = 2271.06 for b = e.
    const auto kelvinMaxwell = [](double b, bool withA) {
        return [=](Memhost::HostBuilder& builder) {
            builder.Set("CreepFormulation", 2)
                .Set("KelvinMaxwellCreepParameter_e", 1.5)
                .Set("KelvinMaxwellCreepParameter_f", 2.5)
                .Set("KelvinMaxwellCreepParameter_g", 4.0)
                .Set("CreepTemperatureDependence", b);
            // A value for this parameter stops the keyword: a warning is logged instead, and the
            // skipped list stays empty.
            if (withA) {
                builder.Set("KelvinMaxwellCreepParameter_a", 1.0);
            }
        };
    };
    const Case cases[] = {
        {"time hardening", powerLaw(1, true), "*CREEP, LAW=TIME\n 2E-10, 3.,-0.5, 20.\n"},
        {"strain hardening", powerLaw(4, true), "*CREEP\n 2E-10, 3.,-0.5, 20.\n"},
        {"a power law without m: no line that misplaces the parameters", powerLaw(1, false), "",
         true},
        {"a power law without temperature: A, n and m", powerLaw(4, true, false),
         "*CREEP\n 2E-10, 3.,-0.5\n"},
        {"a power law with neither", powerLaw(4, false, false), "", true},
        {"Kelvin-Maxwell, temperature dependence 1: dH 0", kelvinMaxwell(1.0, false),
         "*CREEP, LAW=HYPERB\n 1.5, 2.5, 4., 0., "
         "8.31434\n"},
        {"Kelvin-Maxwell, temperature dependence e", kelvinMaxwell(std::exp(1.0), false),
         "*CREEP, LAW=HYPERB\n 1.5, 2.5, 4., 2271.0619709999996, "
         "8.31434\n"},
        {"Kelvin-Maxwell with a", kelvinMaxwell(1.0, true), ""},
        {"formulation 3", [](Memhost::HostBuilder& b) { b.Set("CreepFormulation", 3); }, ""},
        {"formulation 0", [](Memhost::HostBuilder& b) { b.Set("CreepFormulation", 0); }, ""},
        {"formulation 7", [](Memhost::HostBuilder& b) { b.Set("CreepFormulation", 7); }, ""},
        {"no creep", [](Memhost::HostBuilder&) {}, ""},
    };
    // All materials are built before any is written, as the first Written loads the model. Labels
    // follow the array order, so both loops must count alike from 1.
    int label = 1;
    for (const Case& c : cases) {
        builder.Material(c.label, "IsotropicMaterial", label++);
        c.fill(builder);
    }
    label = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Written(label++), c.expected);
        EXPECT_EQ(state.skipped.size(), c.skipped ? 1u : 0u);
    }
    // Counted after the loop because the log gathers the messages of all the cases.
    const std::string warning =
        "       Warning: ORVIA Creep material property does not map to Abaqus *Creep. ";
    const std::string text = logged.str();
    std::size_t count = 0;
    // Searching on from at + 1 moves past the match just found; from at itself the loop would
    // never end.
    for (std::size_t at = text.find(warning); at != std::string::npos;
         at = text.find(warning, at + 1)) {
        ++count;
    }
    // Kelvin-Maxwell with a, and formulation 3.
    EXPECT_EQ(count, 2u) << text;
}

// An unconverted export (units "none", -1) is in the model's own units: the hyperbolic-sine law's
// gas constant and activation energy are too, as the physical constants are. With a model in
// foot and pound (absolute zero -459.67 F) and a temperature dependence e, dH / R is 459.67.
TEST_F(CreepViscoelasticTest, TheHyperbolicSineLawOfAnUnconvertedExportIsInTheModelsUnits) {
    constexpr int kFootPound = 1;
    builder.Material("Hot", "IsotropicMaterial", 1)
        .Set("CreepFormulation", 2)
        .Set("KelvinMaxwellCreepParameter_e", 1.5)
        .Set("KelvinMaxwellCreepParameter_f", 2.5)
        .Set("KelvinMaxwellCreepParameter_g", 4.0)
        .Set("CreepTemperatureDependence", std::exp(1.0));
    LoadModel();
    PelmorOrvia::UnitsConverter& units = PelmorOrvia::UnitsConverter::Instance();
    // The target -1 matches the unit system given to Written below, so the record and the
    // converter agree that nothing is converted.
    units.SetSourceSystem(kFootPound);
    units.SetTargetSystem(-1);
    const std::string text = Written(1, -1);
    double a = 0, b = 0, n = 0, dH = 0, r = 0;
    // Fatal, since with fewer than five numbers the checks below would compare the zeros set
    // above. The %lf format skips the blanks that pad the fields.
    ASSERT_EQ(
        std::sscanf(text.c_str(), "*CREEP, LAW=HYPERB\n%lf,%lf,%lf,%lf,%lf", &a, &b, &n, &dH, &r),
        5)
        << text;
    // Dividing by r cancels the gas constant and its units, which leaves the absolute zero offset
    // times ln(e) = 1.
    EXPECT_NEAR(dH / r, 459.67, 1e-3) << text;
    // The tolerance is relative to r, as its size depends on the unit system.
    EXPECT_NEAR(r, units.ConvertBetween(62, 8.31434, 0, kFootPound), 1e-6 * r) << text;
    // Guards the check above, which would also pass if the converter handed 8.31434 back
    // unchanged.
    EXPECT_GT(std::fabs(r - 8.31434), 1e-3) << text;
}

// A model in foot and pound exported in SI: dH / R, held over the model's absolute zero
// (459.67 F for a temperature dependence e), is a temperature interval written in kelvin,
// 459.67 / 1.8 (255.37, where the SI absolute zero made it 273.15); A stays per second, B is
// per pascal.
TEST_F(CreepViscoelasticTest, TheHyperbolicSineLawConvertsItsTemperatureIntervalToTheDecksDegrees) {
    constexpr int kFootPound = 1;
    constexpr int kSi = 0;
    builder.Material("Hot", "IsotropicMaterial", 1)
        .Set("CreepFormulation", 2)
        .Set("KelvinMaxwellCreepParameter_e", 1.5)
        .Set("KelvinMaxwellCreepParameter_f", 2.5)
        .Set("KelvinMaxwellCreepParameter_g", 4.0)
        .Set("CreepTemperatureDependence", std::exp(1.0));
    LoadModel();
    PelmorOrvia::UnitsConverter& units = PelmorOrvia::UnitsConverter::Instance();
    // Source and target now differ, and Written gets the target system too.
    units.SetSourceSystem(kFootPound);
    units.SetTargetSystem(kSi);
    const std::string text = Written(1, kSi);
    double a = 0, b = 0, n = 0, dH = 0, r = 0;
    ASSERT_EQ(
        std::sscanf(text.c_str(), "*CREEP, LAW=HYPERB\n%lf,%lf,%lf,%lf,%lf", &a, &b, &n, &dH, &r),
        5)
        << text;
    // A temperature interval is scaled without an offset: 459.67 / 1.8 = 255.37.
    EXPECT_NEAR(dH / r, 459.67 / 1.8, 1e-6) << text;
    EXPECT_NEAR(r, 8.31434, 1e-9) << text;
    EXPECT_NEAR(a, 1.5, 1e-12) << text;
    // B per pascal: a pound-force per square foot is 47.88 Pa.
    EXPECT_NEAR(b, 2.5 / (4.448222 / (0.3048 * 0.3048)), 1e-6) << text;
}

// Covers both domains and their ways of giving data. Tables hold the independent value first but
// are written with it last: the row 0.1, 0.5, 0.4 becomes 0.5, 0.4, 0.1.
TEST_F(CreepViscoelasticTest, ViscoelasticDefinitions) {
    using Fill = std::function<void(CreepViscoelasticTest&, Memhost::HostBuilder&)>;
    // The filler also receives the fixture, because array properties are set through its
    // DoubleArray and the lambdas capture nothing.
    struct Case {
        const char* label;
        std::vector<HostTable> tables;
        Fill fill;
        std::string expected;
    };
    const Case cases[] = {
        {"time domain Prony, three terms",
         {{"ViscoelasticPronyTimeParms", 2, {0.1, 0.5, 0.4, 1.0, 0.2, 0.1, 10.0, 0.1, 0.05}}},
         [](CreepViscoelasticTest&, Memhost::HostBuilder& b) {
             b.Set("ViscoelasticDomain", 1)
                 .Set("ViscoelasticType", 0)
                 .Set("ViscoelasticTimeDefn", 1);
         },
         "*VISCOELASTIC, TIME=PRONY, TYPE=ISOTROPIC\n"
         " 0.5,  0.4,  0.1\n"
         " 0.2,  0.1,  1.\n"
         " 0.1,  0.05,  10.\n"},
        {"frequency creep test data with ERRTOL and no NMAX",
         {{"FreqNormalizedShearCompliance", 1, {1.0, 0.5, 2.0, 0.25}}},
         [](CreepViscoelasticTest&, Memhost::HostBuilder& b) {
             // The tolerance alone is set, so ERRTOL appears and NMAX does not. Data format 0
             // selects the shear table, and type 1 gives TRACTION.
             b.Set("ViscoelasticDomain", 2)
                 .Set("ViscoelasticType", 1)
                 .Set("FreqErrorTolerance", 0.01)
                 .Set("ViscoelasticFrequencyDefn", 2)
                 .Set("ViscoelasticFrequencyDefnCreepTestDataFormat", 0)
                 .Set("FreqDomainLongTermShearCompliance", 2.0);
         },
         "*VISCOELASTIC, FREQUENCY=CREEP TEST DATA, ERRTOL= 0.01, TYPE=TRACTION\n"
         "*SHEAR TEST DATA, SHRINF= 2.\n"
         " 0.5,  1.\n"
         " 0.25,  2.\n"},
        {"time relaxation combined data, shear long-term value only",
         {{"TimeShearBulkRelaxationData", 2, {1.0, 0.9, 0.8}}},
         [](CreepViscoelasticTest&, Memhost::HostBuilder& b) {
             // Data format 2 selects the combined table. With no bulk long-term value, SHRINF
             // stands alone on the keyword line. NMAX is right-aligned in ten columns.
             b.Set("ViscoelasticDomain", 1)
                 .Set("ViscoelasticType", 0)
                 .Set("TimeNMax", 13)
                 .Set("ViscoelasticTimeDefn", 3)
                 .Set("ViscoelasticTimeDefnRelaxTestDataFormat", 2)
                 .Set("TimeDomainLongTermShearRelaxation", 0.5);
         },
         "*VISCOELASTIC, TIME=RELAXATION TEST DATA, NMAX=        13, TYPE=ISOTROPIC\n"
         "*COMBINED TEST DATA,SHRINF= 0.5\n"
         " 0.9,  0.8,  1.\n"},
        {"frequency formula with a short array: no row",
         {},
         [](CreepViscoelasticTest& t, Memhost::HostBuilder& b) {
             // K1 has one value where two are needed, so the data row is dropped while the keyword
             // line stays; this does not count as skipped.
             b.Set("ViscoelasticDomain", 2)
                 .Set("ViscoelasticType", 0)
                 .Set("ViscoelasticFrequencyDefn", 0)
                 .Set("FreqFormulaAlpha", 0.3)
                 .Set("FreqFormulaBeta", 0.4);
             t.DoubleArray("FreqFormulaG1", {1.0, 2.0});
             t.DoubleArray("FreqFormulaK1", {3.0});
         },
         "*VISCOELASTIC, FREQUENCY=FORMULA, TYPE=ISOTROPIC\n"},
        {"frequency formula: one row of six",
         {},
         [](CreepViscoelasticTest& t, Memhost::HostBuilder& b) {
             // The row is both G1 values, alpha, both K1 values, then beta.
             b.Set("ViscoelasticDomain", 2)
                 .Set("ViscoelasticType", 0)
                 .Set("ViscoelasticFrequencyDefn", 0)
                 .Set("FreqFormulaAlpha", 0.3)
                 .Set("FreqFormulaBeta", 0.4);
             t.DoubleArray("FreqFormulaG1", {1.0, 2.0});
             t.DoubleArray("FreqFormulaK1", {3.0, 4.0});
         },
         "*VISCOELASTIC, FREQUENCY=FORMULA, TYPE=ISOTROPIC\n"
         " 1.,  2.,  0.3,  3.,  4.,  "
         "0.4\n"},
        {"frequency tabular with a uniaxial preload",
         {{"ViscoelasticUniaxialData", 3, {1.0, 2.0, 3.0, 4.0}}},
         [](CreepViscoelasticTest&, Memhost::HostBuilder& b) {
             // Preload 1 reads the uniaxial table rather than the plain tabular one used in the
             // next case.
             b.Set("ViscoelasticDomain", 2)
                 .Set("ViscoelasticType", 0)
                 .Set("ViscoelasticFrequencyDefn", 4)
                 .Set("ViscoelasticPreload", 1);
         },
         "*VISCOELASTIC, FREQUENCY=TABULAR, PRELOAD=UNIAXIAL, TYPE=ISOTROPIC\n"
         " 2.,  3.,  4.,  1.\n"},
        {"frequency tabular without preload: whole rows of five",
         {{"ViscoelasticFreqTabularData", 3, {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0}}},
         [](CreepViscoelasticTest&, Memhost::HostBuilder& b) {
             // Two table rows of four turn into 2, 3, 4, 1, 6, 7, 8, 5. Cut into rows of five,
             // that gives one whole row; the last three numbers do not fill another and are not
             // written.
             b.Set("ViscoelasticDomain", 2)
                 .Set("ViscoelasticType", 0)
                 .Set("ViscoelasticFrequencyDefn", 4)
                 .Set("ViscoelasticPreload", 0);
         },
         "*VISCOELASTIC, FREQUENCY=TABULAR, TYPE=ISOTROPIC\n"
         " 2.,  3.,  4.,  1.,  6.\n"},
        {"time domain, unknown definition and type: left out, as no header says what it is",
         {},
         [](CreepViscoelasticTest&, Memhost::HostBuilder& b) {
             b.Set("ViscoelasticDomain", 1)
                 .Set("ViscoelasticType", 5)
                 .Set("ViscoelasticTimeDefn", 9);
         },
         ""},
        {"no viscoelastic data", {}, [](CreepViscoelasticTest&, Memhost::HostBuilder&) {}, ""},
    };
    int label = 1;
    for (const Case& c : cases) {
        // Tables come first so that TableProperty can find them, and their properties come after
        // the material so that they land on it.
        for (const HostTable& table : c.tables) {
            MakeTable(table, label);
        }
        builder.Material(c.label, "IsotropicMaterial", label);
        c.fill(*this, builder);
        for (const HostTable& table : c.tables) {
            TableProperty(table, label);
        }
        // Raised at the end of the round, because the tables, the material and its properties
        // share the label.
        ++label;
    }
    label = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Written(label++), c.expected);
        // What is left out is named, not lost without a word.
        const bool leftOut = std::string(c.label).find("left out") != std::string::npos;
        // The expectation hangs on the case's label text: one containing "left out" must give one
        // skipped item, the others none. Rewording a label can change what is checked.
        EXPECT_EQ(state.skipped.size(), leftOut ? 1u : 0u);
    }
}

}  // namespace
