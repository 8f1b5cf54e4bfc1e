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

// Each block that defines a name, "@" where the name goes (a section's: its element set's, which
// the line before it defines), the block's keyword line the last that holds the name.
const std::map<DeckBlock, std::string>& DefiningBlocks() {
    static const std::map<DeckBlock, std::string> blocks = {
        {DeckBlock::Material, "*MATERIAL, NAME=@\n*ELASTIC\n2000., 0.3\n"},
        {DeckBlock::GasketBehavior,
         "*GASKET BEHAVIOR, NAME=@\n*GASKET ELASTICITY, COMPONENT=MEMBRANE\n2000., 0.3\n"},
        {DeckBlock::Amplitude, "*AMPLITUDE, NAME=@\n0., 0., 1., 1.\n"},
        {DeckBlock::FilmProperty, "*FILM PROPERTY, NAME=@\n5., 20.\n"},
        {DeckBlock::Surface, "*SURFACE, NAME=@\nB, S3\n"},
        {DeckBlock::SurfaceInteraction,
         "*SURFACE INTERACTION, NAME=@\n*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=LINEAR\n1.e6\n"
         "*FRICTION\n0.2\n"},
        {DeckBlock::Orientation, "*ORIENTATION, NAME=@\n1., 0., 0., 0., 1., 0.\n"},
        {DeckBlock::Tie, "*TIE, NAME=@\nS1, S2\n"},
        {DeckBlock::Coupling,
         "*COUPLING, CONSTRAINT NAME=@, REF NODE=7, SURFACE=S2\n*KINEMATIC\n1, 3\n"},
        {DeckBlock::SolidSection,
         "*ELSET, ELSET=@\n1\n"
         "*SOLID SECTION, ELSET=@, MATERIAL=M\n"},
        {DeckBlock::ShellSection,
         "*ELSET, ELSET=@\n1\n"
         "*SHELL SECTION, ELSET=@, MATERIAL=M\n0.1\n"},
        {DeckBlock::MembraneSection,
         "*ELSET, ELSET=@\n1\n"
         "*MEMBRANE SECTION, ELSET=@, MATERIAL=M\n0.1\n"},
        {DeckBlock::BeamSection,
         "*ELSET, ELSET=@\n1\n"
         "*BEAM SECTION, ELSET=@, MATERIAL=M, SECTION=RECT\n1., 1.\n0., 0., 1.\n"},
        {DeckBlock::BeamGeneralSection,
         "*ELSET, ELSET=@\n1\n"
         "*BEAM GENERAL SECTION, ELSET=@, SECTION=RECT\n1., 1.\n0., 0., 1.\n1000., 400.\n"},
        {DeckBlock::GasketSection,
         "*ELSET, ELSET=@\n1\n"
         "*GASKET SECTION, ELSET=@, MATERIAL=M\n"},
        {DeckBlock::Spring,
         "*ELSET, ELSET=@\n1\n"
         "*SPRING, ELSET=@\n1, 1\n1000.\n"},
        {DeckBlock::Mass,
         "*ELSET, ELSET=@\n1\n"
         "*MASS, ELSET=@\n0.5\n"},
        {DeckBlock::RotaryInertia,
         "*ELSET, ELSET=@\n1\n"
         "*ROTARY INERTIA, ELSET=@\n1., 1., 1.\n"},
    };
    return blocks;
}

std::string Named(std::string block, const std::string& name) {
    for (std::size_t at = block.find('@'); at != std::string::npos; at = block.find('@', at)) {
        block.replace(at, 1, name);
        at += name.size();
    }
    return block;
}

// The line of text (from 0) that holds its block's keyword: the last that holds the name.
int KeywordLineOf(const std::string& text) {
    const auto at = static_cast<long>(text.rfind('@'));
    return static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
}

// Every block of the reader's table that takes NAME, and every section (a block that needs
// ELSET), defines a name of a kind, and each such kind has a deck in DefiningBlocks. A step's
// name is referred to by nothing and defines none.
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
        if (row.id == PARAM_NAME || (row.id == PARAM_ELSET && row.how == NeededHow::LeaveOut)) {
            taking.push_back(row.block);
        }
    }
    ASSERT_GT(taking.size(), 15u);
    for (const DeckBlock block : taking) {
        SCOPED_TRACE(DeckBlockName(block));
        if (block == DeckBlock::Step) {
            EXPECT_EQ(KeywordActions::DefinedNameKind(block), nullptr);
            continue;
        }
        EXPECT_NE(KeywordActions::DefinedNameKind(block), nullptr);
        EXPECT_EQ(DefiningBlocks().count(block), 1u);
    }
    // And no kind has a block the sweep below leaves out.
    for (int b = 0; b < kDeckBlockCount; ++b) {
        const auto block = static_cast<DeckBlock>(b);
        EXPECT_EQ(KeywordActions::DefinedNameKind(block) != nullptr,
                  DefiningBlocks().count(block) == 1u)
            << DeckBlockName(block);
    }
}

// A name and the spellings of it that the one comparison reads as the same name: as given, in
// another case, with blanks, in quotes, and a name longer than the solvers read that differs
// from the first only past its 80th character.
struct Spelling {
    const char* label;
    std::string first;
    std::string again;
};

std::vector<Spelling> Spellings() {
    const std::string eighty(80, 'L');
    return {
        {"same", "XY", "XY"},
        {"case", "XY", "xy"},
        {"blanks", "XY", "X Y"},
        {"quotes", "XY", "\"XY\""},
        {"81st", eighty + "1", eighty + "2"},
    };
}

// Each defining block given again in each spelling: one fate, at the line of the block that
// loses (the later; a section's, the earlier: the later section of an element set takes its
// elements), the import goes on, and no record goes unsaid. A name longer than 80 characters
// is named at the line of each block that holds it.
TEST_F(NamesDefinedOnceTest, ANameDefinedAgainIsNamedAtTheLaterBlock) {
    int n = 0;
    for (const auto& [block, text] : DefiningBlocks()) {
        for (const Spelling& spelling : Spellings()) {
            SCOPED_TRACE(std::string(DeckBlockName(block)) + " " + spelling.label);
            const std::string first = Named(text, spelling.first);
            const std::string deck =
                Write("again" + std::to_string(++n) + ".inp",
                      std::string(kBrick) + first + Named(text, spelling.again) + kStep);
            Import(deck);
            const int earlier = kFirstBlockLine + KeywordLineOf(text);
            const int later =
                earlier + static_cast<int>(std::count(first.begin(), first.end(), '\n'));
            const bool takesOver =
                KeywordActions::FateOfDefinedAgain(block) == DefinedAgainFate::kTakesOver;
            const int loses = takesOver ? earlier : later;
            const int holds = takesOver ? later : earlier;
            const char* said = takesOver
                                   ? "a later section of the same element set takes its elements"
                                   : "defines again the";
            EXPECT_EQ(LinesAt(deck, loses, said).size(), 1u) << listing;
            EXPECT_TRUE(LinesAt(deck, holds, said).empty()) << listing;
            EXPECT_EQ(LinesAt(deck, holds, "longer than 80 characters").size(),
                      spelling.first.size() > 80 ? 1u : 0u)
                << listing;
            // A section held its set's name until the later one took it.
            EXPECT_EQ(LinesAt(deck, loses, "longer than 80 characters").size(),
                      takesOver && spelling.first.size() > 80 ? 1u : 0u)
                << listing;
            EXPECT_FALSE(Listed("neither imported nor named")) << listing;
            EXPECT_FALSE(Listed("ERROR")) << listing;
        }
    }
}

// Names the one comparison keeps apart stay two: another word, and two long names that differ
// within their first 80 characters.
TEST_F(NamesDefinedOnceTest, NamesThatReadApartAreTwo) {
    const std::string eighty(80, 'L');
    int n = 0;
    for (const auto& [block, text] : DefiningBlocks()) {
        for (const auto& [first, other] : {std::pair<std::string, std::string>{"XY", "XZ"},
                                           {"A" + eighty.substr(1), "B" + eighty.substr(1)}}) {
            SCOPED_TRACE(std::string(DeckBlockName(block)) + " " + other.substr(0, 2));
            const std::string deck =
                Write("apart" + std::to_string(++n) + ".inp",
                      std::string(kBrick) + Named(text, first) + Named(text, other) + kStep);
            Import(deck);
            EXPECT_FALSE(Listed("defines again the")) << listing;
            EXPECT_FALSE(Listed("a later section of the same element set")) << listing;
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
