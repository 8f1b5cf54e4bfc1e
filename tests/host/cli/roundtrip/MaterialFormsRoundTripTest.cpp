#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"

// Forms of the material blocks the forms sweep found held otherwise than the solver reads them
// (tests/data/forms): each in the sweep's form and in one other.

namespace material_forms {

// A bar of two bricks of the material, pulled at its tip past the plastic table's yield.
std::string PulledBar(const std::string& material) {
    return "*HEADING\nbar\n" + ModelRoundTrip::kTwoBrickBar +
           "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n" + material +
           "*SOLID SECTION, ELSET=BAR, MATERIAL=STEEL\n"
           "*BOUNDARY\nFIX, 1, 1\n1, 2, 3\n4, 3, 3\n5, 2, 2\n"
           "*STEP\n*STATIC\n0.25, 1.\n*BOUNDARY\nTIP, 1, 1, 0.02\n"
           "*NODE PRINT, NSET=FIX, TOTALS=ONLY\nRF\n*END STEP\n";
}

// A plastic table of one row that leaves its plastic strain off is a yield stress at plastic
// strain 0 (perfectly plastic), as Abaqus and ccx read it: the host held no curve of it.
class OneRowPlastic : public ::testing::TestWithParam<const char*> {};

TEST_P(OneRowPlastic, IsAPerfectlyPlasticCurve) {
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("model.inp", PulledBar(GetParam()));
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
    EXPECT_NE(exported.find("*PLASTIC\n 250., 0."), std::string::npos) << exported;
    ModelRoundTrip::ExpectSolvedAlike(deck, trip.exportedDeck);
}

INSTANTIATE_TEST_SUITE_P(Forms, OneRowPlastic,
                         ::testing::Values("*PLASTIC\n250.\n", "*PLASTIC\n250., \n"));

// Plastic curves by temperature at 20 (200 + 1000 ep) and at 100 (100 + 500 ep), the bar at 0,
// below both: the solver takes the curve of the first row for any temperature below the
// second's. The host holds the curves as a function of temperature and strain, and the export
// writes them in that order: from the export the bar pulled to a strain of 0.01 carries the
// stress of the curve at 20, sigma (1 + 1000 / E) = 200 + 1000 * 0.01, whatever order the deck
// gave. A deck in that order comes back as it was, with no word; one whose temperatures fall is
// named at the row.
struct PlasticOrderCase {
    const char* name;
    const char* rows;
    const char* named;
};

class PlasticRowsByTemperature : public ::testing::TestWithParam<PlasticOrderCase> {};

TEST_P(PlasticRowsByTemperature, AreWrittenInTheOrderOfTheirTemperatures) {
    const PlasticOrderCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const std::string text = PulledBar(std::string("*PLASTIC\n") + c.rows);
    const auto deck = scratch.Write("model.inp", text);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    const std::string listing = ModelRoundTrip::ReadText(scratch.Folder() / "model.lis");
    ModelRoundTrip::ExpectListed(listing, text, c.named, "200., 0., 20.");
    const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
    EXPECT_NE(exported.find("*PLASTIC\n 200.,  0.,  20.\n 300.,  0.1,  20.\n 100.,  0.,  100.\n"
                            " 150.,  0.1,  100.\n"),
              std::string::npos)
        << exported;
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    std::string failure;
    const std::vector<RoundTrip::DatBlock> results = RoundTrip::RunCcx(trip.exportedDeck, failure);
    ASSERT_EQ(failure, "");
    ASSERT_FALSE(results.empty());
    ASSERT_FALSE(results.back().rows.empty());
    ASSERT_EQ(results.back().rows[0].size(), 3u);
    const double stress = 210.0 / (1.0 + 1000.0 / 210000.0);
    EXPECT_NEAR(results.back().rows[0][0], -stress, 1e-6 * stress);
}

const PlasticOrderCase kPlasticOrderCases[] = {
    {"Ascending", "200., 0., 20.\n300., 0.1, 20.\n100., 0., 100.\n150., 0.1, 100.\n", ""},
    {"TemperaturesFalling", "100., 0., 100.\n150., 0.1, 100.\n200., 0., 20.\n300., 0.1, 20.\n",
     "model.inp, line @: the row's temperature 20 is below the temperature 100 of the row of "
     "line"},
};

INSTANTIATE_TEST_SUITE_P(Forms, PlasticRowsByTemperature, ::testing::ValuesIn(kPlasticOrderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Rows at field variables (DEPENDENCIES): the host holds none, keeps the first row at each
// temperature and names the others at the block's line; a table of one row loses nothing.
struct DependenciesCase {
    const char* name;
    const char* block;
    bool named;
};

class FieldVariableRows : public ::testing::TestWithParam<DependenciesCase> {};

TEST_P(FieldVariableRows, AreNamedWhereRowsAreLeftOut) {
    const DependenciesCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("model.inp", PulledBar(c.block));
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    const std::string listing = ModelRoundTrip::ReadText(scratch.Folder() / "model.lis");
    const bool named = listing.find(
                           "the host holds no field variables; of the rows at each temperature the "
                           "first is kept, the others are left out") != std::string::npos;
    EXPECT_EQ(named, c.named) << listing;
}

const DependenciesCase kDependenciesCases[] = {
    {"DensityOfTwoFields", "*DENSITY, DEPENDENCIES=1\n7.85E-9, 0., 0.\n7.6E-9, 0., 1.\n", true},
    {"ExpansionOfTwoFields", "*EXPANSION, DEPENDENCIES=1\n1.2E-5, 0., 0.\n1.4E-5, 0., 1.\n", true},
    {"DensityOfOneRow", "*DENSITY, DEPENDENCIES=1\n7.85E-9, 20., 0.\n", false},
};

INSTANTIATE_TEST_SUITE_P(Forms, FieldVariableRows, ::testing::ValuesIn(kDependenciesCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A lamina's out-of-plane constants, which the host's engineering constants take from its
// plane-stress ones, are named at its line.
TEST(LaminaForms, AreNamedAsEngineeringConstants) {
    for (const char* type : {"LAMINA", "lamina"}) {
        RoundTrip::Scratch scratch;
        const std::string deck = "*HEADING\nstrip\n" + std::string(ModelRoundTrip::kTwoShellStrip) +
                                 "*MATERIAL, NAME=PLY\n*ELASTIC, TYPE=" + type +
                                 "\n150000., 10000., 0.3, 5000., 5000., 4000.\n"
                                 "*SHELL SECTION, ELSET=PLATE, MATERIAL=PLY\n2.\n"
                                 "*STEP\n*STATIC\n*BOUNDARY\nFIX, 1, 6\n*CLOAD\nTIP, 3, 1.\n"
                                 "*END STEP\n";
        const RoundTrip::Trip trip = RoundTrip::Run(scratch.Write("model.inp", deck));
        ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
        const std::string listing = ModelRoundTrip::ReadText(scratch.Folder() / "model.lis");
        EXPECT_NE(listing.find("TYPE=LAMINA is held as engineering constants"), std::string::npos)
            << listing;
    }
}

}  // namespace material_forms
