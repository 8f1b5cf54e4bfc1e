/*
 * Sets up session state in an in-memory host database and checks what the master built on it
 * answers. Tests write to the database after the master exists, so each expectation relies on the
 * master reading the shared state at call time. Handles come back as raw pointers that the caller
 * owns, which is why the tests wrap them in unique_ptr. Absence is reported as a null pointer or a
 * caller's default.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "caeapi/IFem.h"
#include "caeapi/IPropList.h"
#include "caeapi/ISim.h"
#include "caeapi/IStavel.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"
#include "memhost/ModelRecords.h"

namespace {

using Memhost::HostDb;
using Memhost::MemMaster;
using namespace Tarvik::Caeapi;

class MemMasterTest : public ::testing::Test {
  protected:
    // Must stay declared before master: members are initialised in declaration order, and master
    // takes this pointer. GoogleTest builds a new fixture for every test, so session changes don't
    // carry over.
    std::shared_ptr<HostDb> db = HostDb::Create();
    MemMaster master{db};
};

TEST_F(MemMasterTest, WithoutAModelTheWorkFemAndSimAreNull) {
    EXPECT_EQ(master.GetWorkFem(), nullptr);
    EXPECT_EQ(master.GetWorkSim(), nullptr);
    EXPECT_EQ(master.GetEditableWorkFem(), nullptr);
}

TEST_F(MemMasterTest, HandsOutFreshObjectsOfTheSessionModel) {
    Memhost::Key fem = Memhost::AddFem(*db, "cantilever_fem1.fem", "Structural");
    db->GetSession().workFem = fem;
    db->GetSession().workSim =
        Memhost::AddSim(*db, fem, "cantilever_sim1.sim", "ABAQUS", "Structural");

    std::unique_ptr<IFem> first(master.GetWorkFem());
    std::unique_ptr<IFem> second(master.GetWorkFem());
    ASSERT_NE(first, nullptr);
    // Both handles are still alive here, so differing addresses prove separate objects; had the
    // first been freed, its address could have been reused.
    EXPECT_NE(first.get(), second.get());
    EXPECT_STREQ(first->GetFileName(), "cantilever_fem1.fem");
    std::unique_ptr<ISim> sim(master.GetWorkSim());
    ASSERT_NE(sim, nullptr);
    EXPECT_STREQ(sim->GetFileName(), "cantilever_sim1.sim");

    // The work FEM is still set in the session, so this flag alone makes the editable lookup
    // return null.
    db->GetSession().editableWorkFem = false;
    EXPECT_EQ(master.GetEditableWorkFem(), nullptr);
}

TEST_F(MemMasterTest, CreateFemAndSimMakesTheNewModelTheWorkModel) {
    IFem* fem = nullptr;
    ISim* sim = nullptr;
    int answer = master.CreateFemAndSim(
        "plate_fem1.fem", "plate_sim1.sim", "plate.prt", "ABAQUS", "Structural", 1, "plate",
        IMaster::CAEAPI_INCLUDE_IDEAL | IMaster::CAEAPI_INCLUDE_SIM, &fem, &sim);
    // Ownership is taken before the assertions, because a failing ASSERT leaves the test at once
    // and would leak the raw pointers.
    std::unique_ptr<IFem> femHandle(fem);
    std::unique_ptr<ISim> simHandle(sim);
    EXPECT_EQ(answer, 1);
    ASSERT_NE(fem, nullptr);
    ASSERT_NE(sim, nullptr);
    EXPECT_STREQ(fem->GetFileName(), "plate_fem1.fem");
    EXPECT_STREQ(sim->GetAnalysisType(), "Structural");
    // Asking the master again shows that the call also updated the session, not just the two
    // output pointers.
    std::unique_ptr<ISim> work(master.GetWorkSim());
    EXPECT_STREQ(work->GetFileName(), "plate_sim1.sim");
}

TEST_F(MemMasterTest, CreateFemOnlyGivesNoSimAndAFailureStillHandsOutTheFem) {
    // The injected failure turns the answer into 0, yet the FEM pointer is still filled. Callers
    // must therefore take ownership of the output whatever the return value says.
    db->Aids().InjectFailure("IMaster::CreateFemAndSim", 1, 0);
    IFem* fem = nullptr;
    int answer = master.CreateFemAndSim("bracket_fem1.fem", nullptr, nullptr, "ABAQUS",
                                        "Structural", 2, nullptr, 0, &fem, nullptr);
    std::unique_ptr<IFem> femHandle(fem);
    EXPECT_EQ(answer, 0);
    ASSERT_NE(fem, nullptr);
    EXPECT_STREQ(fem->GetFileName(), "bracket_fem1.fem");
    // With a null simulation name and no include flags, the session gets no work simulation.
    EXPECT_EQ(master.GetWorkSim(), nullptr);
}

TEST_F(MemMasterTest, DataManagementObjectResolvesManagedReferences) {
    db->GetSession().managedNames["@DB/bolt_pattern/A"] = "/vault/bolt_pattern_A.txt";
    std::unique_ptr<IStavel> stavel(master.GetStavel());
    ASSERT_NE(stavel, nullptr);
    EXPECT_TRUE(stavel->IsManagedName("@DB/bolt_pattern/A"));
    EXPECT_FALSE(stavel->IsManagedName("bolt_pattern_A.txt"));
    EXPECT_STREQ(stavel->ResolveName("@DB/bolt_pattern/A", ""), "/vault/bolt_pattern_A.txt");
    // An unknown reference resolves to null rather than being echoed back, even when a context is
    // supplied.
    EXPECT_EQ(stavel->ResolveName("@DB/unknown", "context"), nullptr);

    db->GetSession().hasStavel = false;
    EXPECT_EQ(master.GetStavel(), nullptr);
}

TEST_F(MemMasterTest, PropListAppliesDefaultsAndReportsMissingOptions) {
    Memhost::DialogOptions& options = db->Dialog();
    options.integers["elementOffset"] = 1000;
    // Stored as false and later read with a default of true, so the check fails if the default
    // wins over the stored value.
    options.bools["exportLoads"] = false;
    options.strings["solverInputFileFullPath"] = "/work/cantilever.inp";
    // An empty string is a present value: it reads back as "", whereas the unset simFileName reads
    // back as null.
    options.strings["femFileName"] = "";
    options.integerArrays["subsetExportGroups"] = {3, 5};
    options.optionIndexes["units"] = 6;

    std::unique_ptr<IPropList> list(master.GetPropList());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetInteger("elementOffset", 0), 1000);
    EXPECT_EQ(list->GetInteger("nodeOffset", 42), 42);
    EXPECT_FALSE(list->GetBool("exportLoads", true));
    EXPECT_TRUE(list->GetBool("exportNodes", true));
    EXPECT_STREQ(list->GetString("solverInputFileFullPath"), "/work/cantilever.inp");
    EXPECT_STREQ(list->GetString("femFileName"), "");
    EXPECT_EQ(list->GetString("simFileName"), nullptr);
    // Starts at a value no array length can have, so the 2 checked below must have been written by
    // the call.
    int count = -1;
    const int* groups = list->GetIntegerArray("subsetExportGroups", count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(groups[1], 5);
    // A missing array returns null and also resets count, here from 2 to 0, so a stale length
    // can't be paired with the null pointer.
    EXPECT_EQ(list->GetIntegerArray("subsetExportIndex", count), nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(list->GetOptionIndex("units"), 6);
    // Option indexes take no default argument; -1 marks a missing option.
    EXPECT_EQ(list->GetOptionIndex("solverVersion"), -1);
}

}  // namespace
