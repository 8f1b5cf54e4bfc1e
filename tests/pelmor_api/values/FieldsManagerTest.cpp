/*
 * Adds tables to a FieldsManager, looks them up by name and context, and sends them to an
 * in-memory host one context at a time. AddField can first refuse repeated independent rows, and
 * the Table pointer it returns is later used to see whether the table got a host counterpart.
 * Sending walks the tables in the order they were added and depends on earlier sends, because a
 * table that already went out makes the next round for its context fail.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "FieldsHostFixture.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/InvalidValue.h"
#include "pelmor_api/values/FieldsManager.h"

using PelmorOrvia::FieldsManager;
using PelmorOrvia::FieldVariable;
using PelmorOrvia::ImportOffsets;
using PelmorOrvia::Table;

namespace {

const Table::Variables kOneX = {FieldVariable("x", 0)};
const Table::Variables kTwoX = {FieldVariable("x", 0), FieldVariable("z", 0)};
const Table::Variables kOneY = {FieldVariable("y", 0)};

// Builds the two rows 1 to 10 and 2 to 20, with type 0 and the duplicate check off.
Table* AddSimple(FieldsManager& manager, const std::string& name, int context) {
    return manager.AddField(name, kOneX, kOneY, {{1}, {2}}, {{10}, {20}}, context, 0, false);
}

TEST(FieldsManager, DuplicateIndependentRowsWithTheCheck) {
    // With the check on, rows are duplicates when they have the same length and their values agree
    // within a small tolerance. 1.00000001 is 1e-8 away from 1, below 2^-23 (about 1.2e-7), so it
    // counts as equal; 1.001 does not. A shorter row is not padded with zeros, so {1} and {1, 0}
    // differ, and equal rows are found even when another row lies between them. The message prints
    // six significant digits, so 1.23456789 appears as 1.23457.
    const struct {
        const char* what;
        Table::Rows rows;
        const char* duplicate;  // null: accepted
    } cases[] = {
        {"within 2^-23", {{1, 2}, {1.00000001, 2}}, "duplicate independent value in T: 1, 2"},
        {"different second value", {{1, 2}, {1, 3}}, nullptr},
        {"far apart", {{1, 2}, {1.001, 2}}, nullptr},
        {"different lengths", {{1}, {1, 0}}, nullptr},
        {"apart in the list", {{5, 0}, {1, 0}, {5, 0}}, "duplicate independent value in T: 5, 0"},
        {"six digits",
         {{1.23456789}, {0}, {1.23456789}},
         "duplicate independent value in T: 1.23457"},
        {"one row", {{1, 2}}, nullptr},
        {"no row", {}, nullptr},
    };
    for (const auto& c : cases) {
        FieldsManager manager;
        // One dependent row goes with each independent row, so only the independent values can
        // decide the outcome.
        Table::Rows dependent(c.rows.size(), Table::Row{0});
        if (c.duplicate == nullptr) {
            EXPECT_NE(nullptr, manager.AddField("T", kTwoX, kOneY, c.rows, dependent, 0, 0, true))
                << c.what;
            continue;
        }
        try {
            manager.AddField("T", kTwoX, kOneY, c.rows, dependent, 0, 0, true);
            ADD_FAILURE() << c.what << ": no exception";
        } catch (const PelmorOrvia::InvalidValue& e) {
            EXPECT_STREQ("Invalid value", e.title()) << c.what;
            ASSERT_TRUE(e.HasArgument()) << c.what;
            EXPECT_EQ(c.duplicate, std::any_cast<std::string>(e.Argument())) << c.what;
        }
        // The check has to run before the table is stored; otherwise a refused table could still
        // be found by name.
        EXPECT_EQ(nullptr, manager.Find("T", 0)) << c.what << ": nothing is added";
    }
}

TEST(FieldsManager, WithoutTheCheckDuplicatesAreKept) {
    FieldsManager manager;
    Table* table = manager.AddField("T", kOneX, kOneY, {{1}, {1}}, {{2}, {3}}, 1, 5, false);
    ASSERT_NE(nullptr, table);
    EXPECT_EQ(2, table->NumRows());
    EXPECT_EQ(1, table->GetContext());
    EXPECT_EQ(5, table->GetType());
    EXPECT_EQ("T", table->GetName());
}

// Callers keep the returned pointers while more tables are added, so the manager's storage must
// not move existing tables as it grows. A thousand further tables put that to the test.
TEST(FieldsManager, TableAddressesStayValid) {
    FieldsManager manager;
    Table* first = AddSimple(manager, "first", 0);
    for (int i = 0; i < 1000; ++i) {
        AddSimple(manager, "t" + std::to_string(i), i % 2);
    }
    EXPECT_EQ("first", first->GetName());
    EXPECT_EQ((Table::Pairs{{1, 10}, {2, 20}}), first->GetColumnPairs(0, 0));
    EXPECT_EQ(first, manager.Find("first", 0));
}

// Names may repeat, even within one context, and the earliest table added wins. Case and trailing
// blanks count in the comparison.
TEST(FieldsManager, FindByExactNameAndContext) {
    FieldsManager manager;
    Table* fem = AddSimple(manager, "amp", 0);
    Table* sim = AddSimple(manager, "amp", 1);
    Table* secondFem = AddSimple(manager, "amp", 0);
    EXPECT_NE(fem, secondFem);
    EXPECT_EQ(fem, manager.Find("amp", 0));
    EXPECT_EQ(sim, manager.Find("amp", 1));
    EXPECT_EQ(nullptr, manager.Find("AMP", 0));
    EXPECT_EQ(nullptr, manager.Find("amp ", 0));
    EXPECT_EQ(nullptr, manager.Find("amp", 2));
    EXPECT_EQ(nullptr, FieldsManager().Find("amp", 0));
    // With a predicate: the first of the name and context that it accepts, in the order added.
    Table* third = AddSimple(manager, "amp", 0);
    EXPECT_EQ(secondFem, manager.Find("amp", 0, [fem](const Table& t) { return &t != fem; }));
    EXPECT_EQ(third, manager.Find("amp", 0, [fem, secondFem](const Table& t) {
        return &t != fem && &t != secondFem;
    }));
    EXPECT_EQ(nullptr, manager.Find("amp", 1, [sim](const Table& t) { return &t != sim; }));
}

TEST(FieldsManager, SendsTheTablesOfOneContextInOrder) {
    FieldsHost host;
    FieldsManager manager;
    Table* a = AddSimple(manager, "a", 1);
    Table* b = AddSimple(manager, "b", 0);
    Table* c = AddSimple(manager, "c", 1);
    EXPECT_EQ(0, manager.SendToORVIA(host.fields, 1, ImportOffsets()));
    ASSERT_TRUE(a->GetHostTable());
    ASSERT_TRUE(c->GetHostTable());
    EXPECT_FALSE(b->GetHostTable());
    // The smaller host key is taken as the earlier creation, so a went out before c.
    EXPECT_LT(Memhost::Proxy::KeyOf(a->GetHostTable().get()),
              Memhost::Proxy::KeyOf(c->GetHostTable().get()));

    EXPECT_EQ(0, manager.SendToORVIA(host.fields, 0, ImportOffsets()));
    EXPECT_TRUE(b->GetHostTable());
    // Sent tables are never sent again: a second round fails.
    EXPECT_EQ(-1, manager.SendToORVIA(host.fields, 1, ImportOffsets()));
    // A context without tables is no failure: there is nothing to send and the answer is 0.
    EXPECT_EQ(0, manager.SendToORVIA(host.fields, 7, ImportOffsets()));
}

TEST(FieldsManager, StopsAtTheFirstTableNotSent) {
    FieldsHost host;
    // The second creation fails, so b gets no host table and c is not tried. The table already
    // sent stays in the host; nothing is rolled back.
    host.db->Aids().InjectFailure("IFieldsManager::CreateTableField", 2);
    FieldsManager manager;
    Table* a = AddSimple(manager, "a", 0);
    Table* b = AddSimple(manager, "b", 0);
    Table* c = AddSimple(manager, "c", 0);
    EXPECT_EQ(-1, manager.SendToORVIA(host.fields, 0, ImportOffsets()));
    EXPECT_TRUE(a->GetHostTable());
    EXPECT_FALSE(b->GetHostTable());
    EXPECT_FALSE(c->GetHostTable());
}

// A variable the host does not make is reported by an exception, unlike a failed table, which
// gives -1.
TEST(FieldsManager, MissingHostVariableLeavesTheSend) {
    FieldsHost host;
    host.db->Aids().InjectFailure("IFieldsManager::CreateDependentVariable", 1);
    FieldsManager manager;
    AddSimple(manager, "a", 0);
    try {
        manager.SendToORVIA(host.fields, 0, ImportOffsets());
        FAIL() << "no exception";
    } catch (const PelmorOrvia::Exception& e) {
        EXPECT_STREQ("Invalid null ORVIA Variable.", e.what());
    }
}

TEST(FieldsManager, SendAppliesTheNodeOffset) {
    FieldsHost host;
    FieldsManager manager;
    Table* table = manager.AddField("ids", {FieldVariable("node_id", 0)}, kOneY, {{5}, {6}},
                                    {{1}, {2}}, 0, 0, true);
    ImportOffsets offsets;
    // Only the column named node_id is shifted: 5 and 6 become 1005 and 1006, while the dependent
    // values 1 and 2 stay. The host stores the values row by row, which gives 1005, 1, 1006, 2.
    offsets.SetOffsets(0, 1000, 0, 0, 0);
    ASSERT_EQ(0, manager.SendToORVIA(host.fields, 0, offsets));
    EXPECT_EQ((std::vector<double>{1005, 1, 1006, 2}),
              host.Stored(table->GetHostTable().get()).values);
}

}  // namespace
