#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"
#include "SolverClaims.h"
#include "TestPaths.h"

// A name the deck defines twice, a sub-block given twice in its parent, and a plastic table's
// value outside its domain: each in the form a user first wrote it and in one other. The import
// names the later block (or the value) at its line, and ccx judges why: it refuses the deck, or the
// deck computes otherwise than its re-export (the solver takes the later block, the import the
// first), or both compute the same (the solver takes the first, or the later one adds nothing).

namespace defined_once {

std::string ShapeDeck(const char* name) {
    return ModelRoundTrip::ReadText(std::filesystem::path(orvia_test::kTestDataDir) / "shapes" /
                                    name);
}

// The sweep deck with its first occurrence of text given as by instead.
std::string Replaced(const char* name, const std::string& text, const std::string& by) {
    std::string deck = ShapeDeck(name);
    const auto at = deck.find(text);
    EXPECT_NE(at, std::string::npos) << text;
    return at == std::string::npos ? deck : deck.replace(at, text.size(), by);
}

// The bar of two C3D8 bricks, held at FIX, pulled at TIP by 100 a node in x; material follows
// "*MATERIAL, NAME=M", model the section, step goes into the static step.
std::string Bar(const std::string& material, const std::string& model = "",
                const std::string& step = "*CLOAD\nTIP, 1, 100.\n") {
    return std::string("*HEADING\nbar\n") + ModelRoundTrip::kTwoBrickBar + "*MATERIAL, NAME=M\n" +
           material + "*SOLID SECTION, ELSET=BAR, MATERIAL=M\n" + model +
           "*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n" + step +
           "*NODE PRINT, NSET=TIP\nU\n*END STEP\n";
}

const char* const kElastic = "*ELASTIC\n200000., 0.3\n";

using Judged = ModelRoundTrip::SolverVerdict;

struct DefinedOnceCase {
    const char* name;
    std::string deck;
    // The text of the named line: its last occurrence in the deck (the later block) is the line.
    const char* line;
    // What the listing says at that line.
    const char* named;
    Judged judged;
};

// The deck's line (1-based) of the last occurrence of text at a line's start.
int LastLineBeginningWith(const std::string& deck, const std::string& text) {
    std::size_t at = deck.rfind("\n" + text);
    if (at == std::string::npos) {
        return deck.compare(0, text.size(), text) == 0 ? 1 : 0;
    }
    return 2 +
           static_cast<int>(std::count(deck.begin(), deck.begin() + static_cast<long>(at), '\n'));
}

class NamesDefinedOnce : public ::testing::TestWithParam<DefinedOnceCase> {};

TEST_P(NamesDefinedOnce, NamedAndJudgedBySolver) {
    const DefinedOnceCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("model.inp", c.deck);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    const std::string listing = ModelRoundTrip::ReadText(scratch.Folder() / "model.lis");
    const std::string place =
        "model.inp, line " + std::to_string(LastLineBeginningWith(c.deck, c.line)) + ": " + c.named;
    EXPECT_NE(listing.find(place), std::string::npos) << place << "\n" << listing;
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    ModelRoundTrip::ExpectSolverVerdict(deck, trip.exportedDeck, c.judged);
}

const char* const kInteractionLine = "*SURFACE INTERACTION, NAME=SI\n";
const char* const kBehaviour = "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=LINEAR\n1.e6\n";
const char* const kFriction = "*FRICTION\n0.2, 1.e4\n";

// The surface case below checks that other faces stop ccx (SolverNotesAsCcxComputesTest checks
// a face given twice).
const solver_claims::Checks kChecked{
    "CalculiX adds the later faces (a face given twice counts twice, others may stop it)"};

const DefinedOnceCase kCases[] = {
    // A surface interaction given again: ccx stops on it.
    {"SurfaceInteractionAgainWithoutItsBehaviour",
     Replaced("friction.inp", kInteractionLine, std::string(kInteractionLine) + kInteractionLine),
     "*SURFACE INTERACTION",
     "*SURFACE INTERACTION NAME=SI defines again the surface interaction name of line",
     Judged::kRefused},
    {"SurfaceInteractionAgainInLowerCaseWithItsOwnBehaviour",
     Replaced("clearance.inp", std::string(kInteractionLine) + kBehaviour,
              std::string(kInteractionLine) + kBehaviour +
                  "*SURFACE INTERACTION, NAME=si\n"
                  "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=LINEAR\n2.e6\n"),
     // Given with a behaviour of its own, ccx computes what the first definition computes.
     "*SURFACE INTERACTION", "*SURFACE INTERACTION NAME=si defines again", Judged::kAlike},
    // A behaviour or a friction given again in its interaction: ccx takes the later.
    {"SurfaceBehaviourAgainWithAnotherSlope",
     Replaced("clearance.inp", kBehaviour,
              std::string(kBehaviour) + "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=LINEAR\n1.e4\n"),
     "*SURFACE BEHAVIOR", "*SURFACE BEHAVIOR is given again in *SURFACE INTERACTION SI",
     Judged::kDiffers},
    {"SurfaceBehaviourAgainAfterTheFriction",
     Replaced("friction.inp", kFriction,
              std::string(kFriction) + "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=LINEAR\n1.e4\n"),
     "*SURFACE BEHAVIOR", "*SURFACE BEHAVIOR is given again in *SURFACE INTERACTION SI",
     Judged::kDiffers},
    {"FrictionAgainWithAnotherCoefficient",
     Replaced("friction.inp", kFriction, std::string(kFriction) + "*FRICTION\n0.2, 1.e3\n"),
     // The deck's second step changes the friction: the line named is the model data's second.
     "*FRICTION\n0.2, 1.e3", "*FRICTION is given again in *SURFACE INTERACTION SI",
     Judged::kDiffers},
    {"FrictionAgainAfterTheBehaviour",
     Replaced("clearance.inp", kBehaviour,
              std::string(kBehaviour) + "*FRICTION\n0.1, 1.e4\n*FRICTION\n0.5, 1.e4\n"),
     // Measured: on the clearance deck ccx computes what the first friction alone computes.
     "*FRICTION", "*FRICTION is given again in *SURFACE INTERACTION SI", Judged::kAlike},
    // An amplitude given again: ccx takes the first on a load of a static step, the later on the
    // plastic deck's boundary.
    {"AmplitudeAgainWithAnotherValue",
     Bar(kElastic, "*AMPLITUDE, NAME=A\n0., 0., 1., 1.\n*AMPLITUDE, NAME=A\n0., 0., 1., 0.5\n",
         "*CLOAD, AMPLITUDE=A\nTIP, 1, 100.\n"),
     "*AMPLITUDE", "*AMPLITUDE NAME=A defines again the amplitude name of line", Judged::kAlike},
    {"AmplitudeAgainInLowerCase",
     Bar(kElastic, "*AMPLITUDE, NAME=A\n0., 0., 1., 1.\n*AMPLITUDE, NAME=a\n0., 0., 1., 0.5\n",
         "*CLOAD, AMPLITUDE=A\nTIP, 1, 100.\n"),
     "*AMPLITUDE", "*AMPLITUDE NAME=a defines again the amplitude name of line", Judged::kAlike},
    {"AmplitudeAgainOnABoundary",
     Replaced("plastic.inp", "*AMPLITUDE, NAME=RAMP\n0., 0., 1., 1.\n",
              "*AMPLITUDE, NAME=RAMP\n0., 0., 1., 1.\n*AMPLITUDE, NAME=RAMP\n0., 0., 1., 1.5\n"),
     "*AMPLITUDE", "*AMPLITUDE NAME=RAMP defines again the amplitude name of line",
     Judged::kDiffers},
    // A tie given again: the second ties nothing more in ccx. (The reader takes a name's blanks
    // out, as the solver does.)
    {"TieAgain",
     Replaced("tie.inp", "*TIE, NAME=GLUE, POSITION TOLERANCE=0.01\nSLAVE, MASTER\n",
              "*TIE, NAME=GLUE, POSITION TOLERANCE=0.01\nSLAVE, MASTER\n"
              "*TIE, NAME=GLUE, POSITION TOLERANCE=0.01\nSLAVE, MASTER\n"),
     "*TIE", "*TIE NAME=GLUE defines again the tie name of line", Judged::kAlike},
    {"TieAgainWithBlanksInItsName",
     Replaced("tie.inp", "*TIE, NAME=GLUE, POSITION TOLERANCE=0.01\nSLAVE, MASTER\n",
              "*TIE, NAME=GLUE, POSITION TOLERANCE=0.01\nSLAVE, MASTER\n"
              "*TIE, NAME=G LUE, POSITION TOLERANCE=0.02\nSLAVE, MASTER\n"),
     "*TIE", "*TIE NAME=GLUE defines again the tie name of line", Judged::kAlike},
    // A material given again: ccx takes the first, as the import does.
    {"MaterialAgain", Bar(std::string(kElastic) + "*MATERIAL, NAME=M\n*ELASTIC\n100000., 0.3\n"),
     "*MATERIAL", "material M left out: it defines again the material name of line",
     Judged::kAlike},
    // In quotes: Abaqus reads them as the name's delimiters, ccx as a part of it (it computes
    // with the first all the same).
    {"MaterialAgainInLowerCaseInQuotes",
     Bar(std::string(kElastic) + "*MATERIAL, NAME=\"m\"\n*ELASTIC\n100000., 0.3\n"), "*MATERIAL",
     "material \"M\" left out: it defines again the material name of line", Judged::kAlike},
    // A surface given again: ccx adds the later faces to it and stops on the *DSLOAD over it
    // ("increase nload_"); the import holds the first.
    {"SurfaceAgainInLowerCaseWithAnotherFace",
     Bar(kElastic, "*SURFACE, NAME=END\n2, S4\n*SURFACE, NAME=end\n2, S2\n",
         "*DSLOAD\nEND, P, -100.\n"),
     "*SURFACE", "*SURFACE END left out: it defines again the surface name of line",
     Judged::kRefused},
    // A section of an element set given again: the later takes the set's elements, in ccx as in
    // the import.
    {"SectionAgainOnItsSetInLowerCase",
     Bar(std::string(kElastic) + "*MATERIAL, NAME=SOFT\n*ELASTIC\n100000., 0.3\n",
         "*SOLID SECTION, ELSET=bar, MATERIAL=SOFT\n"),
     "*SOLID SECTION, ELSET=BAR",
     "*SOLID SECTION on element set BAR left out: a later section of the same element set takes "
     "its elements, as the solver does: *SOLID SECTION ELSET=bar at line",
     Judged::kAlike},
    // A plastic table's yield stress or plastic strain below 0: the row is left out, named.
    {"PlasticYieldStressBelow0", Replaced("plastic.inp", "250., 0.\n", "-250., 0.\n"), "-250., 0.",
     "field 1, '-250.', is below 0", Judged::kDiffers},
    {"PlasticStrainBelow0", Replaced("plastic.inp", "250., 0.\n", "250., -0.01\n"), "250., -0.01",
     "field 2, '-0.01', is below 0", Judged::kDiffers},
};

INSTANTIATE_TEST_SUITE_P(Forms, NamesDefinedOnce, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace defined_once
