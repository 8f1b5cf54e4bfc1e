/*
 * Builds small finite-element meshes in an in-memory host, loads them through
 * ElemManager::InitializeFromORVIA and checks the resulting containers, collectors, element
 * sequence and node lists. The usual path is builder, then host records adjusted by name, then the
 * load, then queries; tests that need several hosts build one per case instead of using the
 * fixture's. Host calls are counted from a journal that must be switched on before the calls of
 * interest, and injected failures drive the fallback and error paths. Captured fixes the
 * process-wide time source while it lives, so log text can be compared exactly.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ElemManagerFixture.h"
#include "caeapi/IElementCollector.h"
#include "pelmor_api/base/Platform.h"
#include "pelmor_api/csys/Csys.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/logging/Logger.h"
#include "pelmor_api/logging/StreamLogDest.h"

namespace {

using PelmorOrvia::ElementCollectorData;
using PelmorOrvia::ElemManager;
using Tarvik::Caeapi::EADRecord;

// Copies one element's full slot row, unused slots included, so a three-node element in a
// four-slot collector gives a trailing 0. The index is the element's position in the collector,
// not its host id, and must be in range.
std::vector<int> NodesOf(ElementCollectorData& collector, int elementIndex) {
    const int* nodes = collector.GetNodeIds(elementIndex);
    return std::vector<int>(nodes, nodes + collector.NumSlots());
}

// A logger that keeps what it is given, with the time of day fixed at 09:05:00.
class Captured {
  public:
    // The time source is set before anything can be logged, so each line starts with the same
    // stamp. The destination is given the stream itself, as a string stream cannot be copied,
    // which is how the log output shows up in text.
    Captured() {
        PelmorOrvia::SetLocalTimeSource([] {
            std::tm time{};
            time.tm_hour = 9;
            time.tm_min = 5;
            return time;
        });
        logger.AddDest(std::make_shared<Pelmor::StreamLogDest>(text, false, false));
    }
    // The time source is global, so it is reset here; otherwise the fixed clock would carry over
    // into tests that run later in the same process.
    ~Captured() { PelmorOrvia::SetLocalTimeSource(nullptr); }

    // Declared before logger so that it is destroyed after it: the logger's destination writes
    // into this stream.
    std::ostringstream text;
    Pelmor::Logger logger{"trace"};
};

TEST_F(ElemManagerTest, AHostWithoutMeshCollectorsLoadsNothingAndLogsNothing) {
    Captured trace;
    // A null mesh manager is an error and gives -1, whereas a host that merely has no mesh
    // collectors gives 0 below. The same manager is used for both, so the failed call must leave
    // it fit for a later load.
    EXPECT_EQ(elements.InitializeFromORVIA(nullptr, &trace.logger, false, false, nullptr, true),
              -1);
    EXPECT_EQ(Load({}, &trace.logger), 0);
    EXPECT_EQ(elements.NumCollectors(), 0);
    EXPECT_EQ(elements.NumContainers(), 0);
    EXPECT_EQ(elements.NumElements(), 0);
    EXPECT_EQ(trace.text.str(), "");
}

// Shells: Skin (2 elements), Off (disabled, 3), Empty (none); Solids: Tets (2); Nothing: Hollow
// (none).
class ElemManagerCollectorsTest : public ElemManagerTest {
  protected:
    // Each builder call applies to the collector opened last, so the order of this chain decides
    // which collector owns an element and at which host position it sits. The flags are changed
    // afterwards because the records are looked up by name and must exist by then.
    ElemManagerCollectorsTest() {
        builder.MeshCollector("Shells", "ThinShell")
            .ElementCollector("Skin", "S4R", "Thin Shell")
            .Element(10, {1, 2, 3, 4})
            .Element(11, {2, 3, 4, 5})
            .ElementCollector("Off", "S4R")
            .Element(20, {1, 2, 3, 4})
            .Element(21, {1, 2, 3, 4})
            .Element(22, {1, 2, 3, 4})
            .ElementCollector("Empty", "S3")
            .MeshCollector("Solids", "Solid")
            .ElementCollector("Tets", "C3D4")
            .Element(30, {1, 2, 3, 6})
            .Element(31, {2, 3, 6, 7})
            .MeshCollector("Nothing", "Solid")
            .ElementCollector("Hollow", "C3D4");
        ElementCollectorRecord("Off").flags["enabled"] = false;
        ElementCollectorRecord("Skin").flags["hostFlag"] = false;
    }
};

TEST_F(ElemManagerCollectorsTest, DisabledAndEmptyCollectorsAreSkippedButCountedInTheReservation) {
    Captured trace;
    ASSERT_EQ(Load({}, &trace.logger), 0);

    // The reservation adds up each collector's element count before any is skipped: 2 + 3 + 0 + 2
    // + 0 = 7, although only the 4 elements of Skin and Tets end up loaded.
    EXPECT_EQ(trace.text.str(), "09:05:00: allocated lookup-table for 7 elements\n");
    EXPECT_TRUE(elements.CollectorsSkipped());
    ASSERT_EQ(elements.NumCollectors(), 2);
    // The mesh collector named Nothing gets no container, because its one collector is empty; a
    // container exists only where a collector was kept.
    ASSERT_EQ(elements.NumContainers(), 2);
    EXPECT_EQ(elements.GetContainer(0).GetName(), "Shells");
    EXPECT_EQ(elements.GetContainer(1).GetName(), "Solids");
    // The container refers to the very object the manager holds, hence the comparison of
    // addresses. Collector 0 within the container is collector 1 in the manager's numbering, which
    // runs across containers.
    EXPECT_EQ(elements.GetContainer(1).GetCollector(0), &elements.GetCollector(1));

    ElementCollectorData& skin = elements.GetCollector(0);
    EXPECT_EQ(skin.name, "Skin");
    EXPECT_EQ(skin.elementType, "S4R");
    EXPECT_EQ(skin.descriptor, "Thin Shell");
    EXPECT_EQ(skin.topology, "TNS_4");
    EXPECT_EQ(skin.NumSlots(), 4);
    EXPECT_FALSE(skin.GetHostFlag());
    EXPECT_TRUE(skin.IsEnabled());
    EXPECT_FALSE(skin.KeepsNodes());
    EXPECT_EQ(skin.uid, PelmorOrvia::Uid::FromHost(ElementCollectorRecord("Skin").id));
    EXPECT_EQ(elements.GetCollector(1).GetIndex(), 1);

    // The collectors keep their host positions: Tets is element collector 0 of mesh collector 1.
    EXPECT_EQ(std::string(elements.GetMesh(1)->GetName()), "Tets");
    EXPECT_EQ(elements.GetCollectorType(1), "Solid");
    EXPECT_EQ(SequenceIds(), (std::vector<int>{10, 11, 30, 31}));
    // The ids happen to be ascending here, yet the flag stays false: it tells whether the load
    // sorted the sequence, not whether the ids are in order.
    EXPECT_FALSE(elements.IsSorted());
    EXPECT_FALSE(elements.IsSubset());
    EXPECT_TRUE(elements.GetReferencedNodeIds().empty());
}

// With the last argument false, Off takes index 1 between Skin and Tets. Empty and Hollow are
// still left out for having no elements, but CollectorsSkipped does not report them; it was true
// above because of the disabled collector.
TEST_F(ElemManagerCollectorsTest, WithoutTheSkipFlagADisabledCollectorIsLoaded) {
    ASSERT_EQ(Load({false, false, nullptr, false}), 0);
    EXPECT_FALSE(elements.CollectorsSkipped());
    ASSERT_EQ(elements.NumCollectors(), 3);
    EXPECT_FALSE(elements.GetCollector(1).IsEnabled());
    EXPECT_EQ(std::string(elements.GetMesh(1)->GetName()), "Off");
    EXPECT_EQ(SequenceIds(), (std::vector<int>{10, 11, 20, 21, 22, 30, 31}));
}

// The slot count can exceed the host's maximum when the topology text is in the table: TNS_3 has 3
// nodes but 4 slots, and SOL_15 has 15 nodes but 20 slots. Text that is not found falls back to
// the host's number unchanged.
TEST_F(ElemManagerTest, NodeSlotsFollowTheTopologyTextOrTheHostMaximum) {
    struct Case {
        const char* topology;
        int hostMaximum;
        int slots;
    };
    const Case cases[] = {
        {"TNS_3", 3, 4},
        {"ASO_6", 6, 8},
        {"SOL_8", 8, 8},
        {"SOL_10", 10, 10},
        {"TET_MIXED_ORDER", 10, 10},
        {"PYR_13", 13, 13},
        {"SOL_15", 15, 20},
        {"SOL_20", 20, 20},
        // Not in the table, also when only the case differs: the host's maximum.
        {"sol_15", 15, 15},
        {"BAR_2", 2, 2},
        {"", 6, 6},
    };
    builder.MeshCollector("Mesh", "Solid");
    for (const Case& c : cases) {
        const std::string name = std::string("Collector ") + c.topology;
        // The address difference is the case's index, which works only because c is a reference
        // into the array. It serves as a unique element id from 1 here and as the collector index
        // in the check below, so collectors must load in the order they were built.
        builder.ElementCollector(name, "C3D15").Element(static_cast<int>(&c - cases) + 1, {1, 2});
        Shape(name, c.topology, c.hostMaximum);
    }
    ASSERT_EQ(Load(), 0);
    ASSERT_EQ(elements.NumCollectors(), static_cast<int>(std::size(cases)));
    for (const Case& c : cases) {
        EXPECT_EQ(elements.GetCollector(static_cast<int>(&c - cases)).NumSlots(), c.slots)
            << c.topology;
    }
}

// SOL_4 starts the collector with 4 slots, and element 1 fits. Element 2 has 10 nodes, so the
// slots grow to the host's maximum of 10, the row already stored for element 1 is widened with
// zeros, and element 2 is fetched again from the cursor's current position.
TEST_F(ElemManagerTest, ARecordTooSmallGrowsTheSlotsAndReadsTheElementAgain) {
    builder.MeshCollector("Mesh", "Solid")
        .ElementCollector("Mixed", "C3D10")
        .Element(1, {1, 2, 3, 4})
        .Element(2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10})
        .Element(3, {5, 6, 7});
    Shape("Mixed", "SOL_4", 10);
    Journal();
    ASSERT_EQ(Load({true, false, nullptr, true}), 0);

    // One reread is enough: after growing to 10 slots, element 3 with its 3 nodes fits at the
    // first attempt.
    EXPECT_EQ(Calls("IElementCollector::GetCurrentElement"), 1);
    ElementCollectorData& mixed = elements.GetCollector(0);
    EXPECT_EQ(mixed.NumSlots(), 10);
    EXPECT_EQ(NodesOf(mixed, 0), (std::vector<int>{1, 2, 3, 4, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(NodesOf(mixed, 1), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(NodesOf(mixed, 2), (std::vector<int>{5, 6, 7, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(SequenceIds(), (std::vector<int>{1, 2, 3}));
}

// A host that breaks the cursor's contract stops the load; the collectors read before stay and
// the sequence names none of the broken collector's elements.
TEST_F(ElemManagerTest, AHostThatBreaksTheRecordContractRaisesAnInvariant) {
    struct Case {
        const char* what;
        int hostMaximum;
        bool refuseReread;
    };
    // Both cases fail on the ten-node element 4. In the first the host's maximum leaves no room to
    // grow, so trying again could not succeed; in the second growing is possible but the host then
    // returns no element.
    const Case cases[] = {
        {"a maximum no larger than the slots", 4, false},
        {"no element after growing", 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Memhost::HostBuilder host;
        host.Fem("broken_fem1.fem")
            .MeshCollector("Good", "Solid")
            .ElementCollector("Fine", "C3D4")
            .Element(1, {1, 2, 3, 4})
            .MeshCollector("Bad", "Solid")
            .ElementCollector("Plain", "C3D4")
            .Element(2, {1, 2, 3, 4})
            .ElementCollector("Wide", "C3D4")
            .Element(3, {1, 2, 3, 4})
            .Element(4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        // The maximum is set on Wide alone, so Fine and Plain load normally before the failure.
        host.Db()
            ->Entity(host.Find(Memhost::EntityKind::ElementCollector, "Wide"))
            .SetInt("maxNodes", c.hostMaximum);
        if (c.refuseReread) {
            host.Db()->Aids().InjectFailure("IElementCollector::GetCurrentElement", 1, 2);
        }
        Memhost::MemMaster other(host.Db());
        std::shared_ptr<Tarvik::Caeapi::IFem> fem(other.GetWorkFem());

        ElemManager loaded;
        EXPECT_THROW(loaded.InitializeFromORVIA(
                         std::shared_ptr<Tarvik::Caeapi::IMeshManager>(fem->GetMeshManager(0)),
                         nullptr, false, false, nullptr, true),
                     Pelmor::Invariant);
        // Fine and Plain remain, and Wide is absent. The container Bad survives because Plain was
        // already in it when the load stopped.
        ASSERT_EQ(loaded.NumCollectors(), 2);
        EXPECT_EQ(loaded.NumContainers(), 2);
        EXPECT_EQ(loaded.GetContainer(1).GetName(), "Bad");
        EXPECT_EQ(loaded.NumElements(), 2);
        EXPECT_TRUE(loaded.HasElement(2));
        // Element 3 was read without trouble before element 4 failed, yet it must not be found: a
        // collector's elements count only once the whole collector has been read.
        EXPECT_FALSE(loaded.HasElement(3));
    }
}

// Host order 5, 3, 1 in a four-slot topology: every element has an unused slot.
class ElemManagerSubsetTest : public ElemManagerTest {
  protected:
    ElemManagerSubsetTest() {
        builder.MeshCollector("Active", "Solid")
            .ElementCollector("Wedges", "C3D4")
            .Element(5, {50, 51, 52})
            .Element(3, {30, 31, 52})
            .Element(1, {10, 11, 12})
            .MeshCollector("Inactive", "Solid")
            .ElementCollector("Hidden", "C3D4")
            .Element(7, {70, 71, 72});
        MeshCollectorRecord("Inactive").flags["active"] = false;
    }
};

// Id 99 matches nothing in the host and is ignored without an error, while element 1 exists but is
// not listed. Element 7 loads although its mesh collector is inactive, since the list alone
// decides.
TEST_F(ElemManagerSubsetTest, AnIdListLoadsOnlyListedElementsSortedWithTheirNodes) {
    // The list need not be sorted.
    const std::vector<int> ids = {99, 7, 3, 5};
    Journal();
    ASSERT_EQ(Load({false, false, &ids, true}), 0);

    EXPECT_TRUE(elements.IsSubset());
    EXPECT_TRUE(elements.IsSorted());
    EXPECT_EQ(SequenceIds(), (std::vector<int>{3, 5, 7}));
    EXPECT_FALSE(elements.HasElement(1));
    // The result is sorted and free of duplicates: node 52 belongs to elements 5 and 3 but appears
    // once. The leading 0 comes from the unused fourth slot of these three-node elements.
    EXPECT_EQ(elements.GetReferencedNodeIds(),
              (std::vector<int>{0, 30, 31, 50, 51, 52, 70, 71, 72}));
    // The nodes come from the cursor's records: the host is not asked for them again.
    EXPECT_EQ(Calls("IMeshManager::GetElementNodes"), 0);
}

// Here the selection comes from the host: element 7 is dropped because its mesh collector is
// inactive. The three kept elements arrive as 5, 3, 1 and are sorted like those of an id list.
TEST_F(ElemManagerSubsetTest, APartialLoadWithoutIdsKeepsTheElementsTheHostLeavesSelected) {
    ASSERT_EQ(Load({false, true, nullptr, true}), 0);
    EXPECT_TRUE(elements.IsSubset());
    EXPECT_TRUE(elements.IsSorted());
    EXPECT_EQ(SequenceIds(), (std::vector<int>{1, 3, 5}));
    // A collector that kept no element is dropped, and its container with it.
    EXPECT_EQ(elements.NumCollectors(), 1);
    EXPECT_EQ(elements.NumContainers(), 1);
    EXPECT_EQ(elements.GetReferencedNodeIds(),
              (std::vector<int>{0, 10, 11, 12, 30, 31, 50, 51, 52}));
}

// The inactive collector's element 7 is loaded too, last, because its mesh collector comes second.
// Without a subset nothing is sorted, so the sequence shows the host's own order.
TEST_F(ElemManagerSubsetTest, AFullLoadKeepsHostOrderAndSelectionDoesNotMatter) {
    ASSERT_EQ(Load(), 0);
    EXPECT_FALSE(elements.IsSubset());
    EXPECT_FALSE(elements.IsSorted());
    EXPECT_EQ(SequenceIds(), (std::vector<int>{5, 3, 1, 7}));
}

TEST_F(ElemManagerTest, AssociatedDataMarkTheCoordinateSystemTheyUse) {
    struct Case {
        const char* what;
        EADRecord data;
        std::vector<int> used;
    };
    const std::uint32_t material = EADRecord::kMaterialOrientationCsys;
    const std::uint32_t element = EADRecord::kElementOrientationCsys;
    // The material bit takes precedence over the element bit. With both set and material label 0,
    // nothing is marked, even though the element label 7 names an existing system: there is no
    // fallback to it.
    const Case cases[] = {
        {"both bits: the material orientation's", Data(material | element, 5, 7), {5}},
        {"both bits, no material system: none", Data(material | element, 0, 7), {}},
        {"element orientation only", Data(element, 5, 7), {7}},
        {"neither bit", Data(EADRecord::kMass, 5, 7), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Memhost::HostBuilder host;
        host.Fem("data_fem1.fem")
            .Csys(5, "Material Axes", 0, {0, 0, 0}, {1, 0, 0}, {0, 1, 0})
            .Csys(7, "Element Axes", 0, {0, 0, 0}, {1, 0, 0}, {0, 1, 0})
            .MeshCollector("Mesh", "ThinShell")
            .ElementCollector("Skin", "S4")
            .Element(1, {1, 2, 3, 4}, &c.data)
            .Element(2, {1, 2, 3, 4});
        Memhost::MemMaster other(host.Db());
        std::shared_ptr<Tarvik::Caeapi::IFem> fem(other.GetWorkFem());
        // Filled and handed over before the elements are loaded, because the load marks the
        // systems as it meets the associated data. Declared before loaded, it also outlives the
        // manager that points to it.
        PelmorOrvia::CsysManager marked;
        ASSERT_EQ(marked.InitializeFromORVIA(
                      std::shared_ptr<Tarvik::Caeapi::ICsysManager>(fem->GetEditableCsysManager())),
                  0);
        ElemManager loaded;
        loaded.SetCsysManager(&marked);
        ASSERT_EQ(loaded.InitializeFromORVIA(
                      std::shared_ptr<Tarvik::Caeapi::IMeshManager>(fem->GetMeshManager(0)),
                      nullptr, false, false, nullptr, true),
                  0);

        std::vector<int> used;
        for (int label : {5, 7}) {
            if (marked.FindByLabel(label)->IsUsed()) {
                used.push_back(label);
            }
        }
        EXPECT_EQ(used, c.used);
        // Element 1 carries data in each case, including those that mark no system, so having
        // associated data does not depend on the orientation bits.
        EXPECT_TRUE(loaded.HasAssociatedData(1));
        EXPECT_FALSE(loaded.HasAssociatedData(2));
    }
}

// Cache number 0 reaches the collector's own attributes and 1 those of its container; other
// numbers are refused. Host values are looked up separately, first in the mesh collector and then
// in the element collector's mesh table.
TEST_F(ElemManagerTest, CacheNumbersAndHostTablesOfACollector) {
    builder.MeshCollector("Mesh", "ThinShell")
        .Set("fromMesh", 1)
        .Set("everywhere", 1)
        .ElementCollector("Skin", "S4")
        .Table("mesh")
        .Set("fromElementMesh", 2)
        .Set("everywhere", 2)
        .Table("main")
        .Set("fromOwnTable", 3)
        .Element(1, {1, 2, 3, 4});
    EXPECT_EQ(elements.orviapt("fromMesh", 0), nullptr);  // no host yet
    ASSERT_EQ(Load(), 0);

    elements.cache(0, 0).SetInteger("own", 4);
    elements.cache(0, 1).SetInteger("shared", 5);
    // Written through cache and read back through the collector and container, which shows that
    // cache returns the stored attributes and not a copy.
    EXPECT_EQ(elements.GetCollector(0).attributes.IndexOf("own"), 0);
    EXPECT_EQ(elements.GetContainer(0).GetAttributes().IndexOf("shared"), 0);
    const CaughtException bad = CatchException([this] { elements.cache(0, 2); });
    EXPECT_EQ(bad.title, "Invalid cacheNum in ElementManager::cache");
    EXPECT_EQ(bad.argument, "2");

    struct Case {
        const char* name;
        bool secondary;
        int expected;  // 0: no value
    };
    // The name everywhere is set to 1 on the mesh collector and to 2 in the mesh table, and 1
    // wins. The value in the main table is visible only while the secondary switch is on.
    const Case cases[] = {
        {"fromMesh", false, 1},     {"everywhere", false, 1},  {"fromElementMesh", false, 2},
        {"fromOwnTable", false, 0}, {"fromOwnTable", true, 3}, {"nowhere", true, 0},
    };
    for (const Case& c : cases) {
        elements.SetUseSecondaryMeshTable(c.secondary);
        EXPECT_EQ(elements.orviapt(c.name, 0) != nullptr, c.expected != 0) << c.name;
        if (c.expected != 0) {
            // Emptied before reading, so that an entry left in the collector's attributes cannot
            // answer in place of the host tables.
            elements.cache(0, 0).Clear();
            EXPECT_EQ(elements.GetIntegerAt(c.name, 0), c.expected) << c.name;
        }
    }
}

TEST_F(ElemManagerTest, TheSecondaryTableSwitchAlsoReadsTheTableType) {
    builder.MeshCollector("Mesh", "ThinShell").ElementCollector("Skin", "S4").Element(1, {1});
    // Set before the load, because tableType is filled while the collector is being read. The test
    // above flips the switch after loading, which is enough for lookups.
    elements.SetUseSecondaryMeshTable(true);
    ASSERT_EQ(Load(), 0);
    EXPECT_EQ(elements.GetCollector(0).tableType, "S4");
}

TEST_F(ElemManagerTest, HostObjectsAndNodesOfElements) {
    builder.MeshCollector("Mesh", "ThinShell")
        .ElementCollector("Skin", "S4")
        .Element(4, {41, 42, 43});

    ElemManager unloaded;
    EXPECT_EQ(CatchException([&] { unloaded.GetMesh(0); }).title, "Null mesh manager");
    EXPECT_EQ(CatchException([&] { unloaded.GetCollectorType(0); }).title, "Null mesh manager");
    int untouched[2] = {7, 7};
    // Without a host, asking for nodes is not an error: the call returns 0 and leaves the buffer
    // as it was, unlike GetMesh and GetCollectorType, which throw. A caller cannot tell this case
    // from success by the result alone.
    EXPECT_EQ(unloaded.GetElementNodes(4, untouched, 2), 0);
    EXPECT_EQ(untouched[1], 7);

    ASSERT_EQ(Load(), 0);
    // Filled with 9 so that the 0 in the last place proves the unused entry was written.
    int buffer[4] = {9, 9, 9, 9};
    EXPECT_EQ(elements.GetElementNodes(4, buffer, 4), 0);
    EXPECT_EQ(std::vector<int>(buffer, buffer + 4), (std::vector<int>{41, 42, 43, 0}));
    // A buffer of two cannot hold the three nodes, which is reported by the return value; an
    // unknown element id raises an exception instead.
    EXPECT_EQ(elements.GetElementNodes(4, buffer, 2), -1);
    const CaughtException unknown =
        CatchException([&] { elements.GetElementNodes(99, buffer, 4); });
    EXPECT_EQ(unknown.title, "Invalid element id for nodes of element");
    EXPECT_EQ(unknown.argument, "99");

    db->Aids().InjectFailure("IMeshManager::GetMeshCollector", 1);
    const CaughtException noMesh = CatchException([&] { elements.GetMesh(0); });
    EXPECT_EQ(noMesh.title, "Null mesh collector");
    EXPECT_EQ(noMesh.argument, "0");
    db->Aids().InjectFailure("IMeshCollector::GetPropertyTable", 1);
    EXPECT_EQ(CatchException([&] { elements.GetCollectorType(0); }).title,
              "Null element property table");
}

// A host of 5000 plain tetrahedra in one collector (ids from 1, element k has the nodes k to
// k + 3), one of them with associated data when dataAt is set.
class BulkHost {
  public:
    explicit BulkHost(int dataAt = 0) {
        host.Fem("bulk_fem1.fem").MeshCollector("Mesh", "Solid").ElementCollector("Tets", "C3D4");
        // One record serves whichever element matches dataAt. Ids start at 1, so the default of 0
        // matches none and leaves the whole mesh plain.
        EADRecord data;
        data.mask = EADRecord::kMass;
        for (int id = 1; id <= kCount; ++id) {
            host.Element(id, {id, id + 1, id + 2, id + 3}, id == dataAt ? &data : nullptr);
        }
    }
    int Load(ElemManager& loaded, bool keepConnectivity, const std::vector<int>* ids = nullptr) {
        std::shared_ptr<Tarvik::Caeapi::IFem> fem(master.GetWorkFem());
        return loaded.InitializeFromORVIA(
            std::shared_ptr<Tarvik::Caeapi::IMeshManager>(fem->GetMeshManager(0)), nullptr,
            keepConnectivity, false, ids, true);
    }
    Memhost::TestAids& Aids() { return host.Db()->Aids(); }
    int Calls(const std::string& operation) { return Aids().CountInJournal(operation); }

    static constexpr int kCount = 5000;
    Memhost::HostBuilder host;
    // Members are initialised in the order they are declared, so host must come first. The master
    // is created before the constructor body adds the mesh and sees it because both use the same
    // database.
    Memhost::MemMaster master{host.Db()};
};

std::vector<int> TetNodes(int id) {
    return {id, id + 1, id + 2, id + 3};
}

// The bulk read gives the elements in pieces; where the host stops giving them that way the
// cursor reads on from the first element not yet loaded, with its associated data.
TEST_F(ElemManagerTest, ElementsReadInBulkLoadAsTheCursorLoadsThem) {
    struct Case {
        const char* what;
        int dataAt;
        bool refuseBulk;
        int cursorStarts;
    };
    // The first and last cases hold the same mesh and must give the same result by different
    // routes. Wherever bulk reading ends, the cursor is started once at most; it is not restarted
    // for each piece.
    const Case cases[] = {
        {"every element in bulk", 0, false, 0},
        {"the cursor from the piece with associated data on", 4500, false, 1},
        {"associated data in the first piece", 7, false, 1},
        {"a host that gives nothing in bulk", 0, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BulkHost host(c.dataAt);
        if (c.refuseBulk) {
            host.Aids().InjectFailure("IElementCollector::GetElements", 1, -1);
        }
        // Switched on before the load, since the load's own cursor starts are what is counted.
        host.Aids().SetJournal(true);
        ElemManager loaded;
        ASSERT_EQ(host.Load(loaded, true), 0);
        EXPECT_EQ(host.Calls("IElementCollector::GetFirstElement"), c.cursorStarts);

        ASSERT_EQ(loaded.NumCollectors(), 1);
        ElementCollectorData& tets = loaded.GetCollector(0);
        ASSERT_EQ(tets.NumElements(), BulkHost::kCount);
        std::vector<int> expectedIds(BulkHost::kCount);
        for (int k = 0; k < BulkHost::kCount; ++k) {
            expectedIds[static_cast<std::size_t>(k)] = k + 1;
            ASSERT_EQ(NodesOf(tets, k), TetNodes(k + 1)) << k;
        }
        EXPECT_EQ(tets.GetElementIds(), expectedIds);
        std::vector<int> sequence;
        // Walks the global sequence in addition to the collector's id list, so an element lost or
        // repeated where bulk reading hands over to the cursor would show up in either.
        for (PelmorOrvia::GlobalElementIterator it(&loaded); !it.Done(); ++it) {
            sequence.push_back(it.GetId());
        }
        EXPECT_EQ(sequence, expectedIds);
        // When dataAt is 0 this asks about an id that does not exist and expects false; the next
        // line then checks element 1. With 4500 it checks that element and its neighbour 4501.
        EXPECT_EQ(loaded.HasAssociatedData(c.dataAt), c.dataAt != 0);
        EXPECT_FALSE(loaded.HasAssociatedData(c.dataAt + 1));
    }
}

// Without node lists of its own a collector read in element order reads the lists ahead in bulk;
// elements read out of order, the host does not give that way or holds at other places are asked
// for one by one.
TEST_F(ElemManagerTest, NodeListsNotKeptAreReadAheadInBulk) {
    struct Case {
        const char* what;
        int dataAt;
        bool evenIdsOnly;
        int bulkReads;
        int singleReads;
    };
    const int window = ElementCollectorData::kReadAhead;
    // The 1 in each single count is the last element, read first. With data at element 10, the
    // first window is refused and read singly, while the other two still come in bulk. With even
    // ids, one bulk read shows that the host's places do not match, and then all 2500 elements are
    // asked for singly: 2500 + 1 = 2501.
    const Case cases[] = {
        {"every element in bulk", 0, false, 3, 1},
        {"the window with associated data one by one", 10, false, 3, window + 1},
        {"a collector holding some of the host's elements", 0, true, 1, BulkHost::kCount / 2 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BulkHost host(c.dataAt);
        std::vector<int> even;
        for (int id = 2; id <= BulkHost::kCount; id += 2) {
            even.push_back(id);
        }
        ElemManager loaded;
        ASSERT_EQ(host.Load(loaded, false, c.evenIdsOnly ? &even : nullptr), 0);
        ElementCollectorData& tets = loaded.GetCollector(0);
        ASSERT_FALSE(tets.KeepsNodes());
        // Switched on only after the load, which also reads elements in bulk and would otherwise
        // add to the counts.
        host.Aids().SetJournal(true);

        // The last element out of order (asked for alone), then all of them in order: bulk reads
        // of up to a window each.
        const int last = tets.NumElements() - 1;
        EXPECT_EQ(NodesOf(tets, last), TetNodes(tets.GetElementIds().back()));
        for (int k = 0; k <= last; ++k) {
            const int* nodes = tets.GetNodeIds(k);
            ASSERT_EQ(std::vector<int>(nodes, nodes + 4), TetNodes(tets.GetElementIds()[k])) << k;
        }
        EXPECT_EQ(host.Calls("IElementCollector::GetElements"), c.bulkReads);
        EXPECT_EQ(host.Calls("IMeshManager::GetElementNodes"), c.singleReads);
    }
}

TEST_F(ElemManagerTest, TheDestructorTracesItsSteps) {
    Captured trace;
    {
        ElemManager traced;
        traced.SetLogger(&trace.logger);
    }
    // The whole text is compared at once, which fixes the order of the release steps as well as
    // their wording. These messages follow the time directly, without the colon and space seen in
    // the lookup-table message.
    EXPECT_EQ(trace.text.str(),
              "09:05:00ElemManager::destructor begins\n"
              "09:05:00ElemManager::destructor, collectors emptied\n"
              "09:05:00ElemManager::destructor, containers emptied\n"
              "09:05:00ElemManager::destructor, backRefs emptied\n"
              "09:05:00ElemManager::destructor, sorting sequence emptied\n"
              "09:05:00ElemManager::destructor, collector map emptied\n"
              "09:05:00ElemManager::destructor, MeshMgr released\n"
              "09:05:00ElemManager::destructor, Layup Orientation released\n"
              "09:05:00ElemManager::destructor, Material Orientation released\n"
              "09:05:00ElemManager::destructor, agent released\n"
              "09:05:00ElemManager::destructor ends\n");
}

}  // namespace
