#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "MeshHostFixture.h"
#include "memhost/MeshQueries.h"
#include "memhost/NodeBlock.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/base/Platform.h"
#include "pelmor_api/csys/Csys.h"
#include "pelmor_api/csys/CsysManager.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/logging/Logger.h"
#include "pelmor_api/logging/StreamLogDest.h"
#include "pelmor_api/mesh/NodeCollectorData.h"
#include "pelmor_api/mesh/NodeIterator.h"
#include "pelmor_api/mesh/NodeManager.h"

namespace {

using PelmorOrvia::Attributes;
using PelmorOrvia::CsysManager;
using PelmorOrvia::ImportOffsets;
using PelmorOrvia::NodeCollectorData;
using PelmorOrvia::NodeIterator;
using PelmorOrvia::NodeManager;

constexpr double kPi = 3.14159265358979323846;

class NodeManagerTest : public MeshHostTest {
  protected:
    NodeManagerTest() { nodes.SetCsysManager(&systems); }

    // Loads the host's systems, then its nodes (only those listed, when a list is given).
    void Load(const std::vector<int>* ids = nullptr) {
        ASSERT_EQ(systems.InitializeFromORVIA(HostCsysManager()), 0);
        ASSERT_EQ(nodes.InitializeFromORVIA(HostMeshManager(), nullptr, ids), 0);
    }

    // The ids in the manager's global order.
    std::vector<int> Order() {
        std::vector<int> ids;
        for (NodeIterator it(&nodes, -1, 0); !it.Done(); ++it) {
            ids.push_back(it.GetId());
        }
        return ids;
    }

    // One collector as (its ids, default displacement label, default reference label).
    struct Run {
        std::vector<int> ids;
        int displacement = 0;
        int reference = 0;
        bool operator==(const Run& other) const {
            return ids == other.ids && displacement == other.displacement &&
                   reference == other.reference;
        }
    };
    std::vector<Run> Runs() {
        std::vector<Run> runs;
        for (int c = 0; c < nodes.NumCollectors(); ++c) {
            Run run;
            NodeCollectorData& collector = nodes.GetCollector(c);
            collector.GetDefaultCsys(run.displacement, run.reference);
            for (int n = 0; n < collector.NumNodes(); ++n) {
                run.ids.push_back(collector.GetNode(n).id);
            }
            runs.push_back(run);
        }
        return runs;
    }

    std::vector<double> Coordinates(int id, int option) {
        std::vector<double> out(3, 9.0);
        nodes.GetCoordinatesAs(id, out.data(), option);
        return out;
    }

    static Attributes Named(const std::string& name, int value) {
        Attributes attributes;
        attributes.SetInteger(name, value);
        return attributes;
    }

    std::optional<Memhost::NodeEntry> HostNode(int label) {
        return Memhost::FindNode(*db, db->GetSession().workFem, label);
    }

    CsysManager systems;
    NodeManager nodes{0, 2};
};

TEST_F(NodeManagerTest, EveryRecordWithASystemStartsANewRun) {
    builder.Csys(5, "Axis", 1, {100.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0})
        .NodeCollector("Mixed")
        .Node(1, 0.0, 0.0, 0.0)
        .Node(2, 1.0, 0.0, 0.0)
        .Node(3, 110.0, 10.0, 5.0, 5)
        .Node(4, 100.0, 20.0, 5.0, 5, 5)
        .Node(5, 2.0, 0.0, 0.0, 0, 5)
        .Node(6, 3.0, 0.0, 0.0, 0, 5)
        .NodeCollector("Other")
        .Node(7, 4.0, 0.0, 0.0);
    Load();

    // Node 4 brings only a displacement system and keeps the reference label; node 5 only a
    // reference system (the absolute one) and keeps the displacement label. The first record of a
    // host collector without systems gives label 0.
    const std::vector<Run> expected{
        {{1, 2}, 0, 0}, {{3}, 0, 5}, {{4}, 5, 5}, {{5, 6}, 5, 0}, {{7}, 0, 0}};
    EXPECT_EQ(Runs(), expected);
    EXPECT_EQ(Order(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_FALSE(nodes.IsSubset());
    EXPECT_EQ(nodes.MaxNodeId(), 7);
    for (int c = 0; c < nodes.NumCollectors(); ++c) {
        EXPECT_FALSE(nodes.GetCollector(c).IsCached());
        EXPECT_EQ(nodes.GetCollector(c).GetAttributes().Size(), 0);
    }

    NodeIterator node = nodes.Find(5);
    EXPECT_EQ(node.GetReferenceCsysId(), 0);
    EXPECT_EQ(node.GetDisplacementCsysId(), 5);
    // The systems the nodes refer to are marked used.
    EXPECT_TRUE(systems.FindByLabel(5)->IsUsed());
    EXPECT_TRUE(systems.FindByLabel(0)->IsUsed());
}

TEST_F(NodeManagerTest, AnIdListLoadsOnlyTheListedNodesSorted) {
    builder.NodeCollector("Upper");
    for (int id = 10; id >= 6; --id) {
        builder.Node(id, id, 0.0, 0.0);
    }
    builder.NodeCollector("Lower");
    for (int id = 5; id >= 1; --id) {
        builder.Node(id, id, 0.0, 0.0);
    }
    builder.NodeCollector("Extra").Node(11, 0.0, 0.0, 0.0).Node(12, 0.0, 0.0, 0.0);

    const std::vector<int> ids{3, 7};
    Load(&ids);
    EXPECT_TRUE(nodes.IsSubset());
    EXPECT_EQ(nodes.NumNodes(), 2);
    // Collectors without a listed node are not kept.
    EXPECT_EQ(Runs(), (std::vector<Run>{{{7}, 0, 0}, {{3}, 0, 0}}));
    EXPECT_EQ(Order(), (std::vector<int>{3, 7}));
    EXPECT_EQ(nodes.MaxNodeId(), 7);
    EXPECT_TRUE(nodes.HasNode(3));
    EXPECT_FALSE(nodes.HasNode(4));
    EXPECT_FALSE(nodes.HasNode(12));
    EXPECT_EQ(nodes.Find(7).GetId(), 7);
    Thrown thrown = Failure([&] { nodes.Find(4); });
    EXPECT_EQ(thrown.message, "Invalid node id");
    EXPECT_EQ(thrown.argument, "4");
    EXPECT_THROW(nodes.Find(-1), Pelmor::Invariant);

    NodeManager all(0, 2);
    all.SetCsysManager(&systems);
    ASSERT_EQ(all.InitializeFromORVIA(HostMeshManager(), nullptr), 0);
    EXPECT_FALSE(all.IsSubset());
    EXPECT_EQ(all.NumNodes(), 12);
    EXPECT_EQ(all.Find(1).GetPosition(), 9);
    EXPECT_TRUE(all.HasNode(12));
    EXPECT_FALSE(all.HasNode(13));

    EXPECT_EQ(nodes.InitializeFromORVIA(nullptr, nullptr), -1);
}

TEST_F(NodeManagerTest, FindAnswersTheFirstOfARepeatedId) {
    builder.NodeCollector("A").Node(5, 1.0, 0.0, 0.0).Node(8, 0.0, 0.0, 0.0);
    builder.NodeCollector("B").Node(4, 0.0, 0.0, 0.0).Node(5, 2.0, 0.0, 0.0);
    Load();
    EXPECT_EQ(nodes.Find(5).GetPosition(), 0);
    nodes.Sort();
    EXPECT_EQ(Order(), (std::vector<int>{4, 5, 5, 8}));
    EXPECT_EQ(nodes.Find(5).GetId(), 5);
    EXPECT_EQ(nodes.Find(8).GetPosition(), 3);

    // The same for nodes the importer adds.
    NodeManager added(0, 2);
    const double first[3] = {1.0, 2.0, 3.0};
    const double second[3] = {4.0, 5.0, 6.0};
    added.Add(5, first, Named("a", 1), false);
    added.Add(5, second, Named("a", 2), false);
    double out[3] = {0.0, 0.0, 0.0};
    added.Find(5).GetCoordinates(out);
    EXPECT_EQ(std::vector<double>(out, out + 3), (std::vector<double>{1.0, 2.0, 3.0}));
    EXPECT_EQ(added.NumCollectors(), 2);

    Thrown thrown = Failure([&] { added.Add(5, second, Named("a", 3), true); });
    EXPECT_EQ(thrown.message, "Duplicate node id");
    EXPECT_EQ(thrown.argument, "5");
    EXPECT_EQ(added.NumNodes(), 2);
    EXPECT_EQ(added.NumCollectors(), 2);

    // A node added after a lookup is found by the next one.
    added.Add(7, second, Named("a", 1), false);
    EXPECT_EQ(added.Find(7).GetPosition(), 2);
    EXPECT_EQ(added.Find(5).GetPosition(), 0);
}

TEST_F(NodeManagerTest, CoordinatesFollowTheOptionAndTheReferenceSystem) {
    ConvertToMillimetres();
    // A cylindrical system about z through (100, 0, 0), a spherical one at the origin and a
    // rectangular one shifted along x.
    builder.Csys(5, "Axis", 1, {100.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0})
        .Csys(6, "Ball", 2, {0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0})
        .Csys(7, "Shift", 0, {1.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0})
        .Node(1, 110.0, 10.0, 5.0, 5)
        .Node(2, 0.0, 1.0, 1.0, 6)
        .Node(3, 3.0, 4.0, 5.0, 7)
        .Node(4, 3.0, 4.0, 5.0, 0);
    Load();
    const double r = std::sqrt(200.0) * 1000.0;
    const double sphereR = std::sqrt(2.0) * 1000.0;

    struct Case {
        int primary;
        int option;
        int id;
        std::vector<double> expected;
    };
    const Case cases[] = {
        // Cylindrical: the angle in degrees for option 2, radians for 1, global for 0.
        {0, 2, 1, {r, 45.0, 5000.0}},
        {0, 1, 1, {r, kPi / 4, 5000.0}},
        {0, 0, 1, {110000.0, 10000.0, 5000.0}},
        // A primary option of 2 gives degrees for option 1 too; one of 1 keeps radians.
        {2, 1, 1, {r, 45.0, 5000.0}},
        {1, 2, 1, {r, kPi / 4, 5000.0}},
        // Spherical: both angles, theta about z from x, phi up from the x-y plane.
        {0, 2, 2, {sphereR, 90.0, 45.0}},
        {0, 1, 2, {sphereR, kPi / 2, kPi / 4}},
        // Rectangular, and the absolute system (label 0): lengths only.
        {0, 2, 3, {2000.0, 4000.0, 5000.0}},
        {0, 2, 4, {3000.0, 4000.0, 5000.0}},
    };
    for (const Case& c : cases) {
        nodes.SetPrimaryOption(c.primary);
        const std::vector<double> got = Coordinates(c.id, c.option);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(got[i], c.expected[i], 1e-9)
                << "primary " << c.primary << " option " << c.option << " node " << c.id;
        }
    }
}

TEST_F(NodeManagerTest, LoadedNodesAskTheHostOnEveryRead) {
    builder.Node(1, 1.0, 2.0, 3.0).Node(2, 4.0, 5.0, 6.0);
    Load();
    Journal();
    double out[3];
    nodes.Find(2).GetCoordinates(out);
    EXPECT_EQ(out[0], 4.0);
    // The host changes the node; the next read sees it.
    Memhost::EntityRecord& collector =
        db->Entity(builder.Find(Memhost::EntityKind::NodeCollector, "Nodes"));
    collector.nodes->SetCoordinates(1, {40.0, 5.0, 6.0});
    nodes.GetCoordinates(2, out);
    EXPECT_EQ(out[0], 40.0);
    EXPECT_EQ(Calls("IMeshManager::GetNodeCoordinates"), 2);

    // A refused query zeroes the output and names the node.
    db->Aids().InjectFailure("IMeshManager::GetNodeCoordinates", 1);
    std::vector<double> zeroed(3, 9.0);
    Thrown thrown = Failure([&] { nodes.GetCoordinatesAs(1, zeroed.data(), 0); });
    EXPECT_EQ(thrown.message, "Invalid node id top retrieve coordinates");
    EXPECT_EQ(thrown.argument, "1");
    EXPECT_EQ(zeroed, (std::vector<double>{0.0, 0.0, 0.0}));
    EXPECT_EQ(Failure([&] { Coordinates(77, 0); }).argument, "77");
}

// Kept coordinates: the nodes are asked once, many at a time where no system turns them (global
// coordinates, or nodes in the absolute system), one by one otherwise; reads in the primary
// option are then answered here, others still go to the host, and a node the manager lacks is
// still refused by the host. A host that refuses the many-node call is asked node by node.
// Nodes in the absolute system are not asked at all: the coordinates the host's walk gave them
// (converted alike) answer.
TEST_F(NodeManagerTest, KeptCoordinatesAskTheHostOncePerNode) {
    ConvertToMillimetres();
    builder.Csys(5, "Axis", 1, {100.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0})
        .Node(1, 1.0, 2.0, 3.0)
        .Node(2, 110.0, 10.0, 5.0, 5)
        .Node(3, 7.0, 8.0, 9.0);
    struct Case {
        int primary;
        bool refuseMany;
        int manyCalls;  // GetNodesCoordinates (one per run of nodes of one system)
        int oneCalls;   // GetNodeCoordinates
        std::vector<double> second;
    };
    const double r = std::sqrt(200.0) * 1000.0;
    const Case cases[] = {
        {0, false, 1, 0, {110000.0, 10000.0, 5000.0}},
        {2, false, 0, 1, {r, 45.0, 5000.0}},
        {0, true, 1, 1, {110000.0, 10000.0, 5000.0}},
    };
    ASSERT_EQ(systems.InitializeFromORVIA(HostCsysManager()), 0);
    for (const Case& c : cases) {
        NodeManager kept{c.primary, 0};
        kept.SetCsysManager(&systems);
        ASSERT_EQ(kept.InitializeFromORVIA(HostMeshManager(), nullptr), 0);
        kept.Sort();
        const auto read = [&kept](int id, int option) {
            std::vector<double> out(3, 9.0);
            kept.GetCoordinatesAs(id, out.data(), option);
            return out;
        };
        db->Aids().ClearJournal();
        Journal();
        if (c.refuseMany) {
            for (int call = 1; call <= c.manyCalls; ++call) {
                db->Aids().InjectFailure("IMeshManager::GetNodesCoordinates", call);
            }
        }
        kept.CacheCoordinates();
        EXPECT_EQ(Calls("IMeshManager::GetNodesCoordinates"), c.manyCalls) << c.primary;
        EXPECT_EQ(Calls("IMeshManager::GetNodeCoordinates"), c.oneCalls) << c.primary;
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(read(1, c.primary), (std::vector<double>{1000.0, 2000.0, 3000.0}));
            const std::vector<double> second = read(2, c.primary);
            for (int i = 0; i < 3; ++i) {
                EXPECT_NEAR(second[i], c.second[i], 1e-9) << c.primary;
            }
            EXPECT_EQ(read(3, c.primary), (std::vector<double>{7000.0, 8000.0, 9000.0}));
        }
        EXPECT_EQ(Calls("IMeshManager::GetNodeCoordinates"), c.oneCalls) << c.primary;
        read(2, c.primary == 0 ? 2 : 0);
        EXPECT_EQ(Calls("IMeshManager::GetNodeCoordinates"), c.oneCalls + 1) << c.primary;
        EXPECT_EQ(Failure([&] { read(77, c.primary); }).message,
                  "Invalid node id top retrieve coordinates");
    }
}

TEST_F(NodeManagerTest, AddedNodesAreGroupedByAttributesAndKeepTheirCoordinates) {
    Attributes first;
    first.SetInteger("material", 1);
    first.SetDouble("thickness", 2.0);
    Attributes same;
    same.SetDouble("thickness", 2.0);
    same.SetInteger("material", 1);
    const double a[3] = {1.0, 2.0, 3.0};
    const double b[3] = {4.0, 5.0, 6.0};

    nodes.Add(10, a, first, false);
    nodes.Add(20, b, Named("material", 2), 3, 4, true);
    nodes.Add(15, b, same, true);
    EXPECT_EQ(Runs(), (std::vector<Run>{{{10, 15}, 0, 0}, {{20}, 0, 0}}));
    EXPECT_EQ(Order(), (std::vector<int>{10, 20, 15}));
    EXPECT_EQ(nodes.MaxNodeId(), 20);
    EXPECT_TRUE(nodes.GetCollector(0).IsCached());

    // Labels -1 report the new collector's defaults, 0.
    NodeIterator plain = nodes.Find(10);
    EXPECT_EQ(plain.GetReferenceCsysId(), 0);
    EXPECT_EQ(plain.GetDisplacementCsysId(), 0);
    NodeIterator own = nodes.Find(20);
    EXPECT_EQ(own.GetReferenceCsysId(), 3);
    EXPECT_EQ(own.GetDisplacementCsysId(), 4);
    double out[3];
    nodes.GetCoordinates(15, out);
    EXPECT_EQ(std::vector<double>(out, out + 3), (std::vector<double>{4.0, 5.0, 6.0}));

    // An id below the highest clears the sorted flag, so the halving search is not misled.
    nodes.Sort();
    EXPECT_EQ(Order(), (std::vector<int>{10, 15, 20}));
    nodes.Add(12, a, first, true);
    EXPECT_EQ(nodes.Find(12).GetId(), 12);
    EXPECT_TRUE(nodes.HasNode(12));
    EXPECT_EQ(nodes.Find(20).GetId(), 20);
    nodes.Sort();
    EXPECT_EQ(Order(), (std::vector<int>{10, 12, 15, 20}));

    // Alternate coordinates are held for the alternate option only.
    NodeManager both(0, 2);
    const double alternate[3] = {7.0, 8.0, 9.0};
    both.Add(1, a, alternate, first, -1, -1, false);
    NodeCollectorData& collector = both.GetCollector(0);
    EXPECT_EQ(collector.GetCoordinates(0, 2)[2], 9.0);
    EXPECT_EQ(collector.GetCoordinates(0, 0)[2], 3.0);
    EXPECT_EQ(Failure([&] { collector.GetCoordinates(0, 1); }).message,
              "Cached coordinates cannot be retrieved in requested RefCSOption");
}

TEST_F(NodeManagerTest, CursorsOverOneCollectorOrAll) {
    const double a[3] = {0.0, 0.0, 0.0};
    nodes.Add(1, a, Named("k", 1), false);
    nodes.Add(2, a, Named("k", 2), false);
    nodes.Add(3, a, Named("k", 1), false);
    nodes.Add(4, a, Named("k", 2), false);

    auto walk = [](NodeIterator it) {
        std::vector<int> ids;
        for (; !it.Done(); it.Next()) {
            ids.push_back(it.GetId());
        }
        return ids;
    };
    EXPECT_EQ(walk(NodeIterator(&nodes, 1, 0)), (std::vector<int>{2, 4}));
    EXPECT_EQ(walk(NodeIterator(&nodes, 0, 0)), (std::vector<int>{1, 3}));
    EXPECT_EQ(walk(NodeIterator(&nodes, -1, 2)), (std::vector<int>{3, 4}));
    // The start counts entries of the whole sequence from the collector's first node.
    EXPECT_EQ(walk(NodeIterator(&nodes, 1, 2)), (std::vector<int>{4}));
    EXPECT_TRUE(NodeIterator(&nodes, 5, 0).Done());

    NodeIterator it(&nodes, 1, 0);
    ++it;
    ++it;
    EXPECT_TRUE(it.Done());
    ++it;
    EXPECT_TRUE(it.Done());
    EXPECT_THROW(it.GetId(), Pelmor::Invariant);
    it.Rewind();
    EXPECT_EQ(it.GetId(), 2);
}

TEST_F(NodeManagerTest, CollectorAddNodeForms) {
    NodeCollectorData caching(&nodes, 0, 0, Attributes(), true);
    caching.AddNode(1, 0.0, 0.0, 0.0, -1, -1);
    try {
        caching.AddNode(2, -1, -1);
        ADD_FAILURE() << "no exception";
    } catch (const char* text) {
        EXPECT_STREQ(text, "Exception: invalid call to AddNode, coords required");
    }

    // Alternate coordinates need every node of the collector to have them.
    NodeCollectorData loose(&nodes, 0, 0, Attributes(), false);
    loose.AddNode(1, -1, -1);
    EXPECT_EQ(Failure([&] { loose.AddNode(2, 0, 0, 0, 1, 1, 1, -1, -1); }).message,
              "Invalid usage of NodeCollectorData::AddNode using alternate coords");
    EXPECT_EQ(Failure([&] { caching.AddNode(2, 0, 0, 0, 1, 1, 1, -1, -1); }).message,
              "Invalid usage of NodeCollectorData::AddNode using alternate coords");
    EXPECT_EQ(caching.NumNodes(), 1);

    NodeCollectorData labels(&nodes, 7, 8, Attributes(), true);
    EXPECT_EQ(labels.AddNode(30, 0, 0, 0, -1, -1), 0);
    EXPECT_EQ(labels.AddNode(10, 0, 0, 0, 7, 9), 1);
    EXPECT_EQ(labels.AddNode(20, 0, 0, 0, 7, 8), 2);
    int displacement = 0;
    int reference = 0;
    EXPECT_TRUE(labels.GetCsys(0, displacement, reference));
    EXPECT_EQ(displacement, 7);
    EXPECT_EQ(reference, 8);
    EXPECT_FALSE(labels.GetCsys(1, displacement, reference));
    EXPECT_EQ(reference, 9);
    EXPECT_TRUE(labels.GetCsys(2, displacement, reference));
    EXPECT_THROW(labels.GetCsys(3, displacement, reference), Pelmor::Invariant);
    EXPECT_THROW(labels.GetCsys(-1, displacement, reference), Pelmor::Invariant);
    for (int id : {10, 20, 30}) {
        EXPECT_TRUE(labels.HasNode(id)) << id;
    }
    for (int id : {9, 15, 31}) {
        EXPECT_FALSE(labels.HasNode(id)) << id;
    }
    EXPECT_FALSE(NodeCollectorData(&nodes, 0, 0, Attributes(), false).HasNode(-1));
}

TEST_F(NodeManagerTest, ALoadedCollectorThatStartsCachingFetchesItsCoordinatesFirst) {
    builder.Node(1, 1.0, 2.0, 3.0).Node(2, 4.0, 5.0, 6.0);
    Load();
    Journal();
    NodeCollectorData& collector = nodes.GetCollector(0);
    collector.AddNode(3, 7.0, 8.0, 9.0, -1, -1);
    // The two held nodes have the coordinates the walk gave them: the host is not asked.
    EXPECT_EQ(Calls("IMeshManager::GetNodesCoordinates"), 0);
    EXPECT_EQ(Calls("IMeshManager::GetNodeCoordinates"), 0);
    EXPECT_TRUE(collector.IsCached());
    EXPECT_EQ(collector.GetCoordinates(1, 0)[1], 5.0);
    EXPECT_EQ(collector.GetCoordinates(2, 0)[2], 9.0);
    EXPECT_EQ(Calls("IMeshManager::GetNodesCoordinates"), 0);
    EXPECT_EQ(Calls("IMeshManager::GetNodeCoordinates"), 0);
}

// Lasting coordinates that lie one after the other are read where they are; a node from
// elsewhere makes the collector copy them, after which it no longer depends on that storage.
// Ids that come out of order are still found once sorted.
TEST_F(NodeManagerTest, LastingCoordinatesAreReadInPlaceUntilTheRunBreaks) {
    std::vector<double> storage = {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0};
    nodes.ReserveForAdd(4);
    nodes.AddLasting(30, storage.data(), Attributes(), -1, -1);
    nodes.AddLasting(10, storage.data() + 3, Attributes(), -1, -1);
    EXPECT_TRUE(nodes.ReadsLastingCoordinates());
    EXPECT_EQ(nodes.GetCollector(0).GetCoordinates(1, 0), storage.data() + 3);

    const double own[3] = {-1.0, -2.0, -3.0};
    nodes.Add(20, own, Attributes(), false);
    nodes.AddLasting(40, storage.data() + 6, Attributes(), -1, -1);
    EXPECT_FALSE(nodes.ReadsLastingCoordinates());
    std::fill(storage.begin(), storage.end(), 0.0);
    nodes.Sort();
    EXPECT_EQ(Coordinates(10, 0), (std::vector<double>{4.0, 5.0, 6.0}));
    EXPECT_EQ(Coordinates(20, 0), (std::vector<double>{-1.0, -2.0, -3.0}));
    EXPECT_EQ(Coordinates(30, 0), (std::vector<double>{1.0, 2.0, 3.0}));
    EXPECT_EQ(Coordinates(40, 0), (std::vector<double>{7.0, 8.0, 9.0}));
    EXPECT_EQ(Order(), (std::vector<int>{10, 20, 30, 40}));
}

// Lasting coordinates in several pieces of storage (the deck's blocks) are read where they are,
// piece after piece, without a copy; a send that lets go of them frees each piece once its nodes
// are in the host, which holds them all, and the manager reads none of them afterwards.
TEST_F(NodeManagerTest, LastingCoordinatesAcrossPiecesAreReadInPlaceAndLetGoAsSent) {
    ASSERT_EQ(systems.InitializeFromORVIA(HostCsysManager()), 0);
    std::vector<std::vector<double>> pieces = {{1.0, 2.0, 3.0, 4.0, 5.0, 6.0}, {7.0, 8.0, 9.0}};
    const double* first = pieces[0].data();
    const double* second = pieces[1].data();
    // Ids ascending over the pieces: 1 from the first, 2 from the second, 3 from the first.
    nodes.ReserveForAdd(3);
    nodes.AddLasting(1, first, Attributes(), -1, -1);
    nodes.AddLasting(2, second, Attributes(), -1, -1);
    nodes.AddLasting(3, first + 3, Attributes(), -1, -1);
    ASSERT_TRUE(nodes.ReadsLastingCoordinates());
    EXPECT_EQ(nodes.GetCollector(0).GetCoordinates(0, 0), first);
    EXPECT_EQ(nodes.GetCollector(0).GetCoordinates(1, 0), second);
    EXPECT_EQ(nodes.GetCollector(0).GetCoordinates(2, 0), first + 3);
    EXPECT_EQ(Order(), (std::vector<int>{1, 2, 3}));

    nodes.KeepLastingCoordinates(std::move(pieces));
    nodes.LetGoOfLastingOnSend();
    auto mesh = std::shared_ptr<Tarvik::Caeapi::IMeshManager>(Fem()->GetEditableMeshManager());
    ASSERT_EQ(nodes.SendToORVIA(mesh, ImportOffsets()), 0);
    const std::vector<std::array<double, 3>> expected = {
        {1.0, 2.0, 3.0}, {7.0, 8.0, 9.0}, {4.0, 5.0, 6.0}};
    for (int id = 1; id <= 3; ++id) {
        const std::optional<Memhost::NodeEntry> held = HostNode(id);
        ASSERT_TRUE(held) << id;
        EXPECT_EQ(held->coordinates, expected[static_cast<std::size_t>(id - 1)]) << id;
    }
    EXPECT_TRUE(nodes.SentToHost(3));
    EXPECT_THROW(nodes.GetCollector(0).GetCoordinates(0, 0), Pelmor::Invariant);
}

TEST_F(NodeManagerTest, WithoutAHostTheHeldCoordinatesAreAnswered) {
    ConvertToMillimetres();
    const double a[3] = {1.0, 2.0, 3.0};
    nodes.Add(1, a, Attributes(), false);
    // The requested option is not consulted, and nothing is converted on the way out.
    EXPECT_EQ(Coordinates(1, 2), (std::vector<double>{1.0, 2.0, 3.0}));
    EXPECT_EQ(Failure([&] { Coordinates(2, 0); }).message, "Invalid node id");
    EXPECT_NO_THROW(nodes.HighlightNode(1));
}

TEST_F(NodeManagerTest, HighlightGoesToTheHost) {
    builder.Node(1, 0.0, 0.0, 0.0);
    Load();
    nodes.HighlightNode(1);
    EXPECT_EQ(db->Services().highlightedNodes, (std::vector<int>{1}));
}

TEST_F(NodeManagerTest, AChildOfASystemUnderTheAbsoluteSystemLoadsItsNodes) {
    builder.Csys(2, "Housing", 0, {100.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {-1.0, 0.0, 0.0}, 0)
        .Csys(3, "Bearing Seat", 1, {10.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, 2)
        .Node(1, 0.0, 0.0, 0.0)
        .Node(2, 110.0, 100.0, 0.0, 3, 2);
    ASSERT_NO_THROW(Load());
    EXPECT_EQ(nodes.Find(2).GetReferenceCsysId(), 3);
    EXPECT_EQ(nodes.Find(2).GetDisplacementCsysId(), 2);
    EXPECT_TRUE(systems.FindByLabel(3)->IsUsed());
    EXPECT_TRUE(systems.FindByLabel(2)->IsUsed());
    EXPECT_TRUE(systems.FindByLabel(0)->IsUsed());
}

TEST_F(NodeManagerTest, SendCreatesNodesWithTheOffsetInConvertedLengths) {
    ConvertToMillimetres();
    builder.Csys(5, "Local", 0, {0.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {-1.0, 0.0, 0.0});
    ASSERT_EQ(systems.InitializeFromORVIA(HostCsysManager()), 0);
    const double a[3] = {1.0, 2.0, 3.0};
    const double b[3] = {4.0, 5.0, 6.0};
    nodes.Add(1, a, Named("k", 1), false);
    nodes.Add(2, b, Named("k", 1), 5, 5, false);
    nodes.Add(-1, b, Named("k", 1), false);
    nodes.Add(3, b, Named("k", 2), false);

    EXPECT_EQ(nodes.SendToORVIA(nullptr, ImportOffsets()), -1);
    Journal();
    ImportOffsets offsets;
    offsets.nodeOffset = 100;
    auto mesh = std::shared_ptr<Tarvik::Caeapi::IMeshManager>(Fem()->GetEditableMeshManager());
    ASSERT_EQ(nodes.SendToORVIA(mesh, offsets), 0);

    const std::optional<Memhost::NodeEntry> first = HostNode(101);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->coordinates, (std::array<double, 3>{1000.0, 2000.0, 3000.0}));
    EXPECT_EQ(first->referenceCsys, 0);
    const std::optional<Memhost::NodeEntry> second = HostNode(102);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->referenceCsys, HostCsysRecord(5).key);
    EXPECT_EQ(second->displacementCsys, HostCsysRecord(5).key);
    ASSERT_TRUE(HostNode(103));
    EXPECT_FALSE(HostNode(99));
    // Every node went: the manager answers for them (not for ids it lacks, nor -1).
    EXPECT_TRUE(nodes.SentToHost(1));
    EXPECT_TRUE(nodes.SentToHost(3));
    EXPECT_FALSE(nodes.SentToHost(4));
    EXPECT_FALSE(nodes.SentToHost(-1));
    // One editable collector per collector, its default systems set before its first node.
    EXPECT_EQ(Calls("IMeshManager::GetEditableNodeCollector"), 2);
    EXPECT_EQ(Calls("INodeCollector::CreateNode"), 3);
    const auto& journal = db->Aids().Journal();
    auto at = [&](const std::string& call) {
        return std::find(journal.begin(), journal.end(), call) - journal.begin();
    };
    EXPECT_LT(at("INodeCollector::SetReferenceCsys"), at("INodeCollector::CreateNode"));
    EXPECT_LT(at("INodeCollector::SetDisplacementCsys"), at("INodeCollector::CreateNode"));

    // A refused node stops the send with -1; the nodes created before stay.
    offsets.nodeOffset = 200;
    db->Aids().InjectFailure("INodeCollector::CreateNode", 2);
    EXPECT_EQ(nodes.SendToORVIA(mesh, offsets), -1);
    EXPECT_TRUE(HostNode(201));
    EXPECT_FALSE(HostNode(202));
    EXPECT_FALSE(HostNode(203));
    EXPECT_FALSE(nodes.SentToHost(1));

    // An editable collector the host does not give skips that collector only.
    offsets.nodeOffset = 300;
    db->Aids().InjectFailure("IMeshManager::GetEditableNodeCollector", 1);
    EXPECT_EQ(nodes.SendToORVIA(mesh, offsets), 0);
    EXPECT_FALSE(HostNode(301));
    EXPECT_TRUE(HostNode(303));
    EXPECT_FALSE(nodes.SentToHost(3));  // a collector passed over: nothing is vouched for

    NodeManager empty(0, 2);
    db->Aids().ClearJournal();
    EXPECT_EQ(empty.SendToORVIA(mesh, offsets), 0);
    EXPECT_EQ(Calls("IMeshManager::GetEditableNodeCollector"), 0);
}

TEST_F(NodeManagerTest, TraceLinesOfTheLoadAndTheDestructor) {
    PelmorOrvia::SetLocalTimeSource([] {
        std::tm time{};
        time.tm_hour = 9;
        time.tm_min = 5;
        return time;
    });
    builder.Node(1, 0.0, 0.0, 0.0).Node(2, 0.0, 0.0, 0.0).Node(3, 0.0, 0.0, 0.0);
    ASSERT_EQ(systems.InitializeFromORVIA(HostCsysManager()), 0);
    std::ostringstream text;
    Pelmor::Logger logger("trace");
    logger.AddDest(std::make_shared<Pelmor::StreamLogDest>(text, false, false));

    struct Case {
        const char* debug;
        bool detail;
    };
    for (const Case& c : {Case{nullptr, false}, Case{"LOW", false}, Case{"ALL,DETAIL", true}}) {
        if (c.debug != nullptr) {
            setenv("KESTI_TRANSLATOR_DEBUG", c.debug, 1);
        } else {
            unsetenv("KESTI_TRANSLATOR_DEBUG");
        }
        text.str("");
        NodeManager loaded(0, 2);
        loaded.SetCsysManager(&systems);
        ASSERT_EQ(loaded.InitializeFromORVIA(HostMeshManager(), &logger), 0);
        std::string expected =
            "09:05:00NodeManager getting nodes from ORVIA\n"
            "09:05:00 NodeManager: allocated space for 3 nodes\n";
        if (c.detail) {
            expected += "09:05:00: Loading node collector 0 with 3 nodes\n";
        }
        EXPECT_EQ(text.str(), expected) << (c.debug != nullptr ? c.debug : "unset");
    }
    unsetenv("KESTI_TRANSLATOR_DEBUG");

    text.str("");
    {
        NodeManager traced(0, 2);
        traced.SetLogger(&logger);
    }
    EXPECT_EQ(text.str(),
              "09:05:00NodeManager::destructor begins\n"
              "09:05:00NodeManager::destructor, NodeCollectors emptied\n"
              "09:05:00NodeManager::destructor, sorting sequence emptied\n"
              "09:05:00NodeManager::destructor ends\n");
    PelmorOrvia::SetLocalTimeSource(nullptr);
}

}  // namespace
