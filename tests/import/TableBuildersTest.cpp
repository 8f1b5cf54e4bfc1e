#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "import/AbaqusImporter.h"
#include "import/TableBuilders.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/values/FieldsManager.h"

using PelmorOrvia::Attributes;
using PelmorOrvia::Table;
using Rows = Table::Rows;

namespace {

// An importer over a model without host; the builders use only its FieldsManager.
class TableBuildersTest : public ::testing::Test {
  protected:
    TableBuildersTest()
        : model(nullptr, nullptr, PelmorOrvia::FeModel::kImportNewMode, "", "", "", "", "", "",
                nullptr, -1, false, 0, false, false),
          importer("unused.inp", &model) {}

    Table* Find(const std::string& name, int context) {
        return model.GetFieldsManager().Find(name, context);
    }

    static Rows IndependentRows(const Table& table) {
        Rows rows;
        for (int row = 0; row < table.NumRows(); ++row) {
            rows.push_back(table.GetIndependentValues(row));
        }
        return rows;
    }
    static Rows DependentRows(const Table& table) {
        Rows rows;
        for (int row = 0; row < table.NumRows(); ++row) {
            rows.push_back(table.GetDependentValues(row));
        }
        return rows;
    }
    // "quantity" of each independent variable, then of each dependent one after a "|".
    static std::vector<int> Quantities(const Table& table) {
        std::vector<int> quantities;
        for (int at = 0; at < table.NumIndependentVariables(); ++at) {
            quantities.push_back(table.GetIndependentQuantity(at));
        }
        quantities.push_back(-1);
        for (int at = 0; at < table.NumDependentVariables(); ++at) {
            quantities.push_back(table.GetDependentQuantity(at));
        }
        return quantities;
    }

    PelmorOrvia::FeModel model;
    PelmorOrvia::AbaqusImporter importer;
    Attributes attributes;
};

}  // namespace

TEST_F(TableBuildersTest, EachBuilderLaysOutItsColumnsAndIgnoresTrailingValues) {
    struct Case {
        const char* what;
        Rows independent;
        Rows dependent;
        std::vector<int> quantities;
    };
    std::vector<Case> cases;
    Attributes list;
    PelmorOrvia::BuildTable2(importer, list, {1, 10, 2, 20, 3}, "T", 3, "E", 86, "two", "P2", 0);
    cases.push_back({"two", {{1}, {2}}, {{10}, {20}}, {3, -1, 86}});
    PelmorOrvia::BuildTable3(importer, list, {100, 0.01, 20, 200, 0.02, 20, 7, 8}, "Temp", 3,
                             "Strain", 87, "Stress", 86, "three", "P3", 0);
    cases.push_back({"three", {{20, 0.01}, {20, 0.02}}, {{100}, {200}}, {3, 87, -1, 86}});
    PelmorOrvia::BuildTableN(importer, list, {0, 1, 2, 3, 4, 5, 6}, 3, {"a", "b", "x"},
                             {10, 11, 12}, "n", "PN", 1);
    cases.push_back({"n", {{2}, {5}}, {{0, 1}, {3, 4}}, {12, -1, 10, 11}});
    PelmorOrvia::BuildTableMN(importer, list, {1, 2, 3, 4, 5}, 2, {"d1", "d2"}, {86, 87}, 2,
                              {"i1", "i2"}, {3, 17}, "mn", "PMN", 1);
    cases.push_back({"mn", {{3, 4}}, {{1, 2}}, {3, 17, -1, 86, 87}});
    const std::vector<int> contexts = {0, 0, 1, 1};
    const std::vector<std::string> properties = {"P2", "P3", "PN", "PMN"};
    for (std::size_t at = 0; at < cases.size(); ++at) {
        const Case& c = cases[at];
        SCOPED_TRACE(c.what);
        Table* table = Find(c.what, contexts[at]);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->GetType(), 0);
        EXPECT_EQ(IndependentRows(*table), c.independent);
        EXPECT_EQ(DependentRows(*table), c.dependent);
        EXPECT_EQ(Quantities(*table), c.quantities);
        EXPECT_EQ(list.GetType(properties[at]), 22);
        EXPECT_EQ(list.GetTable(properties[at]), table);
    }
}

TEST_F(TableBuildersTest, BuildTable2SharesItsTableByNameAndContextOnly) {
    Attributes other;
    PelmorOrvia::BuildTable2(importer, attributes, {1, 10}, "T", 3, "E", 86, "shared", "P", 0);
    PelmorOrvia::BuildTable2(importer, other, {5, 50, 6, 60}, "T", 3, "E", 86, "shared", "P", 0);
    PelmorOrvia::BuildTable2(importer, other, {7, 70}, "T", 3, "E", 86, "shared", "Q", 1);
    Table* first = Find("shared", 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(other.GetTable("P"), first);
    EXPECT_EQ(DependentRows(*first), (Rows{{10}}));
    ASSERT_NE(other.GetTable("Q"), nullptr);
    EXPECT_NE(other.GetTable("Q"), first);
    EXPECT_EQ(other.GetTable("Q")->GetContext(), 1);
}

TEST_F(TableBuildersTest, BuildTable2NeverTakesOverAnotherOwnersTableOfTheName) {
    // A load amplitude named like a friction curve: other variables, so a table of its own.
    Table* amplitude = model.GetFieldsManager().AddField(
        "RAMP", {PelmorOrvia::FieldVariable("Time", 17)},
        {PelmorOrvia::FieldVariable("Amplitude", 0)}, {{0}}, {{1}}, 1, 0, false);
    PelmorOrvia::BuildTable2(importer, attributes, {0, 0.1}, "Slip", 30, "Friction", 0, "RAMP",
                             "Curve", 1);
    Table* curve = attributes.GetTable("Curve");
    ASSERT_NE(curve, nullptr);
    EXPECT_NE(curve, amplitude);
    EXPECT_EQ(DependentRows(*curve), (Rows{{0.1}}));
    Attributes again;
    PelmorOrvia::BuildTable2(importer, again, {9, 9}, "Slip", 30, "Friction", 0, "RAMP", "Curve",
                             1);
    EXPECT_EQ(again.GetTable("Curve"), curve);
}

TEST_F(TableBuildersTest, ShortListsMakeEmptyTablesShortColumnListsNothing) {
    attributes.SetDouble("P", 5.0);
    PelmorOrvia::BuildTable3(importer, attributes, {1, 2}, "a", 3, "b", 87, "c", 86, "empty", "P",
                             0);
    ASSERT_NE(Find("empty", 0), nullptr);
    EXPECT_EQ(Find("empty", 0)->NumRows(), 0);
    EXPECT_EQ(attributes.GetType("P"), 22);
    EXPECT_EQ(attributes.Size(), 1);

    PelmorOrvia::BuildTableN(importer, attributes, {1, 2, 3}, 3, {"a", "b"}, {1, 2, 3}, "shortN",
                             "N", 0);
    PelmorOrvia::BuildTableMN(importer, attributes, {1, 2, 3}, 2, {"a", "b"}, {1}, 1, {"c"}, {3},
                              "shortMN", "MN", 0);
    EXPECT_EQ(Find("shortN", 0), nullptr);
    EXPECT_EQ(Find("shortMN", 0), nullptr);
    EXPECT_FALSE(attributes.Has("N"));
    EXPECT_FALSE(attributes.Has("MN"));
}

TEST_F(TableBuildersTest, BuildersOtherThanTable2AlwaysAddATable) {
    PelmorOrvia::BuildTable3(importer, attributes, {1, 2, 3}, "a", 3, "b", 87, "c", 86, "same", "P",
                             0);
    Table* first = attributes.GetTable("P");
    PelmorOrvia::BuildTable3(importer, attributes, {4, 5, 6}, "a", 3, "b", 87, "c", 86, "same", "P",
                             0);
    EXPECT_NE(attributes.GetTable("P"), first);
    EXPECT_EQ(Find("same", 0), first);
}
