#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "LoadLineForms.h"
#include "ModelRoundTrip.h"
#include "RoundTrip.h"

// Every load and boundary line form of the load sweeps' table read against the steps around it.
// A block of the form (on the member's set, with the second value) is given in one step of a
// history as
//   OpNew    with OP=NEW (a *BOUNDARY keeps the fixed end),
//   OpMod    with OP=MOD,
//   Again    twice in its step,
//   Moved    after the block of an earlier step (on the member, with the first value) moved
//            into the step as a block of its own,
// and the step stands in each position of a history: the first step after the model data, a
// general step after a general step, a linear perturbation step (*STATIC with PERTURBATION)
// before a general step, such a step or a *FREQUENCY step between two general steps, and a
// general step after a perturbation step; the steps before it load the member with the first
// value. Heat transfer has no perturbation step: its forms take the first two positions. A case
// is right when ccx computes the re-export as it computes the deck, or when the import names a
// line of the varied blocks (a note where it reads the history as Abaqus does and ccx otherwise,
// a warning where the host holds something else); a deck ccx refuses has a line of them named,
// or its re-export is refused too.
//
// ORVIA_ALL_REPEATS=1 runs every operator of every form in every position (./dev loads);
// otherwise each form runs one position and one operator, taken in turn, which is what CI runs.

namespace step_positions {
namespace {

using LoadLineForms::FormLine;
using LoadLineForms::LineAt;
using LoadLineForms::LineForm;
using LoadLineForms::NamesALine;
using LoadLineForms::RepeatForms;

// What a step of the history is and holds.
enum class Procedure { kGeneral, kStaticPerturbation, kFrequency };
enum class Holds { kNothing, kBase, kVaried };

struct StepRow {
    Procedure procedure;
    Holds holds;
};

struct Position {
    const char* name;
    std::vector<StepRow> steps;
    bool structuralOnly;
};

const std::vector<Position>& Positions() {
    using P = Procedure;
    using H = Holds;
    static const std::vector<Position> kPositions = {
        {"FirstStep", {{P::kGeneral, H::kVaried}}, false},
        {"LaterGeneralStep", {{P::kGeneral, H::kBase}, {P::kGeneral, H::kVaried}}, false},
        {"PerturbationFirst",
         {{P::kStaticPerturbation, H::kVaried}, {P::kGeneral, H::kNothing}},
         true},
        {"PerturbationBetween",
         {{P::kGeneral, H::kBase},
          {P::kStaticPerturbation, H::kVaried},
          {P::kGeneral, H::kNothing}},
         true},
        {"FrequencyBetween",
         {{P::kGeneral, H::kBase}, {P::kFrequency, H::kVaried}, {P::kGeneral, H::kNothing}},
         true},
        {"GeneralAfterPerturbation",
         {{P::kGeneral, H::kBase},
          {P::kStaticPerturbation, H::kNothing},
          {P::kGeneral, H::kVaried}},
         true},
    };
    return kPositions;
}

enum class Operator { kOpNew, kOpMod, kAgain, kMoved };

struct OperatorRow {
    Operator op;
    const char* name;
};

const OperatorRow kOperators[] = {
    {Operator::kOpNew, "OpNew"},
    {Operator::kOpMod, "OpMod"},
    {Operator::kAgain, "Again"},
    {Operator::kMoved, "Moved"},
};

struct PositionCase {
    std::string name;
    std::string deck;
    bool solverReads;
    // The deck's lines (1-based) of the varied blocks, of which the import must name one where
    // the re-export does not compute what the deck computes.
    int firstNamed;
    int lastNamed;
};

void PrintTo(const PositionCase& c, std::ostream* out) {
    *out << c.name;
}

bool Structural(const LineForm& form) {
    return form.nextStep == &LoadLineForms::kStructuralNextStep;
}

// The opening and the end of a step of the procedure (the model's own first opening is
// "*STEP\n" and the procedure line; the print is the model's).
std::string StepOpening(const LineForm& form, Procedure procedure) {
    switch (procedure) {
        case Procedure::kGeneral:
            return Structural(form) ? "*STEP\n*STATIC\n" : "*STEP\n*HEAT TRANSFER, STEADY STATE\n";
        case Procedure::kStaticPerturbation:
            return "*STEP, PERTURBATION\n*STATIC\n";
        case Procedure::kFrequency:
            return "*STEP\n*FREQUENCY\n2\n";
    }
    return "";
}

std::string StepEnd(const LineForm& form, Procedure procedure) {
    if (procedure == Procedure::kFrequency) {
        return "*END STEP\n";
    }
    return Structural(form) ? LoadLineForms::kStructuralPrint : LoadLineForms::kHeatPrint;
}

PositionCase MakePositionCase(const std::string& keyword, const LineForm& form,
                              const Position& position, const OperatorRow& op) {
    const std::string opening = keyword + form.parameters;
    const std::string base = opening + "\n" + FormLine(form, 'M', form.first) + "\n";
    const std::string line = FormLine(form, 'S', form.second) + "\n";
    std::string varied;
    switch (op.op) {
        case Operator::kOpNew:
            varied = opening + ", OP=NEW\n" + form.kept + line;
            break;
        case Operator::kOpMod:
            varied = opening + ", OP=MOD\n" + line;
            break;
        case Operator::kAgain:
            varied = opening + "\n" + line + opening + "\n" + line;
            break;
        case Operator::kMoved:
            varied = base + opening + "\n" + line;
            break;
    }
    // Markers find the varied blocks in the deck; they are taken out again.
    const std::string begin = "**@@\n";
    const std::string end = "**@@@\n";
    std::string history;
    for (std::size_t s = 0; s < position.steps.size(); ++s) {
        const StepRow& step = position.steps[s];
        // The model opens the first step as a general one.
        history += s == 0 ? "" : StepOpening(form, step.procedure);
        if (step.holds == Holds::kBase && op.op != Operator::kMoved) {
            history += base;
        } else if (step.holds == Holds::kVaried) {
            history += begin + varied + end;
        }
        history += s + 1 == position.steps.size() ? "" : StepEnd(form, step.procedure);
    }
    std::string deck = form.model(history);
    const Procedure first = position.steps.front().procedure;
    if (first != Procedure::kGeneral) {
        const std::string general = StepOpening(form, Procedure::kGeneral);
        deck.replace(deck.find(general), general.size(), StepOpening(form, first));
    }
    const std::size_t from = deck.find(begin);
    deck.erase(from, begin.size());
    const std::size_t to = deck.find(end);
    deck.erase(to, end.size());
    PositionCase made;
    made.deck = deck;
    made.solverReads = form.solverReads;
    made.firstNamed = LineAt(deck, from);
    made.lastNamed = LineAt(deck, to) - 1;
    std::string name = keyword.substr(1) + form.label + position.name + op.name;
    for (char& c : name) {
        c = (c == ' ' || c == '-') ? '_' : c;
    }
    made.name = name;
    return made;
}

bool HasBase(const Position& position) {
    return std::any_of(position.steps.begin(), position.steps.end(),
                       [](const StepRow& step) { return step.holds == Holds::kBase; });
}

std::vector<PositionCase> PositionCases() {
    const bool all = std::getenv("ORVIA_ALL_REPEATS") != nullptr;
    const int positionCount = static_cast<int>(Positions().size());
    constexpr int kOperatorCount = static_cast<int>(sizeof kOperators / sizeof kOperators[0]);
    std::vector<PositionCase> cases;
    std::size_t formIndex = 0;
    for (const auto& entry : RepeatForms()) {
        const std::string keyword = PelmorOrvia::DeckBlockName(entry.first);
        const LineForm& form = entry.second;
        std::vector<PositionCase> ofForm;
        for (int p = 0; p < positionCount; ++p) {
            const Position& position = Positions()[static_cast<std::size_t>(p)];
            if (position.structuralOnly && !Structural(form)) {
                continue;
            }
            for (int o = 0; o < kOperatorCount; ++o) {
                if (kOperators[o].op != Operator::kMoved || HasBase(position)) {
                    ofForm.push_back(MakePositionCase(keyword, form, position, kOperators[o]));
                }
            }
        }
        if (all) {
            cases.insert(cases.end(), ofForm.begin(), ofForm.end());
        } else {
            // CI: one case of each form, taken in turn over its positions and operators.
            cases.push_back(ofForm[(formIndex * 5) % ofForm.size()]);
        }
        ++formIndex;
    }
    return cases;
}

class StepPositionsRoundTrip : public ::testing::TestWithParam<PositionCase> {};

TEST_P(StepPositionsRoundTrip, SolvedAlikeOrTheVariedBlockNamed) {
    const PositionCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("model.inp", c.deck);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    const std::string listing = ModelRoundTrip::ReadText(scratch.Folder() / "model.lis");
    const bool named = NamesALine(listing, c.firstNamed, c.lastNamed);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip)) << listing;
    if (!c.solverReads || named) {
        return;
    }
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    std::string failure;
    RoundTrip::RunCcx(deck, failure);
    if (!failure.empty()) {
        // ccx refuses the deck: its re-export too, or the import names the varied blocks.
        RoundTrip::RunCcx(trip.exportedDeck, failure);
        EXPECT_NE(failure, "") << "ccx refuses the deck, not its re-export; lines " << c.firstNamed
                               << " to " << c.lastNamed << " are not named:\n"
                               << listing;
        return;
    }
    EXPECT_EQ(ModelRoundTrip::SolverDifference(deck, trip.exportedDeck), "")
        << "lines " << c.firstNamed << " to " << c.lastNamed << " are not named:\n"
        << listing;
}

INSTANTIATE_TEST_SUITE_P(EveryLoadKeyword, StepPositionsRoundTrip,
                         ::testing::ValuesIn(PositionCases()),
                         [](const ::testing::TestParamInfo<PositionCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace step_positions
