/*
 * Checks how a MaterialManager loads host materials, numbers and finds them, reads their
 * properties in converted units and sends them back, all against an in-memory host. The builder
 * writes records into a shared database, the FEM and SIM proxies expose them, and
 * InitializeFromORVIA turns them into entries that are read through MaterialIterator cursors.
 * Property reads are answered from an entry's cached values or from its host property table, and
 * the host's journal counts the calls to tell the two apart. Records must exist before loading,
 * and the journal or an injected failure must be set before the call it concerns. The units
 * converter is process-wide, so the fixture sets it for each test and destroys it afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CaughtException.h"
#include "caeapi/Caeapi.h"
#include "memhost/HostBuilder.h"
#include "memhost/MemMaster.h"
#include "memhost/ValueKind.h"
#include "memhost/ValueRecord.h"
#include "memhost/proxies/MemMaterial.h"
#include "memhost/proxies/MemPropertyTable.h"
#include "pelmor_api/attributes/AttOrviaAgent.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/errors/UnknownProperty.h"
#include "pelmor_api/properties/Material.h"
#include "pelmor_api/properties/MaterialIterator.h"
#include "pelmor_api/properties/MaterialManager.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/units/UnitsConverter.h"
#include "pelmor_api/values/FieldVariable.h"
#include "pelmor_api/values/Table.h"

using Memhost::EntityKind;
using Memhost::Key;
using Memhost::ValueKind;
using PelmorOrvia::AttOrviaAgent;
using PelmorOrvia::Attributes;
using PelmorOrvia::ImportOffsets;
using PelmorOrvia::Material;
using PelmorOrvia::MaterialIterator;
using PelmorOrvia::MaterialManager;
using Points = PelmorOrvia::Material::Points;

namespace {

struct Thrown {
    std::string title;
    std::string argument;
};

// The title holds the message and the argument the offending name or id, so tests can compare the
// two separately.
Thrown Failure(const std::function<void()>& call) {
    const CaughtException caught = CatchException(call);
    return {caught.title, caught.argument};
}

// A host with a FEM and a SIM; materials of the FEM come from the builder, those of the SIM from
// SimMaterial. Host values are converted from SI to millimetres, so lengths grow by 1000.
class MaterialManagerTest : public ::testing::Test {
  protected:
    MaterialManagerTest() {
        builder.Fem("plate_fem1.fem").Sim("plate_sim1.sim");
        // The host hands out a raw pointer that the caller owns, hence the smart pointers for both
        // the FEM and the SIM.
        fem.reset(master.GetWorkFem());
        sim.reset(master.GetWorkSim());
        // Both systems must be set before a value is read. With source 0 and target 4 a host
        // length of 2.0 reads as 2000.0.
        PelmorOrvia::UnitsConverter::Instance().SetSourceSystem(0);
        PelmorOrvia::UnitsConverter::Instance().SetTargetSystem(4);
        // The link goes both ways: the agent turns material ids into host materials and back
        // through the manager, and the manager has the agent for its property values.
        agent->SetMaterialManager(&manager);
        manager.SetAgent(agent);
    }
    // The converter outlives the fixture object, so without this call the units chosen here would
    // carry over into later tests.
    ~MaterialManagerTest() override { PelmorOrvia::UnitsConverter::Destroy(); }

    std::shared_ptr<const Tarvik::Caeapi::IMaterialManager> FemMaterials() const {
        return std::shared_ptr<const Tarvik::Caeapi::IMaterialManager>(fem->GetMaterialManager());
    }
    std::shared_ptr<const Tarvik::Caeapi::IMaterialManager> SimMaterials() const {
        return std::shared_ptr<const Tarvik::Caeapi::IMaterialManager>(sim->GetMaterialManager());
    }
    std::shared_ptr<Tarvik::Caeapi::IMaterialManager> Editable() const {
        return std::shared_ptr<Tarvik::Caeapi::IMaterialManager>(fem->GetEditableMaterialManager());
    }
    // The record goes straight into the SIM's list of children, because the builder puts its
    // materials into the FEM. This makes it possible to give both owners a material with the same
    // name and label.
    Key SimMaterial(const std::string& name, int label) {
        Memhost::EntityRecord record;
        record.kind = EntityKind::Material;
        record.name = name;
        record.typeName = "IsotropicMaterial";
        record.label = label;
        return db->AddChild(builder.Find(EntityKind::Sim, "plate_sim1.sim"), "materials", record);
    }
    // The host material of a key, as the host hands it out.
    std::shared_ptr<Tarvik::Caeapi::IMaterial> HostMaterial(Key key) const {
        // A new proxy is made on each call, so tests cannot compare pointers. Two proxies with the
        // same key count as the same material through IsSame.
        return std::make_shared<Memhost::MemMaterial>(db, key);
    }
    // The host materials of the FEM: (label, name) in host order.
    std::vector<std::pair<int, std::string>> HostLabels() const {
        // The records are read from the database and not through the manager, so the result shows
        // what has really arrived in the host.
        std::vector<std::pair<int, std::string>> labels;
        for (Key key :
             db->Entity(builder.Find(EntityKind::Fem, "plate_fem1.fem")).Children("materials")) {
            labels.emplace_back(db->Entity(key).label, db->Entity(key).name);
        }
        return labels;
    }
    std::vector<int> Ids() {
        std::vector<int> ids;
        for (MaterialIterator it(manager); !it.Done(); it.Next()) {
            ids.push_back(it.GetId());
        }
        return ids;
    }
    Memhost::TestAids& Aids() { return db->Aids(); }
    int Calls(const std::string& operation) { return Aids().CountInJournal(operation); }

    Memhost::HostBuilder builder;
    // The order of declaration matters here: the database comes from the builder above and the
    // master is constructed from the database. As all of them share it, records added later are
    // visible to later loads.
    std::shared_ptr<Memhost::HostDb> db = builder.Db();
    Memhost::MemMaster master{db};
    std::unique_ptr<Tarvik::Caeapi::IFem> fem;
    std::unique_ptr<Tarvik::Caeapi::ISim> sim;
    std::shared_ptr<AttOrviaAgent> agent = std::make_shared<AttOrviaAgent>();
    MaterialManager manager;
};

// --- Loading and numbering -----------------------------------------------------------------------

TEST_F(MaterialManagerTest, SimBatchIsPrefixedAndItsRepeatedLabelRenumbered) {
    // Label 5 is used by a Steel in the FEM and again by one in the SIM. The FEM is loaded first
    // and keeps it; the SIM's Steel gets the largest label plus one, 5 + 1 = 6. Rubber's label 3
    // is free and stays.
    builder.Material("Steel", "IsotropicMaterial", 5).Material("Alu", "IsotropicMaterial", 2);
    SimMaterial("Steel", 5);
    SimMaterial("Rubber", 3);

    ASSERT_EQ(0, manager.InitializeFromORVIA(FemMaterials()));
    EXPECT_EQ((std::vector<int>{2, 5}), Ids());
    // A second load adds to the first and does not replace it, and the combined list is sorted
    // again afterwards.
    ASSERT_EQ(0, manager.InitializeFromORVIA(SimMaterials()));
    EXPECT_TRUE(manager.IsSorted());

    std::vector<std::pair<int, std::string>> loaded;
    for (MaterialIterator it(manager); !it.Done(); ++it) {
        loaded.emplace_back(it.GetId(), it.GetName());
        EXPECT_EQ("IsotropicMaterial", it.GetType());
    }
    EXPECT_EQ((std::vector<std::pair<int, std::string>>{
                  {2, "Alu"}, {3, "SIM::Rubber"}, {5, "Steel"}, {6, "SIM::Steel"}}),
              loaded);
    // The FEM material keeps label 5.
    MaterialIterator steel = manager.Find(5);
    ASSERT_FALSE(steel.Done());
    EXPECT_EQ("Steel", steel.GetName());
    // Name and label alone would not tell the two Steels apart reliably, so the entry is also
    // checked to be bound to the FEM's host object.
    EXPECT_TRUE(steel.GetOrviaMaterial()->IsSame(
        HostMaterial(builder.Find(EntityKind::Material, "Steel")).get()));
    EXPECT_EQ(6, manager.GetMaxId());
}

TEST_F(MaterialManagerTest, LoadingSkipsEmptyAnswersAndRefusesAnEmptyHandle) {
    builder.Material("A", "IsotropicMaterial", 1)
        .Material("B", "IsotropicMaterial", 2)
        .Material("C", "OrthotropicMaterial", 3);
    // An empty handle is an error and leaves the manager empty, unlike an empty answer for one
    // material, which is passed over below with the result still 0.
    EXPECT_EQ(-1, manager.InitializeFromORVIA(nullptr));
    EXPECT_EQ(0, manager.NumMaterials());

    // The second GetMaterial call answers with nothing, which drops B. The ids 1 and 3 show that
    // an id comes from the host's label and not from the position in the list.
    Aids().InjectFailure("IMaterialManager::GetMaterial", 2);
    ASSERT_EQ(0, manager.InitializeFromORVIA(FemMaterials()));
    EXPECT_EQ((std::vector<int>{1, 3}), Ids());
    EXPECT_EQ("OrthotropicMaterial", manager.Find(3).GetType());
}

TEST_F(MaterialManagerTest, SortRenumbersRepeatsAboveTheLargestId) {
    // In the first row the largest id is 9, so the two repeats of 7 become 10 and 11. In the
    // second row it is 3, and the three repeats take 4, 5 and 6. Ids without a repeat are left as
    // they are.
    const struct {
        std::vector<int> ids;
        std::vector<int> sorted;
    } cases[] = {
        {{7, 7, 7, 9}, {7, 9, 10, 11}},
        {{3, 3, 1, 1, 1}, {1, 3, 4, 5, 6}},
        {{4, 2, 8}, {2, 4, 8}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        MaterialManager materials;
        for (std::size_t i = 0; i < c.ids.size(); ++i) {
            // The check for existing ids is switched off, as it would refuse the repeats that Sort
            // is meant to resolve.
            materials.Add("IsotropicMaterial", c.ids[i], "M" + std::to_string(i), Attributes(), {},
                          false);
        }
        EXPECT_FALSE(materials.IsSorted());
        materials.Sort();
        std::vector<int> ids;
        for (MaterialIterator it(materials); !it.Done(); it.Next()) {
            ids.push_back(it.GetId());
        }
        EXPECT_EQ(c.sorted, ids);
        // An empty manager does not report itself as sorted, even straight after Sort.
        EXPECT_EQ(!c.ids.empty(), materials.IsSorted());
    }

    // Of three materials with id 7 the first keeps it; the others follow in order.
    MaterialManager materials;
    for (const char* name : {"first", "second", "third"}) {
        materials.Add("IsotropicMaterial", 7, name, Attributes(), {}, false);
    }
    // The 9 is added last, yet the repeats of 7 start at 10 and not at 8: new ids are counted from
    // the largest id of the whole list, so they cannot meet one that is in use.
    materials.Add("IsotropicMaterial", 9, "nine", Attributes(), {}, false);
    materials.Sort();
    EXPECT_EQ("first", materials.GetMaterialName(7));
    EXPECT_EQ("second", materials.GetMaterialName(10));
    EXPECT_EQ("third", materials.GetMaterialName(11));
}

// --- Adding and finding ----------------------------------------------------------------------

TEST_F(MaterialManagerTest, AddCutsNamesLongerThanThirtyCharacters) {
    const std::string thirtyFive = "ABCDEFGHIJKLMNOPQRSTUVWXYZ123456789";
    const std::string thirty = thirtyFive.substr(0, 30);
    // A name over thirty characters is shortened to make room for an underscore and its id. For id
    // 12 the suffix takes three characters, so 27 of the name remain; for id 5 it takes two and 28
    // remain. Exactly thirty characters are left untouched.
    const struct {
        std::string name;
        int id;
        std::string stored;
    } cases[] = {
        {thirtyFive, 12, thirtyFive.substr(0, 27) + "_12"},
        {thirty, 13, thirty},
        {thirty + "X", 5, thirty.substr(0, 28) + "_5"},
        {"Steel", 14, "Steel"},
    };
    for (const auto& c : cases) {
        manager.Add("IsotropicMaterial", c.id, c.name, Attributes(), {}, true);
        EXPECT_EQ(c.stored, manager.GetMaterialName(c.id));
        EXPECT_LE(manager.GetMaterialName(c.id).size(), 30u);
    }
}

TEST_F(MaterialManagerTest, AddWithCheckRefusesAnExistingIdAndCopiesTheValues) {
    Attributes attributes;
    attributes.SetDouble("YoungsModulus", 210000.0);
    manager.Add("OrthotropicMaterial", 12, "Ply", attributes, {{"Curve", {{1.0, 2.0}}}}, true);

    // The refusal must come before anything is stored, which the count of one afterwards confirms.
    const Thrown thrown =
        Failure([&] { manager.Add("IsotropicMaterial", 12, "Other", Attributes(), {}, true); });
    EXPECT_EQ("Add: Material already exists", thrown.title);
    EXPECT_EQ("12", thrown.argument);
    EXPECT_EQ(1, manager.NumMaterials());

    // The importer adds without the check.
    manager.Add("IsotropicMaterial", 12, "Other", Attributes(), {}, false);
    EXPECT_EQ(2, manager.NumMaterials());

    // Two entries now have id 12. The list is unsorted, so Find scans it from the front and
    // returns the one added first.
    MaterialIterator ply = manager.Find(12);
    EXPECT_EQ("Ply", ply.GetName());
    EXPECT_EQ("OrthotropicMaterial", ply.GetType());
    // Values handed to Add are returned as given. The conversion to millimetres applies to values
    // read from the host.
    EXPECT_DOUBLE_EQ(210000.0, ply.GetConstant("YoungsModulus"));
    EXPECT_EQ((Points{{1.0, 2.0}}), ply.GetPropertyTable("Curve"));
    EXPECT_EQ(nullptr, ply.GetOrviaMaterial());
    EXPECT_FALSE(ply.IsUsed());
    EXPECT_EQ("", ply.GetSecondName());
}

TEST_F(MaterialManagerTest, FindScansUntilSortedAndNeverSorts) {
    EXPECT_EQ(0, manager.GetMaxId());
    EXPECT_TRUE(manager.Find(1).Done());
    for (int id : {9, 3, 6}) {
        manager.Add("IsotropicMaterial", id, "M" + std::to_string(id), Attributes(), {}, true);
    }
    EXPECT_EQ(9, manager.GetMaxId());
    EXPECT_EQ(3, manager.Find(3).GetId());
    // The index is the position in the order of adding, 9, 3, 6, so id 3 sits at 1.
    EXPECT_EQ(1, manager.Find(3).GetIndex());
    EXPECT_TRUE(manager.Find(4).Done());
    // Lookups must not reorder the list, since cursors remember their place as an index and would
    // suddenly stand on another material.
    EXPECT_FALSE(manager.IsSorted());

    manager.Sort();
    for (int id : {3, 6, 9}) {
        EXPECT_EQ(id, manager.Find(id).GetId()) << id;
        EXPECT_EQ("M" + std::to_string(id), manager.GetMaterialName(id));
    }
    // These ids lie below the smallest, in a gap and above the largest, which are the places where
    // a lookup in a sorted list can miss.
    for (int id : {0, 4, 10}) {
        EXPECT_TRUE(manager.Find(id).Done()) << id;
        EXPECT_EQ("", manager.GetMaterialName(id)) << id;
    }
    EXPECT_EQ(9, manager.GetMaxId());
    // A negative id breaks a precondition and throws, whereas an unknown id from zero upwards
    // gives a cursor that is done.
    EXPECT_THROW(manager.Find(-1), Pelmor::Invariant);

    // Appending clears the sorted state again; Find still reaches the appended material.
    manager.Append(Material("IsotropicMaterial", 1, "Appended", Attributes(), {}));
    EXPECT_FALSE(manager.IsSorted());
    EXPECT_EQ("Appended", manager.Find(1).GetName());
}

TEST_F(MaterialManagerTest, FindOrviaMaterialMatchesTheHostObject) {
    builder.Material("Steel", "IsotropicMaterial", 5).Material("Alu", "IsotropicMaterial", 2);
    const Key steel = builder.Find(EntityKind::Material, "Steel");
    const Key alu = builder.Find(EntityKind::Material, "Alu");
    ASSERT_EQ(0, manager.InitializeFromORVIA(FemMaterials()));
    // A module-made namesake has no host object; a second entry bound to Steel comes later.
    manager.Add("IsotropicMaterial", 1, "Steel", Attributes(), {}, true);
    // Two entries now stand for the same host object, with ids 5 and 9. The search must return the
    // one that comes first in the list, which is 5.
    manager.Append(Material(HostMaterial(steel), 9, 0));
    EXPECT_EQ("Steel", manager.GetMaterialName(9));

    EXPECT_EQ(5, manager.FindOrviaMaterial(HostMaterial(steel)));
    EXPECT_EQ(2, manager.FindOrviaMaterial(HostMaterial(alu)));
    // This material shares label 5 with Steel but is another host object, so matching by label
    // would wrongly give 5.
    EXPECT_EQ(-1, manager.FindOrviaMaterial(HostMaterial(SimMaterial("Elsewhere", 5))));
    // An empty handle must not match the module-made entry with id 1, which has no host object
    // either.
    EXPECT_EQ(-1, manager.FindOrviaMaterial(nullptr));
}

// --- Cursor ------------------------------------------------------------------------------------

TEST_F(MaterialManagerTest, CursorWalksAndRefusesReadsAtTheEnd) {
    builder.Material("Steel", "IsotropicMaterial", 1).Material("Unused", "IsotropicMaterial", 2);
    db->Entity(builder.Find(EntityKind::Material, "Steel")).texts["secondName"] = "S355";
    db->Entity(builder.Find(EntityKind::Material, "Unused")).flags["used"] = false;
    ASSERT_EQ(0, manager.InitializeFromORVIA(FemMaterials()));

    MaterialIterator it(manager);
    EXPECT_EQ("S355", it.GetSecondName());
    EXPECT_TRUE(it.IsUsed());
    it.Next();
    EXPECT_EQ(1, it.GetIndex());
    EXPECT_FALSE(it.IsUsed());
    // A copy keeps its own position: it stays on the second material while the original moves on
    // to the end.
    MaterialIterator copy = it;
    it.Next();
    // The cursor is at the end already, and a further Next leaves it there.
    it.Next();
    EXPECT_TRUE(it.Done());
    EXPECT_FALSE(copy.Done());
    // At the end the host object and the used flag still have a neutral answer, while index, id,
    // name and property reads throw.
    EXPECT_EQ(nullptr, it.GetOrviaMaterial());
    EXPECT_FALSE(it.IsUsed());
    for (const auto& read : std::vector<std::function<void()>>{
             [&] { it.GetIndex(); }, [&] { it.GetId(); }, [&] { it.GetName(); },
             [&] { it.GetConstant("YoungsModulus"); }, [&] { it.GetInteger("Count"); }}) {
        EXPECT_EQ("Invalid MaterialIterator for attribute access", Failure(read).title);
    }
    it.Rewind();
    EXPECT_EQ(1, it.GetId());
    // An index equal to the number of materials is allowed when a cursor is constructed and means
    // the end.
    EXPECT_TRUE(MaterialIterator(manager, 2).Done());
}

TEST_F(MaterialManagerTest, CacheAndOrviaptCheckTheIndexAndAskTheHostEveryTime) {
    builder.Material("Steel", "IsotropicMaterial", 1).Set("YoungsModulus", 2.0, "Length");
    ASSERT_EQ(0, manager.InitializeFromORVIA(FemMaterials()));
    manager.Add("IsotropicMaterial", 2, "Made", Attributes(), {}, true);

    // The manager holds two materials, so the valid indices are 0 and 1. Here the index is what is
    // wrong, whereas the next call has a valid index and a bad cache number.
    EXPECT_EQ("MaterialManager::cache index 2 out of range 2",
              Failure([&] { manager.cache(2, 1); }).title);
    const Thrown badNumber = Failure([&] { manager.cache(0, 1); });
    EXPECT_EQ("Invalid cacheNum for MaterialManager::cache", badNumber.title);
    EXPECT_EQ("1", badNumber.argument);
    EXPECT_EQ("MaterialManager::orviapt index out of range",
              Failure([&] { manager.orviapt("YoungsModulus", -1); }).title);

    // A material without a host object and a property the host does not hold both give null. Just
    // the index is enforced with an exception.
    EXPECT_EQ(nullptr, manager.orviapt("YoungsModulus", 1));
    EXPECT_EQ(nullptr, manager.orviapt("Missing", 0));

    Aids().SetJournal(true);
    MaterialIterator steel = manager.Find(1);
    steel.HasProperty("YoungsModulus");
    EXPECT_NE(nullptr, manager.orviapt("YoungsModulus", 0));
    EXPECT_NE(nullptr, manager.orviapt("YoungsModulus", 0));
    // One table for the material's own queries, one per orviapt call.
    EXPECT_EQ(3, Calls("IMaterial::GetPropertyTable"));
}

// --- Constant and tabled properties ----------------------------------------------------------

class MaterialPropertyTest : public MaterialManagerTest {
  protected:
    MaterialPropertyTest() {
        // The four numbers fill the table row by row, giving the points (1, 2) and (3, 4) before
        // conversion.
        builder.FieldTable("Curve", {{"x", "Length"}}, {{"y", "Length"}}, {1.0, 2.0, 3.0, 4.0});
        builder.Material("Steel", "IsotropicMaterial", 1)
            .Set("YoungsModulus", 2.0, "Length")
            .Property("Conductivity", {ValueKind::MaterialProp}, "Length")
            .Property("ScalarOnly", {ValueKind::ScalarField}, "Length")
            .Property("FieldOnly", {ValueKind::ScalarField}, "Length")
            .Property("BlankScalar", {ValueKind::ScalarField}, "Length")
            .Property("DoubleOnly", {ValueKind::Double}, "Length")
            .Property("BlankDouble", {ValueKind::Double}, "Length")
            .Set("Count", 3)
            .Property("NoCount", {ValueKind::Integer})
            .Property("CurveField", {ValueKind::Field})
            .Property("NoCurveField", {ValueKind::Field})
            .Set("Label", "steel");
        builder.Value("CurveField").field = builder.Find(EntityKind::FieldTable, "Curve");
        Memhost::ValueRecord& points = builder.Value("Conductivity");
        points.arguments = {10.0, 20.0};
        points.reals = {1.0, 2.0};
        // Filling in the numbers is not enough: a value still marked as null counts as blank, so
        // the mark has to be cleared for the scalar, field and double entries too.
        points.isNull = false;
        builder.Value("ScalarOnly").real = 0.25;
        builder.Value("ScalarOnly").isNull = false;
        builder.Value("FieldOnly").field = builder.Find(EntityKind::FieldTable, "Curve");
        builder.Value("FieldOnly").isNull = false;
        builder.Value("DoubleOnly").real = 0.5;
        builder.Value("DoubleOnly").isNull = false;
        // Loading comes after the last record is written, and the journal is switched on after
        // loading, so the tests count just their own reads. EXPECT is used because ASSERT macros
        // cannot be used in a constructor.
        EXPECT_EQ(0, manager.InitializeFromORVIA(FemMaterials()));
        Aids().SetJournal(true);
    }

    MaterialIterator Steel() { return manager.Find(1); }
};

TEST_F(MaterialPropertyTest, PropertyKindsOfHostValues) {
    // Kind 0 means no value, 1 a single value and 2 a table. A scalar field can be either of the
    // last two, depending on whether it holds a number or a field. PoissonsRatio is held by the
    // material but blank, while PoissonRatio is not held at all; both give 0.
    const struct {
        const char* name;
        int kind;
    } cases[] = {
        {"YoungsModulus", 1},
        {"PoissonsRatio", 0},
        {"Conductivity", 2},
        {"ScalarOnly", 1},
        {"FieldOnly", 2},
        {"BlankScalar", 0},
        {"DoubleOnly", 1},
        {"BlankDouble", 0},
        {"Count", 1},
        {"NoCount", 0},
        {"CurveField", 2},
        {"NoCurveField", 0},
        // Not held by the material: absent, as a blank one.
        {"Missing", 0},
        {"PoissonRatio", 0},
    };
    MaterialIterator steel = Steel();
    for (const auto& c : cases) {
        EXPECT_EQ(c.kind, steel.GetPropertyKind(c.name)) << c.name;
    }
    // A name held as something that is no material property is no kind at all.
    const Thrown thrown = Failure([&] { steel.GetPropertyKind("Label"); });
    EXPECT_EQ("Null material property", thrown.title);
    EXPECT_EQ("Label", thrown.argument);
    // The host property table is fetched once and kept.
    EXPECT_EQ(1, Calls("IMaterial::GetPropertyTable"));
}

TEST_F(MaterialPropertyTest, CachedValuesAndTablesDecideTheKindWithoutTheHost) {
    Attributes attributes;
    // This number marks a blank value: a cached double or integer equal to it gives kind 0, while
    // 5.0 and 3 give kind 1.
    attributes.SetDouble("BlankDouble", -777777.0);
    attributes.SetDouble("Double", 5.0);
    attributes.SetInteger("BlankInteger", -777777);
    attributes.SetInteger("Integer", 3);
    attributes.SetString("Text", "x");
    // The table is empty, so its presence alone decides for kind 2.
    PelmorOrvia::Table table;
    attributes.SetTable("TableAttribute", &table);
    manager.Add("IsotropicMaterial", 2, "Made", attributes, {{"Listed", {{0.0, 1.0}}}}, true);

    MaterialIterator made = manager.Find(2);
    const struct {
        const char* name;
        int kind;
    } cases[] = {{"BlankDouble", 0}, {"Double", 1},         {"BlankInteger", 0},
                 {"Integer", 1},     {"TableAttribute", 2}, {"Listed", 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.kind, made.GetPropertyKind(c.name)) << c.name;
    }
    // A cached text decides nothing; the material has no host object to ask.
    EXPECT_EQ("Null material", Failure([&] { made.GetPropertyKind("Text"); }).title);
    EXPECT_EQ("Null material", Failure([&] { made.GetConstant("Missing"); }).title);
    EXPECT_EQ("Null material", Failure([&] { made.GetPropertyTable("Missing"); }).title);
    // GetConstant returns a cached blank as it stands and does not throw, so a caller has to ask
    // for the kind first to tell it from a real value.
    EXPECT_DOUBLE_EQ(-777777.0, made.GetConstant("BlankDouble"));
}

TEST_F(MaterialPropertyTest, HostWithoutPropertyTable) {
    Aids().InjectFailure("IMaterial::GetPropertyTable", 1);
    MaterialIterator steel = Steel();
    EXPECT_FALSE(steel.HasProperty("YoungsModulus"));
    // An injected failure is used up by one call, so it is set again. The same missing table makes
    // HasProperty answer false but makes GetPropertyKind throw.
    Aids().InjectFailure("IMaterial::GetPropertyTable", 1);
    EXPECT_EQ("Null material property table",
              Failure([&] { steel.GetPropertyKind("YoungsModulus"); }).title);
    // Nothing was kept: the next query fetches the table.
    EXPECT_TRUE(steel.HasProperty("YoungsModulus"));
}

TEST_F(MaterialPropertyTest, ConstantsAreConvertedAndCachedExceptScalarFields) {
    MaterialIterator steel = Steel();
    EXPECT_DOUBLE_EQ(2000.0, steel.GetConstant("YoungsModulus"));
    EXPECT_DOUBLE_EQ(2000.0, steel.GetConstant("YoungsModulus"));
    EXPECT_DOUBLE_EQ(500.0, steel.GetConstant("DoubleOnly"));
    EXPECT_DOUBLE_EQ(500.0, steel.GetConstant("DoubleOnly"));
    // Four reads of two properties cost two host reads, as the second read of each is served from
    // the cache.
    EXPECT_EQ(2, Calls("IPropertyTable::GetValue"));
    // The cache holds the converted number. Converting on the way out as well would multiply by
    // 1000 twice.
    EXPECT_DOUBLE_EQ(2000.0, manager.cache(0, 0).GetDouble("YoungsModulus"));

    EXPECT_DOUBLE_EQ(250.0, steel.GetConstant("ScalarOnly"));
    EXPECT_DOUBLE_EQ(250.0, steel.GetConstant("ScalarOnly"));
    // Both reads of the scalar field went to the host, which raises the count from 2 to 4.
    EXPECT_EQ(4, Calls("IPropertyTable::GetValue"));
    EXPECT_FALSE(manager.cache(0, 0).Has("ScalarOnly"));

    // These properties are held as material values but are tables or blank, so the message differs
    // from the one for names that give no such value at all.
    for (const char* name : {"Conductivity", "FieldOnly", "BlankScalar", "BlankDouble"}) {
        const Thrown thrown = Failure([&] { steel.GetConstant(name); });
        EXPECT_EQ("Material property is not constant", thrown.title) << name;
        EXPECT_EQ(name, thrown.argument);
    }
    // Count has kind 1 like a constant, but it is an integer, and GetConstant does not read those.
    // Kind 1 alone therefore does not promise that GetConstant works.
    for (const char* name : {"Label", "Count", "Missing"}) {
        EXPECT_EQ("Null material property", Failure([&] { steel.GetConstant(name); }).title)
            << name;
    }
}

TEST_F(MaterialPropertyTest, TablesConvertDependentValuesAndAreReadOnce) {
    MaterialIterator steel = Steel();
    // The arguments 10 and 20 stay as they are, and just the dependent values grow, 1.0 to 1000.0
    // and 2.0 to 2000.0.
    const Points expected = {{10.0, 1000.0}, {20.0, 2000.0}};
    EXPECT_EQ(expected, steel.GetPropertyTable("Conductivity"));
    EXPECT_EQ(expected, steel.GetPropertyTable("Conductivity"));
    EXPECT_EQ(1, Calls("IMaterialPropValue::GetNumPoints"));
    EXPECT_EQ(1, Calls("IPropertyTable::GetValue"));
    // Once the points are kept with the material, asking for presence and kind needs no further
    // host read, so the count stays at 1.
    EXPECT_TRUE(steel.HasProperty("Conductivity"));
    EXPECT_EQ(2, steel.GetPropertyKind("Conductivity"));
    EXPECT_EQ(1, Calls("IPropertyTable::GetValue"));

    // A field is converted in both columns and read again on every query.
    const Points field = {{1000.0, 2000.0}, {3000.0, 4000.0}};
    EXPECT_EQ(field, steel.GetPropertyTable("FieldOnly"));
    EXPECT_EQ(field, steel.GetPropertyTable("FieldOnly"));
    EXPECT_EQ(2, Calls("IScalarFieldValue::GetField"));

    // The message names a property that is held but is no table, even for the text in Label. A
    // name that is not held gets the other message below.
    for (const char* name : {"YoungsModulus", "ScalarOnly", "Label", "DoubleOnly"}) {
        const Thrown thrown = Failure([&] { steel.GetPropertyTable(name); });
        EXPECT_EQ("Material property is not a table", thrown.title) << name;
        EXPECT_EQ(name, thrown.argument);
    }
    EXPECT_EQ("Null material property", Failure([&] { steel.GetPropertyTable("Missing"); }).title);
}

TEST_F(MaterialPropertyTest, CachedTableAttributeGivesItsFirstColumns) {
    const int length = PelmorOrvia::FindQuantityByName("Length");
    // The rows are given with x = 3 before x = 1 and with two dependent columns. The points come
    // out in ascending x, pair x with y and leave z out.
    PelmorOrvia::Table table(
        "Curve", {PelmorOrvia::FieldVariable("x", length)},
        {PelmorOrvia::FieldVariable("y", length), PelmorOrvia::FieldVariable("z", length)},
        {{3.0}, {1.0}}, {{30.0, 300.0}, {10.0, 100.0}}, 0, 1);
    Attributes attributes;
    attributes.SetTable("Curve", &table);
    manager.Add("IsotropicMaterial", 2, "Made", attributes, {}, true);
    // The values of a cached table are taken as already converted: 10 stays 10 although both
    // columns are lengths.
    EXPECT_EQ((Points{{1.0, 10.0}, {3.0, 30.0}}), manager.Find(2).GetPropertyTable("Curve"));
}

TEST_F(MaterialPropertyTest, HasPropertyNeverThrows) {
    MaterialIterator steel = Steel();
    EXPECT_TRUE(steel.HasProperty("YoungsModulus"));
    // The property is blank but held, and being held is what counts here.
    EXPECT_TRUE(steel.HasProperty("PoissonsRatio"));
    EXPECT_FALSE(steel.HasProperty("Missing"));

    Attributes attributes;
    attributes.SetDouble("Cached", 1.0);
    // A listed table without points still counts as held.
    manager.Add("IsotropicMaterial", 2, "Made", attributes, {{"Listed", {}}}, true);
    MaterialIterator made = manager.Find(2);
    EXPECT_TRUE(made.HasProperty("Cached"));
    EXPECT_TRUE(made.HasProperty("Listed"));
    // The material has no host object to ask, which makes GetPropertyKind throw "Null material"
    // but gives a plain false here.
    EXPECT_FALSE(made.HasProperty("YoungsModulus"));
}

TEST_F(MaterialPropertyTest, TypedGettersReadTheCursorsMaterial) {
    builder.Material("Alu", "IsotropicMaterial", 2).Set("Count", 4);
    // The fixture's manager was loaded before Alu was added, so a second manager is loaded to see
    // both. It needs the agent set for itself.
    MaterialManager materials;
    materials.SetAgent(agent);
    ASSERT_EQ(0, materials.InitializeFromORVIA(FemMaterials()));
    MaterialIterator steel = materials.Find(1);
    MaterialIterator alu = materials.Find(2);

    // Two cursors are open on one manager, and each must read the values of its own material and
    // not those of the one used last.
    EXPECT_EQ(3, steel.GetInteger("Count"));
    EXPECT_EQ(4, alu.GetInteger("Count"));
    // The count is remembered instead of written as a number, so the check holds however many host
    // reads the lines above needed.
    const int reads = Calls("IPropertyTable::GetValue");
    EXPECT_EQ(3, steel.GetInteger("Count"));
    EXPECT_EQ(reads, Calls("IPropertyTable::GetValue"));
    EXPECT_EQ(2, steel.GetTable("FieldOnly").NumRows());
    // An unknown name throws its own exception type in the typed getters, where GetConstant
    // reports "Null material property".
    EXPECT_THROW(steel.GetDoubleArray("Missing"), PelmorOrvia::UnknownProperty);
    // Alu's count is cached as an integer now.
    EXPECT_EQ("Incompatible attribute type for RowColTable",
              Failure([&] { alu.GetRowColTable("Count"); }).title);
    // Label has not been read before, so nothing is cached, and the refusal comes with another
    // message than for the integer cached for Alu.
    EXPECT_EQ("No RowColTable property", Failure([&] { steel.GetRowColTable("Label"); }).title);
}

// --- Sending ---------------------------------------------------------------------------------

class MaterialSendTest : public MaterialManagerTest {
  protected:
    MaterialSendTest() {
        // Values go to the host as they are.
        PelmorOrvia::UnitsConverter::Instance().SetTargetSystem(0);
        // The agent needs the editable manager to look up a host material by name, which it does
        // for entries that have no host object of their own.
        agent->SetOrviaMaterialManager(Editable());
    }

    ImportOffsets Existing(int allOthers) const {
        ImportOffsets offsets;
        offsets.importToExisting = true;
        offsets.allOthersOffset = allOthers;
        return offsets;
    }
};

TEST_F(MaterialSendTest, EmptyHandleAndNothingToSend) {
    EXPECT_EQ(-1, manager.SendToORVIA(nullptr, ImportOffsets()));
    Aids().SetJournal(true);
    EXPECT_EQ(0, manager.SendToORVIA(Editable(), ImportOffsets()));
    // With nothing to send the call succeeds before it asks the host for its largest label.
    EXPECT_EQ(0, Calls("IMaterialManager::GetMaxLabel"));
}

TEST_F(MaterialSendTest, NewMaterialsGoAboveTheHostsLargestLabel) {
    // The host's largest label is 8, so the new materials become 9 and 10 in list order and their
    // own ids 1 and 2 are not used as labels. In this mode a name the host already has is sent
    // unchanged, which gives two materials called Old.
    builder.Material("Old", "IsotropicMaterial", 8);
    Attributes attributes;
    attributes.SetDouble("YoungsModulus", 210000.0);
    manager.Add("IsotropicMaterial", 1, "Old", attributes, {}, true);
    manager.Add("OrthotropicMaterial", 2, "Ply", Attributes(), {}, true);

    ASSERT_EQ(0, manager.SendToORVIA(Editable(), ImportOffsets()));
    EXPECT_EQ((std::vector<std::pair<int, std::string>>{{8, "Old"}, {9, "Old"}, {10, "Ply"}}),
              HostLabels());

    // Each entry now stands for its new host material, whose table holds the attributes.
    MaterialIterator old = manager.Find(1);
    ASSERT_NE(nullptr, old.GetOrviaMaterial());
    EXPECT_EQ(1, manager.FindOrviaMaterial(old.GetOrviaMaterial()));
    EXPECT_DOUBLE_EQ(210000.0, old.GetConstant("YoungsModulus"));
    // The number is read from the new host table directly, since GetConstant could answer from the
    // cache and would not prove that anything was written.
    std::unique_ptr<Tarvik::Caeapi::IPropertyTable> table(
        old.GetOrviaMaterial()->GetPropertyTable());
    std::unique_ptr<Tarvik::Caeapi::IPropertyValue> value(table->GetValue("YoungsModulus"));
    EXPECT_DOUBLE_EQ(210000.0,
                     dynamic_cast<Tarvik::Caeapi::IMaterialPropValue&>(*value).GetValue());
    EXPECT_EQ("OrthotropicMaterial",
              std::string(manager.Find(2).GetOrviaMaterial()->GetTypeName()));
}

TEST_F(MaterialSendTest, IntoAnExistingModelNamesAreMadeUniqueAndLabelsOffset) {
    builder.Material("N", "IsotropicMaterial", 1).Material("N_1", "IsotropicMaterial", 2);
    // The host treats this name as taken although no material has it, so a search through the
    // existing materials would not be enough to avoid it.
    Aids().ReserveName("Alu");
    manager.Add("IsotropicMaterial", 1, "N", Attributes(), {}, true);
    manager.Add("IsotropicMaterial", 2, "Alu", Attributes(), {}, true);
    manager.Add("IsotropicMaterial", 3, "Fresh", Attributes(), {}, true);

    Aids().SetJournal(true);
    // The label is the entry's id plus the offset, 1 + 100 = 101, so the largest label is not
    // needed. N and N_1 are both taken, which makes the first free name N_2.
    ASSERT_EQ(0, manager.SendToORVIA(Editable(), Existing(100)));
    EXPECT_EQ(0, Calls("IMaterialManager::GetMaxLabel"));
    EXPECT_EQ((std::vector<std::pair<int, std::string>>{
                  {1, "N"}, {2, "N_1"}, {101, "N_2"}, {102, "Alu_1"}, {103, "Fresh"}}),
              HostLabels());
    // The entries keep their own names.
    EXPECT_EQ("N", manager.GetMaterialName(1));

    // A negative offset counts as none.
    MaterialManager more;
    more.Add("IsotropicMaterial", 7, "Seven", Attributes(), {}, true);
    // The id 7 is sent as label 7 and not as 7 - 5 = 2.
    ASSERT_EQ(0, more.SendToORVIA(Editable(), Existing(-5)));
    EXPECT_EQ(7, HostLabels().back().first);
}

TEST_F(MaterialSendTest, LoadedMaterialsAreSentToo) {
    builder.Material("Steel", "IsotropicMaterial", 4);
    ASSERT_EQ(0, manager.InitializeFromORVIA(FemMaterials()));
    // Entries that came from the same host are not skipped: Steel is created a second time with
    // label 4 + 10 = 14 and a name made unique.
    ASSERT_EQ(0, manager.SendToORVIA(Editable(), Existing(10)));
    EXPECT_EQ((std::vector<std::pair<int, std::string>>{{4, "Steel"}, {14, "Steel_1"}}),
              HostLabels());
}

TEST_F(MaterialSendTest, RefusedCreationStopsTheSending) {
    for (int id : {1, 2, 3}) {
        manager.Add("IsotropicMaterial", id, "M" + std::to_string(id), Attributes(), {}, true);
    }
    // The second creation fails. The first material stays in the host and bound to its entry, and
    // the third is not attempted, so a failed send can leave a part of the list behind.
    Aids().InjectFailure("IMaterialManager::CreateMaterial", 2);
    EXPECT_EQ(-1, manager.SendToORVIA(Editable(), ImportOffsets()));
    EXPECT_EQ((std::vector<std::pair<int, std::string>>{{1, "M1"}}), HostLabels());
    EXPECT_NE(nullptr, manager.Find(1).GetOrviaMaterial());
    EXPECT_EQ(nullptr, manager.Find(3).GetOrviaMaterial());

    // Here the material itself can be created but its table cannot be opened for writing, which
    // ends the sending with the same -1.
    Aids().InjectFailure("IMaterial::GetEditablePropertyTable", 1);
    EXPECT_EQ(-1, manager.SendToORVIA(Editable(), ImportOffsets()));
}

// --- The attribute agent over the manager --------------------------------------------------------

TEST_F(MaterialSendTest, AgentResolvesAndWritesMaterialsThroughTheManager) {
    builder.Material("Steel", "IsotropicMaterial", 5)
        .Material("Alu", "IsotropicMaterial", 6)
        .Physical("Shell", "Shell Property", 1)
        .SetRef("material", EntityKind::Material, "Steel");
    const Key steel = builder.Find(EntityKind::Material, "Steel");
    const Key alu = builder.Find(EntityKind::Material, "Alu");
    // The shell property refers to Steel in this table, and the agent reads and rewrites that
    // reference.
    const Key shellTable = db->Entity(builder.Find(EntityKind::Physical, "Shell")).Table("main");
    ASSERT_EQ(0, manager.InitializeFromORVIA(FemMaterials()));
    // A material the module made, known to the host only by its name.
    manager.Add("IsotropicMaterial", 20, "Alu", Attributes(), {}, true);

    auto table = std::make_shared<Memhost::MemPropertyTable>(db, shellTable);
    // The position is looked up again on each call, so the result does not depend on where a write
    // leaves the value in the list.
    const auto stored = [&] {
        const auto& values = db->Table(shellTable).values;
        return values[static_cast<std::size_t>(db->Table(shellTable).Find("material"))].ref;
    };
    int id = 0;
    ASSERT_TRUE(agent->GetAssignedMatId(AttOrviaAgent::Value(table->GetValue("material")), id));
    EXPECT_EQ(5, id);

    Attributes list;
    list.SetMaterial("material", 6, false);
    agent->SendToORVIA(list, table);
    EXPECT_EQ(alu, stored());
    list.SetMaterial("material", 5, false);
    agent->SendToORVIA(list, table);
    // Writing Steel back also prepares the next step: the Alu found there must come from the write
    // of id 20 and not from the earlier one of id 6.
    EXPECT_EQ(steel, stored());

    Aids().SetJournal(true);
    // Id 20 has no host object, so the agent falls back to one search by name and ends at the same
    // host material as id 6.
    list.SetMaterial("material", 20, false);
    agent->SendToORVIA(list, table);
    EXPECT_EQ(1, Calls("IMaterialManager::FindMaterial"));
    EXPECT_EQ(alu, stored());

    // An inherited material resolves per element to the manager's id.
    Memhost::ValueRecord& inherited =
        db->Table(shellTable)
            .values[static_cast<std::size_t>(db->Table(shellTable).Find("material"))];
    inherited.inherited = true;
    // The host key 0 means no coordinate system for element 105 and comes back as -1. The results
    // start at 0, so both the 5 and the -1 must have been written by the call.
    inherited.inheritedByElement[105] = {steel, 0};
    int material = 0;
    int csys = 0;
    ASSERT_TRUE(agent->GetInheritedMat(AttOrviaAgent::Value(table->GetValue("material")), material,
                                       csys, 105));
    EXPECT_EQ(5, material);
    EXPECT_EQ(-1, csys);
}

}  // namespace
