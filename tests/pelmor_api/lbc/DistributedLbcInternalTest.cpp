/*
 * Tests how a distributed LBC made from an LbcManager record walks its locations. Make adds a
 * record with the fixture's attributes and the given target sets and answers its distributed LBC;
 * Rewind, Done and GetNextLocation then step through region sets first and the record's own sets
 * after them, with set numbers from 1. A three-column DistributionField table replaces that walk
 * with one location per row. The attributes stay in the fixture between calls of Make, so a later
 * LBC in the same test also gets the earlier ones unless they are cleared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "LbcHostFixture.h"
#include "pelmor_api/attributes/AttOrviaAgent.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/csys/CsysManager.h"
#include "pelmor_api/lbc/DistributedLbc.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/sets/RegionManager.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/values/FieldVariable.h"
#include "pelmor_api/values/Table.h"
#include "pelmor_api/values/TargetSet.h"

using PelmorOrvia::Attributes;
using PelmorOrvia::DistributedLbc;
using PelmorOrvia::eLOAD;
using PelmorOrvia::LbcLocation;
using PelmorOrvia::LbcManager;
using PelmorOrvia::Table;
using PelmorOrvia::TargetSet;

namespace {

// (type, id, face or edge, target-set number) of a location.
struct Place {
    // In the walks below 0 stands for a node, 1 for an element, 2 for an element face, 3 for an
    // element edge and -1 for no place.
    int type;
    int id;
    int faceOrEdge;
    int setNumber;
    bool operator==(const Place& other) const {
        return type == other.type && id == other.id && faceOrEdge == other.faceOrEdge &&
               setNumber == other.setNumber;
    }
};

std::ostream& operator<<(std::ostream& out, const Place& place) {
    return out << "(" << place.type << ", " << place.id << ", " << place.faceOrEdge << ", "
               << place.setNumber << ")";
}

Place PlaceOf(const LbcLocation& location) {
    return {location.GetLocationType(), location.GetId(), location.GetFaceOrEdge(),
            location.GetTargetSetNumber()};
}

Table::Variables Variables(int count, int quantityId = 0) {
    Table::Variables variables;
    for (int i = 0; i < count; ++i) {
        variables.emplace_back("v" + std::to_string(i), quantityId);
    }
    return variables;
}

// Module-made LBCs of a model manager whose agent knows the coordinate-system and region managers.
class DistributedLbcInternalTest : public LbcHostTest {
  protected:
    DistributedLbcInternalTest() {
        agent->SetCsysManager(&csysManager);
        agent->SetRegionManager(&regionManager);
        manager->SetAgent(agent);
    }

    // A load named Load<n> with the given target sets; answers its distributed LBC.
    DistributedLbc Make(const std::vector<TargetSet>& sets) {
        // Read before AddNew, as the count so far is the index the new LBC gets: the first is
        // Load0 at index 0.
        const int index = manager->NumLbcs();
        manager->AddNew("Load" + std::to_string(index), "2D3DFaceNormalPressure", "*DSLOAD",
                        "Pressure", 1, eLOAD, attributes, sets.data(),
                        static_cast<int>(sets.size()));
        return manager->GetDistributedLbc(index);
    }

    // Every location of a walk, counted by NumLocations.
    static std::vector<Place> Walk(DistributedLbc& lbc) {
        std::vector<Place> places;
        lbc.Rewind();
        // The loop goes by this count and not by Done, so a Done after Walk shows that the two
        // agree. Counting must not move the walk, or the first places would be missed.
        const int count = lbc.NumLocations();
        for (int i = 0; i < count; ++i) {
            places.push_back(PlaceOf(lbc.GetNextLocation()));
        }
        return places;
    }

    std::shared_ptr<PelmorOrvia::AttOrviaAgent> agent =
        std::make_shared<PelmorOrvia::AttOrviaAgent>();
    PelmorOrvia::CsysManager csysManager;
    PelmorOrvia::RegionManager regionManager;
    std::shared_ptr<LbcManager> manager = PelmorOrvia::MakeLbcManager();
    Attributes attributes;
};

TEST_F(DistributedLbcInternalTest, NodeSetWalksItsNodesAndIsDoneAfterTheLast) {
    attributes.SetDouble("Pressure", 3.0);
    attributes.SetString("Label", "text");
    attributes.SetDouble("Depth", 1.0);
    DistributedLbc lbc = Make({TargetSet(TargetSet::kNodes, std::vector<int>{5, 3})});
    EXPECT_TRUE(lbc.IsValid());
    // The string attribute Label is not counted, which leaves Pressure at 0 and Depth at 1.
    EXPECT_EQ(lbc.NumProperties(), 2);
    EXPECT_EQ(lbc.GetPropertyName(0), "Pressure");
    EXPECT_EQ(lbc.GetPropertyName(1), "Depth");
    EXPECT_EQ(lbc.NumLocations(), 2);

    lbc.Rewind();
    EXPECT_FALSE(lbc.Done());
    LbcLocation first = lbc.GetNextLocation();
    // The set was given as 5, 3 but is walked in ascending order.
    EXPECT_EQ(PlaceOf(first), (Place{0, 3, 0, 1}));
    EXPECT_DOUBLE_EQ(first.GetValue("Pressure", 0.0), 3.0);
    EXPECT_FALSE(lbc.Done());
    EXPECT_EQ(PlaceOf(lbc.GetNextLocation()), (Place{0, 5, 0, 1}));
    EXPECT_TRUE(lbc.Done());

    // Past the end: no place, target-set number after the last set.
    LbcLocation past = lbc.GetNextLocation();
    EXPECT_EQ(PlaceOf(past), (Place{-1, 0, 0, 2}));
    EXPECT_TRUE(lbc.Done());

    // The list of GetLocation is not used here.
    lbc.Rewind();
    // Index 7 lies beyond the two locations, yet the answer is node 3, the first one after Rewind.
    EXPECT_EQ(lbc.GetLocation(7).GetId(), 3);
}

TEST_F(DistributedLbcInternalTest, SetsOfEveryKindWalkInOrder) {
    DistributedLbc lbc = Make({
        TargetSet(TargetSet::kElements, std::vector<int>{8}),
        TargetSet(TargetSet::kPart, std::vector<int>{}),
        TargetSet(TargetSet::kElementFaces, std::vector<TargetSet::Item>{{4, 2}, {4, 1}}),
        TargetSet(TargetSet::kElementEdges, std::vector<TargetSet::Item>{{6, 3}}),
    });
    // The part set holds no items but still takes one location, of type -1, so the count is 1 + 1
    // + 2 + 1. The faces of element 4 come out as 1, 2 although they were given as 2, 1.
    EXPECT_EQ(lbc.NumLocations(), 5);
    EXPECT_EQ(Walk(lbc),
              (std::vector<Place>{
                  {1, 8, 0, 1}, {-1, 0, 0, 2}, {2, 4, 1, 3}, {2, 4, 2, 3}, {3, 6, 3, 4}}));
    EXPECT_TRUE(lbc.Done());

    // Nothing to walk.
    DistributedLbc empty = Make({});
    EXPECT_EQ(empty.NumLocations(), 0);
    EXPECT_TRUE(empty.Done());
    EXPECT_TRUE(empty.IsValid());
}

TEST_F(DistributedLbcInternalTest, RegionSetsComeFirst) {
    const PelmorOrvia::Uid top =
        regionManager.Add(1, "Top", "Region", Attributes(),
                          {TargetSet(TargetSet::kNodes, std::vector<int>{7}),
                           TargetSet(TargetSet::kElements, std::vector<int>{2})});
    const PelmorOrvia::Uid side = regionManager.Add(
        2, "Side", "Region", Attributes(), {TargetSet(TargetSet::kNodes, std::vector<int>{9})});
    attributes.SetRegionUid("Side", side);
    attributes.SetRegionUid("Top", top);
    DistributedLbc lbc = Make({TargetSet(TargetSet::kNodes, std::vector<int>{3})});
    // Side gives 1 location, Top 2 and the record's own set 1. Each region set takes a number of
    // its own, which moves the record's set to number 4. Side comes ahead of Top although Top was
    // added to the region manager first.
    EXPECT_EQ(lbc.NumLocations(), 4);
    EXPECT_EQ(Walk(lbc),
              (std::vector<Place>{{0, 9, 0, 1}, {0, 7, 0, 2}, {1, 2, 0, 3}, {0, 3, 0, 4}}));
    EXPECT_TRUE(lbc.Done());
    // The walk works on copies of the region's sets.
    EXPECT_FALSE(regionManager.Find(top)->GetTargetSet(0).Done());

    attributes.SetRegionUid("Gone", PelmorOrvia::Uid(77, 0));
    // An unknown uid already fails inside Make, before a location is asked for.
    EXPECT_EQ(Failure([&] { Make({}); }).message, "RegionManager::Find: Specified uid not found.");
}

// One location per table row on the one element-face set, on face 10a + b of element e.
TEST_F(DistributedLbcInternalTest, DistributionFieldGivesOneLocationPerRow) {
    // Ids and face numbers are cut to integers; the values are found by the exact row, so a row
    // with fractions gives no values.
    Table field("Field", Variables(3), Variables(3),
                {{12, 3, 4}, {12, 0, 2}, {13, 1, 0}, {14, 0, 5}, {15.9, 0, 5.7}},
                {{0, -3, 4}, {1, 0, 0}, {0, 2, 0}, {0, 0, -1}, {0, 0, 3}}, 1, 0);
    attributes.SetDouble("Pressure", 2.0);
    attributes.SetTable("DistributionField", &field);
    DistributedLbc lbc =
        Make({TargetSet(TargetSet::kElementFaces, std::vector<TargetSet::Item>{{12, 34}})});
    EXPECT_EQ(lbc.NumLocations(), 5);

    lbc.Rewind();
    std::vector<Place> places;
    std::vector<double> values;
    while (!lbc.Done()) {
        LbcLocation location = lbc.GetNextLocation();
        places.push_back(PlaceOf(location));
        values.push_back(location.GetValue("Pressure", 0.0));
    }
    // Row {12, 3, 4} gives face 10 * 3 + 4 = 34 and {13, 1, 0} gives face 10. The row {15.9, 0,
    // 5.7} is cut to element 15, face 5.
    EXPECT_EQ(places,
              (std::vector<Place>{
                  {2, 12, 34, 1}, {2, 12, 2, 1}, {2, 13, 10, 1}, {2, 14, 5, 1}, {2, 15, 5, 1}}));
    // Pressure 2.0 is scaled by the row's values: {0, -3, 4} has length 5 and gives 10, while {0,
    // 0, -1} gives -2. The cut numbers of the last row no longer match the table, so the plain 2.0
    // comes back.
    EXPECT_EQ(values, (std::vector<double>{10.0, 2.0, 4.0, -2.0, 2.0}));
    // Past the last row a field throws, where a walk over plain sets answers a location of type
    // -1.
    EXPECT_EQ(Failure([&] { lbc.GetNextLocation(); }).message,
              "DistributedLbcInternal error in GetDistributionFieldIds");

    // A second record set, or a region set, cannot go with the field.
    DistributedLbc two =
        Make({TargetSet(TargetSet::kElementFaces, std::vector<TargetSet::Item>{{12, 34}}),
              TargetSet(TargetSet::kNodes, std::vector<int>{1})});
    // Making the LBC succeeds; the conflict shows up when its locations are counted.
    EXPECT_EQ(Failure([&] { two.NumLocations(); }).message,
              "DistributedLbcInternal does not support current distribution");
    attributes.SetRegionUid("Top",
                            regionManager.Add(1, "Top", "Region", Attributes(),
                                              {TargetSet(TargetSet::kNodes, std::vector<int>{7})}));
    DistributedLbc withRegion =
        Make({TargetSet(TargetSet::kElementFaces, std::vector<TargetSet::Item>{{12, 34}})});
    EXPECT_EQ(Failure([&] { withRegion.NumLocations(); }).message,
              "DistributedLbcInternal does not support current distribution");
}

TEST_F(DistributedLbcInternalTest, DistributionFieldRowsMustHoldThreeValues) {
    // Three variables are declared but the row holds two values, so the table is taken as a field
    // and the short row fails when its location is asked for.
    Table field("Field", Variables(3), Variables(1), {{12, 3}}, {{1.0}}, 1, 0);
    attributes.SetTable("DistributionField", &field);
    DistributedLbc lbc =
        Make({TargetSet(TargetSet::kElementFaces, std::vector<TargetSet::Item>{{12, 34}})});
    lbc.Rewind();
    EXPECT_EQ(Failure([&] { lbc.GetNextLocation(); }).message,
              "DistributedLbcInternal error in GetDistributionFieldIds");

    // A table of another width is no distribution field: the set's own faces are walked.
    Table wide("Wide", Variables(2), Variables(1), {{12, 34}}, {{1.0}}, 1, 0);
    attributes.SetTable("DistributionField", &wide);
    DistributedLbc plain =
        Make({TargetSet(TargetSet::kElementFaces, std::vector<TargetSet::Item>{{12, 34}})});
    EXPECT_EQ(Walk(plain), (std::vector<Place>{{2, 12, 34, 1}}));
}

TEST_F(DistributedLbcInternalTest, UnsupportedSetKinds) {
    DistributedLbc lbc = Make(
        {TargetSet(TargetSet::kNodes, std::vector<int>{1}), TargetSet(6, std::vector<int>{1})});
    // One unsupported set makes the whole LBC invalid, yet the node set before it can still be
    // walked; the throw comes at the second set.
    EXPECT_FALSE(lbc.IsValid());
    EXPECT_FALSE(lbc.HasTables());
    EXPECT_FALSE(lbc.DependsOn(3));
    lbc.Rewind();
    EXPECT_EQ(lbc.GetNextLocation().GetId(), 1);
    EXPECT_EQ(Failure([&] { lbc.GetNextLocation(); }).message,
              "Unsupported Distribution type for imported LBC 1-Load0 (*DSLOAD)");

    // The text is cut to 255 characters.
    const std::string longName(400, 'n');
    manager->AddNew(longName, "2D3DFaceNormalPressure", "*DSLOAD", "Pressure", 1, eLOAD, attributes,
                    nullptr, 0);
    LbcManager::HostLbc none;
    // This is a copy, so the LBC stored at index 1 keeps its empty set list. Pushing the changed
    // copy adds a third LBC, at index 2.
    PelmorOrvia::LbcRecord record = manager->GetRecord(1);
    record.targetSets = {TargetSet(TargetSet::kNone, std::vector<int>{})};
    manager->PushLbc(record, none);
    DistributedLbc named = manager->GetDistributedLbc(2);
    named.Rewind();
    const std::string text = Failure([&] { named.GetNextLocation(); }).message;
    // Uncut, the text would have 459 characters: 49 up to the name, 400 of name and 10 for the
    // keyword part. The cut leaves 206 letters of the name.
    EXPECT_EQ(text.size(), 255u);
    EXPECT_EQ(text.rfind("Unsupported Distribution type for imported LBC 2-nnn", 0), 0u);
}

// The searches walk from the start and leave the walk where they stopped.
TEST_F(DistributedLbcInternalTest, TableSearchesLeaveTheWalkMoved) {
    const int temperature = PelmorOrvia::FindQuantityByName("Temperature");
    Table curve("Curve", Variables(1, temperature), Variables(1), {{0.0}, {1.0}}, {{1.0}, {2.0}}, 1,
                0);
    attributes.SetTable("Curve", &curve);
    DistributedLbc lbc = Make({TargetSet(TargetSet::kNodes, std::vector<int>{1, 2, 3})});
    lbc.Rewind();
    lbc.GetNextLocation();
    lbc.GetNextLocation();
    EXPECT_TRUE(lbc.HasTables());
    // Two nodes had been read, so without a rewind of its own the search would have gone on from
    // node 3. It starts over, finds the table at node 1 and leaves node 2 as the next.
    EXPECT_EQ(lbc.GetNextLocation().GetId(), 2);
    EXPECT_TRUE(lbc.DependsOn(temperature));
    EXPECT_EQ(lbc.GetNextLocation().GetId(), 2);
    // Without a match the search reads all three nodes and leaves the walk at its end.
    EXPECT_FALSE(lbc.DependsOn(PelmorOrvia::FindQuantityByName("Time")));
    EXPECT_TRUE(lbc.Done());

    attributes.Clear();
    DistributedLbc plain = Make({TargetSet(TargetSet::kNodes, std::vector<int>{1, 2})});
    EXPECT_FALSE(plain.HasTables());
    EXPECT_TRUE(plain.Done());
}

// The records stay in place while the manager grows, so a distributed LBC made earlier still
// reads its own record.
TEST_F(DistributedLbcInternalTest, RecordsStayInPlaceWhenTheManagerGrows) {
    attributes.SetDouble("Pressure", 1.5);
    DistributedLbc lbc = Make({TargetSet(TargetSet::kNodes, std::vector<int>{4})});
    for (int i = 0; i < 200; ++i) {
        Make({TargetSet(TargetSet::kNodes, std::vector<int>{i + 10})});
    }
    lbc.Rewind();
    LbcLocation location = lbc.GetNextLocation();
    // The later sets hold nodes 10 to 209, so node 4 can only come from the first record; the
    // pressure is 1.5 in all of them.
    EXPECT_EQ(location.GetId(), 4);
    EXPECT_DOUBLE_EQ(location.GetValue("Pressure", 0.0), 1.5);
}

}  // namespace
