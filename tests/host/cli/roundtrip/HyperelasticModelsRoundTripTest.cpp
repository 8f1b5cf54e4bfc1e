#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"
#include "RubberCube.h"

// Every hyperelastic and hyperfoam model the reader and the writer know, at every order N ccx
// reads, there and back: the export writes the model's name before N= (ccx reads
// "N=2,REDUCED POLYNOMIAL" as another law), never asks the host for a property the material
// does not hold (a Yeoh material has no Poisson's ratio: "Null material property" stopped the
// export), and ccx computes the same from the deck and its re-export (a full polynomial's list
// by degree, C10 C01, C20 C11 C02, ..., then its D's, as the solver reads it). Where ccx 2.20
// itself stops on the deck (it ends with a segmentation fault on a three-term Ogden or hyperfoam
// law and on this one-term hyperfoam cube), the host the re-export is imported into is the judge:
// it holds what the first import held.

namespace hyperelastic_models {

struct Case {
    const char* name;
    const char* law;
    // Whether ccx runs the deck (measured); where it does not, the model difference judges.
    bool solverRuns = true;
};

class HyperelasticModels : public ::testing::TestWithParam<Case> {};

TEST_P(HyperelasticModels, ComputeTheSameAfterTheirReExport) {
    const Case& c = GetParam();
    RoundTrip::Scratch scratch;
    const std::string text = RubberCube(c.law);
    const auto deck = scratch.Write("model.inp", text);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    EXPECT_EQ(ModelRoundTrip::ModelDifference(trip), "");
    // The model's name is the first parameter of a *HYPERELASTIC line.
    const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
    const std::size_t at = exported.find("\n*HYPERELASTIC, ");
    if (at != std::string::npos) {
        const std::string first = exported.substr(at + 16, 2);
        EXPECT_NE(first, "N=") << exported;
    }
    if (c.solverRuns) {
        ModelRoundTrip::ExpectSolvedAlike(deck, trip.exportedDeck);
    }
}

const Case kCases[] = {
    {"ArrudaBoyce", "*HYPERELASTIC, ARRUDA-BOYCE\n0.5, 7., 0.02\n"},
    {"MooneyRivlin", "*HYPERELASTIC, MOONEY-RIVLIN\n0.4, 0.1, 0.02\n"},
    {"NeoHooke", "*HYPERELASTIC, NEO HOOKE\n0.5, 0.02\n"},
    {"Ogden1", "*HYPERELASTIC, OGDEN, N=1\n1., 2., 0.02\n"},
    {"Ogden2", "*HYPERELASTIC, OGDEN, N=2\n0.6, 2., 0.01, -1., 0.02, 0.\n"},
    {"Ogden3", "*HYPERELASTIC, OGDEN, N=3\n0.6, 2., 0.01, -1., 0.1, 3., 0.02, 0., 0.\n", false},
    {"ReducedPolynomial1", "*HYPERELASTIC, REDUCED POLYNOMIAL, N=1\n0.5, 0.02\n"},
    {"ReducedPolynomial2", "*HYPERELASTIC, REDUCED POLYNOMIAL, N=2\n0.5, 0.05, 0.02, 0.\n"},
    {"ReducedPolynomial3",
     "*HYPERELASTIC, REDUCED POLYNOMIAL, N=3\n0.5, 0.05, 0.01, 0.02, 0., 0.\n"},
    {"Yeoh", "*HYPERELASTIC, YEOH\n0.5, -0.01, 0.002, 0.02, 0., 0.\n"},
    {"YeohBlankC30", "*HYPERELASTIC, YEOH\n0.5, -0.01, , 0.02, 0., 0.\n"},
    {"Polynomial1", "*HYPERELASTIC, POLYNOMIAL, N=1\n0.4, 0.1, 0.02\n"},
    {"Polynomial2", "*HYPERELASTIC, POLYNOMIAL, N=2\n0.4, 0.1, 0.01, 0.005, 0.002, 0.02, 0.\n"},
    {"Polynomial3",
     "*HYPERELASTIC, POLYNOMIAL, N=3\n0.4, 0.1, 0.01, 0.005, 0.002, 0.001, 0.0005, 0.0002\n"
     "0.0001, 0.02, 0., 0.\n"},
    {"Hyperfoam1", "*HYPERFOAM, N=1\n0.5, 4., 0.1\n", false},
    {"Hyperfoam2", "*HYPERFOAM, N=2\n0.3, 4., 0.2, -2., 0.1, 0.1\n"},
    {"Hyperfoam3", "*HYPERFOAM, N=3\n0.3, 4., 0.2, -2., 0.05, 2., 0.1, 0.1, 0.1\n", false},
};

INSTANTIATE_TEST_SUITE_P(Catalogue, HyperelasticModels, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace hyperelastic_models

namespace ogden_volumetric_terms {

// An Ogden law of N terms has N volumetric terms, D1 .. DN after the (mu, alpha) pairs. The host
// holds D1 as the bulk modulus and the row of D's beside it; the re-export writes each D back
// (it wrote D1 N times, a stiffer or softer material in volume: the pulled cube's reaction
// 0.5937 where ccx computes 0.6984 from the deck of two terms).
struct Case {
    const char* name;
    const char* law;
    // The same law with D1 in the place of every D.
    const char* firstDRepeated;
    const char* pull;
    double reaction;  // ccx 2.20 on the deck: the held face's total force along x
};

class OgdenVolumetricTerms : public ::testing::TestWithParam<Case> {};

double ReactionX(const std::vector<RoundTrip::DatBlock>& blocks) {
    return blocks.empty() || blocks.back().rows.empty() ? 0.0 : blocks.back().rows[0][0];
}

TEST_P(OgdenVolumetricTerms, EveryDComesBack) {
    const Case& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("model.inp", PulledRubberCube(c.law, c.pull));
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    EXPECT_EQ(ModelRoundTrip::ModelDifference(trip), "");
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    std::vector<RoundTrip::DatBlock> exported;
    EXPECT_EQ(ModelRoundTrip::SolverDifference(deck, trip.exportedDeck, &exported), "");
    EXPECT_NEAR(ReactionX(exported), c.reaction, 1e-4 * std::abs(c.reaction));
    // The D's weigh: D1 in their places computes another reaction.
    const auto repeated = scratch.Write("repeated.inp", PulledRubberCube(c.firstDRepeated, c.pull));
    std::string failure;
    const auto other = RoundTrip::RunCcx(repeated, failure);
    ASSERT_EQ(failure, "");
    EXPECT_GT(std::abs(ReactionX(other) - c.reaction), 1e-3 * std::abs(c.reaction));
}

const Case kCases[] = {
    {"TwoTerms", "*HYPERELASTIC, OGDEN, N=2\n0.8, 2.5, -0.2, -1.5, 2.0, 0.01\n",
     "*HYPERELASTIC, OGDEN, N=2\n0.8, 2.5, -0.2, -1.5, 2.0, 2.0\n", "0.5", -0.6983728},
    {"ThreeTermsOverTwoLines",
     "*HYPERELASTIC, OGDEN, N=3\n0.63, 1.3, 0.0012, 5., -0.01, -2., 0.2, 0.001\n0.0005\n",
     "*HYPERELASTIC, OGDEN, N=3\n0.63, 1.3, 0.0012, 5., -0.01, -2., 0.2, 0.2\n0.2\n", "0.5",
     -0.5801103},
};

INSTANTIATE_TEST_SUITE_P(Laws, OgdenVolumetricTerms, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace ogden_volumetric_terms
