#include <gtest/gtest.h>

#include <string>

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
