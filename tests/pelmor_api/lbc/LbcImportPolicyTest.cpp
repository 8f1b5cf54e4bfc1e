/*
 * Adds loads to an LbcManager under different import policies and checks which records result,
 * which id comes back and which overlaps are refused. A policy is set per load type and joins an
 * attribute mode, which decides when a new load merges with a record, to a duplicate mode, which
 * decides what happens to targets already covered. The tests set the policy first, then add loads
 * in order, because each result depends on the records already present. Records renders the
 * manager's state as short texts for comparison. The name registry outlives a manager, so it is
 * destroyed between runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CaughtException.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/lbc/DuplicateLbcFinder.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/lbc/LbcNameRegistry.h"
#include "pelmor_api/values/Table.h"
#include "pelmor_api/values/TargetSet.h"

using PelmorOrvia::ADDITIVE;
using PelmorOrvia::Attributes;
using PelmorOrvia::eALLOW_DUPLICATES;
using PelmorOrvia::eALWAYS_NEW;
using PelmorOrvia::eCONSTRAINT;
using PelmorOrvia::eKEEP_DUPLICATES;
using PelmorOrvia::eLOAD;
using PelmorOrvia::eREJECT_DUPLICATES;
using PelmorOrvia::eSAME_ATTRIBUTES;
using PelmorOrvia::LbcCategory;
using PelmorOrvia::LbcManager;
using PelmorOrvia::LbcNameRegistry;
using PelmorOrvia::LbcRecord;
using PelmorOrvia::TargetSet;

namespace {

using Ids = std::vector<int>;

// M is the value that the additive policies below sum. Other takes no part in the sum, so giving
// two loads different values for it keeps them from matching.
Attributes Magnitude(double m, double other = 0.0) {
    Attributes attributes;
    attributes.SetDouble("M", m);
    attributes.SetDouble("Other", other);
    return attributes;
}

TargetSet Nodes(const Ids& ids) {
    return TargetSet(TargetSet::kNodes, ids);
}

Ids IdsOf(const TargetSet& set) {
    Ids ids;
    // GetNodes is read for element sets too: the case with elements below expects its ids from
    // here. The second half of an item is dropped.
    for (const TargetSet::Item& item : set.GetNodes()) {
        ids.push_back(item.first);
    }
    return ids;
}

// A fresh model manager and registry for every test; loads named "Force" on card *CLOAD, tag 1.
class LbcImportPolicyTest : public ::testing::Test {
  protected:
    // Clearing on both sides keeps names registered by one test from affecting names such as
    // Force_2 in the next, whatever test ran before.
    LbcImportPolicyTest() { LbcNameRegistry::Destroy(); }
    ~LbcImportPolicyTest() override { LbcNameRegistry::Destroy(); }

    // Tests fill this by position and leave out trailing fields, so the order of the members
    // matters: a field inserted in the middle would shift the values in the existing braces.
    struct Lbc {
        std::string name;
        Attributes attributes = Magnitude(1.0);
        Ids nodes;
        int tag = 1;
        std::string card = "*CLOAD";
        LbcCategory category = eLOAD;
        int kind = TargetSet::kNodes;
    };

    int Add(const Lbc& lbc) {
        // The manager may take targets out of this set, and what is left is lost with the local.
        // Tests that check the remainder call the manager directly.
        TargetSet set(lbc.kind, lbc.nodes);
        return manager->AddToTargetSet(lbc.name, "force", lbc.card, "Force", lbc.tag, lbc.category,
                                       lbc.attributes, set);
    }

    // Each record as "name {ids} M".
    std::vector<std::string> Records() const {
        std::vector<std::string> records;
        for (int i = 0; i < manager->NumLbcs(); ++i) {
            const LbcRecord& record = manager->GetRecord(i);
            std::string text = record.name + " {";
            // Shows the first target set alone; at() throws if a record has none.
            for (int id : IdsOf(record.targetSets.at(0))) {
                // No comma goes before the first id, so ids 1 and 2 become {1,2}.
                text += (text.back() == '{' ? "" : ",") + std::to_string(id);
            }
            // The cast drops any fraction, so tests that compare these texts use whole magnitudes:
            // 15.0 is shown as 15.
            text += "} " + std::to_string(static_cast<int>(record.attributes.GetDouble("M")));
            records.push_back(text);
        }
        return records;
    }

    // Members are initialised before the constructor's body runs, so this manager already exists
    // when the fixture destroys the registry.
    std::shared_ptr<LbcManager> manager = PelmorOrvia::MakeLbcManager();
};

TEST_F(LbcImportPolicyTest, TheDefaultPolicyRefusesAnyOverlapOfTheSameCategoryAndTag) {
    const struct {
        const char* label;
        Lbc second;
        std::string message;
        std::string argument;
    } refused[] = {
        {"equal attributes", {"B", Magnitude(1.0), {7, 9}}, "Duplicate *CLOAD on node: ", "7"},
        {"other attributes and card",
         {"B", Magnitude(3.0, 1.0), {9, 7}, 1, "*BOUNDARY"},
         "Duplicate *BOUNDARY on node: ",
         "7"},
        {"elements",
         {"B", Magnitude(1.0), {7}, 1, "*CLOAD", eLOAD, TargetSet::kElements},
         "Duplicate *CLOAD on element: ",
         "7"},
    };
    for (const auto& c : refused) {
        // Each case gets an empty manager, since a record left from the previous case would be a
        // second candidate for the overlap.
        LbcNameRegistry::Destroy();
        manager = PelmorOrvia::MakeLbcManager();
        // The first load takes the kind of the second, so in the elements case both cover element
        // 7.
        Add({"A", Magnitude(1.0), {5, 7}, 1, "*CLOAD", eLOAD, c.second.kind});
        // The second load is {9, 7} in one case: 9 is free, so 7 is reported. The card in the
        // message is that of the load being added, *BOUNDARY against an existing *CLOAD.
        const CaughtException caught = CatchException([&] { Add(c.second); });
        EXPECT_EQ(caught.title, c.message) << c.label;
        EXPECT_EQ(caught.argument, c.argument) << c.label;
        // A refused load must leave no trace: neither a record of its own nor targets merged into
        // A before the error.
        EXPECT_EQ(manager->NumLbcs(), 1) << c.label;
        EXPECT_EQ(IdsOf(manager->GetRecord(0).targetSets[0]), (Ids{5, 7})) << c.label;
    }

    // Another tag or category does not overlap: equal attributes still join the first match.
    manager = PelmorOrvia::MakeLbcManager();
    LbcNameRegistry::Destroy();
    // Ids count from 1. B differs in tag and C in category, so both may cover node 7 again and get
    // ids 2 and 3. D has free targets and equal attributes, so it joins A and returns A's id.
    const int first = Add({"A", Magnitude(1.0), {5, 7}});
    EXPECT_EQ(Add({"B", Magnitude(1.0), {7}, 2}), 2);
    EXPECT_EQ(Add({"C", Magnitude(1.0), {7}, 1, "*CLOAD", eCONSTRAINT}), 3);
    EXPECT_EQ(Add({"D", Magnitude(1.0), {8}}), first);
    EXPECT_EQ(Records(), (std::vector<std::string>{"A {5,7,8} 1", "B {7} 1", "C {7} 1"}));
}

TEST_F(LbcImportPolicyTest, SameAttributesGatherTargetsAlwaysNewAppends) {
    manager->SetImportPolicy("force", eSAME_ATTRIBUTES, eALLOW_DUPLICATES);
    const int a = Add({"A", Magnitude(1.0), {1, 2}});
    // Node 2 is in both loads and is listed once after the merge. C covers node 3 as well, but its
    // M of 2 keeps it apart, and this duplicate mode lets the overlap stand.
    EXPECT_EQ(Add({"B", Magnitude(1.0), {2, 3}}), a);
    EXPECT_EQ(Add({"C", Magnitude(2.0), {3, 4}}), 2);
    EXPECT_EQ(Records(), (std::vector<std::string>{"A {1,2,3} 1", "C {3,4} 2"}));

    // A policy set again replaces the first.
    manager->SetImportPolicy("force", eALWAYS_NEW, eALLOW_DUPLICATES);
    // D and E are equal in everything but name, and still each gets its own record.
    EXPECT_EQ(Add({"D", Magnitude(1.0), {1}}), 3);
    EXPECT_EQ(Add({"E", Magnitude(1.0), {1}}), 4);
    EXPECT_EQ(manager->NumLbcs(), 4);

    // A host-backed record never takes targets, however well it matches.
    const std::shared_ptr<LbcManager> hostManager = PelmorOrvia::MakeLbcManager();
    LbcManager& host = *hostManager;
    // Matches the load added below in card, subtype, tag and attributes, so being host-backed is
    // what keeps the two apart. The node sets are disjoint because this manager still has the
    // default policy, which would refuse an overlap.
    LbcRecord hostBacked;
    hostBacked.id = 99;
    hostBacked.name = "H";
    hostBacked.card = "*CLOAD";
    hostBacked.subtype = "Force";
    hostBacked.tag = 1;
    hostBacked.attributes = Magnitude(1.0);
    hostBacked.targetSets.push_back(Nodes({1}));
    hostBacked.hostBacked = true;
    host.PushLbc(hostBacked);
    TargetSet set = Nodes({2});
    EXPECT_NE(host.AddToTargetSet("F", "force", "*CLOAD", "Force", 1, eLOAD, Magnitude(1.0), set),
              99);
    EXPECT_EQ(host.NumLbcs(), 2);
}

// Where a matching load meets an existing one, their magnitudes add up on the common targets. With
// A on {1,2} at 10 and B on {2,3} at 5, node 2 gets 10 + 5 = 15 in a new record, A keeps node 1 at
// 10, and B goes on with node 3 at 5.
TEST_F(LbcImportPolicyTest, AdditiveSumsWhereMatchingLoadsOverlap) {
    // An existing load A with M = 10, then a load B with M = 5.
    const struct {
        const char* label;
        Lbc existing;
        Ids added;
        // A split appends a record for the overlap. When the overlap is the whole existing record,
        // that record is raised to 15 in place and takes the new load's name, so the list does not
        // grow for it.
        std::vector<std::string> records;
        // The id of the new load's own record if targets remain for it, otherwise that of the
        // record that received the sum: 3 after the split above, 2 when the split absorbs
        // everything.
        int answered;
        // What Add leaves in the caller's set.
        Ids left;
        std::string name = "B";
    } cases[] = {
        {"split: the overlap becomes a record of its own",
         {"A", Magnitude(10.0), {1, 2}},
         {2, 3},
         {"A {1} 10", "Force_2 {2} 15", "B {3} 5"},
         3,
         {3}},
        {"taken over: the existing record covered only the overlap",
         {"A", Magnitude(10.0), {2}},
         {2, 3},
         {"B {2} 15", "B {3} 5"},
         2,
         {3}},
        // Nothing is left of the new targets: no record without targets is appended.
        {"all absorbed by a split",
         {"A", Magnitude(10.0), {1, 2}},
         {2},
         {"A {1} 10", "Force_2 {2} 15"},
         2,
         {}},
        {"all absorbed by a take-over", {"A", Magnitude(10.0), {2}}, {2}, {"B {2} 15"}, 1, {}},
        // An unnamed LBC leaves the record its name.
        {"unnamed take-over", {"A", Magnitude(10.0), {2}}, {2}, {"A {2} 15"}, 1, {}, ""},
        // Another value apart from the summed one is no match: both cover node 2.
        {"no match",
         {"A", Magnitude(10.0, 1.0), {1, 2}},
         {2, 3},
         {"A {1,2} 10", "B {2,3} 5"},
         2,
         {2, 3}},
    };
    for (const auto& c : cases) {
        LbcNameRegistry::Destroy();
        manager = PelmorOrvia::MakeLbcManager();
        // The names given here are the attributes to be summed. Anything else, such as Other, must
        // be equal for two loads to match.
        manager->SetImportPolicy("force", ADDITIVE, eALLOW_DUPLICATES, {"M"});
        Add(c.existing);
        // Kept in a variable because the call removes the absorbed targets from it: {2,3} comes
        // back as {3} once node 2 has been summed.
        TargetSet set = Nodes(c.added);
        EXPECT_EQ(manager->AddToTargetSet(c.name, "force", "*CLOAD", "Force", 1, eLOAD,
                                          Magnitude(5.0), set),
                  c.answered)
            << c.label;
        EXPECT_EQ(Records(), c.records) << c.label;
        EXPECT_EQ(IdsOf(set), c.left) << c.label;
    }
}

TEST_F(LbcImportPolicyTest, AdditiveWithRejectionRefusesAnOverlapThatDoesNotMatch) {
    manager->SetImportPolicy("force", ADDITIVE, eREJECT_DUPLICATES, {"M"});
    Add({"A", Magnitude(10.0), {1, 2}});
    // A match is summed as usual.
    EXPECT_EQ(Add({"B", Magnitude(5.0), {2, 3}}), 3);
    // Node 3 belongs to B by now, and Other is 1 against 0, so there is no match to sum. Where
    // duplicates are allowed this load would simply be appended; here it is refused and the
    // records stay as they were.
    const CaughtException caught = CatchException([&] { Add({"C", Magnitude(5.0, 1.0), {3, 4}}); });
    EXPECT_EQ(caught.title, "Invalid additive *CLOAD on node: ");
    EXPECT_EQ(caught.argument, "3");
    EXPECT_EQ(Records(), (std::vector<std::string>{"A {1} 10", "Force_2 {2} 15", "B {3} 5"}));
}

TEST_F(LbcImportPolicyTest, AdditiveLoadsWithSeveralTargetSetsSumOnlyWhereTheFirstSetsMeet) {
    manager->SetImportPolicy("force", ADDITIVE, eALLOW_DUPLICATES, {"M"});
    // Passes a node set and an element set as one load, the node set first. The order counts,
    // since the first sets decide where to sum.
    auto add = [&](const std::string& name, double m, const Ids& nodes, const Ids& elements) {
        TargetSet sets[] = {Nodes(nodes), TargetSet(TargetSet::kElements, elements)};
        return manager->Add(name, "force", "*CLOAD", "Force", 1, eLOAD, Magnitude(m), sets, 2);
    };
    add("A", 10.0, {1, 2}, {10});
    // The second sets meet everywhere; the first sets only at node 2.
    add("B", 5.0, {2, 3}, {10});
    EXPECT_EQ(Records(), (std::vector<std::string>{"A {1} 10", "Force_2 {2} 15", "B {3} 5"}));
    // The split divides the first set and leaves the second whole, so each of the three records,
    // including the new Force_2, still covers element 10.
    for (int i = 0; i < manager->NumLbcs(); ++i) {
        EXPECT_EQ(manager->GetRecord(i).targetSets.at(1).NumElements(), 1);
    }
    // Only the second sets meet: nothing to sum.
    add("C", 1.0, {7}, {10});
    EXPECT_EQ(manager->NumLbcs(), 4);
    EXPECT_EQ(Records().back(), "C {7} 1");
}

TEST_F(LbcImportPolicyTest, KeepDuplicatesMakesTheCoveredTargetsARecordOfTheirOwn) {
    manager->SetImportPolicy("force", eSAME_ATTRIBUTES, eKEEP_DUPLICATES);
    const int a = Add({"A", Magnitude(1.0), {1, 2}});
    // Node 3 is new and joins A, whose id is returned. Node 2 was covered already, so it stays in
    // A and is repeated in a record named B.
    EXPECT_EQ(Add({"B", Magnitude(1.0), {2, 3}}), a);
    EXPECT_EQ(Records(), (std::vector<std::string>{"A {1,2,3} 1", "B {2} 1"}));
    // Nothing new beyond the kept duplicate: the duplicate's id.
    EXPECT_EQ(Add({"C", Magnitude(1.0), {1}}), 3);
    EXPECT_EQ(Records().back(), "C {1} 1");

    // The sets are given directly to Add because AddToTargetSet takes just one. Two sets are
    // refused under this policy.
    TargetSet sets[] = {Nodes({1}), Nodes({2})};
    EXPECT_EQ(CatchException([&] {
                  manager->Add("D", "force", "*CLOAD", "Force", 1, eLOAD, Magnitude(1.0), sets, 2);
              }).title,
              "LbcManager::Add, eKEEP_DUPLICATES should only be used with a single target set");
}

TEST_F(LbcImportPolicyTest, PoliciesThatDoNotFitTogetherAreRefused) {
    const struct {
        int attributeMode;
        int duplicateMode;
        // Some cases must call SetImportPolicy without the list of names. The last case breaks
        // both rules and expects the message about names, so that check comes first.
        bool withNames;
        std::string message;
    } cases[] = {
        {eALWAYS_NEW, eKEEP_DUPLICATES, true,
         "Policy with eKEEP_DUPLICATES should also use eSAME_ATTRIBUTES"},
        {ADDITIVE, eKEEP_DUPLICATES, true,
         "Policy with eKEEP_DUPLICATES should also use eSAME_ATTRIBUTES"},
        {ADDITIVE, eALLOW_DUPLICATES, false,
         "ADDITIVE ImportPolicy specified without property names"},
        {ADDITIVE, eKEEP_DUPLICATES, false,
         "ADDITIVE ImportPolicy specified without property names"},
    };
    for (const auto& c : cases) {
        const CaughtException caught = CatchException([&] {
            if (c.withNames) {
                manager->SetImportPolicy("force", c.attributeMode, c.duplicateMode, {"M"});
            } else {
                manager->SetImportPolicy("force", c.attributeMode, c.duplicateMode);
            }
        });
        EXPECT_EQ(caught.title, c.message) << c.attributeMode << "/" << c.duplicateMode;
    }
    // Nothing was stored: the default policy still refuses an overlap.
    manager->SetImportPolicy("other", eSAME_ATTRIBUTES, eKEEP_DUPLICATES);
    Add({"A", Magnitude(1.0), {1}});
    EXPECT_EQ(CatchException([&] {
                  Add({"B", Magnitude(1.0), {1}});
              }).title,
              "Duplicate *CLOAD on node: ");
}

TEST_F(LbcImportPolicyTest, TheFinderNamesTheFirstCommonItemOfTheFirstMeetingSets) {
    LbcRecord record;
    record.card = "*CLOAD";
    record.subtype = "Force";
    record.attributes = Magnitude(1.0);
    record.targetSets = {Nodes({1, 2}), TargetSet(TargetSet::kElements, Ids{10, 11})};
    // The node sets {1,2} and {3} have nothing in common, but the element sets meet at 11. One
    // meeting pair is enough for an overlap, so the duplicate reported is element 11 from the
    // second pair.
    const TargetSet apart[] = {Nodes({3}), TargetSet(TargetSet::kElements, Ids{11, 12})};
    PelmorOrvia::ImportPolicy policy;
    // The finder refers to the new LBC's attributes and sets.
    const Attributes one = Magnitude(1.0);
    const Attributes two = Magnitude(2.0);
    const PelmorOrvia::DuplicateLbcFinder finder("*CLOAD", "Force", 0, eLOAD, one, apart, 2,
                                                 "force", policy);
    EXPECT_TRUE(finder.Overlaps(record));
    EXPECT_TRUE(finder.Matches(record));
    EXPECT_EQ(finder.FirstDuplicate(record), (TargetSet::Item{11, -1}));

    // Element 12 is not in {10,11}, so neither pair meets. Card and attributes differ as well, so
    // Matches fails independently of the targets.
    const TargetSet none[] = {Nodes({3}), TargetSet(TargetSet::kElements, Ids{12})};
    const PelmorOrvia::DuplicateLbcFinder far("*OTHER", "Force", 0, eLOAD, two, none, 2, "force",
                                              policy);
    EXPECT_FALSE(far.Overlaps(record));
    EXPECT_FALSE(far.Matches(record));
    // Asking for a duplicate where there is none is an error, not an empty answer, so a caller has
    // to ask Overlaps first.
    EXPECT_EQ(CatchException([&] { far.FirstDuplicate(record); }).title,
              "DuplicateLbcFinder::FirstDuplicate there is none");
}

}  // namespace

// Records share a load only when their numbers are the same: values within the attributes'
// tolerance (1e-8, 5e-8 and 9e-8 differ by less than 2^-23) are as many loads, whatever the kind
// of value carries them and under both merging policies.
TEST_F(LbcImportPolicyTest, OnlyTheSameNumbersShareARecord) {
    // One table serves all runs, so the scaled-table loads differ in their scale value and not in
    // the table they refer to. It must outlive the attributes that are given its address.
    PelmorOrvia::Table table("T", {}, {}, {}, {}, 1, 0);
    const struct {
        const char* label;
        void (*set)(Attributes&, double, PelmorOrvia::Table*);
    } kinds[] = {
        {"double", [](Attributes& a, double v, PelmorOrvia::Table*) { a.SetDouble("M", v); }},
        {"vector",
         [](Attributes& a, double v, PelmorOrvia::Table*) {
             a.SetDoubles("V", {0.0, v, 0.0}, 0);
         }},
        {"double array",
         [](Attributes& a, double v, PelmorOrvia::Table*) {
             a.SetDoubles("V", {v, 1.0}, 0);
         }},
        {"axis",
         [](Attributes& a, double v, PelmorOrvia::Table*) {
             a.SetDoubles("V", {0.0, 0.0, 0.0, 0.0, 0.0, v}, 0);
         }},
        {"scaled table",
         [](Attributes& a, double v, PelmorOrvia::Table* t) { a.SetTableWithValues("S", t, {v}); }},
    };
    const struct {
        const char* label;
        int mode;
    } policies[] = {{"same attributes", eSAME_ATTRIBUTES}, {"additive", ADDITIVE}};
    for (const auto& policy : policies) {
        for (const auto& kind : kinds) {
            SCOPED_TRACE(std::string(policy.label) + ", " + kind.label);
            LbcNameRegistry::Destroy();
            manager = PelmorOrvia::MakeLbcManager();
            // No load has an attribute of this name, so nothing is exempt from the comparison in
            // additive mode, which is refused without any names.
            manager->SetImportPolicy("force", policy.mode, eALLOW_DUPLICATES, {"Unused"});
            // The last value repeats the first, so node 4 must join node 1. A comparison within
            // the tolerance would put all four nodes into one record instead of three.
            const double values[] = {1e-8, 5e-8, 9e-8, 1e-8};
            std::vector<int> ids;
            for (int node = 1; node <= 4; ++node) {
                // Each load has a node of its own, so overlap plays no part and the attributes
                // alone decide about merging.
                Lbc lbc{"", Attributes(), {node}};
                kind.set(lbc.attributes, values[node - 1], &table);
                ids.push_back(Add(lbc));
            }
            ASSERT_EQ(manager->NumLbcs(), 3);
            EXPECT_EQ(ids[3], ids[0]);
            EXPECT_EQ(IdsOf(manager->GetRecord(0).targetSets[0]), (Ids{1, 4}));
            EXPECT_EQ(IdsOf(manager->GetRecord(1).targetSets[0]), (Ids{2}));
            EXPECT_EQ(IdsOf(manager->GetRecord(2).targetSets[0]), (Ids{3}));
        }
    }
}
