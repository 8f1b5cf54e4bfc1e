/*
 * Feeds abrHistory the way a deck parser would, through the ParsedHistory helper or by direct
 * calls, and checks what the steps, amplitudes, equations and pretension lists then hold. Data is
 * gathered in work objects, and a closing call such as EndStep, AddAmplitude or AddEquation stores
 * the work object and leaves it empty for the next one. Most step queries count from 1, while
 * Steps() and Equations() are plain vectors counted from 0. Queries also move the reference that
 * LastModelChangeType reads, so their order matters where that value is checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ParsedHistory.h"
#include "reader/history/abrHistory.h"
#include "reader/history/abrLoadBCKind.h"
#include "reader/interactions/abrSurfaceList.h"
#include "reader/records/ParameterText.h"
#include "reader/records/abrParameterId.h"

using namespace PelmorOrvia;

namespace {

// Several tests give a value in lower case and read it back through ParameterText in upper case
// ("first" as "FIRST"), so the expectations on names are written in upper case.
abrParameterValue Text(const char* text) {
    return abrParameterValue::OfText(text);
}

// Every field of an item, one line.
std::string Fields(const abrLoadItem& item) {
    // Comparing whole items as one string also catches a setter that writes a field it should
    // leave alone. The stream keeps its default six significant digits, so test values must differ
    // within those digits to be told apart.
    std::ostringstream out;
    out << item.Id() << "|" << item.Name() << "|" << item.Label() << "|" << item.Dof() << "|"
        << item.FirstDof() << "|" << item.LastDof() << "|" << item.Magnitude() << "|"
        << item.PipeDiameter() << "|" << item.ZeroPressureHeight() << "|" << item.ReferenceHeight()
        << "|" << item.Direction()[0] << "," << item.Direction()[1] << "," << item.Direction()[2]
        << "|" << item.SecondPoint()[0] << "," << item.SecondPoint()[1] << ","
        << item.SecondPoint()[2] << "|" << item.EndCondition() << "|" << item.Temperature() << "|"
        << item.FirstGradient() << "|" << item.SecondGradient() << "|" << item.Coefficient();
    return out.str();
}

// Storage hangs on EndStep: blocks collect in the step being read and become visible in Steps()
// when it closes. The model data block therefore shares step one with the first load, and InStep()
// tells the two apart.
TEST(abrHistory, BlocksBeforeTheFirstEndStepLandInStepOneAndBlocksAfterTheLastNowhere) {
    ParsedHistory deck;
    deck.Boundary(0, 1, 1, 3, 0.0);  // model data
    deck.Step();
    deck.Procedure("STATIC");
    deck.Cload(2, 3, -10.0);
    deck.history.EndStep();
    deck.Step();
    deck.Cload(3, 1, 5.0);
    deck.history.EndStep();
    // This load and the element change after it go into a step that no EndStep closes, so the
    // count stays 2 and step two keeps its single load.
    deck.Cload(4, 1, 7.0);  // after the last *END STEP
    deck.ElementChange(nullptr, {1});

    abrHistory& history = deck.history;
    ASSERT_EQ(history.StepCount(), 2);
    const abrStep& first = history.Steps()[0];
    ASSERT_EQ(first.LoadBCCount(), 2);
    EXPECT_EQ(first.LoadBCAt(0)->GetKind(), LOAD_BOUNDARY);
    EXPECT_EQ(first.LoadBCAt(0)->InStep(), 0);
    EXPECT_EQ(first.LoadBCAt(0)->ItemAt(0).LastDof(), 3);
    EXPECT_EQ(first.LoadBCAt(1)->GetKind(), LOAD_CLOAD);
    EXPECT_EQ(first.LoadBCAt(1)->InStep(), 1);
    EXPECT_EQ(first.LoadBCAt(1)->ItemAt(0).Magnitude(), -10.0);
    ASSERT_EQ(history.Steps()[1].LoadBCCount(), 1);
    EXPECT_EQ(history.Steps()[1].LoadBCAt(0)->ItemAt(0).Id(), 3);
    // Step 2 exists but holds no model change, and step 3 does not exist; SelectStep answers false
    // for both, so its result alone cannot tell a missing step from one without model changes.
    EXPECT_FALSE(history.SelectStep(2));
    EXPECT_TRUE(history.GetModelChangeIds(2).empty());
    EXPECT_FALSE(history.SelectStep(3));

    // The work block is left empty for the next block, which starts inside a step whatever
    // the last block said; a dropped block the same.
    EXPECT_EQ(history.CurrentLoadBC().ItemCount(), 0);
    EXPECT_EQ(history.CurrentLoadBC().Parameters().Count(), 0);
    // The block is filled and marked as model data, then dropped instead of stored. ResetLoadBC
    // has to bring InStep() back to 1, or the next block would inherit the 0.
    history.SetItemDofOnNode(1, 1, 1.0);
    history.AddLoadItem();
    history.SetLoadBCInHistory(0);
    history.ResetLoadBC();
    EXPECT_EQ(history.CurrentLoadBC().InStep(), 1);
    EXPECT_EQ(history.CurrentLoadBC().ItemCount(), 0);

    ParsedHistory noEndStep;
    noEndStep.Step();
    noEndStep.Cload(2, 3, -10.0);
    // A step that was opened and given a load but not closed is not counted.
    EXPECT_EQ(noEndStep.history.StepCount(), 0);
    EXPECT_TRUE(noEndStep.history.Steps().empty());
}

// The step is given parameters, a load option and both kinds of model change first, so that a list
// left over from it would show in the next one.
TEST(abrHistory, EndStepStartsTheNextStepEmpty) {
    ParsedHistory deck;
    deck.Step({{PARAM_NAME, Text("first")}, {PARAM_INC, abrParameterValue::OfInt(50)}});
    deck.Procedure("STATIC", {{0.1, 1.0, 1e-5, 0.5}});
    deck.Cload(2, 3, -10.0, true);
    deck.ElementChange(nullptr, {3, 1, 2});
    deck.ContactPairChange("SLAVE", "MASTER");
    deck.history.EndStep();

    const abrStep& next = deck.history.CurrentStep();
    EXPECT_EQ(next.Parameters().Count(), 0);
    EXPECT_EQ(next.LoadBCCount(), 0);
    EXPECT_EQ(next.LoadOption(LOAD_CLOAD), 0);
    EXPECT_FALSE(next.HasModelChange());
    EXPECT_TRUE(next.ModelChangeTypes().empty());
    EXPECT_TRUE(next.ModelChangeIds().empty());
    EXPECT_TRUE(next.ModelChangeContactPairs().empty());
    EXPECT_TRUE(next.ModelChangeTexts().empty());
    // Contact pair changes have type 1 and element changes type 0. The last change of the closed
    // step was a contact pair, so a 0 here shows that the new step is being read; 0 is also the
    // answer when there are no changes.
    EXPECT_EQ(deck.history.LastModelChangeType(), 0);

    // Emptying the work step must leave the stored one whole, which this half checks; the ids keep
    // the order 3, 1, 2 in which they were given.
    const abrStep& stored = deck.history.Steps()[0];
    EXPECT_EQ(ParameterText(stored.Parameters(), PARAM_NAME), "FIRST");
    EXPECT_EQ(stored.LoadOption(LOAD_CLOAD), 1);
    EXPECT_EQ(stored.ModelChangeIds(), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(stored.ModelChangeContactPairs(), (std::vector<std::string>{"SLAVE", "MASTER"}));
}

// The rule differs by kind of data: the first row of times stays, while a later procedure keyword
// replaces the name. The placeholder UNKNOWN gives way to a real name but does not replace one.
TEST(abrHistory, ProcedureAndTimeDataKeepTheFirstValueOfAStep) {
    ParsedHistory deck;
    deck.Procedure("STATIC");  // outside a step: nothing
    EXPECT_EQ(deck.history.CurrentStep().Parameters().Count(), 0);
    deck.Step();
    deck.Procedure("STATIC", {{0.1, 1.0, 1e-5, 0.5}, {2.0, 3.0, 4.0, 5.0}});
    deck.Procedure("FREQ");  // a second procedure keyword overwrites the name
    deck.history.EndStep();
    deck.Step();
    deck.Step();  // the placeholder is not added twice, nor does it replace a name
    deck.Procedure("HEAT TRANSFER");
    deck.history.SetStepProcedure("UNKNOWN");
    deck.history.EndStep();
    deck.Step();
    // Values of -77777 are stored and handed back unchanged next to the given 2.0, not turned into
    // the zeros that a step without time data returns.
    deck.Procedure("BUCKLE", {{-77777.0, 2.0, -77777.0, -77777.0}});
    deck.history.EndStep();
    deck.history.EndStep();  // a step without *STEP: no placeholder

    abrHistory& history = deck.history;
    ASSERT_EQ(history.StepCount(), 4);
    EXPECT_EQ(ParameterText(history.Steps()[0].Parameters(), PARAM_PROCEDURE), "FREQ");
    // One procedure entry and four times make five: FREQ took the place of STATIC instead of being
    // added, and the second row of times added nothing.
    EXPECT_EQ(history.Steps()[0].Parameters().Count(), 5);

    // Step 2 has a procedure but no times, and step 4 was closed without being opened; both still
    // return four zeros, so a caller can index the four values for a step that exists.
    const struct {
        int step;
        const char* procedure;
        std::vector<double> times;
    } cases[] = {
        {1, "FREQ", {0.1, 1.0, 1e-5, 0.5}},
        {2, "HEAT TRANSFER", {0.0, 0.0, 0.0, 0.0}},
        {3, "BUCKLE", {-77777.0, 2.0, -77777.0, -77777.0}},
        {4, "UNKNOWN", {0.0, 0.0, 0.0, 0.0}},
    };
    for (const auto& c : cases) {
        std::string procedure = "untouched";
        EXPECT_EQ(history.StepProcedure(c.step, procedure), 0) << c.step;
        EXPECT_EQ(procedure, c.procedure) << c.step;
        EXPECT_EQ(history.StepTimeValues(c.step), c.times) << c.step;
    }
    // With four steps stored, 5 is the first number past the end. StepProcedure returns 1 for
    // failure and leaves the caller's string alone, while the times come back as an empty list
    // rather than four zeros.
    for (int outside : {0, 5, -1}) {
        std::string procedure = "untouched";
        EXPECT_EQ(history.StepProcedure(outside, procedure), 1) << outside;
        EXPECT_EQ(procedure, "untouched");
        EXPECT_TRUE(history.StepTimeValues(outside).empty()) << outside;
    }
}

// Covers the difference between a parameter that is missing, one that is present with the value
// zero, and a step that does not exist, which the queries report in different ways.
TEST(abrHistory, StepParameterQueries) {
    ParsedHistory deck;
    // NLGEOM is given as "yes" and again as "NO" in the same step; the first stays, and its lower
    // case still counts as yes, so step 1 reports true.
    deck.Step({{PARAM_NLGEOM, Text("yes")},
               {PARAM_INC, abrParameterValue::OfInt(200)},
               {PARAM_PERTURBATION, abrParameterValue::OfInt(1)},
               {PARAM_NLGEOM, Text("NO")}});  // a repeat: the first stays
    deck.history.EndStep();
    // PERTURBATION is present with the value 0 and must report false: the value decides, not the
    // presence of the parameter.
    deck.Step({{PARAM_NLGEOM, Text("NO")}, {PARAM_PERTURBATION, abrParameterValue::OfInt(0)}});
    deck.history.EndStep();
    deck.Step({{PARAM_INC, abrParameterValue::OfInt(0)}});
    deck.history.EndStep();

    abrHistory& history = deck.history;
    // StepIncrements gives -1 when INC is missing or the step is outside the range, which keeps
    // the real value 0 of step 3 distinct.
    const struct {
        int step;
        bool nlgeom;
        int increments;
        bool perturbation;
    } cases[] = {
        {1, true, 200, true},  {2, false, -1, false}, {3, false, 0, false},
        {0, false, -1, false}, {4, false, -1, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(history.StepNlgeom(c.step), c.nlgeom) << c.step;
        EXPECT_EQ(history.StepIncrements(c.step), c.increments) << c.step;
        EXPECT_EQ(history.StepIsPerturbation(c.step), c.perturbation) << c.step;
    }

    abrParameterValue value;
    // The result is 1 when found, 0 when the step exists without the parameter and -1 when there
    // is no such step. StepProcedure uses 0 for success, so the two return codes must not be mixed
    // up.
    EXPECT_EQ(history.GetStepParameter(PARAM_INC, value, 1), 1);
    EXPECT_EQ(value.intValue, 200);
    EXPECT_EQ(history.GetStepParameter(PARAM_INC, value, 2), 0);
    EXPECT_EQ(history.GetStepParameter(PARAM_INC, value, 4), -1);
    EXPECT_EQ(history.StepIntParameter(1, PARAM_INC), 200);
    // StepIntParameter falls back to 0 both for a missing parameter and for a missing step; a
    // caller who has to tell these apart needs GetStepParameter.
    EXPECT_EQ(history.StepIntParameter(2, PARAM_INC), 0);
    EXPECT_EQ(history.StepIntParameter(9, PARAM_INC), 0);
}

// The closing true of Cload asks for OP=NEW. It shows up twice, as the step's option for that load
// kind and as a parameter of the block, and neither may carry over into step two.
TEST(abrHistory, OpNewFlagsBelongToTheirStep) {
    ParsedHistory deck;
    deck.Step();
    deck.Cload(2, 1, 1.0, true);
    deck.history.SetStepLoadOption(LOAD_PRETENSION, 1);
    deck.history.EndStep();
    deck.Step();
    deck.Cload(2, 1, 1.0);
    deck.history.EndStep();

    const std::vector<abrStep>& steps = deck.history.Steps();
    EXPECT_EQ(steps[0].LoadOption(LOAD_CLOAD), 1);
    // The option was set to 1 for LOAD_PRETENSION above, yet it reads 0: the call is accepted for
    // this kind but has no effect.
    EXPECT_EQ(steps[0].LoadOption(LOAD_PRETENSION), 0);
    EXPECT_EQ(steps[1].LoadOption(LOAD_CLOAD), 0);
    EXPECT_EQ(ParameterText(steps[0].LoadBCAt(0)->Parameters(), PARAM_OP), "NEW");
    EXPECT_EQ(steps[1].LoadBCAt(0)->Parameters().Count(), 0);
}

// The second amplitude is built in several calls to show that values append until AddAmplitude
// closes it, and that nothing of the first amplitude is left in the work object.
TEST(abrHistory, EachAmplitudeKeepsItsOwnParametersAndNumbers) {
    ParsedHistory deck;
    abrHistory& history = deck.history;
    const double ramp[] = {0.0, 0.0, 1.0, 1.0};
    const double step[] = {0.0, 1.0};
    const double more[] = {2.0, 1.0};
    history.AddAmplitudeParameter(PARAM_NAME, Text("ramp"));
    history.AddAmplitudeValues(ramp, 4);
    history.AddAmplitude();
    history.AddAmplitudeParameter(PARAM_NAME, Text("step"));
    history.AddAmplitudeValues(step, 2);
    history.AddAmplitudeValues(more, 2);
    // A null array is passed over even though the count says 2, so the amplitude still ends with
    // the four values 0, 1, 2, 1.
    history.AddAmplitudeValues(nullptr, 2);
    history.AddAmplitude();

    ASSERT_EQ(history.Amplitudes().size(), 2u);
    EXPECT_EQ(ParameterText(history.Amplitudes()[0].Parameters(), PARAM_NAME), "RAMP");
    EXPECT_EQ(history.Amplitudes()[0].Values(), (std::vector<double>{0.0, 0.0, 1.0, 1.0}));
    EXPECT_EQ(ParameterText(history.Amplitudes()[1].Parameters(), PARAM_NAME), "STEP");
    EXPECT_EQ(history.Amplitudes()[1].Values(), (std::vector<double>{0.0, 1.0, 2.0, 1.0}));
    // Asks about a value that came with the second call, so the given marks have to grow together
    // with the values.
    EXPECT_EQ(history.Amplitudes()[1].IsGiven(3), 1);
    EXPECT_EQ(history.CurrentAmplitude().Parameters().Count(), 0);
    EXPECT_TRUE(history.CurrentAmplitude().Values().empty());
}

// Each case pairs one history setter with the same change written through the item's own setters.
// The pair is run on a fresh item, which shows what is written, and on a filled one, which shows
// what is left alone.
TEST(abrHistory, ItemSettersWriteTheirFieldsAndLeaveTheRest) {
    const double a[3] = {1.0, 2.0, 3.0};
    const double b[3] = {4.0, 5.0, 6.0};
    const struct {
        const char* name;
        std::function<void(abrHistory&)> set;
        std::function<void(abrLoadItem&)> expect;
    } cases[] = {
        {"LabelOnSet", [](abrHistory& h) { h.SetItemLabelOnSet("top", "p2", 1.5); },
         [](abrLoadItem& i) {
             // Set names are stored in upper case ("top" as "TOP"), while the load label "p2"
             // keeps the case it was given in.
             i.SetName("TOP");
             i.SetLabel("p2");
             i.SetMagnitude(1.5);
         }},
        {"LabelOnEntity", [](abrHistory& h) { h.SetItemLabelOnEntity(8, "GRAV", 9.81); },
         [](abrLoadItem& i) {
             i.SetId(8);
             i.SetLabel("GRAV");
             i.SetMagnitude(9.81);
         }},
        {"DofOnSet", [](abrHistory& h) { h.SetItemDofOnSet("nall", 5, 2.0); },
         [](abrLoadItem& i) {
             i.SetName("NALL");
             i.SetDof(5);
             i.SetMagnitude(2.0);
         }},
        {"DofOnNode", [](abrHistory& h) { h.SetItemDofOnNode(3, 2, -1.0); },
         [](abrLoadItem& i) {
             i.SetId(3);
             i.SetDof(2);
             i.SetMagnitude(-1.0);
         }},
        {"DofRangeOnSet", [](abrHistory& h) { h.SetItemDofRangeOnSet("fix", 1, 6, 0.0); },
         [](abrLoadItem& i) {
             i.SetName("FIX");
             // A range fills FirstDof and LastDof and leaves Dof alone; the setters for a single
             // degree of freedom do the reverse.
             i.SetFirstDof(1);
             i.SetLastDof(6);
             // Zero is a real value here: over the filled item the magnitude must go from 42 to 0,
             // not be taken as not given.
             i.SetMagnitude(0.0);
         }},
        {"DofRangeOnNode", [](abrHistory& h) { h.SetItemDofRangeOnNode(9, 1, 2, 0.5); },
         [](abrLoadItem& i) {
             i.SetId(9);
             i.SetFirstDof(1);
             i.SetLastDof(2);
             i.SetMagnitude(0.5);
         }},
        {"TemperatureOnSet", [](abrHistory& h) { h.SetItemTemperatureOnSet("hot", 300.0); },
         [](abrLoadItem& i) {
             i.SetName("HOT");
             // The temperature has its own field, so over the filled item the magnitude stays 42.
             i.SetTemperature(300.0);
         }},
        {"TemperatureOnNode", [](abrHistory& h) { h.SetItemTemperatureOnNode(4, 20.0); },
         [](abrLoadItem& i) {
             i.SetId(4);
             i.SetTemperature(20.0);
         }},
        {"GradientsOnSet", [](abrHistory& h) { h.SetItemGradientsOnSet("shell", 10.0, 1.0, 2.0); },
         [](abrLoadItem& i) {
             i.SetName("SHELL");
             i.SetTemperature(10.0);
             i.SetFirstGradient(1.0);
             i.SetSecondGradient(2.0);
         }},
        {"GradientsOnNode", [](abrHistory& h) { h.SetItemGradientsOnNode(6, 11.0, 3.0, 4.0); },
         [](abrLoadItem& i) {
             i.SetId(6);
             i.SetTemperature(11.0);
             i.SetFirstGradient(3.0);
             i.SetSecondGradient(4.0);
         }},
        {"SinkOnSet", [](abrHistory& h) { h.SetItemSinkOnSet("skin", 290.0, 12.0, "F3"); },
         [](abrLoadItem& i) {
             i.SetName("SKIN");
             // The setter takes the temperature, the coefficient and then the label; the distinct
             // values 290, 12 and "F3" would show two arguments swapped.
             i.SetLabel("F3");
             i.SetTemperature(290.0);
             i.SetCoefficient(12.0);
         }},
        {"SinkOnEntity", [](abrHistory& h) { h.SetItemSinkOnEntity(7, 280.0, 0.8, "R1"); },
         [](abrLoadItem& i) {
             i.SetId(7);
             i.SetLabel("R1");
             i.SetTemperature(280.0);
             i.SetCoefficient(0.8);
         }},
        {"PipePressure", [](abrHistory& h) { h.SetItemPipePressure(0.2, "closedEnd"); },
         [](abrLoadItem& i) {
             i.SetPipeDiameter(0.2);
             i.SetEndCondition("closedEnd");
         }},
        {"HydrostaticHeights", [](abrHistory& h) { h.SetItemHydrostaticHeights(5.0, 1.0); },
         [](abrLoadItem& i) {
             i.SetZeroPressureHeight(5.0);
             i.SetReferenceHeight(1.0);
         }},
        {"Direction", [&a](abrHistory& h) { h.SetItemDirection(a); },
         [&a](abrLoadItem& i) { i.SetDirection(a); }},
        {"Axis", [&a, &b](abrHistory& h) { h.SetItemAxis(a, b); },
         [&a, &b](abrLoadItem& i) {
             // The first point of an axis shares the Direction field with SetItemDirection, and
             // the second point has a field of its own.
             i.SetDirection(a);
             i.SetSecondPoint(b);
         }},
    };
    for (const auto& c : cases) {
        ParsedHistory deck;
        c.set(deck.history);
        abrLoadItem expected;
        c.expect(expected);
        EXPECT_EQ(Fields(deck.history.CurrentLoadBC().CurrentItem()), Fields(expected)) << c.name;

        // Over an item that another setter filled, only the setter's fields change.
        ParsedHistory over;
        // For the DofOnNode case, for example, the item starts as id 99, label OLD, magnitude 42
        // and ends as id 3, dof 2, magnitude -1, with the label OLD still there.
        over.history.SetItemLabelOnEntity(99, "OLD", 42.0);
        c.set(over.history);
        over.history.AddLoadItem();
        abrLoadItem before;
        before.SetId(99);
        before.SetLabel("OLD");
        before.SetMagnitude(42.0);
        c.expect(before);
        EXPECT_EQ(Fields(over.history.CurrentLoadBC().ItemAt(0)), Fields(before)) << c.name;
        // AddLoadItem must leave a default work item behind; otherwise OLD or 42 would leak into
        // the next data line through a setter that does not write those fields.
        EXPECT_EQ(Fields(over.history.CurrentLoadBC().CurrentItem()), Fields(abrLoadItem()));
    }
}

// An equation is kept when it has at least one term or a fault. Keeping the faulty ones matters,
// because a dropped constraint would otherwise go unnoticed by the code that reads the list.
TEST(abrHistory, AnEquationIsStoredWithATermOrAFault) {
    ParsedHistory deck;
    deck.Nodes({1, 2, 3, 7});
    deck.Nset("RIGHT", {7, 3, 2});
    abrHistory& history = deck.history;

    // With neither a term nor a fault there is nothing to store, so closing an empty equation is
    // harmless and leaves the count at 0.
    history.AddEquation();
    EXPECT_EQ(history.EquationCount(), 0);

    // Terms the host cannot hold: stored with its fault, so that the import names it.
    history.SetEquationLine(40);
    history.AddEquationTerm(0, 1, 1.0);
    // Degree of freedom 7 is out of range and gives no term either, but the fault checked below is
    // still the one about node 0: the first fault of an equation stays.
    history.AddEquationTerm(5, 7, 1.0);
    history.AddEquation();
    ASSERT_EQ(history.EquationCount(), 1);
    EXPECT_EQ(history.Equations()[0].TermCount(), 0);
    EXPECT_EQ(history.Equations()[0].Line(), 40);
    EXPECT_EQ(history.Equations()[0].Fault(), "a term names node 0, which is no node id");

    history.AddEquationSetTerms("NOSUCH", 1, 1.0);
    history.AddEquationTerm(1, 1, -1.0);
    history.AddEquation();
    ASSERT_EQ(history.EquationCount(), 2);
    EXPECT_EQ(history.Equations()[1].Fault(),
              "a term names node set NOSUCH, which the deck does not define");
    // No line was set for this equation, and the 40 of the one before it must not carry over.
    EXPECT_EQ(history.Equations()[1].Line(), 0);
    history.Clear();

    history.AddEquationTerm(1, 1, 1.0);
    history.AddEquationTerm(2, 1, -1.0);
    history.AddEquation();
    ASSERT_EQ(history.EquationCount(), 1);
    EXPECT_EQ(history.Equations()[0].TermCount(), 2);
    EXPECT_EQ(history.CurrentEquation().TermCount(), 0);

    // One direct term and one set term make four terms. Each node of the set gets the full -0.5,
    // not a share of it, and the five arguments' worth of bad calls that follow leave these terms
    // in place.
    history.AddEquationTerm(1, 2, 1.0);
    history.AddEquationSetTerms("RIGHT", 2, -0.5);
    history.AddEquationSetTerms("right", 2, 9.0);  // names are exact: a fault, no terms
    history.AddEquationSetTerms("MISSING", 2, 9.0);
    history.AddEquationSetTerms(nullptr, 2, 9.0);
    history.AddEquationSetTerms("RIGHT", 7, 9.0);  // dof out of range: no terms
    history.AddEquation();
    ASSERT_EQ(history.EquationCount(), 2);
    // Four bad calls were made after the good ones, and the message names the set of the first of
    // them, "right".
    EXPECT_EQ(history.Equations()[1].Fault(),
              "a term names node set right, which the deck does not define");

    // The lists start with a -1 of their own to show that GetEquationTerms appends to them; a
    // caller who reuses lists has to clear them first.
    std::vector<int> nodes = {-1};
    std::vector<int> dofs = {-1};
    std::vector<double> coefficients = {-1.0};
    EXPECT_EQ(history.GetEquationTerms(2, nodes, dofs, coefficients), 0);
    // The set was given as 7, 3, 2, but its terms come out in ascending node order 2, 3, 7, after
    // the direct term on node 1.
    EXPECT_EQ(nodes, (std::vector<int>{-1, 1, 2, 3, 7}));
    EXPECT_EQ(dofs, (std::vector<int>{-1, 2, 2, 2, 2}));
    EXPECT_EQ(coefficients, (std::vector<double>{-1.0, 1.0, -0.5, -0.5, -0.5}));

    // Equation numbers run from 1 to EquationCount(). Outside that range the result is -1 and the
    // caller's lists are left as they were.
    for (int outside : {0, history.EquationCount() + 1, -1}) {
        std::vector<int> n = {4};
        std::vector<int> d;
        std::vector<double> k;
        EXPECT_EQ(history.GetEquationTerms(outside, n, d, k), -1) << outside;
        EXPECT_EQ(n, (std::vector<int>{4}));
        EXPECT_TRUE(d.empty());
        EXPECT_TRUE(k.empty());
    }

    // Set terms only: an unknown set is stored as its fault, for the import to name.
    history.AddEquationSetTerms("MISSING", 1, 1.0);
    history.AddEquation();
    ASSERT_EQ(history.EquationCount(), 3);
    EXPECT_EQ(history.Equations()[2].TermCount(), 0);
    EXPECT_FALSE(history.Equations()[2].Fault().empty());
}

// The node ids are out of order and far apart, up to two thousand million, which still fits a
// 32-bit int; a lookup must not depend on the order of entry or on small ids.
TEST(abrHistory, PretensionNodesAndTheirFirstLoad) {
    ParsedHistory deck;
    abrHistory& history = deck.history;
    for (int node : {1000001, 5, 2000000000}) {
        history.AddPretensionNode(node);
    }
    history.AddPretensionLoad(5, 100.0, abrPretensionLoad::kFromCload);
    history.AddPretensionLoad(2000000000, 3.0, abrPretensionLoad::kFromBoundary);
    // This second load on node 5 is kept in the list, which ends with three entries, but the
    // search below still finds the earlier 100.0.
    history.AddPretensionLoad(5, 200.0, abrPretensionLoad::kFromBoundary);

    for (int node : {1000001, 5, 2000000000}) {
        EXPECT_TRUE(history.IsPretensionNode(node)) << node;
    }
    // The numbers next to registered ids (4 and 6 around 5, 1000000 below 1000001) catch a search
    // that stops at the nearest entry.
    for (int node : {0, -5, 4, 6, 1000000}) {
        EXPECT_FALSE(history.IsPretensionNode(node)) << node;
    }

    // A miss is told by node -1. The kind cannot tell it, since 0 also stands for a load from a
    // boundary, as the entry for node 2000000000 shows; node 1000001 is registered but has no
    // load, and is a miss too.
    const struct {
        int node;
        int found;
        double value;
        int kind;
    } cases[] = {
        {5, 5, 100.0, 1},
        {2000000000, 2000000000, 3.0, 0},
        {1000001, -1, 0.0, 0},
        {7, -1, 0.0, 0},
    };
    for (const auto& c : cases) {
        const abrPretensionLoad load = history.FindPretensionLoad(c.node);
        EXPECT_EQ(load.node, c.found) << c.node;
        EXPECT_EQ(load.value, c.value) << c.node;
        EXPECT_EQ(load.sourceKind, c.kind) << c.node;
    }
    EXPECT_EQ(history.PretensionNodes(), (std::vector<int>{1000001, 5, 2000000000}));
    EXPECT_EQ(history.PretensionLoads().size(), 3u);
}

// Step 1 removes elements 3, 1, 2; step 2 adds them back (with the text given, or not at all).
TEST(abrHistory, RemovedElementsAndTheirReactivation) {
    // The text must be exactly WITHSTRAIN to count as reactivation with strain; the same words
    // with a blank between them give 0.
    const struct {
        const char* laterAdd;  // null: no ADD in step 2
        int reactivation;
    } cases[] = {{"WITHSTRAIN", 1}, {"STRAIN FREE", 0}, {"WITH STRAIN", 0}, {nullptr, 0}};
    for (const auto& c : cases) {
        ParsedHistory deck;
        deck.Step();
        deck.ElementChange(nullptr, {3, 1, 2});
        deck.history.EndStep();
        deck.Step();
        if (c.laterAdd != nullptr) {
            deck.ElementChange(c.laterAdd, {2, 3, 1});
        }
        deck.history.EndStep();

        abrHistory& history = deck.history;
        const std::string label = c.laterAdd != nullptr ? c.laterAdd : "(none)";
        // The ids are passed in another order than the deck gave them, so matching ignores order.
        // The descending list would show if the query sorted the caller's copy in place.
        std::vector<int> ids = {3, 2, 1};
        EXPECT_TRUE(history.HasModelChangeRemove(1, ids)) << label;
        EXPECT_EQ(ids, (std::vector<int>{3, 2, 1})) << "the caller's list stays as it was";
        EXPECT_FALSE(history.HasModelChangeAdd(1, {1, 2, 3})) << label;
        // A part of the group does not match, and neither does a list of the right length with one
        // foreign id; the two sets have to be equal.
        EXPECT_FALSE(history.HasModelChangeRemove(1, {1, 2})) << label;
        EXPECT_FALSE(history.HasModelChangeRemove(1, {1, 2, 4})) << label;
        // The first argument counts steps from 0, unlike the Has queries, and the search begins in
        // the step after it: 0 passes over step 1 and reaches the ADD in step 2, 1 has no step
        // left, and -1 begins with step 1.
        EXPECT_EQ(history.ReactivationWithStrain(0, {1, 2, 3}), c.reactivation) << label;
        EXPECT_EQ(history.ReactivationWithStrain(1, {1, 2, 3}), 0) << label;
        EXPECT_EQ(history.ReactivationWithStrain(-1, {1, 2, 3}), c.reactivation) << label;
        EXPECT_EQ(history.HasModelChangeAdd(2, {3, 2, 1}), c.laterAdd != nullptr) << label;
        EXPECT_FALSE(history.HasModelChangeAdd(3, {1, 2, 3})) << label;
        EXPECT_FALSE(history.HasModelChangeRemove(0, {1, 2, 3})) << label;
    }
}

// Types, remove flags and texts have one entry per change of either kind, but id counts exist only
// for element changes. A walk that moved to the next count on a contact pair would compare the
// wrong ids.
TEST(abrHistory, TheMatchingWalkKeepsEachElementChangeOnItsOwnIds) {
    ParsedHistory deck;
    deck.Step();
    deck.ContactPairChange("s1", "m1");  // the action upper-cases; stored as given
    deck.ElementChange(nullptr, {10, 11});
    deck.ElementChange("WITHSTRAIN", {20});
    // A removal without ids still gets its count of 0, which keeps the later groups lined up with
    // their counts.
    deck.ElementChange(nullptr, {});
    deck.ContactPairChange("S2", "M2");
    deck.ElementChange("STRAIN FREE", {30, 31, 32});
    deck.history.EndStep();
    deck.Step();
    deck.history.EndStep();
    deck.Step();
    deck.ElementChange("STRAIN FREE", {20});
    deck.ElementChange("WITHSTRAIN", {20});  // a later match in the same step does not count
    deck.history.EndStep();

    abrHistory& history = deck.history;
    EXPECT_TRUE(history.SelectStep(1));
    EXPECT_FALSE(history.SelectStep(2));
    EXPECT_EQ(history.GetModelChangeTypes(1), (std::vector<int>{1, 0, 0, 0, 1, 0}));
    EXPECT_EQ(history.GetModelChangeIds(1), (std::vector<int>{10, 11, 20, 30, 31, 32}));
    // The counts cut the flat id list into groups: the last group begins at 2 + 1 + 0 = 3 and
    // takes 30, 31 and 32.
    EXPECT_EQ(history.GetModelChangeIdCounts(1), (std::vector<int>{2, 1, 0, 3}));
    EXPECT_EQ(history.GetModelChangeRemoveFlags(1),
              (std::vector<bool>{false, true, false, true, false, false}));
    EXPECT_EQ(history.GetModelChangeTexts(1),
              (std::vector<std::string>{"STRAIN FREE", "NONE", "WITHSTRAIN", "NONE", "STRAIN FREE",
                                        "STRAIN FREE"}));
    EXPECT_EQ(history.GetModelChangeContactPairs(1),
              (std::vector<std::string>{"s1", "m1", "S2", "M2"}));
    for (int outside : {0, 4}) {
        EXPECT_TRUE(history.GetModelChangeTypes(outside).empty());
        EXPECT_TRUE(history.GetModelChangeIds(outside).empty());
        EXPECT_TRUE(history.GetModelChangeIdCounts(outside).empty());
        EXPECT_TRUE(history.GetModelChangeRemoveFlags(outside).empty());
        EXPECT_TRUE(history.GetModelChangeTexts(outside).empty());
        EXPECT_TRUE(history.GetModelChangeContactPairs(outside).empty());
    }

    // The empty list matches the removal that had no ids. The list 10, 11, 20 runs across two
    // neighbouring groups and 30, 31 is part of one, so neither matches.
    const struct {
        std::vector<int> ids;
        bool added;
        bool removed;
    } cases[] = {
        {{11, 10}, false, true},     {{20}, true, false},          {{}, false, true},
        {{32, 30, 31}, true, false}, {{10, 11, 20}, false, false}, {{30, 31}, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(history.HasModelChangeAdd(1, c.ids), c.added) << c.ids.size();
        EXPECT_EQ(history.HasModelChangeRemove(1, c.ids), c.removed) << c.ids.size();
    }
    EXPECT_EQ(history.ReactivationWithStrain(0, {20}), 0);  // step 3's first ADD of 20
    // These ids are added in step 1 alone, and the search with 0 begins in step 2, so nothing is
    // found.
    EXPECT_EQ(history.ReactivationWithStrain(0, {30, 31, 32}), 0);
}

// A *MODEL CHANGE line with TYPE= but neither ADD nor REMOVE leaves an entry without a remove
// bit or a text: it matches neither ADD nor REMOVE, and nothing is read past the lists.
TEST(abrHistory, AnEntryWithoutRemoveBitMatchesNeitherAddNorRemove) {
    ParsedHistory deck;
    abrHistory& history = deck.history;
    const int ids[] = {5, 6};
    deck.Step();
    // The calls are made by hand because the helper's ElementChange also records a remove bit and
    // a text, which this entry has to lack.
    history.MarkModelChange();
    history.AddModelChangeType(0);
    history.StageModelChangeIds(2, ids);
    history.FlushModelChangeIds();
    history.EndStep();
    deck.Step();
    deck.ElementChange(nullptr, {5, 6});
    history.EndStep();
    deck.Step();
    history.MarkModelChange();
    history.AddModelChangeType(0);
    history.StageModelChangeIds(2, ids);
    history.FlushModelChangeIds();
    history.EndStep();

    EXPECT_TRUE(history.GetModelChangeRemoveFlags(1).empty());
    EXPECT_FALSE(history.HasModelChangeAdd(1, {5, 6}));
    EXPECT_FALSE(history.HasModelChangeRemove(1, {5, 6}));
    // The lists belong to their step, so the bit missing in step 1 does not shift the entry of
    // step 2, which matches as usual.
    EXPECT_TRUE(history.HasModelChangeRemove(2, {6, 5}));
    EXPECT_FALSE(history.HasModelChangeAdd(2, {5, 6}));
    // The search begins in step 3, whose ids are the same but whose entry has neither a remove bit
    // nor a text, so it does not count as an ADD.
    EXPECT_EQ(history.ReactivationWithStrain(1, {5, 6}), 0);
    EXPECT_EQ(history.ReactivationWithStrain(-1, {5, 6}), 0);

    // More types than counts: a block whose element ids were never flushed.
    ParsedHistory unflushed;
    unflushed.Step();
    unflushed.history.MarkModelChange();
    unflushed.history.AddModelChangeType(0);
    unflushed.history.AddModelChangeText("WITHSTRAIN");
    unflushed.history.AddModelChangeRemoveBit(false);
    unflushed.history.EndStep();
    // An empty list matches a flushed block with a count of 0, as the matching test above shows,
    // but not this entry, which has no count at all.
    EXPECT_FALSE(unflushed.history.HasModelChangeAdd(1, {}));
    EXPECT_EQ(unflushed.history.ReactivationWithStrain(-1, {}), 0);
}

// Ids may arrive over several data lines, so they are staged first; the flush writes them to the
// step with a single count and empties the staging list.
TEST(abrHistory, StagedIdsGoIntoTheStepAsOneGroup) {
    ParsedHistory deck;
    abrHistory& history = deck.history;
    const int first[] = {4, 2};
    const int second[] = {9};
    deck.Step();
    history.MarkModelChange();
    history.AddModelChangeType(0);
    history.StageModelChangeIds(2, first);
    history.StageModelChangeIds(1, second);
    // A count of zero, a negative count and a null array each stage nothing, which leaves the 4,
    // 2, 9 of the two good calls.
    history.StageModelChangeIds(0, second);
    history.StageModelChangeIds(-3, second);
    history.StageModelChangeIds(2, nullptr);
    EXPECT_EQ(history.StagedModelChangeIds(), (std::vector<int>{4, 2, 9}));
    history.FlushModelChangeIds();
    EXPECT_TRUE(history.StagedModelChangeIds().empty());
    history.EndStep();

    EXPECT_EQ(history.GetModelChangeIds(1), (std::vector<int>{4, 2, 9}));
    EXPECT_EQ(history.GetModelChangeIdCounts(1), (std::vector<int>{3}));
}

// Queries that take a step number also move the reference, even when their result is not used.
// Code that needs LastModelChangeType for the step being read has to ask before it queries a
// stored step.
TEST(abrHistory, TheCurrentStepReferenceFollowsTheQueries) {
    ParsedHistory deck;
    abrHistory& history = deck.history;
    deck.Step();
    deck.ContactPairChange("A", "B");
    EXPECT_EQ(history.LastModelChangeType(), 1);  // the step being read
    history.EndStep();
    // The new step has no model change yet, hence 0, although the step just closed ended with a
    // contact pair.
    EXPECT_EQ(history.LastModelChangeType(), 0);
    deck.Step();
    deck.ElementChange(nullptr, {1});
    history.EndStep();

    EXPECT_TRUE(history.SelectStep(1));
    EXPECT_EQ(history.LastModelChangeType(), 1);
    EXPECT_FALSE(history.SelectStep(7));  // out of range: the reference stays
    EXPECT_EQ(history.LastModelChangeType(), 1);
    // Called for its side effect: it moves the reference to step 2, whose last change is an
    // element change of type 0.
    history.StepNlgeom(2);
    EXPECT_EQ(history.LastModelChangeType(), 0);
    history.ReactivationWithStrain(-1, {99});  // walks to the last step
    EXPECT_EQ(history.LastModelChangeType(), 0);
    history.GetModelChangeTypes(1);
    EXPECT_EQ(history.LastModelChangeType(), 1);

    // EndStep brings it back to the step being read, and stored steps stay where they are.
    history.EndStep();
    // The reference stood on step 1 when EndStep ran. The step being read is the one that gets
    // stored, as a third step, and step 1 keeps its single contact pair entry.
    EXPECT_EQ(history.StepCount(), 3);
    EXPECT_EQ(history.LastModelChangeType(), 0);
    EXPECT_EQ(history.GetModelChangeTypes(1), (std::vector<int>{1}));
}

// Before Clear, amplitudes, equations and steps each have something stored and something half
// built, and ids are staged as well, so that a list or work object left out of the clearing would
// show.
TEST(abrHistory, ClearReleasesTheParsedHistoryAndKeepsTheReferences) {
    ParsedHistory deck;
    deck.Nodes({1, 2});
    deck.Nset("PAIR", {1, 2});
    abrHistory& history = deck.history;
    const double values[] = {0.0, 1.0};
    history.AddAmplitudeParameter(PARAM_NAME, Text("ramp"));
    history.AddAmplitudeValues(values, 2);
    history.AddAmplitude();
    history.AddAmplitudeParameter(PARAM_NAME, Text("half"));
    history.AddPretensionNode(2);
    history.AddPretensionLoad(2, 1.0, abrPretensionLoad::kFromCload);
    history.AddEquationSetTerms("PAIR", 1, 1.0);
    history.AddEquation();
    history.AddEquationTerm(1, 1, 1.0);
    deck.Step();
    deck.Cload(1, 1, 1.0);
    history.EndStep();
    deck.Step();
    deck.ElementChange(nullptr, {1});
    const int staged[] = {3};
    history.StageModelChangeIds(1, staged);
    // Asks for a stored step right before Clear removes it; the CurrentStep checks below would
    // show a reference that was left behind on it.
    history.SelectStep(1);

    history.Clear();
    EXPECT_EQ(history.StepCount(), 0);
    EXPECT_EQ(history.EquationCount(), 0);
    EXPECT_TRUE(history.Amplitudes().empty());
    EXPECT_TRUE(history.PretensionNodes().empty());
    EXPECT_TRUE(history.PretensionLoads().empty());
    EXPECT_FALSE(history.IsPretensionNode(2));
    EXPECT_EQ(history.FindPretensionLoad(2).node, -1);
    EXPECT_EQ(history.CurrentAmplitude().Parameters().Count(), 0);
    EXPECT_EQ(history.CurrentEquation().TermCount(), 0);
    EXPECT_EQ(history.CurrentStep().Parameters().Count(), 0);
    EXPECT_FALSE(history.CurrentStep().HasModelChange());
    EXPECT_TRUE(history.StagedModelChangeIds().empty());
    EXPECT_EQ(history.CurrentLoadBC().InStep(), 1);
    EXPECT_EQ(history.CurrentLoadBC().GetKind(), 9999);
    // Addresses are compared, not contents: the node, element and surface lists belong to the
    // helper, and the history must go on using the same objects after Clear.
    EXPECT_EQ(&history.NodePart(), &deck.nodes);
    EXPECT_EQ(&history.ElementList(), &deck.elements);
    EXPECT_EQ(&history.SurfaceList(), &deck.surfaces);

    // A cleared history fills as a new one: the node sets still resolve, steps land in step 1.
    history.AddEquationSetTerms("PAIR", 2, 1.0);
    history.AddEquation();
    EXPECT_EQ(history.EquationCount(), 1);
    deck.Step();
    deck.Cload(2, 2, 2.0);
    history.EndStep();
    // A single step with a single load shows that nothing read before Clear was carried into the
    // new history.
    ASSERT_EQ(history.StepCount(), 1);
    EXPECT_EQ(history.Steps()[0].LoadBCCount(), 1);
}

}  // namespace
