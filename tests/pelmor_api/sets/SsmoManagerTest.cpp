/*
 * Checks how a manager of simulation objects keeps ids sorted and unique, finds objects, loads
 * them from a host and sends them back. Objects enter through Add or InitializeFromORVIA, are
 * reached by index, by id and type or by type and name, and leave through SendToORVIA for the SIM
 * or the FEM. The sorting tests use a bare manager without a host; the others share a fixture
 * whose in-memory database holds the host records and can refuse or count calls. An index holds
 * until the next sort, an id until a repeat gets it renumbered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CaughtException.h"
#include "caeapi/Caeapi.h"
#include "memhost/HostBuilder.h"
#include "memhost/MemMaster.h"
#include "pelmor_api/attributes/AttOrviaAgent.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/base/Uid.h"
#include "pelmor_api/errors/UnknownProperty.h"
#include "pelmor_api/sets/Ssmo.h"
#include "pelmor_api/sets/SsmoManager.h"

using Memhost::EntityKind;
using PelmorOrvia::AttOrviaAgent;
using PelmorOrvia::Attributes;
using PelmorOrvia::ImportOffsets;
using PelmorOrvia::Ssmo;
using PelmorOrvia::SsmoManager;
using PelmorOrvia::Uid;
using Tarvik::Caeapi::ISsmo;
using Tarvik::Caeapi::ISsmoManager;

namespace {

constexpr const char* kFriction = "abaqus change friction definition";
constexpr const char* kPair = "contact pair param";

std::vector<int> IdList(SsmoManager& manager) {
    std::vector<int> ids;
    for (int i = 0; i < manager.NumSsmos(); ++i) {
        ids.push_back(manager.GetEntry(i).id);
    }
    return ids;
}

// A FEM and a SIM, each with its simulation objects; the manager is bound to an agent that knows
// it.
class SsmoManagerTest : public ::testing::Test {
  protected:
    // The binding goes both ways: the agent needs the manager to turn an id into a host object
    // when it writes a reference, and the manager needs the agent to read and write attributes.
    SsmoManagerTest() {
        builder.Fem("bracket_fem1.fem").Sim("bracket_sim1.sim");
        agent->SetSsmoManager(&manager);
        manager.SetAgent(agent);
    }

    std::shared_ptr<ISsmoManager> SimSsmos() {
        std::unique_ptr<Tarvik::Caeapi::ISim> sim(master.GetWorkSim());
        return std::shared_ptr<ISsmoManager>(sim->GetSsmoManager());
    }
    std::shared_ptr<ISsmoManager> FemSsmos() {
        std::unique_ptr<Tarvik::Caeapi::IFem> fem(master.GetEditableWorkFem());
        return std::shared_ptr<ISsmoManager>(fem->GetEditableSsmoManager());
    }
    // The host's objects of the SIM or FEM, in order.
    std::vector<Memhost::EntityRecord*> HostObjects(EntityKind owner, const std::string& file) {
        std::vector<Memhost::EntityRecord*> records;
        for (Memhost::Key key : db->Entity(builder.Find(owner, file)).Children("ssmos")) {
            records.push_back(&db->Entity(key));
        }
        return records;
    }
    std::vector<Memhost::EntityRecord*> SimObjects() {
        return HostObjects(EntityKind::Sim, "bracket_sim1.sim");
    }
    std::vector<Memhost::EntityRecord*> FemObjects() {
        return HostObjects(EntityKind::Fem, "bracket_fem1.fem");
    }
    // The value of that name in the main table of a host object.
    Memhost::ValueRecord& Stored(const Memhost::EntityRecord& object, const std::string& name) {
        // The entity holds just the key of its table; the table itself lives in the database. A
        // negative index from Find would become a huge one in the cast, and at() then throws
        // instead of reading outside the values.
        Memhost::PropertyTableRecord& table = db->Table(object.Table("main"));
        return table.values.at(static_cast<std::size_t>(table.Find(name)));
    }
    Memhost::TestAids& Aids() { return db->Aids(); }

    Memhost::HostBuilder builder;
    std::shared_ptr<Memhost::HostDb> db = builder.Db();
    Memhost::MemMaster master{db};
    std::shared_ptr<AttOrviaAgent> agent = std::make_shared<AttOrviaAgent>();
    SsmoManager manager;
};

// --- Sorting and finding ------------------------------------------------------------------------

TEST(SsmoManagerSortTest, FromTheFirstRepeatOnIdsBecomeConsecutive) {
    struct Case {
        std::vector<int> ids;
        std::vector<int> sorted;
    };
    // In the first case the ids sort to 1, 5, 5, 9. The second 5 is the first repeat and becomes
    // 6, and from there each id is the one before plus one, so 9 becomes 7. Without a repeat, as
    // in 3, 1, 2, the ids are just put in order.
    const Case cases[] = {
        {{5, 1, 5, 9}, {1, 5, 6, 7}},
        {{3, 1, 2}, {1, 2, 3}},
        {{2, 2, 2}, {2, 3, 4}},
        // IdList after the first repeat follow on even when they did not repeat.
        {{20, 4, 1, 4, 30}, {1, 4, 5, 6, 7}},
        {{7}, {7}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        SsmoManager manager;
        for (int id : c.ids) {
            manager.Add(id, "", kPair, Attributes(), PelmorOrvia::kSsmoInSim);
        }
        // A manager starts unsorted even with one object or none, so the flag alone does not say
        // that ids are out of order.
        EXPECT_FALSE(manager.IsSorted());
        manager.Sort();
        EXPECT_TRUE(manager.IsSorted());
        EXPECT_EQ(c.sorted, IdList(manager));
    }
}

TEST(SsmoManagerSortTest, FindSortsFirstAndComparesTheTypeExactly) {
    SsmoManager manager;
    manager.Add(9, "Late", kPair, Attributes(), PelmorOrvia::kSsmoInSim);
    manager.Add(2, "Early", kFriction, Attributes(), PelmorOrvia::kSsmoInSim);

    // The objects were added as 9, 2; the find sorts them, which puts id 9 at index 1.
    SsmoManager::Proxy found = manager.Find(9, kPair);
    EXPECT_TRUE(manager.IsSorted());
    ASSERT_FALSE(found.Done());
    EXPECT_EQ(1, found.GetIndex());
    EXPECT_EQ(9, found.GetId());
    EXPECT_EQ("Late", found.GetName());
    EXPECT_EQ(kPair, found.GetType());

    // Another spelling of the type, another type, an unknown id and a negative id miss alike: the
    // cursor returned is the end one, whose index equals the number of objects, 2.
    for (const auto& [id, type] : std::vector<std::pair<int, std::string>>{
             {9, "Contact Pair Param"}, {9, kFriction}, {3, kPair}, {-1, kPair}}) {
        SsmoManager::Proxy none = manager.Find(id, type);
        EXPECT_TRUE(none.Done()) << id << " " << type;
        EXPECT_EQ(2, none.GetIndex());
        // Reading through the end cursor is the manager's index error.
        EXPECT_EQ("SsmoManager::cache index out of range",
                  CatchException([&] { none.GetInteger("x"); }).what);
    }
}

TEST(SsmoManagerSortTest, MaxIdSortsOnlyWhenThereIsSomethingToSort) {
    SsmoManager manager;
    // An empty manager answers 0 and stays unsorted, so an importer that adds MaxId() + 1 starts
    // at 1.
    EXPECT_EQ(0, manager.MaxId());
    EXPECT_FALSE(manager.IsSorted());
    manager.Add(5, "", kPair, Attributes(), PelmorOrvia::kSsmoInSim);
    manager.Add(5, "", kPair, Attributes(), PelmorOrvia::kSsmoInSim);
    manager.Add(1, "", kPair, Attributes(), PelmorOrvia::kSsmoInSim);
    EXPECT_EQ(6, manager.MaxId());
    EXPECT_TRUE(manager.IsSorted());
    // The importer numbers its next object from it.
    manager.Add(manager.MaxId() + 1, "", kPair, Attributes(), PelmorOrvia::kSsmoInSim);
    EXPECT_EQ(7, manager.MaxId());
}

// Ids handed out in rising order after a sort keep the objects sorted, so the importer's MaxId
// before each new object sorts nothing; an id below the last unsorts them.
TEST(SsmoManagerSortTest, RisingIdsKeepTheObjectsSorted) {
    SsmoManager manager;
    manager.Add(3, "", kPair, Attributes(), PelmorOrvia::kSsmoInSim);
    EXPECT_EQ(3, manager.MaxId());
    for (int n = 1; n <= 3; ++n) {
        // The maximum is 3 at first, so the turns add 3 + 1 = 4, 4 + 2 = 6 and 6 + 3 = 9.
        manager.Add(manager.MaxId() + n, "", kPair, Attributes(), PelmorOrvia::kSsmoInSim);
        EXPECT_TRUE(manager.IsSorted());
    }
    EXPECT_EQ(9, manager.MaxId());
    // An id equal to the last also unsorts the objects, because the repeat has to be renumbered;
    // the next MaxId makes it 10.
    manager.Add(9, "", kPair, Attributes(), PelmorOrvia::kSsmoInSim);
    EXPECT_FALSE(manager.IsSorted());
    EXPECT_EQ(10, manager.MaxId());
    EXPECT_EQ((std::vector<int>{3, 4, 6, 9, 10}), IdList(manager));
}

// The first object of a type name and name, keyed: a name of another type is another key; objects
// added after a look are found, and a sort that moves the objects moves the answer with them.
TEST(SsmoManagerSortTest, IndexOfTypeAndNameFindsTheFirstObject) {
    SsmoManager manager;
    // Asked while the manager is empty, so that a remembered miss would show once the objects are
    // added.
    EXPECT_EQ(-1, manager.IndexOfTypeAndName(kPair, "A"));
    manager.Add(7, "A", kFriction, Attributes(), PelmorOrvia::kSsmoInSim);
    manager.Add(8, "A", kPair, Attributes(), PelmorOrvia::kSsmoInSim);
    EXPECT_EQ(1, manager.IndexOfTypeAndName(kPair, "A"));
    EXPECT_EQ(0, manager.IndexOfTypeAndName(kFriction, "A"));
    manager.Add(9, "A", kPair, Attributes(), PelmorOrvia::kSsmoInSim);
    manager.Add(2, "B", kPair, Attributes(), PelmorOrvia::kSsmoInSim);
    EXPECT_EQ(1, manager.IndexOfTypeAndName(kPair, "A"));
    EXPECT_EQ(3, manager.IndexOfTypeAndName(kPair, "B"));
    EXPECT_EQ(-1, manager.IndexOfTypeAndName(kPair, "a"));
    manager.Sort();
    // Sorted by id the order is 2, 7, 8, 9, so B moves from index 3 to 0 and the first pair named
    // A from 1 to 2. The next line checks the id, which outlasts the move.
    EXPECT_EQ(0, manager.IndexOfTypeAndName(kPair, "B"));
    EXPECT_EQ(8, manager.GetEntry(manager.IndexOfTypeAndName(kPair, "A")).id);
}

// --- Loading ------------------------------------------------------------------------------------

TEST_F(SsmoManagerTest, LoadsTheUsableHostObjectsSortedWithoutClearing) {
    builder.Ssmo("Pair B", kPair, 8).Ssmo("Unused", kPair, 3).Ssmo("Pair A", kPair, 2);
    builder.Ssmo("Skipped", kPair, 4);
    // Two of the four host objects drop out on the first load: one is not usable, and for the
    // other the fourth GetSsmo call is refused. Labels 8 and 2 remain.
    db->Entity(builder.Find(EntityKind::Ssmo, "Unused")).flags["usable"] = false;
    Aids().InjectFailure("ISsmoManager::GetSsmo", 4);

    EXPECT_EQ(0, manager.InitializeFromORVIA(SimSsmos()));
    EXPECT_EQ((std::vector<int>{2, 8}), IdList(manager));
    const Ssmo& first = manager.GetEntry(0);
    EXPECT_EQ(Uid(0, SimObjects()[2]->id), first.uid);
    EXPECT_EQ(0, first.uid.localId);
    EXPECT_EQ(2, first.label);
    EXPECT_EQ("Pair A", first.name);
    EXPECT_EQ(kPair, first.typeName);
    EXPECT_NE(nullptr, first.host);
    EXPECT_EQ(0, first.attributes.Size());

    // A second load appends; the repeated labels are renumbered.
    EXPECT_EQ(0, manager.InitializeFromORVIA(SimSsmos()));
    // The refusal applied to one call, so Skipped comes in this time. The labels 2, 8, 8, 2, 4
    // sort to 2, 2, 4, 8, 8, and from the repeated 2 on they are renumbered to 3, 4, 5, 6.
    EXPECT_EQ((std::vector<int>{2, 3, 4, 5, 6}), IdList(manager));

    EXPECT_EQ(-1, manager.InitializeFromORVIA(nullptr));
    EXPECT_EQ(5, manager.NumSsmos());
}

TEST_F(SsmoManagerTest, HostObjectsTurnIntoIds) {
    builder.Ssmo("Pair", kPair, 4).Ssmo("Other", kPair, 6);
    manager.InitializeFromORVIA(SimSsmos());
    manager.Add(1, "Made", kPair, Attributes(), PelmorOrvia::kSsmoInSim);
    // A fresh handle to the second host object, not the one the manager took at loading, so the
    // match has to go by the object and not by the pointer.
    std::shared_ptr<ISsmo> other(SimSsmos()->GetSsmo(1));

    EXPECT_EQ(6, manager.GetIdOf(other));
    // Null gives -1 even though the added object has no host object itself; the two are not
    // matched.
    EXPECT_EQ(-1, manager.GetIdOf(nullptr));
    builder.Ssmo("Unloaded", kPair, 9);
    EXPECT_EQ(-1, manager.GetIdOf(std::shared_ptr<ISsmo>(SimSsmos()->GetSsmo(2))));
}

// --- Attributes ---------------------------------------------------------------------------------

TEST_F(SsmoManagerTest, GettersReadTheCacheThenTheHostObject) {
    builder.Ssmo("Pair", kPair, 4).Set("Priority", 3);
    manager.InitializeFromORVIA(SimSsmos());
    Attributes made;
    made.SetInteger("Priority", 7);
    manager.Add(9, "Made", kPair, made, PelmorOrvia::kSsmoInSim);

    // Id 4 has nothing in its cache and is read from the host object; id 9 was never in the host
    // and answers from the attributes given to Add.
    EXPECT_EQ(3, manager.Find(4, kPair).GetInteger("Priority"));
    EXPECT_EQ(7, manager.Find(9, kPair).GetInteger("Priority"));
    EXPECT_EQ(3, manager.GetIntegerAt("Priority", 0));
    EXPECT_EQ(0, manager.GetIndex());
    // A module-made object has no host value.
    EXPECT_EQ(nullptr, manager.orviapt("Priority", 1));
    EXPECT_FALSE(manager.Find(9, kPair).Has("Other"));
    EXPECT_THROW(manager.Find(9, kPair).GetInteger("Other"), PelmorOrvia::UnknownProperty);
}

TEST_F(SsmoManagerTest, CacheAndOrviaptCheckTheIndexBeforeTheCacheNumber) {
    manager.Add(1, "Made", kPair, Attributes(), PelmorOrvia::kSsmoInSim);
    struct Case {
        int index;
        int cacheNum;
        const char* text;
    };
    // In the second case both numbers are wrong, and the error names the index, which shows that
    // it is checked first.
    const Case cases[] = {
        {1, 0, "SsmoManager::cache index out of range"},
        {-1, 5, "SsmoManager::cache index out of range"},
        {0, 1, "Invalid cacheNum for SsmoManager::cache"},
        {0, -1, "Invalid cacheNum for SsmoManager::cache"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, CatchException([&] { manager.cache(c.index, c.cacheNum); }).title)
            << c.index << " " << c.cacheNum;
    }
    EXPECT_EQ("SsmoManager::orviapt index out of range",
              CatchException([&] { manager.orviapt("x", 1); }).what);

    Ssmo entry;
    const CaughtException entryError = CatchException([&] { entry.cache(1); });
    EXPECT_EQ("Invalid num in Ssmo::cache", entryError.title);
    EXPECT_EQ("1", entryError.argument);
    EXPECT_EQ(PelmorOrvia::kSsmoInSim, entry.location);
}

// --- Sending ------------------------------------------------------------------------------------

TEST_F(SsmoManagerTest, EachFormSendsTheObjectsOfItsLocationAboveTheHostsLabels) {
    builder.Ssmo("Existing", kPair, 30);
    manager.InitializeFromORVIA(SimSsmos());
    manager.Add(1, "Pair", kPair, Attributes(), PelmorOrvia::kSsmoInSim);
    manager.Add(2, "", kFriction, Attributes(), PelmorOrvia::kSsmoInFem);
    manager.Add(3, "", kPair, Attributes(), PelmorOrvia::kSsmoInSim);

    // The FEM holds no labels yet, so id 2 becomes label 2. An empty name is replaced by the type
    // name, an underscore and the id.
    EXPECT_EQ(0, manager.SendToORVIA(FemSsmos(), ImportOffsets(), PelmorOrvia::kSsmoInFem));
    ASSERT_EQ(1u, FemObjects().size());
    EXPECT_EQ(std::string(kFriction) + "_2", FemObjects()[0]->name);
    EXPECT_EQ(kFriction, FemObjects()[0]->typeName);
    EXPECT_EQ(2, FemObjects()[0]->label);

    // The SIM's highest label, 30, is added to the id: 1 becomes 31 and 3 becomes 33. Label 32
    // stays unused because id 2 went to the FEM.
    EXPECT_EQ(0, manager.SendToORVIA(SimSsmos(), ImportOffsets(), PelmorOrvia::kSsmoInSim));
    // The loaded object is never sent again.
    ASSERT_EQ(3u, SimObjects().size());
    EXPECT_EQ("Pair", SimObjects()[1]->name);
    EXPECT_EQ(31, SimObjects()[1]->label);
    EXPECT_EQ(std::string(kPair) + "_3", SimObjects()[2]->name);
    EXPECT_EQ(33, SimObjects()[2]->label);

    std::shared_ptr<ISsmo> created = manager.FindHostSsmo(3);
    ASSERT_NE(nullptr, created);
    EXPECT_EQ(33, created->GetLabel());
    EXPECT_EQ(2, manager.FindHostSsmo(2)->GetLabel());
    // Sending sets no host object on the entry, and loaded objects are not in the map.
    EXPECT_EQ(nullptr, manager.GetEntry(1).host);
    EXPECT_EQ(nullptr, manager.FindHostSsmo(30));
}

TEST_F(SsmoManagerTest, IntoTheExistingModelLabelsStartAtTheOffsetAndAttributesAreWritten) {
    manager.Add(1, "Interaction", kPair, Attributes(), PelmorOrvia::kSsmoInSim);
    Attributes friction;
    // The reference is stored as an id, 1, and becomes a host object at the send. That object must
    // exist by then, so the order of creation matters.
    friction.SetSsmo("select surface interaction", 1);
    friction.SetDouble("static friction coefficient", 0.25);
    friction.SetBool("reset toggle", true);
    friction.SetInteger("rough contact", 2);
    manager.Add(2, "", kFriction, friction, PelmorOrvia::kSsmoInSim);
    ImportOffsets offsets;
    // The fifth offset applies to these labels: 500 + 2 gives 502.
    offsets.SetOffsets(0, 0, 0, 0, 500);

    EXPECT_EQ(0, manager.SendToORVIA(SimSsmos(), offsets, PelmorOrvia::kSsmoInSim));
    ASSERT_EQ(2u, SimObjects().size());
    const Memhost::EntityRecord& written = *SimObjects()[1];
    EXPECT_EQ(502, written.label);
    // The reference goes to the object created for id 1 just before.
    EXPECT_EQ(SimObjects()[0]->key, Stored(written, "select surface interaction").ref);
    EXPECT_EQ(0.25, Stored(written, "static friction coefficient").real);
    EXPECT_TRUE(Stored(written, "reset toggle").boolean);
    EXPECT_EQ(2, Stored(written, "rough contact").integer);
    EXPECT_TRUE(Stored(written, "elastic slip").isNull);
}

TEST_F(SsmoManagerTest, ARefusalStopsTheSendAndWhatWasCreatedStays) {
    struct Case {
        const char* operation;
        std::size_t created;
    };
    const Case cases[] = {
        {"ISsmoManager::CreateSsmo", 1},
        {"ISsmo::GetEditablePropertyTable", 2},
    };
    for (const Case& c : cases) {
        SsmoManager objects;
        objects.Add(1, "A", kPair, Attributes(), PelmorOrvia::kSsmoInSim);
        objects.Add(2, "B", kPair, Attributes(), PelmorOrvia::kSsmoInSim);
        objects.Add(3, "C", kPair, Attributes(), PelmorOrvia::kSsmoInSim);
        // The SIM is shared by the cases: the first leaves one object in it, the second adds two
        // more. Counting from here keeps them independent.
        const std::size_t before = SimObjects().size();
        // Strikes at object B. A refused creation leaves just A in the host; a refused table comes
        // after B was created, so two objects stay, though B is not recorded as sent. C is not
        // reached in either case.
        Aids().InjectFailure(c.operation, 2);
        EXPECT_EQ(-1, objects.SendToORVIA(SimSsmos(), ImportOffsets(), PelmorOrvia::kSsmoInSim))
            << c.operation;
        EXPECT_EQ(before + c.created, SimObjects().size()) << c.operation;
        EXPECT_NE(nullptr, objects.FindHostSsmo(1)) << c.operation;
        EXPECT_EQ(nullptr, objects.FindHostSsmo(2)) << c.operation;
    }
}

TEST_F(SsmoManagerTest, AnEmptyHandleOrNothingToSendTouchesNoHost) {
    EXPECT_EQ(-1, manager.SendToORVIA(nullptr, ImportOffsets(), PelmorOrvia::kSsmoInSim));
    db->Aids().SetJournal(true);
    // The handle is valid but there is nothing to send, so the send succeeds without asking the
    // host for its highest label.
    EXPECT_EQ(0, manager.SendToORVIA(SimSsmos(), ImportOffsets(), PelmorOrvia::kSsmoInSim));
    EXPECT_EQ(0, Aids().CountInJournal("ISsmoManager::GetMaxLabel"));
}

}  // namespace
