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

}  // namespace
}  // namespace amplitude_curves
