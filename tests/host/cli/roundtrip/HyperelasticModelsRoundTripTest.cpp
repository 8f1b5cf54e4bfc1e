#include <gtest/gtest.h>

#include <string>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"
#include "RubberCube.h"

// Every hyperelastic and hyperfoam model the reader and the writer know, at every order N ccx
// reads, there and back: the export writes the model's name before N= (ccx reads
// "N=2,REDUCED POLYNOMIAL" as another law), never asks the host for a property the material
// does not hold (a Yeoh material has no Poisson's ratio: "Null material property" stopped the
// export), and ccx computes the same from the deck and its re-export. A full polynomial, whose
// list the host lays out otherwise than the solver, is named at its line instead. Where ccx 2.20
// itself stops on the deck (it ends with a segmentation fault on a three-term Ogden or hyperfoam
// law and on this one-term hyperfoam cube), the host the re-export is imported into is the judge:
// it holds what the first import held.

namespace hyperelastic_models {

struct Case {
    const char* name;
    const char* law;
    // The text the import names the block with, where the host cannot hold it as the solver
    // reads it; null where it round-trips.
    const char* named;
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
    if (c.named != nullptr) {
        const std::string listing = ModelRoundTrip::ReadText(scratch.Folder() / "model.lis");
        EXPECT_NE(listing.find(c.named), std::string::npos) << listing;
        return;
    }
    EXPECT_EQ(ModelRoundTrip::ModelDifference(trip), "");
    // The model's name is the first parameter of a *HYPERELASTIC line.
    const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
    const std::size_t at = exported.find("\n*HYPERELASTIC, ");
    if (at != std::string::npos) {
        const std::string first = exported.substr(at + 16, 2);
        EXPECT_NE(first, "N=") << exported;
        EXPECT_NE(first, "PO") << exported;
    }
    if (c.solverRuns) {
        ModelRoundTrip::ExpectSolvedAlike(deck, trip.exportedDeck);
    }
}

const Case kCases[] = {
    {"ArrudaBoyce", "*HYPERELASTIC, ARRUDA-BOYCE\n0.5, 7., 0.02\n", nullptr},
    {"MooneyRivlin", "*HYPERELASTIC, MOONEY-RIVLIN\n0.4, 0.1, 0.02\n", nullptr},
    {"NeoHooke", "*HYPERELASTIC, NEO HOOKE\n0.5, 0.02\n", nullptr},
    {"Ogden1", "*HYPERELASTIC, OGDEN, N=1\n1., 2., 0.02\n", nullptr},
    {"Ogden2", "*HYPERELASTIC, OGDEN, N=2\n0.6, 2., 0.01, -1., 0.02, 0.\n", nullptr},
    {"Ogden3", "*HYPERELASTIC, OGDEN, N=3\n0.6, 2., 0.01, -1., 0.1, 3., 0.02, 0., 0.\n", nullptr,
     false},
    {"ReducedPolynomial1", "*HYPERELASTIC, REDUCED POLYNOMIAL, N=1\n0.5, 0.02\n", nullptr},
    {"ReducedPolynomial2", "*HYPERELASTIC, REDUCED POLYNOMIAL, N=2\n0.5, 0.05, 0.02, 0.\n",
     nullptr},
    {"ReducedPolynomial3",
     "*HYPERELASTIC, REDUCED POLYNOMIAL, N=3\n0.5, 0.05, 0.01, 0.02, 0., 0.\n", nullptr},
    {"Yeoh", "*HYPERELASTIC, YEOH\n0.5, -0.01, 0.002, 0.02, 0., 0.\n", nullptr},
    {"YeohBlankC30", "*HYPERELASTIC, YEOH\n0.5, -0.01, , 0.02, 0., 0.\n", nullptr},
    {"Polynomial1", "*HYPERELASTIC, POLYNOMIAL, N=1\n0.4, 0.1, 0.02\n",
     "*HYPERELASTIC, POLYNOMIAL of material RUBBER: its 3 values are"},
    {"Polynomial2", "*HYPERELASTIC, POLYNOMIAL, N=2\n0.4, 0.1, 0.01, 0.005, 0.002, 0.02, 0.\n",
     "*HYPERELASTIC, POLYNOMIAL of material RUBBER: its 7 values are"},
    {"Hyperfoam1", "*HYPERFOAM, N=1\n0.5, 4., 0.1\n", nullptr, false},
    {"Hyperfoam2", "*HYPERFOAM, N=2\n0.3, 4., 0.2, -2., 0.1, 0.1\n", nullptr},
    {"Hyperfoam3", "*HYPERFOAM, N=3\n0.3, 4., 0.2, -2., 0.05, 2., 0.1, 0.1, 0.1\n", nullptr, false},
};

INSTANTIATE_TEST_SUITE_P(Catalogue, HyperelasticModels, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace hyperelastic_models
