/*
 * Checks how abqMaterial turns a material's named properties into a record: numbered slots of
 * components holding a constant or a table, and the flat plasticTriples list for curves by
 * temperature. The fixture tests put values into attributes through Constant, Blank, Tabled or
 * Curve, then mostly call Read, which hands them to a new MaterialManager and loads a record from
 * it. ConstantOf, TableOf and ExpectTable inspect the record, Messages and Stamps the log.
 * Attributes and log text build up within a test, so a second read starts from whatever was not
 * reset. The last test builds its materials in the host and loads a model instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <locale>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "CaughtException.h"
#include "DeckHostFixture.h"
#include "export/materials/abqMaterial.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/logging/StreamLogDest.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/properties/MaterialIterator.h"
#include "pelmor_api/properties/MaterialManager.h"
#include "pelmor_api/values/Table.h"

using PelmorOrvia::abqMaterial;
using PelmorOrvia::abqMatSlot;
using PelmorOrvia::abqMatTable;
using PelmorOrvia::abqMatValue;
using PelmorOrvia::Attributes;
using PelmorOrvia::FieldVariable;
using PelmorOrvia::MaterialIterator;
using PelmorOrvia::MaterialManager;
using PelmorOrvia::Table;

namespace {

// Rows of a local table: independent values, then dependent values.
Table MakeTable(int independents, int dependents, const std::vector<std::vector<double>>& rows) {
    Table::Variables in;
    Table::Variables out;
    for (int i = 0; i < independents; ++i) {
        in.emplace_back("x" + std::to_string(i), 0);
    }
    for (int i = 0; i < dependents; ++i) {
        out.emplace_back("y" + std::to_string(i), 0);
    }
    // With no rows given, both lists stay empty while the variables are still declared; the tests
    // of an empty curve and an empty yield table rely on that.
    Table::Rows inRows;
    Table::Rows outRows;
    for (const auto& row : rows) {
        // Each row is split at the number of independents: {100, 0.002, 300} with two of them
        // gives the inputs {100, 0.002} and the output {300}. A row must hold at least that many
        // values, or the iterator runs past its end.
        inRows.emplace_back(row.begin(), row.begin() + independents);
        outRows.emplace_back(row.begin() + independents, row.end());
    }
    return Table("local", in, out, inRows, outRows, 0, 1);
}

// A numeric facet with a decimal comma, as a host's global locale may have.
struct DecimalComma : std::numpunct<char> {
    // Only the decimal point is overridden; digit grouping keeps numpunct's default of none, so
    // 20.5 would come out as "20,5" from a stream that uses this facet.
    char do_decimal_point() const override { return ','; }
};

// Materials the module holds in memory (no host material behind them), read by the readers; the
// root logger's lines are kept.
class MaterialReaderTest : public ::testing::Test {
  protected:
    // The destination writes into the member logged, which is already built when the constructor
    // body runs. Messages and Stamps read their lines back from there.
    MaterialReaderTest() {
        PelmorOrvia::GetAbaqusLogger()->AddDest(
            std::make_shared<Pelmor::StreamLogDest>(logged, false, true));
    }
    // A destructor body runs before the members are destroyed, so the loggers are torn down while
    // logged, which their destination writes to, still exists.
    ~MaterialReaderTest() override { PelmorOrvia::DestroyTranslatorLoggers(nullptr); }

    void Constant(const std::string& name, double value) { attributes.SetDouble(name, value); }
    // -777777.0 is the number that stands for a blank value. The property is present under its
    // name, which is not the same case as a property that was not set at all.
    void Blank(const std::string& name) { attributes.SetDouble(name, -777777.0); }
    // Attributes gets a bare pointer, so the table is moved into tables first. Holding it by
    // unique_ptr keeps its address fixed when the vector grows, and tables is not emptied when a
    // test resets attributes.
    void Tabled(const std::string& name, Table table) {
        tables.push_back(std::make_unique<Table>(std::move(table)));
        attributes.SetTable(name, tables.back().get());
    }
    // A single curve has one independent, the strain, and one dependent, the stress, so points are
    // {strain, stress}. A curve by temperature goes through Tabled with two independents,
    // temperature first.
    void Curve(const std::vector<std::vector<double>>& points) {
        Tabled("StressStrainCurve", MakeTable(1, 1, points));
    }

    // The record the type's reader fills from the material held so far.
    std::unique_ptr<abqMaterial> Read(const std::string& type = "IsotropicMaterial",
                                      const std::string& name = "Steel") {
        // A new manager for each call lets a test read several times under the same id 1 without
        // meeting the material of the read before.
        manager = std::make_unique<MaterialManager>();
        manager->Append(PelmorOrvia::Material(type, 1, name, attributes, {}));
        auto record = std::make_unique<abqMaterial>();
        // The record is built empty and then filled by loadFromHost; the host test at the end uses
        // the constructor that takes the material directly.
        record->loadFromHost(manager->Find(1));
        return record;
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(logged.str());
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    // The lines without the time stamps (a line of the indentation, then "*** <time> ***").
    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const std::string& line : Lines()) {
            // Searching with rfind from position 0 can match only at the start, so it works as a
            // "starts with" test. Warnings are kept with their leading spaces, which is why the
            // expected texts begin with seven of them.
            if (line.find_first_not_of(' ') != std::string::npos && line.rfind("*** ", 0) != 0) {
                messages.push_back(line);
            }
        }
        return messages;
    }
    // Counts the lines that Messages drops as time stamps. Two warnings written as one group share
    // a stamp, so the count tells groups, not messages.
    int Stamps() const {
        int stamps = 0;
        for (const std::string& line : Lines()) {
            stamps += line.rfind("*** ", 0) == 0 ? 1 : 0;
        }
        return stamps;
    }

    Attributes attributes;
    // Owns the tables that attributes points to, so entries must not be removed while a read may
    // still follow those pointers.
    std::vector<std::unique_ptr<Table>> tables;
    std::unique_ptr<MaterialManager> manager;
    // Collects everything logged since the fixture was built or since a test last called
    // logged.str(""); Messages and Stamps always look at the whole of it.
    std::ostringstream logged;
};

// The slot must be filled: a null slot or a null component is dereferenced here without a check,
// while a component number beyond the slot's size makes at() throw.
double ConstantOf(const abqMaterial& record, int slot, std::size_t component = 0) {
    const auto& values = *record.slots[static_cast<std::size_t>(slot)];
    return values.at(component)->constant;
}

// Returns a reference into the record's component, so the record has to outlive its use. The slot
// and the component must not be null.
const abqMatTable& TableOf(const abqMaterial& record, int slot, std::size_t component = 0) {
    return record.slots[static_cast<std::size_t>(slot)]->at(component)->table;
}

// Keys and values within a small tolerance (strains come out of subtractions).
void ExpectTable(const abqMatTable& actual, const abqMatTable& expected, const char* what) {
    // The loop below steps through both tables together, so unequal sizes have to stop it first.
    // ASSERT_EQ returns from this helper only; the calling test goes on with its next check.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    auto e = expected.begin();
    for (const auto& entry : actual) {
        EXPECT_NEAR(entry.first, e->first, 1e-12) << what;
        EXPECT_NEAR(entry.second, e->second, 1e-9) << what;
        ++e;
    }
}

// Every name gets a different number, 1 for MassDensity, 2 for RefTemp, 3 for SpecificHeat and so
// on, so a value that lands in the wrong slot shows up. The second loop counts again in the same
// order and expects, for example, 3 in slot 8.
TEST_F(MaterialReaderTest, IsotropicNamesFillTheirSlots) {
    const struct {
        const char* name;
        int slot;
    } names[] = {
        {"MassDensity", 0},
        {"RefTemp", 1},
        {"SpecificHeat", 8},
        {"YoungsModulus", 2},
        {"PoissonsRatio", 3},
        {"ShearModulus", 4},
        {"ThermalExpansion", 5},
        {"ThermalConductivity", 6},
        {"MaxStressTension", 10},
        {"MaxStressCompression", 13},
        {"MaxInPlaneShearStress", 16},
        {"MaxStrainTension", 17},
        {"MaxStrainCompression", 20},
        {"MaxInPlaneShearStrain", 23},
        {"TsaiWuInteraction", 24},
    };
    double value = 1.0;
    for (const auto& n : names) {
        Constant(n.name, value++);
    }
    Constant("ReferenceTemperature", 99.0);  // the orthotropic name: not read here
    const auto record = Read();
    EXPECT_EQ(record->propertyNameCount, 16);
    EXPECT_EQ(record->typeName, "IsotropicMaterial");
    value = 1.0;
    for (const auto& n : names) {
        ASSERT_NE(record->slots[n.slot], nullptr) << n.name;
        EXPECT_EQ(record->slots[n.slot]->size(), 1u) << n.name;
        EXPECT_EQ(ConstantOf(*record, n.slot), value++) << n.name;
    }
    EXPECT_EQ(record->slots[abqMaterial::kStressStrainSlot], nullptr);
    EXPECT_EQ(record->slots[abqMaterial::kStiffnessSlot], nullptr);
}

// A null slot means that nothing was read, which differs from a slot holding 0.0. The isotropic
// reader turns a blank Young's modulus into 0.0 but leaves the other blanks null, and it drops a
// zero specific heat while keeping a zero density.
TEST_F(MaterialReaderTest, BlankAndUnsetValuesAreSkippedOrZero) {
    Blank("YoungsModulus");     // blank: 0.0 (isotropic only)
    Blank("ThermalExpansion");  // blank: skipped, never an invented 0.0
    Blank("PoissonsRatio");     // blank: skipped
    Constant("SpecificHeat", 0.0);
    Constant("MassDensity", 0.0);  // a zero density is kept
    const auto record = Read();
    EXPECT_EQ(ConstantOf(*record, abqMaterial::kYoungsModulusSlot), 0.0);
    EXPECT_EQ(record->slots[abqMaterial::kExpansionSlot], nullptr);
    EXPECT_EQ(record->slots[abqMaterial::kPoissonsRatioSlot], nullptr);
    EXPECT_EQ(record->slots[abqMaterial::kSpecificHeatSlot], nullptr);
    EXPECT_EQ(ConstantOf(*record, abqMaterial::kDensitySlot), 0.0);

    // The orthotropic reader gives blanks nothing.
    attributes = Attributes();
    Blank("YoungsModulus");
    Blank("ThermalExpansion");
    Constant("SpecificHeat", 0.0);
    // Blank Young's modulus is where the two readers part: the isotropic one stored 0.0 for it
    // above, this one leaves the slot null.
    const auto orthotropic = Read("OrthotropicMaterial");
    EXPECT_EQ(orthotropic->slots[abqMaterial::kYoungsModulusSlot], nullptr);
    EXPECT_EQ(orthotropic->slots[abqMaterial::kExpansionSlot], nullptr);
    EXPECT_EQ(orthotropic->slots[abqMaterial::kSpecificHeatSlot], nullptr);
}

TEST_F(MaterialReaderTest, TablesKeepTheirPointsByTemperature) {
    Tabled("YoungsModulus", MakeTable(1, 1, {{100, 180000}, {20, 200000}, {100, 170000}}));
    const auto record = Read();
    // Rows come in temperature order; a repeated temperature keeps the later value.
    EXPECT_EQ(TableOf(*record, abqMaterial::kYoungsModulusSlot),
              (abqMatTable{{20, 200000}, {100, 170000}}));
}

// Elastic and thermal properties put their directions into one slot as components: YoungsModulus3
// is component 2 of the three in slot 2, and ShearModulus without a number is component 0.
// Strengths take a slot for each direction instead, so MaxStressTension3 is the single component
// of slot 12.
TEST_F(MaterialReaderTest, OrthotropicNamesAndComponents) {
    const struct {
        const char* name;
        int slot;
        std::size_t component;
        std::size_t components;
    } names[] = {
        {"ReferenceTemperature", 1, 0, 1},   {"YoungsModulus3", 2, 2, 3},
        {"PoissonsRatio2", 3, 1, 3},         {"ShearModulus", 4, 0, 3},
        {"ThermalConductivity3", 6, 2, 3},   {"ThermalExpansion2", 5, 1, 3},
        {"MaxStressTension3", 12, 0, 1},     {"MaxStressCompress2", 14, 0, 1},
        {"MaxStressCompress3", 15, 0, 1},    {"MaxInPlaneShearStress", 16, 0, 1},
        {"MaxStrainTension2", 18, 0, 1},     {"MaxStrainCompression3", 22, 0, 1},
        {"MaxInPlaneShearStrain", 23, 0, 1}, {"TsaiWuInteraction", 24, 0, 1},
    };
    double value = 1.0;
    for (const auto& n : names) {
        Constant(n.name, value++);
    }
    // MaxStressCompress2 is eighth in the list and so has the value 8. Were this spelling read
    // into slot 14 as well, 500 could replace it and the loop below would fail.
    Constant("MaxStressCompression2", 500.0);  // not a host name: the host spells it Compress2
    const auto record = Read("OrthotropicMaterial");
    EXPECT_EQ(record->propertyNameCount, 33);
    value = 1.0;
    for (const auto& n : names) {
        const auto& slot = record->slots[n.slot];
        ASSERT_NE(slot, nullptr) << n.name;
        // The slot has its full number of components even when the test sets just one of them, so
        // a component's index does not depend on which others are present.
        ASSERT_EQ(slot->size(), n.components) << n.name;
        EXPECT_EQ(ConstantOf(*record, n.slot, n.component), value++) << n.name;
    }
    // Components the host does not define stay null.
    EXPECT_EQ((*record->slots[abqMaterial::kYoungsModulusSlot])[0], nullptr);
}

TEST_F(MaterialReaderTest, AnisotropicMatricesReadTheLowerTriangleIntoBothHalves) {
    // Host names of the lower triangle carry the value 10 row + column.
    for (int row = 1; row <= 6; ++row) {
        for (int column = 1; column <= row; ++column) {
            // Column 1 uses the ShearModulus names and the other columns G with row and column:
            // row 3 gives ShearModulus3 = 31, G32 = 32 and G33 = 33, while row 1 is plain
            // ShearModulus = 11.
            const std::string host =
                column == 1 ? (row == 1 ? "ShearModulus" : "ShearModulus" + std::to_string(row))
                            : "G" + std::to_string(row) + std::to_string(column);
            Constant(host, 10 * row + column);
        }
    }
    Constant("ThermalConductivity", 11);
    Constant("ThermalConductivity21", 21);
    Constant("ThermalConductivity22", 22);
    Constant("ThermalConductivity31", 31);
    Constant("ThermalConductivity32", 32);
    Constant("ThermalConductivity33", 33);
    // The -1 here and for G23 occurs nowhere among the expected values, so reading an upper name
    // would break the comparison of the matrices below.
    Constant("ThermalConductivity2", -1);  // upper names of the host are not read
    Constant("G23", -1);
    Constant("ThermalExpansion6", 6);
    const auto record = Read("AnisotropicMaterial");
    EXPECT_EQ(record->propertyNameCount, 54);

    ASSERT_EQ(record->slots[abqMaterial::kStiffnessSlot]->size(), 36u);
    for (int i = 1; i <= 6; ++i) {
        for (int j = 1; j <= 6; ++j) {
            // Components lie row by row. For i = 2, j = 5 the index is 6 * 1 + 5 - 1 = 10, and the
            // expected value is 52, the one set under G52, because the larger number is always the
            // row of the lower triangle.
            EXPECT_EQ(ConstantOf(*record, abqMaterial::kStiffnessSlot, 6 * (i - 1) + j - 1),
                      10 * std::max(i, j) + std::min(i, j))
                << i << "," << j;
        }
    }
    ASSERT_EQ(record->slots[abqMaterial::kConductivitySlot]->size(), 9u);
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            // The same layout with three columns: i = 1, j = 3 is component 2 and expects 31,
            // which was set as ThermalConductivity31.
            EXPECT_EQ(ConstantOf(*record, abqMaterial::kConductivitySlot, 3 * (i - 1) + j - 1),
                      10 * std::max(i, j) + std::min(i, j))
                << i << "," << j;
        }
    }
    // Expansion is a list of six and not a full matrix; ThermalExpansion6 fills the last component
    // and the five that were not set stay null.
    ASSERT_EQ(record->slots[abqMaterial::kExpansionSlot]->size(), 6u);
    EXPECT_EQ(ConstantOf(*record, abqMaterial::kExpansionSlot, 5), 6.0);
    EXPECT_EQ((*record->slots[abqMaterial::kExpansionSlot])[0], nullptr);
}

// A different case, an extra letter at the end and a type without a reader here all end alike: the
// Young's modulus is not read and propertyNameCount is 25, not the 16 of the isotropic reader.
TEST_F(MaterialReaderTest, TypeNamesMatchWholeAndCaseSensitive) {
    Constant("YoungsModulus", 1.0);
    for (const char* type : {"isotropicMaterial", "IsotropicMaterialX", "HyperelasticMaterial"}) {
        const auto record = Read(type);
        EXPECT_EQ(record->slots[abqMaterial::kYoungsModulusSlot], nullptr) << type;
        EXPECT_EQ(record->propertyNameCount, 25) << type;
    }
}

TEST_F(MaterialReaderTest, SingleCurveCutAtTheYield) {
    const struct {
        const char* what;
        std::vector<std::vector<double>> curve;
        double yield;  // 0: no Yield property
        abqMatTable expected;
    } cases[] = {
        {"cut between points, (0, Y) first",
         {{0, 0}, {0.001, 200}, {0.003, 300}},
         250,
         {{0, 250}, {0.001, 300}}},
        {"a point at the yield: no point added",
         {{0, 0}, {0.001, 200}, {0.002, 250}},
         200,
         {{0, 200}, {0.001, 250}}},
        {"first stress above the yield: shifted in proportion",
         {{0.0005, 100}, {0.01, 150}},
         80,
         {{0, 80}, {0.0001, 100}, {0.0096, 150}}},
        {"first stress above the yield at zero strain: unchanged",
         {{0, 100}, {0.01, 150}},
         80,
         {{0, 100}, {0.01, 150}}},
        {"first stress below the yield",
         {{0.001, 100}, {0.003, 300}},
         200,
         {{0, 200}, {0.001, 300}}},
        {"first stress at the yield", {{0.001, 200}, {0.003, 300}}, 200, {{0, 200}, {0.002, 300}}},
        {"no yield, zero strain: stored unchanged",
         {{0, 100}, {0.01, 150}},
         0,
         {{0, 100}, {0.01, 150}}},
    };
    for (const auto& c : cases) {
        // Starting from empty attributes keeps the Yield of the case before from being applied to
        // a case that has none.
        attributes = Attributes();
        Curve(c.curve);
        if (c.yield != 0) {
            Constant("Yield", c.yield);
        }
        const auto record = Read();
        ASSERT_NE(record->slots[abqMaterial::kStressStrainSlot], nullptr) << c.what;
        ExpectTable(TableOf(*record, abqMaterial::kStressStrainSlot), c.expected, c.what);
        EXPECT_FALSE(record->plasticByTemperature) << c.what;
        // The log is not cleared between these cases, so a warning from one case also fails this
        // check in the cases after it.
        EXPECT_TRUE(Messages().empty()) << c.what;
    }
}

// Each curve here is dropped with a warning, leaving its slot null. Without a yield, the elastic
// part cannot be taken off a curve that starts at zero stress or at a non-zero strain; a yield
// above the highest stress leaves no point to cut at. The test before this one shows the case kept
// without a yield: zero strain at a non-zero stress.
TEST_F(MaterialReaderTest, SingleCurveWarnings) {
    const std::string w1 =
        "       Warning: Missing yield strength data and no process of stress-strain data for "
        "ORVIA material: Steel";
    const std::string w2 =
        "       Warning: Yield strength has exceeded the maximum stress in stress-strain data. ";
    const std::string w3 =
        "       Warning: No process of stress-strain data for ORVIA material: Steel";
    const std::string w4 =
        "       Warning: Missing yield strength data or yield strength defined as zero. ";
    const std::string w5 =
        "       Warning: stress-strain data is not processed for ORVIA material: Steel";
    const struct {
        const char* what;
        std::vector<std::vector<double>> curve;
        double yield;
        bool blankYield;
        std::vector<std::string> messages;
    } cases[] = {
        {"from zero stress without yield", {{0, 0}, {0.001, 200}}, 0, false, {w1}},
        {"from zero stress with a blank yield", {{0, 0}, {0.001, 200}}, 0, true, {w1}},
        {"yield above the curve", {{0, 0}, {0.001, 200}}, 300, false, {w2, w3}},
        {"yield above a curve from non-zero stress",
         {{0.001, 100}, {0.01, 150}},
         300,
         false,
         {w2, w3}},
        {"non-zero strain and stress without yield",
         {{0.001, 100}, {0.01, 150}},
         0,
         false,
         {w4, w5}},
    };
    for (const auto& c : cases) {
        attributes = Attributes();
        // Messages and Stamps read the whole log, so the text of the case before has to go, or the
        // expected single stamp would not hold.
        logged.str("");
        Curve(c.curve);
        if (c.blankYield) {
            // A blank yield must give the same warning as no yield at all; an explicit 0 is a
            // different case, tested by AZeroYieldKeepsTheCurve.
            Blank("Yield");
        } else if (c.yield != 0 || std::string(c.what).find("zero yield") != std::string::npos) {
            Constant("Yield", c.yield);
        }
        // The failure strength after the curve in the list is still read.
        Constant("MaxStressTension", 400.0);
        const auto record = Read();
        EXPECT_EQ(record->slots[abqMaterial::kStressStrainSlot], nullptr) << c.what;
        EXPECT_EQ(ConstantOf(*record, abqMaterial::kTensileStressSlot), 400.0) << c.what;
        EXPECT_EQ(Messages(), c.messages) << c.what;
        // One time stamp, indented like "       Writing Material data...", before the group.
        EXPECT_EQ(Stamps(), 1) << c.what;
        EXPECT_EQ(logged.str().rfind("       \n*** ", 0), 0u) << c.what;
    }
}

// A yield of 0 given with a curve from zero stress: the curve flows from the start and is
// written as it stands (its strains are plastic ones), never dropped as a missing yield.
TEST_F(MaterialReaderTest, AZeroYieldKeepsTheCurve) {
    // All stresses are 0 and the strain 0 is given twice. The test asks only for a filled slot and
    // a silent log; it does not check which points are stored.
    Curve({{0, 0}, {0, 0}, {10, 0}});
    Constant("Yield", 0.0);
    const auto record = Read();
    ASSERT_NE(record->slots[abqMaterial::kStressStrainSlot], nullptr);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(MaterialReaderTest, WarningsNameTheFixedMaterialNameOfAnyLength) {
    const std::string longName = std::string(300, 'm') + ".1";
    Curve({{0, 0}, {0.001, 200}});
    // The name is 302 characters long and has a dot. The warning must show it whole with the dot
    // turned into an underscore, while record->name keeps the dot, as the last check demands.
    const auto record = Read("IsotropicMaterial", longName);
    const std::string fixed = std::string(300, 'm') + "_1";
    const std::vector<std::string> messages = Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(),
              "       Warning: Missing yield strength data and no process of stress-strain data "
              "for ORVIA material: " +
                  fixed);
    EXPECT_EQ(record->name, longName);
}

TEST_F(MaterialReaderTest, CurvesByTemperatureCutEachTemperatureAtItsYield) {
    // (temperature, strain, stress) rows; yield 250 at 20, 200 at 100.
    Tabled("StressStrainCurve", MakeTable(2, 1,
                                          {{10, 0, 0},
                                           {10, 0.001, 100},
                                           {10, 0.002, 150},
                                           {150, 0, 0},
                                           {150, 0.001, 100},
                                           {150, 0.002, 200},
                                           {60, 0, 0},
                                           {60, 0.001, 500}}));
    // The temperatures of the curves, 10, 60 and 150, are none of the table's own. Below the first
    // row the yield is scaled in proportion to the temperature, between rows it is interpolated,
    // and above the last row the last segment is extended.
    Tabled("Yield", MakeTable(1, 1, {{20, 250}, {100, 200}}));
    const auto record = Read();
    // This flag tells where the plastic data went: curves by temperature fill plasticTriples with
    // temperature, plastic strain and stress in turn, and the stress-strain slot stays null.
    EXPECT_TRUE(record->plasticByTemperature);
    EXPECT_EQ(record->slots[abqMaterial::kStressStrainSlot], nullptr);
    // In the order of the temperatures:
    // 10: yield 250 / 20 * 10 = 125, reached between 100 and 150 at 0.0015.
    // 60: yield 225, reached at 0.00045.
    // 150: yield (200 - 250) / 80 * 50 + 200 = 168.75, reached at 0.0016875.
    const std::vector<double> expected = {10,  0, 125,    10,  0.0005,    150,
                                          60,  0, 225,    60,  0.00055,   500,
                                          150, 0, 168.75, 150, 0.0003125, 200};
    // The loop below indexes both lists by the expected size, so a shorter result must end the
    // test here. At 60 the cut is at 0.001 * 225 / 500 = 0.00045, which leaves 0.00055 for the
    // last point.
    ASSERT_EQ(record->plasticTriples.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(record->plasticTriples[i], expected[i], 1e-9) << i;
    }
    EXPECT_TRUE(Messages().empty());
}

// The host's table is a function of temperature and strain: its rows are taken in the order the
// solver reads a curve in, temperatures ascending and each curve's strains ascending, however
// the table holds them; rows of one temperature stand together, so one yield cuts each curve.
TEST_F(MaterialReaderTest, CurvesByTemperatureAreTakenInTheOrderOfTemperatureAndStrain) {
    const std::vector<std::vector<double>> rows = {
        {100, 0.002, 300}, {20, 0.001, 210}, {100, 0, 250}, {20, 0, 200}, {100, 0.001, 280}};
    Tabled("StressStrainCurve", MakeTable(2, 1, rows));
    auto record = Read();
    EXPECT_EQ(record->plasticTriples, (std::vector<double>{20, 0, 200, 20, 0.001, 210, 100, 0, 250,
                                                           100, 0.001, 280, 100, 0.002, 300}));

    // With a yield table: the rows of 100 cut once, at 265 (the yield at 100) between 0 and 0.001.
    attributes = Attributes();
    Tabled("StressStrainCurve", MakeTable(2, 1, rows));
    // Both yields stand at the curves' own temperatures. The curve at 20 starts at its yield of
    // 200, so its strains do not move; the one at 100 is cut at 0.0005, halfway from 250 to 280,
    // and its strains 0.001 and 0.002 become 0.0005 and 0.0015.
    Tabled("Yield", MakeTable(1, 1, {{20, 200}, {100, 265}}));
    record = Read();
    const std::vector<double> expected = {20,  0,   200,    20,  0.001, 210,    100, 0,
                                          265, 100, 0.0005, 280, 100,   0.0015, 300};
    ASSERT_EQ(record->plasticTriples.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(record->plasticTriples[i], expected[i], 1e-12) << i;
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(MaterialReaderTest, CurvesByTemperatureWarnings) {
    const std::vector<std::vector<double>> rows = {
        {20.5, 0, 0}, {20.5, 0.001, 100}, {100, 0, 0}, {100, 0.001, 300}};
    // The rows above are already in order of temperature and strain, so rows kept without a cut
    // must come back as this same sequence, zero-stress points included.
    const std::vector<double> asRead = {20.5, 0, 0, 20.5, 0.001, 100, 100, 0, 0, 100, 0.001, 300};

    // A constant yield: W6 W7, rows kept.
    Tabled("StressStrainCurve", MakeTable(2, 1, rows));
    // One constant yield is not applied to curves that depend on temperature. The rows stay as
    // they are and two warnings say that their strains are taken as plastic.
    Constant("Yield", 250.0);
    auto record = Read();
    EXPECT_EQ(record->plasticTriples, asRead);
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "       Warning: Missing temperature dependent yield strength data "
                              "of ORVIA material: Steel",
                              "       Warning: the stress-strain data points are processed as "
                              "stress vs plastic strain "}));

    // No yield: rows kept silently.
    attributes = Attributes();
    logged.str("");
    // A single curve starting at zero stress would be dropped with a warning when it has no yield;
    // curves by temperature are kept instead.
    Tabled("StressStrainCurve", MakeTable(2, 1, rows));
    record = Read();
    EXPECT_EQ(record->plasticTriples, asRead);
    EXPECT_TRUE(Messages().empty());

    // A yield no point reaches at 20.5: W8 W9 for that temperature, the other one converted.
    // The temperature keeps its point under a global locale with a decimal comma.
    attributes = Attributes();
    logged.str("");
    Tabled("StressStrainCurve", MakeTable(2, 1, rows));
    // At 20.5 the yield of 250 is above the highest stress, 100, so that curve gives no triples.
    // At 100 the yield of 200 is reached on the way to 300, and the curve is cut there.
    Tabled("Yield", MakeTable(1, 1, {{20.5, 250}, {100, 200}}));
    // A stream takes the global locale when it is constructed, so the change has to come before
    // Read. The new locale object owns the facet and deletes it.
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    record = Read();
    // The locale is put back before the checks, since a failed ASSERT leaves the test at once and
    // would otherwise pass the decimal comma on to later tests.
    std::locale::global(previous);
    const std::vector<double> kept = {100, 0, 200, 100, 0.001 - 0.001 * 200 / 300, 300};
    ASSERT_EQ(record->plasticTriples.size(), kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_NEAR(record->plasticTriples[i], kept[i], 1e-12) << i;
    }
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{
                  "       Warning: Yield strength data has exceeded the maximum stress value in "
                  "stress-strain data for temperature:  20.5",
                  "       Warning: Stress-strain data at that temperature is not processed for "
                  "ORVIA material: Steel"}));
}

TEST_F(MaterialReaderTest, EmptyCurvesAndYieldTablesAtTheirEdges) {
    // An empty curve stores nothing and says nothing.
    Curve({});
    Constant("Yield", 100.0);
    auto record = Read();
    EXPECT_EQ(record->slots[abqMaterial::kStressStrainSlot], nullptr);
    EXPECT_TRUE(Messages().empty());

    // A yield table of one row at 0: below it the yield cannot be scaled in proportion and above
    // it there is no last segment; both take the row's yield.
    attributes = Attributes();
    Tabled("StressStrainCurve",
           MakeTable(2, 1, {{-10, 0, 0}, {-10, 0.001, 200}, {50, 0, 0}, {50, 0.001, 200}}));
    // Scaling in proportion divides by the row's temperature, which is 0 here. With the row's own
    // yield of 100 at both temperatures, each curve is cut at 0.0005, halfway to the stress of
    // 200.
    Tabled("Yield", MakeTable(1, 1, {{0, 100}}));
    record = Read();
    EXPECT_EQ(record->plasticTriples,
              (std::vector<double>{-10, 0, 100, -10, 0.0005, 200, 50, 0, 100, 50, 0.0005, 200}));

    // An empty yield table is a missing temperature-dependent yield: W6 W7, rows kept.
    attributes = Attributes();
    logged.str("");
    Tabled("StressStrainCurve", MakeTable(2, 1, {{20, 0, 0}, {20, 0.001, 200}}));
    // The property exists and is a table, but has no row to take a yield from, so it is handled
    // like the constant yield in the test before.
    Tabled("Yield", MakeTable(1, 1, {}));
    record = Read();
    EXPECT_EQ(record->plasticTriples, (std::vector<double>{20, 0, 0, 20, 0.001, 200}));
    EXPECT_EQ(Messages().size(), 2u);
}

TEST_F(MaterialReaderTest, TableValueLists) {
    // The 99 shows that tableToPairs replaces what the list held, and the empty table after it
    // that the list is cleared even when there is nothing to add. Each pair has the dependent
    // value first: the row {0.1, 10} becomes 10, 0.1.
    std::vector<double> out = {99};
    abqMaterial::tableToPairs(out, MakeTable(1, 1, {{0.1, 10}, {0.2, 20}}));
    EXPECT_EQ(out, (std::vector<double>{10, 0.1, 20, 0.2}));
    abqMaterial::tableToPairs(out, Table());
    EXPECT_TRUE(out.empty());

    Tabled("Two", MakeTable(1, 1, {{1, 10}, {2, 20}}));
    Tabled("Three", MakeTable(1, 2, {{1, 10, 100}, {2, 20, 200}}));
    manager = std::make_unique<MaterialManager>();
    manager->Add("IsotropicMaterial", 1, "Steel", attributes, {}, false);
    MaterialIterator material = manager->Find(1);
    // Unlike tableToPairs, readTableValues appends: the 7 stays in front. With two dependents both
    // come before the independent, so the row {1, 10, 100} gives 10, 100, 1.
    out = {7};
    abqMaterial::readTableValues(material, "Two", out);
    EXPECT_EQ(out, (std::vector<double>{7, 10, 1, 20, 2}));
    out.clear();
    abqMaterial::readTableValues(material, "Three", out);
    EXPECT_EQ(out, (std::vector<double>{10, 100, 1, 20, 200, 2}));
}

// --- Through the host -------------------------------------------------------------------------

class MaterialRecordHostTest : public DeckHostTest {};

TEST_F(MaterialRecordHostTest, LoadingReadsTheHostMaterialAndATabledYieldEndsIt) {
    HostWithSolution();
    // Table values are given row by row, here strain and then stress, which makes the points (0,
    // 0), (0.001, 200) and (0.003, 300).
    builder.FieldTable("Curve", {{"strain", ""}}, {{"stress", ""}}, {0, 0, 0.001, 200, 0.003, 300});
    builder.FieldTable("YieldTable", {{"T", ""}}, {{"yield", ""}}, {20, 250, 100, 200});
    builder.Material("Steel", "IsotropicMaterial", 7)
        .Set("MassDensity", -777777.0)
        .Property("StressStrainCurve", {Memhost::ValueKind::ScalarField})
        .Set("Yield", 250.0);
    // The value belongs to the material added last, so these two lines must come before Iron is
    // added; Iron has a property of the same name and sets its own below.
    builder.Value("StressStrainCurve").field = builder.Find(EntityKind::FieldTable, "Curve");
    builder.Value("StressStrainCurve").isNull = false;
    builder.Material("Iron", "IsotropicMaterial", 9)
        .Property("StressStrainCurve", {Memhost::ValueKind::ScalarField})
        .Property("Yield", {Memhost::ValueKind::ScalarField})
        .Set("MaxStressTension", 400.0);
    builder.Value("StressStrainCurve").field = builder.Find(EntityKind::FieldTable, "Curve");
    builder.Value("StressStrainCurve").isNull = false;
    builder.Value("Yield").field = builder.Find(EntityKind::FieldTable, "YieldTable");
    builder.Value("Yield").isNull = false;
    FeModel& loaded = LoadModel();

    // The caller's id gives way to the host material's.
    const abqMaterial steel(3, loaded.GetMaterialManager().Find(7), 5);
    EXPECT_EQ(steel.id, 7);
    EXPECT_EQ(steel.name, "Steel");
    EXPECT_EQ(steel.unitSystem, 5);
    EXPECT_EQ(steel.propertyNameCount, 16);
    // The exact -777777 constant is left out; the curve is cut at the constant yield.
    EXPECT_EQ(steel.slots[abqMaterial::kDensitySlot], nullptr);
    ExpectTable(TableOf(steel, abqMaterial::kStressStrainSlot), {{0, 250}, {0.001, 300}},
                "constant yield");

    // A tabled yield with a single curve throws, and no record is built.
    const CaughtException thrown =
        CatchException([&] { abqMaterial iron(0, loaded.GetMaterialManager().Find(9), 0); });
    // A yield by temperature fits only a curve that has temperature as an independent. This curve
    // has strain alone, so the reader demands a constant, and the exception names the property at
    // fault.
    EXPECT_EQ(thrown.title, "Material property is not constant");
    EXPECT_EQ(thrown.argument, "Yield");
}

}  // namespace
