#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ParsedDeck.h"
#include "pelmor_api/base/Tolerance.h"
#include "reader/history/abrLoadBCKind.h"
#include "reader/parser/DeckParser.h"
#include "reader/records/ParameterText.h"
#include "reader/records/abrParameterId.h"

using namespace PelmorOrvia;

namespace {

const abrStep& StepAt(const ParsedDeck& deck, std::size_t index) {
    return deck.history.Steps().at(index);
}

// How many lines of the listing hold the text.
int Mentions(const std::string& out, const std::string& text) {
    int count = 0;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        count += line.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

TEST(HistoryKeywordActions, LoadsBeforeTheFirstStepAreSkippedOrKeptWithoutParameters) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*CLOAD, AMPLITUDE=A\n*CLOAD\n*DLOAD\n*DSLOAD\n*TEMPERATURE\n"
                         "*BOUNDARY, OP=NEW, AMPLITUDE=A\n*RADIATE, OP=NEW\n*FILM\n"
                         "*STEP\n*STATIC\n*CLOAD, OP=NEW\n*BOUNDARY, OP=new\n*END STEP\n"),
              kDeckAccepted);
    EXPECT_EQ(deck.Count("  ...Skipping *CLOAD Block - Not in History Data"), 1);
    EXPECT_EQ(deck.Count("  ...Skipping *DLOAD Block - not in History Data"), 1);
    EXPECT_EQ(deck.Count("  ...Skipping *DSLOAD Block - not in History Data"), 0);
    EXPECT_EQ(deck.Count("  ...Skipping *TEMPERATURE Block - Not in History Data"), 1);
    ASSERT_EQ(deck.history.StepCount(), 1);
    const std::vector<abrLoadBC>& loads = StepAt(deck, 0).Loads();
    // The model-data *BOUNDARY is gone: the step's OP=NEW takes it out, as the solver does.
    ASSERT_EQ(loads.size(), 4u);
    const int kinds[] = {LOAD_RADIATE, LOAD_SFILM, LOAD_CLOAD, LOAD_BOUNDARY};
    const int inStep[] = {0, 0, 1, 1};
    const int parameters[] = {0, 0, 1, 1};
    for (std::size_t i = 0; i < loads.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(loads[i].GetKind(), kinds[i]);
        EXPECT_EQ(loads[i].InStep(), inStep[i]);
        EXPECT_EQ(loads[i].Parameters().Count(), parameters[i]);
    }
    // OP=NEW inside the step, in any case; the model-data OP=NEW was ignored.
    EXPECT_EQ(StepAt(deck, 0).LoadOption(LOAD_CLOAD), 1);
    EXPECT_EQ(StepAt(deck, 0).LoadOption(LOAD_BOUNDARY), 1);
    EXPECT_EQ(StepAt(deck, 0).LoadOption(LOAD_RADIATE), 0);
    const SummaryCounters& n = deck.state.counters;
    EXPECT_EQ(n.loads, 3);  // *TEMPERATURE skipped, *RADIATE, *CLOAD
    EXPECT_EQ(n.cloads, 1);
    EXPECT_EQ(n.constraints, 3);
    EXPECT_EQ(n.steps, 1);
    EXPECT_EQ(deck.Count("  ...Done parsing *STATIC Line"), 1);
}

TEST(HistoryKeywordActions, StepsOpenAndCloseOnce) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*END STEP\n*STEP, NAME=First, INC=abc, NLGEOM\n*FREQUENCY, "
                         "EIGENSOLVER=lanczos\n*END STEP\n*END STEP\n*STEP, INC=50\n"
                         "*HEAT TRANSFER\n*END STEP\n"),
              kDeckRefused);  // INC=abc refuses its keyword line
    EXPECT_EQ(deck.Count("  ...ERROR : deck.inp, line 2: the number 'abc' is out of range or not "
                         "a number"),
              1)
        << deck.out;
    ASSERT_EQ(deck.history.StepCount(), 2);
    EXPECT_EQ(deck.state.counters.steps, 2);
    EXPECT_EQ(deck.Count("  ...Done parsing *END STEP Line"), 1);
    EXPECT_EQ(deck.Count("  ...Done parsing *STEP Line"), 1);
    std::string procedure;
    deck.history.StepProcedure(1, procedure);
    EXPECT_EQ(procedure, "FREQ");
    deck.history.StepProcedure(2, procedure);
    EXPECT_EQ(procedure, "HEAT TRANSFER");
    EXPECT_EQ(deck.history.StepIncrements(1), -1);  // not a number: never taken as 1
    EXPECT_EQ(deck.history.StepIncrements(2), 50);
    EXPECT_TRUE(deck.history.StepNlgeom(1));
    EXPECT_EQ(ParameterText(StepAt(deck, 0).Parameters(), PARAM_EIGENSOLVER), "LANCZOS");
}

// A block with a skipped line, or with a line that went to the pre-tension loads, keeps its other
// lines (they are loads of their own); the next block holds only its own lines.
TEST(HistoryKeywordActions, BlocksWithASkippedLineKeepTheirOtherLines) {
    ParsedDeck deck;
    const std::string written = deck.Written([&](KeywordActions& actions) {
        actions.StartOfDeck();
        actions.EndBlock(DeckBlock::Step);
        actions.Parameter(DeckBlock::Dload, PARAM_AMPLITUDE, "RAMP");
        deck.history.SetItemLabelOnEntity(1, "P", 5.0);  // what the line reader would add
        deck.history.AddLoadItem();
        deck.state.history.skippedLine = true;
        actions.EndBlock(DeckBlock::Dload);
        deck.history.SetItemLabelOnEntity(2, "P", 7.0);
        deck.history.AddLoadItem();
        actions.EndBlock(DeckBlock::Dload);
        actions.Parameter(DeckBlock::Cload, PARAM_OP, "NEW");
        deck.history.SetItemDofOnNode(3, 1, 1.0);
        deck.history.AddLoadItem();
        deck.state.history.pretensionLoad = true;
        actions.EndBlock(DeckBlock::Cload);
        deck.state.history.pretensionLoad = true;  // its only line went to the pre-tension loads
        actions.EndBlock(DeckBlock::Cload);
        actions.EndBlock(DeckBlock::EndStep);
    });
    EXPECT_EQ(written,
              "  ...Done parsing *STEP Line\n"
              "  ...Done parsing *DLOAD Block\n"
              "  ...Done parsing *CLOAD Block\n"
              "  ...Done parsing *END STEP Line\n");
    const std::vector<abrLoadBC>& loads = StepAt(deck, 0).Loads();
    ASSERT_EQ(loads.size(), 3u);
    ASSERT_EQ(loads[0].ItemCount(), 1);
    EXPECT_EQ(loads[0].ItemAt(0).Id(), 1);
    EXPECT_EQ(loads[0].Parameters().Count(), 1);
    ASSERT_EQ(loads[1].ItemCount(), 1);
    EXPECT_EQ(loads[1].ItemAt(0).Id(), 2);
    EXPECT_EQ(loads[1].Parameters().Count(), 0);
    EXPECT_EQ(loads[2].GetKind(), LOAD_CLOAD);
    ASSERT_EQ(loads[2].ItemCount(), 1);
    EXPECT_EQ(loads[2].ItemAt(0).Id(), 3);
    EXPECT_FALSE(deck.state.history.skippedLine);
    EXPECT_FALSE(deck.state.history.pretensionLoad);
    EXPECT_EQ(deck.state.counters.dloads, 2);
    EXPECT_EQ(deck.state.counters.cloads, 1);
}

// The summary counts a load block by what it holds: a *DLOAD whose only line was left out is no
// load of the summary, one with a line kept and one given without lines (OP=NEW alone) are.
TEST(HistoryKeywordActions, ABlockWhoseLinesAreAllLeftOutIsNoLoadOfTheSummary) {
    struct Case {
        const char* block;
        int dloads;
    };
    const Case cases[] = {
        {"*DLOAD\n1, P2, abc\n", 0},
        {"*DLOAD\n1, P2, abc\n1, P2, 5.\n", 1},
        {"*DLOAD, OP=NEW\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        ParsedDeck deck;
        deck.Parse(std::string("*STEP\n*STATIC\n") + c.block + "*END STEP\n");
        EXPECT_EQ(deck.state.counters.dloads, c.dloads) << deck.out;
        EXPECT_EQ(deck.state.counters.loads, c.dloads) << deck.out;
    }
}

TEST(HistoryKeywordActions, DsloadAndDloadShareTheirOnceLine) {
    const std::string notes =
        "  ...*DSLOAD with label P is imported as a pressure on the element faces of its surface "
        "(shell elements and solid faces alike).\n";
    ParsedDeck dsloadFirst;
    ASSERT_EQ(dsloadFirst.Parse("*STEP\n*DSLOAD\n*DLOAD\n*DSLOAD\n*END STEP\n"), kDeckAccepted);
    EXPECT_NE(dsloadFirst.out.find("  ...Done parsing *DSLOAD Block\n" + notes), std::string::npos);
    EXPECT_EQ(dsloadFirst.Count("  ...Done parsing *DSLOAD Block"), 1);
    EXPECT_EQ(dsloadFirst.Count("  ...Done parsing *DLOAD Block"), 0);
    EXPECT_EQ(dsloadFirst.state.counters.dloads, 3);
    ParsedDeck dloadFirst;
    ASSERT_EQ(dloadFirst.Parse("*STEP\n*DLOAD\n*DSLOAD\n*END STEP\n"), kDeckAccepted);
    EXPECT_EQ(dloadFirst.Count("  ...Done parsing *DLOAD Block"), 1);
    EXPECT_EQ(dloadFirst.out.find("*DSLOAD"), std::string::npos);
}

TEST(HistoryKeywordActions, TemperatureLines) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*TEMPERATURE\n1, 99\n*STEP\n*TEMPERATURE, BSTEP=3\n5, 100.\n"
                         "top, 20\n6, 10, 1\n7, 10, 1, 2\nnsb, 30, x, 4\n8,\n"
                         "1, 2, 3, 4, 5\n*END STEP\n"),
              kDeckAccepted);
    const std::vector<abrLoadBC>& loads = StepAt(deck, 0).Loads();
    ASSERT_EQ(loads.size(), 1u);  // the model-data block is skipped
    EXPECT_EQ(loads[0].GetKind(), LOAD_TEMPERATURE);
    abrParameterValue bstep;
    ASSERT_EQ(loads[0].Parameters().Get(PARAM_BSTEP, bstep), 1);
    EXPECT_EQ(bstep.intValue, 3);
    struct Item {
        int id;
        const char* set;
        double temperature, first, second;
    };
    const Item expected[] = {
        // "nsb, 30, x, 4" is left out: a gradient that is a word is never read as 0.
        {5, "", 100, 0, 0},
        {0, "TOP", 20, 0, 0},
        {6, "", 10, 1, 0},
        {7, "", 10, 1, 2},
        {8, "", 0, 0, 0},  // one field: a blank temperature is 0, as the solver
                           // reads it
        {1, "", 2, 3, 4},  // five fields: the first four read, the fifth named
    };
    ASSERT_EQ(loads[0].ItemCount(), static_cast<int>(std::size(expected)));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const abrLoadItem& item = loads[0].ItemAt(static_cast<int>(i));
        EXPECT_EQ(item.Id(), expected[i].id);
        EXPECT_EQ(item.Name(), expected[i].set);
        EXPECT_EQ(item.Temperature(), expected[i].temperature);
        EXPECT_EQ(item.FirstGradient(), expected[i].first);
        EXPECT_EQ(item.SecondGradient(), expected[i].second);
    }
    EXPECT_EQ(deck.state.counters.loads, 2);  // counted also when skipped
    EXPECT_EQ(deck.Count("  ...WARNING : deck.inp, line 11: *TEMPERATURE data line: field 3, 4, 5 "
                         "('3', '4', '5') is not read by the import"),
              1)
        << deck.out;
}

TEST(HistoryKeywordActions, ModelChanges) {
    ParsedDeck deck;
    ASSERT_EQ(
        deck.Parse("*CONTACT PAIR, INTERACTION=I\nsurfa, surfb\n*CONTACT PAIR, INTERACTION=I\n"
                   "c, d\n*STEP\n*MODEL CHANGE, TYPE=CONTACT PAIR, ADD\nsurfa, surfb\nlonely\n"
                   "*MODEL CHANGE, type=contact pair, REMOVE\nc, d\n"
                   "*MODEL CHANGE, TYPE=ELEMENT, ADD=withstrain\n1, 2, x, 3\n4\n"
                   "*END STEP\n"),
        kDeckAccepted);
    const abrStep& step = StepAt(deck, 0);
    EXPECT_TRUE(step.HasModelChange());
    EXPECT_EQ(step.ModelChangeTypes(), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(step.ModelChangeContactPairs(),
              (std::vector<std::string>{"SURFA", "SURFB", "C", "D"}));
    EXPECT_EQ(step.ModelChangeTexts(),
              (std::vector<std::string>{"STRAIN FREE", "NONE", "WITHSTRAIN"}));
    EXPECT_EQ(step.ModelChangeRemoveBits(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(step.ModelChangeIds(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(step.ModelChangeIdCounts(), (std::vector<int>{4}));
    EXPECT_EQ(deck.history.ReactivationWithStrain(-1, {1, 2, 3, 4}), 1);
}

// A model change without its lines, or a contact pair line without both surfaces, changes nothing
// (ccx refuses such contact pair changes): named at its line.
TEST(HistoryKeywordActions, ModelChangesThatNameNothingAreNamed) {
    for (const char* type : {"CONTACT PAIR", "ELEMENT"}) {
        SCOPED_TRACE(type);
        ParsedDeck deck;
        ASSERT_EQ(deck.Parse(std::string("*STEP\n*MODEL CHANGE, TYPE=") + type +
                             ", REMOVE\n*FREQUENCY\n10\n*END STEP\n"),
                  kDeckAccepted);
        const std::string what = std::string(type) == "ELEMENT" ? "element" : "contact pair";
        EXPECT_EQ(deck.Count("  ...WARNING : deck.inp, line 2: *MODEL CHANGE gives no " + what +
                             "; it changes nothing"),
                  1)
            << deck.out;
    }
    // A pair line with a surface blank or missing names no pair: named, the block's other pairs
    // stay.
    ParsedDeck blank;
    ASSERT_EQ(blank.Parse("*CONTACT PAIR, INTERACTION=I\nc, d\n*STEP\n*MODEL CHANGE, "
                          "TYPE=CONTACT PAIR, REMOVE\n, indf\nlonely\nc, d\n*END STEP\n"),
              kDeckAccepted);
    for (const char* line : {"5", "6"}) {
        EXPECT_EQ(blank.Count(std::string("  ...ERROR : deck.inp, line ") + line +
                              ": a contact pair line names two surfaces; one is blank or missing"),
                  1)
            << blank.out;
    }
    EXPECT_EQ(StepAt(blank, 0).ModelChangeContactPairs(), (std::vector<std::string>{"C", "D"}));
}

TEST(HistoryKeywordActions, InitialConditionsType) {
    const std::string onlyTemperature =
        "  ...WARNING: Only TYPE=TEMPERATURE is supported with *INITIAL CONDITIONS keyword.";
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*INITIAL CONDITIONS, TYPE=temperature\n*INITIAL CONDITIONS\n"),
              kDeckAccepted);
    EXPECT_EQ(deck.fields.skipInitialConditions, 0);  // no TYPE keeps the earlier choice
    ASSERT_EQ(deck.Parse("*INITIAL CONDITIONS, TYPE=TEMPERATURE\n"
                         "*INITIAL CONDITIONS, TYPE=STRESS\n*INITIAL CONDITIONS\n"),
              kDeckAccepted);
    EXPECT_EQ(deck.fields.skipInitialConditions, 1);
    EXPECT_EQ(deck.Count(onlyTemperature), 1);
    EXPECT_EQ(deck.Count("  ...WARNING: *INITIAL CONDITIONS, TYPE=STRESS is skipped. "), 1);
    EXPECT_EQ(deck.Count("  ...Done parsing *INITIAL CONDITIONS Line"), 1);
    EXPECT_EQ(deck.state.counters.initialConditions, 3);
    // A new parse forgets the earlier choice.
    ASSERT_EQ(deck.Parse("*INITIAL CONDITIONS\n"), kDeckAccepted);
    EXPECT_EQ(deck.fields.skipInitialConditions, 1);
}

// The host holds one initial temperature: a deck that gives nodes different ones (a later block's
// as well) keeps 0 and comes back starting there, each line's temperature named as a field not
// read, the earlier lines' too; one temperature on many lines is kept.
TEST(HistoryKeywordActions, DifferentInitialTemperaturesAreNamed) {
    ParsedDeck uneven;
    ASSERT_EQ(uneven.Parse("*INITIAL CONDITIONS, TYPE=TEMPERATURE\n1, 20.\n2, 0.\n"
                           "*INITIAL CONDITIONS, TYPE=TEMPERATURE\n3, 50.\n4, 20.\n"),
              kDeckAccepted);
    EXPECT_EQ(uneven.fields.initialTemperature, 0.0);
    for (const auto& [line, text] :
         {std::pair<int, const char*>{2, "20."}, {5, "50."}, {6, "20."}}) {
        EXPECT_EQ(uneven.Count("  ...WARNING : deck.inp, line " + std::to_string(line) +
                               ": *INITIAL CONDITIONS data line: field 2 ('" + text +
                               "') is not read by the import: the host holds one initial "
                               "temperature for every node, and the deck's lines give nodes "
                               "different ones: the model comes back starting at 0"),
                  1)
            << line << "\n"
            << uneven.out;
    }
    // A line at 0 starts as the model does: nothing of it is lost.
    EXPECT_EQ(uneven.out.find("deck.inp, line 3:"), std::string::npos) << uneven.out;
    EXPECT_EQ(uneven.listing.Fates().NotHeld(), 3);

    ParsedDeck even;
    ASSERT_EQ(even.Parse("*INITIAL CONDITIONS, TYPE=TEMPERATURE\n1, 20.\n2, 20.\n"), kDeckAccepted);
    EXPECT_EQ(even.fields.initialTemperature, 20.0);
    EXPECT_EQ(even.listing.Fates().NotHeld(), 0);
}

// Output requests: the pending set goes under the key of every group the lines asked for, and
// the request's kind (its keyword's form) is added to the step's when it asked for a group.
TEST(HistoryKeywordActions, OutputRequestSets) {
    struct Case {
        DeckBlock block;
        int setId;
        std::vector<OutputGroup> groups;
        std::vector<int> keys;  // the keys stored
        const char* kind;       // PRINT 1, FILE 2, OUTPUT 4
        int stepKinds;          // the step's kinds after the request
    };
    using G = OutputGroup;
    const Case cases[] = {
        {DeckBlock::NodeOutput, PARAM_NSET, {G::ReactionForce}, {217}, "1", 1},
        {DeckBlock::NodeOutput,
         PARAM_NSET,
         {G::Displacement, G::ReactionForce},
         {216, 217},
         "2",
         2},
        {DeckBlock::NodeOutput, PARAM_NSET, {G::Heat, G::Stress}, {218}, "4", 4},
        {DeckBlock::NodeOutput, PARAM_NSET, {G::Stress}, {}, "1", 0},
        {DeckBlock::ElementOutput, PARAM_ELSET, {G::Heat, G::Energy}, {214, 215}, "1", 1},
        {DeckBlock::ElementOutput, PARAM_ELSET, {G::Strain, G::Stress}, {212, 213}, "4", 4},
        {DeckBlock::ElementOutput, PARAM_ELSET, {G::Displacement}, {}, "2", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(DeckBlockName(c.block));
        ParsedDeck deck;
        deck.Written([&](KeywordActions& actions) {
            actions.StartOfDeck();
            actions.EndBlock(DeckBlock::Step);
            actions.Parameter(c.block, PARAM_OUTPUT_KIND, c.kind);
            actions.Parameter(c.block, PARAM_FREQUENCY, "abc");
            actions.Parameter(c.block, c.setId, "top");
            for (const G group : c.groups) {
                deck.state.history.MarkOutputGroup(group);
            }
            actions.EndBlock(c.block);
        });
        for (const int key : {212, 213, 214, 215, 216, 217, 218}) {
            const bool stored = std::find(c.keys.begin(), c.keys.end(), key) != c.keys.end();
            EXPECT_EQ(ParameterText(deck.history.CurrentStep().Parameters(), key),
                      stored ? "TOP" : "")
                << key;
        }
        abrParameterValue frequency;
        EXPECT_EQ(deck.history.CurrentStep().Parameters().Get(PARAM_FREQUENCY, frequency), 0);
        abrParameterValue kinds = abrParameterValue::OfInt(0);
        deck.history.CurrentStep().Parameters().Get(PARAM_OUTPUT_KIND, kinds);
        EXPECT_EQ(kinds.intValue, c.stepKinds);
        EXPECT_TRUE(deck.state.history.pendingNodeSet.empty());
        EXPECT_TRUE(deck.state.history.pendingElementSet.empty());
    }
}

TEST(HistoryKeywordActions, OutputRequestEndsClearWhatTheyUse) {
    ParsedDeck deck;
    const std::string written = deck.Written([&](KeywordActions& actions) {
        actions.StartOfDeck();
        actions.EndBlock(DeckBlock::Step);
        actions.Parameter(DeckBlock::ElementOutput, PARAM_OUTPUT_KIND, "2");
        actions.Parameter(DeckBlock::ElementOutput, PARAM_FREQUENCY, "5");
        actions.Parameter(DeckBlock::ElementOutput, PARAM_POSITION_OUTPUT, "nodes");
        deck.state.history.MarkOutputGroup(OutputGroup::Stress);
        deck.state.history.MarkOutputGroup(OutputGroup::Displacement);
        actions.EndBlock(DeckBlock::ElementOutput);
        actions.Parameter(DeckBlock::ContactOutput, PARAM_OUTPUT_KIND, "2");
        actions.Parameter(DeckBlock::ContactOutput, PARAM_MASTER, "m1");
        actions.Parameter(DeckBlock::ContactOutput, PARAM_SLAVE, "s1");
        actions.EndBlock(DeckBlock::ContactOutput);
        actions.Parameter(DeckBlock::NodeOutput, PARAM_OUTPUT_KIND, "2");
        actions.Parameter(DeckBlock::NodeOutput, PARAM_NSET, "n1");
        actions.EndBlock(DeckBlock::NodeOutput);  // the displacement group is still marked
    });
    EXPECT_EQ(written,
              "  ...Done parsing *STEP Line\n  ...Done parsing *EL FILE Line\n"
              "  ...Done parsing *CONTACT FILE Line\n  ...Done parsing *NODE FILE Line\n");
    const abrParameterList& step = deck.history.CurrentStep().Parameters();
    abrParameterValue frequency;
    ASSERT_EQ(step.Get(PARAM_FREQUENCY, frequency), 1);
    EXPECT_EQ(frequency.doubleValue, 5.0);
    EXPECT_EQ(ParameterText(step, PARAM_POSITION_OUTPUT), "NODES");
    EXPECT_EQ(ParameterText(step, PARAM_CONTACT_OUTPUT_NSET), "");
    EXPECT_EQ(ParameterText(step, PARAM_CONTACT_OUTPUT_MASTER), "M1");
    EXPECT_EQ(ParameterText(step, PARAM_CONTACT_OUTPUT_SLAVE), "S1");
    EXPECT_EQ(ParameterText(step, PARAM_NODE_OUTPUT_SET_DISPLACEMENT), "N1");
    EXPECT_TRUE(deck.state.history.outputGroups.none());
}

// An output request's "Done" line names the keyword the deck gave: *NODE PRINT is no *NODE FILE.
TEST(HistoryKeywordActions, OutputRequestDoneLineNamesItsKeyword) {
    for (const char* keyword : {"*NODE PRINT", "*NODE FILE", "*NODE OUTPUT", "*EL PRINT",
                                "*EL FILE", "*ELEMENT OUTPUT", "*CONTACT PRINT", "*CONTACT FILE"}) {
        SCOPED_TRACE(keyword);
        ParsedDeck deck;
        ASSERT_EQ(deck.Parse(std::string("*STEP\n*STATIC\n") + keyword + "\n*END STEP\n"),
                  kDeckAccepted);
        EXPECT_EQ(deck.Count(std::string("  ...Done parsing ") + keyword + " Line"), 1);
    }
}

// A second parse starts outside history data, whatever the first left open.
TEST(HistoryKeywordActions, SecondParseStartsOutsideHistoryData) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*STEP\n*CLOAD\n"), kDeckAccepted);
    EXPECT_TRUE(deck.state.history.stepOpen);
    ASSERT_EQ(deck.Parse("*CLOAD\n*END STEP\n"), kDeckAccepted);
    EXPECT_EQ(deck.Count("  ...Skipping *CLOAD Block - Not in History Data"), 1);
    EXPECT_EQ(deck.state.counters.steps, 0);
    EXPECT_FALSE(deck.state.history.inHistoryData);
}

// Each form of *CONTROLS the host's step control object holds is read into the step: its step
// control and selector, the field, the data line's values (a blank one unset).
TEST(HistoryKeywordActions, EachFormOfControlsIsHeldOnItsStep) {
    struct Case {
        const char* block;
        int stepControl;
        int selector;
        int field;
        std::vector<double> values;
    };
    const double u = kUnsetValue;
    const Case cases[] = {
        {"*CONTROLS, RESET\n", 0, 0, -1, {}},
        {"*CONTROLS, ANALYSIS=DISCONTINUOUS\n", 1, 0, -1, {}},
        {"*CONTROLS, PARAMETERS=TIME INCREMENTATION\n4, 8,\n", 2, 0, -1, {4, 8}},
        {"*CONTROLS, PARAMETERS=LINE SEARCH\n4, 1., 0.01, , 0.25\n",
         2,
         1,
         -1,
         {4, 1, 0.01, u, 0.25}},
        {"*CONTROLS, PARAMETERS=CONSTRAINTS\n", 2, 2, -1, {}},
        {"*CONTROLS, PARAMETERS=FIELD ,FIELD=ROTATION\n0.005, 0.01, , 2.5\n",
         2,
         3,
         8,
         {0.005, 0.01, u, 2.5}},
        {"*CONTROLS, PARAMETERS=FIELD\n0.005\n", 2, 3, 3, {0.005, u, u, u}},
        {"*CONTROLS ,TYPE=DIRECT CYCLIC\n5, 0.1, 0.2, 0.3, 0.4\n",
         3,
         0,
         -1,
         {5, 0.1, 0.2, 0.3, 0.4}},
        {"*CONTROLS ,TYPE=VCCT LINEAR SCALING\n0.9\n", 3, 1, -1, {0.9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        ParsedDeck deck;
        ASSERT_EQ(deck.Parse(std::string("*STEP\n*STATIC\n") + c.block + "*END STEP\n"),
                  kDeckAccepted);
        const abrStepControls& controls = StepAt(deck, 0).Controls();
        EXPECT_EQ(controls.line, 3);
        EXPECT_EQ(controls.stepControl, c.stepControl);
        EXPECT_EQ(controls.selector, c.selector);
        EXPECT_EQ(controls.field, c.field);
        EXPECT_EQ(controls.values, c.values);
        // Only PARAMETERS=FIELD without FIELD= is noted (held as the solver's GLOBAL).
        EXPECT_EQ(deck.Fated(Fate::kLeftOut) + deck.Fated(Fate::kRefused), 0) << deck.out;
    }
}

// What the host's object cannot hold is named, never held as something else: a second block in
// a step, a block outside a step, a form the import does not know, a count left to the solver's
// default, a second data line, a field past the form's values.
TEST(HistoryKeywordActions, ControlsTheHostCannotHoldAreNamed) {
    struct Case {
        const char* deck;
        const char* named;
        bool held;  // the step holds the first block
    };
    const Case cases[] = {
        {"*STEP\n*STATIC\n*CONTROLS, RESET\n*CONTROLS, PARAMETERS=CONSTRAINTS\n*END STEP\n",
         "line 4: *CONTROLS given again in step 1 (first at line 3)", true},
        {"*CONTROLS, RESET\n*STEP\n*STATIC\n*END STEP\n", "line 1: *CONTROLS stands outside a step",
         false},
        {"*STEP\n*STATIC\n*CONTROLS, PARAMETERS=LINE SEARCHES\n1\n*END STEP\n",
         "*CONTROLS gives no RESET, ANALYSIS=, PARAMETERS= or TYPE= of a form", false},
        {"*STEP\n*STATIC\n*CONTROLS, PARAMETERS=TIME INCREMENTATION\n, 8\n*END STEP\n",
         "line 3: *CONTROLS leaves I0 to the solver's default", false},
        {"*STEP\n*STATIC\n*CONTROLS, PARAMETERS=TIME INCREMENTATION\n4, 8\n5, 9\n*END STEP\n",
         "line 5: *CONTROLS data line: the host holds the first data line of the block", true},
        {"*STEP\n*STATIC\n*CONTROLS, PARAMETERS=TIME INCREMENTATION\n4, 8, 9\n*END STEP\n",
         "line 4: *CONTROLS data line: field 3 ('9') is not read by the import", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deck);
        ParsedDeck deck;
        ASSERT_EQ(deck.Parse(c.deck), kDeckAccepted);
        EXPECT_EQ(Mentions(deck.out, c.named), 1) << deck.out;
        ASSERT_EQ(deck.history.StepCount(), 1);
        EXPECT_EQ(StepAt(deck, 0).Controls().line != 0, c.held) << deck.out;
    }
}

}  // namespace
