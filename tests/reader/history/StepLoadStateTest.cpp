#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParsedDeck.h"
#include "reader/history/abrLoadBCKind.h"
#include "reader/parser/DeckParser.h"

using namespace PelmorOrvia;

namespace {

const std::string kTruss =
    "*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 2., 0., 0.\n"
    "*ELEMENT, TYPE=T3D2, ELSET=E1\n1, 1, 2\n2, 2, 3\n"
    "*NSET, NSET=TOP\n2, 3\n*NSET, NSET=LEFT\n1, 2\n";

// One item as the step holds it: target, DOFs or label, value.
std::string Describe(const abrLoadItem& item, int kind) {
    std::string text = item.Id() != 0 ? std::to_string(item.Id()) : item.Name();
    if (kind == LOAD_BOUNDARY) {
        text += item.Label().empty()
                    ? " " + std::to_string(item.FirstDof()) + "-" + std::to_string(item.LastDof())
                    : " " + item.Label();
    } else if (kind == LOAD_CLOAD || kind == LOAD_CFLUX) {
        text += " " + std::to_string(item.Dof());
    } else if (kind != LOAD_TEMPERATURE) {
        text += " " + item.Label();
    }
    const double value = kind == LOAD_TEMPERATURE ? item.Temperature() : item.Magnitude();
    char number[32];
    std::snprintf(number, sizeof number, " %g", value);
    return text + number;
}

// The kind's items active in step s (from 1), as the placement puts them there: the step's own
// blocks (its copies of earlier blocks among them), then, unless the step holds the whole state
// of the kind (OP=NEW), the blocks of the steps before it back to one that does, less those a
// restatement ended by step s. The steps here are general steps the import reads.
std::vector<std::string> StepState(const ParsedDeck& deck, std::size_t s, int kind) {
    const std::vector<abrStep>& steps = deck.history.Steps();
    std::vector<std::string> items;
    const auto add = [&](const abrStep& step, bool carried) {
        for (const abrLoadBC& block : step.Loads()) {
            const bool ended =
                carried && block.EndStep() != 0 && block.EndStep() <= static_cast<int>(s);
            if (block.GetKind() != kind || ended) {
                continue;
            }
            for (const abrLoadItem& item : block.Items()) {
                items.push_back(Describe(item, kind));
            }
        }
    };
    add(steps.at(s - 1), false);
    for (std::size_t n = s; n > 1 && steps[n - 1].LoadOption(kind) == 0; --n) {
        add(steps[n - 2], true);
    }
    return items;
}

// The number of the kind's blocks step s holds itself.
int OwnBlocks(const ParsedDeck& deck, std::size_t s, int kind) {
    int count = 0;
    for (const abrLoadBC& block : deck.history.Steps().at(s - 1).Loads()) {
        count += block.GetKind() == kind ? 1 : 0;
    }
    return count;
}

}  // namespace

// A block restated in a later step without OP=NEW modifies the state: the new value replaces
// the old one for that target and DOF (or label), the rest stays; with OP=NEW only the new
// blocks hold. A step that restates nothing of a kind keeps it as carried.
TEST(StepLoadState, RestatementsReplaceWhatTheyRestate) {
    struct Case {
        const char* label;
        int kind;
        std::string step1;
        std::string step2;
        std::vector<std::string> second;  // the kind's items of step 2, in order
    };
    const Case cases[] = {
        {"a force changed",
         LOAD_CLOAD,
         "*CLOAD\n3, 1, 1.\n3, 2, 5.\n",
         "*CLOAD\n3, 1, 2.\n",
         {"3 1 2", "3 2 5"}},
        {"a force on a set changed, lower case",
         LOAD_CLOAD,
         "*CLOAD\ntop, 1, 1.\n",
         "*CLOAD\nTOP, 1, 2.\n",
         {"TOP 1 2"}},
        {"a force set to zero goes",
         LOAD_CLOAD,
         "*CLOAD\n3, 1, 1.\n3, 2, 5.\n",
         "*CLOAD\n3, 1, 0.\n",
         {"3 2 5"}},
        {"OP=NEW drops the rest",
         LOAD_CLOAD,
         "*CLOAD\n3, 1, 1.\n3, 2, 5.\n",
         "*CLOAD, OP=NEW\n3, 1, 2.\n",
         {"3 1 2"}},
        {"a prescribed displacement changed",
         LOAD_BOUNDARY,
         "*BOUNDARY\n3, 1, 1, 0.001\n",
         "*BOUNDARY\n3, 1, 1, 0.002\n",
         {"3 1-1 0.002"}},
        {"a range restated in part keeps its other DOFs",
         LOAD_BOUNDARY,
         "*BOUNDARY\n1, 1, 6\n",
         "*BOUNDARY\n1, 3, 4, 0.5\n",
         {"1 3-4 0.5", "1 1-2 0", "1 5-6 0"}},
        {"a short form restated in part",
         LOAD_BOUNDARY,
         "*BOUNDARY\n1, ENCASTRE\n",
         "*BOUNDARY\n1, 2, 2, 0.1\n",
         {"1 2-2 0.1", "1 1-1 0", "1 3-6 0"}},
        {"another node keeps its support",
         LOAD_BOUNDARY,
         "*BOUNDARY\n1, 1, 3\n",
         "*BOUNDARY\n2, 2, 2\n",
         {"2 2-2 0", "1 1-3 0"}},
        {"a pressure changed, its label in another case",
         LOAD_DLOAD,
         "*DLOAD\nE1, P, 1.\n",
         "*DLOAD\nE1, p, 3.\n",
         {"E1 P 3"}},
        {"a temperature changed",
         LOAD_TEMPERATURE,
         "*TEMPERATURE\nTOP, 50.\n",
         "*TEMPERATURE\nTOP, 80.\n",
         {"TOP 80"}},
        // Member by member: a node or element of an earlier set, a set over an earlier node, two
        // sets that share a member; for every kind the state builds.
        {"a force on a member of an earlier set",
         LOAD_CLOAD,
         "*CLOAD\nTOP, 1, 1.\n",
         "*CLOAD\n3, 1, 2.\n",
         {"3 1 2", "2 1 1"}},
        {"a force on a set over an earlier node",
         LOAD_CLOAD,
         "*CLOAD\n3, 1, 1.\n1, 1, 7.\n",
         "*CLOAD\nTOP, 1, 2.\n",
         {"TOP 1 2", "1 1 7"}},
        {"two sets sharing a node",
         LOAD_CLOAD,
         "*CLOAD\nTOP, 1, 1.\n",
         "*CLOAD\nLEFT, 1, 3.\n",
         {"LEFT 1 3", "3 1 1"}},
        {"another DOF of a set's member stays",
         LOAD_CLOAD,
         "*CLOAD\nTOP, 1, 1.\n",
         "*CLOAD\n3, 2, 2.\n",
         {"3 2 2", "TOP 1 1"}},
        {"a support of an earlier set restated in part on a member",
         LOAD_BOUNDARY,
         "*BOUNDARY\nTOP, 1, 3\n",
         "*BOUNDARY\n3, 2, 2, 0.1\n",
         {"3 2-2 0.1", "2 1-3 0", "3 1-1 0", "3 3-3 0"}},
        {"a support on a set over an earlier node",
         LOAD_BOUNDARY,
         "*BOUNDARY\n2, 1, 1, 0.01\n",
         "*BOUNDARY\nTOP, 1, 1, 0.02\n",
         {"TOP 1-1 0.02"}},
        {"a pressure on an element of an earlier set",
         LOAD_DLOAD,
         "*DLOAD\nE1, P, 1.\n",
         "*DLOAD\n2, P, 3.\n",
         {"2 P 3", "1 P 1"}},
        {"a temperature on a member of an earlier set",
         LOAD_TEMPERATURE,
         "*TEMPERATURE\nTOP, 50.\n",
         "*TEMPERATURE\n2, 80.\n",
         {"2 80", "3 50"}},
        {"a temperature on a set over an earlier node",
         LOAD_TEMPERATURE,
         "*TEMPERATURE\n2, 50.\n1, 60.\n",
         "*TEMPERATURE\nTOP, 80.\n",
         {"TOP 80", "1 60"}},
        {"a concentrated flux on a member of an earlier set",
         LOAD_CFLUX,
         "*CFLUX\nTOP, 11, 5.\n",
         "*CFLUX\n3, 11, 6.\n",
         {"3 11 6", "2 11 5"}},
        {"a body flux on an element of an earlier set",
         LOAD_DFLUX,
         "*DFLUX\nE1, BF, 1.\n",
         "*DFLUX\n1, BF, 2.\n",
         {"1 BF 2", "2 BF 1"}},
        {"a surface film on a set over an earlier element",
         LOAD_SFILM,
         "*SFILM\n2, F1, 20., 5.\n1, F1, 20., 5.\n",
         "*SFILM\nE1, F1, 30., 6.\n",
         {"E1 F1 0"}},
        {"a nodal film on a member of an earlier set",
         LOAD_CFILM,
         "*CFILM\nTOP, F, 20., 5.\n",
         "*CFILM\n2, F, 30., 6.\n",
         {"2 CFILM 0", "3 CFILM 0"}},
        // Labels and names: a member restated under one label keeps its others; an item whose
        // set does not exist is matched by its name and label.
        {"one of two labels of a set restated",
         LOAD_DLOAD,
         "*DLOAD\nE1, P, 1.\nE1, GRAV, 2., 0., 0., -1.\n",
         "*DLOAD\nE1, grav, 5., 0., 0., -1.\n",
         {"E1 GRAV 5", "E1 P 1"}},
        {"another label on a member of an earlier set",
         LOAD_DLOAD,
         "*DLOAD\nE1, P, 1.\n",
         "*DLOAD\n1, GRAV, 2., 0., 0., -1.\n",
         {"1 GRAV 2", "E1 P 1"}},
        {"a set that does not exist, by name and label",
         LOAD_DLOAD,
         "*DLOAD\nNOSET, P, 1.\nNOSET, GRAV, 2., 0., 0., -1.\n",
         "*DLOAD\nNOSET, P, 3.\n",
         {"NOSET P 3", "NOSET GRAV 2"}},
        {"a force on a set that does not exist, by name and DOF",
         LOAD_CLOAD,
         "*CLOAD\nNOSET, 1, 1.\nNOSET, 2, 2.\n",
         "*CLOAD\nNOSET, 2, 4.\n",
         {"NOSET 2 4", "NOSET 1 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ParsedDeck d;
        const std::string deck = kTruss + "*STEP\n*STATIC\n" + c.step1 +
                                 "*END STEP\n*STEP\n*STATIC\n" + c.step2 + "*END STEP\n";
        ASSERT_EQ(d.Parse(deck), kDeckAccepted) << d.out;
        EXPECT_EQ(StepState(d, 2, c.kind), c.second);
    }

    // Model-data supports restated in a step; a third step that restates nothing carries.
    ParsedDeck d;
    ASSERT_EQ(d.Parse(kTruss + "*BOUNDARY\n1, 1, 3\n*STEP\n*STATIC\n*CLOAD\n3, 1, 1.\n*END STEP\n"
                               "*STEP\n*STATIC\n*BOUNDARY\n1, 1, 1, 0.01\n*CLOAD\n3, 1, 4.\n"
                               "*END STEP\n*STEP\n*STATIC\n*END STEP\n"),
              kDeckAccepted);
    EXPECT_EQ(StepState(d, 2, LOAD_BOUNDARY), (std::vector<std::string>{"1 1-1 0.01", "1 2-3 0"}));
    EXPECT_EQ(StepState(d, 2, LOAD_CLOAD), (std::vector<std::string>{"3 1 4"}));
    EXPECT_EQ(StepState(d, 3, LOAD_CLOAD), (std::vector<std::string>{"3 1 4"}));
    EXPECT_EQ(StepState(d, 3, LOAD_BOUNDARY), (std::vector<std::string>{"1 1-1 0.01", "1 2-3 0"}));
    EXPECT_EQ(OwnBlocks(d, 3, LOAD_CLOAD), 0);
}

// A block no later step restates is carried by reference, never copied: steps that each add a
// load hold their own block alone, whatever is active. A restated block ends at the step that
// restates it; what that step keeps of it is a copy of its own; OP=NEW ends everything before.
TEST(StepLoadState, BlocksAreCarriedByReferenceUntilAStepChangesThem) {
    ParsedDeck d;
    ASSERT_EQ(d.Parse(kTruss + "*STEP\n*STATIC\n*CLOAD\n1, 1, 1.\n*END STEP\n"
                               "*STEP\n*STATIC\n*CLOAD\nTOP, 2, 2.\n*END STEP\n"
                               "*STEP\n*STATIC\n*CLOAD\n3, 1, 3.\n*END STEP\n"
                               "*STEP\n*STATIC\n*CLOAD\n3, 2, 4.\n*END STEP\n"
                               "*STEP\n*STATIC\n*CLOAD\n1, 1, 0.\n*END STEP\n"
                               "*STEP\n*STATIC\n*CLOAD, OP=NEW\n2, 3, 6.\n*END STEP\n"
                               "*STEP\n*STATIC\n*END STEP\n"),
              kDeckAccepted)
        << d.out;
    using Items = std::vector<std::string>;
    const struct {
        std::size_t step;
        Items state;
        int own;  // blocks the step holds itself
    } expected[] = {
        {1, {"1 1 1"}, 1},
        {2, {"TOP 2 2", "1 1 1"}, 1},
        {3, {"3 1 3", "TOP 2 2", "1 1 1"}, 1},
        {4, {"3 2 4", "2 2 2", "3 1 3", "1 1 1"}, 2},
        {5, {"3 2 4", "2 2 2", "3 1 3"}, 0},
        {6, {"2 3 6"}, 1},
        {7, {"2 3 6"}, 0},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.step);
        EXPECT_EQ(StepState(d, e.step, LOAD_CLOAD), e.state);
        EXPECT_EQ(OwnBlocks(d, e.step, LOAD_CLOAD), e.own);
    }
    // The ends: the set's block at the step that restated a member, the first load at the zero
    // line that took it away; the others are carried until OP=NEW.
    const std::vector<abrStep>& steps = d.history.Steps();
    EXPECT_EQ(steps[0].Loads()[0].EndStep(), 5);
    EXPECT_EQ(steps[1].Loads()[0].EndStep(), 4);
    EXPECT_EQ(steps[2].Loads()[0].EndStep(), 0);
}

// A step the import leaves out (no NAME, *DYNAMIC) changes the state as the solver reads it: the
// next step takes its loads on, whether it restates the kind or not.
// Named or not: the import leaves a step out by its procedure.
TEST(StepLoadState, ALeftOutStepChangesTheStateItsSuccessorsTake) {
    for (const char* line : {"*STEP\n", "*STEP, NAME=SHAKE\n"}) {
        SCOPED_TRACE(line);
        ParsedDeck d;
        ASSERT_EQ(d.Parse(kTruss +
                          "*STEP\n*STATIC\n*CLOAD\n3, 1, 1.\n*TEMPERATURE\n1, 20.\n"
                          "*END STEP\n" +
                          line +
                          "*DYNAMIC\n0.1, 1.\n*CLOAD\n3, 1, 5.\n*TEMPERATURE\n1, 30.\n"
                          "*END STEP\n"
                          "*STEP\n*STATIC\n*TEMPERATURE\n2, 40.\n*END STEP\n"
                          "*STEP\n*STATIC\n*TEMPERATURE\n1, 50.\n*END STEP\n"),
                  kDeckAccepted)
            << d.out;
        EXPECT_EQ(StepState(d, 3, LOAD_CLOAD), (std::vector<std::string>{"3 1 5"}));
        EXPECT_TRUE(d.history.StepLoadOption(3, LOAD_CLOAD));
        EXPECT_EQ(StepState(d, 3, LOAD_TEMPERATURE), (std::vector<std::string>{"2 40", "1 30"}));
        // The step after restates the copies step 3 holds.
        EXPECT_EQ(StepState(d, 4, LOAD_TEMPERATURE), (std::vector<std::string>{"1 50", "2 40"}));
    }
}

// Model data is base state whatever the first step's procedure: after a *FREQUENCY first step
// (a perturbation, stored with the model-data blocks), a general step goes on from the model
// data, whether it restates a boundary of its own or has none.
TEST(StepLoadState, ModelDataIsTheBaseStateAfterAPerturbationFirstStep) {
    const std::string model = kTruss + "*BOUNDARY\n1, 1, 3\n";
    const std::string frequency = "*STEP\n*FREQUENCY\n4\n*END STEP\n";
    ParsedDeck own;
    ASSERT_EQ(own.Parse(model + frequency + "*STEP\n*STATIC\n*BOUNDARY\n3, 2, 2, 0.5\n*END STEP\n"),
              kDeckAccepted)
        << own.out;
    EXPECT_EQ(StepState(own, 2, LOAD_BOUNDARY), (std::vector<std::string>{"3 2-2 0.5", "1 1-3 0"}));
    ParsedDeck none;
    ASSERT_EQ(none.Parse(model + frequency + "*STEP\n*STATIC\n*CLOAD\n3, 1, 1.\n*END STEP\n"),
              kDeckAccepted)
        << none.out;
    EXPECT_EQ(StepState(none, 2, LOAD_BOUNDARY), (std::vector<std::string>{"1 1-3 0"}));
    EXPECT_TRUE(none.history.StepLoadOption(2, LOAD_BOUNDARY));
}

// Two blocks of one step: a held value (a support, a temperature, a film's sink) that a later
// block names again keeps the later value only, as ccx keeps it, so the step never holds two
// values for one node's DOF; the earlier block keeps what is not restated, and goes when nothing
// is left. Loads of two blocks add, and both stay.
TEST(StepLoadState, ALaterBlockOfTheStepReplacesAHeldValue) {
    struct Case {
        const char* label;
        int kind;
        std::string blocks;
        std::vector<std::string> held;  // the kind's items of the step, in order
    };
    const Case cases[] = {
        {"a node's support given again",
         LOAD_BOUNDARY,
         "*BOUNDARY\n3, 1, 1, 0.01\n*BOUNDARY\n3, 1, 1, 0.02\n",
         {"3 1-1 0.02"}},
        {"a set's support, then one member's",
         LOAD_BOUNDARY,
         "*BOUNDARY\nTOP, 1, 1, 0.01\n*BOUNDARY\n3, 1, 1, 0.02\n",
         {"2 1-1 0.01", "3 1-1 0.02"}},
        {"a range, then one DOF of it",
         LOAD_BOUNDARY,
         "*BOUNDARY\n1, 1, 3\n*BOUNDARY\n1, 2, 2, 0.5\n",
         {"1 1-1 0", "1 3-3 0", "1 2-2 0.5"}},
        {"two sets sharing a node",
         LOAD_BOUNDARY,
         "*BOUNDARY\nTOP, 1, 1, 0.01\n*BOUNDARY\nLEFT, 1, 1, 0.02\n",
         {"3 1-1 0.01", "LEFT 1-1 0.02"}},
        {"a temperature given again to a member",
         LOAD_TEMPERATURE,
         "*TEMPERATURE\nTOP, 50.\n*TEMPERATURE\n3, 80.\n",
         {"2 50", "3 80"}},
        {"a nodal film given again",
         LOAD_CFILM,
         "*CFILM\n2, F, 20., 5.\n*CFILM\n2, F, 30., 6.\n",
         {"2 CFILM 0"}},
        {"forces of two blocks add",
         LOAD_CLOAD,
         "*CLOAD\n3, 1, 1.\n*CLOAD\n3, 1, 2.\n",
         {"3 1 1", "3 1 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ParsedDeck d;
        ASSERT_EQ(d.Parse(kTruss + "*STEP\n*STATIC\n" + c.blocks + "*END STEP\n"), kDeckAccepted)
            << d.out;
        EXPECT_EQ(StepState(d, 1, c.kind), c.held);
    }
}

// OP=NEW in the first step takes out the model data of its kind, as ccx computes it: a general
// first step holds none of it; OP=NEW on a later block of the kind in the step changes nothing
// (ccx reads OP on the first block only; noted); a perturbation first step leaves it out of
// itself alone, and the general step after it goes on from it, as Abaqus reads a perturbation
// step (noted).
TEST(StepLoadState, OpNewInTheFirstStepTakesTheModelDataOut) {
    const std::string model = kTruss + "*BOUNDARY\n1, 1, 3\n";
    ParsedDeck first;
    ASSERT_EQ(first.Parse(model + "*STEP\n*STATIC\n*BOUNDARY, OP=NEW\n2, 1, 3\n*END STEP\n"),
              kDeckAccepted)
        << first.out;
    EXPECT_EQ(StepState(first, 1, LOAD_BOUNDARY), (std::vector<std::string>{"2 1-3 0"}));
    ParsedDeck later;
    ASSERT_EQ(
        later.Parse(model + "*STEP\n*STATIC\n*BOUNDARY\n3, 1, 3\n*BOUNDARY, OP=NEW\n*END STEP\n"),
        kDeckAccepted)
        << later.out;
    EXPECT_EQ(StepState(later, 1, LOAD_BOUNDARY), (std::vector<std::string>{"1 1-3 0", "3 1-3 0"}));
    EXPECT_NE(later.out.find("*BOUNDARY, OP=NEW on a later block of its kind in the step changes "
                             "nothing, as the solver reads it (it reads OP on the first block "
                             "only)"),
              std::string::npos)
        << later.out;
    ParsedDeck perturbation;
    ASSERT_EQ(
        perturbation.Parse(model + "*STEP\n*FREQUENCY\n4\n*BOUNDARY, OP=NEW\n2, 1, 3\n*END STEP\n"
                                   "*STEP\n*STATIC\n*CLOAD\n3, 1, 1.\n*END STEP\n"),
        kDeckAccepted)
        << perturbation.out;
    const std::vector<abrLoadBC>& loads = perturbation.history.Steps().at(0).Loads();
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_TRUE(loads[0].BaseStateOnly());
    EXPECT_FALSE(loads[1].BaseStateOnly());
    EXPECT_EQ(StepState(perturbation, 2, LOAD_BOUNDARY), (std::vector<std::string>{"1 1-3 0"}));
    EXPECT_NE(perturbation.out.find(
                  "OP=NEW takes the model-data *BOUNDARY lines out "
                  "of this linear perturbation step alone, as Abaqus reads it, and the later "
                  "general steps hold them again; CalculiX removes them for good"),
              std::string::npos)
        << perturbation.out;
}

// The body loads of one kind that a step gives in several *DLOAD blocks meet in the first block
// that gives one (ccx adds two on one target, whichever block gives them); face loads and
// another amplitude's body loads stay in their blocks.
TEST(StepLoadState, BodyLoadsOfAStepsBlocksMeetInTheFirst) {
    ParsedDeck d;
    ASSERT_EQ(d.Parse(kTruss + "*AMPLITUDE, NAME=A\n0., 0., 1., 1.\n*STEP\n*STATIC\n"
                               "*DLOAD\nE1, CENTRIF, 1.e6, 0., 0., 0., 0., 0., 1.\n"
                               "*DLOAD\nE1, CENTRIF, 2.e6, 0., 0., 0., 0., 0., 1.\n1, P1, 5.\n"
                               "*DLOAD\n2, GRAV, 9810., 0., 1., 0.\n"
                               "*DLOAD, AMPLITUDE=A\nE1, CENTRIF, 3.e6, 0., 0., 0., 0., 0., 1.\n"
                               "*END STEP\n"),
              kDeckAccepted)
        << d.out;
    std::vector<std::vector<std::string>> blocks;
    for (const abrLoadBC& block : d.history.Steps().at(0).Loads()) {
        blocks.emplace_back();
        for (const abrLoadItem& item : block.Items()) {
            blocks.back().push_back(Describe(item, LOAD_DLOAD));
        }
    }
    EXPECT_EQ(blocks,
              (std::vector<std::vector<std::string>>{{"E1 CENTRIF 1e+06", "E1 CENTRIF 2e+06"},
                                                     {"1 P1 5"},
                                                     {"2 GRAV 9810"},
                                                     {"E1 CENTRIF 3e+06"}}));
}

// Where the import reads the history as Abaqus documents it and ccx computes it otherwise, a
// note at the line (never a warning; a block's keyword line is the roundtrip tests' concern): a
// block of a perturbation step before a general step,
// the general step then left without support, and a gravity restated on its set in another
// direction.
TEST(StepLoadState, TheAbaqusReadingIsNotedAtTheLine) {
    ParsedDeck d;
    ASSERT_EQ(d.Parse(kTruss +
                      "*STEP\n*FREQUENCY\n4\n*BOUNDARY\n1, 1, 3\n*END STEP\n"             // 12-17
                      "*STEP\n*STATIC\n*DLOAD\nE1, GRAV, 9810., 0., 1., 0.\n*END STEP\n"  // 18-22
                      "*STEP\n*STATIC\n*DLOAD\nE1, GRAV, 9810., 1., 0., 0.\n*END STEP\n"),
              kDeckAccepted)
        << d.out;
    EXPECT_NE(d.out.find("this *BOUNDARY block of linear "
                         "perturbation step 1 belongs to that step alone, as Abaqus reads it; "
                         "CalculiX carries it on into the later general steps"),
              std::string::npos)
        << d.out;
    EXPECT_NE(d.out.find("     Note: deck.inp, line 18: step 2 holds no *BOUNDARY as Abaqus "
                         "reads it: those of linear perturbation step 1 belong to that step "
                         "alone, so this step has no support (CalculiX carries them into it)"),
              std::string::npos)
        << d.out;
    EXPECT_NE(d.out.find("     Note: deck.inp, line 26: this GRAV line replaces the one of step "
                         "2 on the elements both name, as Abaqus reads a body load given again; "
                         "CalculiX keeps both"),
              std::string::npos)
        << d.out;
    EXPECT_EQ(d.out.find("WARNING"), std::string::npos) << d.out;
}

// A linear perturbation step takes no loads of the steps before it, only their supports: the
// step history marks it OP=NEW for each load kind, whether it gives a block of the kind or none,
// so that a step's state (the placement's) holds its own loads alone; a support it does not
// restate goes on into it.
TEST(StepLoadState, APerturbationStepTakesNoEarlierLoads) {
    const std::string general =
        "*STEP\n*STATIC\n*BOUNDARY\n1, 1, 3\n*CLOAD\n3, 1, 1.\n*TEMPERATURE\n2, 50.\n"
        "*DLOAD\nE1, GRAV, 9810., 0., 1., 0.\n*END STEP\n";
    for (const char* perturbation :
         {"*STEP, PERTURBATION\n*STATIC\n", "*STEP\n*BUCKLE\n1\n", "*STEP\n*FREQUENCY\n2\n"}) {
        SCOPED_TRACE(perturbation);
        ParsedDeck d;
        ASSERT_EQ(d.Parse(kTruss + general + perturbation + "*CLOAD\n3, 2, 5.\n*END STEP\n"),
                  kDeckAccepted)
            << d.out;
        EXPECT_EQ(StepState(d, 2, LOAD_CLOAD), (std::vector<std::string>{"3 2 5"}));
        for (const int kind : {LOAD_DLOAD, LOAD_TEMPERATURE, LOAD_CFLUX, LOAD_DFLUX}) {
            EXPECT_EQ(StepState(d, 2, kind), std::vector<std::string>()) << kind;
        }
        EXPECT_EQ(StepState(d, 2, LOAD_BOUNDARY), (std::vector<std::string>{"1 1-3 0"}));
    }
}

// *BOUNDARY, OP=NEW in a step after the first on a rotation of a beam node: ccx may stop on it
// (its beam expansion ties the rotations by equations), Abaqus reads it; noted at the parameter
// OP. Not for translations alone, not in the first step, not on a node of no beam.
TEST(StepLoadState, OpNewOnABeamRotationIsNotedAtItsParameter) {
    const std::string beam =
        "*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 2., 0., 0.\n4, 3., 0., 0.\n"
        "*ELEMENT, TYPE=B31, ELSET=B\n1, 1, 2\n2, 2, 3\n*ELEMENT, TYPE=T3D2, ELSET=T\n3, 3, 4\n"
        "*NSET, NSET=ROOT\n1\n";
    const std::string first = "*STEP\n*STATIC\n*BOUNDARY\nROOT, 1, 6\n*END STEP\n";
    struct Case {
        const char* label;
        std::string deck;
        bool noted;
    };
    const Case cases[] = {
        {"a beam node's rotations",
         beam + first + "*STEP\n*FREQUENCY\n2\n*BOUNDARY, OP=NEW\nROOT, 1, 6\n*END STEP\n", true},
        {"a rotation in a second block of the step",
         beam + first +
             "*STEP\n*STATIC\n*BOUNDARY, OP=NEW\nROOT, 1, 3\n*BOUNDARY\n1, 4, 4\n"
             "*END STEP\n",
         true},
        {"translations alone",
         beam + first + "*STEP\n*STATIC\n*BOUNDARY, OP=NEW\nROOT, 1, 3\n*END STEP\n", false},
        {"the first step",
         beam + "*BOUNDARY\nROOT, 1, 6\n*STEP\n*STATIC\n*BOUNDARY, OP=NEW\nROOT, 1, 6\n"
                "*END STEP\n",
         false},
        {"a node of no beam",
         beam + first + "*STEP\n*STATIC\n*BOUNDARY, OP=NEW\nROOT, 1, 3\n4, 4, 6\n*END STEP\n",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ParsedDeck d;
        ASSERT_EQ(d.Parse(c.deck), kDeckAccepted) << d.out;
        // The line is the import's concern (the round-trip tests).
        const std::string note =
            "OP=NEW in step 2 holds a rotation of a beam node: the step "
            "holds the boundaries it gives, as Abaqus reads it; CalculiX ties";
        EXPECT_EQ(d.out.find(note) != std::string::npos, c.noted) << d.out;
        EXPECT_EQ(d.out.find("WARNING"), std::string::npos) << d.out;
    }
}
