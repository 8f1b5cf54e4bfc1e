#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ParsedDeck.h"
#include "reader/actions/HistoryDataLineReaders.h"
#include "reader/history/abrStep.h"
#include "reader/parser/DeckParser.h"
#include "reader/records/abrParameterId.h"

using namespace PelmorOrvia;

namespace {

// The items of every load block of the first step, in deck order.
std::vector<abrLoadItem> StepItems(const ParsedDeck& deck) {
    std::vector<abrLoadItem> items;
    if (deck.history.Steps().empty()) {
        return items;
    }
    for (const abrLoadBC& block : deck.history.Steps()[0].Loads()) {
        items.insert(items.end(), block.Items().begin(), block.Items().end());
    }
    return items;
}

std::string InStep(const std::string& lines) {
    return "*STEP\n*STATIC\n" + lines + "*END STEP\n";
}

TEST(HistoryDataLineReaders, DloadGravityInAStepOnly) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse(InStep("*DLOAD\n7, GRAV, 9.81, 0., 0., -1.\n")), kDeckAccepted);
    const std::vector<abrLoadItem> items = StepItems(deck);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Id(), 7);
    EXPECT_EQ(items[0].Label(), "GRAV");
    EXPECT_EQ(items[0].Magnitude(), 9.81);
    EXPECT_EQ(items[0].Direction(), (abrLoadItem::Point{0.0, 0.0, -1.0}));

    ParsedDeck before;
    ASSERT_EQ(before.Parse("*DLOAD\n7, GRAV, 9.81, 0., 0., -1.\n" + InStep("")), kDeckAccepted);
    EXPECT_TRUE(StepItems(before).empty());
}

TEST(HistoryDataLineReaders, DloadLabelData) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse(InStep("*DLOAD\nE1, CENTRIF, 100., 1, 2, 3, 0, 0, 1\n"
                                "5, PE, 2.5, 0.3, OPEN\n6, HPI, 1., 10., 2., 0.4, CL\n")),
              kDeckAccepted);
    const std::vector<abrLoadItem> items = StepItems(deck);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].Name(), "E1");
    EXPECT_EQ(items[0].Direction(), (abrLoadItem::Point{1.0, 2.0, 3.0}));
    EXPECT_EQ(items[0].SecondPoint(), (abrLoadItem::Point{0.0, 0.0, 1.0}));
    EXPECT_EQ(items[1].PipeDiameter(), 0.3);
    EXPECT_EQ(items[1].EndCondition(), "OPEN");
    EXPECT_EQ(items[2].ZeroPressureHeight(), 10.0);
    EXPECT_EQ(items[2].ReferenceHeight(), 2.0);
    EXPECT_EQ(items[2].PipeDiameter(), 0.4);
    EXPECT_EQ(items[2].EndCondition(), "CLOSE");
}

TEST(HistoryDataLineReaders, UnsupportedLabelsWarnOncePerParse) {
    ParsedDeck deck;
    const std::string deckText = InStep(
        "*DLOAD\n1, BX, 1.\n2, BY, 1.\n3, EDLD, 1.\n4, TRVEC1, 1.\n*DLOAD\n5, P, 2.\n"
        "*DSLOAD\nSURF, PNU, 1.\nSURF, TRVEC, 1.\n*DSLOAD\nsurf, P, 3.\n");
    ASSERT_EQ(deck.Parse(deckText), kDeckAccepted);
    const std::string body =
        "   WARNING : DLOAD keyword with Body load or Edge load label is not supported. Skipping "
        "this load. ";
    EXPECT_EQ(deck.Count(body), 1);
    EXPECT_EQ(deck.Count("   WARNING : DLOAD keyword with TRVECn label is not supported. "
                         "Skipping this load. "),
              1);
    EXPECT_EQ(deck.Count("   WARNING : Currently DSLOAD keyword with P label is supported only. "
                         "Skipping this dsload line. "),
              1);
    // The blocks with a skipped line are dropped; the others keep their items.
    const std::vector<abrLoadItem> items = StepItems(deck);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Label(), "P");
    EXPECT_EQ(items[1].Name(), "SURF");
    EXPECT_EQ(items[1].Label(), "DS");
    EXPECT_EQ(items[1].Magnitude(), 3.0);
    // A second parse warns again.
    ASSERT_EQ(deck.Parse(deckText), kDeckAccepted);
    EXPECT_EQ(deck.Count(body), 1);
}

TEST(HistoryDataLineReaders, CloadZeroAndPretension) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*PRE-TENSION SECTION, ELEMENT=1, NODE=9\n" +
                         InStep("*CLOAD\n3, 2, 0.0\n3, 2\n4, 1, 5.\n*CLOAD\n9, 1, 100.\n")),
              kDeckAccepted);
    const std::vector<abrLoadItem> items = StepItems(deck);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Id(), 4);
    EXPECT_EQ(items[0].Dof(), 1);
    ASSERT_EQ(deck.history.PretensionLoads().size(), 1u);
    EXPECT_EQ(deck.history.PretensionLoads()[0].node, 9);
    EXPECT_EQ(deck.history.PretensionLoads()[0].value, 100.0);
    EXPECT_EQ(deck.history.PretensionLoads()[0].sourceKind, abrPretensionLoad::kFromCload);
}

TEST(HistoryDataLineReaders, BoundaryInAndOutOfAStep) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*BOUNDARY\n1, ENCASTRE\n5, 1, 3, 0.5\nFIX, 2\n" +
                         InStep("*BOUNDARY\n6, 1, 3, 0.5\n99999999999, 1\n")),
              kDeckAccepted);  // the number beyond int leaves its line out, named on the listing
    EXPECT_EQ(deck.Count("  ...ERROR : deck.inp, line 9: field 1, '99999999999', is neither a "
                         "node or element number nor a set name"),
              1)
        << deck.out;
    const std::vector<abrLoadItem> items = StepItems(deck);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].Id(), 1);
    EXPECT_EQ(items[0].Label(), "ENCASTRE");
    EXPECT_EQ(items[0].Magnitude(), 0.0);
    EXPECT_EQ(items[1].FirstDof(), 1);
    EXPECT_EQ(items[1].LastDof(), 3);
    EXPECT_EQ(items[1].Magnitude(), 0.5);  // kept in model data as in a step
    EXPECT_EQ(items[2].Name(), "FIX");
    EXPECT_EQ(items[2].FirstDof(), 2);
    EXPECT_EQ(items[2].LastDof(), 2);
    EXPECT_EQ(items[3].Id(), 6);
    EXPECT_EQ(items[3].Magnitude(), 0.5);
}

// A model-data value that the first step gives again is replaced by the step's, as ccx takes it:
// the model data keeps the DOFs the step does not name; before a perturbation step it stays
// whole (it is the base state the next general step goes on from).
TEST(HistoryDataLineReaders, TheFirstStepReplacesAModelDataValue) {
    for (const char* procedure : {"*STATIC\n", "*FREQUENCY\n2\n"}) {
        ParsedDeck deck;
        ASSERT_EQ(deck.Parse(std::string("*BOUNDARY\n5, 1, 3, 0.5\n*STEP\n") + procedure +
                             "*BOUNDARY\n5, 1, 1, 0.25\n*END STEP\n"),
                  kDeckAccepted);
        const std::vector<abrLoadItem> items = StepItems(deck);
        const bool general = std::string(procedure) == "*STATIC\n";
        ASSERT_EQ(items.size(), 2u) << procedure;
        EXPECT_EQ(items.back().FirstDof(), 1);
        EXPECT_EQ(items.back().Magnitude(), 0.25);
        // After a general step the model data keeps DOF 2 and 3 of node 5, else all three.
        EXPECT_EQ(items[0].FirstDof(), general ? 2 : 1) << procedure;
        EXPECT_EQ(items[0].LastDof(), 3);
        EXPECT_EQ(items[0].Magnitude(), 0.5);
    }
}

TEST(HistoryDataLineReaders, SinksAndFluxes) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*FILM\n3, F1, 20., 0.5\n" +
                         InStep("*CFILM\n5, , 300\n6, 1, x, y\n*CFLUX\nNS, 11, 2.5\n"
                                "*DFLUX\n7, BF\n8, S2, 4.\n")),
              kDeckAccepted);
    const std::vector<abrLoadItem> items = StepItems(deck);
    // The *CFILM line whose sink and coefficient are words is left out, not read with stand-ins.
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(deck.Count("  ...ERROR : deck.inp, line 7: field 3, 'x', is not a number"), 1)
        << deck.out;
    EXPECT_EQ(items[0].Label(), "F1");
    EXPECT_EQ(items[0].Temperature(), 20.0);
    EXPECT_EQ(items[0].Coefficient(), 0.5);
    // Three fields are node, sink, coefficient: the sink is left empty.
    EXPECT_EQ(items[1].Temperature(), 0.0);
    EXPECT_EQ(items[1].Coefficient(), 300.0);
    EXPECT_EQ(items[1].Label(), "CFILM");
    EXPECT_EQ(items[2].Name(), "NS");
    EXPECT_EQ(items[2].Dof(), 11);
    EXPECT_EQ(items[2].Magnitude(), 2.5);
    EXPECT_EQ(items[3].Label(), "BF");
    EXPECT_EQ(items[4].Magnitude(), 4.0);
}

// A film or radiation label's user-subroutine, forced-convection or cavity-radiation form is no
// plain film or radiation: its line is named and left out (never read as the plain face), and
// the plain labels beside it are kept.
TEST(HistoryDataLineReaders, SinkLabelVariantsAreNamed) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse(InStep("*FILM\n3, F1NU, 20., 0.5\n4, fneg fc, 20., 0.5\n3, F2, 20., 1.\n"
                                "*RADIATE\n5, R1CR, , 1.\n6, RPOS, 0., 1.\n")),
              kDeckAccepted);
    for (const char* named : {"line 4: the load type 'F1NU' is not imported",
                              "line 5: the load type 'fnegfc' is not imported",
                              "line 8: the load type 'R1CR' is not imported"}) {
        EXPECT_NE(deck.out.find(std::string("deck.inp, ") + named), std::string::npos)
            << named << "\n"
            << deck.out;
    }
    const std::vector<abrLoadItem> items = StepItems(deck);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Label(), "F2");
    EXPECT_EQ(items[1].Label(), "RPOS");  // a shell's side, kept whole
}

// A label whose letters say where its numbers come from (a node, a cavity, a user subroutine) is
// no plain face load: its line is left out and named, the block's other lines stay.
TEST(HistoryDataLineReaders, LabelsThatChangeWhatTheNumbersMeanAreNamed) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse(InStep("*DLOAD\n25, P2NP, 262\n26, P2, -1.\n27, P6NU, 3.\n"
                                "*FILM\n5, F1FC, 3, 25.\n6, F1, 20., 25.\n"
                                "*RADIATE\n7, R3CR, 20., 0.8\n"
                                "*DFLUX\n8, S1NU, 4.\n9, BFNU\n")),
              kDeckAccepted);
    const std::vector<abrLoadItem> items = StepItems(deck);
    ASSERT_EQ(items.size(), 2u) << deck.out;
    EXPECT_EQ(items[0].Id(), 26);
    EXPECT_EQ(items[0].Label(), "P2");
    EXPECT_EQ(items[0].Magnitude(), -1.0);
    EXPECT_EQ(items[1].Id(), 6);
    EXPECT_EQ(items[1].Temperature(), 20.0);
    const struct {
        int line;
        const char* label;
    } kNamed[] = {{4, "P2NP"}, {6, "P6NU"}, {8, "F1FC"}, {11, "R3CR"}, {13, "S1NU"}, {14, "BFNU"}};
    for (const auto& named : kNamed) {
        EXPECT_EQ(deck.Count("  ...WARNING : deck.inp, line " + std::to_string(named.line) +
                             ": the load type '" + named.label +
                             "' is not imported: the line is left out"),
                  1)
            << named.label << "\n"
            << deck.out;
    }
}

// The host holds a node's temperature alone: a line whose gradients through a shell or beam are
// not zero keeps its temperature and is named; zero gradients say nothing more.
TEST(HistoryDataLineReaders, TemperatureGradientsAreNamed) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse(InStep("*TEMPERATURE\nNALL, 373., 1000.\n5, 20., 0., 0.\n"
                                "6, 30., 0., -4.\n")),
              kDeckAccepted);
    const std::vector<abrLoadItem> items = StepItems(deck);
    ASSERT_EQ(items.size(), 3u) << deck.out;
    EXPECT_EQ(items[0].Temperature(), 373.0);
    const std::string named = ": *TEMPERATURE data line: field ";
    EXPECT_EQ(deck.Count("  ...WARNING : deck.inp, line 4" + named +
                         "3 ('1000.') is not read by the import"),
              1)
        << deck.out;
    EXPECT_EQ(deck.Count("  ...WARNING : deck.inp, line 5"), 0) << deck.out;
    EXPECT_EQ(deck.Count("  ...WARNING : deck.inp, line 6" + named +
                         "3, 4 ('0.', '-4.') is not read by the import"),
              1)
        << deck.out;
}

TEST(HistoryDataLineReaders, ProcedureBlanksAreMinus77777) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse(InStep("0.1, 1.0\n")), kDeckAccepted);
    const int ids[] = {PARAM_STEP_TIME_1, PARAM_STEP_TIME_2, PARAM_STEP_TIME_3, PARAM_STEP_TIME_4};
    const double expected[] = {0.1, 1.0, -77777.0, -77777.0};
    for (int i = 0; i < 4; ++i) {
        abrParameterValue value;
        ASSERT_EQ(deck.history.GetStepParameter(ids[i], value, 1), 1) << i;
        EXPECT_EQ(value.doubleValue, expected[i]) << i;
    }
}

// The step's output keys that are set, in key order.
std::vector<int> OutputKeys(ParsedDeck& deck) {
    std::vector<int> keys;
    int count = 0;
    const OutputVariable* variables = OutputVariables(count);
    for (int i = 0; i < count; ++i) {
        abrParameterValue value;
        if (deck.history.GetStepParameter(variables[i].key, value, 1) == 1) {
            keys.push_back(variables[i].key);
        }
    }
    return keys;
}

// The warning lines of the listing, without their leading "  ...WARNING : deck.inp, ".
std::vector<std::string> Warnings(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    const std::string mark = "  ...WARNING : deck.inp, ";
    for (std::string text; std::getline(in, text);) {
        if (text.rfind(mark, 0) == 0) {
            lines.push_back(ParsedDeck::WithoutFate(text.substr(mark.size())));
        }
    }
    return lines;
}

// The node and element requests deck step s keeps, one text each: keyword form, set, variables
// and the options given ("NODE PRINT A U,RF T=ONLY F=2 P= L0 S0").
std::vector<std::string> Requests(ParsedDeck& deck, int s = 1) {
    static const char* const kForms[] = {"", "PRINT", "FILE", "", "OUTPUT"};
    std::vector<std::string> texts;
    for (const abrOutputRequest& r :
         deck.history.Steps()[static_cast<std::size_t>(s - 1)].OutputRequests()) {
        std::string variables;
        for (const std::string& v : r.variables) {
            variables += (variables.empty() ? "" : ",") + v;
        }
        texts.push_back(std::string(r.element ? "EL " : "NODE ") + kForms[r.kind] + " " + r.set +
                        " " + variables + " T=" + r.totals + " F=" + std::to_string(r.frequency) +
                        " P=" + r.position + " L" + std::to_string(r.localDirections ? 1 : 0) +
                        " S" + std::to_string(r.noSummary ? 1 : 0));
    }
    return texts;
}

// Each variable of an output request is kept when the host gives it back under that kind of
// request in that kind of step (case ignored); any other is named at its line, never dropped
// without a word, and so is an option of the request the host does not hold. The deck's lines: 1
// *STEP, 2 the procedure, the request from line 3.
TEST(HistoryDataLineReaders, OutputVariablesKeptOrNamed) {
    struct Case {
        const char* procedure;
        const char* request;
        std::vector<int> keys;
        std::vector<std::string> warnings;
    };
    const std::string later = ": the request comes back without it";
    const Case cases[] = {
        {"*STATIC",
         "*NODE PRINT,NSET=A\nu, rf,XX\n",
         {164, 165},
         {"line 4: *NODE PRINT output variable XX is not one the import reads" + later}},
        // More variables on a line than the old field limit: none is lost past it.
        {"*STATIC",
         "*EL PRINT,ELSET=E\nS,E,PEEQ,ENER,SDV,THE,ELSE,NT,U\n",
         {166, 168, 185, 190, 211},
         {"line 4: *EL PRINT output variable SDV is not one the import reads" + later,
          "line 4: *EL PRINT output variable ELSE is not one the import reads" + later,
          "line 4: *EL PRINT output variable NT is given back under a node request only" + later,
          "line 4: *EL PRINT output variable U is given back under a node request only" + later}},
        // The structural request holds no temperature, the thermal one no displacement.
        {"*STATIC",
         "*NODE PRINT,NSET=A\nU,NT\n",
         {164},
         {"line 4: *NODE PRINT output variable NT is held for heat-transfer steps only" + later}},
        {"*HEAT TRANSFER",
         "*NODE PRINT,NSET=A\nNT,U\n*EL PRINT,ELSET=A\nHFL,S\n",
         {172, 175},
         {"line 4: *NODE PRINT output variable U is not held for a heat-transfer step" + later,
          "line 6: *EL PRINT output variable S is not held for a heat-transfer step" + later}},
        // CalculiX's names of the contact displacements and stresses are theirs; VEEQ is the
        // viscous strain's row.
        {"*STATIC", "*CONTACT PRINT\ncdis,CSTR\n", {205, 206}, {}},
        {"*STATIC", "*EL PRINT,ELSET=E\nVEEQ\n", {189}, {}},
        {"*STATIC",
         "*CONTACT PRINT\nCSTRESS,CELS\n",
         {205},
         {"line 4: *CONTACT PRINT output variable CELS is not one the import reads" + later}},
        {"*STATIC",
         "*NODE PRINT,NSET=A\nCNAREA\n",
         {},
         {"line 4: *NODE PRINT output variable CNAREA is given back under a contact request "
          "only" +
          later}},
        // MAXMISES goes back to the output database only.
        {"*STATIC",
         "*EL FILE\nMAXMISES\n",
         {},
         {"line 4: *EL FILE output variable MAXMISES is given back to the output database only" +
          later}},
        {"*STATIC", "*ELEMENT OUTPUT\nMAXMISES\n", {167}, {}},
        // An option of CalculiX's requests is named at the keyword line; the request is read.
        {"*STATIC",
         "*NODE FILE,OUTPUT=3D\nU\n*EL PRINT,ELSET=A,TIME POINTS=T\nS\n",
         {164, 166},
         {"line 3: *NODE FILE parameter OUTPUT=3D is not held by the host" + later,
          "line 5: *EL PRINT parameter TIMEPOINTS=T is not held by the host" + later}},
        // Totals alone, of nodes and of elements, are held as they are: nothing is named.
        {"*STATIC", "*NODE PRINT,NSET=A,TOTALS=ONLY\nRF\n", {165}, {}},
        {"*STATIC", "*EL PRINT,ELSET=A,TOTALS=ONLY\nS\n", {166}, {}},
        {"*STATIC", "*EL PRINT,ELSET=A,TOTALS=YES\nS\n", {166}, {}},
    };
    for (const Case& c : cases) {
        ParsedDeck deck;
        ASSERT_EQ(
            deck.Parse(std::string("*STEP\n") + c.procedure + "\n" + c.request + "*END STEP\n"),
            kDeckAccepted)
            << c.request;
        EXPECT_EQ(OutputKeys(deck), c.keys) << c.request;
        EXPECT_EQ(Warnings(deck.out), c.warnings) << c.request;
    }
}

// Each node and element request is kept as the deck gives it, on its own: requests of one step
// on other sets, of other kinds, with other options or variables are all held, a variable named
// twice twice (ccx prints its table twice), and nothing is named. A bare keyword line asks for
// nothing and keeps no request.
TEST(HistoryDataLineReaders, EachOutputRequestIsKeptAsTheDeckGivesIt) {
    struct Case {
        const char* procedure;
        const char* requests;
        std::vector<std::string> kept;
    };
    const Case cases[] = {
        {"*STATIC",
         "*NODE PRINT,NSET=NEND\nU\n*NODE FILE\nU\n",
         {"NODE PRINT NEND U T= F=-1 P= L0 S0", "NODE FILE  U T= F=-1 P= L0 S0"}},
        {"*STATIC",
         "*NODE FILE\nU\n*NODE PRINT,NSET=NEND\nU\n",
         {"NODE FILE  U T= F=-1 P= L0 S0", "NODE PRINT NEND U T= F=-1 P= L0 S0"}},
        // The output block a common pre-processor writes.
        {"*STATIC",
         "*NODE FILE\nU\n*EL FILE\nS, E\n*NODE PRINT,NSET=FIX,TOTALS=ONLY\nRF\n",
         {"NODE FILE  U T= F=-1 P= L0 S0", "EL FILE  S,E T= F=-1 P= L0 S0",
          "NODE PRINT FIX RF T=ONLY F=-1 P= L0 S0"}},
        {"*STATIC",
         "*EL PRINT,ELSET=E\nS\n*EL FILE,ELSET=E,DIRECTIONS=YES,FREQUENCY=2\nS,IE\n",
         {"EL PRINT E S T= F=-1 P= L0 S0", "EL FILE E S,IE T= F=2 P= L1 S0"}},
        {"*HEAT TRANSFER",
         "*NODE PRINT,NSET=A\nNT\n*EL PRINT,ELSET=E,TOTALS=YES\nHFL\n",
         {"NODE PRINT A NT T= F=-1 P= L0 S0", "EL PRINT E HFL T=YES F=-1 P= L0 S0"}},
        {"*STATIC",
         "*NODE FILE,GLOBAL=NO\nU\n*NODE PRINT,NSET=A,SUMMARY=NO,TOTALS=YES\nRF,U,RF\n",
         {"NODE FILE  U T= F=-1 P= L1 S0", "NODE PRINT A RF,U,RF T=YES F=-1 P= L0 S1"}},
        {"*STATIC",
         "*OUTPUT,FIELD\n*ELEMENT OUTPUT,ELSET=E,POSITION=CENTROIDAL\nS\n",
         {"EL OUTPUT E S T= F=-1 P=CENTROIDAL L0 S0"}},
        // Variables the request does not hold are named (OutputVariablesKeptOrNamed); a request
        // left without any keeps nothing, as a bare keyword line.
        {"*STATIC", "*NODE PRINT\n*EL PRINT,ELSET=E\nS\n", {"EL PRINT E S T= F=-1 P= L0 S0"}},
    };
    for (const Case& c : cases) {
        ParsedDeck deck;
        ASSERT_EQ(
            deck.Parse(std::string("*STEP\n") + c.procedure + "\n" + c.requests + "*END STEP\n"),
            kDeckAccepted)
            << c.requests;
        EXPECT_EQ(Requests(deck), c.kept) << c.requests;
        EXPECT_EQ(Warnings(deck.out), std::vector<std::string>()) << c.requests;
    }
    // A print request without a set: Abaqus prints the whole model, ccx nothing; a note says
    // how the request comes back.
    {
        ParsedDeck deck;
        ASSERT_EQ(deck.Parse("*STEP\n*STATIC\n*NODE PRINT\nU\n*EL PRINT\nS\n*END STEP\n"),
                  kDeckAccepted);
        EXPECT_EQ(Requests(deck), (std::vector<std::string>{"NODE PRINT  U T= F=-1 P= L0 S0",
                                                            "EL PRINT  S T= F=-1 P= L0 S0"}));
        EXPECT_EQ(deck.Count("     Note: deck.inp, line 3: *NODE PRINT gives no NSET: Abaqus "
                             "prints every node, ccx prints nothing; the request comes back on "
                             "the whole model (NSET=NALL)"),
                  1)
            << deck.out;
        EXPECT_EQ(deck.Count("     Note: deck.inp, line 5: *EL PRINT gives no ELSET: Abaqus "
                             "prints every element, ccx prints nothing; the request comes back "
                             "on the whole model (ELSET=EALL)"),
                  1)
            << deck.out;
    }
    // Each step keeps its own requests; a step that gives none of a kind keeps none (ccx and
    // the re-export keep the earlier step's alike).
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*STEP\n*STATIC\n*NODE FILE\nU\n*END STEP\n*STEP\n*STATIC\n"
                         "*NODE PRINT,NSET=A\nU\n*END STEP\n"),
              kDeckAccepted);
    EXPECT_EQ(Requests(deck, 1), std::vector<std::string>{"NODE FILE  U T= F=-1 P= L0 S0"});
    EXPECT_EQ(Requests(deck, 2), std::vector<std::string>{"NODE PRINT A U T= F=-1 P= L0 S0"});
    EXPECT_EQ(Warnings(deck.out), std::vector<std::string>());
}

// The solver reads one output frequency for all requests of a step, print and file alike: the
// last FREQUENCY a request of the step gives, which stays in force in the next steps until a
// request gives another. The step keeps that one (none where it is 1 and no request gives
// it); a request that gives another is remarked on, never named as a loss.
TEST(HistoryDataLineReaders, OutputFrequencyIsTheStepsLast) {
    struct Case {
        const char* label;
        std::string steps;             // after the first *STEP line
        std::vector<int> frequencies;  // each step's, -1 for none
        int remarks;
    };
    const std::string next = "*END STEP\n*STEP\n*STATIC\n";
    const Case cases[] = {
        {"none", "*STATIC\n*NODE PRINT\nU\n*NODE FILE\nU\n", {-1}, 0},
        {"the last given, for a request before it too",
         "*STATIC\n*NODE FILE\nU\n*NODE PRINT,FREQUENCY=2\nU\n",
         {2},
         0},
        {"a print's and then a file's",
         "*STATIC\n*NODE PRINT,FREQUENCY=2\nU\n*NODE FILE,FREQUENCY=1\nU\n",
         {1},
         1},
        {"carried into steps whose requests give none",
         "*STATIC\n*NODE PRINT,FREQUENCY=10\nU\n" + next + "*NODE PRINT\nU\n" + next +
             "*NODE PRINT\nRF\n",
         {10, 10, 10},
         0},
        {"carried past a step without requests, changed by a later one",
         "*STATIC\n*EL FILE,FREQUENCY=4\nS\n" + next + next + "*EL FILE\nS\n" + next +
             "*EL FILE,FREQUENCY=1\nS\n",
         {4, -1, 4, 1},
         0},
    };
    for (const Case& c : cases) {
        ParsedDeck deck;
        ASSERT_EQ(deck.Parse("*STEP\n" + c.steps + "*END STEP\n"), kDeckAccepted) << c.label;
        ASSERT_EQ(deck.history.StepCount(), static_cast<int>(c.frequencies.size())) << c.label;
        for (std::size_t s = 0; s < c.frequencies.size(); ++s) {
            abrParameterValue value;
            const int found =
                deck.history.GetStepParameter(PARAM_FREQUENCY, value, static_cast<int>(s) + 1);
            EXPECT_EQ(found == 1 ? value.intValue : -1, c.frequencies[s])
                << c.label << ", step " << s + 1;
        }
        EXPECT_TRUE(Warnings(deck.out).empty()) << c.label << "\n" << deck.out;
        EXPECT_EQ(deck.Count("     Note: deck.inp, line 3: the output request's FREQUENCY=2 is "
                             "not the step's: ccx reads the last one a request of the step "
                             "gives, FREQUENCY=1, for every request of the step"),
                  c.remarks)
            << c.label << "\n"
            << deck.out;
    }
}

// The output variables row by row: name, key, group and the request kinds knowing it.
TEST(HistoryDataLineReaders, OutputVariableTable) {
    constexpr int D = 0, R = 1, H = 2, S = 3, E = 4, G = 5, none = -1;
    struct Row {
        const char* name;
        int key;
        int group;
        const char* kinds;  // N, E, C
    };
    const Row rows[] = {
        {"U", 164, D, "NE"},           {"RF", 165, R, "NE"},         {"S", 166, S, "NE"},
        {"MAXMISES", 167, S, "NE"},    {"E", 168, E, "NE"},          {"ELEN", 169, G, "NE"},
        {"NT", 172, H, "NE"},          {"RFL", 173, H, "NE"},        {"TEMP", 174, H, "E"},
        {"HFL", 175, H, "NE"},         {"TSHR", 176, S, "NE"},       {"CTSHR", 177, none, "NE"},
        {"CFAILURE", 178, none, "NE"}, {"VS", 179, S, "NE"},         {"PS", 180, S, "NE"},
        {"VE", 181, E, "NE"},          {"PE", 182, E, "NE"},         {"EE", 183, E, "NE"},
        {"IE", 184, E, "NE"},          {"THE", 185, E, "NE"},        {"NE", 186, E, "NE"},
        {"LE", 187, E, "NE"},          {"SE", 188, E, "NE"},         {"VEEG", 189, E, "NE"},
        {"PEEQ", 190, E, "NE"},        {"PEEQMAX", 191, E, "NE"},    {"PEMAG", 192, E, "NE"},
        {"UT", 193, D, "NE"},          {"UR", 194, D, "NE"},         {"V", 195, D, "NE"},
        {"VT", 196, D, "NE"},          {"VR", 197, D, "NE"},         {"RT", 198, R, "NE"},
        {"RM", 199, R, "NE"},          {"SF", 200, R, "NE"},         {"TF", 201, R, "NE"},
        {"TRSHR", 202, R, "NE"},       {"TRNOR", 203, R, "NE"},      {"CF", 204, none, "NE"},
        {"CSTRESS", 205, none, "C"},   {"CDISP", 206, none, "C"},    {"CDSTRESS", 207, none, "NEC"},
        {"CFORCE", 208, none, "NEC"},  {"CNAREA", 209, none, "NEC"}, {"CSTATUS", 210, none, "NEC"},
        {"ENER", 211, G, "E"},
    };
    int count;
    const OutputVariable* variables = OutputVariables(count);
    ASSERT_EQ(count, static_cast<int>(std::size(rows)));
    for (int i = 0; i < count; ++i) {
        const Row& row = rows[i];
        const OutputVariable& variable = variables[i];
        const std::string kinds(row.kinds);
        EXPECT_STREQ(variable.name, row.name);
        EXPECT_EQ(variable.key, row.key) << row.name;
        EXPECT_EQ(variable.group, row.group) << row.name;
        EXPECT_EQ(variable.node, kinds.find('N') != std::string::npos) << row.name;
        EXPECT_EQ(variable.element, kinds.find('E') != std::string::npos) << row.name;
        EXPECT_EQ(variable.contact, kinds.find('C') != std::string::npos) << row.name;
    }
}

}  // namespace
