/*
 * Exercises PhysPropManager from both ends: how it takes in, orders, finds and reuses entries, and
 * how it writes them to a host held in a Memhost database. The first fixture works on the entries
 * themselves; the second derives from it and adds a host property with label 10, a unit conversion
 * and helpers that read the host's records back. Entries flow from Add through SendToORVIA into
 * host objects, and the manager then hands those objects out by entry id. Reuse is decided inside
 * Add, so a test sets the policy and the reusable types before adding a candidate.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "PhysPropHostFixture.h"
#include "caeapi/Caeapi.h"
#include "memhost/Proxy.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/properties/PhysProp.h"
#include "pelmor_api/properties/Ply.h"
#include "pelmor_api/units/UnitsConverter.h"

using PelmorOrvia::Attributes;
using PelmorOrvia::ImportOffsets;
using PelmorOrvia::PhysPropManager;
using PelmorOrvia::Ply;

namespace {

// Two sets built from the same value count as equal when Add looks for a property to reuse, and
// sets with different values do not.
Attributes Thickness(double value) {
    Attributes attributes;
    attributes.SetDouble("element thickness", value);
    return attributes;
}

class PhysPropAddTest : public PhysPropHostTest {
  protected:
    // The ids of the manager's entries, in order.
    static std::vector<int> IdsOf(PhysPropManager& entries) {
        // The walk ends at index NumPhysProps(), the same end position that a failed Find reports.
        std::vector<int> ids;
        for (Proxy p(&entries); p.GetIndex() < entries.NumPhysProps(); ++p) {
            ids.push_back(p.GetId());
        }
        return ids;
    }
};

// --- Add, Sort and Find
// ----------------------------------------------------------------------------

TEST_F(PhysPropAddTest, AddWithCheckRefusesAnIdThatIsThere) {
    EXPECT_EQ(4, manager.Add(4, "Plate", "Shell Property", Thickness(1.0), true));
    // The second entry has another type, so reuse cannot answer for it and the call reaches the
    // duplicate check that the last argument turns on.
    const Thrown thrown =
        Failure([&] { manager.Add(4, "Other", "Solid Property", Attributes(), true); });
    EXPECT_EQ("Add: Physical Property already exists", thrown.title);
    EXPECT_TRUE(thrown.hasArgument);
    EXPECT_EQ("4", thrown.argument);
    // The refused Add leaves the list as it was, with just the first entry.
    EXPECT_EQ(1, manager.NumPhysProps());
}

TEST_F(PhysPropAddTest, RepeatedIdsAreRenumberedAboveTheLargestWhenFound) {
    // One holder of a repeated id keeps it and the others are numbered on from the largest id. For
    // 7, 9, 7, 7 the largest is 9, so the two extra 7s become 10 and 11.
    const struct {
        std::vector<int> added;
        std::vector<int> ids;
    } cases[] = {
        {{4, 4}, {4, 5}},
        {{7, 9, 7, 7}, {7, 9, 10, 11}},
        {{3, 1, 3, 1}, {1, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        PhysPropManager entries;
        entries.SetAgent(agent);
        for (int id : c.added) {
            // Without the check, Add returns the requested id even for a duplicate. That answer
            // can go stale, because the renumbering happens later, at the sort.
            EXPECT_EQ(id, entries.Add(id, "", "Solid Property", Attributes(), false));
        }
        // Find sorts, and so renumbers, before it searches.
        EXPECT_EQ(c.ids.front(), entries.Find(c.ids.front()).GetId());
        EXPECT_EQ(c.ids, IdsOf(entries));
    }
}

TEST_F(PhysPropAddTest, FindSearchesByIdOrByIdAndType) {
    // The ids go in as 8, 2, 5, so insertion order and sorted order differ and an index tells
    // whether a sort has taken place.
    manager.Add(8, "Beam", "Beam Property", Attributes(), false);
    manager.Add(2, "Plate", "Shell Property", Thickness(1.0), false);
    manager.Add(5, "Block", "Solid Property", Attributes(), false);

    // Unsorted: the name is found by a scan, and Find(id, type) does not sort.
    EXPECT_EQ("Plate", manager.GetName(2));
    // An id without an entry gives an empty name rather than a failure.
    EXPECT_EQ("", manager.GetName(3));
    // Id 5 was added third, so index 2 is its insertion position; after sorting it would be 1.
    EXPECT_EQ(2, manager.Find(5, "Solid Property").GetIndex());
    // A miss is reported as index 3, one past the last entry. Both parts must match, and the type
    // is compared with regard to case.
    EXPECT_EQ(3, manager.Find(5, "Shell Property").GetIndex());
    EXPECT_EQ(3, manager.Find(5, "solid property").GetIndex());

    // Searching by id alone sorts the entries to 2, 5, 8, which moves the plate from index 1 to
    // index 0.
    Proxy plate = manager.Find(2);
    EXPECT_EQ(0, plate.GetIndex());
    EXPECT_EQ("Plate", plate.GetName());
    EXPECT_EQ("Shell Property", plate.GetType());
    EXPECT_FALSE(plate.GetUid().IsSet());
    EXPECT_FALSE(plate.IsLaminate());
    EXPECT_DOUBLE_EQ(1.0, plate.GetDouble("element thickness", 0.0));
    // A gap between ids (3) and an id above the largest (9) both end at the same past-the-end
    // index.
    EXPECT_EQ(3, manager.Find(3).GetIndex());
    EXPECT_EQ(3, manager.Find(9).GetIndex());
    EXPECT_EQ("Block", manager.GetName(5));
    EXPECT_EQ("Beam", manager.GetName(8));
    // The beam was added first, at index 0, and the sort has moved it to the end.
    EXPECT_EQ(2, manager.Find(8, "Beam Property").GetIndex());

    // The cursor walks the entries.
    Proxy cursor(&manager);
    // The prefix step moves from id 2 to id 5. The postfix step below still answers with 5 and
    // leaves the cursor on 8.
    ++cursor;
    EXPECT_EQ(5, cursor.GetId());
    EXPECT_EQ(5, (cursor++).GetId());
    EXPECT_EQ(8, cursor.GetId());
}

TEST_F(PhysPropAddTest, AddedPliesMakeALaminate) {
    // A Ply takes material id, thickness, angle and label, in that order.
    const std::vector<Ply> plies = {Ply(3, 0.5, 45.0, 1), Ply(0, 0.25, -45.0, 2)};
    // The attributes before the plies belong to the property itself; those after them belong to
    // the layup and are sent to a separate host table.
    manager.Add(6, "Layup", "Laminate Property", Attributes(), plies, Attributes(), false);
    manager.Add(7, "Empty Layup", "Laminate Property", Attributes(), {}, Attributes(), false);

    Proxy layup = manager.Find(6);
    EXPECT_TRUE(layup.IsLaminate());
    EXPECT_FALSE(layup.IsLaminateZone());
    ASSERT_EQ(2, layup.NumPlies());
    double thickness = 0.0;
    double angle = 0.0;
    // Plies are counted from 0, so this reads the second one. The material id is the return value;
    // thickness and angle come back through the arguments.
    EXPECT_EQ(0, layup.GetPly(1, thickness, angle));
    EXPECT_DOUBLE_EQ(0.25, thickness);
    EXPECT_DOUBLE_EQ(-45.0, angle);
    // The type name does not make a laminate: without plies the entry is not one.
    EXPECT_FALSE(manager.Find(7).IsLaminate());

    // A default Ply carries -1 as its material id, which is distinct from 0. On sending, 0 means
    // no material, while -1 makes the lookup throw.
    const Ply empty;
    EXPECT_FALSE(empty.valid);
    EXPECT_EQ(-1, empty.label);
    EXPECT_EQ(-1, empty.materialId);
    EXPECT_TRUE(Ply(3, 0.5, 45.0, 1).valid);
}

// --- Reuse ---------------------------------------------------------------------------------------

TEST_F(PhysPropAddTest, EqualPropertiesAreReusedAsThePolicySays) {
    // Policy 0 reuses any type, 1 just the types registered as reusable, and 2 nothing. An answer
    // of 1 means the first entry was reused; 10 means the new id got its own entry.
    const struct {
        const char* what;
        int policy;
        std::vector<std::string> reusable;
        std::string type;
        double thickness;
        int answer;
    } cases[] = {
        {"policy 1, reusable type",
         1,
         {"Shell Property", "Solid Property"},
         "Shell Property",
         1.0,
         1},
        {"policy 2 never reuses", 2, {"Shell Property"}, "Shell Property", 1.0, 10},
        {"policy 0 reuses any type", 0, {}, "Shell Property", 1.0, 1},
        {"policy 1, type not reusable", 1, {"Solid Property"}, "Shell Property", 1.0, 10},
        {"other attributes", 1, {"Shell Property"}, "Shell Property", 1.5, 10},
        {"other type", 0, {}, "Solid Property", 1.0, 10},
        {"policy 1 without types", 1, {}, "Shell Property", 1.0, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PhysPropManager entries;
        entries.SetAgent(agent);
        // A new manager starts with policy 2, so reuse has to be switched on.
        EXPECT_EQ(2, entries.GetReusePolicy());
        entries.SetReusePolicy(c.policy);
        for (const std::string& type : c.reusable) {
            entries.AddReusableType(type);
        }
        entries.Add(1, "Plate", "Shell Property", Thickness(1.0), false);
        // The names differ in every case, so a reused answer also shows that the name plays no
        // part in the comparison.
        EXPECT_EQ(c.answer, entries.Add(10, "Copy", c.type, Thickness(c.thickness), true));
        // When nothing was reused, the id maps to itself, so callers can translate any id without
        // asking first.
        EXPECT_EQ(c.answer, entries.GetReusedId(10));
        EXPECT_EQ(c.answer == 1 ? 1 : 2, entries.NumPhysProps());
    }
}

TEST_F(PhysPropAddTest, AReusedIdKeepsItsFirstMapping) {
    manager.SetReusePolicy(0);
    manager.Add(1, "Thin", "Shell Property", Thickness(1.0), false);
    manager.Add(2, "Thick", "Shell Property", Thickness(2.0), false);

    // Id 10 is now mapped to 1. The next Add of 10 matches the thick plate and returns 2, yet the
    // stored mapping stays at 1, so the return value and GetReusedId can disagree.
    EXPECT_EQ(1, manager.Add(10, "Again", "Shell Property", Thickness(1.0), false));
    EXPECT_EQ(2, manager.Add(10, "Again", "Shell Property", Thickness(2.0), false));
    EXPECT_EQ(1, manager.GetReusedId(10));
    EXPECT_EQ(11, manager.GetReusedId(11));
    EXPECT_EQ(2, manager.NumPhysProps());
}

TEST_F(PhysPropAddTest, LaminatesAreEqualWhenTheirPliesAgreeWithinTheTolerance) {
    // Each case below changes one aspect of this layup. A difference of 1e-8 in thickness or angle
    // still counts as equal, while 1e-6 does not.
    const std::vector<Ply> base = {Ply(3, 1.0, 45.0, 1), Ply(4, 0.5, 0.0, 2)};
    Attributes layup;
    layup.SetDouble("Bottom Fiber Distance", 0.5);
    const struct {
        const char* what;
        std::vector<Ply> plies;
        double bottomFiber;
        bool reused;
    } cases[] = {
        {"labels are not compared", {Ply(3, 1.0, 45.0, 7), Ply(4, 0.5, 0.0, 8)}, 0.5, true},
        {"within the tolerance",
         {Ply(3, 1.0 + 1e-8, 45.0 - 1e-8, 1), Ply(4, 0.5, 0.0, 2)},
         0.5,
         true},
        {"thickness off", {Ply(3, 1.0 + 1e-6, 45.0, 1), Ply(4, 0.5, 0.0, 2)}, 0.5, false},
        {"angle off", {Ply(3, 1.0, 45.0 + 1e-6, 1), Ply(4, 0.5, 0.0, 2)}, 0.5, false},
        {"material", {Ply(3, 1.0, 45.0, 1), Ply(3, 0.5, 0.0, 2)}, 0.5, false},
        {"fewer plies", {Ply(3, 1.0, 45.0, 1)}, 0.5, false},
        {"layup attributes", base, 0.75, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PhysPropManager entries;
        entries.SetAgent(agent);
        entries.SetReusePolicy(0);
        entries.Add(1, "Layup", "Laminate Property", Attributes(), base, layup, false);
        Attributes otherLayup;
        otherLayup.SetDouble("Bottom Fiber Distance", c.bottomFiber);
        // The type and main attributes are the same throughout, so the plies and layup attributes
        // alone decide between reuse (1) and a new entry (2).
        EXPECT_EQ(c.reused ? 1 : 2, entries.Add(2, "Copy", "Laminate Property", Attributes(),
                                                c.plies, otherLayup, false));
    }
}

// --- Sending -------------------------------------------------------------------------------------

class PhysPropSendTest : public PhysPropAddTest {
  protected:
    PhysPropSendTest() {
        // This label is the largest in the host at the start, so a send with default offsets
        // numbers its properties from 10 upwards.
        builder.Physical("Existing", "Shell Property", 10);
        // Sending converts back from millimetres to SI.
        PelmorOrvia::UnitsConverter::Instance().SetSourceSystem(4);
        PelmorOrvia::UnitsConverter::Instance().SetTargetSystem(0);
    }

    // The host's physical property of that name, created by the send.
    Memhost::EntityRecord* Created(const std::string& name) {
        // The search covers every physical property in the FEM, including those a test built
        // itself, and returns the first with a matching name.
        for (Memhost::Key key : db->Entity(Fem()).Children("physicals")) {
            if (db->Entity(key).name == name) {
                return &db->Entity(key);
            }
        }
        // ADD_FAILURE does not end the test, so the caller still receives the null pointer.
        ADD_FAILURE() << "no host property " << name;
        return nullptr;
    }
    int HostCount() const {
        // The count includes the fixture's own property, so it is 1 before anything is sent.
        return static_cast<int>(db->Entity(Fem()).Children("physicals").size());
    }
    Memhost::ValueRecord& Stored(Memhost::Key table, const std::string& name) {
        // The name must already be in the table, because the index from Find is used directly.
        Memhost::PropertyTableRecord& record = db->Table(table);
        return record.values[static_cast<std::size_t>(record.Find(name))];
    }
};

TEST_F(PhysPropSendTest, NothingToSendAndNoHost) {
    // A null host gives -1 even though there are no entries to send.
    EXPECT_EQ(-1, manager.SendToORVIA(nullptr, ImportOffsets()));
    Journal();
    EXPECT_EQ(0, manager.SendToORVIA(HostPhysicals(), ImportOffsets()));
    // An empty manager succeeds early, without asking the host for its largest label.
    EXPECT_EQ(0, Calls("IPhysicalManager::GetMaxLabel"));
    EXPECT_EQ(1, HostCount());
}

TEST_F(PhysPropSendTest, PropertiesAreCreatedAboveTheLargestLabelWithTheirAttributes) {
    manager.Add(4, "", "Mass Property", Attributes(), false);
    manager.Add(2, "Plate", "Shell Property", Thickness(2.0), false);

    ASSERT_EQ(0, manager.SendToORVIA(HostPhysicals(), ImportOffsets()));

    // An empty name is replaced by the type and the entry id, here 4, not the host label. The
    // label is the largest existing one plus the id: 10 + 4 = 14, and 10 + 2 = 12 for the plate.
    Memhost::EntityRecord* mass = Created("Mass Property_4");
    ASSERT_NE(nullptr, mass);
    EXPECT_EQ("Mass Property", mass->typeName);
    EXPECT_EQ(14, mass->label);
    Memhost::EntityRecord* plate = Created("Plate");
    ASSERT_NE(nullptr, plate);
    EXPECT_EQ(12, plate->label);
    // 2.0 millimetres arrive as 0.002 metres.
    EXPECT_DOUBLE_EQ(0.002, Stored(plate->Table("main"), "element thickness").real);

    // The created objects are kept by id; the entries keep having no host object.
    EXPECT_EQ(mass->key, Memhost::Proxy::KeyOf(manager.GetCreatedPhysical(4).get()));
    EXPECT_EQ(plate->key, Memhost::Proxy::KeyOf(manager.GetCreatedPhysical(2).get()));
    EXPECT_EQ(nullptr, manager.GetCreatedPhysical(3));
    EXPECT_EQ(nullptr, manager.GetEntry(0).GetHost());
}

TEST_F(PhysPropSendTest, AnImportIntoTheModelUsesTheOffsetAndUniqueNames) {
    // The host already has a Plate and Plate_1 is reserved, so the first free name for the new
    // property is Plate_2.
    builder.Physical("Plate", "Shell Property", 11);
    db->Aids().ReserveName("Plate_1");
    manager.Add(2, "Plate", "Shell Property", Attributes(), false);
    manager.Add(3, "", "Solid Property", Attributes(), false);
    ImportOffsets offsets;
    offsets.SetOffsets(0, 0, 0, 100, 0);

    ASSERT_EQ(0, manager.SendToORVIA(HostPhysicals(), offsets));
    // With offsets set, the label is the offset plus the id, 100 + 2 = 102, and the host's largest
    // label is not used.
    EXPECT_EQ(102, Created("Plate_2")->label);
    EXPECT_EQ(103, Created("Solid Property_3")->label);

    // A negative offset counts as 0.
    PhysPropManager more;
    more.SetAgent(agent);
    more.Add(5, "Late", "Shell Property", Attributes(), false);
    // The label is then the bare id 5, although the host already holds labels above 100.
    offsets.physicalPropertyOffset = -50;
    ASSERT_EQ(0, more.SendToORVIA(HostPhysicals(), offsets));
    EXPECT_EQ(5, Created("Late")->label);
}

TEST_F(PhysPropSendTest, LaminatesSendTheirPliesAndLayupAttributes) {
    // The materials have to be loaded before the send, since the ply's material id 3 is resolved
    // to Carbon through them.
    LoadMaterials();
    Attributes layup;
    layup.SetDouble("Bottom Fiber Distance", 0.5);
    manager.Add(3, "Layup", "Laminate Property", Attributes(),
                {Ply(3, 1.0, 45.0, 1), Ply(0, 2.0, -45.0, 2), Ply(99, 0.5, 90.0, 3)}, layup, false);

    ASSERT_EQ(0, manager.SendToORVIA(HostPhysicals(), ImportOffsets()));

    Memhost::EntityRecord* created = Created("Layup");
    ASSERT_NE(nullptr, created);
    const std::vector<Memhost::Key>& plies = created->Children("plies");
    ASSERT_EQ(3u, plies.size());
    const struct {
        Memhost::Key material;
        double thickness;
        double angle;
        int label;
    } expected[] = {
        {Entity(EntityKind::Material, "Carbon"), 0.001, 45.0, 1},
        {0, 0.002, -45.0, 2},  // material id 0: no material
        {0, 0.0005, 90.0, 3},  // an id the material manager lacks: no material
    };
    // The host keeps the plies in the order they were added. Thicknesses are converted to metres,
    // while angles pass through unchanged.
    for (std::size_t i = 0; i < plies.size(); ++i) {
        const Memhost::EntityRecord& ply = db->Entity(plies[i]);
        EXPECT_EQ(expected[i].material, ply.Ref("material"));
        EXPECT_DOUBLE_EQ(expected[i].thickness, ply.Real("thickness"));
        EXPECT_DOUBLE_EQ(expected[i].angle, ply.Real("angle"));
        EXPECT_EQ(expected[i].label, ply.label);
    }
    EXPECT_DOUBLE_EQ(0.0005, Stored(created->Table("layup"), "Bottom Fiber Distance").real);
}

TEST_F(PhysPropSendTest, APlyWithoutMaterialIdFailsTheMaterialLookup) {
    LoadMaterials();
    // Unlike 0 or the unknown id 99, which send a ply without material, -1 raises an Invariant
    // instead of making the send return -1.
    manager.Add(3, "Layup", "Laminate Property", Attributes(), {Ply(-1, 1.0, 0.0, 1)}, Attributes(),
                false);
    EXPECT_THROW(manager.SendToORVIA(HostPhysicals(), ImportOffsets()), Pelmor::Invariant);
}

TEST_F(PhysPropSendTest, AHostRefusalStopsTheSendAndKeepsWhatWasCreated) {
    // The occurrence says which call of the operation is refused. Refusing the second create
    // leaves one object; refusing a laminate table leaves two, because the laminate itself already
    // exists by then.
    const struct {
        const char* operation;
        int occurrence;
        int created;  // host objects made by the send
    } cases[] = {
        {"IPhysicalManager::CreatePhysical", 2, 1},
        {"IPhysical::GetEditablePropertyTable", 1, 1},
        {"ILaminatePhysical::GetEditablePropertyTable", 1, 2},
        {"ILaminatePhysical::GetEditableLayupTable", 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        PhysPropManager entries;
        entries.SetAgent(agent);
        entries.Add(1, "", "Solid Property", Attributes(), false);
        entries.Add(2, "", "Laminate Property", Attributes(), {Ply(0, 1.0, 0.0, 1)}, Attributes(),
                    false);
        // Objects from earlier cases stay in the same database, so each case measures its own
        // increase.
        const int before = HostCount();
        db->Aids().InjectFailure(c.operation, c.occurrence);
        EXPECT_EQ(-1, entries.SendToORVIA(HostPhysicals(), ImportOffsets()));
        // The injected failure is removed so that it cannot affect the next case.
        db->Aids().ClearFailures();
        EXPECT_EQ(c.created, HostCount() - before);
        // In all four cases the laminate is either not created or not completed, so it is never
        // recorded.
        EXPECT_EQ(nullptr, entries.GetCreatedPhysical(2));
        // A property whose table the host refuses is created but not recorded.
        EXPECT_EQ(std::string(c.operation) != "IPhysical::GetEditablePropertyTable",
                  entries.GetCreatedPhysical(1) != nullptr);
    }
}

TEST_F(PhysPropSendTest, PliesNeedALaminateInTheHost) {
    manager.Add(1, "Odd", "Shell Property", Attributes(), {Ply(0, 1.0, 0.0, 1)}, Attributes(),
                false);
    EXPECT_EQ(-1, manager.SendToORVIA(HostPhysicals(), ImportOffsets()));
    // The host object is made before its plies are tried, so it remains after the failed send but
    // is not recorded under its id.
    EXPECT_NE(nullptr, Created("Odd"));
    EXPECT_EQ(nullptr, manager.GetCreatedPhysical(1));
}

TEST_F(PhysPropSendTest, TheAgentWritesReferencesToCreatedProperties) {
    // Both references start at Existing, so a reference the agent leaves alone can be told from
    // one it writes.
    builder.Physical("Holder", "Solid Property", 1)
        .SetRef("created", EntityKind::Physical, "Existing")
        .SetRef("unknown", EntityKind::Physical, "Existing");
    manager.Add(4, "", "Mass Property", Attributes(), false);
    // The send has to come first, because the reference to id 4 resolves to the host object it
    // creates.
    ASSERT_EQ(0, manager.SendToORVIA(HostPhysicals(), ImportOffsets()));

    Attributes references;
    references.SetPhysProp("created", 4, false);
    references.SetPhysProp("unknown", 5, false);
    const Memhost::Key table = Record(EntityKind::Physical, "Holder").Table("main");
    agent->SendToORVIA(references, std::make_shared<Memhost::MemPropertyTable>(db, table));

    EXPECT_EQ(Created("Mass Property_4")->key, Stored(table, "created").ref);
    // No property with id 5 was sent, so the agent leaves the old reference in place rather than
    // clearing it.
    EXPECT_EQ(Entity(EntityKind::Physical, "Existing"), Stored(table, "unknown").ref);
}

}  // namespace
