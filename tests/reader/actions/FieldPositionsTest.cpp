/*
 * Parses decks with blank, zero, negative or unreadable fields and checks both what is stored and
 * what the listing says about the rest. The set cases run through one parameterized test that
 * compares the listing text exactly; the later tests look at surfaces, shell layers and beam
 * lines, where a field's position decides its meaning. The decks are accepted throughout, since a
 * bad line or field costs only itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParsedDeck.h"
#include "reader/parser/DeckParser.h"
#include "reader/sections/abrSection.h"

using namespace PelmorOrvia;

// Data lines are read field by field at their positions: a blank field in the middle is blank,
// never the next field's text; and set lines the solver would refuse (a member of 0 or less, a
// GENERATE line that makes no id) are left out with the deck's file, line and field, never
// read as an empty set without a word.

namespace {

// Takes the base type so that node and element sets share it. An undefined set and an empty one
// both give {}, so the cases expecting no ids do not tell whether S was defined.
std::vector<int> IdsOrEmpty(const abrSet* set) {
    return set != nullptr ? set->Ids() : std::vector<int>{};
}

struct SetLineCase {
    // Becomes the test's name through the lambda at the end of the instantiation, so it must be
    // unique and made of letters, digits or underscores, as GoogleTest requires.
    const char* label;
    const char* deck;
    std::vector<int> ids;  // of set S
    const char* listed;    // the one listing line the line gives
};

class SetLines : public ::testing::TestWithParam<SetLineCase> {};

TEST_P(SetLines, AreReadOrLeftOutWithTheirPlace) {
    const SetLineCase& c = GetParam();
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse(c.deck), kDeckAccepted) << deck.out;
    // True when the deck text starts with *NSET; for any other start S is looked up among the
    // element sets, so a new case must begin with its set keyword.
    const bool nodes = std::string(c.deck).rfind("*NSET", 0) == 0;
    EXPECT_EQ(nodes ? IdsOrEmpty(deck.nodes.NodeSetByName("S"))
                    : IdsOrEmpty(deck.elements.ElementSetByName("S")),
              c.ids);
    // Compares everything printed before the first closing line, or the whole output if there is
    // none, so a second message or a stray line ahead of it fails the case.
    EXPECT_EQ(deck.out.find("  ...Done parsing") != std::string::npos
                  ? deck.out.substr(0, deck.out.find("  ...Done parsing"))
                  : deck.out,
              std::string(c.listed) + "\n");
    EXPECT_EQ(deck.Fated(PelmorOrvia::Fate::kRefused), 0);
    EXPECT_EQ(deck.listing.Fates().NotHeld(), 1);
}

const char* const kStepZero =
    "  ...ERROR : deck.inp, line 2: the GENERATE step 0 is not 1 or more [left out]";
const char* const kBackwards =
    "  ...ERROR : deck.inp, line 2: the GENERATE range starts at 10, above its end 1 [left out]";

// A bad member costs only its field, counted from 1: 1, 0, 2 keeps {1, 2} and names field 2. A bad
// GENERATE line is left out whole, because no range can be made from part of it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetLines,
    ::testing::Values(
        SetLineCase{"NodeMemberZero",
                    "*NSET, NSET=S\n1, 0, 2\n",
                    {1, 2},
                    "  ...WARNING : deck.inp, line 2: the set member '0' is not an id of 1 or "
                    "more; it is left out of the set [left out: fields 2]"},
        SetLineCase{"ElementMemberNegative",
                    "*ELSET, ELSET=S\n-3, 4\n",
                    {4},
                    "  ...WARNING : deck.inp, line 2: the set member '-3' is not an id of 1 or "
                    "more; it is left out of the set [left out: fields 1]"},
        SetLineCase{"NodeGenerateStepZero", "*NSET, NSET=S, GENERATE\n1, 10, 0\n", {}, kStepZero},
        SetLineCase{
            "ElementGenerateStepZero", "*ELSET, ELSET=S, GENERATE\n1, 10, 0\n", {}, kStepZero},
        SetLineCase{"NodeGenerateBackwards", "*NSET, NSET=S, GENERATE\n10, 1\n", {}, kBackwards},
        SetLineCase{
            "ElementGenerateBackwards", "*ELSET, ELSET=S, GENERATE\n10, 1, 2\n", {}, kBackwards},
        SetLineCase{"GenerateFromZero",
                    "*NSET, NSET=S, GENERATE\n0, 4\n",
                    {},
                    "  ...ERROR : deck.inp, line 2: the GENERATE range starts at 0: ids are 1 "
                    "or more [left out]"},
        SetLineCase{"GenerateWithoutItsEnd",
                    "*ELSET, ELSET=S, GENERATE\n1, x\n",
                    {},
                    "  ...ERROR : deck.inp, line 2: the GENERATE line's last id 'x' is not a "
                    "whole number up to 2147483647 [left out]"},
        SetLineCase{"GenerateWithAWordForItsStep",
                    "*NSET, NSET=S, GENERATE\n1, 9, two\n",
                    {},
                    "  ...ERROR : deck.inp, line 2: the GENERATE line's step 'two' is not a "
                    "whole number up to 2147483647 [left out]"}),
    [](const ::testing::TestParamInfo<SetLineCase>& info) { return info.param.label; });

TEST(SetLineReads, AGoodGenerateLineAndASurfaceFaceOnElementZero) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*NSET, NSET=S, GENERATE\n1, 7, 3\n*SURFACE, NAME=F\n0, S1\n5, S2\n"),
              kDeckAccepted);
    EXPECT_EQ(IdsOrEmpty(deck.nodes.NodeSetByName("S")), (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(deck.Count("  ...ERROR : deck.inp, line 4: the element id '0' is not 1 or more"), 1)
        << deck.out;
    EXPECT_EQ(deck.Fated(PelmorOrvia::Fate::kLeftOut), 1);
}

// A composite layer whose integration-point field is blank keeps its material and orientation
// (the fields are not moved up); the section's other lines read by position too.
TEST(LayerLines, BlankFieldsStayAtTheirPlace) {
    ParsedDeck deck;
    ASSERT_EQ(deck.Parse("*SHELL SECTION, ELSET=P, COMPOSITE\n0.01,,EL2\n0.02, 3, EL3, 45.\n"
                         "0.03,, EL4,, PLY4\n0.04, 3\n,3, EL5\n"
                         "*BEAM GENERAL SECTION, ELSET=B, SECTION=GENERAL\n1.,2.,3.,4.,5.,6.,7.\n"
                         "0.,,-1.\n"),
              kDeckAccepted);
    ASSERT_EQ(deck.sections.Count(), 2);
    const abrSection shell = deck.sections.At(0);
    ASSERT_EQ(shell.LayerCount(), 3) << deck.out;
    // Blank points read as 0 and a blank or missing angle as 0.0. If fields moved up, EL2 would be
    // taken for the number of points.
    const struct {
        double thickness;
        int points;
        const char* material;
        double angle;
    } expected[] = {{0.01, 0, "EL2", 0.0}, {0.02, 3, "EL3", 45.0}, {0.03, 0, "EL4", 0.0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(shell.LayerAt(i).Thickness(), expected[i].thickness) << i;
        EXPECT_EQ(shell.LayerAt(i).IntegrationPoints(), expected[i].points) << i;
        EXPECT_EQ(shell.LayerAt(i).GetMaterial(), expected[i].material) << i;
        EXPECT_EQ(shell.LayerAt(i).Angle(), expected[i].angle) << i;
    }
    EXPECT_EQ(deck.Count("  ...ERROR : deck.inp, line 5: the layer names no material (third "
                         "field)"),
              1)
        << deck.out;
    EXPECT_EQ(deck.Count("  ...ERROR : deck.inp, line 6: the layer's thickness '' is not a "
                         "number"),
              1)
        << deck.out;
    const abrSection beam = deck.sections.At(1);
    EXPECT_EQ(beam.Values()[6], 7.0);
    double direction[3] = {};
    beam.GetDirection(direction);
    // The blank second field must not let -1 slide into index 1.
    EXPECT_EQ(direction[2], -1.0);
}

}  // namespace
