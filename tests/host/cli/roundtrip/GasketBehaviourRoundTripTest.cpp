#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"

// A gasket behaviour and its section as a deck gives them, imported, exported and imported
// again: what the host holds of them (the thickness curves' variable, the expansion beside a
// yield criterion, the section's stabilization stiffness and orientation) comes back in the
// host and in the deck. ccx has no gasket elements: the host and the deck text tell.

namespace gasket_behaviour {

// One GK3D8 gasket on behaviour SEAL, whose thickness blocks give the variables (none where
// empty).
std::string GasketDeck(const std::string& loadingVariable, const std::string& unloadingVariable) {
    return "*HEADING\ngasket\n"
           "*NODE, NSET=NALL\n"
           "1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n"
           "5, 0., 0., 0.1\n6, 1., 0., 0.1\n7, 1., 1., 0.1\n8, 0., 1., 0.1\n"
           "*ELEMENT, TYPE=GK3D8, ELSET=SEALS\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
           "*NSET, NSET=FIX\n1, 2, 3, 4\n*NSET, NSET=TOP\n5, 6, 7, 8\n"
           "*ORIENTATION, NAME=AXES\n0., 1., 0., -1., 0., 0.\n"
           "*GASKET SECTION, ELSET=SEALS, BEHAVIOR=SEAL, ORIENTATION=AXES, "
           "STABILIZATION STIFFNESS=0.25\n"
           "0.1, 0.01, 0.05, 1.\n"
           "*GASKET BEHAVIOR, NAME=SEAL\n"
           "*EXPANSION\n1.2E-5\n"
           "*GASKET THICKNESS BEHAVIOR, DIRECTION=LOADING, TYPE=ELASTIC-PLASTIC" +
           (loadingVariable.empty() ? "" : ", VARIABLE=" + loadingVariable) +
           ", SLOPE DROP=0.2\n10., 0.01\n20., 0.02\n"
           "*GASKET THICKNESS BEHAVIOR, DIRECTION=UNLOADING, TYPE=ELASTIC-PLASTIC" +
           (unloadingVariable.empty() ? "" : ", VARIABLE=" + unloadingVariable) +
           "\n1., 0.01, 0.01\n2., 0.02, 0.01\n"
           "*STEP\n*STATIC\n*BOUNDARY\nFIX, 1, 3\n*CLOAD\nTOP, 3, -10.\n*END STEP\n";
}

struct Case {
    const char* name;
    const char* loadingVariable;
    const char* unloadingVariable;
    // The variable the export writes on both thickness blocks.
    const char* written;
    // What the listing names, "@" for the unloading block's line; empty: nothing.
    const char* named;
};

class GasketBehaviourRoundTrip : public ::testing::TestWithParam<Case> {};

TEST_P(GasketBehaviourRoundTrip, ComesBackAsTheHostHoldsIt) {
    const Case& c = GetParam();
    RoundTrip::Scratch scratch;
    const std::string text = GasketDeck(c.loadingVariable, c.unloadingVariable);
    const RoundTrip::Trip trip = RoundTrip::Run(scratch.Write("model.inp", text));
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    EXPECT_EQ(ModelRoundTrip::ModelDifference(trip), "");
    const std::string listing = ModelRoundTrip::ReadText(scratch.Folder() / "model.lis");
    ModelRoundTrip::ExpectListed(listing, text, c.named,
                                 "*GASKET THICKNESS BEHAVIOR, DIRECTION=UNLOADING");
    const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
    const std::string variable = std::string("TYPE=ELASTIC-PLASTIC, VARIABLE=") + c.written;
    for (const std::string& held :
         {std::string("*GASKET SECTION, ELSET=SEALS, BEHAVIOR=SEAL, ORIENTATION=AXES,"
                      "STABILIZATION STIFFNESS= 0.25\n"),
          std::string("*GASKET BEHAVIOR, NAME=SEAL\n*EXPANSION\n 1.2E-05\n"),
          "*GASKET THICKNESS BEHAVIOR, DIRECTION=LOADING, " + variable + ", SLOPE DROP =  0.2\n",
          "*GASKET THICKNESS BEHAVIOR, DIRECTION=UNLOADING, " + variable + "\n"}) {
        EXPECT_NE(exported.find(held), std::string::npos) << held << "\n" << exported;
    }
}

const Case kCases[] = {
    {"Stresses", "STRESS", "STRESS", "STRESS", ""},
    {"Forces", "FORCE", "FORCE", "FORCE", ""},
    // Stresses are Abaqus's default.
    {"NoneGiven", "", "", "STRESS", ""},
    // The host takes all its curves one way: the loading block's, given first.
    {"UnloadingOtherwise", "STRESS", "FORCE", "STRESS",
     "model.inp, line @: *GASKET THICKNESS BEHAVIOR parameter VARIABLE left out: its record "
     "holds another value of it, given first, which is kept"},
};

INSTANTIATE_TEST_SUITE_P(Variables, GasketBehaviourRoundTrip, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The host's gasket behaviour holds one expansion coefficient: of a table by temperature the first
// row's is kept, named at the block's line, and written back alone.
TEST(GasketBehaviourRoundTrip, AnExpansionByTemperatureKeepsItsFirstRow) {
    RoundTrip::Scratch scratch;
    std::string text = GasketDeck("STRESS", "STRESS");
    const std::string expansion = "*EXPANSION\n1.2E-5\n";
    text.replace(text.find(expansion), expansion.size(), "*EXPANSION\n1.2E-5, 20.\n1.4E-5, 100.\n");
    const RoundTrip::Trip trip = RoundTrip::Run(scratch.Write("model.inp", text));
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    const std::string listing = ModelRoundTrip::ReadText(scratch.Folder() / "model.lis");
    ModelRoundTrip::ExpectListed(
        listing, text,
        "model.inp, line @: *EXPANSION of material SEAL: the host's gasket "
        "material holds one value, not a temperature table: only the "
        "first row's is kept",
        "*EXPANSION");
    const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
    EXPECT_NE(exported.find("*EXPANSION\n 1.2E-05\n*GASKET THICKNESS"), std::string::npos)
        << exported;
}

}  // namespace gasket_behaviour
