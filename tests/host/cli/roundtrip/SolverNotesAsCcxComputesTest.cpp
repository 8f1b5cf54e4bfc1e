#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "LoadLineForms.h"
#include "ModelRoundTrip.h"
#include "RoundTrip.h"
#include "RubberCube.h"
#include "SolverClaims.h"
#include "TestPaths.h"

// Every sentence the import writes about what CalculiX computes is what ccx 2.20 computes: each
// note (or warning) that names CalculiX or ccx has a deck here in the form that draws it; the
// import writes it at its line, and ccx computes the deck as the sentence says (it stops on it,
// it prints nothing, or it computes what a reference deck spelling out the sentence computes).
// The sweep below reads the import's sources and finds every such sentence, so a new one without
// its deck here (or in a test that checks it in ccx and lists it in SolverClaims.h) fails.

namespace solver_notes {

const char* const kSteel = "*ELASTIC\n200000., 0.3\n*DENSITY\n7.8e-9\n";
const char* const kPrint = "*NODE PRINT, NSET=ALLN\nU\n*END STEP\n";

std::string Bar(const std::string& history) {
    return LoadLineForms::RepeatBar("C3D8", kSteel) + history;
}

// The bar of bricks of an orthotropic material (engineering constants), its first line short
// when asked.
std::string OrthotropicBar(const std::string& section, bool shortFirstLine) {
    const char* const elastic =
        shortFirstLine ? "*ELASTIC, TYPE=ENGINEERING CONSTANTS\n200000., 100000., 100000.\n"
                         "0.3, 0.3, 0.3, 50000., 50000.\n50000.\n"
                       : "*ELASTIC, TYPE=ENGINEERING CONSTANTS\n200000., 100000., 100000., 0.3, "
                         "0.3, 0.3, 50000., 50000.\n50000.\n";
    std::string bar = ModelRoundTrip::kTwoBrickBar;
    return "*HEADING\northotropic bar\n" + bar + "*NSET, NSET=ALLN, GENERATE\n1, 12, 1\n" +
           "*MATERIAL, NAME=M\n" + elastic + section +
           "*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n*CLOAD\nTIP, 1, 10.\n" + kPrint;
}

// A cantilever of four B31 beams, its sections as given, pulled at its free end.
std::string Cantilever(const std::string& sections, const std::string& steps) {
    return "*NODE, NSET=NALL\n1, 0., 0., 0.\n2, 250., 0., 0.\n3, 500., 0., 0.\n4, 750., 0., 0.\n"
           "5, 1000., 0., 0.\n*ELEMENT, TYPE=B31, ELSET=EALL\n1, 1, 2\n2, 2, 3\n3, 3, 4\n4, 4, 5\n"
           "*NSET, NSET=ROOT\n1\n*NSET, NSET=END\n5\n*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., "
           "0.3\n*DENSITY\n7.85E-9\n" +
           sections + steps;
}
const char* const kBeamSection =
    "*BEAM SECTION, ELSET=EALL, MATERIAL=STEEL, SECTION=RECT\n20., 10.\n";
const char* const kBeamSectionAgain =
    "*BEAM SECTION, MATERIAL=STEEL, ELSET=EALL, SECTION=RECT\n20., 10.\n";
const char* const kPulledCantilever =
    "*STEP\n*STATIC\n*BOUNDARY\nROOT, 1, 6\n*CLOAD\nEND, 2, 100.\n*NODE PRINT, NSET=NALL\nU\n"
    "*END STEP\n";

// Two cubes in contact (the solver's own test of a friction change), the friction given as
// asked, pressed together and then slid in a second step.
std::string TwoCubes(const std::string& modelFriction, const std::string& firstStepFriction,
                     const std::string& secondStepFriction) {
    std::ifstream in(std::string(orvia_test::kTestDataDir) + "/roundtrip/ccx-suite/changefric.inp");
    std::stringstream text;
    text << in.rdbuf();
    std::string model = text.str();
    model = model.substr(0, model.find("*FRICTION"));
    return model + modelFriction + "*STEP,NLGEOM\n*STATIC\n.1,1.\n" + firstStepFriction +
           "*BOUNDARY\n15,1,2\n12,1,1\n*DLOAD\n2,P5,100.\n*END STEP\n*STEP,NLGEOM\n*STATIC\n"
           ".1,1.\n" +
           secondStepFriction + "*BOUNDARY\n15,2,2,.1\n*NODE PRINT,NSET=Nall\nU\n*END STEP\n";
}
const char* const kFriction = "*FRICTION\n0.5,1.E3\n";

std::string HeatBar(const std::string& step) {
    return LoadLineForms::RepeatBar("DC3D8",
                                    "*CONDUCTIVITY\n50.\n*DENSITY\n7.8e-9\n"
                                    "*SPECIFIC HEAT\n4.6e8\n") +
           step;
}

// The bar of Bar whose material's name is 81 characters long.
std::string LongMaterialName() {
    std::string deck =
        Bar("*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n*CLOAD\nTIP, 1, 10.\n" + std::string(kPrint));
    const std::string name(81, 'M');
    for (const char* given : {"*MATERIAL, NAME=M\n", "MATERIAL=M\n"}) {
        std::string renamed = given;
        renamed.replace(renamed.size() - 2, 1, name);
        deck.replace(deck.find(given), std::string(given).size(), renamed);
    }
    return deck;
}

// How ccx computes the deck, as the sentence says.
enum class Ccx {
    // It computes the last displacement table of the reference deck.
    kComputesAs,
    // It stops on the deck; its output holds the text.
    kStops,
    // It runs and prints no table.
    kPrintsNothing,
    // It prints the displacement table this many times.
    kPrintsTimes,
};

struct NoteCase {
    const char* name;
    std::string deck;
    // The note as the listing gives it ("@" the line that begins with atLine).
    const char* note;
    const char* atLine;
    // The import's sentence about ccx, from CalculiX or ccx on, as the source writes it.
    const char* claim;
    Ccx ccx;
    std::string reference;
    const char* stopText;
    int times;
};

void PrintTo(const NoteCase& c, std::ostream* out) {
    *out << c.name;
}

const std::vector<NoteCase>& NoteCases() {
    static const std::vector<NoteCase> kCases = {
        // A block of a frequency step before a static step (the issue's form: a *CLOAD; and a
        // *DLOAD of a buckling step): ccx carries it on.
        {"FrequencyStepLoadCarriedOn",
         Bar("*BOUNDARY\nFIX, 1, 3\n*STEP\n*FREQUENCY\n1\n*CLOAD\nTIP, 1, 10.\n*END STEP\n"
             "*STEP\n*STATIC\n*CLOAD\nTIP, 2, 5.\n" +
             std::string(kPrint)),
         "model.inp, line @: this *CLOAD block of linear perturbation step 1 belongs to that "
         "step alone, as Abaqus reads it; CalculiX carries it on into the later general steps",
         "*CLOAD\nTIP, 1, 10.", "CalculiX carries it on into the later general steps",
         Ccx::kComputesAs,
         Bar("*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n*CLOAD\nTIP, 1, 10.\nTIP, 2, 5.\n" +
             std::string(kPrint)),
         nullptr, 0},
        {"BuckleStepPressureCarriedOn",
         Bar("*BOUNDARY\nFIX, 1, 3\n*STEP\n*BUCKLE\n1\n*DLOAD\n2, P4, 10.\n*END STEP\n"
             "*STEP\n*STATIC\n*CLOAD\nTIP, 2, 5.\n" +
             std::string(kPrint)),
         "model.inp, line @: this *DLOAD block of linear perturbation step 1 belongs to that "
         "step alone",
         "*DLOAD\n2, P4", "CalculiX carries it on into the later general steps", Ccx::kComputesAs,
         Bar("*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n*DLOAD\n2, P4, 10.\n*CLOAD\nTIP, 2, 5.\n" +
             std::string(kPrint)),
         nullptr, 0},
        // The only support given in a frequency step: ccx carries it into the static step.
        {"SupportOfAFrequencyStepCarriedOn",
         Bar("*STEP\n*FREQUENCY\n1\n*BOUNDARY\nFIX, 1, 3\n*END STEP\n*STEP, NAME=LOADED\n"
             "*STATIC\n*CLOAD\nTIP, 1, 10.\n" +
             std::string(kPrint)),
         "model.inp, line @: step 2 holds no *BOUNDARY as Abaqus reads it", "*STEP, NAME=LOADED",
         "CalculiX carries them into it)", Ccx::kComputesAs,
         Bar("*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n*CLOAD\nTIP, 1, 10.\n" + std::string(kPrint)),
         nullptr, 0},
        // OP=NEW in a frequency first step: ccx leaves the model data's TIP support out of the
        // static step too.
        {"PerturbationOpNewRemovesTheModelDataForGood",
         Bar("*BOUNDARY\nFIX, 1, 3\nTIP, 1, 1\n*STEP\n*FREQUENCY\n1\n*BOUNDARY, OP=NEW\nFIX, 1, "
             "3\n*END STEP\n*STEP\n*STATIC\n*CLOAD\nTIP, 1, 10.\n" +
             std::string(kPrint)),
         "model.inp, line @: OP=NEW takes the model-data *BOUNDARY lines out of this linear "
         "perturbation step alone",
         "*BOUNDARY, OP=NEW", "CalculiX removes them for good", Ccx::kComputesAs,
         Bar("*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n*CLOAD\nTIP, 1, 10.\n" + std::string(kPrint)),
         nullptr, 0},
        // A gravity restated in the next step in another direction: ccx keeps both.
        {"GravityRestatedKeepsBoth",
         Bar("*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n*DLOAD\nBAR, GRAV, 9810., 0., 1., 0.\n"
             "*END STEP\n*STEP\n*STATIC\n*DLOAD, OP=MOD\nBAR, GRAV, 9810., 1., 0., 0.\n" +
             std::string(kPrint)),
         "model.inp, line @: this GRAV line replaces the one of step 1", "BAR, GRAV, 9810., 1.",
         "CalculiX keeps both", Ccx::kComputesAs,
         Bar("*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n*DLOAD\nBAR, GRAV, 9810., 0., 1., 0.\n"
             "BAR, GRAV, 9810., 1., 0., 0.\n" +
             std::string(kPrint)),
         nullptr, 0},
        // A prescribed displacement before a frequency step (model data, and a static step's):
        // ccx computes it as 0 in the general steps after it.
        {"ModelDataDisplacementZeroedAfterFrequency",
         Bar("*BOUNDARY\nFIX, 1, 3\nTIP, 3, 3, 0.01\n*STEP\n*FREQUENCY\n1\n*END STEP\n*STEP\n"
             "*STATIC\n*CLOAD\nTIP, 2, 5.\n" +
             std::string(kPrint)),
         "model.inp, line @: this prescribed *BOUNDARY value holds on after frequency step 1, "
         "as Abaqus reads it; CalculiX computes it as 0 in the general steps after that step",
         "TIP, 3, 3, 0.01", "CalculiX computes it as 0 in the general steps after that step",
         Ccx::kComputesAs,
         Bar("*BOUNDARY\nFIX, 1, 3\nTIP, 3, 3\n*STEP\n*STATIC\n*CLOAD\nTIP, 2, 5.\n" +
             std::string(kPrint)),
         nullptr, 0},
        {"StepDisplacementZeroedAfterFrequency",
         Bar("*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n*BOUNDARY\nTIP, 3, 3, 0.01\n*END STEP\n"
             "*STEP\n*FREQUENCY\n1\n*END STEP\n*STEP\n*STATIC\n*CLOAD\nTIP, 2, 5.\n" +
             std::string(kPrint)),
         "model.inp, line @: this prescribed *BOUNDARY value holds on after frequency step 2",
         "TIP, 3, 3, 0.01", "CalculiX computes it as 0 in the general steps after that step",
         Ccx::kComputesAs,
         Bar("*BOUNDARY\nFIX, 1, 3\nTIP, 3, 3\n*STEP\n*STATIC\n*CLOAD\nTIP, 2, 5.\n" +
             std::string(kPrint)),
         nullptr, 0},
        // OP=NEW on a beam's clamped root in a later step.
        {"BeamRootOpNewStops",
         Cantilever(std::string(kBeamSection) + "0., 0., 1.\n",
                    std::string(kPulledCantilever) +
                        "*STEP\n*STATIC\n*BOUNDARY, OP=NEW\nROOT, 1, 3\nROOT, 4, 6\n*CLOAD\nEND, "
                        "3, 50.\n*NODE PRINT, NSET=NALL\nU\n*END STEP\n"),
         "model.inp, line @: OP=NEW in step 2 holds a rotation of a beam node", "*BOUNDARY, OP=NEW",
         "CalculiX ties a beam node's rotations to its expansion by equations and may stop on "
         "them after OP=NEW (zero coefficient in cascade)",
         Ccx::kStops, "", "zero coefficient", 0},
        // A beam section given again without its direction line: ccx keeps the earlier one's.
        {"BeamDirectionKept",
         Cantilever(std::string(kBeamSection) + "0., 1., 0.\n" + kBeamSectionAgain,
                    kPulledCantilever),
         "line @: *BEAM SECTION, ELSET=EALL gives no direction line", kBeamSectionAgain,
         "CalculiX keeps (", Ccx::kComputesAs,
         Cantilever(std::string(kBeamSection) + "0., 1., 0.\n" + kBeamSectionAgain + "0., 1., 0.\n",
                    kPulledCantilever),
         nullptr, 0},
        // A shell offset given as a word.
        {"ShellOffsetWordStops",
         std::string(ModelRoundTrip::kTwoShellStrip) +
             "*MATERIAL, NAME=M\n*ELASTIC\n200000., 0.3\n"
             "*SHELL SECTION, ELSET=PLATE, MATERIAL=M, OFFSET=SPOS\n1.\n*BOUNDARY\nFIX, 1, 6\n"
             "*STEP\n*STATIC\n*CLOAD\nTIP, 1, 100.\n*NODE PRINT, NSET=TIP\nU\n*END STEP\n",
         "*SHELL SECTION, OFFSET=SPOS is read as Abaqus reads it", "*SHELL SECTION",
         "CalculiX reads only a number there, and the export writes %s", Ccx::kStops, "",
         "*SHELL SECTION", 0},
        // An orientation whose point a is the origin, taken by an orthotropic material.
        {"OrientationWithoutDirectionStops",
         OrthotropicBar("*ORIENTATION, NAME=OR1\n0., 0., 0., 0., 1., 0.\n*SOLID SECTION, "
                        "ELSET=BAR, MATERIAL=M, ORIENTATION=OR1\n",
                        false),
         "model.inp, line @: *ORIENTATION point a gives no direction the solver can compute",
         "0., 0., 0., 0., 1.",
         "CalculiX may stop on it: it does where a direction-dependent "
         "material takes it); the import takes its direction",
         Ccx::kStops, "", "", 0},
        // An orthotropic row whose first line stops short.
        {"ElasticRowShortStops", OrthotropicBar("*SOLID SECTION, ELSET=BAR, MATERIAL=M\n", true),
         "model.inp, line @: *ELASTIC, TYPE=ENGINEERINGCONSTANTS: the row's first line gives 3 "
         "of the 8 constants it holds",
         "200000., 100000., 100000.\n", "CalculiX stops on such a row)", Ccx::kStops, "", "", 0},
        // A surface given again with the same face: ccx loads the face twice.
        {"SurfaceGivenAgainTakesItsLoadTwice",
         Bar("*SURFACE, NAME=end, TYPE=ELEMENT\n2, S4\n*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n"
             "*DSLOAD\nEND, P, -10.\n" +
             std::string(kPrint)),
         "model.inp, line @: *SURFACE END left out: it defines again the surface name of line",
         "*SURFACE, NAME=end",
         "CalculiX adds the later faces (a face given twice counts twice, others may stop it)",
         Ccx::kComputesAs,
         Bar("*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n*DSLOAD\nEND, P, -20.\n" + std::string(kPrint)),
         nullptr, 0},
        // A material name longer than the solvers read.
        {"NameLongerThan80Stops", LongMaterialName(),
         "is longer than 80 characters (CalculiX stops on it): held as given", "*MATERIAL",
         "CalculiX stops on it): held as given", Ccx::kStops, "", "name too long", 0},
        // A *NODE PRINT without NSET.
        {"NodePrintWithoutSetPrintsNothing",
         Bar("*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n*CLOAD\nTIP, 1, 10.\n*NODE PRINT\nU\n"
             "*END STEP\n"),
         "model.inp, line @: *NODE PRINT gives no NSET: Abaqus prints every node, ccx prints "
         "nothing",
         "*NODE PRINT", "ccx prints nothing; the request", Ccx::kPrintsNothing, "", nullptr, 0},
        // Two requests of a step at two frequencies: ccx prints both at the last one's.
        {"RequestFrequencyOfTheLastRequest",
         Bar("*BOUNDARY\nFIX, 1, 3\n*STEP, NLGEOM\n*STATIC, DIRECT\n0.25, 1.\n*CLOAD\nTIP, 1, "
             "10.\n*NODE PRINT, NSET=TIP, FREQUENCY=2\nU\n*EL PRINT, ELSET=BAR, FREQUENCY=1\nS\n"
             "*END STEP\n"),
         "model.inp, line @: the output request's FREQUENCY=2 is not the step's: ccx reads the "
         "last one a request of the step gives, FREQUENCY=1, for every request of the step",
         "*NODE PRINT, NSET=TIP, FREQUENCY=2",
         "ccx reads the last one a request of the step gives, FREQUENCY=%s, for every",
         Ccx::kPrintsTimes, "", nullptr, 4},
        // A stray line under *MATERIAL.
        {"StrayLinePassedOver",
         LoadLineForms::RepeatBar("C3D8", ("7., 8.\n" + std::string(kSteel)).c_str()) +
             "*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n*CLOAD\nTIP, 1, 10.\n" + kPrint,
         "model.inp, line @: *MATERIAL takes no data lines: the import leaves this line out",
         "7., 8.", "ccx passes over it with a warning)", Ccx::kComputesAs,
         Bar("*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n*CLOAD\nTIP, 1, 10.\n" + std::string(kPrint)),
         nullptr, 0},
        // A *FRICTION in a step: ccx reads it as model data, and refuses it after a *CHANGE
        // FRICTION of an earlier step.
        {"FrictionInAStepReadAsModelData", TwoCubes("", kFriction, ""),
         "*FRICTION in a step without a *CHANGE FRICTION before it in the step", "*FRICTION",
         "ccx reads it as model data, or refuses it after ", Ccx::kComputesAs,
         TwoCubes(kFriction, "", ""), nullptr, 0},
        {"FrictionInAStepAfterAChangeRefused",
         TwoCubes("", "*CHANGE FRICTION,INTERACTION=SI1\n" + std::string(kFriction),
                  "*FRICTION\n0.2,1.E3\n"),
         "*FRICTION in a step without a *CHANGE FRICTION before it in the step", "*FRICTION\n0.2",
         "ccx reads it as model data, or refuses it after ", Ccx::kStops, "",
         "*FRICTION should be placed", 0},
        // A kinematic coupling of DOFs 1 to 6.
        {"KinematicRotationsRefused",
         Bar("*NODE\n100, 3., 0.5, 0.5\n*COUPLING, REF NODE=100, SURFACE=END, CONSTRAINT "
             "NAME=C1\n*KINEMATIC\n1, 6\n*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n*CLOAD\n100, 1, "
             "10.\n" +
             std::string(kPrint)),
         "model.inp, line @: the *KINEMATIC line names DOF 6", "1, 6",
         "CalculiX takes DOFs 1 to 3 of a kinematic ", Ccx::kStops, "", "*KINEMATIC", 0},
        // A hyperelastic D of 0: ccx takes 0.1 over the initial shear modulus.
        {"HyperelasticZeroD", RubberCube("*HYPERELASTIC, OGDEN, N=1\n1., 2., 0.\n"),
         "model.inp, line @: material RUBBER has D = 0 (incompressible", "*HYPERELASTIC",
         "ccx computes it with D = 0.1 over the initial ", Ccx::kComputesAs,
         RubberCube("*HYPERELASTIC, OGDEN, N=1\n1., 2., 0.1\n"), nullptr, 0},
        // A transient heat step without initial temperatures.
        {"TransientHeatWithoutInitialTemperaturesStops",
         HeatBar("*STEP\n*HEAT TRANSFER\n0.1, 1.\n*BOUNDARY\nFIX, 11, 11, 10.\n*NODE PRINT, "
                 "NSET=ALLN\nNT\n*END STEP\n"),
         "model.inp, line @: *HEAT TRANSFER (transient: no STEADY STATE) in a deck without "
         "*INITIAL CONDITIONS",
         "*HEAT TRANSFER", "CalculiX stops and asks for them)", Ccx::kStops, "", "initial", 0},
    };
    return kCases;
}

// The last displacement table of a ccx result; empty when none.
std::vector<RoundTrip::DatBlock> LastDisplacements(const std::vector<RoundTrip::DatBlock>& blocks) {
    std::vector<RoundTrip::DatBlock> last;
    for (const RoundTrip::DatBlock& block : blocks) {
        if (block.heading.find("displacements") != std::string::npos) {
            last = {block};
        }
    }
    return last;
}

class SolverNotesAsCcxComputes : public ::testing::TestWithParam<NoteCase> {};

TEST_P(SolverNotesAsCcxComputes, TheNoteIsWrittenAndCcxComputesWhatItSays) {
    const NoteCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("model.inp", c.deck);
    const RoundTrip::Imported imported = RoundTrip::Import(deck);
    ASSERT_TRUE(imported.done) << ::testing::PrintToString(imported.status);
    const std::string listing = ModelRoundTrip::ReadText(scratch.Folder() / "model.lis");
    ModelRoundTrip::ExpectListed(listing, c.deck, c.note, c.atLine);
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    std::string failure;
    const std::vector<RoundTrip::DatBlock> results = RoundTrip::RunCcx(deck, failure);
    switch (c.ccx) {
        case Ccx::kComputesAs: {
            ASSERT_EQ(failure, "");
            const auto reference =
                RoundTrip::RunCcx(scratch.Write("ref.inp", c.reference), failure);
            ASSERT_EQ(failure, "");
            ASSERT_FALSE(LastDisplacements(results).empty());
            EXPECT_EQ(RoundTrip::ResultDifference(LastDisplacements(reference),
                                                  LastDisplacements(results)),
                      "");
            break;
        }
        case Ccx::kStops:
            EXPECT_NE(failure, "");
            EXPECT_NE(failure.find(c.stopText), std::string::npos) << failure;
            break;
        case Ccx::kPrintsNothing:
            EXPECT_EQ(failure, "");
            EXPECT_TRUE(results.empty());
            break;
        case Ccx::kPrintsTimes:
            EXPECT_EQ(failure, "");
            EXPECT_EQ(std::count_if(results.begin(), results.end(),
                                    [](const RoundTrip::DatBlock& block) {
                                        return block.heading.find("displacements") !=
                                               std::string::npos;
                                    }),
                      c.times);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryNote, SolverNotesAsCcxComputes, ::testing::ValuesIn(NoteCases()),
                         [](const ::testing::TestParamInfo<NoteCase>& info) {
                             return std::string(info.param.name);
                         });

// The text of the string literals of a source line, joined.
std::string LiteralText(const std::string& line) {
    std::string text;
    bool inside = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\' && inside && i + 1 < line.size()) {
            text += line[++i];
        } else if (line[i] == '"') {
            inside = !inside;
        } else if (inside) {
            text += line[i];
        }
    }
    return text;
}

// Every sentence about CalculiX or ccx in the import's messages (the string literals of the
// reader's and the import's sources that name it) is the claim of a case above: a line's literal
// text from the name on is part of one case's claim.
TEST(SolverNotesSweep, EveryNoteAboutTheSolverHasItsCase) {
    const std::filesystem::path root =
        std::filesystem::path(orvia_test::kTestDataDir).parent_path().parent_path() / "src";
    int sentences = 0;
    for (const char* folder : {"reader", "import"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() != ".cpp") {
                continue;
            }
            std::ifstream in(entry.path());
            int number = 0;
            for (std::string line; std::getline(in, line);) {
                ++number;
                const std::string text = LiteralText(line);
                std::size_t at = text.find("CalculiX");
                at = at != std::string::npos ? at : text.find("ccx ");
                if (line.find("//") == line.find_first_not_of(' ') || at == std::string::npos) {
                    continue;
                }
                ++sentences;
                std::string sentence = text.substr(at);
                while (!sentence.empty() && sentence.back() == ' ') {
                    sentence.pop_back();
                }
                const bool claimed =
                    std::any_of(NoteCases().begin(), NoteCases().end(),
                                [&](const NoteCase& c) {
                                    return std::string(c.claim).find(sentence) != std::string::npos;
                                }) ||
                    std::any_of(solver_claims::Checked().begin(), solver_claims::Checked().end(),
                                [&](const std::string& claim) {
                                    return claim.find(sentence) != std::string::npos;
                                });
                EXPECT_TRUE(claimed) << entry.path().string() << ":" << number << ": " << sentence;
            }
        }
    }
    EXPECT_GT(sentences, 0);
}

}  // namespace solver_notes
