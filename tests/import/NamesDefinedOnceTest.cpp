#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ImportEntryFixture.h"
#include "reader/actions/KeywordActionTable.h"
#include "reader/actions/KeywordActions.h"
#include "reader/parser/DeckBlock.h"
#include "reader/records/abrParameterId.h"

// A name the deck defines is defined once, as the strictest solver compares names (case, blanks
// and quotes aside): a later block that defines it again is named at its keyword line and left
// out, with the blocks that go on in it. Swept over every block of the reader's table whose
// NAME defines one.

using namespace PelmorOrvia;

namespace defined_once {

class NamesDefinedOnceTest : public ImportEntryFixture {
  protected:
    NamesDefinedOnceTest() : ImportEntryFixture("names") {}
};

// One brick of material M on its two surfaces, fixed at one face; 19 lines.
const char* const kBrick =
    "*NODE, NSET=NALL\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n"
    "5, 0., 0., 1.\n6, 1., 0., 1.\n7, 1., 1., 1.\n8, 0., 1., 1.\n"
    "*ELEMENT, TYPE=C3D8, ELSET=B\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
    "*SURFACE, NAME=S1\nB, S1\n*SURFACE, NAME=S2\nB, S2\n"
    "*MATERIAL, NAME=M\n*ELASTIC\n1000., 0.3\n*SOLID SECTION, ELSET=B, MATERIAL=M\n";
constexpr int kFirstBlockLine = 20;
const char* const kStep =
    "*STEP\n*STATIC\n*BOUNDARY\n1, 1, 3\n2, 1, 3\n3, 1, 3\n4, 1, 3\n*CLOAD\n7, 3, -1.\n"
    "*END STEP\n";

// Each block that defines a name, "@" where the name goes.
const std::map<DeckBlock, std::string>& DefiningBlocks() {
    static const std::map<DeckBlock, std::string> blocks = {
        {DeckBlock::GasketBehavior,
         "*GASKET BEHAVIOR, NAME=@\n*GASKET ELASTICITY, COMPONENT=MEMBRANE\n2000., 0.3\n"},
        {DeckBlock::Amplitude, "*AMPLITUDE, NAME=@\n0., 0., 1., 1.\n"},
        {DeckBlock::SurfaceInteraction,
         "*SURFACE INTERACTION, NAME=@\n*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=LINEAR\n1.e6\n"
         "*FRICTION\n0.2\n"},
        {DeckBlock::Orientation, "*ORIENTATION, NAME=@\n1., 0., 0., 0., 1., 0.\n"},
        {DeckBlock::Tie, "*TIE, NAME=@\nS1, S2\n"},
        {DeckBlock::Coupling,
         "*COUPLING, CONSTRAINT NAME=@, REF NODE=7, SURFACE=S2\n*KINEMATIC\n1, 3\n"},
    };
    return blocks;
}

std::string Named(std::string block, const std::string& name) {
    block.replace(block.find('@'), 1, name);
    return block;
}

// Every block of the reader's table that takes NAME defines a name of a kind (or is one whose
// later block adds to the first: a surface gains faces as a set gains members; a step's name is
// referred to by nothing; a material given again is named by the material upload), and each such
// kind has a deck in DefiningBlocks.
TEST_F(NamesDefinedOnceTest, EveryBlockThatTakesANameDefinesOneOfAKind) {
    const KeywordActionTable& table = KeywordActions::Table();
    std::vector<DeckBlock> taking;
    for (int b = 0; b < kDeckBlockCount; ++b) {
        const auto block = static_cast<DeckBlock>(b);
        const std::vector<ParameterRow>& rows = table.ParameterRows(block);
        if (std::any_of(rows.begin(), rows.end(),
                        [](const ParameterRow& row) { return row.id == PARAM_NAME; })) {
            taking.push_back(block);
        }
    }
    for (const NeededParameterRow& row : table.NeededParameters()) {
        if (row.id == PARAM_NAME) {
            taking.push_back(row.block);
        }
    }
    ASSERT_GT(taking.size(), 6u);
    for (const DeckBlock block : taking) {
        SCOPED_TRACE(DeckBlockName(block));
        if (block == DeckBlock::Surface || block == DeckBlock::Step ||
            block == DeckBlock::Material) {
            EXPECT_EQ(KeywordActions::DefinedNameKind(block), nullptr);
            continue;
        }
        EXPECT_NE(KeywordActions::DefinedNameKind(block), nullptr);
        EXPECT_EQ(DefiningBlocks().count(block), 1u);
    }
}

// Each defining block given again, its name as given or in another case with a blank in it:
// the later block is named at its keyword line, the import goes on, and no record goes unsaid.
TEST_F(NamesDefinedOnceTest, ANameDefinedAgainIsNamedAtTheLaterBlock) {
    int n = 0;
    for (const auto& [block, text] : DefiningBlocks()) {
        for (const char* again : {"XY", "x y"}) {
            SCOPED_TRACE(std::string(DeckBlockName(block)) + " " + again);
            const std::string first = Named(text, "XY");
            const std::string deck =
                Write("again" + std::to_string(++n) + ".inp",
                      std::string(kBrick) + first + Named(text, again) + kStep);
            Import(deck);
            const int later =
                kFirstBlockLine + static_cast<int>(std::count(first.begin(), first.end(), '\n'));
            EXPECT_EQ(LinesAt(deck, later, "defines again").size(), 1u) << listing;
            EXPECT_FALSE(Listed("neither imported nor named")) << listing;
            EXPECT_FALSE(Listed("ERROR")) << listing;
        }
    }
}

// A behaviour or a friction given again in one surface interaction is named at its line; a
// later interaction of another name takes its own.
TEST_F(NamesDefinedOnceTest, ASubBlockGivenAgainInItsInteractionIsNamed) {
    const std::string deck =
        Write("sub.inp", std::string(kBrick) +
                             "*SURFACE INTERACTION, NAME=A\n*FRICTION\n0.2\n*FRICTION\n0.3\n"
                             "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=HARD\n"
                             "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=HARD\n"
                             "*SURFACE INTERACTION, NAME=B\n*FRICTION\n0.2\n" +
                             kStep);
    Import(deck);
    EXPECT_EQ(LinesAt(deck, kFirstBlockLine + 3, "*FRICTION is given again").size(), 1u) << listing;
    EXPECT_EQ(LinesAt(deck, kFirstBlockLine + 6, "*SURFACE BEHAVIOR is given again").size(), 1u)
        << listing;
    EXPECT_TRUE(LinesAt(deck, kFirstBlockLine + 8, "given again").empty()) << listing;
    EXPECT_FALSE(Listed("neither imported nor named")) << listing;
}

}  // namespace defined_once
