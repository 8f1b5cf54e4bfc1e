/*
 * Checks GroupManager: groups are loaded from a host FEM or made with Add, looked up by id, name,
 * Uid or host object, and created again in the host. The builder fills an in-memory database,
 * master hands out FEM proxies on it, and Record and HostGroups look at the stored records
 * directly. A manager loads once; a send creates host groups and maps them under the manager's own
 * ids. Members the host lacks are left out of the created group and collected in two sets that
 * belong to the caller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CaughtException.h"
#include "caeapi/Caeapi.h"
#include "memhost/HostBuilder.h"
#include "memhost/MemMaster.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/base/Uid.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/sets/GroupIterator.h"
#include "pelmor_api/sets/GroupManager.h"

using Memhost::EntityKind;
using PelmorOrvia::Group;
using PelmorOrvia::GroupIterator;
using PelmorOrvia::GroupManager;
using PelmorOrvia::ImportOffsets;
using PelmorOrvia::Uid;
using Tarvik::Caeapi::IFem;
using Tarvik::Caeapi::IGroup;
using Tarvik::Caeapi::IGroupManager;

namespace {

using Labels = std::vector<int>;

// A FEM with nodes 1-3 and 1005, elements 10, 11, 110 and 111, and the groups each test adds.
class GroupManagerTest : public ::testing::Test {
  protected:
    // The elements share the same four nodes, since just their labels matter. Shifted by 1000,
    // node 5 meets 1005 and node 6 meets nothing; shifted by 100, elements 10 and 11 meet 110 and
    // 111 and element 12 meets nothing.
    GroupManagerTest() {
        builder.Fem("bracket_fem1.fem")
            .Node(1, 0, 0, 0)
            .Node(2, 1, 0, 0)
            .Node(3, 1, 1, 0)
            .Node(1005, 0, 1, 0)
            .MeshCollector("Mesh", "Solid")
            .ElementCollector("Tets", "CTETRA(4)")
            .Element(10, {1, 2, 3, 1005})
            .Element(11, {1, 2, 3, 1005})
            .Element(110, {1, 2, 3, 1005})
            .Element(111, {1, 2, 3, 1005});
    }

    std::shared_ptr<const IFem> ReadOnlyFem() const {
        return std::shared_ptr<const IFem>(master.GetWorkFem());
    }
    // A send needs the editable FEM, because it asks it for the editable group manager and the
    // editable mesh manager.
    std::shared_ptr<IFem> EditableFem() {
        return std::shared_ptr<IFem>(master.GetEditableWorkFem());
    }
    // Gives write access to the stored record, for values the builder's Group call does not take,
    // such as the type or the extra labels.
    Memhost::EntityRecord& Record(const std::string& group) {
        return db->Entity(builder.Find(EntityKind::Group, group));
    }
    // The host's groups, in order.
    std::vector<Memhost::EntityRecord*> HostGroups() {
        std::vector<Memhost::EntityRecord*> records;
        for (Memhost::Key key :
             db->Entity(builder.Find(EntityKind::Fem, "bracket_fem1.fem")).Children("groups")) {
            records.push_back(&db->Entity(key));
        }
        return records;
    }
    // Searches through the host interface, so the result is a proxy of its own, apart from the one
    // a manager holds for the same group. Compare such handles with IsSame, not by address. Null
    // if no group has the name.
    std::shared_ptr<IGroup> HostGroup(const std::string& name) {
        std::unique_ptr<IGroupManager> groups(ReadOnlyFem()->GetGroupManager());
        for (int i = 0; i < groups->GetNumGroups(); ++i) {
            std::shared_ptr<IGroup> group(groups->GetGroup(i));
            if (group->GetName() == name) {
                return group;
            }
        }
        return nullptr;
    }
    Memhost::TestAids& Aids() { return db->Aids(); }

    Memhost::HostBuilder builder;
    // The order of these members matters: the database comes from the builder, and master is
    // constructed from the database.
    std::shared_ptr<Memhost::HostDb> db = builder.Db();
    Memhost::MemMaster master{db};
    GroupManager manager;
};

// Lists the ids in the order the manager stores its groups, which renumbering does not change.
std::vector<int> Ids(const GroupManager& manager) {
    std::vector<int> ids;
    for (GroupIterator it(manager); !it.Done(); it.Next()) {
        ids.push_back(it.GetId());
    }
    return ids;
}

// --- Loading ------------------------------------------------------------------------------------

TEST_F(GroupManagerTest, LoadsHostGroupsWithMergedLabelsAndRenumbersRepeatedLabels) {
    builder.Group("Left", 7, {4, 2}, {30, 10})
        .Group("Right", 7, {}, {})
        .Group("Top", 12, {}, {})
        .Group("Bottom", 7, {}, {});
    // A second source of labels for the same group. Nodes {4, 2} and {2, 9} merge into {2, 4, 9},
    // elements {30, 10} and {10, 20} into {10, 20, 30}: sorted, with duplicates dropped.
    Record("Left").ints["extraNodes"] = {2, 9};
    Record("Left").ints["extraElements"] = {10, 20};
    // Type 3 is what sets kindThree; Top, with type 2, leaves it false.
    Record("Left").SetInt("type", 3);
    Record("Top").SetInt("type", 2);

    EXPECT_EQ(0, manager.InitializeFromORVIA(ReadOnlyFem()));
    // The highest host label is 12: the repeats of 7 go above it in reading order.
    EXPECT_EQ((std::vector<int>{7, 13, 12, 14}), Ids(manager));

    const Group& left = manager.GetGroup(0);
    EXPECT_TRUE(left.defined);
    EXPECT_EQ(Uid::FromHost(HostGroups()[0]->id), left.uid);
    EXPECT_EQ("Left", left.name);
    EXPECT_TRUE(left.kindThree);
    EXPECT_EQ((Labels{2, 4, 9}), left.GetNodeLabels());
    EXPECT_EQ((Labels{10, 20, 30}), left.GetElementLabels());
    ASSERT_NE(nullptr, left.GetHostGroup());
    EXPECT_EQ(std::string("Left"), left.GetHostGroup()->GetName());
    EXPECT_FALSE(manager.GetGroup(2).kindThree);
    // Every host group is mapped under its (new) id.
    EXPECT_EQ(std::string("Bottom"), manager.GetHostGroup(14)->GetName());
    EXPECT_EQ(std::string("Top"), manager.GetHostGroup(12)->GetName());
}

TEST_F(GroupManagerTest, ReadsOnceAndSkipsGroupsTheHostDoesNotHandOut) {
    builder.Group("A", 1, {1}, {}).Group("B", 2, {}, {}).Group("C", 3, {}, {});
    // The second group comes back null, so B is dropped, while A and C keep their labels and the
    // load still answers 0.
    Aids().InjectFailure("IGroupManager::GetGroup", 2);
    EXPECT_EQ(0, manager.InitializeFromORVIA(ReadOnlyFem()));
    EXPECT_EQ((std::vector<int>{1, 3}), Ids(manager));

    // A loaded manager does not look at the host again: the second call also answers 0, but D is
    // not picked up.
    builder.Group("D", 4, {}, {});
    EXPECT_EQ(0, manager.InitializeFromORVIA(ReadOnlyFem()));
    EXPECT_EQ((std::vector<int>{1, 3}), Ids(manager));
}

TEST_F(GroupManagerTest, AnEmptyFemReadsNothingAndLeavesTheLoadForLater) {
    builder.Group("A", 1, {1}, {});
    EXPECT_EQ(-1, manager.InitializeFromORVIA(nullptr));
    EXPECT_EQ(0, manager.NumGroups());
    EXPECT_EQ(0, manager.InitializeFromORVIA(ReadOnlyFem()));
    EXPECT_EQ(1, manager.NumGroups());
}

TEST_F(GroupManagerTest, AFemWithoutGroupManagerThrows) {
    // A null FEM is answered with -1, but a FEM that gives no group manager is treated as an error
    // and throws.
    Aids().InjectFailure("IFem::GetGroupManager", 1);
    EXPECT_EQ("Null IGroupManager",
              CatchException([&] { manager.InitializeFromORVIA(ReadOnlyFem()); }).what);
}

TEST_F(GroupManagerTest, HostGroupsOutliveTheTemporaryFemTheyCameFrom) {
    builder.Group("Left", 7, {1}, {});
    // Taken before the manager exists. Returning to this count after the block shows that the
    // manager and the test's own handles have released the host objects they held.
    const int baseline = Aids().LiveProxies();
    {
        // Read from a FEM proxy that is gone before the groups are used, as FeModel does when it
        // loads the groups of a subset early.
        GroupManager groups;
        groups.InitializeFromORVIA(ReadOnlyFem());
        std::shared_ptr<IGroup> left = HostGroup("Left");
        // left was fetched separately from the handle the manager holds, so the lookup has to go
        // by the host object and not by the pointer.
        EXPECT_EQ(7, groups.GetIdOfHostGroup(left));
        EXPECT_TRUE(groups.GetHostGroup(7)->IsSame(left.get()));
    }
    EXPECT_EQ(baseline, Aids().LiveProxies());
}

// --- Adding and finding -------------------------------------------------------------------------

TEST_F(GroupManagerTest, AddKeepsTheFirstGroupOfAnIdAndDefinesOnlyNamedGroups) {
    // The first call takes id 5. The second is ignored as a whole, name and labels alike, and
    // without an exception, which leaves two groups after three calls.
    manager.Add(5, std::string("Fixed"), {3, 1}, {});
    manager.Add(5, std::string("Other"), {9}, {9});
    manager.Add(6, std::nullopt, {}, {11, 10});
    ASSERT_EQ(2, manager.NumGroups());

    const Group& named = manager.GetGroup(0);
    EXPECT_TRUE(named.defined);
    // Add is given no Uid, so a named group receives a local id made for it. Without a name the
    // group keeps an unset Uid, though it is still stored and counted.
    EXPECT_NE(0, named.uid.localId);
    EXPECT_EQ("Fixed", named.name);
    // Module-made labels stay as given.
    EXPECT_EQ((Labels{3, 1}), named.nodeLabels);
    EXPECT_FALSE(named.kindThree);
    EXPECT_EQ(nullptr, named.host);

    const Group& unnamed = manager.GetGroup(1);
    EXPECT_FALSE(unnamed.defined);
    EXPECT_FALSE(unnamed.uid.IsSet());
    EXPECT_EQ((Labels{11, 10}), unnamed.elementLabels);
}

TEST_F(GroupManagerTest, FindByNameIgnoresCaseOnly) {
    manager.Add(1, std::string("Fixed End"), {1}, {});
    manager.Add(2, std::string("fixed end"), {2}, {});
    struct Case {
        std::string name;
        int id;  // 0: not found
    };
    // Both groups match when case is ignored, and the one added first wins, so the three spellings
    // give 1. Nothing is trimmed or completed: a shortened name or a trailing space finds nothing.
    const Case cases[] = {
        {"Fixed End", 1}, {"FIXED END", 1},  {"fixed END", 1},
        {"Fixed En", 0},  {"Fixed End ", 0}, {"", 0},
    };
    for (const Case& c : cases) {
        if (c.id != 0) {
            EXPECT_EQ(c.id, manager.FindByName(c.name).GetId()) << c.name;
            continue;
        }
        // The exception carries the name that was sought. hasArgument is checked on its own
        // because an empty name would otherwise look like no argument.
        const CaughtException caught = CatchException([&] { manager.FindByName(c.name); });
        EXPECT_EQ("Invalid group name", caught.title) << c.name;
        EXPECT_TRUE(caught.hasArgument);
        EXPECT_EQ(c.name, caught.argument);
    }
}

TEST_F(GroupManagerTest, FindByUidAnswersACopyAndRefusesUnknownUidsWithAnEmptyArgument) {
    builder.Group("Left", 7, {1}, {});
    manager.InitializeFromORVIA(ReadOnlyFem());
    manager.Add(8, std::string("Fixed"), {1}, {});
    // Groups from the host are identified by the host's id, not by the label 7; the group made
    // with Add is found by the Uid it was given there.
    const Uid hostUid = Uid::FromHost(HostGroups()[0]->id);

    Group found = manager.FindByUid(hostUid);
    EXPECT_EQ(7, found.GetId());
    // Changing the answer must not reach the stored group, which still holds node 1 alone.
    found.nodeLabels.push_back(99);
    EXPECT_EQ((Labels{1}), manager.GetGroup(0).nodeLabels);
    EXPECT_EQ(8, manager.FindByUid(manager.GetGroup(1).uid).GetId());

    // Unlike the search by name, the exception does not say what was sought: an argument is
    // present but empty.
    const CaughtException caught = CatchException([&] { manager.FindByUid(Uid(0, 987654)); });
    EXPECT_EQ("Invalid group uid", caught.title);
    EXPECT_TRUE(caught.hasArgument);
    EXPECT_EQ("", caught.argument);
}

TEST_F(GroupManagerTest, HostGroupsTurnIntoIdsAndBack) {
    builder.Group("Left", 7, {1}, {}).Group("Right", 7, {2}, {});
    // Added before the load, so this also shows that loading adds to the groups already there.
    // Right repeats 7, the highest host label, and becomes 8.
    manager.Add(3, std::string("Made"), {1}, {});
    manager.InitializeFromORVIA(ReadOnlyFem());

    EXPECT_EQ(7, manager.GetIdOfHostGroup(HostGroup("Left")));
    EXPECT_EQ(8, manager.GetIdOfHostGroup(HostGroup("Right")));
    EXPECT_EQ(-1, manager.GetIdOfHostGroup(nullptr));

    // Without a host group manager the mapped group itself; ids never mapped give nothing (the
    // module-made group 3 has no host group).
    EXPECT_TRUE(manager.GetHostGroup(8)->IsSame(HostGroup("Right").get()));
    EXPECT_EQ(nullptr, manager.GetHostGroup(3));
    EXPECT_EQ(nullptr, manager.GetHostGroup(99));
}

TEST_F(GroupManagerTest, GetHostGroupAnswersTheCounterpartInTheHostGroupManager) {
    builder.Group("Left", 7, {1}, {});
    manager.InitializeFromORVIA(ReadOnlyFem());
    // A second FEM holding a group of the same name: the counterpart.
    builder.Fem("other_fem1.fem").Group("Left", 1, {}, {}).Group("Else", 2, {}, {});
    std::shared_ptr<IFem> other(master.GetWorkFem());
    // With a host group manager set, GetHostGroup takes the group mapped under the id and looks
    // for one of the same name in that manager.
    manager.SetHostGroupManager(std::shared_ptr<IGroupManager>(other->GetGroupManager()));

    std::shared_ptr<IGroup> counterpart = manager.GetHostGroup(7);
    ASSERT_NE(nullptr, counterpart);
    EXPECT_EQ(1, counterpart->GetLabel());
    EXPECT_FALSE(counterpart->IsSame(manager.GetGroup(0).host.get()));

    // Without a counterpart, the mapped group.
    HostGroups()[0]->name = "Renamed";
    EXPECT_TRUE(manager.GetHostGroup(7)->IsSame(manager.GetGroup(0).host.get()));
}

TEST_F(GroupManagerTest, LabelsOfGroupsAreTheSortedUnionOfTheDefinedGroups) {
    manager.Add(1, std::string("A"), {5, 3}, {20});
    manager.Add(2, std::string("B"), {3, 1}, {20, 10});
    manager.Add(3, std::nullopt, {99}, {99});
    const Uid a = manager.GetGroup(0).uid;
    const Uid b = manager.GetGroup(1).uid;
    const Uid unnamed = manager.GetGroup(2).uid;

    struct Case {
        const char* name;
        std::vector<Uid> uids;
        Labels nodes;
        Labels elements;
    };
    // For B, A, B the nodes {3, 1}, {5, 3} and {3, 1} give {1, 3, 5}, so asking for a group twice
    // changes nothing. The unnamed group's unset Uid is accepted without an exception but
    // contributes neither 99.
    const Case cases[] = {
        {"none", {}, {}, {}},
        {"one", {a}, {3, 5}, {20}},
        {"overlapping", {b, a, b}, {1, 3, 5}, {10, 20}},
        {"an undefined group adds nothing", {unnamed, a}, {3, 5}, {20}},
    };
    for (const Case& c : cases) {
        // The 42 must disappear: the lists are replaced, not added to, even when no Uid is given.
        Labels nodes = {42};
        Labels elements = {42};
        manager.GetLabelsOfGroups(c.uids, nodes, elements);
        EXPECT_EQ(c.nodes, nodes) << c.name;
        EXPECT_EQ(c.elements, elements) << c.name;
    }

    Labels nodes;
    Labels elements;
    // One unknown Uid fails the whole call, although a is valid. CollectMembers, tested next,
    // passes over it instead.
    EXPECT_EQ("Invalid group uid",
              CatchException([&] {
                  manager.GetLabelsOfGroups({a, Uid(0, 4242)}, nodes, elements);
              }).title);
}

TEST_F(GroupManagerTest, CollectedMembersSkipWhatNoGroupHoldsWithoutThrowing) {
    manager.Add(1, std::string("A"), {5, 3}, {20});
    manager.Add(2, std::string("B"), {3, 1}, {20, 10});
    manager.Add(3, std::nullopt, {99}, {99});
    const Uid a = manager.GetGroup(0).uid;
    const Uid b = manager.GetGroup(1).uid;

    struct Case {
        const char* name;
        std::vector<Uid> uids;
        Labels nodes;
        Labels elements;
    };
    const Case cases[] = {
        {"none", {}, {}, {}},
        {"overlapping, each label once", {b, a, b}, {1, 3, 5}, {10, 20}},
        {"an unknown Uid adds nothing", {Uid(0, 4242), a}, {3, 5}, {20}},
        // The undefined group has the null Uid: asking for it must not pick it up.
        {"the null Uid adds nothing", {Uid(), b}, {1, 3}, {10, 20}},
    };
    // No exception is caught here, so a throw for the unknown or the null Uid would fail the test.
    for (const Case& c : cases) {
        Labels nodes = {42};
        Labels elements = {42};
        manager.CollectMembers(c.uids, nodes, elements);
        EXPECT_EQ(nodes, c.nodes) << c.name;
        EXPECT_EQ(elements, c.elements) << c.name;
    }
}

TEST_F(GroupManagerTest, TheLabelAUserSeesFindsTheHostGroupsUid) {
    builder.Group("Left", 7, {1}, {}).Group("Right", 7, {2}, {}).Group("Top", 12, {3}, {});
    ASSERT_EQ(manager.InitializeFromORVIA(ReadOnlyFem()), 0);

    // The host's ids are not its labels; a repeated label names the group that kept it.
    EXPECT_EQ(manager.UidOfLabel(7), Uid::FromHost(HostGroups()[0]->id));
    EXPECT_EQ(manager.UidOfLabel(12), Uid::FromHost(HostGroups()[2]->id));
    // An unknown label gives an unset Uid and no exception, so callers have to test the result.
    EXPECT_FALSE(manager.UidOfLabel(99).IsSet());
}

TEST_F(GroupManagerTest, TheIteratorWalksInOrderAndStaysAtTheEnd) {
    manager.Add(4, std::string("A"), {1}, {10});
    // Id 2 comes after id 4: the iterator follows the order of adding, not the ids, and it also
    // visits undefined groups.
    manager.Add(2, std::nullopt, {2}, {});
    GroupIterator it(manager);
    ASSERT_FALSE(it.Done());
    EXPECT_EQ("A", it.GetName());
    EXPECT_EQ((Labels{1}), it.GetNodeLabels());
    EXPECT_EQ((Labels{10}), it.GetElementLabels());
    it.Next();
    EXPECT_EQ(2, it.GetId());
    it.Next();
    // One step too many. Next() at the end has no effect, but reading there throws, so Done() must
    // be asked before each access.
    it.Next();
    EXPECT_TRUE(it.Done());
    EXPECT_THROW(it.GetId(), Pelmor::Invariant);
    it.Reset();
    EXPECT_EQ(4, it.GetId());

    GroupManager empty;
    // With no groups the iterator is done from the start, so a loop like the one in Ids() never
    // reads.
    EXPECT_TRUE(GroupIterator(empty).Done());
}

// --- Sending ------------------------------------------------------------------------------------

TEST_F(GroupManagerTest, SendingIntoTheExistingModelOffsetsMembersAndRecordsTheMissingOnes) {
    builder.Group("Fixed", 3, {}, {});
    manager.Add(5, std::string("Fixed"), {5, 6}, {10, 11, 12});
    manager.Add(6, std::nullopt, {5}, {10});
    ImportOffsets offsets;
    // Elements move by 100, nodes by 1000 and group ids by 50. Nodes 5 and 6 become 1005 and 1006,
    // elements 10 to 12 become 110 to 112, and group 5 gets the label 55.
    offsets.SetOffsets(100, 1000, 0, 0, 50);

    std::set<int> missingNodes = {77};
    std::set<int> missingElements;
    EXPECT_EQ(0, manager.SendToORVIA(EditableFem(), offsets, missingNodes, missingElements));

    // Node 1005 and elements 110 and 111 exist; 6, 12 (as 1006, 112) do not. The undefined group
    // is not sent. The sets are added to, not cleared.
    EXPECT_EQ((std::set<int>{6, 77}), missingNodes);
    EXPECT_EQ((std::set<int>{12}), missingElements);
    ASSERT_EQ(2u, HostGroups().size());
    const Memhost::EntityRecord& created = *HostGroups()[1];
    // With offsets set, a name the host already uses gets a suffix. Without them, as in the next
    // test, it is kept although the host has the same name.
    EXPECT_EQ("Fixed_1", created.name);
    EXPECT_EQ(55, created.label);
    EXPECT_EQ((Labels{1005}), created.Ints("nodes"));
    EXPECT_EQ((Labels{110, 111}), created.Ints("elements"));
    // The created group is mapped under the group's id.
    EXPECT_EQ(std::string("Fixed_1"), manager.GetHostGroup(5)->GetName());
}

TEST_F(GroupManagerTest, SendingANewModelNumbersAboveTheHostsLabelsAndKeepsNames) {
    builder.Group("Fixed", 40, {}, {});
    manager.Add(2, std::string("Fixed"), {1, 2}, {10});
    std::set<int> missingNodes;
    std::set<int> missingElements;
    EXPECT_EQ(0,
              manager.SendToORVIA(EditableFem(), ImportOffsets(), missingNodes, missingElements));
    const Memhost::EntityRecord& created = *HostGroups()[1];
    EXPECT_EQ("Fixed", created.name);
    // The host's highest label, 40, plus the group's id, 2. Any positive id therefore lands above
    // the labels already in use.
    EXPECT_EQ(42, created.label);
    EXPECT_EQ((Labels{1, 2}), created.Ints("nodes"));
    EXPECT_TRUE(missingNodes.empty());
    EXPECT_TRUE(missingElements.empty());
}

// Members the caller knows it sent are taken without a host call; the others are still asked
// for, and those the host lacks are still recorded.
TEST_F(GroupManagerTest, MembersTheModelSentAreNotAskedFor) {
    manager.Add(2, std::string("Sent"), {1, 2, 6}, {10, 11, 12});
    GroupManager::SentMembers sent;
    // A true is not checked with the host: the label goes straight into the created group. The
    // predicates may therefore say it only for members that really exist there.
    sent.node = [](int label) { return label <= 2; };
    sent.element = [](int label) { return label == 10; };
    Aids().SetJournal(true);
    std::set<int> missingNodes;
    std::set<int> missingElements;
    EXPECT_EQ(0, manager.SendToORVIA(EditableFem(), ImportOffsets(), missingNodes, missingElements,
                                     sent));
    // Nodes 1 and 2 are vouched for, which leaves one query. Of the elements just 10 is, which
    // leaves two: 11 is found and 12 is not.
    EXPECT_EQ(1, Aids().CountInJournal("IMeshManager::QueryNode"));        // node 6
    EXPECT_EQ(2, Aids().CountInJournal("IMeshManager::GetElementNodes"));  // 11 and 12
    EXPECT_EQ((std::set<int>{6}), missingNodes);
    EXPECT_EQ((std::set<int>{12}), missingElements);
    const Memhost::EntityRecord& created = *HostGroups().back();
    EXPECT_EQ((Labels{1, 2}), created.Ints("nodes"));
    EXPECT_EQ((Labels{10, 11}), created.Ints("elements"));
}

TEST_F(GroupManagerTest, OnlyTheAnswersOneAndThreeCountAsAMemberFound) {
    struct Case {
        int answer;
        bool found;
    };
    // 2 is not zero and still means missing, so a plain test for nonzero would put absent members
    // into the group.
    for (const Case& c : {Case{1, true}, Case{3, true}, Case{0, false}, Case{2, false}}) {
        // Each case has its own manager, but the host keeps the groups of the earlier cases, so
        // the checks look at the last one.
        GroupManager groups;
        groups.Add(1, std::string("G" + std::to_string(c.answer)), {1}, {10});
        // The third argument is the answer forced on the next call, counted from this injection.
        // Node 1 and element 10 do exist in the FEM, so the forced answer alone decides.
        Aids().InjectFailure("IMeshManager::QueryNode", 1, c.answer);
        Aids().InjectFailure("IMeshManager::GetElementNodes", 1, c.answer);
        std::set<int> missingNodes;
        std::set<int> missingElements;
        EXPECT_EQ(
            0, groups.SendToORVIA(EditableFem(), ImportOffsets(), missingNodes, missingElements));
        EXPECT_EQ(c.found ? 0u : 1u, missingNodes.size()) << c.answer;
        EXPECT_EQ(c.found ? 0u : 1u, missingElements.size()) << c.answer;
        // The group is created even when it ends up without members, so back() is the group of
        // this case either way.
        EXPECT_EQ(c.found ? 1u : 0u, HostGroups().back()->Ints("nodes").size()) << c.answer;
    }
}

TEST_F(GroupManagerTest, ARefusedGroupEndsTheSendAndEarlierGroupsStay) {
    manager.Add(1, std::string("A"), {1}, {});
    manager.Add(2, std::string("B"), {2}, {});
    manager.Add(3, std::string("C"), {3}, {});
    // A is created, B is refused and ends the send with -1. C is not tried, or the host would have
    // a second group.
    Aids().InjectFailure("IGroupManager::CreateGroup", 2);
    std::set<int> missingNodes;
    std::set<int> missingElements;
    EXPECT_EQ(-1,
              manager.SendToORVIA(EditableFem(), ImportOffsets(), missingNodes, missingElements));
    ASSERT_EQ(1u, HostGroups().size());
    EXPECT_EQ("A", HostGroups()[0]->name);
    // A is mapped as soon as it is created, not at the end of the send, so its handle can be used
    // although the send failed.
    EXPECT_NE(nullptr, manager.GetHostGroup(1));
    EXPECT_EQ(nullptr, manager.GetHostGroup(2));
}

TEST_F(GroupManagerTest, SendingWithoutHostManagersAnswersOrThrows) {
    manager.Add(1, std::string("A"), {1}, {});
    std::set<int> missingNodes;
    std::set<int> missingElements;
    EXPECT_EQ(-1, manager.SendToORVIA(nullptr, ImportOffsets(), missingNodes, missingElements));

    Aids().InjectFailure("IFem::GetEditableGroupManager", 1);
    EXPECT_EQ("Null IGroupManager", CatchException([&] {
                                        manager.SendToORVIA(EditableFem(), ImportOffsets(),
                                                            missingNodes, missingElements);
                                    }).what);
    // The earlier injection is used up, so this send gets its group manager and fails for want of
    // the mesh manager.
    Aids().InjectFailure("IFem::GetEditableMeshManager", 1);
    EXPECT_EQ("Null IMeshManager", CatchException([&] {
                                       manager.SendToORVIA(EditableFem(), ImportOffsets(),
                                                           missingNodes, missingElements);
                                   }).what);
    // Both managers are obtained before the first group is created, so a missing one leaves the
    // host as it was.
    EXPECT_TRUE(HostGroups().empty());
}

}  // namespace
