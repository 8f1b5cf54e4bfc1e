#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LbcHostFixture.h"
#include "caeapi/IDoubleValue.h"
#include "caeapi/ILbcGroup.h"
#include "caeapi/IPropertyTable.h"
#include "pelmor_api/attributes/AttOrviaAgent.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/csys/CsysManager.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/errors/UnknownProperty.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/lbc/LbcNameRegistry.h"
#include "pelmor_api/sets/RegionManager.h"
#include "pelmor_api/values/TargetSet.h"

using PelmorOrvia::AttAccessProxy;
using PelmorOrvia::Attributes;
using PelmorOrvia::eCONSTRAINT;
using PelmorOrvia::eLOAD;
using PelmorOrvia::eSIMULATION_OBJECT;
using PelmorOrvia::ImportOffsets;
using PelmorOrvia::LbcManager;
using PelmorOrvia::LbcRecord;
using PelmorOrvia::MakeLbcManager;
using PelmorOrvia::TargetSet;

namespace {

using Names = std::vector<std::string>;

// A host with a load (A, D, T) in the step and the solution, a constraint and a simulation object
// in the solution, and managers bound to one agent.
class LbcManagerTest : public LbcHostTest {
  protected:
    LbcManagerTest() {
        builder.Load("A", "2D3DFaceNormalPressure", "D", "T")
            .Set("Pressure", 2.5, "Pressure")
            .OnNodes({1, 2})
            .Constraint("Fix", "fixedConstraint", "*BOUNDARY", "Fixed")
            .SimulationObject("Pair", "contactPair", "*CONTACT PAIR", "Contact");
        db->Entity(Key(EntityKind::Solution, "Solution 1"))
            .children["loads"]
            .push_back(Key(EntityKind::Lbc, "A"));
        agent->SetCsysManager(&csysManager);
        agent->SetRegionManager(&regionManager);
        for (auto* manager : {model.get(), solution.get(), step.get()}) {
            manager->SetAgent(agent);
        }
    }

    // A module-made load on nodes.
    int AddLoad(LbcManager& manager, const std::string& name, const std::vector<int>& nodes = {1}) {
        TargetSet set(TargetSet::kNodes, nodes);
        Attributes attributes;
        attributes.SetDouble("Pressure", 5.0);
        return manager.AddNew(name, "2D3DFaceNormalPressure", "*DLOAD", "Pressure", 1, eLOAD,
                              attributes, &set, 1);
    }

    std::shared_ptr<PelmorOrvia::AttOrviaAgent> agent =
        std::make_shared<PelmorOrvia::AttOrviaAgent>();
    PelmorOrvia::CsysManager csysManager;
    PelmorOrvia::RegionManager regionManager;
    std::shared_ptr<LbcManager> model = MakeLbcManager();
    std::shared_ptr<LbcManager> solution = MakeLbcManager();
    std::shared_ptr<LbcManager> step = MakeLbcManager();
};

TEST_F(LbcManagerTest, LoadsTheGroupsOfTheMaskAsHostBackedRecords) {
    EXPECT_EQ(solution->InitializeFromORVIA(Solution(), 7), 0);
    ASSERT_EQ(solution->NumLbcs(), 3);
    const LbcRecord& load = solution->GetRecord(0);
    EXPECT_EQ(load.category, eLOAD);
    EXPECT_EQ(load.name, "A");
    EXPECT_EQ(load.neutralName, "2D3DFaceNormalPressure");
    EXPECT_EQ(load.card, "D");
    EXPECT_EQ(load.subtype, "T");
    EXPECT_EQ(load.tag, 0);
    EXPECT_TRUE(load.hostBacked);
    EXPECT_EQ(solution->GetRecord(1).category, eCONSTRAINT);
    EXPECT_EQ(solution->GetRecord(1).name, "Fix");
    EXPECT_EQ(solution->GetRecord(2).category, eSIMULATION_OBJECT);
    EXPECT_EQ(solution->GetRecord(2).name, "Pair");
    EXPECT_TRUE(solution->FindHostLbc(load.id) != nullptr);

    // The same load read for the step shares its id; the constraint read again gets a new one.
    EXPECT_EQ(step->InitializeFromORVIA(Step(), 1), 0);
    ASSERT_EQ(step->NumLbcs(), 1);
    EXPECT_EQ(step->GetRecord(0).id, load.id);
    std::shared_ptr<LbcManager> again = MakeLbcManager();
    again->InitializeFromORVIA(Solution(), 2);
    ASSERT_EQ(again->NumLbcs(), 1);
    EXPECT_NE(again->GetRecord(0).id, solution->GetRecord(1).id);
    EXPECT_EQ(PelmorOrvia::LbcNameRegistry::Instance().NumEntries(), 4);

    EXPECT_EQ(model->InitializeFromORVIA(std::shared_ptr<const Tarvik::Caeapi::ISolution>(), 7),
              -1);
    EXPECT_EQ(model->InitializeFromORVIA(std::shared_ptr<const Tarvik::Caeapi::IStep>(), 7), -1);
    EXPECT_EQ(model->LoadLbcGroup(nullptr, eLOAD), -1);
    EXPECT_EQ(model->NumLbcs(), 0);
}

TEST_F(LbcManagerTest, MissingGroupsAndNullLbcsAreSkipped) {
    builder.Step("Step 2", "Static")
        .Load("L1", "2D3DFaceNormalPressure", "*DLOAD", "Pressure")
        .Load("L2", "2D3DFaceNormalPressure", "*DLOAD", "Pressure")
        .Load("L3", "2D3DFaceNormalPressure", "*DLOAD", "Pressure");
    db->Aids().InjectFailure("ILbcGroup::GetLbc", 2);
    EXPECT_EQ(step->InitializeFromORVIA(Step("Step 2"), 1), 0);
    ASSERT_EQ(step->NumLbcs(), 2);
    EXPECT_EQ(step->GetRecord(0).name, "L1");
    EXPECT_EQ(step->GetRecord(1).name, "L3");

    db->Aids().InjectFailure("ISolution::GetLbcGroup", 1);
    EXPECT_EQ(solution->InitializeFromORVIA(Solution(), 7), 0);
    ASSERT_EQ(solution->NumLbcs(), 2);
    EXPECT_EQ(solution->GetRecord(0).name, "Fix");
}

// The host's object is an LBC's identity, not its name: steps 2 and 3 each hold a load "A" of
// their own (and of other values than step 1's), and step 3 holds step 2's again. Read through
// managers that share their host LBCs, as a solution's steps do, each step keeps its own values,
// and the load two steps hold is one id and one record.
TEST_F(LbcManagerTest, LoadsOfOneNameInTwoStepsAreTwoLoads) {
    builder.Step("Step 2", "Static")
        .Load("A", "2D3DFaceNormalPressure", "D", "T")
        .Set("Pressure", 7.0, "Pressure")
        .OnNodes({1, 2})
        .Step("Step 3", "Static")
        .Load("A", "2D3DFaceNormalPressure", "D", "T")
        .Set("Pressure", 9.0, "Pressure")
        .OnNodes({1, 2});
    db->Entity(Key(EntityKind::Step, "Step 3"))
        .children["loads"]
        .push_back(db->Entity(Key(EntityKind::Step, "Step 2")).children["loads"].front());
    const std::shared_ptr<LbcManager::HostLbcShare> share = LbcManager::MakeHostLbcShare();
    std::vector<std::shared_ptr<LbcManager>> steps;
    for (const char* name : {"Step 1", "Step 2", "Step 3"}) {
        steps.push_back(MakeLbcManager());
        steps.back()->SetAgent(agent);
        steps.back()->ShareLoadedLbcs(share);
        ASSERT_EQ(steps.back()->InitializeFromORVIA(Step(name), 1), 0);
    }
    ASSERT_EQ(steps[0]->NumLbcs(), 1);
    ASSERT_EQ(steps[1]->NumLbcs(), 1);
    ASSERT_EQ(steps[2]->NumLbcs(), 2);
    const auto pressure = [](LbcManager& manager, int index) {
        return AttAccessProxy<LbcManager>(&manager, index).GetDouble("Pressure", -1.0);
    };
    EXPECT_EQ(pressure(*steps[0], 0), 2.5);
    EXPECT_EQ(pressure(*steps[1], 0), 7.0);
    EXPECT_EQ(pressure(*steps[2], 0), 9.0);
    EXPECT_EQ(pressure(*steps[2], 1), 7.0);
    EXPECT_NE(steps[0]->GetRecord(0).id, steps[1]->GetRecord(0).id);
    EXPECT_NE(steps[1]->GetRecord(0).id, steps[2]->GetRecord(0).id);
    EXPECT_EQ(steps[2]->GetRecord(1).id, steps[1]->GetRecord(0).id);
    EXPECT_EQ(&steps[2]->GetRecord(1), &steps[1]->GetRecord(0));
    EXPECT_EQ(PelmorOrvia::LbcNameRegistry::Instance().NumEntries(), 3);
}

TEST_F(LbcManagerTest, AddNewRegistersNamesAndRefusesRegisteredOnes) {
    Attributes attributes;
    attributes.SetDouble("Magnitude", 3.0);
    TargetSet sets[] = {TargetSet(TargetSet::kNodes, std::vector<int>{4, 2}),
                        TargetSet(TargetSet::kElements, std::vector<int>{9})};
    for (int i = 0; i < 4; ++i) {
        AddLoad(*model, "Load" + std::to_string(i));
    }
    const int id =
        model->AddNew("", "tempLoad", "*TEMPERATURE", "Temperature", 3, eLOAD, attributes, sets, 1);
    EXPECT_EQ(id, 5);
    const LbcRecord& record = model->GetRecord(4);
    EXPECT_EQ(record.id, 5);
    EXPECT_EQ(record.name, "Temperature_5");
    EXPECT_EQ(record.neutralName, "tempLoad");
    EXPECT_EQ(record.card, "*TEMPERATURE");
    EXPECT_EQ(record.tag, 3);
    EXPECT_FALSE(record.hostBacked);
    EXPECT_TRUE(record.attributes.Equals(attributes));
    ASSERT_EQ(record.targetSets.size(), 1u);
    EXPECT_EQ(record.targetSets[0].NumItems(), 2);

    // Registered by any manager of the process with the same card and subtype.
    try {
        AddLoad(*solution, "Load2");
        ADD_FAILURE() << "no exception";
    } catch (const PelmorOrvia::Exception& e) {
        EXPECT_STREQ(e.what(), "Adding Lbc with existing name");
    }
    EXPECT_EQ(solution->NumLbcs(), 0);
    EXPECT_EQ(solution->AddNew("Load2", "tempLoad", "*TEMPERATURE", "Temperature", 1, eLOAD,
                               attributes, sets, 2),
              6);
    EXPECT_EQ(solution->GetRecord(0).targetSets.size(), 2u);
}

TEST_F(LbcManagerTest, AdoptKeepsTheIdAndTheSourcesHostLbc) {
    model->InitializeFromORVIA(Solution(), 1);
    AddLoad(*model, "Made");
    EXPECT_EQ(Failure([&] { model->Adopt(AttAccessProxy<LbcManager>(model.get(), 1)); }).message,
              "Adopting Lbc from same manager!");

    AttAccessProxy<LbcManager> cursor(model.get());
    step->Adopt(cursor);
    step->Adopt(++cursor);
    ASSERT_EQ(step->NumLbcs(), 2);
    EXPECT_EQ(step->GetRecord(0).id, model->GetRecord(0).id);
    EXPECT_EQ(step->GetRecord(1).id, model->GetRecord(1).id);
    EXPECT_EQ(step->FindHostLbc(step->GetRecord(0).id), model->FindHostLbc(model->GetRecord(0).id));
    EXPECT_EQ(step->FindHostLbc(step->GetRecord(1).id), nullptr);

    // Once the model's LBCs are in the host, the step finds them through the model's manager.
    EXPECT_EQ(model->SendToORVIA(Sim(), ImportOffsets()), 0);
    builder.Step("Step 2", "Static");
    EXPECT_EQ(step->AddToHostStep(Step("Step 2"), *model), 0);
    EXPECT_EQ(GroupNames(EntityKind::Step, "Step 2", "loads"), (Names{"A", "Made"}));
}

// AdoptEach takes what Adopt takes record by record, in the order given, from a source with host
// LBCs and from one with module-made records only, a pinned record (read in place) as a copy; a
// bad index adopts nothing.
TEST_F(LbcManagerTest, AdoptEachAdoptsAsAdoptDoesOneByOne) {
    std::shared_ptr<LbcManager> made = MakeLbcManager();
    made->SetAgent(agent);
    AddLoad(*made, "Made1", {1});
    AddLoad(*made, "Made2", {2});
    model->InitializeFromORVIA(Solution(), 7);
    AddLoad(*model, "Made3", {3});
    for (LbcManager* source : {model.get(), made.get()}) {
        SCOPED_TRACE(source == model.get() ? "with host LBCs" : "module-made only");
        source->GetDistributedLbc(1);
        const std::vector<int> indices{1, 0, source->NumLbcs() - 1};
        std::shared_ptr<LbcManager> each = MakeLbcManager();
        std::shared_ptr<LbcManager> one = MakeLbcManager();
        each->AdoptEach(*source, indices);
        for (const int index : indices) {
            one->Adopt(AttAccessProxy<LbcManager>(source, index));
        }
        ASSERT_EQ(each->NumLbcs(), 3);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(each->GetRecord(k).id, one->GetRecord(k).id);
            EXPECT_EQ(each->GetRecord(k).id, source->GetRecord(indices[k]).id);
            EXPECT_EQ(each->FindHostLbc(each->GetRecord(k).id),
                      source->FindHostLbc(source->GetRecord(indices[k]).id));
        }
        // The pinned record is copied; the others are shared until changed.
        EXPECT_NE(&each->GetRecord(0), &source->GetRecord(1));
        EXPECT_EQ(&each->GetRecord(1), &source->GetRecord(0));

        EXPECT_EQ(Failure([&] {
                      each->AdoptEach(*source, {0, source->NumLbcs()});
                  }).message,
                  "LbcManager::GetRecord index out of range");
        EXPECT_EQ(Failure([&] { each->AdoptEach(*source, {-1}); }).message,
                  "LbcManager::GetRecord index out of range");
        EXPECT_EQ(each->NumLbcs(), 3);
        EXPECT_EQ(Failure([&] { source->AdoptEach(*source, {0}); }).message,
                  "Adopting Lbc from same manager!");
    }
}

// Managers sharing their host LBCs (the steps of a solution) read and hold a host load or
// simulation object once, however many of them it is in: one record, one distributed LBC and so
// one walk, one answer to each host question. A manager without the share holds its own.
TEST_F(LbcManagerTest, ManagersSharingTheirHostLbcsHoldEachOnce) {
    const std::shared_ptr<LbcManager::HostLbcShare> share = LbcManager::MakeHostLbcShare();
    // The load is a simulation object of the solution as well: a record of each category.
    db->Entity(Key(EntityKind::Solution, "Solution 1"))
        .children["simulationObjects"]
        .push_back(Key(EntityKind::Lbc, "A"));
    std::shared_ptr<LbcManager> first = MakeLbcManager();
    std::shared_ptr<LbcManager> second = MakeLbcManager();
    for (const auto& manager : {first, second}) {
        manager->SetAgent(agent);
        manager->ShareLoadedLbcs(share);
        manager->InitializeFromORVIA(Solution(), 7);
    }
    solution->InitializeFromORVIA(Solution(), 7);
    ASSERT_EQ(second->NumLbcs(), 4);
    EXPECT_EQ(first->GetRecord(3).name, "A");
    EXPECT_EQ(first->GetRecord(3).category, eSIMULATION_OBJECT);
    EXPECT_EQ(first->GetRecord(0).category, eLOAD);
    EXPECT_NE(&first->GetRecord(0), &first->GetRecord(3));
    // The loads and the simulation objects; a constraint takes a new id at every read, so it is
    // never found again.
    for (const int k : {0, 2, 3}) {
        SCOPED_TRACE(first->GetRecord(k).name);
        EXPECT_EQ(&first->GetRecord(k), &second->GetRecord(k));
        EXPECT_NE(&solution->GetRecord(k), &first->GetRecord(k));
        EXPECT_EQ(second->FindHostLbc(second->GetRecord(k).id),
                  first->FindHostLbc(first->GetRecord(k).id));
    }
    EXPECT_EQ(first->GetRecord(1).name, "Fix");
    EXPECT_NE(&first->GetRecord(1), &second->GetRecord(1));

    Journal();
    EXPECT_EQ(first->IsNotApplied(0), second->IsNotApplied(0));
    EXPECT_EQ(first->IsFullyMeshed(0), second->IsFullyMeshed(0));
    PelmorOrvia::DistributedLbc walked = first->GetDistributedLbc(0);
    PelmorOrvia::DistributedLbc shared = second->GetDistributedLbc(0);
    EXPECT_EQ(Calls("ILbc::IsEmpty"), 1);
    EXPECT_EQ(Calls("ILbc::IsFullyMeshed"), 1);
    EXPECT_EQ(Calls("ILbc::GetDistribution"), 1);
    EXPECT_EQ(shared.NumLocations(), solution->GetDistributedLbc(0).NumLocations());
    ASSERT_GT(shared.NumLocations(), 0);
    walked.Rewind();
    while (!walked.Done()) {
        walked.GetNextLocation();
    }
    EXPECT_TRUE(shared.Done());

    // The record's attributes cache the host's values once for every sharer.
    first->cache(0, 0).SetDouble("Cached", 1.5);
    EXPECT_TRUE(second->GetRecord(0).attributes.Has("Cached"));
    EXPECT_FALSE(solution->GetRecord(0).attributes.Has("Cached"));
}

// An adopted record is the adopter's own: the two managers share its values only until either
// changes them (a load active in many steps is one record), and a record a distributed LBC reads
// in place stays where it is.
TEST_F(LbcManagerTest, AnAdoptedRecordChangesInOneManagerOnly) {
    AddLoad(*model, "Made", {1});
    AddLoad(*model, "Other", {3});
    AttAccessProxy<LbcManager> cursor(model.get());
    step->Adopt(cursor);
    solution->Adopt(cursor);

    // The model's record takes another node (an equal LBC joins it): the copies keep one.
    TargetSet more(TargetSet::kNodes, std::vector<int>{2});
    Attributes attributes;
    attributes.SetDouble("Pressure", 5.0);
    model->SetImportPolicy("2D3DFaceNormalPressure", PelmorOrvia::eSAME_ATTRIBUTES,
                           PelmorOrvia::eALLOW_DUPLICATES);
    model->AddToTargetSet("", "2D3DFaceNormalPressure", "*DLOAD", "Pressure", 1, eLOAD, attributes,
                          more);
    EXPECT_EQ(model->GetTargetSet(0, 0).GetNodes().size(), 2u);
    EXPECT_EQ(step->GetTargetSet(0, 0).GetNodes().size(), 1u);
    EXPECT_EQ(solution->GetTargetSet(0, 0).GetNodes().size(), 1u);

    // The step's values change in the step alone.
    step->cache(0, 0).SetDouble("Pressure", 7.0);
    EXPECT_DOUBLE_EQ(step->GetRecord(0).attributes.GetDouble("Pressure"), 7.0);
    EXPECT_DOUBLE_EQ(solution->GetRecord(0).attributes.GetDouble("Pressure"), 5.0);
    EXPECT_DOUBLE_EQ(model->GetRecord(0).attributes.GetDouble("Pressure"), 5.0);

    // A distributed LBC reads its record in place: adopted afterwards, the record is copied, and
    // a change in the adopter leaves what the distributed LBC reads alone.
    const PelmorOrvia::DistributedLbc& distributed = model->GetDistributedLbc(1);
    const std::size_t locations = static_cast<std::size_t>(distributed.NumLocations());
    step->Adopt(AttAccessProxy<LbcManager>(model.get(), 1));
    step->SetImportPolicy("2D3DFaceNormalPressure", PelmorOrvia::eSAME_ATTRIBUTES,
                          PelmorOrvia::eALLOW_DUPLICATES);
    TargetSet wider(TargetSet::kNodes, std::vector<int>{3, 4, 5});
    attributes.SetDouble("Pressure", 5.0);
    step->AddToTargetSet("", "2D3DFaceNormalPressure", "*DLOAD", "Pressure", 1, eLOAD, attributes,
                         wider);
    EXPECT_EQ(static_cast<std::size_t>(model->GetDistributedLbc(1).NumLocations()), locations);
    EXPECT_EQ(model->GetTargetSet(0, 1).GetNodes().size(), 1u);

    // Sending the model makes its records host-backed; the copies stay the step's own records.
    EXPECT_EQ(model->SendToORVIA(Sim(), ImportOffsets()), 0);
    EXPECT_TRUE(model->GetRecord(1).hostBacked);
    EXPECT_FALSE(solution->GetRecord(0).hostBacked);
    EXPECT_FALSE(step->GetRecord(0).hostBacked);
}

// An imported record takes the name its deck gives it, in the registry too; records found to be
// others again go, the rest moving down, while nothing holds a record by its index; copies a
// step adopted stay.
TEST_F(LbcManagerTest, RecordsAreRenamedAndRemovedBeforeAnythingHoldsThem) {
    AddLoad(*model, "");
    AddLoad(*model, "Second", {2});
    AddLoad(*model, "", {3});
    step->Adopt(AttAccessProxy<LbcManager>(model.get(), 1));
    const std::string generated = model->GetRecord(2).name;
    model->RenameRecord(2, "Pull");
    EXPECT_EQ(model->GetRecord(2).name, "Pull");
    PelmorOrvia::LbcNameRegistry& registry = PelmorOrvia::LbcNameRegistry::Instance();
    EXPECT_TRUE(registry.Contains("Pull", "*DLOAD", "Pressure"));
    EXPECT_FALSE(registry.Contains(generated, "*DLOAD", "Pressure"));

    const int pull = model->GetRecord(2).id;
    model->RemoveRecords({1, 0, 1});
    ASSERT_EQ(model->NumLbcs(), 1);
    EXPECT_EQ(model->GetRecord(0).id, pull);
    EXPECT_EQ(step->GetRecord(0).name, "Second");
    model->RemoveRecords({});
    EXPECT_EQ(model->NumLbcs(), 1);

    // Held by its index (a distributed LBC reads it in place): nothing goes.
    model->GetDistributedLbc(0);
    EXPECT_THROW(model->RemoveRecords({0}), Pelmor::Invariant);
    EXPECT_EQ(model->NumLbcs(), 1);
    solution->InitializeFromORVIA(Solution(), 1);
    EXPECT_EQ(Failure([&] { solution->RenameRecord(0, "B"); }).message, "Renaming a host LBC");
}

TEST_F(LbcManagerTest, CacheAndOrviaptCheckTheirArguments) {
    for (const char* name : {"L1", "L2", "L3"}) {
        AddLoad(*model, name);
    }
    Thrown thrown = Failure([&] { model->cache(5, 0); });
    EXPECT_EQ(thrown.message, "LbcManager::cache index 5 out of range 3");
    EXPECT_EQ(thrown.argument, "");
    // The index is checked before the cache number.
    EXPECT_EQ(Failure([&] { model->cache(3, 1); }).message,
              "LbcManager::cache index 3 out of range 3");
    EXPECT_EQ(Failure([&] { model->cache(-1, 0); }).message,
              "LbcManager::cache index -1 out of range 3");
    thrown = Failure([&] { model->cache(0, 1); });
    EXPECT_EQ(thrown.message, "Invalid cacheNum for LbcManager::cache");
    EXPECT_EQ(thrown.argument, "1");
    EXPECT_DOUBLE_EQ(model->cache(2, 0).GetDouble("Pressure"), 5.0);

    EXPECT_EQ(Failure([&] { model->orviapt("Pressure", 3); }).message,
              "LbcManager::orviapt index out of range");
    EXPECT_EQ(model->orviapt("Pressure", 0), nullptr);

    solution->InitializeFromORVIA(Solution(), 1);
    auto value = solution->orviapt("Pressure", 0);
    ASSERT_NE(value, nullptr);
    EXPECT_STREQ(value->GetName(), "Pressure");
    EXPECT_EQ(solution->orviapt("Nothing", 0), nullptr);
}

TEST_F(LbcManagerTest, AppliedAndMeshedStatesAreCachedPerRecord) {
    AddLoad(*model, "Made");
    Journal();
    EXPECT_FALSE(model->IsNotApplied(0));
    EXPECT_TRUE(model->IsFullyMeshed(0));
    EXPECT_EQ(db->Aids().Journal().size(), 0u);

    solution->InitializeFromORVIA(Solution(), 1);
    db->Entity(Key(EntityKind::Lbc, "A")).flags["empty"] = true;
    db->Entity(Key(EntityKind::Lbc, "A")).flags["fullyMeshed"] = false;
    EXPECT_TRUE(solution->IsNotApplied(0));
    EXPECT_FALSE(solution->IsFullyMeshed(0));
    db->Entity(Key(EntityKind::Lbc, "A")).flags["empty"] = false;
    db->Entity(Key(EntityKind::Lbc, "A")).flags["fullyMeshed"] = true;
    EXPECT_TRUE(solution->IsNotApplied(0));
    EXPECT_FALSE(solution->IsFullyMeshed(0));
    EXPECT_EQ(Calls("ILbc::IsEmpty"), 1);
    EXPECT_EQ(Calls("ILbc::IsFullyMeshed"), 1);

    // A host-backed record whose host LBC the manager does not hold answers false to both.
    LbcRecord orphan;
    orphan.id = 99;
    orphan.hostBacked = true;
    solution->PushLbc(orphan);
    EXPECT_FALSE(solution->IsNotApplied(1));
    EXPECT_FALSE(solution->IsFullyMeshed(1));
}

TEST_F(LbcManagerTest, TargetSetsOfModuleMadeAndHostBackedRecords) {
    AddLoad(*model, "Made", {3, 5});
    EXPECT_EQ(model->GetTargetSet(0, 0).GetKind(), TargetSet::kNodes);
    EXPECT_EQ(model->GetTargetSet(0, 0).NumItems(), 2);
    EXPECT_EQ(model->GetTargetSet(1, 0).GetKind(), TargetSet::kNone);
    EXPECT_EQ(model->GetTargetSet(-1, 0).GetKind(), TargetSet::kNone);

    solution->InitializeFromORVIA(Solution(), 1);
    TargetSet host = solution->GetTargetSet(0, 0);
    EXPECT_EQ(host.GetKind(), TargetSet::kNodes);
    EXPECT_EQ(host.NumItems(), 2);
    EXPECT_EQ(solution->GetTargetSet(1, 0).GetKind(), TargetSet::kNone);

    AttAccessProxy<LbcManager> cursor(model.get());
    EXPECT_EQ(cursor.GetTargetSet(0).NumItems(), 2);
    EXPECT_EQ(Failure([&] { model->GetTargetSet(0, 1); }).message,
              "LbcManager::GetTargetSet index out of range");
}

TEST_F(LbcManagerTest, SendToOrviaCreatesUniqueHostNamesAndKeepsTheRecordsName) {
    builder.Load("Load", "2D3DFaceNormalPressure", "*DLOAD", "Pressure");
    db->Aids().ReserveName("Load_1");
    AddLoad(*model, "Load", {1, 2});
    solution->InitializeFromORVIA(Solution(), 1);

    ImportOffsets offsets;
    offsets.SetOffsets(0, 100, 0, 0, 0);
    EXPECT_EQ(model->SendToORVIA(Sim(), offsets), 0);
    const LbcRecord& record = model->GetRecord(0);
    EXPECT_EQ(record.name, "Load");
    EXPECT_TRUE(record.hostBacked);
    auto created = model->FindHostLbc(record.id);
    ASSERT_NE(created, nullptr);
    EXPECT_STREQ(created->GetName(), "Load_2");
    EXPECT_STREQ(created->GetNeutralName(), "2D3DFaceNormalPressure");

    // Attributes and target sets went into the new LBC.
    std::unique_ptr<Tarvik::Caeapi::IPropertyTable> table(created->GetPropertyTable());
    std::unique_ptr<Tarvik::Caeapi::IPropertyValue> value(table->GetValue("Pressure"));
    auto* pressure = dynamic_cast<Tarvik::Caeapi::IDoubleValue*>(value.get());
    ASSERT_NE(pressure, nullptr);
    EXPECT_DOUBLE_EQ(pressure->GetValue(), 5.0);
    TargetSet sent = model->GetTargetSet(0, 0);
    EXPECT_EQ(sent.GetKind(), TargetSet::kNodes);
    EXPECT_EQ(sent.GetNodes(), (TargetSet::Items{{101, -1}, {102, -1}}));

    // A second send creates nothing more.
    Journal();
    EXPECT_EQ(model->SendToORVIA(Sim(), offsets), 0);
    EXPECT_EQ(Calls("ISim::CreateLbc"), 0);
    EXPECT_EQ(LbcManager::MakeUniqueName(*Sim(), "Free", "tempLoad"), "Free");
    EXPECT_EQ(model->SendToORVIA(nullptr, offsets), -1);
}

TEST_F(LbcManagerTest, SendToOrviaStopsAtTheFirstRefusal) {
    AddLoad(*model, "First");
    AddLoad(*model, "Second");
    AddLoad(*model, "Third");
    db->Aids().InjectFailure("ISim::CreateLbc", 2);
    EXPECT_EQ(Failure([&] { model->SendToORVIA(Sim(), ImportOffsets()); }).message,
              "Cannot create LBC with neutral name 2D3DFaceNormalPressure named Second");
    EXPECT_TRUE(model->GetRecord(0).hostBacked);
    EXPECT_FALSE(model->GetRecord(1).hostBacked);
    EXPECT_FALSE(model->GetRecord(2).hostBacked);

    std::shared_ptr<LbcManager> unbound = MakeLbcManager();
    AddLoad(*unbound, "Fourth");
    Journal();
    EXPECT_EQ(Failure([&] { unbound->SendToORVIA(Sim(), ImportOffsets()); }).message,
              "NULL agent in LbcManager::SendToORVIA");
    EXPECT_EQ(Calls("ISim::CreateLbc"), 0);

    // A new host LBC without a property table cannot take the attributes.
    unbound->SetAgent(agent);
    db->Aids().InjectFailure("ILbc::GetPropertyTable", 1);
    Thrown thrown = Failure([&] { unbound->SendToORVIA(Sim(), ImportOffsets()); });
    EXPECT_EQ(thrown.message, "No property table for LBC");
    EXPECT_EQ(thrown.argument, "Fourth");
}

// The groups are asked for in the order simulation objects, loads, constraints; a group the host
// does not return is skipped.
TEST_F(LbcManagerTest, AddToHostPutsEachRecordIntoTheGroupOfItsCategory) {
    solution->InitializeFromORVIA(Solution(), 7);
    struct Case {
        int refused;
        Names loads;
        Names constraints;
        Names simulationObjects;
    };
    const Case cases[] = {
        {0, {"A"}, {"Fix"}, {"Pair"}},
        {1, {"A"}, {"Fix"}, {}},
        {2, {}, {"Fix"}, {"Pair"}},
        {3, {"A"}, {}, {"Pair"}},
    };
    int n = 2;
    for (const Case& c : cases) {
        const std::string name = "Step " + std::to_string(n++);
        builder.Step(name, "Static");
        if (c.refused != 0) {
            db->Aids().InjectFailure("IStep::GetLbcGroup", c.refused);
        }
        EXPECT_EQ(solution->AddToHostStep(Step(name), *solution), 0);
        EXPECT_EQ(GroupNames(EntityKind::Step, name, "loads"), c.loads) << c.refused;
        EXPECT_EQ(GroupNames(EntityKind::Step, name, "constraints"), c.constraints);
        EXPECT_EQ(GroupNames(EntityKind::Step, name, "simulationObjects"), c.simulationObjects);
        db->Aids().ClearFailures();
    }

    // Records whose id has no host LBC in the source are skipped.
    AddLoad(*step, "Made");
    step->Adopt(AttAccessProxy<LbcManager>(solution.get(), 0));
    builder.Solution("Solution 2", "Structural");
    EXPECT_EQ(step->AddToHostSolution(std::make_shared<Memhost::MemSolution>(
                                          db, Key(EntityKind::Solution, "Solution 2")),
                                      *solution),
              0);
    EXPECT_EQ(GroupNames(EntityKind::Solution, "Solution 2", "loads"), (Names{"A"}));
    EXPECT_EQ(step->AddToHostStep(nullptr, *solution), -1);
    EXPECT_EQ(step->AddToHostSolution(nullptr, *solution), -1);
}

TEST_F(LbcManagerTest, DistributedLbcsAreMadeOnceAndShared) {
    builder.Load("Spread", "2D3DFaceNormalPressure", "*DLOAD", "Pressure")
        .Distribute({"Pressure"})
        .Location(0, 1, 0, {1.0})
        .Location(0, 2, 0, {2.0});
    step->InitializeFromORVIA(Step(), 1);
    ASSERT_EQ(step->NumLbcs(), 2);
    AddLoad(*step, "Made", {3, 5});
    LbcRecord orphan;
    orphan.id = 99;
    orphan.hostBacked = true;
    step->PushLbc(orphan);

    PelmorOrvia::DistributedLbc& host = step->GetDistributedLbc(1);
    EXPECT_TRUE(host.IsValid());
    EXPECT_EQ(host.NumLocations(), 2);
    EXPECT_EQ(&step->GetDistributedLbc(1), &host);

    // Copies handed out by cursors walk the same cursor.
    AttAccessProxy<LbcManager> cursor(step.get(), 2);
    PelmorOrvia::DistributedLbc first = cursor.GetDistributedLbc();
    PelmorOrvia::DistributedLbc second = cursor.GetDistributedLbc();
    first.Rewind();
    EXPECT_EQ(first.GetNextLocation().GetId(), 3);
    EXPECT_EQ(second.GetNextLocation().GetId(), 5);
    EXPECT_TRUE(first.Done());

    // A host-backed record without host LBC gets an empty handle.
    PelmorOrvia::DistributedLbc& none = step->GetDistributedLbc(3);
    EXPECT_FALSE(none.IsSet());
    EXPECT_EQ(none.NumLocations(), 0);
    EXPECT_EQ(Failure([&] { none.Rewind(); }).message, "invalid DistributedLbc, cannot Rewind");

    EXPECT_EQ(Failure([&] { step->GetDistributedLbc(4); }).message,
              "LbcManager::GetDistributedLbc out of range");
    std::shared_ptr<LbcManager> unbound = MakeLbcManager();
    AddLoad(*unbound, "Loose");
    EXPECT_EQ(Failure([&] { unbound->GetDistributedLbc(0); }).message,
              "NULL agent in LbcManager::GetDistributedLbc");
    unbound->SetAgent(std::make_shared<PelmorOrvia::AttOrviaAgent>());
    EXPECT_EQ(Failure([&] { unbound->GetDistributedLbc(0); }).message,
              "No Csys Manager for call to GetDistributedLbc");
}

TEST_F(LbcManagerTest, CursorReadsFieldsAndAttributes) {
    solution->InitializeFromORVIA(Solution(), 1);
    AddLoad(*solution, "Made");
    AttAccessProxy<LbcManager> cursor(solution.get());
    EXPECT_EQ(cursor.GetName(), "A");
    EXPECT_EQ(cursor.GetCard(), "D");
    EXPECT_EQ(cursor.GetSubtype(), "T");
    EXPECT_EQ(cursor.GetNeutralName(), "2D3DFaceNormalPressure");
    EXPECT_EQ(cursor.GetCategory(), eLOAD);
    EXPECT_EQ(cursor.GetTag(), 0);
    EXPECT_FALSE(cursor.IsNotApplied());
    EXPECT_TRUE(cursor.IsFullyMeshed());
    // Read from the host LBC, then kept in the record's attributes.
    EXPECT_DOUBLE_EQ(cursor.GetDouble("Pressure", 0.0), 2.5);
    EXPECT_TRUE(solution->GetRecord(0).attributes.Has("Pressure"));
    EXPECT_TRUE(cursor.Has("Pressure"));
    EXPECT_FALSE(cursor.HasTable("Pressure"));
    EXPECT_THROW(cursor.GetDouble("Nothing", 0.0), PelmorOrvia::UnknownProperty);

    ++cursor;
    EXPECT_EQ(cursor.GetIndex(), 1);
    EXPECT_EQ(cursor.GetId(), solution->GetRecord(1).id);
    EXPECT_EQ(cursor.GetTag(), 1);
    EXPECT_DOUBLE_EQ(cursor.GetDouble("Pressure", 0.0), 5.0);
    EXPECT_EQ(solution->GetIndex(), 1);
    EXPECT_FALSE(cursor.IsNotApplied());
    EXPECT_TRUE(cursor.IsFullyMeshed());
    EXPECT_THROW(cursor.HasTable("Nothing"), PelmorOrvia::UnknownProperty);
}

}  // namespace
