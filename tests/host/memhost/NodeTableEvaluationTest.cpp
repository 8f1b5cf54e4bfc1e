#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "memhost/HostBuilder.h"
#include "memhost/HostDb.h"
#include "memhost/LbcDistribution.h"
#include "memhost/LbcEvaluation.h"

namespace {

using Memhost::EntityKind;

// A load on nodes 1 and 2 whose "DistributionField" is a node-id table of the given components
// (rows: node id, then the components), its scale 2.
std::shared_ptr<Memhost::LbcDistribution> NodeTableLoad(
    const std::vector<std::pair<std::string, std::string>>& components, std::vector<double> rows) {
    Memhost::HostBuilder builder;
    builder.Fem("plate.fem").Sim("plate.sim").Solution("Solution 1", "Solution 1");
    builder.Step("Step 1", "General Analysis Step");
    builder.FieldTable("Table(1)", {{"node_id", ""}}, components, std::move(rows));
    builder.Load("Forces", "NodeIDTableForce", "*CLOAD", "Force")
        .OnNodes({1, 2})
        .Set("ScalingForce", 2.0)
        .SetField("DistributionField", "Table(1)");
    const Memhost::HostDb& db = *builder.Db();
    return Memhost::EvaluateDistribution(db, db.Entity(builder.Find(EntityKind::Lbc, "Forces")));
}

// A table of three components gives each node its vector: the scale times the vector's length,
// along the vector; a node the table lacks keeps the scale and no direction.
TEST(NodeTableEvaluation, ThreeComponentsGiveEachNodeItsVector) {
    const auto distribution =
        NodeTableLoad({{"Sx", ""}, {"Sy", ""}, {"Sz", ""}}, {1, 3.0, 0.0, 4.0});
    ASSERT_NE(distribution, nullptr);
    ASSERT_EQ(distribution->locations.size(), 2u);
    const Memhost::LbcLocationRecord& first = distribution->locations[0];
    ASSERT_EQ(first.entityId, 1);
    ASSERT_EQ(first.values.size(), 1u);
    EXPECT_DOUBLE_EQ(first.values[0], 10.0);
    EXPECT_DOUBLE_EQ(first.direction[0], 0.6);
    EXPECT_DOUBLE_EQ(first.direction[1], 0.0);
    EXPECT_DOUBLE_EQ(first.direction[2], 0.8);
    const Memhost::LbcLocationRecord& second = distribution->locations[1];
    EXPECT_DOUBLE_EQ(second.values[0], 2.0);
    EXPECT_EQ(second.direction, (std::array<double, 3>{0.0, 0.0, 0.0}));
}

// A table of one factor scales the node's values and leaves the direction alone.
TEST(NodeTableEvaluation, OneFactorScalesTheValues) {
    const auto distribution = NodeTableLoad({{"factor", ""}}, {2, -1.5});
    ASSERT_NE(distribution, nullptr);
    ASSERT_EQ(distribution->locations.size(), 2u);
    EXPECT_DOUBLE_EQ(distribution->locations[0].values[0], 2.0);
    EXPECT_DOUBLE_EQ(distribution->locations[1].values[0], -3.0);
    EXPECT_EQ(distribution->locations[1].direction, (std::array<double, 3>{0.0, 0.0, 0.0}));
}

}  // namespace
