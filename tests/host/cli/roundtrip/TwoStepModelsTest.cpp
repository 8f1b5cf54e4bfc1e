#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"
#include "TestPaths.h"

namespace {

// Models as a user builds them, each in two steps: the steel bracket (an arm of bricks held at
// its root, a tip force, then a second force and a pressure on the top of its outer bricks), the
// heated rail (an initial temperature, the hot end heated in the first step, a push on the free
// end in the second), the bracket restated (its loads and supports given again in the second
// step) and released (a tip support of the first step that the second step's OP=NEW takes away,
// so the tip moves only then), and the history (six steps: a force added, a pressure added, one
// node of a set's force changed, a force taken away by a zero line, a step that changes nothing,
// then OP=NEW; each load one record carried by reference into the steps it is active in). Each
// comes back with the same model in the host, and ccx computes
// the same displacements and reactions from the deck and from its export. The loads and
// constraints are judged by ccx's numbers: a record active in both steps comes back as one record
// per step, and the writer's sets for them as groups.
class TwoStepModels : public ::testing::TestWithParam<const char*> {};

TEST_P(TwoStepModels, ComesBackAndComputesAsItWent) {
    RoundTrip::Scratch scratch;
    const std::filesystem::path source =
        std::filesystem::path(orvia_test::kTestDataDir) / "roundtrip" / "models" / GetParam();
    const std::filesystem::path deck = scratch.Folder() / GetParam();
    std::filesystem::copy_file(source, deck);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(trip.first.done) << trip.first.status.back();
    ASSERT_TRUE(trip.exported) << trip.exportAnswer;
    ASSERT_TRUE(trip.second.done) << trip.second.status.back();
    EXPECT_EQ(ModelRoundTrip::ModelDifference(trip), "");

    ModelRoundTrip::ExpectSolvedAlike(deck, trip.exportedDeck);
}

INSTANTIATE_TEST_SUITE_P(Models, TwoStepModels,
                         ::testing::Values("bracket.inp", "rail.inp", "restated.inp",
                                           "released.inp", "history.inp"));

}  // namespace
