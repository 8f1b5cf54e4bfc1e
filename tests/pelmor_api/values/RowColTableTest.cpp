/*
 * Checks a named table of doubles, both built from rows in memory and loaded from a value of the
 * in-memory host. The tests fix when a table counts as valid and how reads, writes and comparison
 * behave at its edges. For loading, HostValue stores a record in a host database and hands out the
 * proxy that RowColTable reads. Loading goes through the shared UnitsConverter, so the unit
 * systems must be set before the table is built.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "caeapi/Dimensions.h"
#include "caeapi/IRowColTableValue.h"
#include "memhost/HostDb.h"
#include "memhost/PropertyTableRecord.h"
#include "memhost/values/ValueFactory.h"
#include "pelmor_api/units/UnitsConverter.h"
#include "pelmor_api/values/RowColTable.h"

using PelmorOrvia::RowColTable;
using PelmorOrvia::UnitsConverter;

namespace {

// Marks a cell without a value. Loading leaves such cells out of the unit conversion.
constexpr double kBlank = -777777.0;

// Builds a new table on each call, so a test may change its own without touching another's.
RowColTable TwoByTwo() {
    return RowColTable("matrix", {{1, 2}, {3, 4}});
}

TEST(RowColTable, ValidityOfTheConstructors) {
    EXPECT_FALSE(RowColTable().IsValid());
    EXPECT_EQ(0, RowColTable().NumRows());
    EXPECT_EQ(0, RowColTable().NumColumns());

    // A later row may be shorter than the first, but an empty name, no rows at all or an empty
    // first row makes the table invalid.
    const struct {
        const char* name;
        RowColTable::Rows rows;
        bool valid;
    } cases[] = {
        {"m", {{1}}, true}, {"m", {{1, 2}, {3}}, true}, {"", {{1}}, false},
        {"m", {}, false},   {"m", {{}, {1}}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.valid, RowColTable(c.name, c.rows).IsValid())
            << "'" << c.name << "', " << c.rows.size() << " rows";
    }

    // Unlike the constructor that takes rows, this one gives a valid table although the name is
    // empty.
    RowColTable blank(2, 3, kBlank);
    EXPECT_TRUE(blank.IsValid());
    EXPECT_EQ("", blank.GetName());
    EXPECT_EQ(2, blank.NumRows());
    EXPECT_EQ(3, blank.NumColumns());
    EXPECT_EQ(kBlank, blank.GetValue(1, 2, kBlank));
    // With 0.0 as the default, the blank can only come from the cell itself.
    EXPECT_EQ(kBlank, blank.GetValue(1, 2, 0.0));

    EXPECT_EQ(0, RowColTable(-2, 3, 0.0).NumRows());
    EXPECT_EQ(0, RowColTable(2, -3, 0.0).NumColumns());
}

TEST(RowColTable, GetValueAnswersTheDefaultOutsideAndNearIt) {
    RowColTable table = RowColTable("m", {{1, 2}, {3, 1.0000001}});
    // Indices count from 0, so row 2 and column 2 are the first ones outside. The last three cases
    // test closeness: 1e-7 is below 2^-23 (about 1.19e-7) and yields the default, 2e-7 is above it
    // and yields the stored 1.0.
    const struct {
        int row;
        int column;
        double fallback;
        double expected;
    } cases[] = {
        {0, 0, -1.0, 1.0},
        {1, 0, -1.0, 3.0},
        {5, 0, -1.0, -1.0},
        {2, 0, -1.0, -1.0},
        {-1, 0, -1.0, -1.0},
        {0, 2, -1.0, -1.0},
        {0, -1, -1.0, -1.0},
        // Within 2^-23 of the default the default itself comes back.
        {1, 1, 1.0, 1.0},
        {0, 0, 1.0 + 1e-7, 1.0 + 1e-7},
        {0, 0, 1.0 + 2e-7, 1.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, table.GetValue(c.row, c.column, c.fallback))
            << c.row << ", " << c.column << ", " << c.fallback;
    }
    EXPECT_EQ(-1.0, TwoByTwo().GetValue(5, 0, -1.0));

    // The cells are there, but without a name the table is invalid and each read answers the
    // default.
    RowColTable invalid("", {{1, 2}, {3, 4}});
    EXPECT_EQ(-9.0, invalid.GetValue(0, 0, -9.0));
    EXPECT_EQ(-9.0, invalid.GetValue(1, 1, -9.0));
}

TEST(RowColTable, RaggedRowsAreNeverReadOrWrittenPastTheirEnd) {
    RowColTable table("m", {{1, 2, 3}, {4}});
    EXPECT_EQ(3, table.NumColumns());
    EXPECT_EQ(4.0, table.GetValue(1, 0, -1.0));
    EXPECT_EQ(-1.0, table.GetValue(1, 2, -1.0));
    // Column 2 is below NumColumns() yet past the end of row 1. The write is dropped and does not
    // lengthen the row.
    table.SetValue(1, 2, 9.0);
    EXPECT_EQ(-1.0, table.GetValue(1, 2, -1.0));
}

TEST(RowColTable, SetValueOnlyInsideAValidTable) {
    RowColTable table = TwoByTwo();
    table.SetValue(1, 0, 30.0);
    table.SetValue(2, 0, 50.0);
    table.SetValue(0, -1, 50.0);
    EXPECT_TRUE(table.Equals(RowColTable("matrix", {{1, 2}, {30, 4}})));

    RowColTable invalid("", {{1}});
    // The result is checked with Equals because GetValue would answer its default for an invalid
    // table.
    invalid.SetValue(0, 0, 7.0);
    EXPECT_TRUE(invalid.Equals(RowColTable("", {{1}})));
}

TEST(RowColTable, Equals) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* what;
        RowColTable other;
        bool equal;
    } cases[] = {
        {"same", TwoByTwo(), true},
        {"other name", RowColTable("other", {{1, 2}, {3, 4}}), false},
        {"other value", RowColTable("matrix", {{1, 2}, {3, 5}}), false},
        {"fewer rows", RowColTable("matrix", {{1, 2}}), false},
        {"shorter row", RowColTable("matrix", {{1, 2}, {3}}), false},
        {"invalid", RowColTable("matrix", {{}, {3, 4}}), false},
    };
    // Both directions are compared, since Equals has to be symmetric even when one side is invalid
    // or has fewer cells.
    for (const auto& c : cases) {
        EXPECT_EQ(c.equal, TwoByTwo().Equals(c.other)) << c.what;
        EXPECT_EQ(c.equal, c.other.Equals(TwoByTwo())) << c.what;
    }
    RowColTable withNan("matrix", {{nan}});
    // NaN is unequal to itself, so Equals may not shortcut a comparison of a table with itself.
    EXPECT_FALSE(withNan.Equals(withNan));
    EXPECT_TRUE(RowColTable().Equals(RowColTable()));
}

// A host row-column table value of rows x columns cells, each with its dimensions.
class HostValue {
  public:
    // Cells and dimensions run row by row: in a 2 x 3 value, index 3 is row 1, column 0.
    HostValue(int rows, int columns, std::vector<double> cells,
              std::vector<Tarvik::Caeapi::Dimensions> dimensions) {
        Memhost::ValueRecord value;
        value.name = "matrix";
        value.displayName = "Stiffness Matrix";
        value.kinds = Memhost::ValueKinds{Memhost::ValueKind::RowColTable};
        value.isNull = false;
        value.rows = rows;
        value.columns = columns;
        value.cells = std::move(cells);
        value.cellDimensions = std::move(dimensions);
        Memhost::PropertyTableRecord table;
        table.name = "table";
        table.values.push_back(value);
        Memhost::Key key = db_->AddTable(table);
        proxy_.reset(Memhost::ValueFactory::New(db_, key, 0, false));
    }
    // The converter is shared by the whole process; destroying it keeps one test's unit systems
    // from reaching the next.
    ~HostValue() { UnitsConverter::Destroy(); }

    // Null when the proxy is not a row-column table value. The proxy stays owned here, so the
    // pointer must not outlive this object.
    const Tarvik::Caeapi::IRowColTableValue* Get() const {
        return dynamic_cast<const Tarvik::Caeapi::IRowColTableValue*>(proxy_.get());
    }

  private:
    // Declared before the proxy, so the proxy is destroyed first.
    std::shared_ptr<Memhost::HostDb> db_ = Memhost::HostDb::Create();
    std::unique_ptr<Tarvik::Caeapi::IPropertyValue> proxy_;
};

Tarvik::Caeapi::Dimensions LengthDimensions() {
    Tarvik::Caeapi::Dimensions d;
    d.length = 1;
    return d;
}

TEST(RowColTable, LoadsAndConvertsTheHostCells) {
    UnitsConverter::Instance().SetSourceSystem(0);
    UnitsConverter::Instance().SetTargetSystem(4);  // lengths times 1000
    const Tarvik::Caeapi::Dimensions length = LengthDimensions();
    const Tarvik::Caeapi::Dimensions none;
    // Cell (1, 2) lies 1e-8 off the blank value and has a length dimension, yet it must come back
    // unscaled: blanks are recognised with a tolerance.
    HostValue value(2, 3, {1.5, kBlank, 2.0, 0.25, 7.0, kBlank + 1e-8},
                    {length, length, none, length, none, length});
    ASSERT_NE(nullptr, value.Get());

    RowColTable table(value.Get());
    EXPECT_TRUE(table.IsValid());
    EXPECT_EQ("Stiffness Matrix", table.GetName());
    EXPECT_EQ(2, table.NumRows());
    EXPECT_EQ(3, table.NumColumns());
    EXPECT_DOUBLE_EQ(1500.0, table.GetValue(0, 0, 0.0));
    EXPECT_EQ(kBlank, table.GetValue(0, 1, 0.0));  // blank cells are kept unconverted
    EXPECT_EQ(2.0, table.GetValue(0, 2, 0.0));
    EXPECT_DOUBLE_EQ(250.0, table.GetValue(1, 0, 0.0));
    EXPECT_EQ(7.0, table.GetValue(1, 1, 0.0));
    EXPECT_EQ(kBlank + 1e-8, table.GetValue(1, 2, 0.0));
}

TEST(RowColTable, HostValueWithoutRowsOrColumnsIsInvalid) {
    const struct {
        int rows;
        int columns;
    } cases[] = {{2, 0}, {0, 2}, {0, 0}};
    for (const auto& c : cases) {
        HostValue value(c.rows, c.columns, {}, {});
        RowColTable table(value.Get());
        EXPECT_FALSE(table.IsValid()) << c.rows << " x " << c.columns;
        EXPECT_EQ(0, table.NumRows());
    }
    EXPECT_FALSE(RowColTable(nullptr).IsValid());

    // A table that read a value before and fails now keeps no rows and is invalid.
    HostValue good(1, 1, {3.0}, {Tarvik::Caeapi::Dimensions()});
    HostValue empty(1, 0, {}, {});
    RowColTable table(good.Get());
    ASSERT_TRUE(table.IsValid());
    // Both host values stay alive here, so the failure comes from the missing columns alone.
    EXPECT_FALSE(table.LoadFromHost(empty.Get()));
    EXPECT_FALSE(table.IsValid());
    EXPECT_EQ(0, table.NumRows());
}

}  // namespace
