/*
 * Checks a table that maps rows of independent values to rows of dependent values, each column
 * carrying a quantity code. A table is either built in memory or read from a host table; sending a
 * built one creates its host table, from which it then answers. Unit conversion and heat energy
 * factors act only on tables with a host table, and only once, while sending converts the values
 * on their way out. Row lookup, sorted column pairs and extrapolation work on the rows held in
 * memory. The FieldsHost fixture provides the in-memory host, its call journal and injected
 * failures.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "FieldsHostFixture.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/units/UnitsConverter.h"
#include "pelmor_api/values/Table.h"

using PelmorOrvia::FieldVariable;
using PelmorOrvia::ImportOffsets;
using PelmorOrvia::Table;
using PelmorOrvia::UnitsConverter;

namespace {

// Quantity codes as FieldVariable and the converter take them. The host knows the same quantities
// by name, so a table read with "Pressure" answers 8 and one sent with 30 is stored as "Length".
constexpr int kLength = 30;
constexpr int kTemperature = 3;
constexpr int kPressure = 8;
constexpr int kThermalConductivity = 23;
constexpr int kUnitless = 0;

// Changes the converter shared by the whole process, so the setting outlives the call.
void SetSystems(int source, int target) {
    UnitsConverter::Instance().SetSourceSystem(source);
    UnitsConverter::Instance().SetTargetSystem(target);
}

// --- Extrapolate ------------------------------------------------------------------------------

struct ExtrapolateCase {
    const char* what;
    Table::Pairs pairs;
    double x;
    double expected;  // NaN: the answer must be NaN
};

TEST(TableExtrapolate, FollowsTheLineThroughTheNeighbouringPoints) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Outside the points the nearest segment is continued. With (0, 0), (1, 1), (2, 4) the last
    // slope is 3, so x = 3 gives 4 + 3 = 7, and the first slope is 1, so x = -1 gives -1. The
    // search compares whole pairs with (x, 0): at x = 0 the point (0, -1) lies below (0, 0) and is
    // passed over, while (0, 2) is taken.
    const ExtrapolateCase cases[] = {
        {"between the points", {{0, 0}, {10, 100}}, 5, 50},
        {"beyond the last point", {{0, 0}, {10, 100}}, 20, 200},
        {"before the first point", {{0, 0}, {10, 100}}, -5, -50},
        {"on the last point", {{0, 0}, {10, 100}}, 10, 100},
        {"on the first point", {{0, 0}, {10, 100}}, 0, 0},
        {"one point, far left", {{3, 7}}, -1e9, 7},
        {"one point, on it", {{3, 7}}, 3, 7},
        {"one point, far right", {{3, 7}}, 42, 7},
        {"inner segment", {{0, 0}, {1, 1}, {2, 4}}, 1.5, 2.5},
        {"last segment continued", {{0, 0}, {1, 1}, {2, 4}}, 3, 7},
        {"first segment continued", {{0, 0}, {1, 1}, {2, 4}}, -1, -1},
        {"equal x: the first not below (x, 0) wins", {{0, -1}, {0, 2}, {5, 7}}, 0, 2},
        {"negative y on x lies below (x, 0)", {{0, -1}, {5, 4}}, 0, -1},
        {"equal x of the first two points", {{0, 0}, {0, 1}, {5, 7}}, -1, nan},
    };
    for (const ExtrapolateCase& c : cases) {
        double answer = Table::Extrapolate(c.pairs, c.x);
        // NaN compares unequal to everything, so it needs its own check.
        if (std::isnan(c.expected)) {
            EXPECT_TRUE(std::isnan(answer)) << c.what << ": " << answer;
        } else {
            EXPECT_DOUBLE_EQ(c.expected, answer) << c.what;
        }
    }
}

TEST(TableExtrapolate, EqualXAtTheEndGivesWhatIeeeArithmeticGives) {
    // The last two points share x = 5: the slope is infinite and nothing is thrown.
    double answer = Table::Extrapolate({{0, 0}, {5, 1}, {5, 3}}, 6);
    // Accepts an infinity as well as NaN; the point is that a division by zero gives no ordinary
    // looking number.
    EXPECT_FALSE(std::isfinite(answer));
}

TEST(TableExtrapolate, NoPointThrows) {
    // Caught by hand because the message is checked too, not only the type.
    try {
        Table::Extrapolate({}, 1.0);
        FAIL() << "no exception";
    } catch (const PelmorOrvia::Exception& e) {
        EXPECT_STREQ("Empty table to extrapolate.", e.what());
    }
}

// --- Tables built by the module ---------------------------------------------------------------

Table MakeLocal(const std::string& name, const Table::Rows& independentRows,
                const Table::Rows& dependentRows, int type = 0) {
    // Two independent and two dependent columns with four different uses of quantities. Each row
    // should hold two values; tests that pass shorter ones do so on purpose.
    return Table(name, {FieldVariable("x", kLength), FieldVariable("t", kTemperature)},
                 {FieldVariable("a", kPressure), FieldVariable("b", kUnitless)}, independentRows,
                 dependentRows, 0, type);
}

TEST(TableLocal, CountsAndValidity) {
    Table named = MakeLocal("curve", {{1, 2}, {3, 4}}, {{5, 6}, {7, 8}});
    EXPECT_TRUE(named.IsValid());
    EXPECT_EQ(2, named.NumRows());
    EXPECT_EQ(2, named.NumIndependentVariables());
    EXPECT_EQ(2, named.NumDependentVariables());
    EXPECT_EQ("curve", named.GetName());
    EXPECT_EQ(0, named.GetContext());
    EXPECT_EQ(kLength, named.GetIndependentQuantity(0));
    EXPECT_EQ(kTemperature, named.GetIndependentQuantity(1));
    EXPECT_EQ(kPressure, named.GetDependentQuantity(0));
    // A column outside the table answers 0 instead of throwing. That is also the code for
    // unitless, so the caller cannot tell the two apart.
    EXPECT_EQ(0, named.GetIndependentQuantity(2));
    EXPECT_EQ(0, named.GetDependentQuantity(-1));
    EXPECT_EQ((std::vector<double>{3, 4}), named.GetIndependentValues(1));
    EXPECT_EQ((std::vector<double>{7, 8}), named.GetDependentValues(1));
    EXPECT_FALSE(named.GetHostTable());

    // Row counts that differ make the table invalid.
    EXPECT_FALSE(MakeLocal("curve", {{1, 2}}, {{5, 6}, {7, 8}}).IsValid());

    // Without a name (and host table) the table holds nothing usable.
    Table unnamed = MakeLocal("", {{1, 2}}, {{5, 6}});
    // One row was passed in, yet the counts are 0: without a name the rows are not available at
    // all.
    EXPECT_FALSE(unnamed.IsValid());
    EXPECT_EQ(0, unnamed.NumRows());
    EXPECT_EQ(0, unnamed.NumIndependentVariables());
    EXPECT_EQ(0, unnamed.NumDependentVariables());
    EXPECT_TRUE(unnamed.GetColumnPairs(0, 0).empty());

    Table empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_EQ(0, empty.NumRows());
    EXPECT_EQ("", empty.GetName());
}

TEST(TableLocal, FindRowAnswersTheFirstRowOfEqualIndependentValues) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Row 2 repeats row 0, so {1, 2} must answer 0. The zero of row 3 is negative and must match
    // both signs, while the NaN of row 4 matches nothing, not even the same key. The short row 5
    // is found only by a key of the same length.
    const Table table = MakeLocal("keys", {{1, 2}, {3, 4}, {1, 2}, {-0.0, 5}, {nan, 1}, {3}},
                                  {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
    // Made before the first search, so the copy has to answer on its own.
    const Table copy = table;
    const struct {
        Table::Row key;
        int row;
    } cases[] = {
        {{1, 2}, 0},     {{3, 4}, 1},    {{0.0, 5}, 3}, {{-0.0, 5}, 3}, {{3}, 5},
        {{3, 4, 0}, -1}, {{nan, 1}, -1}, {{2, 1}, -1},  {{}, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(table.FindRow(c.key), c.row) << ::testing::PrintToString(c.key);
        EXPECT_EQ(copy.FindRow(c.key), c.row) << ::testing::PrintToString(c.key);
    }
    EXPECT_EQ(Table().FindRow({1, 2}), -1);
}

TEST(TableLocal, RowOutsideTheTableIsABrokenAssumption) {
    Table table = MakeLocal("curve", {{1, 2}, {3, 4}}, {{5, 6}, {7, 8}});
    // Row 2 is the first one past the end. A bad row throws, whereas a bad column is answered with
    // 0 or an empty result.
    for (int row : {-1, 2, 1000}) {
        EXPECT_THROW(table.GetIndependentValues(row), Pelmor::Invariant) << row;
        EXPECT_THROW(table.GetDependentValues(row), Pelmor::Invariant) << row;
    }
    EXPECT_THROW(Table().GetDependentValues(0), Pelmor::Invariant);
}

TEST(TableLocal, ColumnPairsAreSortedStablyByX) {
    Table table = MakeLocal("curve", {{3, 0}, {1, 10}, {3, 20}, {2, 30}, {1, 40}},
                            {{30, 0}, {10, 1}, {31, 2}, {20, 3}, {11, 4}});
    // Each pair holds an independent and a dependent value. Two rows have x = 1 and two have x =
    // 3; they keep their row order, so 10 comes before 11 and 30 before 31.
    EXPECT_EQ((Table::Pairs{{1, 10}, {1, 11}, {2, 20}, {3, 30}, {3, 31}}),
              table.GetColumnPairs(0, 0));
    EXPECT_EQ((Table::Pairs{{0, 0}, {10, 1}, {20, 2}, {30, 3}, {40, 4}}),
              table.GetColumnPairs(1, 1));

    // One column index at a time is out of range, just below and just above.
    for (auto columns : {std::pair<int, int>{-1, 0}, {2, 0}, {0, -1}, {0, 2}}) {
        EXPECT_TRUE(table.GetColumnPairs(columns.first, columns.second).empty())
            << columns.first << ", " << columns.second;
    }
}

TEST(TableLocal, RowShorterThanItsVariablesIsABrokenAssumption) {
    // A row without the asked column is never read past its end.
    Table table = MakeLocal("curve", {{1, 2}, {3}}, {{5, 6}, {7, 8}});
    // Only the asked column has to exist in each row: the second row lacks column 1 and throws
    // here, while column 0 still works below.
    EXPECT_THROW(table.GetColumnPairs(1, 0), Pelmor::Invariant);
    EXPECT_EQ((Table::Pairs{{1, 5}, {3, 7}}), table.GetColumnPairs(0, 0));
}

TEST(TableLocal, ConversionsDoNothingWithoutAHostTable) {
    FieldsHost host;
    // With a host table these settings would turn x = 1 into 1000, so unchanged values show that
    // the conversion was skipped.
    SetSystems(0, 4);
    UnitsConverter::Instance().SetMode(1);
    UnitsConverter::Instance().SetUseBtu(true);
    Table table("k", {FieldVariable("x", kLength)}, {FieldVariable("k", kThermalConductivity)},
                {{1}}, {{2}}, 0, 0);
    table.ConvertUnits();
    table.ApplyHeatEnergyFactors();
    EXPECT_EQ((std::vector<double>{1}), table.GetIndependentValues(0));
    EXPECT_EQ((std::vector<double>{2}), table.GetDependentValues(0));
}

// --- Tables read from the host ----------------------------------------------------------------

TEST(TableHost, LoadsRowsNameAndQuantities) {
    FieldsHost host;
    // The cells run row by row, independent values first: {0, 1, 10} is the first row, with 10 as
    // its dependent value.
    auto hostTable = host.MakeHostTable("load curve", {"Temperature", ""}, {"Pressure"},
                                        {0, 1, 10, 100, 2, 20, 200, 3, 30});
    Table table(hostTable);
    EXPECT_TRUE(table.IsValid());
    EXPECT_EQ(3, table.NumRows());
    EXPECT_EQ(2, table.NumIndependentVariables());
    EXPECT_EQ(1, table.NumDependentVariables());
    EXPECT_EQ("load curve", table.GetName());
    // Tables read from the host have context 1; the ones built by MakeLocal have 0.
    EXPECT_EQ(1, table.GetContext());
    EXPECT_EQ(hostTable, table.GetHostTable());
    EXPECT_EQ((std::vector<double>{100, 2}), table.GetIndependentValues(1));
    EXPECT_EQ((std::vector<double>{20}), table.GetDependentValues(1));
    EXPECT_EQ(kTemperature, table.GetIndependentQuantity(0));
    EXPECT_EQ(0, table.GetIndependentQuantity(1));  // a variable without quantity name
    EXPECT_EQ(0, table.GetIndependentQuantity(2));  // no such variable
    EXPECT_EQ(kPressure, table.GetDependentQuantity(0));
    EXPECT_EQ(0, table.GetDependentQuantity(-1));
    EXPECT_EQ((Table::Pairs{{0, 10}, {100, 20}, {200, 30}}), table.GetColumnPairs(0, 0));
    EXPECT_EQ((Table::Pairs{{1, 10}, {2, 20}, {3, 30}}), table.GetColumnPairs(1, 0));

    // A copy shares the host table.
    Table copy = table;
    EXPECT_EQ(hostTable, copy.GetHostTable());
}

TEST(TableHost, EmptyHandleReadsNothing) {
    // The braces matter: with parentheses the line would declare a function instead of a table.
    Table table{std::shared_ptr<Tarvik::Caeapi::ITable>()};
    EXPECT_FALSE(table.IsValid());
    EXPECT_EQ(0, table.NumRows());
    // Type and context are 1 although nothing was read, so they do not show that a table is valid.
    EXPECT_EQ(1, table.GetType());
    EXPECT_EQ(1, table.GetContext());
    EXPECT_EQ("", table.GetName());
}

TEST(TableHost, KindCodeMapsToTheFirstMatchingType) {
    FieldsHost host;
    // Most known codes map to the type one higher. Code 6 belongs to types 4 and 7 when sending,
    // and reading it back gives the first of them, 4. Codes without a type give 0.
    const struct {
        int hostCode;
        int type;
    } cases[] = {{0, 0}, {1, 2}, {2, 3},   {3, 0},   {4, 5},  {5, 6},
                 {6, 4}, {7, 8}, {18, 19}, {19, 20}, {20, 0}, {-1, 0}};
    for (const auto& c : cases) {
        Table table(host.MakeHostTable("t", {"Time"}, {"Unitless"}, {0, 1}, c.hostCode));
        EXPECT_EQ(c.type, table.GetType()) << "host code " << c.hostCode;
    }
}

TEST(TableHost, ReloadingReplacesTheRows) {
    FieldsHost host;
    Table table(host.MakeHostTable("a", {"Time"}, {"Unitless"}, {0, 1, 1, 2}));
    table.LoadFromHost(host.MakeHostTable("b", {"Time"}, {"Unitless"}, {5, 6}));
    EXPECT_EQ("b", table.GetName());
    // The two earlier rows are gone; loading replaces and does not append.
    EXPECT_EQ(1, table.NumRows());
    EXPECT_EQ((Table::Pairs{{5, 6}}), table.GetColumnPairs(0, 0));
}

TEST(TableHost, ConvertsUnitsOnce) {
    FieldsHost host;
    SetSystems(0, 1);  // SI to BG
    Table table(host.MakeHostTable("t", {"Temperature", "Length"}, {"Pressure", "Unitless"},
                                   {100, 1, 2, 5, 0, 2, 4, 6}));
    table.ConvertUnits();
    // The second call must change nothing. Temperatures show this well because their conversion
    // also adds an offset: 100 becomes 212, and converting again would give 413.6.
    table.ConvertUnits();
    const UnitsConverter& converter = UnitsConverter::Instance();
    EXPECT_DOUBLE_EQ(212, table.GetIndependentValues(0)[0]);
    EXPECT_DOUBLE_EQ(32, table.GetIndependentValues(1)[0]);
    EXPECT_DOUBLE_EQ(converter.Convert(kLength, 1), table.GetIndependentValues(0)[1]);
    EXPECT_DOUBLE_EQ(converter.Convert(kLength, 2), table.GetIndependentValues(1)[1]);
    EXPECT_DOUBLE_EQ(converter.Convert(kPressure, 2), table.GetDependentValues(0)[0]);
    EXPECT_DOUBLE_EQ(converter.Convert(kPressure, 4), table.GetDependentValues(1)[0]);
    // Unitless columns pass through unchanged.
    EXPECT_EQ(5, table.GetDependentValues(0)[1]);
    EXPECT_EQ(6, table.GetDependentValues(1)[1]);
    EXPECT_NE(2, converter.Convert(kPressure, 2));  // the check above means something
}

TEST(TableHost, FindRowFollowsTheRowsWhenTheyChange) {
    FieldsHost host;
    SetSystems(0, 1);  // SI to BG
    Table table(host.MakeHostTable("t", {"Temperature"}, {"Unitless"}, {100, 7, 0, 8}));
    // Searching before the conversion is essential: a lookup remembered from this call would still
    // find 100 afterwards.
    EXPECT_EQ(table.FindRow({100}), 0);
    const Table before = table;
    table.ConvertUnits();
    EXPECT_EQ(table.FindRow({100}), -1);
    EXPECT_EQ(table.FindRow({212}), 0);
    EXPECT_EQ(table.FindRow({32}), 1);
    // A copy made before keeps its own rows and answers for them.
    EXPECT_EQ(before.FindRow({100}), 0);
    // Loading also replaces the rows, so the converted keys must no longer be found.
    table.LoadFromHost(host.MakeHostTable("u", {"Time"}, {"Unitless"}, {5, 6}));
    EXPECT_EQ(table.FindRow({212}), -1);
    EXPECT_EQ(table.FindRow({5}), 0);
}

TEST(TableHost, AppliesHeatEnergyFactorsOnce) {
    FieldsHost host;
    // Source and target are the same system, so the change in the values comes from the heat
    // energy factor and not from a unit conversion.
    SetSystems(6, 6);
    UnitsConverter::Instance().SetMode(1);
    UnitsConverter::Instance().SetUseBtu(true);
    Table table(host.MakeHostTable("k", {"Temperature"}, {"Thermal_Conductivity"}, {20, 1, 40, 2}));
    table.ApplyHeatEnergyFactors();
    // The factor is applied once only; a second application would multiply the values by its
    // square.
    table.ApplyHeatEnergyFactors();
    EXPECT_DOUBLE_EQ(9338.03114719158, table.GetDependentValues(0)[0]);
    EXPECT_DOUBLE_EQ(2 * 9338.03114719158, table.GetDependentValues(1)[0]);
    // The factor belongs to the thermal conductivity column, so the temperature stays as it was.
    EXPECT_EQ(20, table.GetIndependentValues(0)[0]);
}

// --- Sending ----------------------------------------------------------------------------------

TEST(TableSend, CreatesTheHostTableRowByRow) {
    FieldsHost host;
    SetSystems(0, 4);  // SI to MM: lengths times 1000
    // The unitless columns show which values must reach the host unscaled; the length and the
    // pressure must be converted.
    Table table("amp", {FieldVariable("node_id", kUnitless), FieldVariable("x", kLength)},
                {FieldVariable("p", kPressure), FieldVariable("s", kUnitless)}, {{5, 1}, {6, 2}},
                {{10, 0.5}, {20, 0.25}}, 0, 0);
    ASSERT_EQ(0, table.SendToORVIA(host.fields, ImportOffsets()));

    auto hostTable = table.GetHostTable();
    ASSERT_TRUE(hostTable);
    const Memhost::FieldTableData& stored = host.Stored(hostTable.get());
    const UnitsConverter& converter = UnitsConverter::Instance();
    // The host stores the rows one after the other, independent values before dependent ones. The
    // length 1 arrives as 1000, and node id 5 stays 5 because the default offsets add nothing.
    const std::vector<double> expected = {5, 1000, converter.Convert(kPressure, 10), 0.5,
                                          6, 2000, converter.Convert(kPressure, 20), 0.25};
    ASSERT_EQ(expected.size(), stored.values.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_DOUBLE_EQ(expected[i], stored.values[i]) << i;
    }
    ASSERT_EQ(2u, stored.independents.size());
    ASSERT_EQ(2u, stored.dependents.size());
    // The quantity codes of the variables arrive at the host as quantity names.
    EXPECT_EQ("node_id", FieldsHost::Variable(stored.independents[0]).VariableName());
    EXPECT_EQ("Unitless", FieldsHost::Variable(stored.independents[0]).Quantity());
    EXPECT_EQ("Length", FieldsHost::Variable(stored.independents[1]).Quantity());
    EXPECT_EQ("p", FieldsHost::Variable(stored.dependents[0]).VariableName());
    EXPECT_EQ("Pressure", FieldsHost::Variable(stored.dependents[0]).Quantity());

    // The table now answers from its host table.
    EXPECT_EQ("amp", table.GetName());
    EXPECT_EQ(kLength, table.GetIndependentQuantity(1));
}

TEST(TableSend, NodeIdOffsetOnlyIntoTheExistingModel) {
    ImportOffsets existing;
    // SetOffsets also marks the import as going into an existing model. Setting nodeOffset
    // directly, as below, leaves that mark off, and the offset is then ignored.
    existing.SetOffsets(0, 1000, 0, 0, 0);
    ImportOffsets newModel;
    newModel.nodeOffset = 1000;  // the flag is what counts
    // Only a variable named exactly "node_id" is shifted, 5 + 1000 = 1005. The match is
    // case-sensitive, and other ids are left alone.
    const struct {
        const char* what;
        const char* variable;
        ImportOffsets offsets;
        double sent;
    } cases[] = {
        {"into the existing model", "node_id", existing, 1005},
        {"into a new model", "node_id", newModel, 5},
        {"name differs in case", "Node_id", existing, 5},
        {"another variable", "elem_id", existing, 5},
    };
    for (const auto& c : cases) {
        FieldsHost host;
        Table table("ids", {FieldVariable(c.variable, kUnitless)}, {FieldVariable("v", kUnitless)},
                    {{5}}, {{1}}, 0, 0);
        ASSERT_EQ(0, table.SendToORVIA(host.fields, c.offsets)) << c.what;
        EXPECT_EQ((std::vector<double>{c.sent, 1}), host.Stored(table.GetHostTable().get()).values)
            << c.what;
    }
}

TEST(TableSend, SetsTheHostKindOfTheType) {
    // Types 0 and 1 leave the kind of the new host table untouched. Other types set it, and
    // unknown ones such as 21 and -3 set it to 0. Types 4 and 7 share code 6, so a type 7 table
    // read back becomes type 4.
    const struct {
        int type;
        int hostCode;
        bool setsKind;
    } cases[] = {{0, 0, false}, {1, 0, false}, {2, 1, true},   {4, 6, true},  {5, 4, true},
                 {7, 6, true},  {3, 2, true},  {20, 19, true}, {21, 0, true}, {-3, 0, true}};
    for (const auto& c : cases) {
        FieldsHost host;
        host.Journal();
        Table table("t", {FieldVariable("x", kUnitless)}, {FieldVariable("y", kUnitless)}, {{1}},
                    {{2}}, 0, c.type);
        ASSERT_EQ(0, table.SendToORVIA(host.fields, ImportOffsets())) << c.type;
        EXPECT_EQ(c.hostCode, table.GetHostTable()->GetKindCode()) << c.type;
        EXPECT_EQ(c.setsKind ? 1 : 0, host.Calls("ITable::SetKindCode")) << c.type;
    }
}

TEST(TableSend, NothingIsSentTwice) {
    FieldsHost host;
    host.Journal();
    Table table("t", {FieldVariable("x", kUnitless)}, {FieldVariable("y", kUnitless)}, {{1}}, {{2}},
                0, 0);
    ASSERT_EQ(0, table.SendToORVIA(host.fields, ImportOffsets()));
    auto first = table.GetHostTable();
    // Having a host table is what blocks a second send, and the first host table must stay in
    // place.
    EXPECT_EQ(-1, table.SendToORVIA(host.fields, ImportOffsets()));
    EXPECT_EQ(first, table.GetHostTable());

    Table fromHost(host.MakeHostTable("h", {"Time"}, {"Unitless"}, {0, 1}));
    // Building the host table may itself have been recorded, so the journal is cleared to count
    // only what the send does.
    host.db->Aids().ClearJournal();
    EXPECT_EQ(-1, fromHost.SendToORVIA(host.fields, ImportOffsets()));
    EXPECT_EQ(0, host.Calls("IFieldsManager::CreateTableField"));
    EXPECT_EQ(0, host.Calls("IFieldsManager::CreateIndependentVariable"));
}

TEST(TableSend, VariableTheHostDidNotCreateThrows) {
    for (const char* operation :
         {"IFieldsManager::CreateIndependentVariable", "IFieldsManager::CreateDependentVariable"}) {
        FieldsHost host;
        // Makes the next call of this operation fail, so the host hands back no variable.
        host.db->Aids().InjectFailure(operation, 1);
        Table table("t", {FieldVariable("x", kUnitless)}, {FieldVariable("y", kUnitless)}, {{1}},
                    {{2}}, 0, 0);
        try {
            table.SendToORVIA(host.fields, ImportOffsets());
            FAIL() << operation << ": no exception";
        } catch (const PelmorOrvia::Exception& e) {
            EXPECT_STREQ("Invalid null ORVIA Variable.", e.what()) << operation;
        }
        // The table must not look as if it had been sent after the exception.
        EXPECT_FALSE(table.GetHostTable()) << operation;
    }
}

TEST(TableSend, HostRefusingTheTableAnswersMinusOne) {
    FieldsHost host;
    host.Journal();
    host.db->Aids().InjectFailure("IFieldsManager::CreateTableField", 1);
    // Type 4 normally sets a kind, so a count of 0 for SetKindCode shows that the send stopped
    // when the table was refused.
    Table table("t", {FieldVariable("x", kUnitless)}, {FieldVariable("y", kUnitless)}, {{1}}, {{2}},
                0, 4);
    EXPECT_EQ(-1, table.SendToORVIA(host.fields, ImportOffsets()));
    EXPECT_FALSE(table.GetHostTable());
    EXPECT_EQ(0, host.Calls("ITable::SetKindCode"));

    // A later send reuses the variables the host already made.
    EXPECT_EQ(0, table.SendToORVIA(host.fields, ImportOffsets()));
    // The counts cover both sends: the variables made by the failed one are kept in the table and
    // are not created again.
    EXPECT_EQ(1, host.Calls("IFieldsManager::CreateIndependentVariable"));
    EXPECT_EQ(1, host.Calls("IFieldsManager::CreateDependentVariable"));
}

TEST(TableSend, WithoutFieldsManagerAnswersMinusOne) {
    Table table("t", {FieldVariable("x", kUnitless)}, {FieldVariable("y", kUnitless)}, {{1}}, {{2}},
                0, 0);
    // A missing manager is reported by the return value, as a refused table is, and not by an
    // exception.
    EXPECT_EQ(-1, table.SendToORVIA(nullptr, ImportOffsets()));
    EXPECT_FALSE(table.GetHostTable());
}

TEST(TableSend, RowShorterThanItsVariablesIsABrokenAssumption) {
    FieldsHost host;
    // The first row is complete and the second lacks its value for z, so the check has to look at
    // every row and not just the first.
    Table table("t", {FieldVariable("x", kUnitless), FieldVariable("z", kUnitless)},
                {FieldVariable("y", kUnitless)}, {{1, 2}, {3}}, {{2}, {4}}, 0, 0);
    EXPECT_THROW(table.SendToORVIA(host.fields, ImportOffsets()), Pelmor::Invariant);
    // The table stays without a host table, even though the exception came in the middle of
    // sending.
    EXPECT_FALSE(table.GetHostTable());
}

}  // namespace
