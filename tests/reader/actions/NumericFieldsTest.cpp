#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParsedDeck.h"
#include "reader/actions/KeywordActionTable.h"
#include "reader/materials/abrMaterial.h"
#include "reader/parser/DeckParser.h"

using namespace PelmorOrvia;

namespace {

bool IsNumberForm(ValueForm form) {
    return form == ValueForm::Integer || form == ValueForm::Real || form == ValueForm::Count ||
           form == ValueForm::PositiveCount;
}

const std::string kFieldsTruss =
    "*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n*ELEMENT, TYPE=T3D2, ELSET=E1\n"
    "1, 1, 2\n*NSET, NSET=TOP\n2\n";

// The items of every load block of step s (1-based), in order.
std::vector<abrLoadItem> StepItems(const ParsedDeck& deck, std::size_t s, int kind) {
    std::vector<abrLoadItem> items;
    if (deck.history.Steps().size() < s) {
        return items;
    }
    for (const abrLoadBC& block : deck.history.Steps()[s - 1].Loads()) {
        if (block.GetKind() == kind) {
            items.insert(items.end(), block.Items().begin(), block.Items().end());
        }
    }
    return items;
}

}  // namespace

// Every parameter the keyword tables read as a number, whatever its keyword: a value given that
// is not one whole number in the parameter's range refuses the keyword line with its text, never
// taking the substitute, the leading digits or 0.
TEST(NumericFields, EveryNumericParameterRefusesWhatIsNoNumber) {
    const KeywordActionTable& table = KeywordActions::Table();
    int numeric = 0;
    for (int b = 0; b < kDeckBlockCount; ++b) {
        const auto block = static_cast<DeckBlock>(b);
        for (const ParameterRow& row : table.ParameterRows(block)) {
            if (!IsNumberForm(row.form)) {
                continue;
            }
            ++numeric;
            std::vector<std::string> refused = {"abc", "3a", "nan", "1.2.3"};
            if (row.form != ValueForm::Real) {
                refused.push_back("2147483648");
                refused.push_back("2.5");
            }
            if (row.form == ValueForm::Count || row.form == ValueForm::PositiveCount) {
                refused.push_back("-1");
            }
            if (row.form == ValueForm::PositiveCount) {
                refused.push_back("0");
            }
            for (const std::string& text : refused) {
                SCOPED_TRACE(std::string(DeckBlockName(block)) + " parameter " +
                             std::to_string(row.id) + " = " + text);
                ParsedDeck d;
                const std::string out = d.Written([&](KeywordActions& actions) {
                    actions.StartOfDeck();
                    actions.Parameter(block, row.id, text.c_str());
                });
                EXPECT_EQ(d.Fated(PelmorOrvia::Fate::kRefused), 1) << out;
                EXPECT_NE(out.find("the number '" + text + "' is out of range or not a number"),
                          std::string::npos)
                    << out;
            }
            // A number in the range reads, with a Fortran exponent where a real is taken.
            ParsedDeck d;
            d.Written([&](KeywordActions& actions) {
                actions.StartOfDeck();
                actions.Parameter(block, row.id, row.form == ValueForm::Real ? "1.5D1" : "3");
            });
            EXPECT_EQ(d.Fated(PelmorOrvia::Fate::kRefused), 0)
                << DeckBlockName(block) << " " << row.id;
        }
    }
    EXPECT_GT(numeric, 40);  // the sweep reached the tables
}

// The numeric fields of the history data lines, keyword by keyword: a word, a number run into
// letters or a DOF of 0 leaves the line out with its file, line and field, and the block's
// other lines are read.
TEST(NumericFields, EveryLoadFieldLeavesOutWhatIsNoNumber) {
    struct Case {
        const char* label;
        const char* procedure;
        const char* keyword;
        const char* bad;
        const char* message;  // after "  ...ERROR : deck.inp, line 11: "
    };
    const Case cases[] = {
        {"boundary, first DOF a word", "*STATIC", "*BOUNDARY", "1, x, 3",
         "field 2, 'x', is neither a degree of freedom nor a boundary type"},
        {"boundary, misspelt label", "*STATIC", "*BOUNDARY", "TOP, ENCASTR",
         "field 2, 'ENCASTR', is neither a degree of freedom nor a boundary type"},
        {"boundary, letters after the DOF", "*STATIC", "*BOUNDARY", "1, 1, 3a",
         "field 3, '3a', is not a degree of freedom"},
        {"boundary, DOF below 0", "*STATIC", "*BOUNDARY", "1, -1",
         "field 2, '-1', is not a degree of freedom"},
        {"boundary, last DOF below 0", "*STATIC", "*BOUNDARY", "1, 1, -3",
         "field 3, '-3', is not a degree of freedom"},
        {"boundary, first DOF run into letters", "*STATIC", "*BOUNDARY", "1, 1x, 3",
         "field 2, '1x', is neither a degree of freedom nor a boundary type"},
        {"boundary, value", "*STATIC", "*BOUNDARY", "1, 1, 1, 0.1x",
         "field 4, '0.1x', is not a number"},
        {"boundary, node beyond the largest id", "*STATIC", "*BOUNDARY", "99999999999, 1",
         "field 1, '99999999999', is neither a node or element number nor a set name"},
        // A blank target names nothing: ccx reads node 0 (no load, or a refused *BOUNDARY).
        {"boundary, blank node", "*STATIC", "*BOUNDARY", ", 1, 3",
         "field 1 is blank: it names no node, element or set"},
        {"cload, blank node", "*STATIC", "*CLOAD", " , 2, 100.",
         "field 1 is blank: it names no node, element or set"},
        {"dload, blank element", "*STATIC", "*DLOAD", ", P1, 1.",
         "field 1 is blank: it names no node, element or set"},
        {"film, blank element", "*HEAT TRANSFER", "*FILM", ", F1, 20., 5.",
         "field 1 is blank: it names no node, element or set"},
        {"temperature, blank node", "*STATIC", "*TEMPERATURE", ", 50.",
         "field 1 is blank: it names no node or set"},
        {"cload, DOF 0", "*STATIC", "*CLOAD", "TOP, 0, -1.",
         "field 2, '0', is not a degree of freedom"},
        {"cload, DOF run into letters", "*STATIC", "*CLOAD", "2, 3x, 10.",
         "field 2, '3x', is not a degree of freedom"},
        {"cload, value", "*STATIC", "*CLOAD", "2, 1, abc", "field 3, 'abc', is not a number"},
        {"cflux, DOF", "*HEAT TRANSFER", "*CFLUX", "2, q, 1.",
         "field 2, 'q', is not a degree of freedom"},
        {"cflux, value", "*HEAT TRANSFER", "*CFLUX", "2, 11, 1.x",
         "field 3, '1.x', is not a number"},
        {"dload, value", "*STATIC", "*DLOAD", "1, P, 2..", "field 3, '2..', is not a number"},
        {"dload, gravity direction", "*STATIC", "*DLOAD", "E1, GRAV, 9.81, 0., 1z, -1.",
         "field 5, '1z', is not a number"},
        {"dflux, value", "*HEAT TRANSFER", "*DFLUX", "1, BF, 3.3.",
         "field 3, '3.3.', is not a number"},
        {"film, sink", "*HEAT TRANSFER", "*FILM", "1, F1, warm, 5.",
         "field 3, 'warm', is not a number"},
        // A word there names a *FILM PROPERTY: a field that begins like a number is none.
        {"cfilm, coefficient", "*HEAT TRANSFER", "*CFILM", "2, 20., 5.O",
         "field 3, '5.O', is not a number"},
        {"temperature, value", "*STATIC", "*TEMPERATURE", "2, 5O.",
         "field 2, '5O.', is not a number"},
        {"temperature, gradient", "*STATIC", "*TEMPERATURE", "2, 50., g, 0.",
         "field 3, 'g', is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ParsedDeck d;
        const std::string deck = kFieldsTruss + "*STEP\n" + c.procedure + "\n" + c.keyword + "\n" +
                                 c.bad + "\n*END STEP\n";
        EXPECT_EQ(d.Parse(deck), kDeckAccepted) << d.out;
        EXPECT_EQ(d.Count(std::string("  ...ERROR : deck.inp, line 11: ") + c.message), 1) << d.out;
        EXPECT_EQ(d.listing.Fates().NotHeld(), 1) << d.out;
    }
}

// Step time fields and the initial temperature: a word leaves the line out, never read as 0 or
// written as an empty field.
TEST(NumericFields, ProcedureAndInitialTemperatureFieldsRefuseWords) {
    const char* const procedures[] = {"*STATIC", "*BUCKLE", "*FREQUENCY", "*HEAT TRANSFER"};
    for (const char* procedure : procedures) {
        SCOPED_TRACE(procedure);
        ParsedDeck d;
        EXPECT_EQ(d.Parse(kFieldsTruss + "*STEP\n" + procedure + "\n1, abc\n*END STEP\n"),
                  kDeckAccepted);
        EXPECT_EQ(d.Count("  ...ERROR : deck.inp, line 10: field 2, 'abc', is not a number"), 1)
            << d.out;
    }
    ParsedDeck d;
    EXPECT_EQ(d.Parse(kFieldsTruss + "*INITIAL CONDITIONS, TYPE=TEMPERATURE\nTOP, abc\n"),
              kDeckAccepted);
    EXPECT_EQ(d.Count("  ...ERROR : deck.inp, line 9: field 2, 'abc', is not a number"), 1)
        << d.out;
}

// Data lines ending in a comma read as the solver reads them; a blank last DOF is the first.
TEST(NumericFields, TrailingEmptyFieldsAndBlankDofsRead) {
    ParsedDeck d;
    EXPECT_EQ(d.Parse(kFieldsTruss + "*STEP\n*STATIC\n*BOUNDARY\nTOP, 3, 3, 0.01,\n1, 2, , 0.5\n"
                                     "*CLOAD\n2, 1, 10.,\n*END STEP\n"),
              kDeckAccepted);
    EXPECT_EQ(d.out.find("ERROR"), std::string::npos) << d.out;
    const std::vector<abrLoadItem> boundaries = StepItems(d, 1, LOAD_BOUNDARY);
    ASSERT_EQ(boundaries.size(), 2u);
    EXPECT_EQ(boundaries[0].Magnitude(), 0.01);
    EXPECT_EQ(boundaries[1].FirstDof(), 2);
    EXPECT_EQ(boundaries[1].LastDof(), 2);
    EXPECT_EQ(boundaries[1].Magnitude(), 0.5);
    const std::vector<abrLoadItem> loads = StepItems(d, 1, LOAD_CLOAD);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].Magnitude(), 10.0);
}

// Fortran D exponents read as E in every real field: material tables, node coordinates, beam
// directions, loads.
TEST(NumericFields, FortranExponentsReadEverywhere) {
    ParsedDeck d;
    EXPECT_EQ(d.Parse("*NODE\n1, 1.D0, 2.5d-1, 0.\n2, 2.d0, 0., 0.\n"
                      "*ELEMENT, TYPE=T3D2, ELSET=E1\n1, 1, 2\n"
                      "*MATERIAL, NAME=M\n*ELASTIC\n2.1D5, .3D0\n*DENSITY\n7.85d-9\n"
                      "*STEP\n*STATIC\n*CLOAD\n2, 1, 1.D3\n*END STEP\n"),
              kDeckAccepted);
    EXPECT_EQ(d.out.find("ERROR"), std::string::npos) << d.out;
    const abrNodeView node = d.nodes.FindNode(1);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->Coordinates().At(0), 1.0);
    EXPECT_EQ(node->Coordinates().At(1), 0.25);
    d.actions.EndOfDeck();
    const abrMaterial& material = d.materials.Materials().at(0);
    EXPECT_EQ(material.PropertyValue(MaterialValue::YoungsModulus), 210000.0);
    EXPECT_EQ(material.PropertyValue(MaterialValue::PoissonsRatio), 0.3);
    EXPECT_EQ(material.PropertyValue(MaterialValue::MassDensity), 7.85e-9);
    const std::vector<abrLoadItem> loads = StepItems(d, 1, LOAD_CLOAD);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].Magnitude(), 1000.0);
}

// A block whose parameter changes what its lines mean, which the import does not read, is
// skipped with a warning, never read as the plain kind.
TEST(NumericFields, ParametersThatChangeABlocksMeaningSkipIt) {
    struct Case {
        const char* keyword;
        const char* line;
        const char* parameter;
    };
    const Case cases[] = {
        {"*BOUNDARY, TYPE=VELOCITY", "1, 1, 1, 2.", "TYPE=VELOCITY"},
        {"*BOUNDARY, USER", "1, 1, 3", "USER"},
        {"*BOUNDARY, FIXED", "1, 1, 3", "FIXED"},
        {"*TEMPERATURE, USER", "2, 50.", "USER"},
        {"*TEMPERATURE, FILE=prior", "2, 50.", "FILE=PRIOR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        ParsedDeck d;
        EXPECT_EQ(d.Parse(kFieldsTruss + "*STEP\n*STATIC\n" + c.keyword + "\n" + c.line +
                          "\n*END STEP\n"),
                  kDeckAccepted);
        EXPECT_NE(d.out.find(std::string("line 10: ") +
                             DeckBlockName(std::string(c.keyword).rfind("*BOUNDARY", 0) == 0
                                               ? DeckBlock::Boundary
                                               : DeckBlock::Temperature) +
                             " block skipped: its parameter " + c.parameter),
                  std::string::npos)
            << d.out;
        EXPECT_TRUE(d.history.Steps().at(0).Loads().empty());
    }
    // The plain kind named as such reads.
    ParsedDeck plain;
    EXPECT_EQ(plain.Parse(kFieldsTruss + "*STEP\n*STATIC\n*BOUNDARY, TYPE=DISPLACEMENT\n1, 1, 3\n"
                                         "*END STEP\n"),
              kDeckAccepted);
    EXPECT_EQ(StepItems(plain, 1, LOAD_BOUNDARY).size(), 1u);
}
