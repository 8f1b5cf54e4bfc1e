/*
 * Loads physical properties from an in-memory host model into a PhysPropManager and checks the
 * ids, zones, plies, materials and host values that come out. Each host-based test describes
 * properties with the builder, may bend single host calls through InjectFailure, loads, and then
 * reads entries back through Proxy objects or by index. The tests cover loading first, then
 * looking up a property by element, and last the lazy value lookups, where a journal of host calls
 * shows which tables were asked and how often. The order matters there: journaling starts after
 * the load, so the counts hold lookups alone. Two closing tests fill the manager by hand to check
 * its caches.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PhysPropHostFixture.h"
#include "caeapi/Caeapi.h"
#include "memhost/Proxy.h"
#include "memhost/proxies/MemMaterial.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/Uid.h"
#include "pelmor_api/errors/UnknownProperty.h"
#include "pelmor_api/properties/Material.h"
#include "pelmor_api/properties/MaterialIterator.h"
#include "pelmor_api/properties/PhysProp.h"
#include "pelmor_api/properties/Ply.h"

using PelmorOrvia::PhysProp;
using PelmorOrvia::PhysPropManager;
using PelmorOrvia::Ply;
using PelmorOrvia::Uid;

namespace {

using PhysPropLoadTest = PhysPropHostTest;

// --- Entries and zone labels ---------------------------------------------------------------------

TEST_F(PhysPropLoadTest, EmptyHandleReadsNothing) {
    // A null handle is answered with -1 rather than an exception, and the manager stays empty, so
    // callers have to check the return value.
    EXPECT_EQ(-1, manager.InitializeFromORVIA(nullptr, false, 0));
    EXPECT_EQ(0, manager.NumPhysProps());
}

TEST_F(PhysPropLoadTest, ZonesTakeNewLabelsAboveTheLargestUsableLabel) {
    // The largest usable label is 25, so new labels start at 26. Skin's first zone keeps 20 and
    // its other two take 26 and 27; Spar's first zone keeps 10 and its second takes 28.
    builder.Physical("Shell", "Shell Property", 25)
        .Physical("Skin", "Laminate Property", 20)
        .Zone({1})
        .Zone({2})
        .Zone({3})
        .Physical("Spar", "Laminate Property", 10)
        .Zone({4})
        .Zone({5})
        .Physical("Unused", "Solid Property", 99);
    // Its label 99 would push the new labels up to 100 and beyond if unusable properties were
    // counted in the maximum.
    Record(EntityKind::Physical, "Unused").flags["usable"] = false;

    ASSERT_EQ(0, Load());

    // The second laminate goes on where the first stopped; the unusable property neither loads
    // nor raises the labels.
    EXPECT_EQ((std::vector<int>{10, 20, 25, 26, 27, 28}), Ids());
    // The zones of one laminate share its name, type and uid, so a uid alone does not tell them
    // apart; the id and the zone index do.
    const Uid skinUid = Uid::FromHost(Record(EntityKind::Physical, "Skin").id);
    for (int id : {20, 26, 27}) {
        Proxy zone = At(id);
        EXPECT_TRUE(zone.IsLaminateZone());
        EXPECT_TRUE(zone.IsLaminate());
        EXPECT_EQ("Skin", zone.GetName());
        EXPECT_EQ("Laminate Property", zone.GetType());
        EXPECT_EQ(skinUid, zone.GetUid());
    }
    // Zone indices start at 0: id 27 is Skin's third zone and so has index 2. An entry that is no
    // zone answers -1, as the shell does below.
    EXPECT_EQ(2, manager.GetEntry(At(27).GetIndex()).GetZoneIndex());
    Proxy shell = At(25);
    EXPECT_FALSE(shell.IsLaminate());
    EXPECT_FALSE(shell.IsLaminateZone());
    EXPECT_EQ("Shell Property", shell.GetType());
    EXPECT_EQ(-1, manager.GetEntry(shell.GetIndex()).GetZoneIndex());
}

TEST_F(PhysPropLoadTest, AZoneTheHostDoesNotGiveStillUsesItsLabel) {
    builder.Physical("Shell", "Shell Property", 25)
        .Physical("Skin", "Laminate Property", 20)
        .Zone({1})
        .Zone({2})
        .Zone({3})
        .Physical("Spar", "Laminate Property", 10)
        .Zone({4})
        .Zone({5});
    // The second GetZone call of the load is the one for Skin's second zone, which would have
    // become 26. That label is left as a gap, so the third zone is still 27 and Spar's second zone
    // is still 28. Closing the gap would make the labels depend on which zones the host happens to
    // deliver.
    db->Aids().InjectFailure("ILaminatePhysical::GetZone", 2);

    ASSERT_EQ(0, Load());

    EXPECT_EQ((std::vector<int>{10, 20, 25, 27, 28}), Ids());
}

TEST_F(PhysPropLoadTest, SkippedZonesAndZonelessLaminatesGiveOneBareEntry) {
    builder.Physical("Skin", "Laminate Property", 20)
        .Ply("Carbon", 0.001, 0.0, 1)
        .Zone({1})
        .Zone({2})
        .Physical("Empty", "Laminate Property", 30);
    // Marks the laminate as zoned although it has no zones, so the host gives a zone count of 0.
    // Without this flag it would load as an ordinary laminate with its own plies and texts.
    Record(EntityKind::Physical, "Empty").flags["hasZones"] = true;

    // With true, zoned laminates are not split: Skin becomes a single entry under its own label,
    // and no label above 30 is handed out.
    ASSERT_EQ(0, Load(true));

    EXPECT_EQ((std::vector<int>{20, 30}), Ids());
    for (int id : {20, 30}) {
        Proxy bare = At(id);
        EXPECT_EQ("", bare.GetName());
        EXPECT_EQ("", bare.GetType());
        EXPECT_EQ(0, bare.NumPlies());
        EXPECT_FALSE(bare.IsLaminate());
        EXPECT_FALSE(bare.IsLaminateZone());
        // A bare entry has no host object to take a uid from, yet its uid is not zero and differs
        // from that of the other bare entry, so entries can still be told apart.
        EXPECT_NE(0, bare.GetUid().localId);
        EXPECT_EQ(nullptr, manager.GetEntry(bare.GetIndex()).GetHost());
    }
    EXPECT_NE(At(20).GetUid(), At(30).GetUid());

    // Without the flag a laminate without zones still gives a bare entry.
    PhysPropManager again;
    again.SetAgent(agent);
    ASSERT_EQ(0, again.InitializeFromORVIA(HostPhysicals(), false, 0));
    // Skin now gives 20 and 31, one above the largest label 30, and Empty gives its bare entry 30,
    // which makes three.
    EXPECT_EQ(3, again.NumPhysProps());
    EXPECT_EQ("", again.Find(30).GetName());
}

TEST_F(PhysPropLoadTest, TheZoneCountIsAskedAgainOnlyInMode0AfterAZeroCount) {
    // Skin has two zones, so ids 20 and 21 mean that both were loaded, and 20 alone means the zero
    // count was accepted.
    builder.Physical("Skin", "Laminate Property", 20).Zone({1}).Zone({2});
    const struct {
        int mode;
        int zoneMode;
        bool firstCountZero;
        std::vector<int> ids;
        int zoneModeCalls;
    } cases[] = {
        {0, 1, true, {20, 21}, 1},   // asked again, and the zones are there now
        {0, 0, true, {20}, 1},       // another zone mode: a bare entry
        {4, 1, true, {20}, 0},       // mode 4 never asks
        {0, 1, false, {20, 21}, 0},  // zones at the first count: nothing to ask
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", zone mode " +
                     std::to_string(c.zoneMode));
        Record(EntityKind::Physical, "Skin").SetInt("zoneMode", c.zoneMode);
        db->Aids().ClearJournal();
        Journal();
        if (c.firstCountZero) {
            // The third argument is the answer the failing call gives. Just the first count is
            // forced to 0, so a second request gets the true count of 2; that is how the first
            // case ends with both zones.
            db->Aids().InjectFailure("ILaminatePhysical::GetNumZones", 1, 0);
        }
        // A new manager for each case keeps the entries of earlier cases out of the ids and out of
        // the labels given to zones.
        PhysPropManager loaded;
        loaded.SetAgent(agent);
        ASSERT_EQ(0, loaded.InitializeFromORVIA(HostPhysicals(), false, c.mode));
        std::vector<int> ids;
        for (Proxy p(&loaded); p.GetIndex() < loaded.NumPhysProps(); ++p) {
            ids.push_back(p.GetId());
        }
        EXPECT_EQ(c.ids, ids);
        EXPECT_EQ(c.zoneModeCalls, Calls("ILaminatePhysical::GetZoneMode"));
        db->Aids().ClearFailures();
    }
}

TEST_F(PhysPropLoadTest, ANegativeZoneCountThrowsAndKeepsWhatWasLoaded) {
    builder.Physical("Shell", "Shell Property", 5)
        .Physical("Skin", "Laminate Property", 20)
        .Zone({1});
    db->Aids().InjectFailure("ILaminatePhysical::GetNumZones", 1, -1);

    const Thrown thrown = Failure([&] { Load(); });
    // The laminate's name is part of the message itself and not a separate exception argument,
    // which is why hasArgument is false.
    EXPECT_EQ("Invalid number of zones for Laminate physical Skin", thrown.message);
    EXPECT_FALSE(thrown.hasArgument);
    // Shell comes before Skin in the host and was already added when the count was refused. The
    // load does not roll back, so a caller that catches the exception holds a partly filled
    // manager.
    EXPECT_EQ(1, manager.NumPhysProps());

    // Asked again after a count of 0, a negative count is refused the same way.
    db->Aids().InjectFailure("ILaminatePhysical::GetNumZones", 1, 0);
    // Call numbers count from the injection, not from the start of the test: the next count is 0,
    // zone mode 1 in mode 0 makes the load ask again, and that second count is the -1 that is
    // refused.
    db->Aids().InjectFailure("ILaminatePhysical::GetNumZones", 2, -1);
    PhysPropManager again;
    again.SetAgent(agent);
    Record(EntityKind::Physical, "Skin").SetInt("zoneMode", 1);
    EXPECT_EQ("Invalid number of zones for Laminate physical Skin",
              Failure([&] { again.InitializeFromORVIA(HostPhysicals(), false, 0); }).message);
}

// --- Zones: offsets, texts and elements
// -----------------------------------------------------------

TEST_F(PhysPropLoadTest, ZonesKeepTheirOffsetsTextsAndSortedElements) {
    // The laminate and its first zone carry different texts, and the second zone carries none.
    // That shows whether a zone answers with its own texts or inherits those of the laminate.
    builder.Physical("Shell", "Shell Property", 5)
        .Physical("Skin", "Laminate Property", 20)
        .LayupTexts({"laminate error"}, {"laminate warning"})
        .Zone({104, 100, 101, 102, 103}, 2, 0.5)
        .LayupTexts({"ply drop too steep"}, {"unsymmetric layup", "thin ply"})
        .Zone({107, 105});
    ASSERT_EQ(0, Load());

    Proxy first = At(20);
    EXPECT_EQ(2, first.GetInheritedReferencePlane());
    EXPECT_DOUBLE_EQ(0.5, first.GetInheritedBottomFiber());
    EXPECT_EQ((std::vector<std::string>{"ply drop too steep"}), first.GetLaminateErrors());
    EXPECT_EQ((std::vector<std::string>{"unsymmetric layup", "thin ply"}),
              first.GetLaminateWarnings());
    const PhysProp& firstEntry = manager.GetEntry(first.GetIndex());
    // The host lists the elements as 104, 100, 101, 102, 103. The first and last element are the
    // smallest and largest label, not the ends of the host's list.
    EXPECT_EQ(100, firstEntry.FirstElement());
    EXPECT_EQ(104, firstEntry.LastElement());
    EXPECT_TRUE(firstEntry.ContainsElement(103));

    // A zone without a location answers -1 from the host, which is refused.
    Proxy second = At(21);
    EXPECT_EQ("Invalid inherited reference plane location for zone",
              Failure([&] { second.GetInheritedReferencePlane(); }).message);
    // The missing location is refused for the reference plane but not for the bottom fiber, which
    // simply reads 0. The shell, being no zone, is refused for both.
    EXPECT_DOUBLE_EQ(0.0, second.GetInheritedBottomFiber());
    // No errors here means that the laminate's own "laminate error" is not passed down to its
    // zones.
    EXPECT_TRUE(second.GetLaminateErrors().empty());

    Proxy shell = At(5);
    EXPECT_EQ("Invalid inherited reference plane location for zone",
              Failure([&] { shell.GetInheritedReferencePlane(); }).message);
    EXPECT_EQ("Invalid inherited bottom fiber distance for zone",
              Failure([&] { shell.GetInheritedBottomFiber(); }).message);
    // An entry without elements answers -1 as its first element instead of throwing.
    EXPECT_EQ(-1, manager.GetEntry(shell.GetIndex()).FirstElement());
}

TEST_F(PhysPropLoadTest, ALaminateWithoutZonesKeepsItsOwnTexts) {
    builder.Physical("Skin", "Laminate Property", 20)
        .LayupTexts({"no plies"}, {"check the angles"});
    ASSERT_EQ(0, Load());

    Proxy skin = At(20);
    // A laminate that has no zones is loaded as a laminate in its own right, in contrast to one
    // that is marked as zoned but counts none, which gives a bare entry.
    EXPECT_TRUE(skin.IsLaminate());
    EXPECT_FALSE(skin.IsLaminateZone());
    EXPECT_EQ((std::vector<std::string>{"no plies"}), skin.GetLaminateErrors());
    EXPECT_EQ((std::vector<std::string>{"check the angles"}), skin.GetLaminateWarnings());
}

TEST_F(PhysPropLoadTest, ElementsAreKeptOnlyWhenTheHostGivesThemAll) {
    builder.Physical("Skin", "Laminate Property", 20).Zone({100, 101}).Zone({105, 107});
    // The second GetElements call answers 1 although the zone holds two elements. A short answer
    // drops the whole list, since a partial one would make lookups by element miss some elements
    // without any sign.
    db->Aids().InjectFailure("ILaminateZone::GetElements", 2, 1);
    ASSERT_EQ(0, Load());

    EXPECT_TRUE(manager.GetEntry(At(20).GetIndex()).ContainsElement(101));
    const PhysProp& cut = manager.GetEntry(At(21).GetIndex());
    EXPECT_EQ(-1, cut.FirstElement());
    EXPECT_FALSE(cut.ContainsElement(105));
}

// --- Finding the property of an element
// -----------------------------------------------------------

TEST_F(PhysPropLoadTest, ZonedLaminatesAreFoundPerElement) {
    // Skin's first zone keeps 20 and its second takes 26, one above the largest label 25. Element
    // 105 lies both in Skin and in Other, so a search by element alone would be ambiguous.
    builder.Physical("Shell", "Shell Property", 25)
        .Physical("Skin", "Laminate Property", 20)
        .Zone({100, 101, 102, 103, 104})
        .Zone({107, 105})
        .Physical("Other", "Laminate Property", 23)
        .Zone({105});
    const auto shell = HostPhysical(Entity(EntityKind::Physical, "Shell"));
    const auto skin = HostPhysical(Entity(EntityKind::Physical, "Skin"));
    const auto other = HostPhysical(Entity(EntityKind::Physical, "Other"));
    ASSERT_EQ(0, Load());
    ASSERT_EQ((std::vector<int>{20, 23, 25, 26}), Ids());

    // For a zoned laminate the element picks the zone: 106 falls into the gap between 105 and 107
    // and 108 lies past the end, so both give -1. The search stays within the given property, so
    // 105 is 26 for Skin but 23 for Other. An unzoned property ignores the element, so Shell is
    // found even with -1.
    const struct {
        std::shared_ptr<Tarvik::Caeapi::IPhysical> physical;
        int element;
        int id;
    } cases[] = {
        {skin, 105, 26}, {skin, 106, -1},  {skin, 100, 20},  {skin, 107, 26}, {skin, 108, -1},
        {skin, -1, -1},  {other, 105, 23}, {shell, 105, 25}, {shell, -1, 25}, {nullptr, 105, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.id, manager.FindOrviaPhysical(c.physical, c.element)) << c.element;
    }

    // A property the manager does not hold is not found.
    builder.Physical("Late", "Shell Property", 40);
    EXPECT_EQ(-1, manager.FindOrviaPhysical(HostPhysical(Entity(EntityKind::Physical, "Late")), 1));
}

TEST_F(PhysPropLoadTest, TheAgentReadsPropertyReferencesThroughTheManager) {
    builder.Physical("Shell", "Shell Property", 25)
        .Physical("Skin", "Laminate Property", 20)
        .Zone({100, 101})
        .Zone({105})
        .Physical("Holder", "Solid Property", 1)
        .SetRef("shell", EntityKind::Physical, "Shell")
        .SetRef("skin", EntityKind::Physical, "Skin");
    ASSERT_EQ(0, Load());
    const Memhost::Key table = Record(EntityKind::Physical, "Holder").Table("main");

    int id = 0;
    // The last argument is the element for which the reference is resolved. The unzoned shell
    // gives 25 for element 7, which belongs to no zone at all.
    EXPECT_TRUE(agent->GetPhysPropId(HostValue(table, "shell"), id, 7));
    EXPECT_EQ(25, id);
    EXPECT_TRUE(agent->GetPhysPropId(HostValue(table, "skin"), id, 105));
    EXPECT_EQ(26, id);
    EXPECT_TRUE(agent->GetPhysPropId(HostValue(table, "skin"), id, 101));
    EXPECT_EQ(20, id);
    // The call still returns true for an element outside all zones and reports the miss through
    // the id -1. Callers have to check the id as well as the return value.
    EXPECT_TRUE(agent->GetPhysPropId(HostValue(table, "skin"), id, 103));
    EXPECT_EQ(-1, id);

    // The getters keep the shell's id; the zoned laminate is answered per element.
    const int holder = At(1).GetIndex();
    EXPECT_EQ(25, manager.GetIntegerAt("shell", holder));
    // The id is remembered in the holder's first cache with the physical type, so it is not
    // mistaken for a plain integer there.
    EXPECT_EQ(PelmorOrvia::ATT_PHYSICAL, manager.cache(holder, 0)[0].type);
    EXPECT_FALSE(manager.GetBoolAt("skin", holder));
}

// --- Plies
// ------------------------------------------------------------------------------------------

TEST_F(PhysPropLoadTest, PliesComeFromTheLayersInMode0AndThePliesInMode4) {
    // Carbon and Glass have the ids 3 and 4 in the material store. The second ply names no
    // material and gets -1, and thicknesses come back 1000 times larger, so 0.001 reads as 1.0.
    builder.Physical("Skin", "Laminate Property", 20)
        .Ply("Carbon", 0.001, 45.0, 1)
        .Ply("", 0.002, -45.0, 2)
        .Layer("Glass", 0.0005, 90.0, 3);
    LoadMaterials();

    // Mode 0 gives the two plies and the extra layer, mode 4 the two plies without it. In mode 1
    // no plies are read, yet the entry is still a laminate.
    const struct {
        int mode;
        std::vector<int> labels;
        std::vector<int> materialIds;
        std::vector<double> thicknesses;
        std::vector<double> angles;
    } cases[] = {
        {0, {1, 2, 3}, {3, -1, 4}, {1.0, 2.0, 0.5}, {45.0, -45.0, 90.0}},
        {4, {1, 2}, {3, -1}, {1.0, 2.0}, {45.0, -45.0}},
        {1, {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        PhysPropManager loaded;
        loaded.SetAgent(agent);
        ASSERT_EQ(0, loaded.InitializeFromORVIA(HostPhysicals(), false, c.mode));
        Proxy skin = loaded.Find(20);
        EXPECT_TRUE(skin.IsLaminate());
        ASSERT_EQ(static_cast<int>(c.labels.size()), skin.NumPlies());
        for (int i = 0; i < skin.NumPlies(); ++i) {
            double thickness = 0.0;
            double angle = 0.0;
            EXPECT_EQ(c.materialIds[static_cast<std::size_t>(i)], skin.GetPly(i, thickness, angle));
            EXPECT_DOUBLE_EQ(c.thicknesses[static_cast<std::size_t>(i)], thickness);
            EXPECT_DOUBLE_EQ(c.angles[static_cast<std::size_t>(i)], angle);
            const Ply& ply = loaded.GetEntry(skin.GetIndex()).GetPlies()[static_cast<size_t>(i)];
            EXPECT_TRUE(ply.valid);
            EXPECT_EQ(c.labels[static_cast<std::size_t>(i)], ply.label);
        }
        double thickness = 0.0;
        double angle = 0.0;
        // Ply numbers passed to GetPly run from 0 to NumPlies() - 1, so the count itself is
        // already out of range. In mode 1 even 0 is refused.
        EXPECT_EQ("Invalid ply number in PhysProp::GetPly",
                  Failure([&] { skin.GetPly(skin.NumPlies(), thickness, angle); }).message);
        EXPECT_EQ("Invalid ply number in PhysProp::GetPly",
                  Failure([&] { skin.GetPly(-1, thickness, angle); }).message);
    }
    // Known materials are not appended again.
    EXPECT_EQ(2, materials.NumMaterials());
}

TEST_F(PhysPropLoadTest, ZonesReadTheirOwnPlies) {
    // The ply before the first zone belongs to the laminate itself. If it leaked into the zones
    // they would have two and three plies instead of one and two.
    builder.Physical("Skin", "Laminate Property", 20)
        .Ply("Glass", 0.004, 0.0, 9)
        .Zone({1})
        .Ply("Carbon", 0.001, 30.0, 1)
        .Zone({2})
        .Ply("Carbon", 0.001, 30.0, 1)
        .Ply("Glass", 0.002, 60.0, 2);
    LoadMaterials();
    ASSERT_EQ(0, Load());

    EXPECT_EQ(1, At(20).NumPlies());
    EXPECT_EQ(2, At(21).NumPlies());
    double thickness = 0.0;
    double angle = 0.0;
    // Ply index 1 is the zone's second ply, Glass with id 4, and its 0.002 reads as 2.0.
    EXPECT_EQ(4, At(21).GetPly(1, thickness, angle));
    EXPECT_DOUBLE_EQ(2.0, thickness);
    EXPECT_DOUBLE_EQ(60.0, angle);
}

TEST_F(PhysPropLoadTest, AMissingPlyNamesItsOneBasedNumberAndTheLaminate) {
    builder.Physical("Skin", "Laminate Property", 20)
        .Ply("Carbon", 0.001, 0.0, 1)
        .Ply("Carbon", 0.001, 90.0, 2)
        .Physical("Spar", "Laminate Property", 30)
        .Zone({1})
        .Ply("Carbon", 0.001, 0.0, 1)
        .Ply("Carbon", 0.001, 0.0, 2)
        .Ply("Carbon", 0.001, 0.0, 3);
    LoadMaterials();

    // Skin has no zones and the load runs in mode 0, so its plies are fetched through GetLayer.
    // The second call fails, and the message counts from 1, unlike the index taken by GetPly.
    db->Aids().InjectFailure("ILaminatePhysical::GetLayer", 2);
    Thrown thrown = Failure([&] { Load(); });
    EXPECT_EQ("Ply 2 not found in Laminate physical Skin", thrown.message);
    EXPECT_FALSE(thrown.hasArgument);

    // In mode 4 the zone's plies are fetched through GetPly of the zone. The third call fails, and
    // the message names the laminate Spar, not the zone.
    db->Aids().InjectFailure("ILaminateZone::GetPly", 3);
    PhysPropManager again;
    again.SetAgent(agent);
    EXPECT_EQ("Ply 3 not found in Laminate physical Spar",
              Failure([&] { again.InitializeFromORVIA(HostPhysicals(), false, 4); }).message);
}

TEST_F(PhysPropLoadTest, ALongLaminateNameIsReportedWhole) {
    // Six hundred characters would overrun or be cut by a message buffer of a few hundred; the
    // whole name has to reach the message.
    const std::string name(600, 'L');
    builder.Physical(name, "Laminate Property", 20).Ply("Carbon", 0.001, 0.0, 1);
    LoadMaterials();
    db->Aids().InjectFailure("ILaminatePhysical::GetLayer", 1);
    EXPECT_EQ("Ply 1 not found in Laminate physical " + name, Failure([&] { Load(); }).message);
}

// A host material that is the same host object as a material of the store but reports another
// second name, as a ply's material may.
class RenamedMaterial final : public Tarvik::Caeapi::IMaterial, public Memhost::Proxy {
  public:
    RenamedMaterial(std::shared_ptr<Memhost::HostDb> db, Memhost::Key key)
        : Memhost::Proxy(std::move(db), key, "IMaterial") {}

    const char* GetName() const override { return Record().name.c_str(); }
    int GetLabel() const override { return Record().label; }
    const char* GetTypeName() const override { return Record().typeName.c_str(); }
    const char* GetSecondName() const override { return "another second name"; }
    Tarvik::Caeapi::IPropertyTable* GetPropertyTable() const override { return nullptr; }
    Tarvik::Caeapi::IPropertyTable* GetEditablePropertyTable() override { return nullptr; }
    // Two proxies are the same material when they point to the same host key, whatever texts they
    // report. This keeps the object identical to Glass for the host while its second name differs.
    bool IsSame(const Tarvik::Caeapi::IMaterial* other) const override {
        return KeyOf(other) == GetKey();
    }
    bool IsUsed() const override { return true; }
};

TEST_F(PhysPropLoadTest, PlyMaterialsMatchOnNameAndSecondNameOrAreAppended) {
    builder.Material("Kevlar", "IsotropicMaterial", 7)
        .Physical("Skin", "Laminate Property", 20)
        .Ply("Carbon", 0.001, 0.0, 1)
        .Ply("Glass", 0.001, 0.0, 2)
        .Ply("Kevlar", 0.001, 0.0, 3);
    // The second name is set before the store is filled, so the stored Carbon and the ply's Carbon
    // both report it and the match succeeds.
    Record(EntityKind::Material, "Carbon").texts["secondName"] = "T300";
    const Memhost::Key carbon = Entity(EntityKind::Material, "Carbon");
    const Memhost::Key glass = Entity(EntityKind::Material, "Glass");
    // The store is filled by hand instead of through LoadMaterials, because entry 4 has to hold
    // the renamed proxy.
    materials.Append(
        PelmorOrvia::Material(std::make_shared<Memhost::MemMaterial>(db, carbon), 3, 0));
    materials.Append(PelmorOrvia::Material(std::make_shared<RenamedMaterial>(db, glass), 4, 0));

    ASSERT_EQ(0, Load());

    // Carbon agrees in both texts; Glass is the same host material under another second name and
    // Kevlar is unknown: both are appended above the largest id.
    Proxy skin = At(20);
    std::vector<int> ids;
    for (int i = 0; i < skin.NumPlies(); ++i) {
        double thickness = 0.0;
        double angle = 0.0;
        ids.push_back(skin.GetPly(i, thickness, angle));
    }
    EXPECT_EQ((std::vector<int>{3, 5, 6}), ids);
    ASSERT_EQ(4, materials.NumMaterials());
    PelmorOrvia::MaterialIterator appended = materials.Find(5);
    EXPECT_EQ("Glass", appended.GetName());
    EXPECT_EQ("IsotropicMaterial", appended.GetType());
    // The appended entry 5 and the stored entry 4 refer to the same host key. Host identity is
    // therefore not what decides a match; both texts have to agree.
    EXPECT_EQ(glass, Memhost::Proxy::KeyOf(appended.GetOrviaMaterial().get()));
    EXPECT_EQ("Kevlar", materials.Find(6).GetName());
}

// --- Host values
// ------------------------------------------------------------------------------------

TEST_F(PhysPropLoadTest, APlainPropertyAsksOnlyItsOwnTable) {
    builder.Physical("Shell", "Shell Property", 25).Set("offset", 0.25);
    ASSERT_EQ(0, Load());
    Journal();

    EXPECT_EQ(nullptr, manager.orviapt("missing", 0));
    EXPECT_EQ(1, Calls("IPhysical::GetPropertyTable"));
    EXPECT_EQ(1, Calls("IPropertyTable::GetValue"));
    // One call fetches the table and one asks it for the value. A total of two shows that a
    // property that is no laminate does not look for layup or ply tables.
    EXPECT_EQ(2, static_cast<int>(db->Aids().Journal().size()));
    EXPECT_NE(nullptr, manager.orviapt("offset", 0));
    EXPECT_FALSE(manager.HasAt("missing", 0));
    // The default passed to GetDoubleAt does not stand in for a name that neither cache nor host
    // knows; that case throws.
    EXPECT_THROW(manager.GetDoubleAt("missing", 0.0, 0), PelmorOrvia::UnknownProperty);
}

TEST_F(PhysPropLoadTest, ALaminateAsksItsLayupTableThenItsPlyTableOnce) {
    // Each value sits in a different table, so each lookup shows how far the search goes: the
    // property's own table, then the layup table, then the ply table.
    builder.Physical("Skin", "Laminate Property", 20)
        .Set("own", 1.0)
        .Table("layup")
        .Set("layup", 2.0)
        .Table("ply")
        .Set("ply", 3.0)
        .Set("ply too", 4.0);
    ASSERT_EQ(0, Load());
    Journal();

    EXPECT_DOUBLE_EQ(1.0, manager.GetDoubleAt("own", 0.0, 0));
    EXPECT_DOUBLE_EQ(2.0, manager.GetDoubleAt("layup", 0.0, 0));
    EXPECT_DOUBLE_EQ(3.0, manager.GetDoubleAt("ply", 0.0, 0));
    EXPECT_DOUBLE_EQ(4.0, manager.GetDoubleAt("ply too", 0.0, 0));
    EXPECT_FALSE(manager.HasAt("nowhere", 0));
    // The schema's layup and ply values are reached too.
    EXPECT_TRUE(manager.HasAt("Failure Theory", 0));
    EXPECT_DOUBLE_EQ(1.0, manager.GetDoubleAt("Ply Thickness Scale", 0.0, 0));
    // The lookups of "ply", "ply too" and "nowhere" all get as far as the ply table, yet it is
    // fetched once, so the entry keeps it between lookups.
    EXPECT_EQ(1, Calls("ILaminatePhysical::GetPlyPropertyTable"));
    EXPECT_EQ(0, Calls("ILaminatePhysical::GetZone"));
}

TEST_F(PhysPropLoadTest, AZoneAsksItsOwnZoneTable) {
    // The ply table value belongs to the laminate. Looking it up through a zone below must fail,
    // because zones do not fall back to that table.
    builder.Physical("Skin", "Laminate Property", 20)
        .Table("ply")
        .Set("thickness scale", 9.0)
        .Zone({1})
        .Set("zone value", 4.0)
        .Zone({2})
        .Set("zone value", 5.0);
    ASSERT_EQ(0, Load());
    Journal();

    EXPECT_DOUBLE_EQ(4.0, At(20).GetDouble("zone value", 0.0));
    EXPECT_DOUBLE_EQ(5.0, At(21).GetDouble("zone value", 0.0));
    EXPECT_FALSE(At(21).Has("thickness scale"));
    EXPECT_EQ(0, Calls("ILaminatePhysical::GetPlyPropertyTable"));
    // Each zone fetched its table once, although the second zone was asked twice.
    EXPECT_EQ(2, Calls("ILaminatePhysical::GetZone"));
}

// --- Caches
// -----------------------------------------------------------------------------------------

TEST_F(PhysPropLoadTest, CacheAndOrviaptRefuseBadIndicesAndNumbers) {
    manager.Add(1, "Shell", "Shell Property", PelmorOrvia::Attributes(), false);

    EXPECT_EQ("PhysPropManager::cache index out of range",
              Failure([&] { manager.cache(1, 0); }).message);
    // Index and cache number are both wrong here and the index is reported, so it is checked
    // first.
    EXPECT_EQ("PhysPropManager::cache index out of range",
              Failure([&] { manager.cache(-1, 7); }).message);
    // Valid cache numbers are 0 to 2. The refused number travels as the exception's argument,
    // apart from the title, and 3 and -1 are the nearest values outside the range.
    for (int number : {3, -1}) {
        const Thrown thrown = Failure([&] { manager.cache(0, number); });
        EXPECT_EQ("Invalid cacheNum for PhysPropManager::cache", thrown.title);
        EXPECT_EQ(std::to_string(number), thrown.argument);
    }
    EXPECT_EQ("PhysPropManager::orviapt index out of range",
              Failure([&] { manager.orviapt("x", 1); }).message);
    EXPECT_EQ("PhysPropManager::orviapt index out of range",
              Failure([&] { manager.orviapt("x", -1); }).message);

    PhysProp entry(4);
    for (int number : {3, -1}) {
        const Thrown thrown = Failure([&] { entry.cache(number); });
        EXPECT_EQ("Invalid num in PhysProp::cache", thrown.title);
        EXPECT_EQ(std::to_string(number), thrown.argument);
    }
    // An entry without a host object answers a null value, while the manager's version above
    // throws, but for a bad index.
    EXPECT_EQ(nullptr, entry.orviapt("x"));
}

TEST_F(PhysPropLoadTest, ANameHeldOnlyInTheThirdCacheIsFoundByTheWalkingGetters) {
    manager.Add(1, "Shell", "Shell Property", PelmorOrvia::Attributes(), false);
    // The names are put into caches 1 and 2 and not into cache 0, so a getter that stops at the
    // first cache would not find them.
    manager.cache(0, 2).SetInteger("count", 7);
    manager.cache(0, 2).SetMaterial("material", 3, false);
    manager.cache(0, 1).SetInteger("layers", 2);

    Proxy shell = manager.Find(1);
    EXPECT_EQ(7, shell.GetInteger("count"));
    // GetBool accepts a cached integer and answers true for the nonzero 7.
    EXPECT_TRUE(shell.GetBool("count"));
    EXPECT_EQ(3, shell.GetMaterial("material"));
    EXPECT_EQ(2, shell.GetInteger("layers"));
    // Has and GetDouble read cache 0 only, then the host, which this entry does not have.
    EXPECT_FALSE(shell.Has("count"));
    EXPECT_THROW(shell.GetDouble("count", 0.0), PelmorOrvia::UnknownProperty);
}

}  // namespace
