/*
 * Checks how an element collector stores, pads, borrows and fetches node lists, and how it answers
 * display-name and thickness queries. One fixture has a null mesh manager, so the node lists come
 * from the tests themselves. The other builds an in-memory host mesh and collectors that hold
 * element ids only, so their node lists must be fetched through the owner. The owner's
 * nodeRequests counter shows when such a fetch took place. A last test covers the mesh container
 * that collectors are registered in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ElementHostFixture.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/mesh/ElementCollectorData.h"
#include "pelmor_api/mesh/MeshContainerData.h"
#include "pelmor_api/mesh/ThicknessMap.h"
#include "pelmor_api/units/UnitsConverter.h"

namespace {

using ElementHostTesting::MeshModel;
using ElementHostTesting::MeshOwner;
using PelmorOrvia::Attributes;
using PelmorOrvia::ElementCollectorData;
using PelmorOrvia::Exception;
using PelmorOrvia::MeshContainerData;
using PelmorOrvia::ThicknessMap;
using PelmorOrvia::Uid;

// The copy has the collector's slot count as its length, not the element's own node count, so
// padding zeros are part of what the tests compare. In an eight-slot collector, the list {31, 32}
// comes back with six zeros behind it.
std::vector<int> Nodes(ElementCollectorData& collector, int elementIndex) {
    const int* nodes = collector.GetNodeIds(elementIndex);
    return std::vector<int>(nodes, nodes + collector.NumSlots());
}

// Module-made collectors: no host behind them.
class CollectorListsTest : public ::testing::Test {
  protected:
    // The vector is a by-value parameter that is gone once Add returns, so later reads work only
    // if the collector copied the numbers. The result is the new element's index.
    int Add(int id, std::vector<int> nodes) {
        return collector.AddElement(id, nodes.data(), nodes.data() + nodes.size());
    }

    // Owner and container stand before the collector because members are built in declaration
    // order and the collector's initialiser takes their addresses; they are also destroyed after
    // it.
    MeshOwner owner{nullptr};
    MeshContainerData container{"Solid Collector"};
    ElementCollectorData collector{&owner, Uid::NewLocal(), 0, &container, false, true};
};

TEST_F(CollectorListsTest, ALongerListWidensTheEarlierOnes) {
    EXPECT_EQ(Add(1, {11, 12, 13, 14}), 0);
    // The slot count belongs to the whole collector. This list raises it from 4 to 8, so element 0
    // must be laid out again with four zeros, while the two-node list that follows is padded and
    // does not lower the count.
    EXPECT_EQ(Add(2, {21, 22, 23, 24, 25, 26, 27, 28}), 1);
    EXPECT_EQ(Add(3, {31, 32}), 2);
    EXPECT_EQ(collector.NumSlots(), 8);
    EXPECT_TRUE(collector.KeepsNodes());
    EXPECT_EQ(Nodes(collector, 0), (std::vector<int>{11, 12, 13, 14, 0, 0, 0, 0}));
    EXPECT_EQ(Nodes(collector, 1), (std::vector<int>{21, 22, 23, 24, 25, 26, 27, 28}));
    EXPECT_EQ(Nodes(collector, 2), (std::vector<int>{31, 32, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(collector.GetElementIds(), (std::vector<int>{1, 2, 3}));
    // Widening works from the held lists alone and needs no host.
    EXPECT_EQ(owner.nodeRequests, 0);
}

// Lasting node lists that lie one after the other are read where they are; whatever breaks the
// run (a gap, another width, a list of its own, a wider slot count) makes the collector copy them
// first, so that it no longer depends on that storage.
TEST_F(CollectorListsTest, LastingListsAreReadInPlaceUntilTheRunBreaks) {
    using Break = std::function<void(ElementCollectorData&, const int*)>;
    // Each break starts after two lists at s..s+4 and s+4..s+8, so the run would go on only with a
    // four-wide list at s+8. The first case leaves s+8..s+12 unused; the second starts in the
    // right place but is two wide.
    const std::pair<const char*, Break> breaks[] = {
        {"a gap",
         [](ElementCollectorData& c, const int* s) { c.AddLastingElement(4, s + 12, s + 16); }},
        {"a shorter list",
         [](ElementCollectorData& c, const int* s) { c.AddLastingElement(4, s + 8, s + 10); }},
        {"a list of its own",
         [](ElementCollectorData& c, const int*) {
             // This array ends with the lambda, so the collector cannot keep pointing at it and
             // has to hold a copy.
             const int own[] = {41, 42, 43, 44};
             c.AddElement(4, own, own + 4);
         }},
        {"a wider slot count", [](ElementCollectorData& c, const int*) { c.SetSlotCount(6); }},
    };
    for (const auto& [name, breakRun] : breaks) {
        std::vector<int> storage(16);
        for (std::size_t i = 0; i < storage.size(); ++i) {
            storage[i] = static_cast<int>(i) + 1;
        }
        ElementCollectorData lasting(&owner, Uid::NewLocal(), 1, &container, false, true);
        // The slot count equals the list width before the first list arrives, so element e starts
        // at 4 * e in the storage. Room for three covers the two lists here and the one a break
        // may add.
        lasting.SetSlotCount(4);
        lasting.Reserve(3);
        for (int e = 0; e < 2; ++e) {
            const int* first = storage.data() + 4 * e;
            EXPECT_EQ(lasting.AddLastingElement(e + 1, first, first + 4), e);
        }
        EXPECT_TRUE(lasting.ReadsLastingNodes());
        // Comparing addresses, not values, is what shows that nothing was copied: equal numbers
        // would also come from a copy.
        EXPECT_EQ(lasting.GetNodeIds(1), storage.data() + 4) << name;

        breakRun(lasting, storage.data());
        EXPECT_FALSE(lasting.ReadsLastingNodes()) << name;
        // The storage is overwritten only after the break. A collector still pointing into it
        // would now answer -1 in the comparisons below.
        std::fill(storage.begin(), storage.end(), -1);
        // Both pointers are read for four values only, because the last case has widened the rows
        // to six slots.
        const int* first = lasting.GetNodeIds(0);
        const int* second = lasting.GetNodeIds(1);
        EXPECT_EQ(std::vector<int>(first, first + 4), (std::vector<int>{1, 2, 3, 4})) << name;
        EXPECT_EQ(std::vector<int>(second, second + 4), (std::vector<int>{5, 6, 7, 8})) << name;
        EXPECT_TRUE(lasting.KeepsNodes());
    }
}

// Rows that are widened within one buffer must be moved from the last to the first. Going from 2
// to 5 slots, row 1 moves from offset 2 to 5, where the old row 2 (offsets 4 and 5) still lies, so
// moving it first would destroy the 6.
TEST_F(CollectorListsTest, SetSlotCountWidensInPlaceAndNeverShrinks) {
    Add(1, {1, 2});
    Add(2, {3, 4});
    Add(3, {5, 6});
    collector.SetSlotCount(5);
    EXPECT_EQ(Nodes(collector, 0), (std::vector<int>{1, 2, 0, 0, 0}));
    EXPECT_EQ(Nodes(collector, 1), (std::vector<int>{3, 4, 0, 0, 0}));
    EXPECT_EQ(Nodes(collector, 2), (std::vector<int>{5, 6, 0, 0, 0}));

    // With lists held, a smaller request is ignored, since cutting rows could drop nodes.
    collector.SetSlotCount(3);
    EXPECT_EQ(collector.NumSlots(), 5);
    EXPECT_EQ(Nodes(collector, 2), (std::vector<int>{5, 6, 0, 0, 0}));

    // Without any held list there is nothing to lose, so the last request simply wins: 8, then 3,
    // gives 3.
    ElementCollectorData noLists(&owner, Uid::NewLocal(), 1, &container, false, true);
    noLists.SetSlotCount(8);
    noLists.SetSlotCount(3);
    EXPECT_EQ(noLists.NumSlots(), 3);
}

TEST_F(CollectorListsTest, TheCountStopsAtTheLastNonZeroSlot) {
    struct Case {
        std::vector<int> nodes;
        int count;
    };
    // The count is the position just after the last non-zero slot, not the number of non-zero
    // slots. In {11, 0, 13, 0} the inner zero is counted and the answer is 3; a row of zeros gives
    // 0.
    const Case cases[] = {
        {{11, 12, 13, 0}, 3},
        {{11, 0, 13, 0}, 3},
        {{11, 12, 13, 14}, 4},
        {{0, 0, 0, 0}, 0},
    };
    int id = 1;
    for (const Case& c : cases) {
        const int index = Add(id++, c.nodes);
        // No case expects -1, so a call that leaves the count unwritten fails the comparison.
        int count = -1;
        const int* nodes = collector.GetNodeIds(index, &count);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(std::vector<int>(nodes, nodes + 4), c.nodes);
    }
}

TEST_F(CollectorListsTest, ReserveAndFlags) {
    collector.SetSlotCount(4);
    collector.Reserve(3);
    Add(1, {1, 2, 3, 4});
    // The flag is true straight after construction and then follows the setter.
    EXPECT_TRUE(collector.GetHostFlag());
    collector.SetHostFlag(false);
    EXPECT_FALSE(collector.GetHostFlag());
    EXPECT_TRUE(collector.IsEnabled());
    EXPECT_EQ(collector.GetIndex(), 0);
    // The attribute is set after the collector was built and still shows up, so the collector
    // reads through its container pointer and not from a copy taken earlier.
    container.GetAttributes().SetInteger("color", 4);
    EXPECT_EQ(collector.GetContainerAttributes().GetInteger("color"), 4);
}

TEST_F(CollectorListsTest, WithoutAContainerTheContainerAttributesAreEmpty) {
    // A null container is allowed: callers still get an attribute set they can read and write, and
    // it starts empty on each call made here.
    ElementCollectorData orphan(&owner, Uid::NewLocal(), 2, nullptr, false, true);
    EXPECT_EQ(orphan.GetContainerAttributes().Size(), 0);
    // What a caller writes there is not kept for the next caller.
    orphan.GetContainerAttributes().SetInteger("color", 4);
    EXPECT_EQ(orphan.GetContainerAttributes().Size(), 0);
}

// Collectors over a host mesh.
class HostCollectorTest : public ::testing::Test {
  protected:
    // Element 12 ends in a zero slot, so its node count is 3 although the row has four. The
    // collector named "Shells" has index 0 and "Beams" index 1, which the Collector helper relies
    // on.
    HostCollectorTest() {
        model.builder.ElementCollector("Shells", "S4R")
            .Element(10, {1, 2, 3, 4})
            .Element(11, {3, 4, 5, 6})
            .Element(12, {5, 6, 7, 0})
            .ElementCollector("Beams", "B31")
            .Element(20, {1, 2});
        const Memhost::Key key =
            model.builder.Find(Memhost::EntityKind::ElementCollector, "Shells");
        // The orientation name differs from the collector's own name "Shells", so the display-name
        // test can tell which of the two was answered.
        model.builder.Db()->Entity(key).texts["orientationName"] = "Shells (S4R)";
    }
    // The converter is reached through a static call and outlives the fixture object, so it is
    // dropped here to keep its state out of the next test.
    ~HostCollectorTest() override { PelmorOrvia::UnitsConverter::Destroy(); }

    // A collector of the host element collector at the index holding the host's element ids.
    std::unique_ptr<ElementCollectorData> Collector(int index, std::vector<int> ids) {
        // The index ties the collector to its host counterpart. An index such as 5, beyond the two
        // host collectors, gives one the host knows nothing about; several tests use that.
        auto collector = std::make_unique<ElementCollectorData>(&owner, Uid::FromHost(index + 1),
                                                                index, &container, false, true);
        collector->name = index == 0 ? "Shells" : "Beams";
        collector->SetSlotCount(4);
        for (int id : ids) {
            // Only the id is added, so no node list is held and GetNodeIds has to go to the host.
            collector->AddElement(id);
        }
        return collector;
    }

    // The model comes first because the owner's initialiser already calls it for the mesh manager.
    MeshModel model;
    MeshOwner owner{model.MeshManager()};
    MeshContainerData container{"Mesh"};
};

TEST_F(HostCollectorTest, NodeIdsComeFromTheHostWhenNotKept) {
    auto collector = Collector(0, {10, 11, 12});
    EXPECT_FALSE(collector->KeepsNodes());
    int count = 0;
    const int* nodes = collector->GetNodeIds(1, &count);
    EXPECT_EQ(std::vector<int>(nodes, nodes + 4), (std::vector<int>{3, 4, 5, 6}));
    EXPECT_EQ(count, 4);
    nodes = collector->GetNodeIds(2, &count);
    EXPECT_EQ(std::vector<int>(nodes, nodes + 4), (std::vector<int>{5, 6, 7, 0}));
    EXPECT_EQ(count, 3);
    // Each of the two reads cost one request.
    EXPECT_EQ(owner.nodeRequests, 2);
}

TEST_F(HostCollectorTest, KeepingListsFetchesTheEarlierElementsFromTheHost) {
    auto collector = Collector(0, {10, 11});
    const std::vector<int> added = {41, 42, 43, 44, 45};
    // The first explicit list makes the collector keep lists for all its elements, so the rows of
    // 10 and 11 are fetched at this point, one request each. The five-node list also widens both
    // by a zero.
    EXPECT_EQ(collector->AddElement(40, added.data(), added.data() + added.size()), 2);
    EXPECT_EQ(owner.nodeRequests, 2);
    EXPECT_TRUE(collector->KeepsNodes());
    EXPECT_EQ(collector->NumSlots(), 5);
    EXPECT_EQ(Nodes(*collector, 0), (std::vector<int>{1, 2, 3, 4, 0}));
    EXPECT_EQ(Nodes(*collector, 1), (std::vector<int>{3, 4, 5, 6, 0}));
    EXPECT_EQ(Nodes(*collector, 2), (std::vector<int>{41, 42, 43, 44, 45}));
    // The reads above were answered from the kept lists, so the counter has not moved.
    EXPECT_EQ(owner.nodeRequests, 2);
}

TEST_F(HostCollectorTest, DisplayNameIsTheHostOrientationName) {
    EXPECT_EQ(Collector(0, {10})->GetDisplayName(), "Shells (S4R)");
    // The host has no collector at index 5, so the collector's own name is the fallback.
    auto missing = Collector(5, {10});
    missing->name = "Module made";
    EXPECT_EQ(missing->GetDisplayName(), "Module made");
}

TEST_F(HostCollectorTest, WithoutAHostMeshManagerDisplayNameAndThicknessesThrow) {
    MeshOwner noHost(nullptr);
    ElementCollectorData collector(&noHost, Uid::NewLocal(), 0, &container, false, true);
    collector.AddElement(10);
    std::vector<int> nodes;
    std::vector<double> values;
    // Even the yes-or-no questions must throw without a mesh manager, not answer false. The loop
    // records a failure and goes on, so all five calls are checked.
    const std::vector<std::function<void()>> calls = {
        [&] { collector.GetDisplayName(); },
        [&] { collector.GetThicknessMap(0); },
        [&] { collector.HasThicknesses(0); },
        [&] { collector.IsConstantThickness(0); },
        [&] { collector.GetThicknesses(0, 0, nodes, values); },
    };
    for (const auto& call : calls) {
        try {
            call();
            ADD_FAILURE() << "no exception";
        } catch (const Exception& error) {
            EXPECT_STREQ(error.what(), "Null mesh manager");
        }
    }
}

TEST_F(HostCollectorTest, HoldsTheThicknessMapOfTheKindAskedLast) {
    // Entries are element, node and thickness. Kind 0 holds equal values and counts as constant;
    // kind 1 holds 1.0 and 3.0 and does not.
    model.SetThicknesses("Shells", 0, 0, {{10, 1, 2.0}, {10, 2, 2.0}});
    model.SetThicknesses("Shells", 1, 0, {{10, 1, 1.0}, {10, 2, 3.0}});
    auto collector = Collector(0, {10, 11, 12});
    ThicknessMap* kind0 = collector->GetThicknessMap(0);
    ASSERT_NE(kind0, nullptr);
    // Asking again for the same kind gives the same object, so the map is not rebuilt.
    EXPECT_EQ(collector->GetThicknessMap(0), kind0);
    EXPECT_TRUE(collector->IsConstantThickness(0));
    // The collector holds one map at a time, so kind0 must be treated as gone from here on and is
    // not used again.
    ThicknessMap* kind1 = collector->GetThicknessMap(1);
    ASSERT_NE(kind1, nullptr);
    EXPECT_EQ(kind1->GetKind(), 1);
    EXPECT_FALSE(collector->IsConstantThickness(1));
    EXPECT_TRUE(collector->HasThicknesses(1));
    EXPECT_FALSE(collector->HasThicknesses(3));

    // A mesh manager without this collector is not an error, unlike a missing mesh manager: the
    // map is null, the thickness counts as constant, and there are no thicknesses.
    auto noHostCollector = Collector(5, {10});
    EXPECT_EQ(noHostCollector->GetThicknessMap(0), nullptr);
    EXPECT_TRUE(noHostCollector->IsConstantThickness(0));
    EXPECT_FALSE(noHostCollector->HasThicknesses(0));
}

TEST_F(HostCollectorTest, ThicknessesOfAnElementByKind) {
    model.SetThicknesses("Shells", 0, 0, {{11, 4, 1.0}, {11, 3, 2.0}});
    // Kind 2 is averaged over the element: (1.0 + 2.0 + 6.0) / 3 = 3.0, given to all four nodes of
    // element 11, including node 6, which has no entry.
    model.SetThicknesses("Shells", 2, 0, {{11, 3, 1.0}, {11, 4, 2.0}, {11, 5, 6.0}});
    // These entries carry element 0 and are matched by node alone. Of element 12's nodes 5, 6 and
    // 7 only 5 is listed, so it gets 2.5 and the others -1.0.
    model.SetThicknesses("Shells", 3, 0, {{0, 3, 1.5}, {0, 5, 2.5}});
    auto collector = Collector(0, {10, 11, 12});

    // The outputs start with stale values; the kind 0 answer must replace them, and it keeps the
    // host's entry order, node 4 before 3.
    std::vector<int> nodes{99};
    std::vector<double> values{9.0};
    EXPECT_EQ(collector->GetThicknesses(0, 1, nodes, values), 2);
    EXPECT_EQ(nodes, (std::vector<int>{4, 3}));
    EXPECT_EQ(values, (std::vector<double>{1.0, 2.0}));

    nodes.clear();
    values.clear();
    EXPECT_EQ(collector->GetThicknesses(2, 1, nodes, values), 4);
    EXPECT_EQ(nodes, (std::vector<int>{3, 4, 5, 6}));
    EXPECT_EQ(values, (std::vector<double>{3.0, 3.0, 3.0, 3.0}));

    nodes.clear();
    values.clear();
    EXPECT_EQ(collector->GetThicknesses(3, 2, nodes, values), 3);
    EXPECT_EQ(nodes, (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(values, (std::vector<double>{2.5, -1.0, -1.0}));

    nodes.clear();
    values.clear();
    // For this kind the result is the element's node count while both outputs stay empty, so the
    // result must not be taken as their size.
    EXPECT_EQ(collector->GetThicknesses(7, 2, nodes, values), 3);
    EXPECT_TRUE(nodes.empty());
    EXPECT_TRUE(values.empty());

    // A kind the host has no map of answers as an empty map.
    EXPECT_EQ(collector->GetThicknesses(1, 1, nodes, values), 0);
}

TEST(MeshContainerDataTest, CollectorsByIndexAndAttributes) {
    Attributes attributes;
    attributes.SetString("type", "Shell");
    MeshContainerData container("Shell Collector", &attributes);
    // Changing the source afterwards leaves the container at "Shell", so it took its own copy.
    attributes.SetString("type", "Changed");
    EXPECT_EQ(container.GetName(), "Shell Collector");
    EXPECT_EQ(container.GetAttributes().StringAt(0), "Shell");
    EXPECT_EQ(MeshContainerData("Empty").GetAttributes().Size(), 0);

    MeshOwner owner(nullptr);
    ElementCollectorData first(&owner, Uid::NewLocal(), 0, &container, false, true);
    ElementCollectorData second(&owner, Uid::NewLocal(), 1, &container, false, true);
    // The container is given plain pointers to objects on the stack, so it must not delete them.
    // The result is the index under which GetCollector finds the collector.
    EXPECT_EQ(container.AddCollector(&first), 0);
    EXPECT_EQ(container.AddCollector(&second), 1);
    EXPECT_EQ(container.NumCollectors(), 2);
    EXPECT_EQ(container.GetCollector(1), &second);
    // An index on either side of the range gives null and does not throw; the collector count is
    // the first index past the end.
    EXPECT_EQ(container.GetCollector(-1), nullptr);
    EXPECT_EQ(container.GetCollector(container.NumCollectors()), nullptr);
}

}  // namespace
