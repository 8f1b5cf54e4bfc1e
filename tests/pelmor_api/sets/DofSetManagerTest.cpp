/*
 * Checks DofSetManager in both directions: it reads the DOF sets of a simulation and creates them
 * again in the host. The builder fills an in-memory database, master hands out host objects on it,
 * and a manager has to be loaded with InitializeFromORVIA before SendToORVIA has anything to
 * write. Sets that were read stay in the host, so created ones follow them in HostRecords().
 * Failures are injected by host method name and call number.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "caeapi/Caeapi.h"
#include "memhost/HostBuilder.h"
#include "memhost/MemMaster.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/base/Uid.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/sets/DofSet.h"
#include "pelmor_api/sets/DofSetManager.h"

using Memhost::EntityKind;
using PelmorOrvia::DofSet;
using PelmorOrvia::DofSetManager;
using PelmorOrvia::ImportOffsets;
using PelmorOrvia::Uid;
using Tarvik::Caeapi::IDOFSetManager;

namespace {

using Entries = std::vector<std::pair<int, int>>;

// Pairs each node with its code in the set's index order, so one comparison checks the sorting and
// that the codes moved along with their nodes.
Entries EntriesOf(const DofSet& set) {
    Entries entries;
    for (int i = 0; i < set.NumNodes(); ++i) {
        entries.emplace_back(set.GetNode(i), set.GetDofCode(i));
    }
    return entries;
}

class DofSetManagerTest : public ::testing::Test {
  protected:
    DofSetManagerTest() { builder.Fem("bracket_fem1.fem").Sim("bracket_sim1.sim"); }

    // The caller owns both raw pointers. The simulation proxy is deleted on return, so the manager
    // handed out has to work without it.
    std::shared_ptr<IDOFSetManager> HostSets() {
        std::unique_ptr<Tarvik::Caeapi::ISim> sim(master.GetWorkSim());
        return std::shared_ptr<IDOFSetManager>(sim->GetDOFSetManager());
    }
    // The host's DOF sets, in order.
    std::vector<Memhost::EntityRecord*> HostRecords() {
        std::vector<Memhost::EntityRecord*> records;
        for (Memhost::Key key :
             db->Entity(builder.Find(EntityKind::Sim, "bracket_sim1.sim")).Children("dofSets")) {
            records.push_back(&db->Entity(key));
        }
        return records;
    }
    Memhost::TestAids& Aids() { return db->Aids(); }

    Memhost::HostBuilder builder;
    std::shared_ptr<Memhost::HostDb> db = builder.Db();
    Memhost::MemMaster master{db};
    DofSetManager manager;
};

TEST_F(DofSetManagerTest, ReadsEachSetOnceWithItsEntriesInNodeOrder) {
    // Sorting by node turns nodes {7, 3, 5} with codes {1, 2, 6} into 3 with 2, 5 with 6 and 7
    // with 1.
    builder.DofSet("Fixed", 4, {7, 3, 5}, {1, 2, 6}).DofSet("Empty", 6, {}, {});
    EXPECT_EQ(0, manager.InitializeFromORVIA(HostSets()));
    ASSERT_EQ(2, manager.NumDofSets());

    const DofSet& fixed = manager.GetDofSet(0);
    EXPECT_TRUE(fixed.IsValid());
    EXPECT_TRUE(fixed.IsSorted());
    EXPECT_EQ(Uid::FromHost(HostRecords()[0]->id), fixed.GetUid());
    EXPECT_EQ(4, fixed.GetLabel());
    EXPECT_EQ("Fixed", fixed.GetName());
    EXPECT_EQ((Entries{{3, 2}, {5, 6}, {7, 1}}), EntriesOf(fixed));
    EXPECT_EQ(3, fixed.GetNode(0));
    EXPECT_EQ(2, fixed.GetDofCode(0));
    EXPECT_TRUE(manager.GetDofSet(1).IsValid());
    // Having no entries does not make a set invalid, unlike a failed read of its entries.
    EXPECT_EQ(0, manager.GetDofSet(1).NumNodes());

    // The host sets are kept by label.
    EXPECT_EQ(std::string("Fixed"), manager.FindHostDofSet(4)->GetName());
    EXPECT_EQ(nullptr, manager.FindHostDofSet(5));

    // The second load answers 0 without reading again, so a set added to the host in between is
    // not picked up.
    builder.DofSet("Later", 8, {1}, {1});
    EXPECT_EQ(0, manager.InitializeFromORVIA(HostSets()));
    EXPECT_EQ(2, manager.NumDofSets());
}

TEST_F(DofSetManagerTest, AnEmptyHandleReadsNothingAndNullSetsAreSkipped) {
    builder.DofSet("A", 1, {1}, {1}).DofSet("B", 2, {2}, {2});
    // The refusal does not count as a load, so the call with a real handle further down still
    // reads.
    EXPECT_EQ(-1, manager.InitializeFromORVIA(nullptr));
    EXPECT_EQ(0, manager.NumDofSets());
    // The first set comes back null: A is dropped, yet the load goes on to B and reports success.
    Aids().InjectFailure("IDOFSetManager::GetDOFSet", 1);
    EXPECT_EQ(0, manager.InitializeFromORVIA(HostSets()));
    ASSERT_EQ(1, manager.NumDofSets());
    EXPECT_EQ("B", manager.GetDofSet(0).GetName());
}

TEST_F(DofSetManagerTest, ASetWhoseEntriesTheHostCutsShortIsKeptInvalidAndNotSent) {
    builder.DofSet("Short", 3, {7, 3}, {1, 2}).DofSet("Whole", 4, {9}, {3});
    // The host's answer falls short of the two entries of "Short". The set keeps its name and
    // label but none of its entries, so half a set cannot pass for a whole one.
    Aids().InjectFailure("IDOFSet::GetEntries", 1, 1);
    manager.InitializeFromORVIA(HostSets());
    const DofSet& cut = manager.GetDofSet(0);
    EXPECT_FALSE(cut.IsValid());
    EXPECT_EQ(0, cut.NumNodes());
    EXPECT_EQ("Short", cut.GetName());
    EXPECT_EQ(3, cut.GetLabel());

    EXPECT_EQ(0, manager.SendToORVIA(HostSets(), ImportOffsets()));
    // Two sets read and one created: the invalid set is passed over without making the send fail.
    ASSERT_EQ(3u, HostRecords().size());
    EXPECT_EQ("Whole", HostRecords()[2]->name);
}

TEST_F(DofSetManagerTest, ACopyStartsUnsortedAndTheEntriesAreCheckedByIndex) {
    builder.DofSet("Fixed", 4, {7, 3}, {1, 2});
    manager.InitializeFromORVIA(HostSets());
    // The sorted flag does not travel with a copy or an assignment, while validity does and the
    // entries still come out in node order.
    const DofSet copy = manager.GetDofSet(0);
    EXPECT_FALSE(copy.IsSorted());
    EXPECT_TRUE(copy.IsValid());
    EXPECT_EQ((Entries{{3, 2}, {7, 1}}), EntriesOf(copy));
    DofSet assigned;
    assigned = manager.GetDofSet(0);
    EXPECT_FALSE(assigned.IsSorted());
    EXPECT_TRUE(manager.GetDofSet(0).IsSorted());

    // Just outside both ends of the valid indexes 0 and 1.
    for (int index : {-1, 2}) {
        EXPECT_THROW(copy.GetNode(index), Pelmor::Invariant) << index;
        EXPECT_THROW(copy.GetDofCode(index), Pelmor::Invariant) << index;
    }
}

TEST_F(DofSetManagerTest, SendingIntoTheExistingModelMakesNamesUniqueAndOffsetsNodes) {
    builder.DofSet("Fixed", 4, {4}, {3}).DofSet("Pinned", 5, {8, 2}, {1, 2});
    manager.InitializeFromORVIA(HostSets());
    ImportOffsets offsets;
    // The second argument shifts node labels by 100, so 4 becomes 104. DOF codes are not shifted.
    offsets.SetOffsets(0, 100, 0, 0, 0);

    EXPECT_EQ(0, manager.SendToORVIA(HostSets(), offsets));
    ASSERT_EQ(4u, HostRecords().size());
    const Memhost::EntityRecord& fixed = *HostRecords()[2];
    EXPECT_EQ("Fixed_1", fixed.name);
    EXPECT_EQ((std::vector<int>{104}), fixed.Ints("nodes"));
    EXPECT_EQ((std::vector<int>{3}), fixed.Ints("codes"));
    const Memhost::EntityRecord& pinned = *HostRecords()[3];
    EXPECT_EQ("Pinned_1", pinned.name);
    // Entries go out in node order: nodes {8, 2} with codes {1, 2} arrive as {102, 108} with {2,
    // 1}.
    EXPECT_EQ((std::vector<int>{102, 108}), pinned.Ints("nodes"));
    EXPECT_EQ((std::vector<int>{2, 1}), pinned.Ints("codes"));
    // The new host set replaces the one read under the set's label.
    EXPECT_EQ(std::string("Fixed_1"), manager.FindHostDofSet(4)->GetName());
}

TEST_F(DofSetManagerTest, SendingANewModelKeepsTheNameAndARefusalStopsTheSend) {
    builder.DofSet("A", 1, {4}, {3}).DofSet("B", 2, {5}, {3}).DofSet("C", 3, {6}, {3});
    manager.InitializeFromORVIA(HostSets());
    EXPECT_EQ(-1, manager.SendToORVIA(nullptr, ImportOffsets()));

    // The second creation is refused. A already exists by then and stays; C is not tried, or there
    // would be a fifth record.
    Aids().InjectFailure("IDOFSetManager::CreateDOFSet", 2);
    EXPECT_EQ(-1, manager.SendToORVIA(HostSets(), ImportOffsets()));
    ASSERT_EQ(4u, HostRecords().size());
    EXPECT_EQ("A", HostRecords()[3]->name);
    EXPECT_EQ((std::vector<int>{4}), HostRecords()[3]->Ints("nodes"));
    // Label 1 now leads to the set just created, recognised by the label the host gave it, while
    // label 2 still leads to the set that was read, as B was never replaced.
    EXPECT_EQ(HostRecords()[3]->label, manager.FindHostDofSet(1)->GetLabel());
    EXPECT_EQ(2, manager.FindHostDofSet(2)->GetLabel());
}

}  // namespace
