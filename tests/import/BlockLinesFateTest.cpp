#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ImportEntryFixture.h"
#include "TestPaths.h"
#include "reader/actions/HistoryKeywordActions.h"
#include "reader/actions/KeywordActionTable.h"
#include "reader/actions/KeywordActions.h"
#include "reader/parser/DeckBlock.h"
#include "reader/records/ParameterTrace.h"
#include "reader/records/abrParameterId.h"

// A block the import leaves out whole takes each of its data lines with it, each with a fate of
// its own at its file and line, so that every count and the round trip judge see each line:
// swept over every way the reader's table passes a whole block over (a keyword the reader does
// not know, a parameter it does not read, a load block outside a step, a name defined again, a
// name the block needs and lacks), each with a block of one and of three data lines.

using namespace PelmorOrvia;

namespace block_lines {

class BlockLinesFateTest : public ImportEntryFixture {
  protected:
    BlockLinesFateTest() : ImportEntryFixture("blocklines") {}
};

// One brick of material M with a surface on each of two faces; 21 lines, model data open.
const char* const kBrick =
    "*NODE, NSET=NALL\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n"
    "5, 0., 0., 1.\n6, 1., 0., 1.\n7, 1., 1., 1.\n8, 0., 1., 1.\n"
    "*ELEMENT, TYPE=C3D8, ELSET=B\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
    "*NSET, NSET=TOP\n5, 6, 7, 8\n"
    "*SURFACE, NAME=S1\nB, S1\n*SURFACE, NAME=S2\nB, S2\n"
    "*MATERIAL, NAME=M\n*ELASTIC\n1000., 0.3\n*SOLID SECTION, ELSET=B, MATERIAL=M\n";
const char* const kStepStart = "*STEP\n*STATIC\n*BOUNDARY\n1, 1, 3\n2, 1, 3\n3, 1, 3\n4, 1, 3\n";
const char* const kStepEnd = "*END STEP\n";

// A block as the sweep writes it: its keyword, its parameters ("NAME=A") and one data line,
// which a block of three lines gives three times.
struct Block {
    std::string keyword;
    std::vector<std::string> parameters;
    std::string line;
};

// The load and boundary blocks, one line each that the import reads inside a step.
const std::map<DeckBlock, Block>& LoadBlocks() {
    static const std::map<DeckBlock, Block> blocks = {
        {DeckBlock::Boundary, {"*BOUNDARY", {}, "TOP, 1, 1, 0.01"}},
        {DeckBlock::Cload, {"*CLOAD", {}, "7, 3, -1."}},
        {DeckBlock::Dload, {"*DLOAD", {}, "B, P2, 1."}},
        {DeckBlock::Dsload, {"*DSLOAD", {}, "S2, P, 1."}},
        {DeckBlock::Cflux, {"*CFLUX", {}, "7, 11, 1."}},
        {DeckBlock::Dflux, {"*DFLUX", {}, "B, S2, 1."}},
        {DeckBlock::Cfilm, {"*CFILM", {}, "7, 11, 20., 5."}},
        {DeckBlock::Temperature, {"*TEMPERATURE", {}, "TOP, 20."}},
        {DeckBlock::Radiate, {"*RADIATE", {}, "B, R2, 20., 0.5"}},
        {DeckBlock::Film, {"*FILM", {}, "B, F2, 20., 5."}},
        {DeckBlock::Sfilm, {"*SFILM", {}, "B, F2, 20., 5."}},
    };
    return blocks;
}

// The blocks whose NAME defines a name, with a data line each.
const std::map<DeckBlock, Block>& NamingBlocks() {
    static const std::map<DeckBlock, Block> blocks = {
        {DeckBlock::Amplitude, {"*AMPLITUDE", {"NAME=A"}, "0., 0., 1., 1."}},
        {DeckBlock::Orientation, {"*ORIENTATION", {"NAME=OR"}, "1., 0., 0., 0., 1., 0."}},
        {DeckBlock::Tie, {"*TIE", {"NAME=T"}, "S1, S2"}},
    };
    return blocks;
}

std::string Text(const Block& block, int lines, const std::vector<std::string>& more = {}) {
    std::string text = block.keyword;
    for (const std::string& parameter : block.parameters) {
        text += ", " + parameter;
    }
    for (const std::string& parameter : more) {
        text += ", " + parameter;
    }
    text += "\n";
    for (int i = 0; i < lines; ++i) {
        text += block.line + "\n";
    }
    return text;
}

// One deck of the sweep: the model, the tested block (after a block that comes before it, in
// model data or in the step) and the step.
struct SweepCase {
    std::string what;
    std::string before;  // blocks ahead of the tested one
    std::string block;   // the tested block: its keyword line, then its data lines
    bool inStep = false;
    bool leftOut = true;  // whether the sweep expects the block left out whole
    // Whether the block's keyword line has the message of its own (a property block of a
    // material left out goes with the message that names the material).
    bool keywordNamed = true;
    std::string after;  // blocks right after the tested one
};

int Lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// The whole-line fates of the listing at each line of the deck file (by its file name).
std::map<int, std::vector<std::string>> WholeLineFates(const std::string& listing,
                                                       const std::string& deck) {
    std::map<int, std::vector<std::string>> fates;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("FATE\t", 0) != 0) {
            continue;
        }
        std::vector<std::string> pieces;
        std::istringstream fields(line);
        for (std::string piece; std::getline(fields, piece, '\t');) {
            pieces.push_back(piece);
        }
        pieces.resize(6);
        if (pieces[2] == deck && pieces[4].empty()) {
            fates[std::stoi(pieces[3])].push_back(pieces[1]);
        }
    }
    return fates;
}

SweepCase MakeCase(std::string what, std::string before, std::string block, bool inStep = false,
                   bool leftOut = true, bool keywordNamed = true, std::string after = "") {
    SweepCase made;
    made.what = std::move(what);
    made.before = std::move(before);
    made.block = std::move(block);
    made.inStep = inStep;
    made.leftOut = leftOut;
    made.keywordNamed = keywordNamed;
    made.after = std::move(after);
    return made;
}

std::vector<SweepCase> Sweep() {
    std::vector<SweepCase> cases;
    for (const int lines : {1, 3}) {
        const std::string n = " (" + std::to_string(lines) + " lines)";
        cases.push_back(MakeCase("unknown keyword in model data" + n, "",
                                 Text({"*NO SUCH KEYWORD", {"X=1"}, "1, 2, 3"}, lines), false));
        cases.push_back(MakeCase("unknown keyword in a step" + n, "",
                                 Text({"*NO SUCH KEYWORD", {}, "1, 2, 3"}, lines), true));
        for (int b = 0; b < kDeckBlockCount; ++b) {
            const auto block = static_cast<DeckBlock>(b);
            if (LoadKindOfBlock(block) == 0) {
                continue;
            }
            const Block& load = LoadBlocks().at(block);
            cases.push_back(
                MakeCase(load.keyword + " with a parameter the reader does not know" + n, "",
                         Text(load, lines, {"NO SUCH PARAMETER=1"}), true));
            // *BOUNDARY is held in model data as well (with the first step); *RADIATE, *FILM
            // and *SFILM there are read and then go with the heat loads a structural model
            // leaves out (a message of their own); the others are read only inside a step.
            if (block == DeckBlock::Radiate || block == DeckBlock::Film ||
                block == DeckBlock::Sfilm) {
                continue;
            }
            cases.push_back(MakeCase(load.keyword + " in model data" + n, "", Text(load, lines),
                                     false, block != DeckBlock::Boundary));
        }
        // A material left out for a *HYPERELASTIC parameter the reader does not know: the
        // property blocks after it go with it.
        for (const char* property : {"*HYPERELASTIC, NO SUCH PARAMETER", "*ELASTIC"}) {
            cases.push_back(
                MakeCase(std::string("a property block of a material left out: ") + property + n,
                         "*MATERIAL, NAME=H\n*HYPERELASTIC, NO SUCH PARAMETER\n1., 2.\n",
                         Text({property, {}, "100., 0.3"}, lines), false, true, false));
        }
        // A step whose procedure the host cannot hold goes with its loads, each line named.
        for (const DeckBlock block : {DeckBlock::Cload, DeckBlock::Boundary}) {
            cases.push_back(
                MakeCase("a load block of a step left out: " + LoadBlocks().at(block).keyword + n,
                         "*STEP\n*DYNAMIC\n0.1, 1.\n", Text(LoadBlocks().at(block), lines), false,
                         true, false, kStepEnd));
        }
        for (const auto& [block, naming] : NamingBlocks()) {
            cases.push_back(MakeCase(naming.keyword + " defined again" + n, Text(naming, 1),
                                     Text(naming, lines)));
            for (const NeededParameterRow& row : KeywordActions::Table().NeededParameters()) {
                if (row.block != block || row.how != NeededHow::LeaveOut) {
                    continue;
                }
                Block without = naming;
                without.parameters.clear();
                cases.push_back(
                    MakeCase(naming.keyword + " without " + abrParameterName(row.id) + n, "",
                             Text(without, lines)));
            }
        }
    }
    return cases;
}

// Every load block of the reader's table has a line in the sweep.
TEST_F(BlockLinesFateTest, EveryLoadBlockOfTheTableIsSwept) {
    int loads = 0;
    for (int b = 0; b < kDeckBlockCount; ++b) {
        const auto block = static_cast<DeckBlock>(b);
        if (LoadKindOfBlock(block) != 0) {
            ++loads;
            EXPECT_EQ(LoadBlocks().count(block), 1u) << DeckBlockName(block);
        }
    }
    EXPECT_GE(loads, 10);
}

// Each data line of a block left out whole has exactly one fate, left out, at its own line; the
// keyword line keeps its message; and a block the import holds has no fate for its lines.
TEST_F(BlockLinesFateTest, EachLineOfABlockLeftOutHasAFateOfItsOwn) {
    int n = 0;
    for (const SweepCase& sweep : Sweep()) {
        SCOPED_TRACE(sweep.what);
        std::string text = kBrick;
        std::string tail;
        if (sweep.inStep) {
            text += std::string(kStepStart) + sweep.before;
        } else {
            text += sweep.before;
            tail = kStepStart;
        }
        const int keywordLine = Lines(text) + 1;
        text += sweep.block + sweep.after + tail + kStepEnd;
        const std::string name = "sweep" + std::to_string(++n) + ".inp";
        const std::string deck = Write(name, text);
        Import(deck);
        const std::map<int, std::vector<std::string>> fates = WholeLineFates(listing, deck);
        const int dataLines = Lines(sweep.block) - 1;
        const auto at = [&fates](int line) {
            const auto found = fates.find(line);
            return found == fates.end() ? std::vector<std::string>() : found->second;
        };
        if (!sweep.leftOut) {
            for (int line = keywordLine; line <= keywordLine + dataLines; ++line) {
                EXPECT_TRUE(at(line).empty()) << "line " << line << "\n" << listing;
            }
            continue;
        }
        if (sweep.keywordNamed) {
            EXPECT_EQ(at(keywordLine), std::vector<std::string>{"left out"}) << listing;
            EXPECT_EQ(LinesAt(deck, keywordLine, "WARNING").size(), 1u) << listing;
        }
        for (int line = keywordLine + 1; line <= keywordLine + dataLines; ++line) {
            EXPECT_EQ(at(line), std::vector<std::string>{"left out"}) << "line " << line << "\n"
                                                                      << listing;
        }
        EXPECT_FALSE(Listed("neither imported nor named")) << listing;
    }
}

// The blocks of the reader's table that read no data line, as their keyword line begins.
std::map<std::string, DeckBlock> BlocksWithoutLineAction() {
    std::map<std::string, DeckBlock> blocks;
    for (int b = 0; b < kDeckBlockCount; ++b) {
        const auto block = static_cast<DeckBlock>(b);
        if (!KeywordActions::Table().HasDataLineAction(block)) {
            blocks.emplace(DeckBlockName(block), block);
        }
    }
    return blocks;
}

// The keyword of a keyword line, upper case, without its parameters; empty for another line.
std::string KeywordOfLine(const std::string& line) {
    if (line.empty() || line[0] != '*' || line.rfind("**", 0) == 0) {
        return std::string();
    }
    std::string keyword = line.substr(0, line.find(','));
    while (!keyword.empty() && std::isspace(static_cast<unsigned char>(keyword.back()))) {
        keyword.pop_back();
    }
    for (char& c : keyword) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return keyword;
}

// A data line under a block whose lines no action reads (*MATERIAL, *SURFACE INTERACTION,
// *COUPLING, *CHANGE FRICTION, *STEP, ...) is named at its own line with one fate, never dropped
// without a word: swept over the project's shape decks, a stray line of one or three after each
// keyword line of such a block, one place at a time. ccx passes over each with a warning; Abaqus
// reads a *STEP's first line as its description (a title, held without a word) and a *SURFACE
// INTERACTION's as the surfaces' out-of-plane thickness, which the import does not read.
TEST_F(BlockLinesFateTest, ADataLineOfABlockThatTakesNoneIsNamedAtItsLine) {
    const std::map<std::string, DeckBlock> without = BlocksWithoutLineAction();
    // The keywords whose stray lines were left out one by one, and those whose first stray line
    // refused the deck (a block that ends with its keyword line: *END STEP, *OUTPUT, ...).
    std::set<std::string> swept;
    std::set<std::string> refusedAfter;
    int n = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(orvia_test::kTestDataDir) + "/shapes")) {
        if (entry.path().extension() != ".inp") {
            continue;
        }
        std::vector<std::string> lines;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        for (std::size_t at = 0; at < lines.size(); ++at) {
            const auto found = without.find(KeywordOfLine(lines[at]));
            if (found == without.end()) {
                continue;
            }
            swept.insert(found->first);
            for (const int stray : {1, 3}) {
                SCOPED_TRACE(entry.path().filename().string() + ": " + std::to_string(stray) +
                             " line(s) after line " + std::to_string(at + 1) + ", " + lines[at]);
                std::string text;
                for (std::size_t i = 0; i <= at; ++i) {
                    text += lines[i] + "\n";
                }
                for (int i = 0; i < stray; ++i) {
                    text += "1., 2., 3.\n";
                }
                for (std::size_t i = at + 1; i < lines.size(); ++i) {
                    text += lines[i] + "\n";
                }
                const std::string deck = Write("stray" + std::to_string(++n) + ".inp", text);
                Import(deck);
                const std::map<int, std::vector<std::string>> fates = WholeLineFates(listing, deck);
                const auto firstFate = fates.find(static_cast<int>(at) + 2);
                if (firstFate != fates.end() &&
                    firstFate->second == std::vector<std::string>{"refused"}) {
                    EXPECT_EQ(LinesAt(deck, static_cast<int>(at) + 2, "syntax error").size(), 1u)
                        << listing;
                    refusedAfter.insert(found->first);
                    continue;
                }
                for (int i = 0; i < stray; ++i) {
                    const int line = static_cast<int>(at) + 2 + i;
                    const auto fate = fates.find(line);
                    // A step's first data line is its description, a title.
                    if (found->second == DeckBlock::Step && i == 0) {
                        EXPECT_TRUE(fate == fates.end()) << listing;
                        EXPECT_TRUE(LinesAt(deck, line, "").empty()) << listing;
                        continue;
                    }
                    EXPECT_TRUE(fate != fates.end() &&
                                fate->second == std::vector<std::string>{"left out"})
                        << "line " << line << "\n"
                        << listing;
                    EXPECT_EQ(LinesAt(deck, line, "ERROR").size(), 1u) << listing;
                }
                EXPECT_FALSE(Listed("neither imported nor named")) << listing;
            }
        }
    }
    for (const char* keyword :
         {"*MATERIAL", "*SURFACE INTERACTION", "*COUPLING", "*CHANGE FRICTION", "*STEP"}) {
        EXPECT_EQ(swept.count(keyword), 1u) << keyword << " is in no shape deck";
        EXPECT_EQ(refusedAfter.count(keyword), 0u) << keyword << ": a stray line refused the deck";
    }
}

// A stray line under a block left out whole goes with the block: one fate, whether the block is
// left out at its keyword line or at its end (a material defined again, whose properties follow).
TEST_F(BlockLinesFateTest, AStrayLineOfABlockLeftOutHasOneFate) {
    const std::string text = std::string(kBrick) +
                             "*MATERIAL, NAME=M\n1., 2.\n*ELASTIC\n5., 0.3\n" + kStepStart +
                             kStepEnd;
    const std::string deck = Write("again.inp", text);
    Import(deck);
    const int keywordLine = Lines(kBrick) + 1;
    const std::map<int, std::vector<std::string>> fates = WholeLineFates(listing, deck);
    for (int line = keywordLine; line <= keywordLine + 3; ++line) {
        const auto fate = fates.find(line);
        ASSERT_TRUE(fate != fates.end()) << "line " << line << "\n" << listing;
        EXPECT_EQ(fate->second, std::vector<std::string>{"left out"}) << "line " << line;
    }
    EXPECT_FALSE(Listed("neither imported nor named")) << listing;
}

// A record the upload passes over whole at its keyword line takes each of its data lines with
// it, each with one fate of its own, as a block the reader leaves out does: an amplitude no load
// uses, a surface interaction no contact pair uses (and its behaviour and friction), initial
// conditions of a type the import does not read, a second elastic table of a material, and a
// material defined again with its table.
TEST_F(BlockLinesFateTest, ARecordTheUploadPassesOverTakesItsLines) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"an amplitude no load uses", "*AMPLITUDE, NAME=UNUSED\n0., 0.\n1., 1.\n2., 0.5\n"},
        {"a surface interaction no pair uses",
         "*SURFACE INTERACTION, NAME=SI\n*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=LINEAR\n1.e6\n"
         "*FRICTION\n0.2, 1.e4\n"},
        {"initial conditions of a type not read",
         "*INITIAL CONDITIONS, TYPE=STRESS\nB, 1., 2., 3.\n"
         "B, 4., 5., 6.\n"},
        {"a second elastic table",
         "*MATERIAL, NAME=M2\n*ELASTIC\n5., 0.3\n*ELASTIC\n6., 0.3\n"
         "7., 0.3\n"},
        {"a material defined again", "*MATERIAL, NAME=M\n*ELASTIC\n5., 0.3\n6., 0.3\n"},
    };
    int n = 0;
    for (const auto& [what, block] : cases) {
        SCOPED_TRACE(what);
        const std::string deck = Write("record" + std::to_string(++n) + ".inp",
                                       std::string(kBrick) + block + kStepStart + kStepEnd);
        Import(deck);
        const std::map<int, std::vector<std::string>> fates = WholeLineFates(listing, deck);
        // The block's lines after the first one the upload names, to its end.
        const int first = Lines(kBrick) + 1;
        int named = 0;
        for (int line = first; line < first + Lines(block); ++line) {
            const auto fate = fates.find(line);
            if (named == 0 && fate == fates.end()) {
                continue;  // a line of the block that is held (a material's first table)
            }
            named = named == 0 ? line : named;
            ASSERT_TRUE(fate != fates.end()) << "line " << line << "\n" << listing;
            EXPECT_EQ(fate->second, std::vector<std::string>{"left out"}) << "line " << line;
        }
        EXPECT_GT(named, 0) << listing;
        EXPECT_FALSE(Listed("neither imported nor named")) << listing;
    }
}

// A step's first data line is its description, also after a keyword line that goes on over
// several lines (a continuation is the keyword line's); a second data line is left out.
TEST_F(BlockLinesFateTest, AStepsFirstLineIsItsDescription) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"*STEP\nPull\n", {}},
        {"*STEP, NLGEOM,\nINC=100\nPull\n", {}},
        {"*STEP, NAME=A\nPull\nand more\n", {"", "", "left out"}},
    };
    int n = 0;
    for (const auto& [step, expected] : cases) {
        SCOPED_TRACE(step);
        const std::string text = std::string(kBrick) + step +
                                 std::string(kStepStart).substr(std::string("*STEP\n").size()) +
                                 kStepEnd;
        const std::string deck = Write("step" + std::to_string(++n) + ".inp", text);
        Import(deck);
        const std::map<int, std::vector<std::string>> fates = WholeLineFates(listing, deck);
        const int first = Lines(kBrick) + 1;
        for (int line = first; line < first + Lines(step); ++line) {
            const std::size_t at = static_cast<std::size_t>(line - first);
            const std::string want = at < expected.size() ? expected[at] : "";
            const auto fate = fates.find(line);
            if (want.empty()) {
                EXPECT_TRUE(fate == fates.end()) << "line " << line << "\n" << listing;
            } else {
                ASSERT_TRUE(fate != fates.end()) << "line " << line << "\n" << listing;
                EXPECT_EQ(fate->second, std::vector<std::string>{want});
            }
        }
        EXPECT_FALSE(Listed("neither imported nor named")) << listing;
    }
}

}  // namespace block_lines
