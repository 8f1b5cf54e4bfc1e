/*
 * Covers the tables, variables and target sets a SIM hands out, including calls that must be
 * refused. The fixture fills the store directly with one FEM and one SIM, marks them as the
 * session's work parts and reaches the fields manager through the SIM. Refusals show up as a null
 * pointer from the creating calls and as 0 from the calls that fill a target set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "caeapi/Caeapi.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"
#include "memhost/ModelRecords.h"

namespace {

using namespace Tarvik::Caeapi;
using Memhost::HostDb;

class FieldTablesTest : public ::testing::Test {
  protected:
    // The steps depend on each other: the SIM needs the FEM's key, the session needs both keys
    // before GetWorkSim, and the fields manager comes from the SIM.
    void SetUp() override {
        fem = Memhost::AddFem(*db, "bracket_fem1.fem", "Structural");
        db->GetSession().workFem = fem;
        db->GetSession().workSim =
            Memhost::AddSim(*db, fem, "bracket_sim1.sim", "ABAQUS", "Structural");
        sim.reset(master.GetWorkSim());
        fields.reset(sim->GetFieldsManager());
    }

    // The store is declared before the master that is initialized from it, and the handles come
    // last so that they are destroyed first.
    std::shared_ptr<HostDb> db = HostDb::Create();
    Memhost::MemMaster master{db};
    Memhost::Key fem = 0;
    std::unique_ptr<ISim> sim;
    std::unique_ptr<IFieldsManager> fields;
};

TEST_F(FieldTablesTest, TableFieldKeepsItsRowsVariablesAndKind) {
    IVariable* time = fields->CreateIndependentVariable("time", "Time");
    IVariable* temperature = fields->CreateIndependentVariable("temp", "Temperature");
    IVariable* scale = fields->CreateDependentVariable("scale", "Unitless");
    ASSERT_NE(time, nullptr);
    IVariable* independents[] = {time, temperature};
    IVariable* dependents[] = {scale};
    // Values are laid out row by row, independents before dependents. Two and one make three per
    // row, so nine values give three rows, and row 2 is 2.0, 100.0, 0.5.
    const double values[] = {0.0, 20.0, 0.0, 1.0, 20.0, 1.0, 2.0, 100.0, 0.5};
    std::unique_ptr<ITable> table(
        fields->CreateTableField("Ramp_A1", 2, independents, 1, dependents, 9, values));
    ASSERT_NE(table, nullptr);

    EXPECT_STREQ(table->GetName(), "Ramp_A1");
    EXPECT_EQ(table->GetNumRows(), 3);
    EXPECT_EQ(table->GetNumIndependentVariables(), 2);
    EXPECT_EQ(table->GetNumDependentVariables(), 1);
    double row[2] = {0, 0};
    double result = 0;
    // The caller's arrays must have room for one value per independent and per dependent variable,
    // here two and one.
    table->GetRow(2, row, &result);
    EXPECT_DOUBLE_EQ(row[0], 2.0);
    EXPECT_DOUBLE_EQ(row[1], 100.0);
    EXPECT_DOUBLE_EQ(result, 0.5);
    EXPECT_EQ(table->GetIndependentVariable(1), temperature);
    // GetName gives the second argument of the creating call, Temperature, and not the column name
    // temp.
    EXPECT_STREQ(table->GetIndependentVariable(1)->GetName(), "Temperature");
    EXPECT_EQ(table->GetDependentVariable(1), nullptr);

    Dimensions dimensions;
    table->GetIndependentDimensions(dimensions, 1);
    EXPECT_EQ(dimensions.temperature, 1);
    EXPECT_EQ(dimensions.absolute, 1);
    // The same object is filled again, now for the time column.
    table->GetIndependentDimensions(dimensions, 0);
    EXPECT_EQ(dimensions.time, 1);

    EXPECT_EQ(table->GetKindCode(), 0);
    table->SetKindCode(6);
    // No values at all is a valid table with zero rows. Making it must not disturb the kind code
    // set on the first table.
    std::unique_ptr<ITable> again(
        fields->CreateTableField("Ramp_A2", 1, independents, 1, dependents, 0, nullptr));
    EXPECT_EQ(table->GetKindCode(), 6);
    EXPECT_EQ(again->GetNumRows(), 0);
}

TEST_F(FieldTablesTest, RefusedTablesAnswerNull) {
    IVariable* x = fields->CreateIndependentVariable("x", "Length");
    IVariable* y = fields->CreateDependentVariable("y", "Pressure");
    IVariable* missing[] = {nullptr};
    IVariable* independents[] = {x};
    IVariable* dependents[] = {y};
    const double values[] = {0.0, 1.0, 5.0};
    EXPECT_EQ(fields->CreateTableField("t", 1, missing, 1, dependents, 2, values), nullptr);
    // Three values cannot be split into rows of one independent and one dependent value.
    EXPECT_EQ(fields->CreateTableField("t", 1, independents, 1, dependents, 3, values), nullptr);
    EXPECT_EQ(fields->CreateTableField("t", 0, independents, 1, dependents, 2, values), nullptr);
    // Makes the next creation fail although its arguments are valid, so the null below comes from
    // the injected failure.
    db->Aids().InjectFailure("IFieldsManager::CreateIndependentVariable", 1);
    EXPECT_EQ(fields->CreateIndependentVariable("z", "Length"), nullptr);
}

TEST_F(FieldTablesTest, VariablesBelongToTheHostAndAreNoProxies) {
    // The fixture already holds live proxies, so the count is compared with this starting value
    // and not with zero.
    int baseline = db->Aids().LiveProxies();
    IVariable* unnamed = fields->CreateDependentVariable("node_id", "");
    EXPECT_EQ(unnamed->GetName(), nullptr);
    EXPECT_EQ(db->Aids().LiveProxies(), baseline);
}

TEST_F(FieldTablesTest, LbcTargetSetsFillByKindAndRefuseBadInput) {
    std::unique_ptr<ILbc> lbc(sim->CreateLbc("Bolt Load", "magnitudeDirectionForce", 0));
    ASSERT_NE(lbc, nullptr);
    std::unique_ptr<ITargetSet> set(lbc->GetTargetSet(0));
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(lbc->GetTargetSet(1), nullptr);
    EXPECT_EQ(set->GetKind(), 0);

    const int elements[] = {101, 102};
    const int faces[] = {3, 5};
    // The two arrays run in parallel: element 101 with face 3, element 102 with face 5.
    EXPECT_EQ(set->AddElementFaces(2, elements, faces), 1);
    EXPECT_EQ(set->AddElementFaces(1, elements, nullptr), 0);
    EXPECT_EQ(set->AddNodes(-1, nullptr), 0);

    // A second handle reads the set from the store. It finds just the two faces, so the refused
    // calls above added nothing.
    std::unique_ptr<ITargetSet> again(lbc->GetTargetSet(0));
    EXPECT_EQ(again->GetKind(), 9);
    EXPECT_EQ(again->GetNumElementFaces(), 2);
    EXPECT_EQ(again->GetNumItems(), 2);
    int owners[2] = {0, 0};
    int numbers[2] = {0, 0};
    again->GetElementFaces(owners, numbers);
    EXPECT_EQ(owners[1], 102);
    EXPECT_EQ(numbers[1], 5);

    std::unique_ptr<ILbc> part(sim->CreateLbc("Gravity", "componentAcceleration", 0));
    std::unique_ptr<ITargetSet> whole(part->GetTargetSet(0));
    // Assigning the whole part takes no ids; it counts as a single item of kind 8.
    EXPECT_EQ(whole->AssignPart(), 1);
    EXPECT_EQ(whole->GetKind(), 8);
    EXPECT_EQ(whole->GetNumItems(), 1);
}

}  // namespace
