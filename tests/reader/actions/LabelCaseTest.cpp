#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "ParsedDeck.h"
#include "import/AmplitudeHold.h"
#include "reader/actions/HistoryDataLineReaders.h"
#include "reader/actions/InteractionKeywordActions.h"
#include "reader/actions/KeywordActionTable.h"
#include "reader/actions/KeywordActions.h"
#include "reader/actions/ParameterValueForm.h"
#include "reader/history/LoadLabel.h"
#include "reader/history/abrLoadBCKind.h"
#include "reader/parser/DeckParser.h"
#include "reader/records/abrParameterId.h"
#include "reader/sections/BeamProfileShape.h"

using namespace PelmorOrvia;

// The solver reads labels without regard to case. Every label of every label table the data-line
// readers look labels up in (body loads, named faces, boundary short forms, output variables) is
// read in lower and in mixed case through the real reader, and must give what its upper-case
// spelling gives: the same load items with the same labels, the same output requests, the same
// listing.

namespace {

const std::string kModel =
    "*NODE\n1,0.,0.,0.\n2,1.,0.,0.\n3,1.,1.,0.\n4,0.,1.,0.\n5,0.,0.,1.\n6,1.,0.,1.\n"
    "7,1.,1.,1.\n8,0.,1.,1.\n*ELEMENT, TYPE=C3D8, ELSET=E1\n1,1,2,3,4,5,6,7,8\n"
    "*NSET, NSET=TOP\n5, 6, 7, 8\n";

std::string Lower(std::string text) {
    for (char& ch : text) {
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    return text;
}

// "Centrif": the first letter upper, the rest lower; and "cEnTrIf".
std::vector<std::string> OtherCases(const std::string& label) {
    std::string mixed = Lower(label);
    mixed[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(mixed[0])));
    std::string alternating = label;
    for (std::size_t i = 0; i < alternating.size(); i += 2) {
        alternating[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(label[i])));
    }
    return {Lower(label), mixed, alternating};
}

struct Read {
    std::string out;
    std::vector<std::string> labels;
    std::vector<double> magnitudes;
    int stepParameters = 0;
};

Read ReadStep(const std::string& step) {
    ParsedDeck d;
    Read read;
    EXPECT_EQ(d.Parse(kModel + "*STEP\n" + step + "*END STEP\n"), kDeckAccepted) << d.out;
    read.out = d.out;
    if (!d.history.Steps().empty()) {
        const abrStep& s = d.history.Steps().front();
        read.stepParameters = s.Parameters().Count();
        for (const abrLoadBC& block : s.Loads()) {
            for (const abrLoadItem& item : block.Items()) {
                read.labels.push_back(item.Label());
                read.magnitudes.push_back(item.Magnitude());
            }
        }
    }
    return read;
}

// The step read with the label as the table spells it, and with each other case.
void ExpectCaseBlind(const std::string& label, const std::string& before,
                     const std::string& after) {
    const Read upper = ReadStep(before + label + after);
    for (const std::string& other : OtherCases(label)) {
        SCOPED_TRACE(other);
        const Read read = ReadStep(before + other + after);
        // The listing may name the label as the deck spells it.
        EXPECT_EQ(Lower(read.out), Lower(upper.out));
        EXPECT_EQ(read.labels, upper.labels);
        EXPECT_EQ(read.magnitudes, upper.magnitudes);
        EXPECT_EQ(read.stepParameters, upper.stepParameters);
    }
}

TEST(LabelCase, BodyLoadsStayBodyLoadsInEveryCase) {
    for (const std::string& label : BodyLoadLabels()) {
        SCOPED_TRACE(label);
        ExpectCaseBlind(label, "*STATIC\n*DLOAD\nE1, ", ", 9.81, 0., 0., 0., 0., 0., 1.\n");
        // Read as the body load, not as a face pressure; CENT (the density times the square of
        // the angular velocity, which the host does not hold) is left out and named.
        const Read read =
            ReadStep("*STATIC\n*DLOAD\nE1, " + Lower(label) + ", 9.81, 0., 0., 0., 0., 0., 1.\n");
        if (label == "CENT") {
            EXPECT_EQ(read.labels.size(), 0u) << read.out;
            EXPECT_NE(read.out.find("the load type 'CENT'"), std::string::npos) << read.out;
            continue;
        }
        ASSERT_EQ(read.labels.size(), 1u) << read.out;
        EXPECT_NE(BodyLoadType(read.labels[0]), 0) << read.labels[0];
    }
}

TEST(LabelCase, NamedFacesAndShortFormsInEveryCase) {
    for (const std::string& label : NamedFaceLabels(LOAD_DLOAD)) {
        SCOPED_TRACE(label);
        ExpectCaseBlind(label, "*STATIC\n*DLOAD\n1, ", ", 10.\n");
    }
    for (const std::string& label : BoundaryShortFormLabels()) {
        SCOPED_TRACE(label);
        ExpectCaseBlind(label, "*STATIC\n*BOUNDARY\nTOP, ", "\n");
        const Read read = ReadStep("*STATIC\n*BOUNDARY\nTOP, " + Lower(label) + "\n");
        ASSERT_EQ(read.labels.size(), 1u) << read.out;
        EXPECT_NE(BoundaryShortFormDofs(read.labels[0]), 0u) << read.labels[0];
    }
    for (const std::string& label : NamedFaceLabels(LOAD_SFILM)) {
        SCOPED_TRACE(label);
        ExpectCaseBlind(label, "*HEAT TRANSFER\n*FILM\n1, ", ", 20., 5.\n");
    }
    // The labels the *DLOAD reader passes over (body and edge loads, TRVEC), named alike.
    for (const char* label : {"BX", "EDLD1", "TRVEC1"}) {
        SCOPED_TRACE(label);
        ExpectCaseBlind(label, "*STATIC\n*DLOAD\n1, ", ", 10.\n");
    }
    // The face and load labels the readers take as they stand: a face pressure, a surface
    // pressure, a body flux, a film, a radiation.
    ExpectCaseBlind("P2", "*STATIC\n*DLOAD\n1, ", ", 10.\n");
    ExpectCaseBlind("P", "*STATIC\n*DSLOAD\nF, ", ", 10.\n");
    ExpectCaseBlind("BF", "*HEAT TRANSFER\n*DFLUX\n1, ", ", 10.\n");
    ExpectCaseBlind("S2", "*HEAT TRANSFER\n*DFLUX\n1, ", ", 10.\n");
    ExpectCaseBlind("F3", "*HEAT TRANSFER\n*FILM\n1, ", ", 20., 5.\n");
    ExpectCaseBlind("R4", "*HEAT TRANSFER\n*RADIATE\n1, ", ", 20., 0.5\n");
}

TEST(LabelCase, OutputVariablesInEveryCase) {
    int count = 0;
    const OutputVariable* variables = OutputVariables(count);
    for (int i = 0; i < count; ++i) {
        const OutputVariable& v = variables[i];
        SCOPED_TRACE(v.name);
        const std::string request = v.contact ? "*CONTACT PRINT\n"
                                    : v.node  ? "*NODE PRINT, NSET=TOP\n"
                                              : "*EL PRINT, ELSET=E1\n";
        ExpectCaseBlind(v.name, "*STATIC\n" + request, "\n");
    }
}

// A parameter's value is a name, kept as the deck spells it (a set, an amplitude, a file), or a
// label the solver reads in any case, which the table upper-cases as it converts the value
// (ValueForm::UpperText) so that no reader compares a label as the deck spells it. Swept over
// every parameter row of the table: a row that keeps its text as spelt is a name's.
TEST(LabelCase, ParameterValuesKeptAsSpeltAreNames) {
    const std::set<int> names = {PARAM_NAME,  PARAM_AMPLITUDE, PARAM_NSET,   PARAM_ELSET,
                                 PARAM_INPUT, PARAM_FILE,      PARAM_OLDSET, PARAM_NEWSET};
    const KeywordActionTable& table = KeywordActions::Table();
    int rows = 0;
    for (int b = 0; b < kDeckBlockCount; ++b) {
        const auto block = static_cast<DeckBlock>(b);
        for (const ParameterRow& row : table.ParameterRows(block)) {
            ++rows;
            if (row.form == ValueForm::Text) {
                EXPECT_EQ(names.count(row.id), 1u)
                    << DeckBlockName(block) << " parameter " << row.id
                    << " keeps its value's case but is no name";
            }
        }
    }
    EXPECT_GT(rows, 100);
}

// The label parameters whose readers compared the value as spelt: each in lower and mixed case
// reads as its upper-case spelling.
TEST(LabelCase, LabelParametersReadInEveryCase) {
    for (const std::string& yes : OtherCases("YES")) {
        ParsedDeck d;
        ASSERT_EQ(d.Parse(kModel + "*STEP, NLGEOM=" + yes + "\n*STATIC\n*END STEP\n"),
                  kDeckAccepted)
            << d.out;
        EXPECT_TRUE(d.history.StepNlgeom(1)) << yes;
    }
    for (const std::string& op : OtherCases("NEW")) {
        ParsedDeck d;
        ASSERT_EQ(d.Parse(kModel + "*STEP\n*STATIC\n*CLOAD, OP=" + op + "\n5, 3, 1.\n*END STEP\n"),
                  kDeckAccepted)
            << d.out;
        EXPECT_TRUE(d.history.LoadIsOpNew(1, 1)) << op;
    }
    for (const std::string& definition : OtherCases("COORDINATES")) {
        ParsedDeck d;
        ASSERT_EQ(d.Parse(kModel + "*ORIENTATION, NAME=O, DEFINITION=" + definition +
                          "\n1., 0., 0., 0., 1., 0.\n"),
                  kDeckAccepted)
            << d.out;
        ASSERT_EQ(d.sections.OrientationCount(), 1) << d.out;
        double a[3] = {};
        double b[3] = {};
        d.sections.OrientationAt(0).GetOrientationPoints(a, b);
        EXPECT_EQ(a[0], 1.0) << definition;
        EXPECT_EQ(b[1], 1.0) << definition;
    }
}

// What a deck holds of its labelled records: its listing (lower-cased: it may name a label as
// the deck spells it), its sections' SECTION texts, values and profile shapes, and its
// interactions' and contact pairs' properties.
struct Held {
    std::string out;
    std::vector<std::string> texts;
    std::vector<double> values;
    std::vector<int> shapes;
};

Held HeldOf(const std::string& deck) {
    ParsedDeck d;
    Held held;
    EXPECT_EQ(d.Parse(deck), kDeckAccepted) << d.out;
    held.out = Lower(d.out);
    for (int i = 0; i < d.sections.Count(); ++i) {
        const abrSection section = d.sections.At(i);
        abrParameterValue value;
        const std::string text = section.Parameters().Get(PARAM_SECTION, value, 1) == 1
                                     ? std::string(value.text, value.TextLength())
                                     : std::string();
        held.texts.push_back(text);
        held.shapes.push_back(BeamProfileShapeOf(text).shapeCode);
        held.values.insert(held.values.end(), section.Values().begin(), section.Values().end());
    }
    for (const char* name : {"I"}) {
        for (const abrInteractionProperty& p : d.interactions.FindInteraction(name).Properties()) {
            held.texts.push_back(p.name + "=" + p.text);
        }
    }
    for (int n = 1; n <= d.interactions.PairCount(); ++n) {
        for (const abrInteractionProperty& p : d.interactions.PairAt(n).Properties()) {
            held.texts.push_back(p.name + "=" + p.text);
        }
    }
    held.values.push_back(d.interactions.PairCount());
    return held;
}

// The deck with the label in its table's spelling and in each other case holds the same.
void ExpectHeldCaseBlind(const std::string& label, const std::string& before,
                         const std::string& after) {
    const Held upper = HeldOf(before + label + after);
    for (const std::string& other : OtherCases(label)) {
        SCOPED_TRACE(other);
        const Held read = HeldOf(before + other + after);
        EXPECT_EQ(read.out, upper.out);
        EXPECT_EQ(read.texts, upper.texts);
        EXPECT_EQ(read.values, upper.values);
        EXPECT_EQ(read.shapes, upper.shapes);
    }
}

// Every beam profile the section table knows, every pressure-overclosure law and contact pair
// type the import holds, in every case: the same section, profile, law and type.
TEST(LabelCase, ProfilesLawsAndPairTypesInEveryCase) {
    const std::string beam = kModel + "*MATERIAL, NAME=M\n*ELASTIC\n210000., 0.3\n";
    for (const std::string& profile : BeamProfileSections()) {
        SCOPED_TRACE(profile);
        const std::string lines = profile == "ARBITRARY" ? "\n2, 0., 0., 1., 0., 0.1\n1., 1., 0.1\n"
                                                         : "\n1., 2., 3., 4., 5., 6., 7.\n";
        ExpectHeldCaseBlind(profile, beam + "*BEAM SECTION, ELSET=E1, MATERIAL=M, SECTION=", lines);
        const Held held =
            HeldOf(beam + "*BEAM SECTION, ELSET=E1, MATERIAL=M, SECTION=" + Lower(profile) + lines);
        ASSERT_EQ(held.shapes.size(), 1u) << held.out;
        EXPECT_EQ(held.shapes[0], BeamProfileShapeOf(profile).shapeCode);
    }
    for (const std::string& law : HeldOverclosureLaws()) {
        SCOPED_TRACE(law);
        ExpectHeldCaseBlind(law,
                            "*SURFACE INTERACTION, NAME=I\n*SURFACE BEHAVIOR, "
                            "PRESSURE-OVERCLOSURE=",
                            "\n1.E6, 0., 0.\n");
    }
    for (const std::string& type : ContactPairTypes()) {
        SCOPED_TRACE(type);
        ExpectHeldCaseBlind(type,
                            kModel +
                                "*SURFACE INTERACTION, NAME=I\n*CONTACT PAIR, "
                                "INTERACTION=I, TYPE=",
                            "\nA, B\n");
    }
}

// The amplitude labels the host holds (a table over a step's time, relative values), in every
// case: the amplitude is held alike.
TEST(LabelCase, AmplitudeLabelsInEveryCase) {
    const std::string labels[][2] = {
        {"DEFINITION", "TABULAR"},
        {"VALUE", "RELATIVE"},
        {"TIME", "STEP TIME"},
        {"TIME", "TOTAL TIME"},
    };
    for (const auto& [parameter, label] : labels) {
        for (const std::string& spelt : OtherCases(label)) {
            SCOPED_TRACE(parameter + "=" + spelt);
            ParsedDeck d;
            ASSERT_EQ(
                d.Parse("*AMPLITUDE, NAME=A, " + parameter + "=" + spelt + "\n0., 0., 1., 1.\n"),
                kDeckAccepted)
                << d.out;
            const AmplitudeHold hold = HoldOfAmplitude(d.history, "A");
            EXPECT_TRUE(hold.held) << hold.why;
        }
    }
}

}  // namespace
