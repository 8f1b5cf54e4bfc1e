/*
 * Checks how an element manager answers lookups, walks, sorting and property reads once it is
 * loaded from a host database described through the fixture's builder. Most tests add or adjust
 * host records first, call Load() to fill the shared `elements` manager, and then compare two
 * kinds of cursor: one runs over the manager's whole element sequence, the other stays inside one
 * collector. Host changes have to come before the load whose result they should influence. Sorting
 * alters the manager's sequence, so checks on load order must run before anything that sorts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ElemManagerFixture.h"
#include "ThrownText.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/errors/UnknownProperty.h"
#include "pelmor_api/mesh/EADNames.h"
#include "pelmor_api/mesh/ElementCollectorSorter.h"
#include "pelmor_api/mesh/ElementIterator.h"
#include "pelmor_api/properties/PhysPropManager.h"

namespace {

using PelmorOrvia::ElementCollectorSorter;
using PelmorOrvia::ElementIterator;
using PelmorOrvia::ElementIteratorColl;
using PelmorOrvia::ElemManager;
using PelmorOrvia::GlobalElementIterator;
using Tarvik::Caeapi::EADRecord;

// Mesh "Shells": Skin (ids 8, 2, 6 in host order); mesh "Solids": Tets (ids 5, 1).
class ElemManagerAccessTest : public ElemManagerTest {
  protected:
    // The ids are out of order on purpose: the load sequence is 8, 2, 6, 5, 1, so load order,
    // collector order and id order can all be told apart. Element 2 has three nodes in a collector
    // of four-node elements, which the node-list checks rely on.
    ElemManagerAccessTest() {
        builder.MeshCollector("Shells", "ThinShell")
            .ElementCollector("Skin", "S4R", "Thin Shell")
            .Element(8, {81, 82, 83, 84})
            .Element(2, {21, 22, 23})
            .Element(6, {61, 62, 63, 64})
            .MeshCollector("Solids", "Solid")
            .ElementCollector("Tets", "C3D4")
            .Element(5, {51, 52, 53, 54})
            .Element(1, {11, 12, 13, 14});
    }
};

TEST_F(ElemManagerAccessTest, FindWalksOnThroughTheSequenceAndFindInCollectorThroughItsCollector) {
    ASSERT_EQ(Load(), 0);
    GlobalElementIterator global = elements.Find(6);
    ASSERT_FALSE(global.Done());
    EXPECT_EQ(global.GetId(), 6);
    EXPECT_EQ(global.GetCollectorIndex(), 0);
    EXPECT_EQ(global.GetElementIndex(), 2);
    // Element 6 is the last of Skin, so this step has to cross into Tets and land on its first
    // element, 5.
    ++global;
    EXPECT_EQ(global.GetId(), 5);

    ElementIteratorColl inCollector = elements.FindInCollector(2);
    // Walk moves the cursor it is given, starting from the found element, so 8 is not visited and
    // the cursor is at its end afterwards.
    EXPECT_EQ(Walk(inCollector), (std::vector<int>{2, 6}));
    // Stepping a finished cursor must leave it finished. Rewind then returns to the collector's
    // first element, 8, and not to element 2 where the lookup had started.
    inCollector.Next();
    EXPECT_TRUE(inCollector.Done());
    inCollector.Rewind();
    EXPECT_EQ(inCollector.GetId(), 8);

    EXPECT_TRUE(elements.HasElement(1));
    EXPECT_FALSE(elements.HasElement(3));
    // A negative id breaks a precondition and throws, unlike an absent positive id such as 3,
    // which is merely reported as not found.
    EXPECT_THROW(elements.Locate(-1), Pelmor::Invariant);
}

TEST_F(ElemManagerAccessTest, AnAbsentIdThrowsUnlessTheManagerHoldsPartOfTheHost) {
    struct Case {
        const char* what;
        bool subset;
        bool disableOne;
    };
    const Case cases[] = {
        {"full load", false, false},
        {"partial load", true, false},
        {"a disabled collector skipped", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The host record is shared by all rounds, so the flag is written each time, not just in
        // the round that disables the collector.
        ElementCollectorRecord("Tets").flags["enabled"] = !c.disableOne;
        ElemManager loaded;
        // The list names every element of the host, so the partial load leaves nothing out.
        // Passing a list at all is what makes the manager treat absent ids leniently.
        const std::vector<int> ids = {1, 2, 5, 6, 8};
        ASSERT_EQ(loaded.InitializeFromORVIA(HostMeshManager(), nullptr, false, false,
                                             c.subset ? &ids : nullptr, true),
                  0);
        if (!c.subset && !c.disableOne) {
            const CaughtException global = CatchException([&] { loaded.Find(99); });
            EXPECT_EQ(global.title, "Invalid element id for global element iterator");
            EXPECT_EQ(global.argument, "99");
            const CaughtException collector = CatchException([&] { loaded.FindInCollector(99); });
            EXPECT_EQ(collector.title, "Invalid element id for collector element iterator");
            EXPECT_EQ(collector.argument, "99");
        } else {
            // When part of the host may have been left out, an unknown id is no error: both
            // lookups return a cursor that is already done, so callers have to test Done() before
            // reading from it.
            EXPECT_TRUE(loaded.Find(99).Done());
            EXPECT_TRUE(loaded.FindInCollector(99).Done());
        }
    }
}

TEST_F(ElemManagerAccessTest, SortingOrdersTheSequenceByIdAndLookupsAgree) {
    ElemManager empty;
    // An empty manager answers 0 as its largest id, and asking does not mark it as sorted.
    EXPECT_EQ(empty.MaxElementId(), 0);
    EXPECT_FALSE(empty.IsSorted());

    ASSERT_EQ(Load(), 0);
    EXPECT_FALSE(elements.IsSorted());
    EXPECT_EQ(elements.Locate(5), 3);  // load order
    // Asking for the largest id sorts a filled manager as a side effect, as the next check shows
    // without any call to Sort(). Positions obtained earlier are stale from here on: element 5 was
    // at 3 and is now at 2.
    EXPECT_EQ(elements.MaxElementId(), 8);
    EXPECT_TRUE(elements.IsSorted());
    EXPECT_EQ(SequenceIds(), (std::vector<int>{1, 2, 5, 6, 8}));
    for (int id : {1, 2, 5, 6, 8}) {
        GlobalElementIterator found = elements.Find(id);
        EXPECT_EQ(found.GetId(), id);
        EXPECT_EQ(found.GetPosition(), elements.Locate(id));
    }
    // A missing id yields the element count, here 5, as a one-past-the-end position. Id 3 falls in
    // a gap between existing ids and 9 lies beyond the largest, so both ways of missing are
    // covered.
    EXPECT_EQ(elements.Locate(3), elements.NumElements());
    EXPECT_EQ(elements.Locate(9), elements.NumElements());
    // A cursor found in a sorted manager still steps through its own collector's order.
    ElementIteratorColl tets = elements.FindInCollector(5);
    EXPECT_EQ(Walk(tets), (std::vector<int>{5, 1}));
}

TEST_F(ElemManagerAccessTest, CollectorCursorsStartWhereAskedAndSortWhenAsked) {
    ASSERT_EQ(Load(), 0);
    struct Case {
        int start;
        std::vector<int> walked;
    };
    for (const Case& c : {Case{1, {2, 6}}, Case{2, {6}}, Case{0, {8, 2, 6}}, Case{3, {8, 2, 6}},
                          Case{-1, {8, 2, 6}}}) {
        // Skin has three elements, so valid starts are 0 to 2. A start of 3 or -1 is out of range
        // and falls back to the first element instead of giving a finished cursor.
        ElementIteratorColl cursor(&elements, 0, c.start);
        EXPECT_EQ(Walk(cursor), c.walked) << "start " << c.start;
    }

    // The manager is not sorted: with the flag the collector sorts its own ids.
    ElementIterator sorted(&elements, 0, true);
    EXPECT_EQ(Walk(*sorted), (std::vector<int>{2, 6, 8}));
    // The walk above used the cursor up; without the rewind the copy would begin at the end.
    sorted->Rewind();
    ElementIterator copy = sorted;
    // Advancing the copy from 2 to 6 moves the original too. Code that needs an independent
    // position must construct a new iterator, as `plain` does.
    ++*copy;
    EXPECT_EQ(sorted->GetId(), 6);  // copies share one position
    ElementIterator plain(&elements, 0, false);
    EXPECT_EQ(Walk(*plain), (std::vector<int>{8, 2, 6}));

    const PelmorOrvia::Uid tetsUid = elements.GetCollector(1).uid;
    ElementIteratorColl found = elements.FindCollector(tetsUid);
    EXPECT_EQ(Walk(found), (std::vector<int>{5, 1}));
    // An unknown uid gives a finished cursor even after a full load, where an unknown element id
    // would throw.
    EXPECT_TRUE(elements.FindCollector(PelmorOrvia::Uid::NewLocal()).Done());
}

// In a sorted manager of 2,000 elements the limit is 30: a larger collector takes its order from
// the manager's sequence, a collector up to the limit sorts its own ids. An element put into a
// collector behind the manager's back shows which: the sequence does not know it.
TEST_F(ElemManagerTest, TheSorterReadsTheSequenceOnlyForCollectorsAboveTheLimit) {
    builder.MeshCollector("Mesh", "Solid").ElementCollector("Bulk", "C3D4");
    // 1941 elements here plus 30 and 29 in the next two collectors make the 2,000 the limit is
    // based on. Changing one count means adjusting the others.
    for (int id = 1; id <= 1941; ++id) {
        builder.Element(id, {1, 2, 3, 4});
    }
    builder.ElementCollector("Thirty", "C3D4");
    // Ids run downwards so that the collector's own order is the reverse of the sorted one.
    for (int id = 2030; id > 2000; --id) {
        builder.Element(id, {1, 2, 3, 4});
    }
    builder.ElementCollector("TwentyNine", "C3D4");
    for (int id = 3029; id > 3000; --id) {
        builder.Element(id, {1, 2, 3, 4});
    }
    ASSERT_EQ(Load(), 0);
    ASSERT_EQ(elements.NumElements(), 2000);
    elements.Sort();

    // 30 + 1 elements, above the limit: the sequence falls short.
    elements.GetCollector(1).AddElement(1999);
    // The collector now counts 31 elements, but the sequence holds only its 30 loaded ones, 2001
    // to 2030. The sorter throws rather than return an incomplete order.
    EXPECT_EQ(ThrownText<PelmorOrvia::Exception>([&] { ElementCollectorSorter(&elements, 1); }),
              "ElementCollectorSorter inconsistent state");
    // 29 + 1 elements, at the limit: the collector sorts its own ids, the added one among them.
    elements.GetCollector(2).AddElement(2999);
    ElementCollectorSorter own(&elements, 2);
    ASSERT_EQ(own.Size(), 30u);
    // 2999 was added last yet comes first, ahead of 3001, which proves that the collector's own
    // ids were sorted.
    EXPECT_EQ(*own.At(0), 2999);
    EXPECT_EQ(*own.At(29), 3029);

    // In a manager that is not sorted every collector sorts its own ids.
    ElemManager unsorted;
    // A second load from the same host starts again with 30 elements in this collector, since the
    // earlier additions changed only the first manager.
    ASSERT_EQ(unsorted.InitializeFromORVIA(HostMeshManager(), nullptr, false, false, nullptr, true),
              0);
    unsorted.GetCollector(1).AddElement(1999);
    // The same 31 elements that made the sorter throw above are accepted here, because there is no
    // sorted sequence to read from.
    ElementCollectorSorter thirtyOne(&unsorted, 1);
    ASSERT_EQ(thirtyOne.Size(), 31u);
    EXPECT_EQ(*thirtyOne.At(0), 1999);
    EXPECT_EQ(*thirtyOne.At(30), 2030);
}

TEST_F(ElemManagerAccessTest, AccessorsOfBothCursors) {
    // The orientation name replaces the collector name for the collector cursor only; the global
    // cursor below still answers the plain "Skin".
    ElementCollectorRecord("Skin").texts["orientationName"] = "Skin (Layup)";
    ASSERT_EQ(Load(), 0);

    ElementIteratorColl skin = elements.FindInCollector(2);
    EXPECT_EQ(skin.GetCollectorName(), "Skin (Layup)");
    EXPECT_EQ(skin.GetElementType(), "S4R");
    EXPECT_EQ(skin.GetCollectorSubtype(), "Thin Shell");
    EXPECT_EQ(skin.GetCollectorType(), "ThinShell");
    EXPECT_EQ(skin.NumElements(), 3);
    EXPECT_EQ(skin.NumNodes(), 4);
    // The list always has the collector's node count of 4, so the three-node element 2 gets a
    // trailing 0.
    EXPECT_EQ(skin.GetNodeIds(), (std::vector<int>{21, 22, 23, 0}));
    // Addresses are compared, so the cursor must hand out the manager's own attribute list and not
    // a copy.
    EXPECT_EQ(&skin.GetCollectorAttributes(), &elements.GetCollector(0).attributes);
    EXPECT_FALSE(skin.HasAssociatedData());

    GlobalElementIterator global = elements.Find(2);
    EXPECT_EQ(global.GetCollectorName(), "Skin");
    EXPECT_EQ(global.GetElementType(), "S4R");
    EXPECT_EQ(global.GetCollectorSubtype(), "Thin Shell");
    EXPECT_EQ(global.NumNodes(), 4);
    // The old content, 7, must be replaced and not appended to.
    std::vector<int> nodes = {7};
    global.GetNodeIds(nodes);
    EXPECT_EQ(nodes, (std::vector<int>{21, 22, 23, 0}));
    // Exactly NumNodes() values are written, leaving the fifth slot at 9. The caller must provide
    // room for at least that many.
    int buffer[5] = {9, 9, 9, 9, 9};
    global.GetNodeIds(buffer);
    EXPECT_EQ(std::vector<int>(buffer, buffer + 5), (std::vector<int>{21, 22, 23, 0, 9}));
}

TEST_F(ElemManagerAccessTest, TheContainerCacheServesIntegersAndBoolsOnly) {
    ASSERT_EQ(Load(), 0);
    elements.GetContainer(0).GetAttributes().SetInteger("shared", 4);
    ElementIteratorColl skin = elements.FindInCollector(8);
    GlobalElementIterator global = elements.Find(8);

    EXPECT_EQ(elements.GetIntegerAt("shared", 0), 4);
    // The stored integer 4 reads as true, so a bool read accepts a nonzero integer.
    EXPECT_TRUE(elements.GetBoolAt("shared", 0));
    EXPECT_EQ(skin.GetInteger("shared"), 4);
    EXPECT_EQ(global.GetInteger("shared"), 4);
    EXPECT_TRUE(global.GetBool("shared"));
    // The other kinds read the collector's own list, then the host, which has no such property.
    EXPECT_THROW(skin.GetDouble("shared", 0.0), PelmorOrvia::UnknownProperty);
    EXPECT_FALSE(skin.HasProperty("shared"));
    EXPECT_FALSE(elements.HasProperty("shared"));
    // The Solids collector's container does not hold it.
    EXPECT_THROW(elements.GetIntegerAt("shared", 1), PelmorOrvia::UnknownProperty);
}

TEST_F(ElemManagerTest, AnAssociatedDataNameReadsTheElementBeforeItsCollector) {
    EADRecord data;
    // The mask states which fields of the record are filled. The shell offset is not among them,
    // so HasProperty denies it further down.
    data.mask = EADRecord::kMass | EADRecord::kSectionOrientationNode;
    data.mass = 2.5;
    data.sectionOrientationNode = 17;
    builder.MeshCollector("Mesh", "Beam")
        .ElementCollector("Beams", "B31")
        .Element(1, {1, 2}, &data)
        .Element(2, {2, 3});
    ASSERT_EQ(Load(), 0);
    // The collector gets values that differ from the element's, 99.0 against 2.5 and 5 against 17,
    // so each result reveals which source answered.
    elements.cache(0, 0).SetDouble(PelmorOrvia::kEADMass, 99.0);
    elements.cache(0, 0).SetInteger(PelmorOrvia::kEADSectionOrientationNode, 5);

    ElementIteratorColl first = elements.FindInCollector(1);
    EXPECT_TRUE(first.HasAssociatedData());
    EXPECT_DOUBLE_EQ(first.GetDouble(PelmorOrvia::kEADMass, 0.0), 2.5);
    EXPECT_EQ(first.GetInteger(PelmorOrvia::kEADSectionOrientationNode), 17);
    EXPECT_EQ(elements.Find(1).GetInteger(PelmorOrvia::kEADSectionOrientationNode), 17);
    EXPECT_TRUE(first.HasProperty(PelmorOrvia::kEADMass));
    EXPECT_FALSE(first.HasProperty(PelmorOrvia::kEADShellOffset));
    // The collector getter itself still answers the collector's value.
    EXPECT_DOUBLE_EQ(elements.GetDoubleAt(PelmorOrvia::kEADMass, 0.0, 0), 99.0);

    // An element without data fails on a typed read; HasProperty asks the collector.
    GlobalElementIterator second = elements.Find(2);
    // The typed read does not fall back to the collector's 99.0. A true HasProperty is therefore
    // no promise that a typed read on the same cursor succeeds.
    EXPECT_EQ(
        ThrownText<PelmorOrvia::Exception>([&] { second.GetDouble(PelmorOrvia::kEADMass, 0.0); }),
        "Element does not refer to any associated data.");
    EXPECT_TRUE(second.HasProperty(PelmorOrvia::kEADMass));
}

TEST_F(ElemManagerTest, GetPhysPropAnswersTheZoneOfTheCursorsElement) {
    // One zone per element, so the two elements of a single collector must resolve to different
    // labels.
    builder.Physical("Skin", "Laminate Property", 20).Zone({1}).Zone({2});
    builder.MeshCollector("Mesh", "ThinShell")
        .SetRef("physical", Memhost::EntityKind::Physical, "Skin")
        .ElementCollector("Skin", "S4")
        .Element(1, {1, 2, 3, 4})
        .Element(2, {2, 3, 4, 5});
    PelmorOrvia::PhysPropManager properties;
    auto agent = std::make_shared<PelmorOrvia::AttOrviaAgent>();
    agent->SetPhysPropManager(&properties);
    elements.SetAgent(agent);
    ASSERT_EQ(properties.InitializeFromORVIA(
                  std::shared_ptr<Tarvik::Caeapi::IPhysicalManager>(Fem()->GetPhysicalManager()),
                  false, 0),
              0);
    ASSERT_EQ(Load(), 0);

    std::vector<int> zones;
    for (GlobalElementIterator it(&elements); !it.Done(); ++it) {
        zones.push_back(it.GetPhysProp("physical"));
    }
    // The laminate's first zone keeps its label; the second takes the next one.
    EXPECT_EQ(zones, (std::vector<int>{20, 21}));
    EXPECT_EQ(elements.FindInCollector(2).GetPhysProp("physical"), 21);
    EXPECT_EQ(CatchException([&] { elements.GetPhysPropAt("physical", -1, 0); }).title,
              "Invalid element label for inherited physical property");
}

TEST_F(ElemManagerAccessTest, GetMovAtAsksOnlyForCollectorsFromTheHost) {
    ElemManager empty;
    EXPECT_EQ(empty.GetMovAt("material", 0, 1), 0);
    // There is no collector 7, but a manager that was never loaded answers 0 before the index
    // matters.
    EXPECT_EQ(empty.GetMovAt("material", 7, 1), 0);

    ASSERT_EQ(Load(), 0);
    EXPECT_THROW(elements.GetMovAt("no such property", 1, 5), PelmorOrvia::UnknownProperty);
    EXPECT_THROW(elements.FindInCollector(5).GetMov("no such property"),
                 PelmorOrvia::UnknownProperty);
    EXPECT_EQ(elements.GetIndex(), 1);
}

TEST_F(ElemManagerTest, TheFirstCompanionOfADegenerateTypeStays) {
    elements.AddDegenerateType("C3D8", "C3D6");
    // The second companion for the same type is ignored, so the order of registration decides the
    // result.
    elements.AddDegenerateType("C3D8", "C3D4");
    elements.AddDegenerateType("S4", "S3");
    EXPECT_EQ(elements.GetDegenerateType("C3D8"), "C3D6");
    EXPECT_EQ(elements.GetDegenerateType("S4"), "S3");
    // The relation runs one way: S4 leads to S3, but S3 has no companion of its own.
    EXPECT_EQ(elements.GetDegenerateType("S3"), "");
}

}  // namespace
