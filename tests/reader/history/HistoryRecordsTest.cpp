/*
 * Checks the records that hold a deck's step history: one load line, a block of such lines, a
 * linear equation and a whole step. A load line is staged in its block's current item, and adding
 * it moves it to the block's list; finished blocks then go into a step beside parameters, OP=NEW
 * flags and model changes. FillItem and ExpectNewItem serve the block tests as a pair, one setting
 * the fields and the other expecting them back at their defaults, while FilledStep supplies the
 * copy and clear tests. The tests pin down what survives a reset, clear or copy, and what
 * out-of-range input yields.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "pelmor_api/errors/Invariant.h"
#include "reader/history/abrEquation.h"
#include "reader/history/abrLoadBC.h"
#include "reader/history/abrLoadBCKind.h"
#include "reader/history/abrStep.h"
#include "reader/records/ParameterText.h"
#include "reader/records/abrParameterId.h"

using namespace PelmorOrvia;

namespace {

// Every field of an item set to a value that differs from the new item's.
void FillItem(abrLoadItem& item, int id) {
    // The mixed case of "left_Edge" and the lower case of "p2" matter: the append test expects the
    // name back as "LEFT_EDGE" and the label unchanged. A field added to the item needs a
    // non-default value here and a check in ExpectNewItem, or a reset that forgets it goes
    // unnoticed.
    const double first[3] = {1.0, 2.0, 3.0};
    const double second[3] = {4.0, 5.0, 6.0};
    item.SetId(id);
    item.SetName("left_Edge");
    item.SetLabel("p2");
    item.SetDof(3);
    item.SetFirstDof(1);
    item.SetLastDof(6);
    item.SetMagnitude(2.5);
    item.SetPipeDiameter(0.1);
    item.SetZeroPressureHeight(7.0);
    item.SetReferenceHeight(8.0);
    item.SetDirection(first);
    item.SetSecondPoint(second);
    item.SetEndCondition("closedEnd");
    item.SetTemperature(300.0);
    item.SetFirstGradient(0.5);
    item.SetSecondGradient(0.25);
    item.SetCoefficient(12.0);
}

void ExpectNewItem(const abrLoadItem& item) {
    const abrLoadItem::Point zero{};
    EXPECT_EQ(item.Id(), 0);
    EXPECT_EQ(item.Name(), "");
    EXPECT_EQ(item.Label(), "");
    EXPECT_EQ(item.EndCondition(), "");
    EXPECT_EQ(item.Dof(), 0);
    EXPECT_EQ(item.FirstDof(), 0);
    EXPECT_EQ(item.LastDof(), 0);
    EXPECT_EQ(item.Magnitude(), 0.0);
    EXPECT_EQ(item.PipeDiameter(), 0.0);
    EXPECT_EQ(item.ZeroPressureHeight(), 0.0);
    EXPECT_EQ(item.ReferenceHeight(), 0.0);
    EXPECT_EQ(item.Direction(), zero);
    EXPECT_EQ(item.SecondPoint(), zero);
    EXPECT_EQ(item.Temperature(), 0.0);
    EXPECT_EQ(item.FirstGradient(), 0.0);
    EXPECT_EQ(item.SecondGradient(), 0.0);
    EXPECT_EQ(item.Coefficient(), 0.0);
}

TEST(abrLoadItem, SetNameUpperCasesTheNameAloneWhateverItsLength) {
    const struct {
        std::string given;
        std::string stored;
    } cases[] = {
        {"nset1", "NSET1"},
        {"Mixed_case-9.x", "MIXED_CASE-9.X"},
        {"caf\xc3\xa9", "CAF\xc3\xa9"},  // bytes outside a-z stay
        {std::string(300, 'a'), std::string(300, 'A')},
    };
    // The same text goes through three setters, so folding applied to the label or end condition
    // as well would show at once. The 300-character row would reveal a name cut to a shorter
    // length.
    for (const auto& c : cases) {
        abrLoadItem item;
        item.SetName(c.given);
        item.SetLabel(c.given);
        item.SetEndCondition(c.given);
        EXPECT_EQ(item.Name(), c.stored);
        EXPECT_EQ(item.Label(), c.given);
        EXPECT_EQ(item.EndCondition(), c.given);
    }
}

TEST(abrLoadBC, AddCurrentItemAppendsTheLineAndLeavesANewItem) {
    abrLoadBC block;
    EXPECT_EQ(block.GetKind(), 9999);
    EXPECT_EQ(block.InStep(), 1);
    ExpectNewItem(block.CurrentItem());

    FillItem(block.CurrentItem(), 17);
    block.AddCurrentItem();
    ExpectNewItem(block.CurrentItem());
    block.CurrentItem().SetId(18);
    block.AddCurrentItem();

    // Fatal on purpose, since ItemAt throws outside 0 to ItemCount() - 1 and the reads below would
    // then fail with an exception instead of a clear count.
    ASSERT_EQ(block.ItemCount(), 2);
    const abrLoadItem& first = block.ItemAt(0);
    EXPECT_EQ(first.Id(), 17);
    EXPECT_EQ(first.Name(), "LEFT_EDGE");
    EXPECT_EQ(first.Label(), "p2");
    EXPECT_EQ(first.LastDof(), 6);
    EXPECT_EQ(first.SecondPoint(), (abrLoadItem::Point{4.0, 5.0, 6.0}));
    EXPECT_EQ(first.EndCondition(), "closedEnd");
    EXPECT_EQ(first.Coefficient(), 12.0);
    EXPECT_EQ(block.ItemAt(1).Id(), 18);
    EXPECT_EQ(block.ItemAt(1).Name(), "");

    EXPECT_THROW(block.ItemAt(2), Pelmor::Invariant);
    EXPECT_THROW(block.ItemAt(-1), Pelmor::Invariant);
}

TEST(abrLoadBC, ResetKeepsKindAndInStepFlagAndDropsTheRest) {
    abrLoadBC block;
    block.SetKind(LOAD_CLOAD);
    // A new block has the flag at 1, so 0 is the value that tells a kept flag from one put back to
    // its default.
    block.SetInStep(0);
    block.Parameters().Add(PARAM_OP, abrParameterValue::OfText("NEW"));
    for (int id = 1; id <= 3; ++id) {
        block.CurrentItem().SetId(id);
        block.AddCurrentItem();
    }
    // Item 4 is staged but not added: the copy must therefore report 3 items and still carry id 4
    // in its current item, and Reset has a full staged item to wipe.
    FillItem(block.CurrentItem(), 4);
    block.AddValue(1.0, 1);

    const abrLoadBC copy(block);
    EXPECT_EQ(copy.ItemCount(), 3);
    EXPECT_EQ(copy.CurrentItem().Id(), 4);
    EXPECT_EQ(copy.InStep(), 0);

    block.Reset();
    EXPECT_EQ(block.GetKind(), LOAD_CLOAD);
    EXPECT_EQ(block.InStep(), 0);
    EXPECT_EQ(block.ItemCount(), 0);
    EXPECT_EQ(block.Parameters().Count(), 0);
    EXPECT_TRUE(block.Values().empty());
    ExpectNewItem(block.CurrentItem());

    // A block reset through its base keeps its kind too.
    abrData& asData = block;
    block.SetKind(LOAD_DLOAD);
    asData.Reset();
    EXPECT_EQ(block.GetKind(), LOAD_DLOAD);
}

TEST(abrEquation, AddTermKeepsTermsOnNodesWithAHeldDofAndFaultsTheOthers) {
    const struct {
        int node;
        int dof;
        bool kept;
    } cases[] = {
        {0, 1, false},  {-3, 2, false}, {5, 0, false}, {5, 7, false}, {5, -1, false},
        {5, 12, false}, {1, 1, true},   {5, 6, true},  {5, 11, true},
    };
    for (const auto& c : cases) {
        abrEquation equation;
        equation.AddTerm(c.node, c.dof, -1.0);
        EXPECT_EQ(equation.TermCount(), c.kept ? 1 : 0) << c.node << ", " << c.dof;
        EXPECT_EQ(equation.Fault().empty(), c.kept) << c.node << ", " << c.dof;
        // A refused term still counts as content. An equation whose sole term was refused has
        // TermCount() 0 yet is not empty, so the two must not be used interchangeably.
        EXPECT_FALSE(equation.IsEmpty());
    }

    // Of the four terms, (5, 6) and (9, 2) are kept, which shows that a fault does not stop later
    // good terms. Both (5, 7) and (0, 2) are refused, and the message remains that of degree of
    // freedom 7.
    abrEquation equation;
    equation.AddTerm(5, 6, -1.0);
    equation.AddTerm(5, 7, 2.0);
    equation.AddTerm(9, 2, 0.5);
    equation.AddTerm(0, 2, 0.5);
    ASSERT_EQ(equation.TermCount(), 2);
    EXPECT_EQ(equation.Terms()[0].node, 5);
    EXPECT_EQ(equation.Terms()[0].dof, 6);
    EXPECT_EQ(equation.Terms()[0].coefficient, -1.0);
    EXPECT_EQ(equation.Terms()[1].node, 9);
    // The first fault stays.
    EXPECT_EQ(equation.Fault(),
              "a term names degree of freedom 7, which the host's equations do not hold (1 to 6 "
              "and 11)");
    const abrEquation copy(equation);
    equation.Clear();
    EXPECT_EQ(equation.TermCount(), 0);
    EXPECT_TRUE(equation.IsEmpty());
    EXPECT_EQ(copy.TermCount(), 2);
    EXPECT_FALSE(copy.Fault().empty());
}

TEST(abrStep, OpNewFlagsSitInTheirSlotsAndIgnoreOtherKinds) {
    const struct {
        int kind;
        int slot;  // -1: no flag
    } cases[] = {
        {LOAD_CLOAD, 0},       {LOAD_DLOAD, 1}, {LOAD_TEMPERATURE, 2},
        {LOAD_CFLUX, 3},       {LOAD_DFLUX, 4}, {LOAD_RADIATE, 5},
        {LOAD_BOUNDARY, 6},    {LOAD_CFILM, 7}, {LOAD_SFILM, 8},
        {LOAD_PRETENSION, -1}, {4000, -1},      {4011, -1},
    };
    for (const auto& c : cases) {
        // Each kind gets a fresh step, so at most one slot may be set. Setting a kind without a
        // slot must leave all nine bytes at 0, and reading it back gives 0.
        abrStep step;
        step.SetLoadOption(c.kind, 1);
        std::array<std::uint8_t, 9> expected{};
        // The guard keeps -1 from being cast to an unsigned index, which would write far outside
        // the array.
        if (c.slot >= 0) {
            expected[static_cast<std::size_t>(c.slot)] = 1;
        }
        EXPECT_EQ(step.LoadOptions(), expected) << c.kind;
        EXPECT_EQ(step.LoadOption(c.kind), c.slot >= 0 ? 1 : 0) << c.kind;
    }
}

// A step with a bit of everything: parameters, two load blocks, OP=NEW flags and the model
// changes of a contact-pair entry followed by two element entries.
abrStep FilledStep() {
    abrStep step;
    step.Parameters().Add(PARAM_PROCEDURE, abrParameterValue::OfText("STATIC"));
    step.Parameters().Add(PARAM_STEP_TIME_1, abrParameterValue::OfDouble(0.1));
    abrLoadBC block;
    block.SetKind(LOAD_CLOAD);
    block.CurrentItem().SetId(3);
    block.AddCurrentItem();
    step.AddLoadBC(block);
    // The step must own a copy of the block by now, because this reset empties the local one and
    // the copy test still expects item 3 in the step's first block. Reset keeps the kind, hence
    // the SetKind that follows.
    block.Reset();
    block.SetKind(LOAD_BOUNDARY);
    step.AddLoadBC(std::move(block));
    step.SetLoadOption(LOAD_CLOAD, 1);
    step.SetLoadOption(LOAD_SFILM, 1);

    // The entries are stored as flat lists, not one record each. The types become {1, 0, 0}, but
    // the remove bits and texts hold only the two element entries, so bit 0 belongs to type index
    // 1. The ids run together as {3, 1, 2, 7} with counts {3, 1}: the second element entry starts
    // at offset 3.
    step.MarkModelChange();
    step.AddModelChangeType(1);
    step.AddModelChangeContactPair("SLAVE", "MASTER");
    step.AddModelChangeType(0);
    step.AddModelChangeRemoveBit(true);
    step.AddModelChangeText("NONE");
    step.AddModelChangeIds({3, 1, 2});
    step.AddModelChangeType(0);
    step.AddModelChangeRemoveBit(false);
    step.AddModelChangeText("WITHSTRAIN");
    step.AddModelChangeIds({7});
    return step;
}

TEST(abrStep, ACopyAnswersAsItsSource) {
    const abrStep source = FilledStep();
    const abrStep copy(source);

    EXPECT_EQ(ParameterText(copy.Parameters(), PARAM_PROCEDURE), "STATIC");
    ASSERT_EQ(copy.LoadBCCount(), 2);
    EXPECT_EQ(copy.LoadBCAt(0)->GetKind(), LOAD_CLOAD);
    EXPECT_EQ(copy.LoadBCAt(0)->ItemAt(0).Id(), 3);
    EXPECT_EQ(copy.LoadBCAt(1)->GetKind(), LOAD_BOUNDARY);
    // An index outside the list gives a null pointer here, unlike abrLoadBC::ItemAt, which throws.
    EXPECT_EQ(copy.LoadBCAt(2), nullptr);
    EXPECT_EQ(copy.LoadBCAt(-1), nullptr);
    EXPECT_EQ(copy.LoadOptions(), source.LoadOptions());
    EXPECT_EQ(copy.LoadOption(LOAD_SFILM), 1);
    EXPECT_EQ(copy.LoadOption(LOAD_DLOAD), 0);

    EXPECT_TRUE(copy.HasModelChange());
    EXPECT_EQ(copy.ModelChangeTypes(), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(copy.ModelChangeContactPairs(), (std::vector<std::string>{"SLAVE", "MASTER"}));
    EXPECT_EQ(copy.ModelChangeRemoveBits(), (std::vector<bool>{true, false}));
    EXPECT_EQ(copy.ModelChangeTexts(), (std::vector<std::string>{"NONE", "WITHSTRAIN"}));
    EXPECT_EQ(copy.ModelChangeIds(), (std::vector<int>{3, 1, 2, 7}));
    EXPECT_EQ(copy.ModelChangeIdCounts(), (std::vector<int>{3, 1}));
    EXPECT_EQ(copy.LastModelChangeType(), 0);
}

TEST(abrStep, ClearModelChangesKeepsTheRestAndClearEmptiesEverything) {
    abrStep step = FilledStep();
    step.ClearModelChanges();
    EXPECT_FALSE(step.HasModelChange());
    EXPECT_TRUE(step.ModelChangeTypes().empty());
    EXPECT_TRUE(step.ModelChangeContactPairs().empty());
    EXPECT_TRUE(step.ModelChangeRemoveBits().empty());
    EXPECT_TRUE(step.ModelChangeTexts().empty());
    EXPECT_TRUE(step.ModelChangeIds().empty());
    EXPECT_TRUE(step.ModelChangeIdCounts().empty());
    // 0 is also the type of an element entry, so this result alone cannot tell "no entries" from
    // "last entry is an element one"; HasModelChange or the type list can.
    EXPECT_EQ(step.LastModelChangeType(), 0);
    EXPECT_EQ(step.LoadBCCount(), 2);
    EXPECT_EQ(step.LoadOption(LOAD_CLOAD), 1);
    EXPECT_EQ(step.Parameters().Count(), 2);

    // Filled again because the model changes are already gone; otherwise the last two checks would
    // pass even if Clear left them alone.
    step = FilledStep();
    step.Clear();
    EXPECT_EQ(step.LoadBCCount(), 0);
    EXPECT_EQ(step.Parameters().Count(), 0);
    EXPECT_EQ(step.LoadOptions(), (std::array<std::uint8_t, 9>{}));
    EXPECT_FALSE(step.HasModelChange());
    EXPECT_TRUE(step.ModelChangeIds().empty());
}

TEST(abrStep, LastModelChangeTypeFollowsTheLastEntry) {
    // MarkModelChange is not called here: the last type comes from the entries added, whether or
    // not the step is marked. Going from 1 back to 0 rules out an answer that sticks at the
    // highest type seen.
    abrStep step;
    EXPECT_EQ(step.LastModelChangeType(), 0);
    step.AddModelChangeType(1);
    EXPECT_EQ(step.LastModelChangeType(), 1);
    step.AddModelChangeType(0);
    EXPECT_EQ(step.LastModelChangeType(), 0);
}

}  // namespace
