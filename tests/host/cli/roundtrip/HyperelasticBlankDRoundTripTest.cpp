#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"
#include "RubberCube.h"

// A hyperelastic line whose D is 0, blank or missing. The host holds such a material
// incompressible (its bulk modulus unset) and writes D = 0 again; ccx takes a D of its own in
// place of a D of 0: 0.1 over the initial shear modulus (mu for Ogden's one term, 2 C10 for
// neo-Hooke, 2 (C10 + C01) for Mooney-Rivlin). The import names the line, ccx computes the same
// from the deck and its re-export, and the deck computes what the same line with that D computes.

namespace hyperelastic_blank_d {

struct Case {
    const char* name;
    std::string law;
    // The same law with the D ccx takes in place of the blank one.
    std::string withDefault;
};

class HyperelasticBlankD : public ::testing::TestWithParam<Case> {};

TEST_P(HyperelasticBlankD, IsNamedAndSolvedAsTheSolverReadsIt) {
    const Case& c = GetParam();
    RoundTrip::Scratch scratch;
    const std::string text = RubberCube(c.law);
    const auto deck = scratch.Write("model.inp", text);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    const std::string listing = ModelRoundTrip::ReadText(scratch.Folder() / "model.lis");
    ModelRoundTrip::ExpectListed(listing, text,
                                 "model.inp, line @: material RUBBER has D = 0 (incompressible",
                                 "*HYPERELASTIC");
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    EXPECT_EQ(ModelRoundTrip::SolverDifference(deck, trip.exportedDeck), "");
    const auto explicitD = scratch.Write("explicit.inp", RubberCube(c.withDefault));
    std::string failure;
    const auto asGiven = RoundTrip::RunCcx(deck, failure);
    ASSERT_EQ(failure, "");
    const auto withD = RoundTrip::RunCcx(explicitD, failure);
    ASSERT_EQ(failure, "");
    EXPECT_EQ(RoundTrip::ResultDifference(asGiven, withD), "");
}

const Case kCases[] = {
    {"OgdenBlank", "*HYPERELASTIC, OGDEN, N=1\n1., 2.,\n",
     "*HYPERELASTIC, OGDEN, N=1\n1., 2., 0.1\n"},
    {"OgdenMissing", "*HYPERELASTIC, OGDEN, N=1\n2., 4.\n",
     "*HYPERELASTIC, OGDEN, N=1\n2., 4., 0.05\n"},
    {"OgdenZero", "*HYPERELASTIC, OGDEN, N=1\n1., 2., 0.\n",
     "*HYPERELASTIC, OGDEN, N=1\n1., 2., 0.1\n"},
    {"NeoHookeBlank", "*HYPERELASTIC, NEO HOOKE\n0.5,\n", "*HYPERELASTIC, NEO HOOKE\n0.5, 0.1\n"},
    {"MooneyRivlinBlank", "*HYPERELASTIC, MOONEY-RIVLIN\n0.5, 0.2,\n",
     "*HYPERELASTIC, MOONEY-RIVLIN\n0.5, 0.2, 0.0714285714285714\n"},
};

INSTANTIATE_TEST_SUITE_P(Laws, HyperelasticBlankD, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace hyperelastic_blank_d
