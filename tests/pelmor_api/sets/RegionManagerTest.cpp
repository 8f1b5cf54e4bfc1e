/*
 * Exercises a region manager against an in-memory host: regions are loaded from a SIM, added by
 * hand, looked up and sent back. InitializeFromORVIA turns host records into regions and
 * SendToORVIA turns regions into host records, so the tests compare both ends. The fixture's host
 * database is the state they share: the builder fills it, the handles read and write it, and its
 * test aids refuse chosen calls or count them. Agent and manager know each other, which the
 * writing of attributes and region references depends on.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CaughtException.h"
#include "caeapi/Caeapi.h"
#include "memhost/HostBuilder.h"
#include "memhost/MemMaster.h"
#include "pelmor_api/attributes/AttOrviaAgent.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/base/Uid.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/UnknownProperty.h"
#include "pelmor_api/sets/Region.h"
#include "pelmor_api/sets/RegionManager.h"
#include "pelmor_api/values/TargetSet.h"

using Memhost::EntityKind;
using Memhost::ValueKind;
using PelmorOrvia::AttOrviaAgent;
using PelmorOrvia::Attributes;
using PelmorOrvia::ImportOffsets;
using PelmorOrvia::Region;
using PelmorOrvia::RegionManager;
using PelmorOrvia::TargetSet;
using PelmorOrvia::Uid;

namespace {

std::string Message(const std::function<void()>& call) {
    const CaughtException caught = CatchException(call);
    return caught.what;
}

// Each test gets a host with one FEM and one SIM, and an empty manager. The constructor asks for
// the work SIM after the builder has made it. It binds both ways: the manager receives the agent
// for attribute work, and the agent the manager's address, to turn a Uid into a host region.
class RegionManagerTest : public ::testing::Test {
  protected:
    RegionManagerTest() {
        builder.Fem("bracket_fem1.fem").Sim("bracket_sim1.sim");
        sim.reset(master.GetWorkSim());
        agent->SetRegionManager(&manager);
        manager.SetAgent(agent);
    }

    std::shared_ptr<Tarvik::Caeapi::IRegionManager> HostRegions() const {
        return std::shared_ptr<Tarvik::Caeapi::IRegionManager>(sim->GetRegionManager());
    }
    // The host's regions, in order.
    std::vector<Memhost::EntityRecord*> HostRecords() {
        // The pointers lead to the database's own records, and the list is gathered anew on each
        // call, so regions created by a send show up in the next call.
        std::vector<Memhost::EntityRecord*> records;
        for (Memhost::Key key :
             db->Entity(builder.Find(EntityKind::Sim, "bracket_sim1.sim")).Children("regions")) {
            records.push_back(&db->Entity(key));
        }
        return records;
    }
    Memhost::TestAids& Aids() { return db->Aids(); }

    Memhost::HostBuilder builder;
    // Members are initialised in the order they are declared: the database comes from the builder
    // and the master from the database, so these lines cannot be reordered.
    std::shared_ptr<Memhost::HostDb> db = builder.Db();
    Memhost::MemMaster master{db};
    std::unique_ptr<Tarvik::Caeapi::ISim> sim;
    std::shared_ptr<AttOrviaAgent> agent = std::make_shared<AttOrviaAgent>();
    RegionManager manager;
};

// --- Loading ------------------------------------------------------------------------------------

TEST_F(RegionManagerTest, EmptyHandleReadsNothingAndAnswersZero) {
    // A null handle counts as nothing to load, not as an error.
    EXPECT_EQ(0, manager.InitializeFromORVIA(nullptr));
    EXPECT_EQ(0, manager.NumRegions());
}

TEST_F(RegionManagerTest, LoadsOneRegionPerHostIndexWithoutClearing) {
    builder.Region("Top", "Surface Region", 3).Region("Bottom", "Region", 4);
    EXPECT_EQ(0, manager.InitializeFromORVIA(HostRegions()));
    ASSERT_EQ(2, manager.NumRegions());
    const Region* top = manager.GetRegion(0);
    EXPECT_EQ(Uid::FromHost(HostRecords()[0]->id), top->GetUid());
    EXPECT_EQ("Top", top->GetName());
    EXPECT_EQ(3, top->GetLabel());
    EXPECT_EQ("Surface Region", top->GetTypeName());
    EXPECT_NE(nullptr, top->GetHostRegion());
    EXPECT_EQ(0, top->NumTargetSets());

    // Loading the same host again appends: 2 regions become 4, and index 3 is the second copy of
    // Bottom.
    EXPECT_EQ(0, manager.InitializeFromORVIA(HostRegions()));
    ASSERT_EQ(4, manager.NumRegions());
    EXPECT_EQ("Bottom", manager.GetRegion(3)->GetName());
}

TEST_F(RegionManagerTest, AnIndexTheHostAnswersWithNoRegionGetsAnEmptyRegion) {
    builder.Region("A", "Region", 1).Region("B", "Region", 2).Region("C", "Region", 3);
    // The number picks the call to refuse: the second GetRegion is the one for index 1, so B is
    // lost. Its slot is kept, which leaves C at index 2, as in the host.
    Aids().InjectFailure("IRegionManager::GetRegion", 2);
    EXPECT_EQ(0, manager.InitializeFromORVIA(HostRegions()));
    ASSERT_EQ(3, manager.NumRegions());
    Region* empty = manager.GetRegion(1);
    EXPECT_FALSE(empty->GetUid().IsSet());
    EXPECT_EQ(-1, empty->GetLabel());
    EXPECT_EQ("", empty->GetName());
    EXPECT_EQ(nullptr, empty->GetHostRegion());
    EXPECT_EQ("C", manager.GetRegion(2)->GetName());
    // It answers only from its cache, which is empty.
    EXPECT_FALSE(empty->Has("anything"));
    EXPECT_THROW(empty->GetInteger("anything"), PelmorOrvia::UnknownProperty);
}

// --- Lookups ------------------------------------------------------------------------------------

TEST_F(RegionManagerTest, GetRegionChecksItsIndexAsUnsigned) {
    manager.Add(1, "A", "Region", Attributes(), {});
    EXPECT_EQ("A", manager.GetRegion(0)->GetName());
    // One region makes 0 the only valid index. Converted to unsigned, -1 becomes 4294967295 and
    // the smallest int 2147483648, so a single comparison with the size refuses both along with 1.
    // The smallest int is written as a difference because 2147483648 itself does not fit an int.
    for (int index : {-1, 1, -2147483647 - 1}) {
        EXPECT_EQ("RegionManager::GetRegion index out of range.",
                  Message([&] { manager.GetRegion(index); }))
            << index;
    }
}

TEST_F(RegionManagerTest, FindByUidAndByExactName) {
    builder.Region("Top", "Region", 1);
    manager.InitializeFromORVIA(HostRegions());
    const Uid first = manager.Add(2, "Top", "Region", Attributes(), {});
    manager.Add(3, "Side", "Region", Attributes(), {});
    const Uid third = manager.Add(4, "Top", "Region", Attributes(), {});

    EXPECT_EQ(manager.GetRegion(3), manager.Find(third));
    EXPECT_EQ(manager.GetRegion(1), manager.Find(first));
    EXPECT_EQ(manager.GetRegion(0), manager.Find(Uid::FromHost(HostRecords()[0]->id)));
    EXPECT_EQ("RegionManager::Find: Specified uid not found.",
              Message([&] { manager.Find(Uid(0, 999999)); }));

    // The vector starts with a stale entry: a result of exactly three regions shows that
    // FindByName replaces the contents rather than appending.
    std::vector<Region*> found = {nullptr};
    EXPECT_EQ(3, manager.FindByName("Top", found));
    EXPECT_EQ(
        (std::vector<Region*>{manager.GetRegion(0), manager.GetRegion(1), manager.GetRegion(3)}),
        found);
    // Case counts, and a search without a match empties the vector instead of leaving the previous
    // result in it.
    EXPECT_EQ(0, manager.FindByName("top", found));
    EXPECT_TRUE(found.empty());
}

// The keyed finds answer what a walk over the regions with Uid's equality answers, for regions
// appended after a find too: the first region equal to the Uid (a host Uid equals a module Uid
// of host id 0; the null Uid equals them all), and every region of the name in order.
TEST_F(RegionManagerTest, KeyedFindsAnswerTheFirstEqualRegion) {
    builder.Region("Top", "Region", 1);
    builder.Region("Side", "Region", 2);
    manager.InitializeFromORVIA(HostRegions());
    // The fixed probes are the null Uid, an absent host id and an absent local id. The loop adds,
    // for each loaded region, its own Uid and one that pairs its host id with a foreign local id.
    std::vector<Uid> probes = {Uid(), Uid(0, 999999), Uid(999999, 0)};
    for (const Region* region : {manager.GetRegion(0), manager.GetRegion(1)}) {
        probes.push_back(region->GetUid());
        probes.push_back(Uid(999999, region->GetUid().GetHostId()));
    }
    // The reference answer: a plain scan with Uid's own equality that stops at the first match.
    // Find has to agree with it however it looks things up.
    const auto walk = [&](const Uid& uid) -> Region* {
        for (int i = 0; i < manager.NumRegions(); ++i) {
            if (manager.GetRegion(i)->GetUid() == uid) {
                return manager.GetRegion(i);
            }
        }
        return nullptr;
    };
    const auto check = [&] {
        for (const Uid& uid : probes) {
            Region* expected = walk(uid);
            if (expected == nullptr) {
                EXPECT_EQ("RegionManager::Find: Specified uid not found.",
                          Message([&] { manager.Find(uid); }))
                    << uid.localId << " " << uid.hostId;
            } else {
                EXPECT_EQ(expected, manager.Find(uid)) << uid.localId << " " << uid.hostId;
            }
        }
        std::vector<Region*> found;
        for (const char* name : {"Top", "Side", "Bottom"}) {
            std::vector<Region*> expected;
            for (int i = 0; i < manager.NumRegions(); ++i) {
                if (manager.GetRegion(i)->GetName() == name) {
                    expected.push_back(manager.GetRegion(i));
                }
            }
            EXPECT_EQ(static_cast<int>(expected.size()), manager.FindByName(name, found)) << name;
            EXPECT_EQ(expected, found) << name;
        }
    };
    check();
    // Bottom has no region until the second turn, so its search first expects an empty result and
    // later one region. The three share label 10, which must not affect the finds.
    for (const char* name : {"Top", "Bottom", "Side"}) {
        probes.push_back(manager.Add(10, name, "Region", Attributes(), {}));
        check();
    }
}

// --- A region's attributes and target sets ------------------------------------------------------

TEST_F(RegionManagerTest, HostRegionsReadTheirAttributesOnceAndOwnOneCache) {
    builder.Region("Top", "Region", 1).Set("Priority", 3);
    manager.InitializeFromORVIA(HostRegions());
    Region* top = manager.GetRegion(0);
    Aids().SetJournal(true);
    EXPECT_TRUE(top->Has("Priority"));
    EXPECT_FALSE(top->Has("Other"));
    EXPECT_EQ(3, top->GetInteger("Priority"));
    EXPECT_EQ(3, top->GetInteger("Priority"));
    EXPECT_EQ(3, Aids().CountInJournal("IPropertyTable::GetValue"));
    EXPECT_EQ(3, top->cache(0).GetInteger("Priority"));
    EXPECT_EQ("Invalid num in Region::cache ( 1 ) ", Message([&] { top->cache(1); }));

    // Copies made while the vector grows keep reading their own cache.
    for (int i = 0; i < 20; ++i) {
        // Adding can move the regions to new storage, which would leave the earlier pointer
        // dangling; that is why top is fetched again after the loop.
        manager.Add(i, "R", "Region", Attributes(), {});
    }
    top = manager.GetRegion(0);
    EXPECT_EQ(3, top->GetInteger("Priority"));
    // The count is still 3: the region kept its cached value through the moves and did not ask the
    // host again.
    EXPECT_EQ(3, Aids().CountInJournal("IPropertyTable::GetValue"));
    Region copy(*top);
    EXPECT_EQ(3, copy.GetInteger("Priority"));
    EXPECT_EQ(copy.GetHostRegion(), top->GetHostRegion());
}

TEST_F(RegionManagerTest, TargetSetsComeFromTheHostOrTheLocalList) {
    builder.Region("Top", "Region", 1).OnNodes({7, 8});
    manager.InitializeFromORVIA(HostRegions());
    Attributes none;
    manager.Add(2, "Made", "Region", none, {TargetSet(TargetSet::kElements, std::vector<int>{5})});

    const Region* top = manager.GetRegion(0);
    // Zero although the host region has a target set: the count covers the local list, while
    // GetTargetSet reads the host. A loop bounded by NumTargetSets would miss the host's sets.
    EXPECT_EQ(0, top->NumTargetSets());
    TargetSet hostSet = top->GetTargetSet(0);
    EXPECT_EQ(TargetSet::kNodes, hostSet.GetKind());
    EXPECT_EQ(2, hostSet.NumItems());
    // Kind 0 marks a set that does not exist; asking past the end is no error.
    EXPECT_EQ(0, top->GetTargetSet(1).GetKind());

    const Region* made = manager.GetRegion(1);
    EXPECT_EQ(1, made->NumTargetSets());
    EXPECT_EQ(TargetSet::kElements, made->GetTargetSet(0).GetKind());
    EXPECT_EQ(0, made->GetTargetSet(1).GetKind());
    // A local list treats a negative index like one past the end, so neither throws.
    EXPECT_EQ(0, made->GetTargetSet(-1).GetKind());
}

TEST_F(RegionManagerTest, ModuleMadeRegionsHaveNewUidsAndAnswerOnlyFromTheirCache) {
    Attributes attributes;
    attributes.SetInteger("Priority", 2);
    const Uid a = manager.Add(4, "Contact", "Region", attributes, {});
    const Uid b = manager.Add(4, "Contact", "Region", attributes, {});
    EXPECT_NE(a, b);
    EXPECT_NE(0, a.localId);
    Region* region = manager.Find(a);
    EXPECT_EQ(2, region->GetInteger("Priority"));
    EXPECT_TRUE(region->Has("Priority"));
    EXPECT_FALSE(region->Has("Other"));
    EXPECT_THROW(region->GetInteger("Other"), PelmorOrvia::UnknownProperty);
}

// --- Sending ------------------------------------------------------------------------------------

TEST_F(RegionManagerTest, SendCreatesModuleRegionsUnderTheOffsetLabelOnce) {
    builder.Region("Top", "Region", 1);
    manager.InitializeFromORVIA(HostRegions());
    manager.Add(4, "Contact", "Region", Attributes(), {});
    ImportOffsets offsets;
    // The fifth offset is the one added to region labels: 4 + 1000 gives the 1004 below.
    offsets.SetOffsets(0, 0, 0, 0, 1000);

    Aids().SetJournal(true);
    EXPECT_EQ(0, manager.SendToORVIA(HostRegions(), offsets));
    ASSERT_EQ(2u, HostRecords().size());
    const Memhost::EntityRecord& created = *HostRecords()[1];
    EXPECT_EQ(1004, created.label);
    EXPECT_EQ("Contact", created.name);
    EXPECT_EQ("Region", created.typeName);
    EXPECT_NE(nullptr, manager.GetRegion(1)->GetHostRegion());

    // Contact now has a host region, as Top had from the start, so a second send creates nothing
    // and the journal still shows one creation.
    EXPECT_EQ(0, manager.SendToORVIA(HostRegions(), offsets));
    EXPECT_EQ(2u, HostRecords().size());
    EXPECT_EQ(1, Aids().CountInJournal("IRegionManager::CreateRegion"));
    // Sending without a host manager does nothing.
    EXPECT_EQ(0, manager.SendToORVIA(nullptr, offsets));
}

TEST_F(RegionManagerTest, NamesAreMadeUniqueOnlyWhenImportingIntoTheExistingModel) {
    builder.Region("Top", "Region", 1).Region("Top_1", "Region", 2);
    manager.Add(3, "Top", "Region", Attributes(), {});
    manager.Add(4, "Top", "Region", Attributes(), {});
    ImportOffsets existing;
    // Calling SetOffsets switches importToExisting on even with zero offsets, as the next line
    // asserts. Top and Top_1 are taken, so the first region goes out as Top_2. The second is sent
    // with default offsets, which leave its name alone, and becomes another Top.
    existing.SetOffsets(0, 0, 0, 0, 0);
    ASSERT_TRUE(existing.importToExisting);
    manager.GetRegion(0)->SendToORVIA(*HostRegions(), existing);
    manager.GetRegion(1)->SendToORVIA(*HostRegions(), ImportOffsets());
    ASSERT_EQ(4u, HostRecords().size());
    EXPECT_EQ("Top_2", HostRecords()[2]->name);
    EXPECT_EQ(3, HostRecords()[2]->label);
    EXPECT_EQ("Top", HostRecords()[3]->name);
    // The region keeps its own name.
    EXPECT_EQ("Top", manager.GetRegion(0)->GetName());
}

TEST_F(RegionManagerTest, SendWritesTheAttributesAndFillsTheHostsTargetSets) {
    Attributes attributes;
    attributes.SetInteger("Priority", 2);
    attributes.SetDouble("Offset", 0.5);
    manager.Add(4, "Contact", "Region", attributes,
                {TargetSet(TargetSet::kNodes, std::vector<int>{1, 2}),
                 TargetSet(TargetSet::kNodes, std::vector<int>{3})});
    ImportOffsets offsets;
    // The second offset applies to nodes: 1, 2 and 3 go out as 101, 102 and 103.
    offsets.SetOffsets(0, 100, 0, 0, 0);

    Aids().SetJournal(true);
    EXPECT_EQ(0, manager.GetRegion(0)->SendToORVIA(*HostRegions(), offsets));
    // Each attribute was looked up in the new region's table.
    EXPECT_EQ(2, Aids().CountInJournal("IPropertyTable::GetEditableValue"));
    // The host region has two target sets (a rigid body's reference node and its tied nodes):
    // each local set goes to its own, offset.
    const TargetSet sent = manager.GetRegion(0)->GetTargetSet(0);
    EXPECT_EQ(TargetSet::kNodes, sent.GetKind());
    EXPECT_EQ((TargetSet::Items{{101, -1}, {102, -1}}), sent.GetNodes());
    const TargetSet second = manager.GetRegion(0)->GetTargetSet(1);
    EXPECT_EQ(TargetSet::kNodes, second.GetKind());
    EXPECT_EQ((TargetSet::Items{{103, -1}}), second.GetNodes());
}

TEST_F(RegionManagerTest, FailuresOfOneRegionDoNotStopTheOthers) {
    manager.Add(1, "Refused", "Region", Attributes(), {});
    manager.Add(2, "No Table", "Region", Attributes(), {});
    manager.Add(3, "Fine", "Region", Attributes(), {});
    // Each failure hits the next call of its operation. Refused never gets as far as a property
    // table, so the first table request, and with it the second failure, belongs to No Table.
    Aids().InjectFailure("IRegionManager::CreateRegion", 1);
    Aids().InjectFailure("IRegion::GetPropertyTable", 1);

    // The result stays 0 despite both failures. No Table keeps its host region and record:
    // creation came before the table was refused, and nothing undoes it.
    EXPECT_EQ(0, manager.SendToORVIA(HostRegions(), ImportOffsets()));
    EXPECT_EQ(nullptr, manager.GetRegion(0)->GetHostRegion());
    EXPECT_NE(nullptr, manager.GetRegion(1)->GetHostRegion());
    EXPECT_NE(nullptr, manager.GetRegion(2)->GetHostRegion());
    ASSERT_EQ(2u, HostRecords().size());
    EXPECT_EQ("No Table", HostRecords()[0]->name);
    EXPECT_EQ("Fine", HostRecords()[1]->name);

    // Region by region: a refused creation answers 0, a region without a table -1.
    Region refused(5, "Again", "Region", Attributes(), {});
    // The count starts afresh at each injection, so 1 again means the next call, though
    // CreateRegion has run before.
    Aids().InjectFailure("IRegionManager::CreateRegion", 1);
    EXPECT_EQ(0, refused.SendToORVIA(*HostRegions(), ImportOffsets()));
    Region tableless(6, "Tableless", "Region", Attributes(), {});
    Aids().InjectFailure("IRegion::GetPropertyTable", 1);
    EXPECT_EQ(-1, tableless.SendToORVIA(*HostRegions(), ImportOffsets()));
}

TEST_F(RegionManagerTest, SendingAttributesNeedsTheAgent) {
    Attributes attributes;
    attributes.SetInteger("Priority", 2);
    // A region built directly, not through the manager's Add, has no agent, and writing attributes
    // needs one.
    Region unbound(1, "Unbound", "Region", attributes, {});
    EXPECT_THROW(unbound.SendToORVIA(*HostRegions(), ImportOffsets()), Pelmor::Invariant);
    // Without attributes no agent is needed.
    Region bare(2, "Bare", "Region", Attributes(), {});
    EXPECT_EQ(0, bare.SendToORVIA(*HostRegions(), ImportOffsets()));
}

// --- The agent's region references --------------------------------------------------------------

TEST_F(RegionManagerTest, RegionValuesAreWrittenWithTheHostRegionOfTheUid) {
    // The host region "Top" refers to a region through its own property "region".
    Memhost::ValueRecord& value =
        builder.Region("Top", "Region", 1).Property("region", {ValueKind::Region}).Value("region");
    // The variable value refers to the host's record itself, so what the agent writes below shows
    // in value.ref without another lookup.
    manager.InitializeFromORVIA(HostRegions());
    const Uid made = manager.Add(2, "Made", "Region", Attributes(), {});
    auto table = [&] {
        return std::shared_ptr<Tarvik::Caeapi::IPropertyTable>(
            manager.GetRegion(0)->GetHostRegion()->GetPropertyTable());
    };

    // A host region is written, and read back as the same Uid.
    Attributes list;
    // The list stores a Uid; the agent asks the region manager for the matching region and writes
    // its host region into the value.
    list.SetRegionUid("region", manager.GetRegion(0)->GetUid());
    agent->SendToORVIA(list, table());
    EXPECT_EQ(builder.Find(EntityKind::Region, "Top"), value.ref);
    Uid read;
    ASSERT_TRUE(agent->GetRegionUid(
        std::shared_ptr<Tarvik::Caeapi::IPropertyValue>(table()->GetValue("region")), read));
    EXPECT_EQ(manager.GetRegion(0), manager.Find(read));

    // A module-made region is written once it is in the host.
    value.ref = 0;
    // The reference was just cleared, so the 0 expected below means that nothing was written, not
    // that an old value survived.
    list.SetRegionUid("region", made);
    // The made region has no host region yet; the agent then skips the value without an error.
    agent->SendToORVIA(list, table());
    EXPECT_EQ(0, value.ref);
    manager.SendToORVIA(HostRegions(), ImportOffsets());
    agent->SendToORVIA(list, table());
    EXPECT_EQ(HostRecords()[1]->key, value.ref);
}

}  // namespace
