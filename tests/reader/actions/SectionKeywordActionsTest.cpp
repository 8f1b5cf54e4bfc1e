#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "ParsedDeck.h"
#include "reader/geometry/abr3DVector.h"
#include "reader/model/abrNode.h"
#include "reader/parser/DeckParser.h"
#include "reader/records/ParameterText.h"
#include "reader/records/abrParameterId.h"
#include "reader/sections/abrSection.h"

using namespace PelmorOrvia;

namespace {

int IntOf(const abrSection& section, int id) {
    abrParameterValue value;
    return section.Parameters().Get(id, value) == 1 ? value.intValue : -999;
}
double RealParameter(const abrSection& section, int id) {
    abrParameterValue value;
    return section.Parameters().Get(id, value) == 1 ? value.doubleValue : -999.0;
}
int IntegerData(const abrSection& section, int index) {
    int data[3] = {};
    section.GetIntegerData(data);
    return data[index];
}

TEST(SectionKeywordActions, ShellSectionPoissonStackDirectionAndThickness) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*SHELL SECTION, ELSET=a, MATERIAL=steel, POISSON=ELASTIC\n0.5, 5\n"
                         "*SHELL SECTION, ELSET=B, MATERIAL=STEEL, POISSON=0.3\n0.25\n"
                         "*SHELL SECTION, ELSET=C, MATERIAL=STEEL, POISSON=other\n0.1\n"
                         "*SHELL SECTION, ELSET=D, STACK DIRECTION=3\n0.1, 3, STEEL\n"
                         "*SHELL SECTION, ELSET=E\n"),
              kDeckAccepted);
    ASSERT_EQ(deck.sections.Count(), 4);
    const abrSection a = deck.sections.At(0);
    EXPECT_EQ(a.Kind(), SECTION_SHELL);
    EXPECT_EQ(ParameterText(a.Parameters(), PARAM_ELSET), "A");
    EXPECT_EQ(ParameterText(a.Parameters(), PARAM_MATERIAL), "STEEL");
    EXPECT_EQ(IntOf(a, 88), 1);
    EXPECT_EQ(RealParameter(a, PARAM_POISSON), 0.0);
    EXPECT_EQ(a.Values(), std::vector<double>{0.5});
    EXPECT_EQ(IntegerData(a, 0), 5);

    const abrSection b = deck.sections.At(1);
    EXPECT_EQ(IntOf(b, 88), 0);
    EXPECT_EQ(RealParameter(b, PARAM_POISSON), 0.3);
    EXPECT_EQ(IntegerData(b, 0), 3);  // thickness alone: three points

    EXPECT_EQ(IntOf(deck.sections.At(2), 88), 0);

    const abrSection d = deck.sections.At(3);
    EXPECT_EQ(d.Kind(), SECTION_SHELL_COMPOSITE);
    EXPECT_EQ(IntOf(d, PARAM_COMPOSITE), 1);
    EXPECT_EQ(deck.Count("  ...Done parsing *SHELL SECTION Block"), 1);
    // A shell section without its thickness line is none: named at its keyword line.
    EXPECT_EQ(deck.Count("  ...WARNING : deck.inp, line 9: *SHELL SECTION has no data line, which "
                         "the solver needs: the block is left out"),
              1)
        << deck.out;
    EXPECT_EQ(deck.state.counters.pptCards, 5);
}

TEST(SectionKeywordActions, CompositeLayers) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*SHELL SECTION, ELSET=P, COMPOSITE, MATERIAL=al\n"
                         "0.1, 3, steel, 45\n"
                         "0.2, 5, steel, ori1\n"
                         "0.3,,copper\n"  // a blank field stays blank
                         "0.4\n"          // the section's material
                         "0.5, 3, steel\n"),
              kDeckAccepted);
    ASSERT_EQ(deck.sections.Count(), 1);
    const abrSection p = deck.sections.At(0);
    EXPECT_EQ(p.Kind(), SECTION_SHELL_COMPOSITE);
    ASSERT_EQ(p.LayerCount(), 5);
    struct Layer {
        double thickness;
        int points;
        const char* material;
        const char* orientation;
        double angle;
    };
    const Layer expected[] = {
        {0.1, 3, "STEEL", "", 45.0}, {0.2, 5, "STEEL", "ORI1", 0.0}, {0.3, 0, "COPPER", "", 0.0},
        {0.4, 0, "AL", "", 0.0},     {0.5, 3, "STEEL", "", 0.0},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const abrSectionLayer& layer = p.LayerAt(i);
        EXPECT_DOUBLE_EQ(layer.Thickness(), expected[i].thickness);
        EXPECT_EQ(layer.IntegrationPoints(), expected[i].points);
        EXPECT_EQ(layer.GetMaterial(), expected[i].material);
        EXPECT_EQ(layer.GetOrientation(), expected[i].orientation);
        EXPECT_DOUBLE_EQ(layer.Angle(), expected[i].angle);
    }
}

TEST(SectionKeywordActions, ValueLinesOfGasketMassRotaryInertiaAndShearCenter) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*GASKET SECTION, ELSET=G1\n1, 2, 3, 4\n"
                         "*GASKET SECTION, ELSET=G2\n1, 2, 3, 4, 5, 6\n"
                         "*GASKET SECTION, ELSET=G3\n1, 2, 3\n"
                         "*GASKET SECTION, ELSET=G4\n1, 2, 3, 4, 5, 6, 7\n"
                         "*MASS, ELSET=M1\n2.5\n"
                         "*MASS, ELSET=M2\n"
                         "*ROTARY INERTIA, ELSET=R1\n1, 2, 3\n1, 2\n"
                         "*BEAM GENERAL SECTION, ELSET=BG, SECTION=GENERAL\n1., 2., 3., 4., 5.\n"
                         "*SHEAR CENTER\n0.5,\n"),
              kDeckAccepted);
    // The *MASS block without its mass is none: named at its keyword line.
    EXPECT_EQ(deck.Count("  ...WARNING : deck.inp, line 11: *MASS has no data line, which the "
                         "solver needs: the block is left out"),
              1)
        << deck.out;
    ASSERT_EQ(deck.sections.Count(), 7);
    EXPECT_EQ(deck.sections.At(0).Kind(), SECTION_GASKET);
    EXPECT_EQ(deck.sections.At(0).Values(), (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(deck.sections.At(1).Values(), (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(deck.sections.At(2).Values(), (std::vector<double>{1, 2, 3, 1}));
    EXPECT_EQ(deck.sections.At(3).Values(), (std::vector<double>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(deck.sections.At(4).Kind(), SECTION_MASS);
    EXPECT_EQ(deck.sections.At(4).Values(), std::vector<double>{2.5});
    // The six components of the first line, those it does not give 0; its second line is left
    // out (the section has one).
    EXPECT_EQ(deck.sections.At(5).Values(), (std::vector<double>{1, 2, 3, 0, 0, 0}));
    EXPECT_EQ(deck.Count("  ...ERROR : deck.inp, line 14: *ROTARY INERTIA takes one data line: "
                         "the line after it is left out"),
              1)
        << deck.out;
    const abrSection general = deck.sections.At(6);
    ASSERT_TRUE(general.HasShearCenter());
    double x = 0.0;
    double y = 1.0;
    general.GetShearCenter(x, y);
    EXPECT_EQ(x, 0.5);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(general.ShearCenterLine(), 18);
    // Four gasket sections count twice each, the two *MASS blocks not at all.
    EXPECT_EQ(deck.state.counters.pptCards, 4 * 2 + 1 + 1);
    EXPECT_EQ(deck.Count("  ...Done parsing *MASS Block"), 1);
}

// A *SHEAR CENTER line of one value and no comma (x alone, y left off) is read as the line with
// a comma is, not refused with the deck.
TEST(SectionKeywordActions, ShearCenterOfOneValueWithoutAComma) {
    for (const char* line : {"0.5\n", "0.5", "0.5, 0.25\n"}) {
        SCOPED_TRACE(line);
        ParsedDeck deck;
        ASSERT_EQ(deck.Parse(std::string("*BEAM GENERAL SECTION, ELSET=BG, SECTION=GENERAL\n"
                                         "1., 2., 3., 4., 5.\n*SHEAR CENTER\n") +
                             line),
                  kDeckAccepted)
            << deck.out;
        ASSERT_EQ(deck.sections.Count(), 1);
        const abrSection general = deck.sections.At(0);
        ASSERT_TRUE(general.HasShearCenter());
        double x = 0.0;
        double y = 1.0;
        general.GetShearCenter(x, y);
        EXPECT_EQ(x, 0.5);
        EXPECT_EQ(y, line[3] == ',' ? 0.25 : 0.0);
        EXPECT_EQ(general.ShearCenterLine(), 4);
    }
}

// Every *GASKET SECTION parameter makes the section a gasket section at once, one the section
// keeps (its ORIENTATION) as one no reader takes.
TEST(SectionKeywordActions, GasketParameterMakesTheKindAtOnce) {
    const struct {
        int id;
        int kept;
    } cases[] = {{PARAM_ORIENTATION, 1}, {PARAM_ALPHA, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ParsedDeck deck;
        deck.actions.Parameter(DeckBlock::GasketSection, c.id, "ORI");
        EXPECT_EQ(deck.sections.Current().Kind(), SECTION_GASKET);
        EXPECT_EQ(deck.sections.Current().Parameters().Count(), c.kept);
    }
}

// Blank first lines are passed by their readers as empty texts.
TEST(SectionKeywordActions, SpringLines) {
    struct Case {
        std::vector<const char*> lines;
        int dof1;
        int dof2;
        std::vector<double> stiffness;
    };
    const Case cases[] = {
        {{"1, 2", "3000.", "9"}, 1, 2, {3000.0}},
        {{"", "3 5", "20."}, 3, 5, {20.0}},
        {{"  ", "4,6", "7.5", "1"}, 4, 6, {7.5}},
        {{"99999999999, 2", "1."}, 0, 0, {1.0}},  // a label too large does not read
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines[0]);
        ParsedDeck deck;
        deck.actions.Parameter(DeckBlock::Spring, PARAM_ELSET, "S");
        for (const char* line : c.lines) {
            deck.actions.DataLine(DeckBlock::Spring, line, 0);
        }
        deck.actions.EndBlock(DeckBlock::Spring);
        ASSERT_EQ(deck.sections.Count(), 1);
        const abrSection spring = deck.sections.At(0);
        EXPECT_EQ(spring.Kind(), SECTION_SPRING);
        EXPECT_EQ(IntegerData(spring, 0), c.dof1);
        EXPECT_EQ(IntegerData(spring, 1), c.dof2);
        EXPECT_EQ(spring.Values(), c.stiffness);
    }
}

TEST(SectionKeywordActions, SpringThroughTheParser) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*SPRING, ELSET=S1\n1, 3\n250.\n*SPRING, ELSET=S2\n2, 2\n10.\n"),
              kDeckAccepted);
    ASSERT_EQ(deck.sections.Count(), 2);
    EXPECT_EQ(IntegerData(deck.sections.At(0), 1), 3);
    EXPECT_EQ(deck.sections.At(1).Values(), std::vector<double>{10.0});
}

TEST(SectionKeywordActions, OrientationsFromCoordinatesAndNodes) {
    ParsedDeck deck;
    // Two stored nodes, as the *NODE line reader leaves them.
    deck.nodes.AddNode(abrNode(1, abr3DVector(1.0, 0.0, 0.0)));
    deck.nodes.AddNode(abrNode(2, abr3DVector(0.0, 2.0, 0.0)));
    deck.nodes.EndNodeBlock();
    ASSERT_EQ(deck.Parse("*ORIENTATION, NAME=C1\n1., 0., 0., 0., 1., 0.\n3, 30.\n"
                         "*ORIENTATION, NAME=N1, DEFINITION=NODES\n1, 2\n"
                         "*ORIENTATION, NAME=N2, DEFINITION=NODES\n1, 7\n"
                         "*ORIENTATION, NAME=N3, DEFINITION=NODES\n8, 9\n"),
              kDeckAccepted);
    ASSERT_EQ(deck.sections.OrientationCount(), 4);
    EXPECT_EQ(deck.state.counters.orientationCards, 4);
    EXPECT_EQ(deck.Count("  ...Done parsing *ORIENTATION Block"), 1);

    double a[3];
    double b[3];
    int axis = 0;
    double angle = 0.0;
    const abrSection c1 = deck.sections.OrientationAt(0);
    EXPECT_EQ(c1.Kind(), SECTION_ORIENTATION);
    c1.GetOrientationPoints(a, b);
    EXPECT_EQ(std::vector<double>(a, a + 3), (std::vector<double>{1, 0, 0}));
    EXPECT_EQ(std::vector<double>(b, b + 3), (std::vector<double>{0, 1, 0}));
    c1.GetLocalAxisRotation(axis, angle);
    EXPECT_EQ(axis, 3);
    EXPECT_EQ(angle, 30.0);

    deck.sections.OrientationAt(1).GetOrientationPoints(a, b);
    EXPECT_EQ(std::vector<double>(b, b + 3), (std::vector<double>{0, 2, 0}));

    EXPECT_EQ(deck.Count("  ...WARNING : In *ORIENTATION card data ..."), 2);
    EXPECT_EQ(deck.Count("      Node 7 does not exist"), 1);
    EXPECT_EQ(deck.Count("      Node 8 does not exist"), 1);
    EXPECT_EQ(deck.Count("      Node 9 does not exist"), 1);
    deck.sections.OrientationAt(2).GetLocalAxisRotation(axis, angle);
    EXPECT_EQ(axis, 1);  // the line ended at the missing node
}

TEST(SectionKeywordActions, SectionPointsGoToTheLastStoredSection) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*SECTION POINTS\n1., 2.\n"  // nothing stored yet
                         "*BEAM SECTION, ELSET=B, SECTION=RECT, MATERIAL=M\n1., 2.\n"
                         "*SECTION POINTS\n1., x, 2.\n3.\n"),
              kDeckAccepted);
    ASSERT_EQ(deck.sections.Count(), 1);
    // The line with a field that is no number is left out; a point's missing coordinate is 0.
    EXPECT_EQ(deck.sections.At(0).SectionPoints(), (std::vector<double>{3, 0}));
    EXPECT_TRUE(deck.state.sectionPointValues.empty());
}

}  // namespace

namespace {

// How many lines of the listing begin with head and hold tail after it.
int LinesWith(const ParsedDeck& deck, const std::string& head, const std::string& tail = "") {
    int count = 0;
    std::istringstream lines(deck.out);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t at = line.find(head);
        count += at != std::string::npos && line.find(tail, at + head.size()) != std::string::npos;
    }
    return count;
}

const char kBeamMesh[] =
    "*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n*ELEMENT, TYPE=B31, ELSET=B\n1, 1, 2\n";
const char kSpringMesh[] =
    "*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n*ELEMENT, TYPE=SPRINGA, ELSET=A\n1, 1, 2\n"
    "*ELEMENT, TYPE=SPRING2, ELSET=S\n2, 1, 2\n";

// A value the section keeps is read; a field the solver reads but the section does not hold is
// named at its line with its text, and what the section keeps stays as it was.
TEST(SectionKeywordActions, FieldsASectionDoesNotHoldAreNamedAtTheirLine) {
    struct Case {
        std::string deck;
        int line;            // the line named (0: none)
        std::string unread;  // "field 2 ('0.08')"
        std::vector<double> values;
    };
    const std::string beam = kBeamMesh;
    const std::string spring = kSpringMesh;
    const Case cases[] = {
        // A circle has one radius: a second (an ellipse's) is not held.
        {beam + "*BEAM SECTION, ELSET=B, MATERIAL=M, SECTION=CIRC\n0.05, 0.08\n",
         7,
         "field 2 ('0.08')",
         {0.05}},
        {beam + "*BEAM SECTION, ELSET=B, MATERIAL=M, SECTION=RECT\n0.1, 0.2, 0.3\n",
         7,
         "field 3 ('0.3')",
         {0.1, 0.2}},
        {beam + "*BEAM SECTION, ELSET=B, MATERIAL=M, SECTION=BOX\n1., 2., .1, .1, .1, .1\n",
         0,
         "",
         {1., 2., .1, .1, .1, .1}},
        // A direction given in part sets no direction.
        {beam + "*BEAM SECTION, ELSET=B, MATERIAL=M, SECTION=RECT\n0.1, 0.2\n0., 1.\n",
         8,
         "field 1, 2 ('0.', '1.')",
         {0.1, 0.2}},
        // The general section's sixth value is not kept.
        {beam + "*BEAM GENERAL SECTION, ELSET=B, SECTION=GENERAL\n1., 2., 0., 3., 4., 9., 5.\n",
         7,
         "field 6 ('9.')",
         {1., 2., 0., 3., 4., 0., 5.}},
        {beam + "*SOLID SECTION, ELSET=B, MATERIAL=M\n0.01, 5.\n", 7, "field 2 ('5.')", {0.01}},
        // A gasket's thickness direction is held whole or not at all.
        {beam + "*GASKET SECTION, ELSET=B, MATERIAL=M\n1., 0., 0., 1., 0., 1.\n",
         7,
         "field 5, 6 ('0.', '1.')",
         {1., 0., 0., 1.}},
        {beam + "*GASKET SECTION, ELSET=B, MATERIAL=M\n1., 0., 0., 1., 0., 1., 0.\n",
         0,
         "",
         {1., 0., 0., 1., 0., 1., 0.}},
        // Six components: a seventh field is none of them.
        {beam + "*ROTARY INERTIA, ELSET=B\n1., 2., 3., 4.\n", 0, "", {1., 2., 3., 4., 0., 0.}},
        {beam + "*ROTARY INERTIA, ELSET=B\n1., 2., 3., 4., 5., 6., 7.\n",
         7,
         "field 7 ('7.')",
         {1., 2., 3., 4., 5., 6.}},
        // SPRINGA has no DOF line: the blank line before its stiffness does not reach the reader.
        {spring + "*SPRING, ELSET=A\n\n10.\n", 0, "", {10.}},
        {spring + "*SPRING, ELSET=S\n1, 1\n10., 0., 20.\n", 10, "field 2, 3 ('0.', '20.')", {10.}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deck);
        ParsedDeck deck;
        ASSERT_EQ(deck.Parse(c.deck), kDeckAccepted) << deck.out;
        EXPECT_EQ(deck.Fated(PelmorOrvia::Fate::kRefused) + deck.Fated(PelmorOrvia::Fate::kLeftOut),
                  0)
            << deck.out;
        EXPECT_EQ(LinesWith(deck, "is not read by the import"), c.line == 0 ? 0 : 1) << deck.out;
        if (c.line != 0) {
            EXPECT_EQ(
                LinesWith(deck, "  ...WARNING : deck.inp, line " + std::to_string(c.line) + ": *",
                          " data line: " + c.unread + " is not read by the import"),
                1)
                << deck.out;
        }
        ASSERT_GE(deck.sections.Count(), 1);
        EXPECT_EQ(deck.sections.At(deck.sections.Count() - 1).Values(), c.values);
    }
}

// The further lines of an orientation and the third node of one by nodes are not held.
TEST(SectionKeywordActions, OrientationFieldsNotHeldAreNamed) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*NODE\n1, 1., 0., 0.\n2, 0., 1., 0.\n3, 0., 0., 0.\n"
                         "*ORIENTATION, NAME=C\n1., 0., 0., 0., 1., 0.\n3, 30.\n1., 2.\n"
                         "*ORIENTATION, NAME=N, DEFINITION=NODES\n1, 2, 3\n"),
              kDeckAccepted)
        << deck.out;
    EXPECT_EQ(deck.Count("  ...WARNING : deck.inp, line 8: *ORIENTATION data line: field 1, 2 "
                         "('1.', '2.') is not read by the import"),
              1)
        << deck.out;
    EXPECT_EQ(deck.Count("  ...WARNING : deck.inp, line 10: *ORIENTATION data line: field 3 "
                         "('3') is not read by the import"),
              1)
        << deck.out;
    ASSERT_EQ(deck.sections.OrientationCount(), 2);
    // A node number is a whole number: a real there is refused with its field.
    ParsedDeck real;
    real.Parse("*ORIENTATION, NAME=N, DEFINITION=NODES\n1.5, 2\n");
    EXPECT_EQ(real.Count("  ...ERROR : deck.inp, line 2: field 1, '1.5', is not a whole number"), 1)
        << real.out;
}

}  // namespace

// OFFSET as a word is the surface Abaqus reads it as; CalculiX reads only a number there, so the
// word is noted with the number the export writes. A number is not noted.
TEST(SectionKeywordActions, AShellOffsetWordIsNotedWithItsNumber) {
    const struct {
        const char* offset;
        const char* number;
    } cases[] = {{"SPOS", "0.5"}, {"sneg", "-0.5"}, {"MIDDLE", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        ParsedDeck deck;
        ASSERT_EQ(deck.Parse(std::string("*SHELL SECTION, ELSET=E, MATERIAL=M, OFFSET=") +
                             c.offset + "\n0.1\n"),
                  kDeckAccepted);
        std::string word = c.offset;
        for (char& letter : word) {
            letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        }
        EXPECT_EQ(deck.Count("     Note: deck.inp, line 1: *SHELL SECTION, OFFSET=" + word +
                             " is read as Abaqus reads it, " + c.number +
                             " of the thickness; CalculiX reads only a number there, and the "
                             "export writes " +
                             c.number),
                  1)
            << deck.out;
    }
    ParsedDeck number;
    ASSERT_EQ(number.Parse("*SHELL SECTION, ELSET=E, MATERIAL=M, OFFSET=0.5\n0.1\n"),
              kDeckAccepted);
    EXPECT_EQ(number.out.find("OFFSET"), std::string::npos) << number.out;
}
