#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "LoadLineForms.h"
#include "ModelRoundTrip.h"
#include "RoundTrip.h"
#include "reader/parser/DeckBlock.h"

// One curve is one *AMPLITUDE, whatever load kinds use it: every load and boundary keyword of the
// load sweeps' table names the curve RAMP, and so do a *CLOAD (or, in a heat model, a *CFLUX)
// and a *BOUNDARY beside it, which also use a second curve SLOW. The re-export writes two
// *AMPLITUDE blocks, under the deck's names, and computes in ccx what the deck computes. (The
// force writer named its column of a table "RAMP_z", the boundary writer "RAMP": one curve came
// back as two.)

namespace amplitude_curves {
namespace {

using LoadLineForms::LineForm;
using LoadLineForms::RepeatForms;

const char* const kCurves =
    "*AMPLITUDE, NAME=RAMP\n0., 0., 1., 1.\n*AMPLITUDE, NAME=SLOW\n0., 0., 1., 0.5\n";

// Loads beside the form's on nodes no form names (2 and 7): the same curve by another load kind,
// and the second curve by two.
const char* const kStructuralCompanions =
    "*CLOAD, AMPLITUDE=RAMP\n7, 2, 5.\n*CLOAD, AMPLITUDE=SLOW\n7, 1, 3.\n"
    "*BOUNDARY, AMPLITUDE=SLOW\n2, 2, 2, 0.001\n";
const char* const kHeatCompanions =
    "*CFLUX, AMPLITUDE=RAMP\n7, 11, 5.\n*CFLUX, AMPLITUDE=SLOW\n2, 11, 3.\n"
    "*BOUNDARY, AMPLITUDE=RAMP\n2, 11, 11, 30.\n";

struct CurveCase {
    std::string name;
    std::string deck;
    bool solverReads;
};

void PrintTo(const CurveCase& c, std::ostream* out) {
    *out << c.name;
}

std::string FormLine(const LineForm& form, const char* target, const char* value) {
    std::string line = form.line;
    line.replace(line.find('@'), 1, target);
    line.replace(line.find('#'), 1, value);
    return line;
}

std::vector<CurveCase> Cases() {
    std::vector<CurveCase> cases;
    for (const auto& [block, form] : RepeatForms()) {
        const std::string keyword = PelmorOrvia::DeckBlockName(block);
        const bool heat = form.model == LoadLineForms::RepeatHeat;
        const std::string loads = keyword + form.parameters + ", AMPLITUDE=RAMP\n" +
                                  FormLine(form, form.set, form.first) +
                                  (heat ? kHeatCompanions : kStructuralCompanions);
        std::string deck = form.model(loads);
        deck.insert(deck.find("*STEP"), kCurves);
        cases.push_back({keyword.substr(1) + form.label, deck, form.solverReads});
        for (char& ch : cases.back().name) {
            ch = ch == ' ' ? '_' : ch;
        }
    }
    return cases;
}

int CountOf(const std::string& text, const std::string& what) {
    int count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++count;
    }
    return count;
}

class AmplitudeCurves : public ::testing::TestWithParam<CurveCase> {};

TEST_P(AmplitudeCurves, AreWrittenOnceWhateverLoadKindsUseThem) {
    const CurveCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("model.inp", c.deck);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
    EXPECT_EQ(CountOf(exported, "\n*AMPLITUDE"), 2) << exported;
    EXPECT_EQ(CountOf(exported, "Name=RAMP,"), 1) << exported;
    EXPECT_EQ(CountOf(exported, "Name=SLOW,"), 1) << exported;
    if (c.solverReads) {
        ModelRoundTrip::ExpectSolvedAlike(deck, trip.exportedDeck);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLoadKeyword, AmplitudeCurves, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

// A gravity's direction goes with its magnitude, never into its curve: one curve that gravity
// loads of opposite directions use (step by step) is one *AMPLITUDE, and a second curve, the
// first negated, under a load of the other direction is the second curve as the deck gave it.
// The curve scaled by the direction was a table per direction under one name: the second step's
// load was taken for the first one's again and ccx computed the second step's gravity upside
// down, and a negated curve came back as the first curve under a second name.
std::string GravityCube(const std::string& secondCurve, const char* secondDirection) {
    return "*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n5, 0., 0., 1.\n"
           "6, 1., 0., 1.\n7, 1., 1., 1.\n8, 0., 1., 1.\n"
           "*ELEMENT, TYPE=C3D8, ELSET=CUBE\n1, 1, 2, 3, 4, 5, 6, 7, 8\n*NSET, NSET=TOP\n7\n"
           "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n*DENSITY\n7.8E-9\n"
           "*SOLID SECTION, ELSET=CUBE, MATERIAL=STEEL\n"
           "*AMPLITUDE, NAME=UP\n0., 0., 1., 1.\n*AMPLITUDE, NAME=DOWN\n0., 0., 1., -1.\n"
           "*BOUNDARY\n1, 1, 3\n4, 1, 3\n5, 1, 3\n8, 1, 3\n"
           "*STEP\n*STATIC\n*DLOAD, AMPLITUDE=UP\nCUBE, GRAV, 9810., 0., 0., -1.\n"
           "*NODE PRINT, NSET=TOP\nU\n*END STEP\n"
           "*STEP\n*STATIC\n*DLOAD, AMPLITUDE=" +
           secondCurve + ", OP=NEW\nCUBE, GRAV, 9810., " + secondDirection +
           "\n*NODE PRINT, NSET=TOP\nU\n*END STEP\n";
}

TEST(GravityCurves, AreWrittenOnceWhateverTheDirectionOfTheLoadsThatUseThem) {
    const struct {
        const char* name;
        std::string deck;
        // The curves the re-export writes, each once, under the deck's names.
        std::vector<std::string> curves;
    } cases[] = {
        {"one curve, opposite directions",
         GravityCube("UP", "0., 0., 1."),
         {"*AMPLITUDE, Name=UP, DEFINITION=TABULAR\n 0., 0., 1., 1.\n"}},
        {"the negated curve, the other direction",
         GravityCube("DOWN", "0., 0., 1."),
         {"*AMPLITUDE, Name=UP, DEFINITION=TABULAR\n 0., 0., 1., 1.\n",
          "*AMPLITUDE, Name=DOWN, DEFINITION=TABULAR\n 0., 0., 1.,-1.\n"}},
        {"a slanted direction",
         GravityCube("UP", "0., 0.6, 0.8"),
         {"*AMPLITUDE, Name=UP, DEFINITION=TABULAR\n 0., 0., 1., 1.\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoundTrip::Scratch scratch;
        const auto deck = scratch.Write("model.inp", c.deck);
        const RoundTrip::Trip trip = RoundTrip::Run(deck);
        ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
        EXPECT_EQ(ModelRoundTrip::ModelDifference(trip), "");
        const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
        EXPECT_EQ(CountOf(exported, "\n*AMPLITUDE"), static_cast<int>(c.curves.size())) << exported;
        for (const std::string& curve : c.curves) {
            EXPECT_EQ(CountOf(exported, curve), 1) << curve << exported;
        }
        if (RoundTrip::HaveCcx()) {
            EXPECT_EQ(ModelRoundTrip::SolverDifference(deck, trip.exportedDeck), "");
        }
    }
}

}  // namespace
}  // namespace amplitude_curves
