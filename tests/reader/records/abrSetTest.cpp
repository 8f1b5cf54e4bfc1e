/*
 * Pins the behaviour that node sets and element sets share: distinct ascending ids, a name kept
 * among the parameters, and a list of referenced names. Ids may be inserted in any order and more
 * than once; reading them gives the sorted form. Copying, assigning and moving carry over the ids,
 * the name and the keyword flag but leave the referenced names behind. Both helpers go through the
 * public calls, so the tests see a set as its users do.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "reader/records/abrElementSet.h"
#include "reader/records/abrNodeSet.h"
#include "reader/records/abrParameterId.h"

using namespace PelmorOrvia;

namespace {

// GetIds appends to its output, so the vector has to start empty to hold this set's ids alone.
std::vector<int> IdsOf(const abrSet& set) {
    std::vector<int> out;
    set.GetIds(out);
    return out;
}

abrNodeSet NodeSet(const char* name, const std::vector<int>& ids) {
    abrNodeSet set;
    set.SetName(name);
    for (int id : ids) {
        set.Insert(id);
    }
    return set;
}

}  // namespace

TEST(abrSet, IdsAreDistinctAndAscending) {
    abrNodeSet set = NodeSet("s", {5, 3, 5, 9});
    EXPECT_EQ(IdsOf(set), (std::vector<int>{3, 5, 9}));
    EXPECT_EQ(set.Count(), 3);

    std::vector<int> appended = {-1};
    set.GetIds(appended);
    EXPECT_EQ(appended, (std::vector<int>{-1, 3, 5, 9}));

    // Descending with repeats, long enough to sort part of the tail before the first read.
    abrNodeSet large;
    // The loop makes 40002 inserts, but id % 7 gives only 0 to 6, which the descending ids also
    // reach. That leaves 20001 distinct ids, and -5 makes 20002.
    for (int id = 20000; id >= 0; --id) {
        large.Insert(id);
        large.Insert(id % 7);
    }
    large.Insert(-5);
    ASSERT_EQ(large.Count(), 20002);
    EXPECT_EQ(large.Ids().front(), -5);
    EXPECT_EQ(large.Ids()[1], 0);
    EXPECT_EQ(large.Ids().back(), 20000);
    EXPECT_TRUE(std::is_sorted(large.Ids().begin(), large.Ids().end()));
}

TEST(abrSet, NamesGenerateAndElset) {
    abrNodeSet nodes;
    EXPECT_EQ(nodes.GetName(), "");
    EXPECT_EQ(nodes.SetName("left"), 1);
    EXPECT_EQ(nodes.GetName(), "LEFT");
    // A set that has a name refuses another with -1 and keeps the first, as a parameter list does
    // with a repeated id.
    EXPECT_EQ(nodes.SetName("right"), -1);
    EXPECT_EQ(nodes.GetName(), "LEFT");

    abrElementSet elements;
    elements.SetName("left");
    EXPECT_EQ(elements.GetName(), "LEFT");
    abrParameterValue value;
    // An element set files its name under PARAM_ELSET, not PARAM_NSET. On a node set PARAM_ELSET
    // is thus free to be a parameter of its own, which HasElset reports below.
    EXPECT_EQ(elements.Parameters().Get(PARAM_NSET, value), 0);
    EXPECT_EQ(elements.Parameters().Get(PARAM_ELSET, value), 1);
    EXPECT_EQ(nodes.Parameters().Get(PARAM_ELSET, value), 0);

    EXPECT_EQ(nodes.GenerateValue(), 0);
    EXPECT_EQ(nodes.HasElset(), 0);
    nodes.Parameters().Add(PARAM_GENERATE, abrParameterValue::OfInt(1));
    nodes.Parameters().Add(PARAM_ELSET, abrParameterValue::OfText("e1"));
    EXPECT_EQ(nodes.GenerateValue(), 1);
    EXPECT_EQ(nodes.HasElset(), 1);

    abrElementSet longName;
    longName.SetName(std::string(300, 'n').c_str());
    EXPECT_EQ(longName.GetName(), std::string(abrSet::kNameCapacity, 'N'));
}

TEST(abrSet, CopiesAssignmentsAndMovesDropReferencedNames) {
    abrNodeSet source = NodeSet("s", {1, 4});
    source.SetDefinedByKeyword(1);
    source.AddReferencedName("A");
    source.AddReferencedName("B");

    const abrNodeSet copy(source);
    EXPECT_EQ(IdsOf(copy), IdsOf(source));
    EXPECT_EQ(copy.GetName(), "S");
    EXPECT_EQ(copy.DefinedByKeyword(), 1);
    EXPECT_TRUE(copy.ReferencedNames().empty());
    EXPECT_EQ(source.ReferencedNames().size(), 2u);

    abrNodeSet target = NodeSet("old", {7, 8, 9});
    target.AddReferencedName("C");
    // The target's own referenced name goes as well: assignment leaves that list empty instead of
    // keeping "C" or taking "A" and "B".
    target = source;
    EXPECT_EQ(IdsOf(target), (std::vector<int>{1, 4}));
    EXPECT_EQ(target.GetName(), "S");
    EXPECT_EQ(target.DefinedByKeyword(), 1);
    EXPECT_TRUE(target.ReferencedNames().empty());
    const abrNodeSet& self = target;
    // Assigning a set to itself must not clear the ids before they are copied.
    target = self;
    EXPECT_EQ(IdsOf(target), (std::vector<int>{1, 4}));

    const abrNodeSet moved(std::move(source));
    EXPECT_EQ(IdsOf(moved), (std::vector<int>{1, 4}));
    EXPECT_TRUE(moved.ReferencedNames().empty());
}

TEST(abrSet, MergeIds) {
    struct Case {
        const char* label;
        std::vector<int> into;
        std::vector<int> from;
        std::vector<int> expected;
    };
    // In the last case three ids meet three others and share the 9, so five remain. The sources
    // with 3, 1 and 9, 3, 7 are given unsorted, so the merge must not count on the order of
    // insertion.
    const Case cases[] = {
        {"overlapping", {2, 7}, {1, 2}, {1, 2, 7}},
        {"after the last", {1, 2}, {5, 9}, {1, 2, 5, 9}},
        {"into an empty set", {}, {3, 1}, {1, 3}},
        {"an empty set", {4}, {}, {4}},
        {"interleaved", {1, 5, 9}, {9, 3, 7}, {1, 3, 5, 7, 9}},
    };
    for (const Case& c : cases) {
        abrNodeSet into = NodeSet("into", c.into);
        into.MergeIds(NodeSet("from", c.from));
        EXPECT_EQ(IdsOf(into), c.expected) << c.label;
        EXPECT_EQ(into.GetName(), "INTO") << c.label;
    }
    abrNodeSet self = NodeSet("self", {3, 1});
    // Here the source is also the set being changed, and it must come out with its ids unchanged.
    self.MergeIds(self);
    EXPECT_EQ(IdsOf(self), (std::vector<int>{1, 3}));
}

TEST(abrSet, ClearKeepsTheFlag) {
    abrNodeSet set = NodeSet("s", {1, 2});
    set.SetDefinedByKeyword(1);
    set.AddReferencedName("T");
    set.Clear();
    EXPECT_EQ(set.DefinedByKeyword(), 1);
    EXPECT_EQ(set.Count(), 0);
    EXPECT_EQ(set.Parameters().Count(), 0);
    EXPECT_TRUE(set.ReferencedNames().empty());
    // The name went with the parameters, so naming the set works again instead of giving -1.
    EXPECT_EQ(set.SetName("again"), 1);
}
