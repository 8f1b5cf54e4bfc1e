/*
 * Checks how a material orientation map picks the host map for a method and answers angles and
 * coordinate systems by element. The tests fill the in-memory host's maps by kind, build a
 * MaterialOrientationMap over the shared element collector and query it. The host's call journal
 * shows which host calls were made and how often. Read refusals are kept outside the map objects,
 * so the test that counts them clears them before and after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ElementHostFixture.h"
#include "caeapi/ICsys.h"
#include "caeapi/ICsysManager.h"
#include "caeapi/IFem.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/mesh/MaterialOrientationMap.h"

namespace {

using ElementHostTesting::MeshModel;
using Memhost::OrientationEntry;
using PelmorOrvia::MaterialOrientationMap;

class MaterialOrientationMapTest : public ::testing::Test {
  protected:
    MaterialOrientationMapTest() {
        model.builder.Csys(7, "Ply axes", 0, {0, 0, 0}, {1, 0, 0}, {0, 1, 0})
            .MeshCollector("Mesh 2", "ThinShell")
            .ElementCollector("Shells", "S4R")
            .Element(4, {1, 2, 3, 4})
            .Element(5, {3, 4, 5, 6})
            .Element(6, {5, 6, 7, 8});
    }

    // The collectors live in the second mesh collector of the FEM.
    std::shared_ptr<Tarvik::Caeapi::IElementCollector> Collector() {
        // The mesh collector wrapper is released when this returns; only the element collector is
        // handed on, shared with the maps built over it.
        std::unique_ptr<Tarvik::Caeapi::IMeshCollector> mesh(
            model.MeshManager()->GetMeshCollector(1));
        return std::shared_ptr<Tarvik::Caeapi::IElementCollector>(mesh->GetElementCollector(0));
    }
    // An entry is element, angle and system key, with key 0 for no system. Setting a kind replaces
    // its former entries, and a kind that was never set is one the host has no map for.
    void SetMap(int kind, std::vector<OrientationEntry> entries) {
        model.Block("Shells").orientationMaps[kind] = std::move(entries);
    }
    Memhost::Key Csys() { return model.builder.Find(Memhost::EntityKind::Csys, "Ply axes"); }

    MeshModel model;
};

TEST_F(MaterialOrientationMapTest, TheMethodChoosesTheHostKind) {
    struct Case {
        int method;
        int kind;
    };
    // Method and host kind are numbered differently: method 0 reads kind 1, for example, and both
    // 5 and -1 read kind 0.
    const Case cases[] = {{5, 0}, {0, 1}, {1, 2}, {3, 4}, {4, 5}, {-1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("method " + std::to_string(c.method));
        // Clearing leaves the expected kind as the only one, so a map that chose another kind
        // would find no angle for element 4.
        model.Block("Shells").orientationMaps.clear();
        SetMap(c.kind, {{4, 30.0, 0}});
        MaterialOrientationMap map(3, Collector(), c.method);
        EXPECT_EQ(map.CollectorIndex(), 3);
        EXPECT_TRUE(map.HasAngle(4));
    }
}

TEST_F(MaterialOrientationMapTest, KeepsTheLastAngleOfAnElementAndItsSystem) {
    // Element 4 appears twice and the later 20.0 wins. Element 5 has a system, and its angle of
    // 0.0 does not count as an angle.
    SetMap(1, {{4, 10.0, 0}, {5, 0.0, Csys()}, {4, 20.0, 0}});
    MaterialOrientationMap map(0, Collector(), 0);
    EXPECT_TRUE(map.HasAngle(4));
    EXPECT_EQ(map.GetAngle(4), 20.0);
    EXPECT_FALSE(map.HasAngle(5));
    EXPECT_FALSE(map.HasAngle(6));
    // An element without an entry gets this number back, not an exception, so callers should ask
    // HasAngle first.
    EXPECT_EQ(map.GetAngle(6), -777777.0);

    EXPECT_TRUE(map.HasCsys(5));
    EXPECT_FALSE(map.HasCsys(4));
    ASSERT_NE(map.GetCsys(5), nullptr);
    EXPECT_EQ(map.GetCsys(5)->GetLabel(), 7);
    EXPECT_EQ(map.GetCsys(6), nullptr);
}

TEST_F(MaterialOrientationMapTest, ReadsAnglesAndSystemsOnceEach) {
    SetMap(1, {{4, 10.0, 0}, {5, 0.0, Csys()}});
    // The journal is switched on before the map is built, so reads made by the constructor would
    // be counted too.
    model.Aids().SetJournal(true);
    MaterialOrientationMap map(0, Collector(), 0);
    for (int element : {4, 5, 6}) {
        map.HasAngle(element);
        map.HasCsys(element);
        map.GetCsys(element);
    }
    // One rewind belongs to the pass over the angles and one to the pass over the systems. Each
    // pass reads the two entries once, although three elements are asked about and element 6 has
    // no entry.
    EXPECT_EQ(model.Aids().CountInJournal("IMaterialOrientationMap::Rewind"), 2);
    EXPECT_EQ(model.Aids().CountInJournal("IMaterialOrientationMap::GetElementAngle"), 2);
    EXPECT_EQ(model.Aids().CountInJournal("IMaterialOrientationMap::GetElementCsys"), 2);
}

TEST_F(MaterialOrientationMapTest, WithAnObjectTheHostIsAskedForTheMapForIt) {
    // Method 1 reads kind 2, so both maps below find the same entry and differ only in the host
    // call they make.
    SetMap(2, {{6, 45.0, 0}});
    Memhost::MemMaster master(model.builder.Db());
    std::unique_ptr<Tarvik::Caeapi::IFem> fem(master.GetWorkFem());
    std::unique_ptr<Tarvik::Caeapi::ICsysManager> systems(fem->GetCsysManager());
    std::shared_ptr<Tarvik::Caeapi::ICsys> object(systems->GetCsys(0));
    ASSERT_NE(object, nullptr);
    model.Aids().SetJournal(true);

    MaterialOrientationMap withObject(0, Collector(), 1, object);
    EXPECT_TRUE(withObject.HasAngle(6));
    MaterialOrientationMap plain(0, Collector(), 1);
    EXPECT_TRUE(plain.HasAngle(6));

    const auto& aids = model.Aids();
    // One call of each form: the map built with an object does not also ask for the plain map, nor
    // the other way round.
    EXPECT_EQ(aids.CountInJournal("IElementCollector::GetMaterialOrientationMapFor"), 1);
    EXPECT_EQ(aids.CountInJournal("IElementCollector::GetMaterialOrientationMap"), 1);
}

TEST_F(MaterialOrientationMapTest, WithoutACollectorOrHostMapNothingHasAnOrientation) {
    MaterialOrientationMap noCollector(2, nullptr, 0);
    // No map was set in this test, so the collector exists but the host has nothing to give for
    // it.
    MaterialOrientationMap noHostMap(2, Collector(), 0);
    for (MaterialOrientationMap* map : {&noCollector, &noHostMap}) {
        for (int element : {4, 5, 6}) {
            EXPECT_FALSE(map->HasAngle(element));
            EXPECT_FALSE(map->HasCsys(element));
            EXPECT_EQ(map->GetCsys(element), nullptr);
        }
    }
    EXPECT_EQ(noCollector.CollectorIndex(), 2);
}

// The host has no map of a method none of the collector's elements is oriented by: asked whether
// an element has such an orientation, the map is empty and nothing is refused; the reader that
// needs the map of its elements' method has it named as refused, once. A collector the host did
// not give is no refusal.
TEST_F(MaterialOrientationMapTest, AMapTheHostDoesNotHoldIsEmptyAndNamedOnlyWhereItIsNeeded) {
    // Refusals noted earlier in the same process would upset the counts below.
    PelmorOrvia::ClearReadRefusals();
    SetMap(1, {{4, 10.0, 0}});
    // Method 1 needs kind 2, while the host holds only kind 1.
    MaterialOrientationMap map(2, Collector(), 1);
    EXPECT_FALSE(map.HasAngle(4));
    EXPECT_FALSE(map.HasCsys(4));
    EXPECT_TRUE(PelmorOrvia::ReadRefusals().empty());
    map.NoteIfMissing();
    map.NoteIfMissing();
    ASSERT_EQ(PelmorOrvia::ReadRefusals().size(), 1u);
    EXPECT_EQ(PelmorOrvia::ReadRefusals()[0].what,
              "the material orientation map of element collector 2");

    // Method 0 finds kind 1, so nothing is missing here, and the map without a collector adds
    // nothing either; the list stays at one.
    MaterialOrientationMap held(2, Collector(), 0);
    held.NoteIfMissing();
    MaterialOrientationMap none(2, nullptr, 0);
    none.NoteIfMissing();
    EXPECT_EQ(PelmorOrvia::ReadRefusals().size(), 1u);
    PelmorOrvia::ClearReadRefusals();
}

}  // namespace
