/*
 * Checks TargetSet in two forms: one that holds its own kind and (id, number) items, and one that
 * wraps a host ITargetSet and reads counts and labels through it. The first tests build local sets
 * from lists and exercise the walking cursor, comparison, extraction and merging. The later ones
 * add a raw record to an in-memory HostDb, wrap it in a proxy, and then look at the record or at
 * the journal of host calls to see what the set did. Where calls are counted, the journal is
 * switched on after the setup, so that the setup does not show up in it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "caeapi/ITargetSet.h"
#include "memhost/HostDb.h"
#include "memhost/proxies/MemTargetSet.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/values/TargetSet.h"

using Memhost::EntityRecord;
using PelmorOrvia::ImportOffsets;
using PelmorOrvia::TargetSet;

namespace {

using Item = TargetSet::Item;
using Items = TargetSet::Items;

// Reads from the cursor's present position, not from the start, so the result depends on earlier
// NextId and Rewind calls. The set is left at its end, and a second walk without a rewind gives an
// empty list.
std::vector<int> Walk(TargetSet& set) {
    std::vector<int> ids;
    while (!set.Done()) {
        ids.push_back(set.NextId());
    }
    return ids;
}

// Nodes and elements have no second number and carry -1 in its place, so the expected items can be
// built from ids alone.
Items NodeItems(std::initializer_list<int> ids) {
    Items items;
    for (int id : ids) {
        items.emplace(id, -1);
    }
    return items;
}

TEST(TargetSetTest, LocalNodeSetDropsRepeatsAndWalksInOrder) {
    // The repeated 5 collapses, which leaves the two items (3, -1) and (5, -1).
    TargetSet set(TargetSet::kNodes, std::vector<int>{5, 3, 5});
    EXPECT_EQ(set.GetKind(), 1);
    EXPECT_EQ(set.NumItems(), 2);
    EXPECT_EQ(set.NumNodes(), 2);
    EXPECT_EQ(set.NumElements(), 0);
    EXPECT_EQ(set.NumEntities(), 2);
    EXPECT_EQ(set.GetNodes(), NodeItems({3, 5}));

    EXPECT_FALSE(set.Done());
    EXPECT_EQ(set.NextId(), 3);
    EXPECT_EQ(set.NextId(), 5);
    EXPECT_TRUE(set.Done());
    // Reading past the end is allowed and does not throw: NextId answers -1 and NextPair answers
    // kNoItem, until a rewind makes the items readable again.
    EXPECT_EQ(set.NextId(), -1);
    EXPECT_EQ(set.NextPair(), TargetSet::kNoItem);

    set.Rewind();
    EXPECT_EQ(set.NextPair(), Item(3, -1));
}

TEST(TargetSetTest, PairSetOrdersByIdThenNumber) {
    // The four pairs become (4, 5), (7, 0), (7, 2). The second (4, 5) is a repeat and goes, while
    // both items of 7 stay because their numbers differ.
    TargetSet faces(TargetSet::kElementFaces, std::vector<Item>{{7, 2}, {4, 5}, {7, 0}, {4, 5}});
    EXPECT_EQ(faces.GetKind(), 3);
    EXPECT_EQ(faces.NumItems(), 3);
    // These two counts go by kind, so a face set answers 0 to both even though its items name
    // elements.
    EXPECT_EQ(faces.NumNodes(), 0);
    EXPECT_EQ(faces.NumElements(), 0);
    EXPECT_EQ(faces.NextPair(), Item(4, 5));
    EXPECT_EQ(faces.NextPair(), Item(7, 0));
    EXPECT_EQ(faces.NextPair(), Item(7, 2));
    EXPECT_EQ(faces.NextPair(), Item(-1, -1));

    // The 99 shows that GetElementIds replaces what the vector held. It writes one id per item, so
    // element 7 appears twice, once for each of its faces.
    std::vector<int> ids = {99};
    faces.GetElementIds(ids);
    EXPECT_EQ(ids, (std::vector<int>{4, 7, 7}));
}

// Copies keep their own cursor on the same item, also once the original is gone.
TEST(TargetSetTest, CopyKeepsTheCursorPosition) {
    // Held by pointer so that the original can be destroyed before the copies are walked. A copied
    // cursor that still pointed into the original's items would dangle at that point.
    auto original = std::make_unique<TargetSet>(TargetSet::kElements, std::vector<int>{1, 2, 3});
    EXPECT_EQ(original->NextId(), 1);
    TargetSet copy(*original);
    TargetSet assigned;
    assigned = *original;
    // Moving the original on to 2 must not move the copies, which both still have 2 ahead of them.
    EXPECT_EQ(original->NextId(), 2);
    original.reset();

    EXPECT_EQ(Walk(copy), (std::vector<int>{2, 3}));
    EXPECT_EQ(Walk(assigned), (std::vector<int>{2, 3}));

    // A copy of a walked-out set stays at its end.
    TargetSet done = copy;
    // The walk above left the copy at its end, and that end has to become the end of the new set's
    // own items.
    EXPECT_TRUE(done.Done());
    EXPECT_EQ(done.NextId(), -1);
}

TEST(TargetSetTest, EmptySetIsUndefinedWithNothingToWalk) {
    TargetSet empty;
    EXPECT_EQ(empty.GetKind(), 0);
    EXPECT_EQ(empty.NumItems(), 0);
    EXPECT_EQ(empty.NumEntities(), 0);
    EXPECT_TRUE(empty.Done());
    EXPECT_EQ(empty.NextId(), -1);
    // A null host pointer gives the same undefined kind 0 as the default constructor.
    EXPECT_EQ(TargetSet(std::shared_ptr<Tarvik::Caeapi::ITargetSet>()).GetKind(), 0);

    // The part counts one item; other kinds none.
    EXPECT_EQ(TargetSet(TargetSet::kPart, std::vector<int>{}).NumItems(), 1);
    // Kind 7 shows that the two counts differ: NumItems goes by kind and answers 0, while
    // NumEntities of a local set still counts the two ids it was given.
    EXPECT_EQ(TargetSet(7, std::vector<int>{1, 2}).NumItems(), 0);
    EXPECT_EQ(TargetSet(7, std::vector<int>{1, 2}).NumEntities(), 2);
}

TEST(TargetSetTest, KindNames) {
    // Kinds 5, 7 and 9 can come out of host kinds 3, 5 and 7, yet they are named "Unknown" just
    // like the out-of-range values -1 and 11.
    const std::pair<int, const char*> names[] = {
        {0, "Unknown"},       {1, "Nodes"},    {2, "Elements"}, {3, "Element Faces"},
        {4, "Element Edges"}, {5, "Unknown"},  {7, "Unknown"},  {9, "Unknown"},
        {10, "Part"},         {-1, "Unknown"}, {11, "Unknown"}};
    for (const auto& [kind, name] : names) {
        EXPECT_EQ(TargetSet::KindName(kind), name) << kind;
    }
}

TEST(TargetSetTest, FirstCommonNeedsEqualKinds) {
    const TargetSet nodes(TargetSet::kNodes, std::vector<int>{4, 8, 9});
    const TargetSet elements(TargetSet::kElements, std::vector<int>{4, 8, 9});
    const TargetSet moreNodes(TargetSet::kNodes, std::vector<int>{1, 9, 8});
    // The ids are the same in both sets, so the differing kind alone causes the kNoItem.
    EXPECT_EQ(nodes.FirstCommon(elements), TargetSet::kNoItem);
    // Both 8 and 9 are shared. The lowest is returned, although 9 was listed before 8.
    EXPECT_EQ(nodes.FirstCommon(moreNodes), Item(8, -1));
    EXPECT_EQ(nodes.FirstCommon(TargetSet(TargetSet::kNodes, std::vector<int>{1, 2})),
              TargetSet::kNoItem);
}

// Sets SameItems finds alike hash alike, however their items were given; sets of one size that
// differ in an id or in their kind hash apart.
TEST(TargetSetTest, ItemsHashFollowsSameItems) {
    const TargetSet nodes(TargetSet::kNodes, std::vector<int>{4, 8, 9});
    // Another order and a repeated 4 still reduce to the items 4, 8, 9.
    const TargetSet again(TargetSet::kNodes, std::vector<int>{9, 4, 8, 4});
    ASSERT_TRUE(nodes.SameItems(again));
    EXPECT_EQ(nodes.ItemsHash(), again.ItemsHash());
    // One set differs in a single id, one has the same ids under another kind, and one is
    // undefined and empty.
    for (const TargetSet& other :
         {TargetSet(TargetSet::kNodes, std::vector<int>{4, 8, 10}),
          TargetSet(TargetSet::kElements, std::vector<int>{4, 8, 9}), TargetSet()}) {
        EXPECT_FALSE(nodes.SameItems(other));
        EXPECT_NE(nodes.ItemsHash(), other.ItemsHash());
    }
}

TEST(TargetSetTest, IntersectsWithOneItemIgnoresKinds) {
    const TargetSet nodes(TargetSet::kNodes, std::vector<int>{4, 8});
    struct Case {
        TargetSet other;
        bool expected;
    };
    // When the other set has one item, its id alone decides, so element 8 meets node 8. With two
    // items the kinds must agree: elements {8, 4} do not intersect although both ids are present,
    // while nodes {8, 4} do.
    const Case cases[] = {
        {TargetSet(TargetSet::kElements, std::vector<int>{8}), true},
        {TargetSet(TargetSet::kElements, std::vector<int>{7}), false},
        {TargetSet(TargetSet::kElements, std::vector<int>{8, 4}), false},
        {TargetSet(TargetSet::kNodes, std::vector<int>{8, 4}), true},
        {TargetSet(TargetSet::kNodes, std::vector<int>{1, 2}), false},
        {TargetSet(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nodes.Intersects(c.other), c.expected) << c.other.NumEntities();
    }
}

TEST(TargetSetTest, ExtractCommonMovesSharedItemsAndRewindsBoth) {
    TargetSet a(TargetSet::kNodes, std::vector<int>{1, 2, 3});
    TargetSet b(TargetSet::kNodes, std::vector<int>{2, 3, 4});
    // Puts the first cursor at its end and the second on item 3, which is about to be taken out.
    // Cursors left as they are would point past the remaining item or at a removed one, so the
    // walks below find 1 and 4 only because both sets were rewound.
    a.NextId();
    a.NextId();
    a.NextId();
    b.NextId();

    TargetSet common = a.ExtractCommon(b);
    EXPECT_EQ(common.GetKind(), 1);
    EXPECT_EQ(common.GetNodes(), NodeItems({2, 3}));
    EXPECT_EQ(Walk(a), std::vector<int>{1});
    EXPECT_EQ(Walk(b), std::vector<int>{4});

    // Nothing in common: a defined, empty set of the kind.
    TargetSet none = a.ExtractCommon(b);
    EXPECT_EQ(none.GetKind(), 1);
    EXPECT_EQ(none.NumItems(), 0);
}

TEST(TargetSetTest, ExtractCommonOfDifferentKindsChangesNothing) {
    TargetSet nodes(TargetSet::kNodes, std::vector<int>{1, 2});
    TargetSet elements(TargetSet::kElements, std::vector<int>{1, 2});
    nodes.NextId();
    const TargetSet result = nodes.ExtractCommon(elements);
    // Kind 0 tells a refused extraction from one that found nothing in common, which returns an
    // empty set of the shared kind.
    EXPECT_EQ(result.GetKind(), 0);
    EXPECT_EQ(nodes.NumItems(), 2);
    EXPECT_EQ(elements.NumItems(), 2);
    // The cursor was left where it stood.
    EXPECT_EQ(nodes.NextId(), 2);
}

TEST(TargetSetTest, MergeCountsNewItemsWhateverTheKind) {
    TargetSet receiving(TargetSet::kNodes, std::vector<int>{2, 3});
    // The return value counts the items that were new: 2 is already there, so only 1 is added.
    EXPECT_EQ(receiving.Merge(TargetSet(TargetSet::kNodes, std::vector<int>{1, 2})), 1);
    EXPECT_EQ(receiving.GetNodes(), NodeItems({1, 2, 3}));
    // Merge does not compare kinds. Element 9 goes in as a plain item, and the receiving set stays
    // a node set.
    EXPECT_EQ(receiving.Merge(TargetSet(TargetSet::kElements, std::vector<int>{9})), 1);
    EXPECT_EQ(receiving.GetKind(), 1);
    EXPECT_EQ(receiving.Merge(TargetSet()), 0);
    // Merging a set into itself is allowed and adds nothing, since each item is already present.
    EXPECT_EQ(receiving.Merge(receiving), 0);
    EXPECT_EQ(receiving.NumItems(), 4);
}

// A few items are merged one by one, many in one union: both keep the items distinct and
// ascending and count the new ones alike, whatever order and repeats the sets were made with.
TEST(TargetSetTest, MergeOfFewAndOfManyItemsAgree) {
    // Holds 60, 60, 57, 57 and so on down to 0, so the given ids are descending and doubled. That
    // is the opposite of the distinct, ascending order the set has to end up with.
    std::vector<int> many;
    for (int id = 60; id >= 0; id -= 3) {
        many.push_back(id);
        many.push_back(id);
    }
    for (const std::size_t count : {std::size_t{1}, std::size_t{5}, many.size()}) {
        TargetSet receiving(TargetSet::kNodes, std::vector<int>{31, 2, 17, 2});
        const std::vector<int> given(many.begin(), many.begin() + static_cast<long>(count));
        // Starts from the receiving set's distinct ids. None of them is a multiple of 3, so they
        // cannot coincide with a given id.
        std::vector<int> expected = {2, 17, 31};
        expected.insert(expected.end(), given.begin(), given.end());
        std::sort(expected.begin(), expected.end());
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        const int added = receiving.Merge(TargetSet(TargetSet::kNodes, given));
        // The 3 stands for the ids 2, 17 and 31 that were there before. For the first five given
        // ids, 60, 60, 57, 57, 54, the expected list has 6 entries, so 3 were added.
        EXPECT_EQ(added, static_cast<int>(expected.size()) - 3) << count;
        EXPECT_EQ(Walk(receiving), expected) << count;
    }
}

// Merging while walking keeps the cursor on its item.
TEST(TargetSetTest, MergeDuringAWalkKeepsTheCursor) {
    TargetSet set(TargetSet::kNodes, std::vector<int>{10, 20, 30});
    EXPECT_EQ(set.NextId(), 10);
    // The cursor stands on 20 here. The new 5 sorts before it and is not visited, whereas 25 sorts
    // after it and turns up in the rest of the walk.
    set.Merge(TargetSet(TargetSet::kNodes, std::vector<int>{5, 25}));
    EXPECT_EQ(Walk(set), (std::vector<int>{20, 25, 30}));
}

// Target sets of the in-memory host.
class HostTargetSetTest : public ::testing::Test {
  protected:
    // A host set of that host kind; its slots hold its labels.
    Memhost::Key AddHostSet(int hostKind) {
        // The kind is stored as the host's own number, which differs from the TargetSet constants
        // for most kinds. The send tests pass 0, to start from a set without a kind.
        EntityRecord record;
        record.kind = Memhost::EntityKind::TargetSet;
        record.SetInt("kind", hostKind);
        return db->Add(std::move(record));
    }
    std::shared_ptr<Tarvik::Caeapi::ITargetSet> Proxy(Memhost::Key key) {
        // Each call makes a new proxy on the same record, so what is sent through one can be read
        // back with the same key.
        return std::make_shared<Memhost::MemTargetSet>(db, key);
    }
    // Gives a reference, which lets a test change the host's data behind a TargetSet that already
    // wraps it.
    EntityRecord& Record(Memhost::Key key) { return db->Entity(key); }
    int Calls(const std::string& operation) {
        // Relies on the journal, so a test has to switch it on before the calls it wants counted.
        return db->Aids().CountInJournal("ITargetSet::" + operation);
    }

    std::shared_ptr<Memhost::HostDb> db = Memhost::HostDb::Create();
};

TEST_F(HostTargetSetTest, HostKindsMapToTheModulesKinds) {
    // Each pair is host kind, then TargetSet kind. Kinds 1 and 2 agree, host 9 and 10 become 3 and
    // 4, and host 3 to 8 move up by two. The remaining values, 0, 11 and -1, give the undefined
    // kind 0.
    const std::pair<int, int> kinds[] = {{1, 1}, {2, 2}, {9, 3},  {10, 4}, {3, 5},  {4, 6}, {5, 7},
                                         {6, 8}, {7, 9}, {8, 10}, {0, 0},  {11, 0}, {-1, 0}};
    for (const auto& [hostKind, kind] : kinds) {
        EXPECT_EQ(TargetSet(Proxy(AddHostSet(hostKind))).GetKind(), kind) << hostKind;
    }
}

// Counts always come from the host; labels are read once, by the first getter that finds the
// items empty.
TEST_F(HostTargetSetTest, CountsFromTheHostLabelsReadOnce) {
    const Memhost::Key key = AddHostSet(1);
    Record(key).ints["nodes"] = {30, 10, 20};
    TargetSet set(Proxy(key));
    db->Aids().SetJournal(true);

    EXPECT_EQ(set.NumItems(), 3);
    EXPECT_EQ(Calls("GetNodes"), 0);
    EXPECT_EQ(set.GetNodes(), NodeItems({10, 20, 30}));
    EXPECT_EQ(set.GetNodes(), NodeItems({10, 20, 30}));
    EXPECT_EQ(Calls("GetNodes"), 1);

    // After the labels were read, counts and labels can disagree: the counts follow the host to 4
    // while GetNodes keeps its three. Code that loops over the labels must therefore take its
    // bound from them and not from NumNodes.
    Record(key).ints["nodes"].push_back(40);
    EXPECT_EQ(set.NumItems(), 4);
    EXPECT_EQ(set.NumNodes(), 4);
    EXPECT_EQ(set.NumEntities(), 4);
    EXPECT_EQ(set.GetNodes().size(), 3u);
    EXPECT_EQ(Calls("GetNodes"), 1);

    // A copy keeps the labels read so far.
    TargetSet copy = set;
    EXPECT_EQ(Walk(copy), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(Calls("GetNodes"), 1);
}

TEST_F(HostTargetSetTest, EmptyHostSetIsNotAskedForLabels) {
    TargetSet set(Proxy(AddHostSet(2)));
    db->Aids().SetJournal(true);
    // The getters of the other kinds are called too, and they also come back empty. The checks
    // below look at the label calls alone, because counts may still be asked of the host.
    EXPECT_TRUE(set.GetElements().empty());
    EXPECT_TRUE(set.GetNodes().empty());
    EXPECT_TRUE(set.GetElementFaces().empty());
    EXPECT_EQ(Calls("GetElements"), 0);
    EXPECT_EQ(Calls("GetNodes"), 0);
    EXPECT_EQ(Calls("GetElementFaces"), 0);
}

TEST_F(HostTargetSetTest, ElementsAndFacesAreReadAsPairs) {
    const Memhost::Key elements = AddHostSet(2);
    // The host's list may hold repeats in any order. Reading it into items gives 5 and 7, as for a
    // local set.
    Record(elements).ints["elements"] = {7, 5, 7};
    TargetSet elementSet(Proxy(elements));
    std::vector<int> ids;
    elementSet.GetElementIds(ids);
    EXPECT_EQ(ids, (std::vector<int>{5, 7}));
    // The walk needs no rewind after the first read.
    EXPECT_EQ(elementSet.NextPair(), Item(5, -1));

    const Memhost::Key faces = AddHostSet(9);
    // The two lists run in parallel: entry i of one belongs to entry i of the other. They give (8,
    // 1), (3, 4) and (8, 0), which are then ordered by element and face.
    Record(faces).ints["faceElements"] = {8, 3, 8};
    Record(faces).ints["faces"] = {1, 4, 0};
    TargetSet faceSet(Proxy(faces));
    EXPECT_EQ(faceSet.GetKind(), 3);
    EXPECT_EQ(faceSet.NumItems(), 3);
    EXPECT_EQ(faceSet.GetElementFaces(), (Items{{3, 4}, {8, 0}, {8, 1}}));
}

TEST_F(HostTargetSetTest, PartAndEdgeCountsComeFromTheHost) {
    EXPECT_EQ(TargetSet(Proxy(AddHostSet(8))).NumItems(), 1);
    const Memhost::Key edges = AddHostSet(10);
    Record(edges).ints["edgeElements"] = {1, 2};
    Record(edges).ints["edges"] = {0, 3};
    EXPECT_EQ(TargetSet(Proxy(edges)).NumItems(), 2);
    // Host kind 5 becomes kind 7, which NumItems counts as 0, the same as for a local set of that
    // kind.
    EXPECT_EQ(TargetSet(Proxy(AddHostSet(5))).NumItems(), 0);
}

TEST_F(HostTargetSetTest, SetOperationsOnAHostSetAreRefused) {
    const Memhost::Key key = AddHostSet(1);
    Record(key).ints["nodes"] = {1, 2};
    TargetSet host(Proxy(key));
    // Loads the labels first, so the refusals below are shown to come from the set being the
    // host's and not from it having no items yet.
    host.GetNodes();
    TargetSet local(TargetSet::kNodes, std::vector<int>{1});
    const char* const text = "Set operations not valid on ORVIA target sets.";
    const std::function<void()> calls[] = {
        [&] { host.FirstCommon(local); },
        [&] { host.Intersects(local); },
        [&] { host.ExtractCommon(local); },
        [&] { host.Merge(local); },
    };
    for (const auto& call : calls) {
        try {
            call();
            ADD_FAILURE() << "no exception";
        } catch (const PelmorOrvia::Exception& e) {
            EXPECT_STREQ(e.what(), text);
        }
    }
    // The refusals came before any change: the host set still has both labels, and the local one
    // kept its item.
    EXPECT_EQ(host.GetNodes().size(), 2u);
    EXPECT_EQ(local.NumItems(), 1);
}

TEST_F(HostTargetSetTest, SendAddsOffsetsByKind) {
    ImportOffsets offsets;
    // The first value is added to element ids and the second to node ids, so element 10 is sent as
    // 1010 and node 3 as 503.
    offsets.SetOffsets(1000, 500, 0, 0, 0);

    const Memhost::Key elements = AddHostSet(0);
    EXPECT_TRUE(TargetSet(TargetSet::kElements, std::vector<int>{11, 10})
                    .SendToORVIA(Proxy(elements), offsets));
    // Ids arrive in the set's ascending order, not in the order 11, 10 they were given in.
    EXPECT_EQ(Record(elements).Ints("elements"), (std::vector<int>{1010, 1011}));
    EXPECT_EQ(Record(elements).Int("kind"), 2);

    const Memhost::Key nodes = AddHostSet(0);
    EXPECT_TRUE(
        TargetSet(TargetSet::kNodes, std::vector<int>{3, 1}).SendToORVIA(Proxy(nodes), offsets));
    EXPECT_EQ(Record(nodes).Ints("nodes"), (std::vector<int>{501, 503}));

    const Memhost::Key faces = AddHostSet(0);
    EXPECT_TRUE(TargetSet(TargetSet::kElementFaces, std::vector<Item>{{4, 2}, {4, 0}, {1, 5}})
                    .SendToORVIA(Proxy(faces), offsets));
    // The offset applies to the element id alone and the face number is sent as it is. The pairs
    // go out sorted, so (1, 5), (4, 0), (4, 2) become 1001, 1004, 1004 with faces 5, 0, 2.
    EXPECT_EQ(Record(faces).Ints("faceElements"), (std::vector<int>{1001, 1004, 1004}));
    EXPECT_EQ(Record(faces).Ints("faces"), (std::vector<int>{5, 0, 2}));

    const Memhost::Key edges = AddHostSet(0);
    EXPECT_TRUE(TargetSet(TargetSet::kElementEdges, std::vector<Item>{{2, 1}})
                    .SendToORVIA(Proxy(edges), offsets));
    EXPECT_EQ(Record(edges).Ints("edgeElements"), (std::vector<int>{1002}));
    EXPECT_EQ(Record(edges).Ints("edges"), (std::vector<int>{1}));

    const Memhost::Key part = AddHostSet(0);
    EXPECT_TRUE(TargetSet(TargetSet::kPart, std::vector<int>{}).SendToORVIA(Proxy(part), offsets));
    // A part set has no items to send, so the kind is its whole content. Kind 10 arrives as the
    // host's number 8.
    EXPECT_EQ(Record(part).Int("kind"), 8);
}

TEST_F(HostTargetSetTest, SendRefusesAnOffsetIdOutsideTheIntRangeAndSendsNothing) {
    ImportOffsets offsets;
    // With a node offset of 5, INT_MAX - 5 lands exactly on INT_MAX and INT_MAX - 4 is one too
    // many. With an element offset of 10, INT_MAX - 9 is the first id that no longer fits.
    offsets.SetOffsets(10, 5, 0, 0, 0);
    const struct {
        const char* kind;
        TargetSet set;
        bool fits;
    } cases[] = {
        {"last node that fits", TargetSet(TargetSet::kNodes, std::vector<int>{INT_MAX - 5}), true},
        {"node one beyond", TargetSet(TargetSet::kNodes, std::vector<int>{1, INT_MAX - 4}), false},
        {"element beyond", TargetSet(TargetSet::kElements, std::vector<int>{INT_MAX}), false},
        {"face beyond", TargetSet(TargetSet::kElementFaces, std::vector<Item>{{INT_MAX - 9, 1}}),
         false},
        {"edge beyond", TargetSet(TargetSet::kElementEdges, std::vector<Item>{{INT_MAX, 2}}),
         false},
    };
    for (const auto& c : cases) {
        const Memhost::Key key = AddHostSet(0);
        db->Aids().SetJournal(true);
        // The first case does send, and the journal stays on between cases. Clearing it after the
        // record is added makes the check for an empty journal speak for this case alone.
        db->Aids().ClearJournal();
        if (c.fits) {
            EXPECT_TRUE(c.set.SendToORVIA(Proxy(key), offsets)) << c.kind;
            EXPECT_EQ(Record(key).Ints("nodes"), (std::vector<int>{INT_MAX})) << c.kind;
        } else {
            // The ids are checked before the first host call. In the case with nodes 1 and INT_MAX
            // - 4, the 1 would fit, but it is not sent either.
            EXPECT_THROW(c.set.SendToORVIA(Proxy(key), offsets), Pelmor::Invariant) << c.kind;
            EXPECT_TRUE(db->Aids().Journal().empty()) << c.kind;
        }
    }
}

TEST_F(HostTargetSetTest, SendOfNothingCallsNoHostOperation) {
    const Memhost::Key key = AddHostSet(0);
    db->Aids().SetJournal(true);
    const ImportOffsets none;

    // False means there was no defined set or no host set to send to. A defined set with nothing
    // to send answers true, and so does kind 7, whose two ids are not passed on.
    EXPECT_FALSE(TargetSet().SendToORVIA(Proxy(key), none));
    EXPECT_FALSE(TargetSet(TargetSet::kNodes, std::vector<int>{1}).SendToORVIA(nullptr, none));
    EXPECT_TRUE(TargetSet(TargetSet::kNodes, std::vector<int>{}).SendToORVIA(Proxy(key), none));
    EXPECT_TRUE(
        TargetSet(TargetSet::kElementFaces, std::vector<Item>{}).SendToORVIA(Proxy(key), none));
    EXPECT_TRUE(TargetSet(7, std::vector<int>{1, 2}).SendToORVIA(Proxy(key), none));
    EXPECT_TRUE(db->Aids().Journal().empty());
}

TEST_F(HostTargetSetTest, FailedHostAssignmentsThrowTheirTexts) {
    struct Case {
        const char* operation;
        TargetSet set;
        const char* text;
    };
    // Each row pairs a kind with the host operation its send ends in, which is the one made to
    // fail.
    const Case cases[] = {
        {"AddNodes", TargetSet(TargetSet::kNodes, std::vector<int>{1}),
         "TargetSet::SendToORVIA: Error assigning nodes to target set."},
        {"AddElements", TargetSet(TargetSet::kElements, std::vector<int>{1}),
         "TargetSet::SendToORVIA: Error assigning elements to target set."},
        {"AddElementFaces", TargetSet(TargetSet::kElementFaces, std::vector<Item>{{1, 0}}),
         "TargetSet::SendToORVIA: Error assigning element faces to target set."},
        {"AddElementEdges", TargetSet(TargetSet::kElementEdges, std::vector<Item>{{1, 0}}),
         "TargetSet::SendToORVIA: Error assigning element edges to target set."},
        {"AssignPart", TargetSet(TargetSet::kPart, std::vector<int>{}),
         "TargetSet::SendToORVIA: Error assigning part to target set."},
    };
    for (const Case& c : cases) {
        // The host answers 2, which is no success either.
        db->Aids().InjectFailure(std::string("ITargetSet::") + c.operation, 1, 2);
        try {
            c.set.SendToORVIA(Proxy(AddHostSet(0)), ImportOffsets());
            ADD_FAILURE() << c.operation << ": no exception";
        } catch (const PelmorOrvia::Exception& e) {
            // The whole text is compared, so rewording a message in SendToORVIA means changing
            // this table too.
            EXPECT_STREQ(e.what(), c.text);
        }
    }
}

}  // namespace
