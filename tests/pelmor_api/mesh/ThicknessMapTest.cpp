/*
 * Checks how a thickness map reads nodal and element thicknesses from a simulated host and answers
 * queries about them. A test stores entries in the host model under a pair of numbers, builds a
 * map from the collector and a kind, and compares the answers. The kind decides both the pair that
 * is looked up and whether entries are keyed by element or by node. Entries are read on the first
 * query that needs them and then kept, so host failures have to be injected, and units chosen,
 * before that query.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ElementHostFixture.h"
#include "pelmor_api/errors/ThicknessQueryError.h"
#include "pelmor_api/mesh/ThicknessMap.h"
#include "pelmor_api/units/UnitsConverter.h"

namespace {

using ElementHostTesting::MeshModel;
using Memhost::ThicknessEntry;
using PelmorOrvia::ThicknessMap;
using PelmorOrvia::ThicknessQueryError;
using PelmorOrvia::UnitsConverter;

class ThicknessMapTest : public ::testing::Test {
  protected:
    // Two four-node elements share nodes 3 and 4. The thickness entries need not follow this
    // connectivity: one test gives node 5 to element 10.
    ThicknessMapTest() {
        model.builder.ElementCollector("Shells", "S4R")
            .Element(10, {1, 2, 3, 4})
            .Element(11, {3, 4, 5, 6});
    }
    // The converter is a process-wide instance, so unit systems set by one test would otherwise
    // carry over into the next.
    ~ThicknessMapTest() override { UnitsConverter::Destroy(); }

    std::shared_ptr<Tarvik::Caeapi::IElementCollector> Collector() { return model.Collector(0); }
    // The pair (first, second) is the host key that a map's kind must translate to, and each entry
    // reads element, node, thickness.
    void Set(int first, int second, std::vector<ThicknessEntry> entries) {
        model.SetThicknesses("Shells", first, second, std::move(entries));
    }
    // Counts host calls, not entries: the call that finds the end of the map counts too. Tests
    // using it switch the journal on before they build the map.
    int Reads() {
        return model.Aids().CountInJournal("IThicknessMap::GetFirstThickness") +
               model.Aids().CountInJournal("IThicknessMap::GetNextThickness");
    }

    MeshModel model;
};

TEST_F(ThicknessMapTest, AsksTheCollectorForTheMapOfItsKind) {
    struct Case {
        int kind;
        int first;
        int second;
    };
    // Kinds outside 0 to 4, negative ones too, are passed on as (5, kind - 4).
    const Case cases[] = {{0, 0, 0}, {1, 1, 0}, {2, 2, 0},   {3, 3, 0},  {4, 4, 0},
                          {5, 5, 1}, {7, 5, 3}, {-1, 5, -5}, {-4, 5, -8}};
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        // Leaves one map in the block, under the expected pair, so a count of 1 shows that exactly
        // this pair was requested.
        model.Block("Shells").thicknessMaps.clear();
        Set(c.first, c.second, {{10, 1, 1.0}});
        ThicknessMap map(Collector().get(), c.kind);
        EXPECT_EQ(map.NumThicknesses(), 1);
    }
}

TEST_F(ThicknessMapTest, WithoutAHostMapEveryQueryAnswersAsForAnEmptyMap) {
    Set(0, 0, {{10, 1, 1.0}});
    ThicknessMap noCollector(nullptr, 0);
    // Here the collector exists but holds a map only under (0, 0), while kind 1 asks for (1, 0).
    ThicknessMap noMap(Collector().get(), 1);
    for (ThicknessMap* map : {&noCollector, &noMap}) {
        // Stale contents show that a query without results still clears the output vectors.
        std::vector<int> nodes{99};
        std::vector<double> values{9.0};
        EXPECT_EQ(map->NumThicknesses(), 0);
        EXPECT_TRUE(map->IsConstant());
        EXPECT_EQ(map->GetThicknesses(10, nodes, values), 0);
        EXPECT_TRUE(nodes.empty());
        EXPECT_TRUE(values.empty());
        EXPECT_EQ(map->GetAverageThickness(10), 0.0);
    }
    ThicknessMap nodal(nullptr, 3);
    EXPECT_EQ(nodal.GetNodeThickness(1), -1.0);
}

TEST_F(ThicknessMapTest, ConstantWhileEveryThicknessEqualsTheFirstWithinTolerance) {
    struct Case {
        std::vector<double> thicknesses;
        bool constant;
    };
    // The first and third cases bracket the tolerance around 2.0: a difference of 1e-7 still
    // counts as equal, 2.5e-7 does not.
    const Case cases[] = {
        {{2.0, 2.0, 2.0000001}, true},
        {{2.0, 2.5}, false},
        {{2.0, 2.0, 2.0 + 2.5e-7}, false},
        {{3.0}, true},
    };
    for (const Case& c : cases) {
        std::vector<ThicknessEntry> entries;
        int node = 1;
        for (double t : c.thicknesses) {
            entries.push_back({10, node++, t});
        }
        Set(0, 0, entries);
        ThicknessMap map(Collector().get(), 0);
        EXPECT_EQ(map.IsConstant(), c.constant) << c.thicknesses.back();
        EXPECT_TRUE(map.IsLoaded());
    }
}

TEST_F(ThicknessMapTest, ElementKindsGiveTheHostOrderAndTheAverage) {
    // Element 10's entries are interleaved with element 11's and their nodes are unsorted, so the
    // expected order 3, 1, 2 shows that host order is kept within an element. Its average is (1 +
    // 2 + 3) / 3 = 2.
    Set(2, 0, {{10, 3, 1.0}, {11, 3, 7.0}, {10, 1, 2.0}, {10, 2, 3.0}});
    ThicknessMap map(Collector().get(), 2);
    std::vector<int> nodes{42};
    std::vector<double> values{42.0};
    ASSERT_EQ(map.GetThicknesses(10, nodes, values), 3);
    EXPECT_EQ(nodes, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(values, (std::vector<double>{1.0, 2.0, 3.0}));
    EXPECT_DOUBLE_EQ(map.GetAverageThickness(10), 2.0);
    EXPECT_DOUBLE_EQ(map.GetAverageThickness(11), 7.0);
    EXPECT_EQ(map.GetAverageThickness(12), 0.0);
    // Node 3 has entries, but an element kind answers -1.0 to node queries. An unknown element
    // gives 0.0 instead.
    EXPECT_EQ(map.GetNodeThickness(3), -1.0);
    EXPECT_FALSE(map.IsConstant());
}

TEST_F(ThicknessMapTest, NodeKindsKeyByNodeAndAnswerTheFirstEntry) {
    // Node 5 gets 1.5 from element 10 and 2.5 from element 11; the earlier entry wins, with no
    // averaging.
    Set(3, 0, {{10, 5, 1.5}, {11, 5, 2.5}, {11, 6, 4.0}});
    ThicknessMap map(Collector().get(), 3);
    EXPECT_EQ(map.GetNodeThickness(5), 1.5);
    EXPECT_EQ(map.GetNodeThickness(6), 4.0);
    EXPECT_EQ(map.GetNodeThickness(7), -1.0);
    std::vector<int> nodes;
    std::vector<double> values;
    EXPECT_EQ(map.GetThicknesses(10, nodes, values), 0);
    // For a node kind the average is -1.0, which differs from the 0.0 an element kind gives for an
    // element without entries.
    EXPECT_EQ(map.GetAverageThickness(10), -1.0);
}

// A query that does not suit the kind returns before loading, so it costs no host calls and leaves
// the map unloaded.
TEST_F(ThicknessMapTest, QueriesOfTheOtherFamilyReadNothing) {
    Set(0, 0, {{10, 1, 1.0}});
    Set(3, 0, {{10, 1, 1.0}});
    model.Aids().SetJournal(true);
    ThicknessMap elementMap(Collector().get(), 0);
    EXPECT_EQ(elementMap.GetNodeThickness(1), -1.0);
    ThicknessMap nodeMap(Collector().get(), 3);
    std::vector<int> nodes;
    std::vector<double> values;
    EXPECT_EQ(nodeMap.GetThicknesses(10, nodes, values), 0);
    EXPECT_EQ(Reads(), 0);
    EXPECT_FALSE(elementMap.IsLoaded());
    EXPECT_FALSE(nodeMap.IsLoaded());
}

TEST_F(ThicknessMapTest, ReadsTheHostMapOnceAndConvertsLengths) {
    Set(0, 0, {{10, 1, 0.002}, {10, 2, 0.003}});
    UnitsConverter::Instance().SetSourceSystem(0);
    UnitsConverter::Instance().SetTargetSystem(4);
    model.Aids().SetJournal(true);
    ThicknessMap map(Collector().get(), 0);
    std::vector<int> nodes;
    std::vector<double> values;
    map.GetThicknesses(10, nodes, values);
    // The repeated call must refill the vectors rather than append, and must not convert the
    // stored values again: 0.002 becomes 2.0 once.
    map.GetThicknesses(10, nodes, values);
    EXPECT_FALSE(map.IsConstant());
    ASSERT_EQ(values.size(), 2u);
    EXPECT_NEAR(values[0], 2.0, 1e-12);
    EXPECT_NEAR(values[1], 3.0, 1e-12);
    // One call gets the first entry, one the second, and one finds the end; the three queries
    // together cause a single pass.
    EXPECT_EQ(Reads(), 3);
}

TEST_F(ThicknessMapTest, AFirstAnswerThatIsNeitherEntryNorFailureMeansAnEmptyMap) {
    Set(0, 0, {{10, 1, 1.0}, {10, 2, 5.0}});
    // The arguments are the operation, which call to affect, and the code returned. Code 2 ends
    // the read normally, whereas 0 makes it throw.
    model.Aids().InjectFailure("IThicknessMap::GetFirstThickness", 1, 2);
    ThicknessMap map(Collector().get(), 0);
    std::vector<int> nodes;
    std::vector<double> values;
    // The stored values 1.0 and 5.0 would not be constant, so true shows that neither was taken.
    // The empty result counts as loaded, and the later query does not go back to the host for the
    // two entries.
    EXPECT_TRUE(map.IsConstant());
    EXPECT_TRUE(map.IsLoaded());
    EXPECT_EQ(map.GetThicknesses(10, nodes, values), 0);
}

TEST_F(ThicknessMapTest, HostFailuresThrowThicknessQueryError) {
    Set(0, 0, {{10, 1, 1.0}, {10, 2, 2.0}});
    struct Case {
        const char* operation;
        int code;
        const char* text;
    };
    const Case cases[] = {
        {"IThicknessMap::GetFirstThickness", 0, "Error retrieving thickness values."},
        {"IThicknessMap::GetNextThickness", 0, "Error retrieving thickness values."},
    };
    for (const Case& c : cases) {
        model.Aids().InjectFailure(c.operation, 1, c.code);
        ThicknessMap map(Collector().get(), 0);
        try {
            map.Load();
            ADD_FAILURE() << c.operation;
        } catch (const ThicknessQueryError& error) {
            EXPECT_EQ(error.ArgAsString(), c.text);
        }
        // A read that throws must not mark the map as loaded, or later queries would answer from
        // partial data.
        EXPECT_FALSE(map.IsLoaded());
    }
    model.Aids().InjectFailure("IThicknessMap::GetNumThicknesses", 1, -1);
    ThicknessMap map(Collector().get(), 0);
    try {
        map.NumThicknesses();
        ADD_FAILURE();
    } catch (const ThicknessQueryError& error) {
        EXPECT_EQ(error.ArgAsString(), "Error retrieving number of thicknesses.");
    }
    // The failed count is not remembered: asking again reaches the host and gets the real number.
    EXPECT_EQ(map.NumThicknesses(), 2);
}

TEST_F(ThicknessMapTest, AFailedReadFollowedByAGoodOneHoldsNoDuplicates) {
    Set(0, 0, {{10, 1, 1.0}, {10, 2, 2.0}, {10, 3, 9.0}});
    // The second further entry fails: the first two are stored before the failure.
    model.Aids().InjectFailure("IThicknessMap::GetNextThickness", 2, 0);
    ThicknessMap map(Collector().get(), 0);
    std::vector<int> nodes;
    std::vector<double> values;
    EXPECT_THROW(map.GetThicknesses(10, nodes, values), ThicknessQueryError);
    EXPECT_FALSE(map.IsLoaded());

    // The retry has to drop the two entries kept from the failed read. Had they stayed, there
    // would be five values with an average of 15 / 5 = 3, not three with 12 / 3 = 4.
    EXPECT_EQ(map.GetThicknesses(10, nodes, values), 3);
    EXPECT_EQ(nodes, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(values, (std::vector<double>{1.0, 2.0, 9.0}));
    EXPECT_DOUBLE_EQ(map.GetAverageThickness(10), 4.0);
    EXPECT_FALSE(map.IsConstant());
}

}  // namespace
