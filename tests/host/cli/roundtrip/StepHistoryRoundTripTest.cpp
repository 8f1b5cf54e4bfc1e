#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "LoadLineForms.h"
#include "ModelRoundTrip.h"
#include "RoundTrip.h"

// The step history as ccx computes it, and where the import reads it as Abaqus documents it, the
// note that says so: OP=NEW in the first step against the model data, a body load given again
// in a later block of its step, a body load restated in a later step, the blocks of a linear
// perturbation step before a general one, and elements removed and added back in one step.
namespace StepHistoryTest {

using LoadLineForms::RepeatBar;

const char* const kSteel = "*ELASTIC\n200000., 0.3\n*DENSITY\n7.8e-9\n";
const char* const kPrint = "*NODE PRINT, NSET=ALLN\nU\n*END STEP\n";

std::string Bar(const std::string& history) {
    return RepeatBar("C3D8", kSteel) + history;
}

// The first eigenvalue of a ccx result; NaN when it has none.
double FirstEigenvalue(const std::vector<RoundTrip::DatBlock>& blocks) {
    for (const RoundTrip::DatBlock& block : blocks) {
        if (block.heading.find("E I G E N V A L U E") != std::string::npos && !block.rows.empty() &&
            block.rows.front().size() > 1) {
            return block.rows.front()[1];
        }
    }
    return std::nan("");
}

// The last displacement table of a ccx result (the last step's); empty when none.
std::vector<std::vector<double>> LastDisplacements(const std::vector<RoundTrip::DatBlock>& blocks) {
    std::vector<std::vector<double>> last;
    for (const RoundTrip::DatBlock& block : blocks) {
        if (block.heading.find("displacements") != std::string::npos) {
            last = block.rows;
        }
    }
    return last;
}

std::vector<RoundTrip::DatBlock> Solved(const std::filesystem::path& deck) {
    std::string failure;
    std::vector<RoundTrip::DatBlock> results = RoundTrip::RunCcx(deck, failure);
    EXPECT_EQ(failure, "") << deck;
    return results;
}

// Two displacement tables agree at 1e-6 of their largest value.
::testing::AssertionResult SameDisplacements(const std::vector<std::vector<double>>& a,
                                             const std::vector<std::vector<double>>& b) {
    if (a.size() != b.size() || a.empty()) {
        return ::testing::AssertionFailure() << a.size() << " rows against " << b.size();
    }
    double largest = 0.0;
    for (const auto& row : a) {
        for (std::size_t c = 1; c < row.size(); ++c) {
            largest = std::max(largest, std::fabs(row[c]));
        }
    }
    for (std::size_t r = 0; r < a.size(); ++r) {
        for (std::size_t c = 0; c < a[r].size() && c < b[r].size(); ++c) {
            if (std::fabs(a[r][c] - b[r][c]) > 1e-6 * largest) {
                return ::testing::AssertionFailure() << "row " << r << " column " << c << ": "
                                                     << a[r][c] << " against " << b[r][c];
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// The listing lines that name a deck line as a warning.
int Warnings(const std::string& listing) {
    int count = 0;
    for (std::size_t at = listing.find("WARNING"); at != std::string::npos;
         at = listing.find("WARNING", at + 1)) {
        ++count;
    }
    return count;
}

struct HistoryCase {
    const char* name;
    std::string deck;
    // A deck ccx computes as the re-export should (the history as it holds it), or empty when
    // the deck itself is that.
    std::string reference;
    // A note the listing holds ("@" the deck line that begins with atLine), or empty for none.
    const char* note;
    const char* atLine;
};

void PrintTo(const HistoryCase& c, std::ostream* out) {
    *out << c.name;
}

// ccx computes the re-export as it computes the deck (or the reference, where the import reads
// the deck as Abaqus does and says so in a note), and the import names no line of the deck.
class StepHistoryRoundTrip : public ::testing::TestWithParam<HistoryCase> {};

TEST_P(StepHistoryRoundTrip, TheReExportComputesTheHistory) {
    const HistoryCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("model.inp", c.deck);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    const std::string listing = ModelRoundTrip::ReadText(scratch.Folder() / "model.lis");
    EXPECT_EQ(Warnings(listing), 0) << listing;
    if (c.note != nullptr) {
        ModelRoundTrip::ExpectListed(listing, c.deck, c.note, c.atLine);
    } else {
        EXPECT_EQ(listing.find("CalculiX"), std::string::npos) << listing;
    }
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    const auto expected =
        Solved(c.reference.empty() ? deck : scratch.Write("reference.inp", c.reference));
    const auto exported = Solved(trip.exportedDeck);
    const double eigenvalue = FirstEigenvalue(expected);
    if (!std::isnan(eigenvalue)) {
        EXPECT_NEAR(FirstEigenvalue(exported), eigenvalue, 1e-6 * eigenvalue);
    }
    if (!LastDisplacements(expected).empty()) {
        EXPECT_TRUE(SameDisplacements(LastDisplacements(exported), LastDisplacements(expected)));
    }
}

// A cantilever of four B31 beams held at its root, with a static step pulling its free end,
// then the steps given.
std::string Cantilever(const std::string& steps) {
    return "*NODE, NSET=NALL\n1, 0., 0., 0.\n2, 250., 0., 0.\n3, 500., 0., 0.\n4, 750., 0., 0.\n"
           "5, 1000., 0., 0.\n*ELEMENT, TYPE=B31, ELSET=EALL\n1, 1, 2\n2, 2, 3\n3, 3, 4\n4, 4, 5\n"
           "*NSET, NSET=ROOT\n1\n*NSET, NSET=END\n5\n*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., "
           "0.3\n"
           "*DENSITY\n7.85E-9\n*BEAM SECTION, ELSET=EALL, MATERIAL=STEEL, SECTION=RECT\n20., 10.\n"
           "0., 0., 1.\n*STEP\n*STATIC\n*BOUNDARY\nROOT, 1, 6\n*CLOAD\nEND, 2, 100.\n"
           "*NODE PRINT, NSET=NALL\nU\n*END STEP\n" +
           steps;
}

const std::string kCentrif = "CENTRIF, 1.e6, 0., 0., 0., 0., 0., 1.\n";

const HistoryCase kHistoryCases[] = {
    // OP=NEW in the first step takes out the model-data supports (a frequency step on the free
    // end's support alone: the first eigenvalue is the cantilever's, not the bar's held at both
    // ends), but not on a later block of the step: ccx reads OP on the first block only.
    {"FirstStepFrequencyOpNew",
     Bar("*BOUNDARY\nTIP, 1, 3\n*STEP\n*FREQUENCY\n1\n*BOUNDARY, OP=NEW\nFIX, 1, 3\n*END STEP\n"),
     Bar("*STEP\n*FREQUENCY\n1\n*BOUNDARY\nFIX, 1, 3\n*END STEP\n"), nullptr, nullptr},
    {"FirstStepStaticOpNew",
     Bar("*BOUNDARY\nFIX, 1, 3\nTIP, 1, 1\n*STEP\n*STATIC\n*BOUNDARY, OP=NEW\nFIX, 1, 3\n"
         "*CLOAD\nTIP, 1, 10.\n" +
         std::string(kPrint)),
     Bar("*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n*CLOAD\nTIP, 1, 10.\n" + std::string(kPrint)),
     nullptr, nullptr},
    {"FirstStepOpNewInASecondBlock",
     Bar("*BOUNDARY\nTIP, 1, 1\n*STEP\n*STATIC\n*BOUNDARY\nFIX, 1, 3\n*BOUNDARY, OP=NEW\n"
         "*CLOAD\nTIP, 1, 10.\n" +
         std::string(kPrint)),
     "",
     "model.inp, line @: *BOUNDARY, OP=NEW on a later block of its kind in the step "
     "changes nothing, as the solver reads it",
     "*BOUNDARY, OP=NEW"},
    // The same on a later step's *CLOAD: the earlier step's force stays.
    {"OpNewOnALaterBlockOfASecondStep",
     Bar("*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n*CLOAD\nTIP, 1, 10.\n*END STEP\n*STEP\n"
         "*STATIC\n*CLOAD\nTIP, 2, 5.\n*CLOAD, OP=NEW\n" +
         std::string(kPrint)),
     "",
     "model.inp, line @: *CLOAD, OP=NEW on a later block of its kind in the step changes "
     "nothing",
     "*CLOAD, OP=NEW"},
    // A body load given again in a later *DLOAD block of its step: ccx adds the two when the
    // lines name the same target (a set, or an element), as it adds two lines of one block.
    {"CentrifugalTwiceInTwoBlocks",
     Bar("*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n*DLOAD\nBAR, " + kCentrif + "*DLOAD\nBAR, " +
         kCentrif + kPrint),
     "", nullptr, nullptr},
    {"CentrifugalOnAnElementTwiceInTwoBlocks",
     Bar("*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n*DLOAD\n2, " + kCentrif + "*DLOAD\n2, " + kCentrif +
         kPrint),
     "", nullptr, nullptr},
    {"GravityTwiceInTwoBlocks",
     Bar("*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n*DLOAD\nBAR, GRAV, 9810., 0., 1., 0.\n*DLOAD\n"
         "BAR, GRAV, 9810., 0., 0., 1.\n" +
         std::string(kPrint)),
     "", nullptr, nullptr},
    // A gravity restated in a later step on its set in another direction, or on an element of
    // its set: Abaqus replaces it there, ccx keeps both; the import replaces it, and says so.
    {"GravityOtherDirectionInTheNextStep",
     Bar("*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n*DLOAD\nBAR, GRAV, 9810., 0., 1., 0.\n"
         "*END STEP\n*STEP\n*STATIC\n*DLOAD, OP=MOD\nBAR, GRAV, 9810., 1., 0., 0.\n" +
         std::string(kPrint)),
     Bar("*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n*DLOAD\nBAR, GRAV, 9810., 1., 0., 0.\n" +
         std::string(kPrint)),
     "model.inp, line @: this GRAV line replaces the one of step 1 on the elements "
     "both name, as Abaqus reads a body load given again; CalculiX keeps both",
     "BAR, GRAV, 9810., 1."},
    {"GravityOnAnElementOfItsSetInTheNextStep",
     Bar("*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n*DLOAD\nBAR, GRAV, 9810., 0., 1., 0.\n"
         "*END STEP\n*STEP\n*STATIC\n*DLOAD\n2, GRAV, 19620., 0., 1., 0.\n" +
         std::string(kPrint)),
     Bar("*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n*DLOAD\n1, GRAV, 9810., 0., 1., 0.\n"
         "2, GRAV, 19620., 0., 1., 0.\n" +
         std::string(kPrint)),
     "model.inp, line @: this GRAV line replaces the one of step 1 on the elements "
     "both name",
     "2, GRAV"},
    // A support and a load given in a frequency step before a static one: Abaqus holds them in
    // the frequency step alone, ccx carries them on; the import reads them as Abaqus does.
    {"FrequencyStepLoadBeforeAStaticStep",
     Bar("*BOUNDARY\nFIX, 1, 3\n*STEP\n*FREQUENCY\n1\n*BOUNDARY\nTIP, 3, 3\n*END STEP\n"
         "*STEP\n*STATIC\n*CLOAD\nTIP, 1, 10.\n" +
         std::string(kPrint)),
     Bar("*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n*CLOAD\nTIP, 1, 10.\n" + std::string(kPrint)),
     "model.inp, line @: this *BOUNDARY block of linear perturbation step 1 belongs "
     "to that step alone, as Abaqus reads it; CalculiX carries it on into the later general "
     "steps",
     "*BOUNDARY\nTIP"},
    // The same load given again by the static step: ccx replaces the carried value there, as
    // Abaqus's step does, so nothing is noted.
    {"FrequencyStepLoadGivenAgainByTheStaticStep",
     Bar("*BOUNDARY\nFIX, 1, 3\n*STEP\n*FREQUENCY\n1\n*CLOAD\nTIP, 1, 10.\n*END STEP\n"
         "*STEP\n*STATIC\n*CLOAD\nTIP, 1, 5.\n" +
         std::string(kPrint)),
     "", nullptr, nullptr},
    // A prescribed displacement of the model data before a frequency step: ccx computes it as 0
    // in the static step after it, Abaqus holds it on; given again by the static step, it is
    // what both compute.
    {"DisplacementBeforeAFrequencyStep",
     Bar("*BOUNDARY\nFIX, 1, 3\nTIP, 3, 3, 0.01\n*STEP\n*FREQUENCY\n1\n*END STEP\n*STEP\n"
         "*STATIC\n*CLOAD\nTIP, 2, 5.\n" +
         std::string(kPrint)),
     Bar("*BOUNDARY\nFIX, 1, 3\nTIP, 3, 3, 0.01\n*STEP\n*STATIC\n*CLOAD\nTIP, 2, 5.\n" +
         std::string(kPrint)),
     "model.inp, line @: this prescribed *BOUNDARY value holds on after frequency step 1, as "
     "Abaqus reads it; CalculiX computes it as 0 in the general steps after that step",
     "TIP, 3, 3, 0.01"},
    {"DisplacementBeforeAFrequencyStepGivenAgain",
     Bar("*BOUNDARY\nFIX, 1, 3\nTIP, 3, 3, 0.01\n*STEP\n*FREQUENCY\n1\n*END STEP\n*STEP\n"
         "*STATIC\n*BOUNDARY\nTIP, 3, 3, 0.02\n*CLOAD\nTIP, 2, 5.\n" +
         std::string(kPrint)),
     "", nullptr, nullptr},
    {"BuckleStepLoadBeforeAStaticStep",
     Bar("*BOUNDARY\nFIX, 1, 3\n*STEP\n*BUCKLE\n1\n*CLOAD\nTIP, 1, -10.\n*END STEP\n"
         "*STEP\n*STATIC\n*CLOAD\nTIP, 2, 5.\n" +
         std::string(kPrint)),
     Bar("*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n*CLOAD\nTIP, 2, 5.\n" + std::string(kPrint)),
     "model.inp, line @: this *CLOAD block of linear perturbation step 1 belongs to that step "
     "alone, as Abaqus reads it; CalculiX carries it on into the later general steps",
     "*CLOAD\nTIP, 1, -10."},
    {"FrequencyStepOpNewBeforeAStaticStep",
     Bar("*BOUNDARY\nFIX, 1, 3\n*STEP\n*FREQUENCY\n1\n*BOUNDARY, OP=NEW\nFIX, 1, 2\n"
         "*END STEP\n*STEP\n*STATIC\n*CLOAD\nTIP, 3, 10.\n" +
         std::string(kPrint)),
     Bar("*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n*CLOAD\nTIP, 3, 10.\n" + std::string(kPrint)),
     "model.inp, line @: OP=NEW takes the model-data *BOUNDARY lines out of this "
     "linear perturbation step alone, as Abaqus reads it, and the later general steps hold "
     "them again; CalculiX removes them for good",
     "*BOUNDARY, OP=NEW"},
    // A surface pressure restated in the next step through another surface of the same face:
    // ccx keys it by the face, so the later value replaces the earlier one (with OP=MOD, and
    // given twice in the step: the two blocks add, the earlier step's value goes).
    {"SurfacePressureRestatedThroughAnotherSurface",
     Bar("*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n*DSLOAD\nEND, P, 10.\n*END STEP\n*STEP\n*STATIC\n"
         "*DSLOAD, OP=MOD\nENDS, P, 20.\n" +
         std::string(kPrint)),
     "", nullptr, nullptr},
    {"SurfacePressureRestatedTwiceThroughAnotherSurface",
     Bar("*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n*DSLOAD\nEND, P, 10.\n*END STEP\n*STEP\n*STATIC\n"
         "*DSLOAD\nENDS, P, 20.\n*DSLOAD\nENDS, P, 20.\n" +
         std::string(kPrint)),
     "", nullptr, nullptr},
    // OP=NEW restating a beam's clamped root in a later step: ccx stops on the deck (zero
    // coefficient in cascade, from its beam expansion), Abaqus reads it; the re-export computes
    // what Abaqus does, the step with the root held, in a frequency step and in a static one.
    {"BeamRootOpNewInAFrequencyStep",
     Cantilever("*STEP\n*FREQUENCY\n2\n*BOUNDARY, OP=NEW\nROOT, 1, 6\n*END STEP\n"),
     Cantilever("*STEP\n*FREQUENCY\n2\n*BOUNDARY\nROOT, 1, 6\n*END STEP\n"),
     "model.inp, line @: OP=NEW in step 2 holds a rotation of a beam node: the step holds the "
     "boundaries it gives, as Abaqus reads it",
     "*BOUNDARY, OP=NEW"},
    {"BeamRootOpNewInAStaticStep",
     Cantilever("*STEP\n*STATIC\n*BOUNDARY, OP=NEW\nROOT, 1, 3\nROOT, 4, 6\n*CLOAD\nEND, 3, 50.\n"
                "*NODE PRINT, NSET=NALL\nU\n*END STEP\n"),
     Cantilever("*STEP\n*STATIC\n*CLOAD\nEND, 3, 50.\n*NODE PRINT, NSET=NALL\nU\n*END STEP\n"),
     "model.inp, line @: OP=NEW in step 2 holds a rotation of a beam node", "*BOUNDARY, OP=NEW"},
};

INSTANTIATE_TEST_SUITE_P(Decks, StepHistoryRoundTrip, ::testing::ValuesIn(kHistoryCases),
                         [](const ::testing::TestParamInfo<HistoryCase>& info) {
                             return std::string(info.param.name);
                         });

// A frequency step that holds the only support before a static step: as Abaqus reads it the
// static step has none; the import says so at the step, beside the note at the support.
TEST(StepHistory, AStaticStepWithoutTheFrequencyStepsSupportIsNamed) {
    const std::string deck =
        Bar("*STEP\n*FREQUENCY\n1\n*BOUNDARY\nFIX, 1, 3\n*END STEP\n*STEP, NAME=LOADED\n*STATIC\n"
            "*CLOAD\nTIP, 1, 10.\n" +
            std::string(kPrint));
    RoundTrip::Scratch scratch;
    const auto path = scratch.Write("model.inp", deck);
    const RoundTrip::Imported imported = RoundTrip::Import(path);
    ASSERT_TRUE(imported.done);
    const std::string listing = ModelRoundTrip::ReadText(scratch.Folder() / "model.lis");
    ModelRoundTrip::ExpectListed(
        listing, deck,
        "model.inp, line @: step 2 holds no *BOUNDARY as Abaqus reads it: those of "
        "linear perturbation step 1 belong to that step alone, so this step has no support "
        "(CalculiX carries them into it)",
        "*STEP, NAME=LOADED");
    ModelRoundTrip::ExpectListed(listing, deck,
                                 "model.inp, line @: this *BOUNDARY block of linear "
                                 "perturbation step 1 belongs to that step alone",
                                 "*BOUNDARY\nFIX");
    EXPECT_EQ(Warnings(listing), 0) << listing;
}

// A rotation on elements another rotation of its step acts on through another target (the far
// brick, then the bar; in one block or in a second one): ccx takes one rotation per element, by
// an order of its own, so the later line is named at its line and left out.
TEST(StepHistory, ARotationOnAnotherTargetsElementsIsNamed) {
    const std::string second = "BAR, " + kCentrif;
    for (const std::string& again : {second, "*DLOAD\n" + second}) {
        SCOPED_TRACE(again);
        const std::string deck =
            Bar("*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n*DLOAD\nE2, " + kCentrif + again + kPrint);
        RoundTrip::Scratch scratch;
        const auto path = scratch.Write("model.inp", deck);
        const RoundTrip::Imported imported = RoundTrip::Import(path);
        ASSERT_TRUE(imported.done);
        ModelRoundTrip::ExpectListed(
            ModelRoundTrip::ReadText(scratch.Folder() / "model.lis"), deck,
            "model.inp, line @: *DLOAD line left out: a rotation on elements another rotation of "
            "its step acts on through another target",
            "BAR, CENTRIF");
    }
}

// Elements removed and added back in one step: ccx adds them back strain-free in the deformed
// state (it computes both decks), which the host holds no form for: named at the ADD line, in
// the first step (by set) and in a second one (by element).
TEST(StepHistory, ElementsRemovedAndAddedBackInOneStepAreNamed) {
    const char* const steps[] = {
        "*STEP, NLGEOM\n*STATIC\n*MODEL CHANGE, TYPE=ELEMENT, REMOVE\nE2\n"
        "*MODEL CHANGE, TYPE=ELEMENT, ADD\nE2\n*CLOAD\nTIP, 1, 10.\n",
        "*STEP, NLGEOM\n*STATIC\n*CLOAD\nTIP, 1, 10.\n*END STEP\n*STEP, NLGEOM\n*STATIC\n"
        "*MODEL CHANGE, TYPE=ELEMENT, REMOVE\n2\n*MODEL CHANGE, TYPE=ELEMENT, ADD\n2\n",
    };
    for (const char* history : steps) {
        SCOPED_TRACE(history);
        const std::string deck = Bar("*BOUNDARY\nFIX, 1, 3\n" + std::string(history) + kPrint);
        RoundTrip::Scratch scratch;
        const auto path = scratch.Write("model.inp", deck);
        const RoundTrip::Imported imported = RoundTrip::Import(path);
        ASSERT_TRUE(imported.done);
        const std::string listing = ModelRoundTrip::ReadText(scratch.Folder() / "model.lis");
        EXPECT_NE(listing.find("is removed and added back in one step"), std::string::npos)
            << listing;
    }
}

// A surface pressure restated in the next step on some of its faces (through a surface of one
// of its two faces): ccx replaces the earlier pressure on that face alone; the host holds a
// surface's load whole, so it would add the two there: named at the restating line.
TEST(StepHistory, ASurfaceLoadRestatedOnSomeOfItsFacesIsNamed) {
    const std::string deck =
        Bar("*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n*DSLOAD\nOVLS, P, 10.\n*END STEP\n*STEP\n"
            "*STATIC\n*DSLOAD, OP=MOD\nENDS, P, 20.\n" +
            std::string(kPrint));
    RoundTrip::Scratch scratch;
    const auto path = scratch.Write("model.inp", deck);
    const RoundTrip::Imported imported = RoundTrip::Import(path);
    ASSERT_TRUE(imported.done);
    ModelRoundTrip::ExpectListed(ModelRoundTrip::ReadText(scratch.Folder() / "model.lis"), deck,
                                 "model.inp, line @: this line loads some of the faces of surface "
                                 "OVLS again: the solver replaces the earlier load on those faces "
                                 "alone",
                                 "ENDS, P, 20.");
}

// Elements given back while active (an ADD the host cannot hold: it resets their strains), then
// removed, in the same step or a later one: ccx removes them from the state the ADD left, which
// releases other forces than the host's removal does (the tip moves otherwise), so the REMOVE is
// named at its line besides the ADD at its own.
TEST(StepHistory, ARemovalAfterAnAdditionOfActiveElementsIsNamed) {
    const char* const steps[] = {
        "*STEP, NLGEOM\n*STATIC\n*CLOAD\nTIP, 1, 10.\n*END STEP\n*STEP, NLGEOM\n*STATIC\n"
        "*MODEL CHANGE, TYPE=ELEMENT, ADD\nE2\n*MODEL CHANGE, TYPE=ELEMENT, REMOVE\n2\n",
        "*STEP, NLGEOM\n*STATIC\n*CLOAD\nTIP, 1, 10.\n*MODEL CHANGE, TYPE=ELEMENT, ADD\n2\n"
        "*END STEP\n*STEP, NLGEOM\n*STATIC\n*MODEL CHANGE, TYPE=ELEMENT, REMOVE\n2\n",
    };
    for (const char* history : steps) {
        SCOPED_TRACE(history);
        const std::string deck = Bar("*BOUNDARY\nFIX, 1, 3\n" + std::string(history) + kPrint);
        RoundTrip::Scratch scratch;
        const auto path = scratch.Write("model.inp", deck);
        const RoundTrip::Imported imported = RoundTrip::Import(path);
        ASSERT_TRUE(imported.done);
        const std::string listing = ModelRoundTrip::ReadText(scratch.Folder() / "model.lis");
        const int remove =
            ModelRoundTrip::LineBeginningWith(deck, "*MODEL CHANGE, TYPE=ELEMENT, REMOVE") + 1;
        const int add =
            ModelRoundTrip::LineBeginningWith(deck, "*MODEL CHANGE, TYPE=ELEMENT, ADD") + 1;
        EXPECT_NE(listing.find("model.inp, line " + std::to_string(remove) +
                               ": *MODEL CHANGE, REMOVE: the *MODEL CHANGE, ADD at line " +
                               std::to_string(add) + " gave back element 2 while active"),
                  std::string::npos)
            << listing;
    }
}

// A block out of its place among the blocks around it: an *END STEP that ends no step (given
// twice, or before any *STEP), a *STEP inside a step, a second procedure in a step, a *COUPLING
// that no *KINEMATIC or *DISTRIBUTING follows, a *DISTRIBUTING that follows no *COUPLING. ccx
// refuses each deck but the one of two procedures, which it runs; the import names the line ("**
// here" marks the line after it).
struct PlaceCase {
    const char* name;
    std::string deck;
    const char* named;
    bool ccxRefuses;
};

TEST(StepHistory, ABlockOutOfItsPlaceIsNamed) {
    const std::string fix = "*BOUNDARY\nFIX, 1, 3\n";
    const std::string step = "*STEP\n*STATIC\n*CLOAD\nTIP, 1, 10.\n" + std::string(kPrint);
    const std::string coupling =
        "*NODE\n100, 3., 0.5, 0.5\n*COUPLING, REF NODE=100, SURFACE=END, CONSTRAINT NAME=C1\n";
    const std::string pull = "*STEP\n*STATIC\n*CLOAD\n100, 1, 10.\n" + std::string(kPrint);
    const PlaceCase cases[] = {
        {"an *END STEP again", Bar(fix + step + "** here\n*END STEP\n"),
         "*END STEP ends no step (no *STEP opens one before it): it is left out", true},
        {"an *END STEP first", Bar(fix + "** here\n*END STEP\n" + step),
         "*END STEP ends no step (no *STEP opens one before it): it is left out", true},
        {"a *STEP inside a step",
         Bar(fix + "*STEP\n** here\n*STEP\n*STATIC\n*CLOAD\nTIP, 1, 10.\n" + kPrint),
         "*STEP inside step 1, which no *END STEP closes before it: the two are read as one "
         "step",
         true},
        {"a second procedure",
         Bar(fix + "*STEP\n*STATIC\n** here\n*FREQUENCY\n2\n*CLOAD\nTIP, 1, 10.\n" + kPrint),
         "a second procedure in step 1: this one is read over the one before it", false},
        {"a *COUPLING again",
         Bar(coupling + "** here\n" + coupling.substr(coupling.find("*COUPLING")) +
             "*DISTRIBUTING\n1, 3\n" + fix + pull),
         "*COUPLING after a *COUPLING that no *KINEMATIC or *DISTRIBUTING follows: the earlier "
         "one's name and parameters are read into this one",
         true},
        {"a *DISTRIBUTING again",
         Bar(coupling + "*DISTRIBUTING\n1, 3\n** here\n*DISTRIBUTING\n1, 3\n" + fix + pull),
         "*DISTRIBUTING follows no *COUPLING: it is left out", true},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        RoundTrip::Scratch scratch;
        const auto path = scratch.Write("model.inp", c.deck);
        const RoundTrip::Imported imported = RoundTrip::Import(path);
        ASSERT_TRUE(imported.done);
        const int line = ModelRoundTrip::LineBeginningWith(c.deck, "** here") + 1;
        const std::string listing = ModelRoundTrip::ReadText(scratch.Folder() / "model.lis");
        EXPECT_NE(listing.find("model.inp, line " + std::to_string(line) + ": " + c.named),
                  std::string::npos)
            << listing;
        EXPECT_EQ(Warnings(listing), 1) << listing;
        if (c.ccxRefuses && RoundTrip::HaveCcx()) {
            std::string failure;
            RoundTrip::RunCcx(path, failure);
            EXPECT_NE(failure, "");
        }
    }
}

}  // namespace StepHistoryTest
