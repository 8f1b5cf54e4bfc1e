/*
 * Drives a manager of coordinate systems against an in-memory host: systems are loaded from the
 * host or added from values, looked up by label, uid or host object, and sent back. Each manager
 * starts with an absolute system as entry 0, which also stands for the host's absolute system when
 * that lies at the global frame. Labels are kept unique within a manager. Parents are linked by
 * uid and not by pointer, so lookups and sends have to resolve the parent chain through the
 * manager.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "MeshHostFixture.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/base/Uid.h"
#include "pelmor_api/csys/Csys.h"
#include "pelmor_api/csys/CsysManager.h"
#include "pelmor_api/errors/Invariant.h"

namespace {

using PelmorOrvia::Csys;
using PelmorOrvia::CsysManager;
using PelmorOrvia::ImportOffsets;
using PelmorOrvia::Uid;
using Vec = std::vector<double>;

const Vec kOrigin{0.0, 0.0, 0.0};
const Vec kX{1.0, 0.0, 0.0};
const Vec kY{0.0, 1.0, 0.0};
const Vec kZ{0.0, 0.0, 1.0};

class CsysManagerTest : public MeshHostTest {
  protected:
    // Loads every host system into the manager.
    void Load() { ASSERT_EQ(systems.InitializeFromORVIA(HostCsysManager()), 0); }

    CsysManager systems;
};

TEST_F(CsysManagerTest, FreshManagerHoldsTheAbsoluteSystemOnly) {
    ASSERT_EQ(systems.NumCsys(), 1);
    const Csys* absolute = systems.FindByLabel(0);
    EXPECT_TRUE(absolute->IsDefined());
    EXPECT_EQ(absolute->GetType(), 0);
    EXPECT_EQ(absolute->GetOrigin(), kOrigin);
    EXPECT_EQ(absolute->GetXAxis(), kX);
    EXPECT_EQ(absolute->GetYAxis(), kY);
    EXPECT_EQ(absolute->GetZAxis(), kZ);
    EXPECT_TRUE(absolute->GetName().empty());
    EXPECT_FALSE(absolute->HasParent());
    EXPECT_EQ(absolute->GetHostCsys(), nullptr);
    // Entry 0 has a module uid of its own, which is what lets other systems name it as their
    // parent.
    EXPECT_NE(absolute->GetUid().localId, 0);
    EXPECT_EQ(systems.MaxLabel(), 0);
    EXPECT_TRUE(systems.HasLabel(0));

    // An unknown label or uid throws instead of answering null, which is why results are used
    // unchecked throughout these tests.
    Thrown thrown = Failure([&] { systems.FindByLabel(3); });
    EXPECT_EQ(thrown.message, "Invalid Csys label");
    EXPECT_EQ(thrown.argument, "3");
    EXPECT_EQ(Failure([&] { systems.Find(Uid::FromHost(4711)); }).message,
              "CsysManager::Find: Specified uid not found.");

    // A default-made system has no manager to resolve a parent with, so asking for one fails with
    // another message than a managed system that merely has no parent.
    Csys null;
    EXPECT_FALSE(null.IsDefined());
    EXPECT_EQ(null.GetLabel(), -1);
    EXPECT_EQ(Failure([&] { null.GetParent(); }).message,
              "No manager linked to coordinate system.");
    EXPECT_EQ(Failure([&] { systems.FindByLabel(0)->GetParent(); }).message,
              "No parent coordinate system defined.");
}

TEST_F(CsysManagerTest, RepeatedHostLabelsGetFreshLabelsAndTheAbsoluteSystemMatchesEntryZero) {
    ConvertToMillimetres();
    builder.Csys(5, "First", 1, {1.0, 2.0, 3.0}, {0.0, 1.0, 0.0}, {-1.0, 0.0, 0.0})
        .Csys(5, "Second", 2, {0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0})
        .Csys(0, "Third", 7, {0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0});
    Load();

    // The host's absolute system (at the global frame) is entry 0; nothing is added for it.
    ASSERT_EQ(systems.NumCsys(), 4);
    // First keeps 5. Second repeats 5 and gets 6, one above the largest label so far. Third asks
    // for 0, which entry 0 holds, and gets 7.
    EXPECT_EQ(systems.MaxLabel(), 7);
    const Csys* first = systems.FindByLabel(5);
    EXPECT_EQ(first->GetName(), "First");
    EXPECT_EQ(first->GetType(), 1);
    EXPECT_EQ(first->GetUid(), Uid::FromHost(HostCsysRecord(5).id));
    EXPECT_EQ(first->GetHostCsys()->GetId(), HostCsysRecord(5).id);
    // Origins are converted as lengths, axes never.
    EXPECT_EQ(first->GetOrigin(), (Vec{1000.0, 2000.0, 3000.0}));
    EXPECT_EQ(first->GetXAxis(), (Vec{0.0, 1.0, 0.0}));
    EXPECT_EQ(first->GetYAxis(), (Vec{-1.0, 0.0, 0.0}));
    EXPECT_EQ(first->GetZAxis(), (Vec{0.0, 0.0, 1.0}));
    EXPECT_EQ(systems.FindByLabel(6)->GetName(), "Second");
    EXPECT_EQ(systems.FindByLabel(6)->GetType(), 2);
    EXPECT_EQ(systems.FindByLabel(7)->GetName(), "Third");
    // A type other than 1 or 2 is rectangular.
    EXPECT_EQ(systems.FindByLabel(7)->GetType(), 0);
    // Loading marks nothing as used.
    EXPECT_FALSE(systems.FindByLabel(5)->IsUsed());
}

TEST_F(CsysManagerTest, AnAbsoluteSystemAwayFromTheGlobalFrameIsAppended) {
    Memhost::EntityRecord& absolute = HostCsysRecord(0);
    // Moved by one along Z, the host's absolute system no longer equals entry 0 and cannot be
    // matched with it.
    absolute.reals["origin"] = {0.0, 0.0, 1.0};
    builder.Csys(3, "Local", 0, {0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0});
    Load();

    // It is listed first, so it takes the first free label.
    ASSERT_EQ(systems.NumCsys(), 3);
    // Label 0 is held by entry 0, so the moved system gets 1; Local comes later and keeps its own
    // label 3.
    const Csys* appended = systems.FindByLabel(1);
    EXPECT_TRUE(appended->GetName().empty());
    EXPECT_NE(appended->GetUid().localId, 0);
    EXPECT_EQ(appended->GetOrigin(), (Vec{0.0, 0.0, 1.0}));
}

TEST_F(CsysManagerTest, FindingTheSameHostSystemTwiceAppendsOnce) {
    builder.Csys(5, "Local", 0, {1.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0});
    auto local = HostCsys(5);
    auto absolute = HostCsys(0);

    // Nothing has been loaded here: the first lookup appends the system under its host label, and
    // the later ones match that entry.
    const int label = systems.Find(local, false)->GetLabel();
    EXPECT_EQ(label, 5);
    EXPECT_EQ(systems.Find(local, false)->GetLabel(), label);
    // A second proxy of the same host system matches too.
    EXPECT_EQ(systems.Find(HostCsys(5), false)->GetLabel(), label);
    EXPECT_EQ(systems.NumCsys(), 2);

    EXPECT_EQ(systems.Find(absolute, false)->GetLabel(), 0);
    EXPECT_EQ(systems.Find(absolute, false)->GetLabel(), 0);
    // Still entry 0 and Local only: the host's absolute system was matched with entry 0 and not
    // appended.
    EXPECT_EQ(systems.NumCsys(), 2);
}

TEST_F(CsysManagerTest, AddKeepsFreeLabelsAndOnlyTheFirstFormRefusesTakenOnes) {
    systems.Add(7, 0, kOrigin, kX, kY, kZ);
    ASSERT_EQ(systems.MaxLabel(), 7);

    struct Case {
        int label;
        int expected;
    };
    // The largest label is 7 at the start. 3 is free and kept, although it is smaller; the
    // negative labels get 7 + 1 = 8 and then 9.
    for (const Case& c : {Case{3, 3}, Case{-1, 8}, Case{-5, 9}}) {
        EXPECT_EQ(systems.Add(c.label, 1, kOrigin, kX, kY, kZ)->GetLabel(), c.expected) << c.label;
    }

    const int count = systems.NumCsys();
    for (int taken : {0, 3, 7}) {
        Thrown thrown = Failure([&] { systems.Add(taken, 0, kOrigin, kX, kY, kZ); });
        EXPECT_EQ(thrown.message, "Trying to create duplicate Csys label");
        EXPECT_EQ(thrown.argument, std::to_string(taken));
    }
    // A refused label leaves no half-made entry behind.
    EXPECT_EQ(systems.NumCsys(), count);

    // The named form gives a taken or non-positive label the next free one silently.
    for (const Case& c : {Case{3, 10}, Case{0, 11}, Case{-2, 12}, Case{20, 20}}) {
        // The largest label is now 9, so the taken 3 gets 10, 0 gets 11 and -2 gets 12, while the
        // free 20 is kept. The four systems share one name: the manager does not require names to
        // be unique.
        const Csys* named = systems.Add(c.label, 2, "Orientation-1", kOrigin, kX, kY, kZ);
        EXPECT_EQ(named->GetLabel(), c.expected) << c.label;
        EXPECT_EQ(named->GetName(), "Orientation-1");
    }

    // A system made from values: a module Uid, no parent, no host.
    const Csys* made = systems.FindByLabel(3);
    EXPECT_NE(made->GetUid().localId, 0);
    EXPECT_EQ(made->GetUid().hostId, 0);
    EXPECT_FALSE(made->HasParent());
    EXPECT_EQ(made->GetHostCsys(), nullptr);
    EXPECT_EQ(made->GetType(), 1);
}

TEST_F(CsysManagerTest, SameAsComparesLocalVectorsStrictlyWithinTwoToTheMinus23) {
    // About 1.2e-7. A power of two is used because adding it or its half to these origins is exact
    // in a double, so the cases lie precisely at and inside the limit.
    const double tolerance = std::ldexp(1.0, -23);
    // The label differs from the 9 of the cases on purpose, as it plays no part in the comparison.
    const Csys base(&systems, 1, 0, {1.0, 2.0, 3.0}, kX, kY, kZ);
    struct Case {
        const char* what;
        Csys other;
        bool same;
    };
    const Case cases[] = {
        {"equal", Csys(&systems, 9, 0, {1.0, 2.0, 3.0}, kX, kY, kZ), true},
        {"origin off by 2^-24", Csys(&systems, 9, 0, {1.0, 2.0, 3.0 + tolerance / 2}, kX, kY, kZ),
         true},
        {"origin off by 2^-23", Csys(&systems, 9, 0, {1.0 + tolerance, 2.0, 3.0}, kX, kY, kZ),
         false},
        {"z axis off", Csys(&systems, 9, 0, {1.0, 2.0, 3.0}, kX, kY, {0.0, 0.0, -1.0}), false},
        {"other type", Csys(&systems, 9, 1, {1.0, 2.0, 3.0}, kX, kY, kZ), false},
    };
    // A difference equal to the tolerance already counts as different; half of it does not.
    for (const Case& c : cases) {
        EXPECT_EQ(base.SameAs(c.other), c.same) << c.what;
    }

    // A parent on this side must match the other's.
    Csys child(&systems, 2, 0, {1.0, 2.0, 3.0}, kX, kY, kZ);
    // The manager holds no system with this uid. The comparison looks at the parent uids alone and
    // does not need the parent itself.
    child.SetParentUid(Uid(900, 0));
    Csys sibling = child;
    EXPECT_TRUE(child.SameAs(sibling));
    sibling.SetParentUid(Uid(901, 0));
    EXPECT_FALSE(child.SameAs(sibling));
    // The comparison is not symmetric: a system without a parent does not look at the other's
    // parent, so which side is asked matters.
    EXPECT_TRUE(base.SameAs(child));

    EXPECT_TRUE(base.IsSameUid(base));
    // The same pair passed SameAs above: equal geometry does not mean the same uid.
    EXPECT_FALSE(base.IsSameUid(child));
}

// A system whose parent is the host's absolute system, and a child of it: the parent walk of the
// node load reaches entry 0 instead of failing on an unknown parent.
TEST_F(CsysManagerTest, AParentThatIsTheHostsAbsoluteSystemIsEntryZero) {
    builder.Csys(2, "Housing", 0, {100.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {-1.0, 0.0, 0.0}, 0)
        .Csys(3, "Bearing Seat", 1, {10.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, 2)
        .Csys(4, "Spare", 0, {0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0});
    // First makes sure that the host really answers its absolute system as the parent; otherwise
    // the checks below would not reach the case they are for.
    std::unique_ptr<Tarvik::Caeapi::ICsys> hostParent(HostCsys(2)->GetParent());
    ASSERT_NE(hostParent, nullptr);
    ASSERT_TRUE(hostParent->IsAbsolute());
    Load();

    Csys* seat = nullptr;
    // The pointer is assigned inside the macro, so that a throw is reported here and the result
    // can still be used afterwards.
    ASSERT_NO_THROW(seat = systems.Find(HostCsys(3), true));
    EXPECT_EQ(seat->GetLabel(), 3);
    Csys* housing = seat->GetParent();
    EXPECT_EQ(housing->GetLabel(), 2);
    EXPECT_EQ(housing->GetParent()->GetLabel(), 0);
    // The link is rewritten to the uid of entry 0, so the walk ends at the manager's own absolute
    // system.
    EXPECT_EQ(housing->GetParentUid(), systems.FindByLabel(0)->GetUid());

    // The match and its ancestors are marked used; nothing else is.
    EXPECT_TRUE(systems.FindByLabel(3)->IsUsed());
    EXPECT_TRUE(systems.FindByLabel(2)->IsUsed());
    EXPECT_TRUE(systems.FindByLabel(0)->IsUsed());
    EXPECT_FALSE(systems.FindByLabel(4)->IsUsed());

    // On a manager that has loaded nothing, the system under the absolute one resolves too and
    // is marked; a parent that is neither held nor absolute still fails, and adds nothing.
    CsysManager fresh;
    EXPECT_EQ(Failure([&] { fresh.Find(HostCsys(3), true); }).message,
              "CsysManager::Find: Specified uid not found.");
    EXPECT_EQ(fresh.NumCsys(), 1);
    // The order matters: once label 2 is held, label 3 has a known parent, and the lookup that
    // failed above succeeds.
    EXPECT_TRUE(fresh.Find(HostCsys(2), true)->IsUsed());
    EXPECT_TRUE(fresh.FindByLabel(0)->IsUsed());
    EXPECT_TRUE(fresh.Find(HostCsys(3), true)->IsUsed());
}

TEST_F(CsysManagerTest, MarkingAndCollectingByLabel) {
    builder.Csys(5, "Local", 0, {0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0});
    Load();
    systems.Add(8, 0, kOrigin, kX, kY, kZ);

    // Filled with nulls beforehand to show that the result replaces the old content and is not
    // appended to it.
    std::vector<Csys*> found{nullptr, nullptr, nullptr};
    EXPECT_EQ(systems.CollectByLabel(5, found), 1);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front()->GetName(), "Local");
    EXPECT_EQ(systems.CollectByLabel(9, found), 0);
    EXPECT_TRUE(found.empty());

    systems.MarkUsedByLabel(8);
    // A label that no system has is passed over here, whereas FindByLabel would throw.
    systems.MarkUsedByLabel(42);
    EXPECT_TRUE(systems.FindByLabel(8)->IsUsed());
    EXPECT_FALSE(systems.FindByLabel(5)->IsUsed());
    EXPECT_FALSE(systems.FindByLabel(0)->IsUsed());
}

TEST_F(CsysManagerTest, LabelsWithDescendantsOutsideTheSet) {
    // 1 -> 2 -> 3, 1 -> 4, 5 alone.
    const Uid one = systems.Add(1, 0, kOrigin, kX, kY, kZ)->GetUid();
    systems.Add(2, 0, kOrigin, kX, kY, kZ)->SetParentUid(one);
    const Uid two = systems.FindByLabel(2)->GetUid();
    systems.Add(3, 0, kOrigin, kX, kY, kZ)->SetParentUid(two);
    systems.Add(4, 0, kOrigin, kX, kY, kZ)->SetParentUid(one);
    systems.Add(5, 0, kOrigin, kX, kY, kZ);
    // A parent the manager does not hold is left out of the relation.
    systems.Add(6, 0, kOrigin, kX, kY, kZ)->SetParentUid(Uid(99999, 0));

    struct Case {
        std::set<int> labels;
        std::set<int> expected;
    };
    // Expected are those listed labels that have a descendant not listed. With {1, 2, 3}, label 4
    // below 1 is outside, so 1 is answered; adding 4 leaves nothing. With {1, 3}, the missing one
    // is 2. Systems without children are never answered, and the unknown 42 adds nothing.
    const Case cases[] = {
        {{1, 2, 3}, {1}},   {{1, 2, 3, 4}, {}}, {{2}, {2}}, {{1, 3}, {1}},
        {{3, 4, 5, 6}, {}}, {{1}, {1}},         {{}, {}},   {{2, 3, 42}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(systems.CollectLabelsWithOutsideDescendants(c.labels), c.expected);
    }
}

TEST_F(CsysManagerTest, SendCreatesParentsFirstAndNeverTheAbsoluteSystem) {
    ConvertToMillimetres();
    builder.Csys(5, "Host", 0, {0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0});
    Load();
    // The child comes before its parent in the manager.
    systems.Add(10, 2, kOrigin, kX, kY, kZ);
    const Uid parentUid =
        systems.Add(11, 1, "Frame", {1000.0, 2000.0, 3000.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}, kX)
            ->GetUid();
    systems.FindByLabel(10)->SetParentUid(parentUid);
    // Type 7 is none of the known types and is expected to reach the host as 0.
    systems.Add(12, 7, kOrigin, kX, kY, kZ);

    // Without a host manager the send answers -1.
    EXPECT_EQ(systems.SendToORVIA(nullptr, ImportOffsets()), -1);
    Journal();
    ImportOffsets offsets;
    // Set directly and not through SetOffsets, so importToExisting stays false: labels are shifted
    // by 100, but names go out unchanged.
    offsets.coordinateSystemOffset = 100;
    ASSERT_EQ(systems.SendToORVIA(HostCsysManager(), offsets), 0);

    // Labels 10, 11 and 12. The system loaded from the host is already bound to its host object,
    // and entry 0 is not sent.
    EXPECT_EQ(Calls("ICsysManager::CreateCsys"), 3);
    Memhost::EntityRecord& hostParent = HostCsysRecord(111);
    Memhost::EntityRecord& hostChild = HostCsysRecord(110);
    // The lower host id shows that the parent was created first, although it comes later in the
    // manager.
    EXPECT_LT(hostParent.id, hostChild.id);
    EXPECT_EQ(hostChild.Ref("parent"), hostParent.key);
    EXPECT_EQ(hostParent.Ref("parent"), 0);
    EXPECT_EQ(hostParent.name, "Frame");
    EXPECT_EQ(hostParent.Int("type"), 1);
    EXPECT_EQ(HostCsysRecord(112).Int("type"), 0);
    EXPECT_EQ(hostChild.Int("type"), 2);
    // Origins go out converted, the X and Y axes as they are.
    EXPECT_EQ(hostParent.Reals("origin"), (Vec{1.0e6, 2.0e6, 3.0e6}));
    EXPECT_EQ(hostParent.Reals("xAxis"), (Vec{0.0, 1.0, 0.0}));
    EXPECT_EQ(hostParent.Reals("yAxis"), (Vec{0.0, 0.0, 1.0}));

    // The records are bound and carry the host ids.
    const Csys* sent = systems.FindByLabel(11);
    ASSERT_NE(sent->GetHostCsys(), nullptr);
    EXPECT_EQ(sent->GetUid().GetHostId(), hostParent.id);
    // The host id is added to the uid the system already had, so it can be found by the host's uid
    // as well as by its own.
    EXPECT_EQ(systems.Find(Uid::FromHost(hostParent.id))->GetLabel(), 11);
    EXPECT_EQ(systems.FindByLabel(0)->GetHostCsys(), nullptr);

    // A second send has nothing left to create.
    db->Aids().ClearJournal();
    // The journal was just cleared, so the count covers this send alone; systems bound by the
    // first one are passed over.
    ASSERT_EQ(systems.SendToORVIA(HostCsysManager(), offsets), 0);
    EXPECT_EQ(Calls("ICsysManager::CreateCsys"), 0);
}

TEST_F(CsysManagerTest, SendIntoTheExistingModelMakesNamesUnique) {
    builder.Csys(5, "Local", 0, {0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0});
    // With Local taken by a system and Local_1 reserved, the first free name is Local_2.
    db->Aids().ReserveName("Local_1");
    systems.Add(1, 0, "Local", kOrigin, kX, kY, kZ);
    systems.Add(2, 0, "Fresh", kOrigin, kX, kY, kZ);

    ImportOffsets offsets;
    // The third value is the offset of coordinate systems, so labels 1 and 2 arrive as 21 and 22.
    // The call also sets importToExisting, which turns on the search for unique names.
    offsets.SetOffsets(0, 0, 20, 0, 0);
    ASSERT_EQ(systems.SendToORVIA(HostCsysManager(), offsets), 0);
    EXPECT_EQ(HostCsysRecord(21).name, "Local_2");
    EXPECT_EQ(HostCsysRecord(22).name, "Fresh");

    // Sent with default offsets, the name goes out as it is, although the host already has a
    // Local.
    CsysManager plain;
    plain.Add(1, 0, "Local", kOrigin, kX, kY, kZ);
    ASSERT_EQ(plain.SendToORVIA(HostCsysManager(), ImportOffsets()), 0);
    EXPECT_EQ(HostCsysRecord(1).name, "Local");
}

TEST_F(CsysManagerTest, ARefusedSystemStaysUnboundAndTheOthersGoOn) {
    const Uid parent = systems.Add(1, 0, "Parent", kOrigin, kX, kY, kZ)->GetUid();
    systems.Add(2, 0, "Child", kOrigin, kX, kY, kZ)->SetParentUid(parent);
    systems.Add(3, 0, "Other", kOrigin, kX, kY, kZ);

    // The parent is refused on its own turn and again when its child's chain reaches it, so the
    // child is created without a parent.
    db->Aids().InjectFailure("ICsysManager::CreateCsys", 1);
    db->Aids().InjectFailure("ICsysManager::CreateCsys", 2);
    // Single refusals do not change the result of the send, which is still 0.
    ASSERT_EQ(systems.SendToORVIA(HostCsysManager(), ImportOffsets()), 0);
    EXPECT_EQ(systems.FindByLabel(1)->GetHostCsys(), nullptr);
    // With no host object and no host id, the system still counts as not sent, which is what makes
    // the later send try it again.
    EXPECT_EQ(systems.FindByLabel(1)->GetUid().GetHostId(), 0);
    ASSERT_NE(systems.FindByLabel(2)->GetHostCsys(), nullptr);
    EXPECT_EQ(HostCsysRecord(2).Ref("parent"), 0);
    EXPECT_NE(systems.FindByLabel(3)->GetHostCsys(), nullptr);

    // A later send tries the refused one again.
    ASSERT_EQ(systems.SendToORVIA(HostCsysManager(), ImportOffsets()), 0);
    EXPECT_NE(systems.FindByLabel(1)->GetHostCsys(), nullptr);
}

TEST_F(CsysManagerTest, LoadingNeedsAHostAndDoesNotClear) {
    EXPECT_EQ(systems.InitializeFromORVIA(nullptr), -1);
    builder.Csys(5, "Local", 0, {0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0});
    systems.Add(2, 0, kOrigin, kX, kY, kZ);
    Load();
    Load();
    // Entry 0, the added label 2 and the host's label 5: the second load matches what the first
    // one brought in, and the added system survives both.
    EXPECT_EQ(systems.NumCsys(), 3);

    // Empty answers of the host are skipped.
    CsysManager other;
    // The second answer is the one for Local, after the host's absolute system. It is passed over,
    // the load still answers 0, and only entry 0 remains.
    db->Aids().InjectFailure("ICsysManager::GetCsys", 2);
    ASSERT_EQ(other.InitializeFromORVIA(HostCsysManager()), 0);
    EXPECT_EQ(other.NumCsys(), 1);
}

}  // namespace
