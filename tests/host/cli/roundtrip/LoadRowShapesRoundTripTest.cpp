#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "LoadLineForms.h"
#include "ModelRoundTrip.h"
#include "RoundTrip.h"

// Every load and boundary line form of the load sweeps' table, in the shapes a user's deck gives
// it: the value changed, left blank, the fields from the value on or the last field dropped, a
// field past the last on the block's first and on its middle line, the line again with another
// value, the block without lines, the block in lower case, blanks around each '='; each in the
// first step, in a later step, and in a later step's OP=MOD and OP=NEW block after the first step
// loaded the target. A shape is right when the re-export computes in ccx what the deck computes,
// or when the import names the changed line (the block's lines, for a shape of the whole block).
// A deck ccx refuses must have its changed line named; the import gives a deck up only where ccx
// refuses it. The model-data blocks that hold values a step uses (a *BOUNDARY before the first
// step, *INITIAL CONDITIONS of temperature, *EQUATION) take the same shapes, step positions
// aside; a line of such a block named names its change (the block is one record).
//
// ORVIA_ALL_SHAPES=1 runs every shape of every form in every position (./dev loads); otherwise
// every fifth form runs one shape in one position, taken in turn, which is what CI runs.

namespace load_row_shapes {
namespace {

using LoadLineForms::FormLine;
using LoadLineForms::LineAt;
using LoadLineForms::LineForm;
using LoadLineForms::NamesALine;
using LoadLineForms::RepeatForms;

// The lines of a block: their text (no newline) and the one a shape changed (-1: the keyword
// line, -2: the whole block).
struct ShapedBlock {
    std::string keywordLine;
    std::vector<std::string> lines;
    int changed = -1;
};

// The line without its last field; without the fields from the value on when fromValue.
std::string Dropped(const LineForm& form, char target, bool fromValue) {
    std::string line = FormLine(form, target, "#");
    if (fromValue) {
        return line.substr(0, line.find(", #"));
    }
    line = line.substr(0, line.rfind(','));
    const std::size_t value = line.find('#');
    if (value != std::string::npos) {
        line.replace(value, 1, form.first);
    }
    return line;
}

// Whether the value is the line's last field (dropping the last field drops the value).
bool ValueIsLast(const LineForm& form) {
    const std::string line = FormLine(form, 'M', "#");
    return line.rfind('#') + 1 == line.size();
}

struct Shape {
    const char* name;
    ShapedBlock (*make)(const std::string& keywordLine, const LineForm& form);
};

// The block every shape starts from: the set, then the member with the second value, then the
// set that overlaps the first.
ShapedBlock Plain(const std::string& keywordLine, const LineForm& form) {
    return {keywordLine,
            {FormLine(form, 'S', form.first), FormLine(form, 'M', form.second),
             FormLine(form, 'O', form.first)},
            0};
}

std::string Upper(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string Lower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

const Shape kShapes[] = {
    {"ValueChanged",
     [](const std::string& k, const LineForm& f) {
         ShapedBlock b = Plain(k, f);
         b.lines[0] = FormLine(f, 'S', "0.005");
         return b;
     }},
    {"BlankValue",
     [](const std::string& k, const LineForm& f) {
         ShapedBlock b = Plain(k, f);
         b.lines[0] = FormLine(f, 'S', "");
         return b;
     }},
    {"FromValueDropped",
     [](const std::string& k, const LineForm& f) {
         ShapedBlock b = Plain(k, f);
         b.lines[0] = Dropped(f, 'S', true);
         return b;
     }},
    {"LastFieldDropped",
     [](const std::string& k, const LineForm& f) {
         ShapedBlock b = Plain(k, f);
         b.lines[0] = Dropped(f, 'S', false);
         return b;
     }},
    {"ExtraFieldFirstLine",
     [](const std::string& k, const LineForm& f) {
         ShapedBlock b = Plain(k, f);
         b.lines[0] += ", 7.";
         return b;
     }},
    {"ExtraFieldMiddleLine",
     [](const std::string& k, const LineForm& f) {
         ShapedBlock b = Plain(k, f);
         b.lines[1] += ", 7.";
         b.changed = 1;
         return b;
     }},
    {"AgainWithAnotherValue",
     [](const std::string& k, const LineForm& f) {
         ShapedBlock b = Plain(k, f);
         b.lines.push_back(FormLine(f, 'S', f.second));
         b.changed = 3;
         return b;
     }},
    {"NoLines",
     [](const std::string& k, const LineForm&) {
         ShapedBlock b;
         b.keywordLine = k;
         b.changed = -1;
         return b;
     }},
    {"LowerCase",
     [](const std::string& k, const LineForm& f) {
         ShapedBlock b = Plain(Lower(k), f);
         for (std::string& line : b.lines) {
             line = Lower(line);
         }
         b.changed = -2;
         return b;
     }},
    {"BlanksAroundEquals",
     [](const std::string& k, const LineForm& f) {
         std::string line = Upper(k).find("OP=") == std::string::npos ? k + ", OP=MOD" : k;
         for (std::size_t at = line.find('='); at != std::string::npos;
              at = line.find('=', at + 3)) {
             line.replace(at, 1, " = ");
         }
         ShapedBlock b = Plain(line, f);
         b.changed = -1;
         return b;
     }},
};

enum class Position { kFirstStep, kLaterStep, kOpMod, kOpNew };

struct PositionRow {
    Position position;
    const char* name;
};

const PositionRow kPositions[] = {
    {Position::kFirstStep, "FirstStep"},
    {Position::kLaterStep, "LaterStep"},
    {Position::kOpMod, "OpMod"},
    {Position::kOpNew, "OpNew"},
};

struct ShapeCase {
    std::string name;
    std::string deck;
    bool solverReads;
    // The deck's lines (1-based) of which the import must name one where the re-export does not
    // compute what the deck computes.
    int firstNamed;
    int lastNamed;
};

void PrintTo(const ShapeCase& c, std::ostream* out) {
    *out << c.name;
}

ShapeCase MakeShapeCase(const std::string& keyword, const LineForm& form, const Shape& shape,
                        const PositionRow& position) {
    const std::string opening = keyword + form.parameters;
    std::string keywordLine = opening;
    std::string kept;
    if (position.position == Position::kOpMod) {
        keywordLine += ", OP=MOD";
    } else if (position.position == Position::kOpNew) {
        keywordLine += ", OP=NEW";
        kept = form.kept;
    }
    const ShapedBlock block = shape.make(keywordLine, form);
    std::string blockText = block.keywordLine + "\n" + kept;
    for (const std::string& line : block.lines) {
        blockText += line + "\n";
    }
    std::string before;
    if (position.position != Position::kFirstStep) {
        // The first step loads the member (or nothing, for a block that first comes later).
        if (position.position != Position::kLaterStep) {
            before = opening + "\n" + FormLine(form, 'M', form.first) + "\n";
        }
        before += *form.nextStep;
    }
    // A marker finds the block in the deck, which is taken out again.
    const std::string marker = "**@@\n";
    std::string deck = form.model(before + marker + blockText);
    const std::size_t at = deck.find(marker);
    deck.erase(at, marker.size());
    const int keywordNumber = LineAt(deck, at);
    const int keptLines = static_cast<int>(std::count(kept.begin(), kept.end(), '\n'));
    ShapeCase made;
    made.deck = deck;
    made.solverReads = form.solverReads;
    if (block.changed == -1) {
        made.firstNamed = made.lastNamed = keywordNumber;
    } else if (block.changed == -2) {
        made.firstNamed = keywordNumber;
        made.lastNamed = keywordNumber + keptLines + static_cast<int>(block.lines.size());
    } else {
        made.firstNamed = made.lastNamed = keywordNumber + 1 + keptLines + block.changed;
    }
    std::string name = keyword.substr(1) + form.label + shape.name + position.name;
    for (char& c : name) {
        c = (c == ' ' || c == '-') ? '_' : c;
    }
    made.name = name;
    return made;
}

std::vector<ShapeCase> ShapeCases() {
    const bool all = std::getenv("ORVIA_ALL_SHAPES") != nullptr;
    constexpr int kShapeCount = static_cast<int>(sizeof kShapes / sizeof kShapes[0]);
    constexpr int kPositionCount = static_cast<int>(sizeof kPositions / sizeof kPositions[0]);
    std::vector<ShapeCase> cases;
    int formIndex = 0;
    for (const auto& entry : RepeatForms()) {
        const std::string keyword = PelmorOrvia::DeckBlockName(entry.first);
        const LineForm& form = entry.second;
        for (int s = 0; s < kShapeCount; ++s) {
            const Shape& shape = kShapes[s];
            // The last field is the value: the shape is the one before it.
            if (std::string(shape.name) == "LastFieldDropped" && ValueIsLast(form)) {
                continue;
            }
            for (int p = 0; p < kPositionCount; ++p) {
                // CI: one shape of every fifth form, in one position, both taken in turn (the
                // sweep's whole run is ./dev loads; CI's time is spent).
                if (!all && (formIndex % 5 != 0 || s != formIndex % kShapeCount ||
                             p != formIndex % kPositionCount)) {
                    continue;
                }
                cases.push_back(MakeShapeCase(keyword, form, shape, kPositions[p]));
            }
        }
        ++formIndex;
    }
    return cases;
}

class LoadRowShapesRoundTrip : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(LoadRowShapesRoundTrip, SolvedAlikeOrTheChangedLineNamed) {
    const ShapeCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("model.inp", c.deck);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    const std::string listing = ModelRoundTrip::ReadText(scratch.Folder() / "model.lis");
    const bool named = NamesALine(listing, c.firstNamed, c.lastNamed);
    if (!trip.first.done) {
        // The import gives a deck up only where ccx refuses it too, naming the changed line.
        EXPECT_TRUE(named) << listing;
        if (RoundTrip::HaveCcx()) {
            std::string failure;
            RoundTrip::RunCcx(deck, failure);
            EXPECT_NE(failure, "") << "ccx runs the deck the import gave up";
        }
        return;
    }
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    if (!c.solverReads || named) {
        return;
    }
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    EXPECT_EQ(ModelRoundTrip::SolverDifference(deck, trip.exportedDeck), "")
        << "lines " << c.firstNamed << " to " << c.lastNamed << " are not named:\n"
        << listing;
}

INSTANTIATE_TEST_SUITE_P(EveryLoadKeyword, LoadRowShapesRoundTrip,
                         ::testing::ValuesIn(ShapeCases()),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) {
                             return info.param.name;
                         });

// The model-data blocks that hold values a step then uses: a *BOUNDARY before the first step,
// an initial temperature (with a step temperature, it strains the bar), an *EQUATION between two
// nodes. Each block's line at `changed` takes the line shapes; the block takes the block
// shapes. Step positions are no part of model data.
struct ModelBlock {
    const char* name;
    const char* keywordLine;
    std::vector<std::string> lines;
    std::size_t changed;
    // The deck around the block: its model data before it, its step after it.
    const char* before;
    const char* step;
};

const std::string kBarMaterial =
    "*MATERIAL, NAME=M\n*ELASTIC\n200000., 0.3\n*EXPANSION\n1.e-5\n"
    "*SOLID SECTION, ELSET=BAR, MATERIAL=M\n";

const ModelBlock kModelBlocks[] = {
    {"ModelBoundary",
     "*BOUNDARY",
     {"FIX, 1, 3", "TIP, 1, 1, 0.01"},
     1,
     "",
     "*STEP\n*STATIC\n*CLOAD\n11, 3, 10.\n"},
    {"InitialTemperature",
     "*INITIAL CONDITIONS, TYPE=TEMPERATURE",
     {"ALLN, 10.", "TIP, 10."},
     1,
     "*BOUNDARY\nFIX, 1, 3\n",
     "*STEP\n*STATIC\n*TEMPERATURE\nALLN, 100.\n"},
    {"Equation",
     "*EQUATION",
     {"2", "11, 3, 1., 10, 3, -1."},
     1,
     "*BOUNDARY\nFIX, 1, 3\n",
     "*STEP\n*STATIC\n*CLOAD\n10, 3, 10.\n"},
};

std::vector<std::string> FieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t comma = line.find(',');; comma = line.find(',', start)) {
        fields.push_back(line.substr(start, comma == std::string::npos ? comma : comma - start));
        if (comma == std::string::npos) {
            return fields;
        }
        start = comma + 1;
    }
}

std::string JoinFields(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        line += (i == 0 ? "" : ",") + fields[i];
    }
    return line;
}

struct ModelShape {
    const char* name;
    // The block shaped: the keyword line, the lines, and the changed line's index (-1: the
    // keyword line, -2: the whole block).
    ShapedBlock (*make)(const ModelBlock& block);
};

ShapedBlock ModelPlain(const ModelBlock& block) {
    return {block.keywordLine, block.lines, static_cast<int>(block.changed)};
}

// The changed line with its last field replaced.
ShapedBlock LastField(const ModelBlock& block, const char* value) {
    ShapedBlock b = ModelPlain(block);
    std::vector<std::string> fields = FieldsOf(b.lines[block.changed]);
    fields.back() = value;
    b.lines[block.changed] = JoinFields(fields);
    return b;
}

const ModelShape kModelShapes[] = {
    {"ValueChanged", [](const ModelBlock& b) { return LastField(b, " 0.5"); }},
    {"BlankValue", [](const ModelBlock& b) { return LastField(b, ""); }},
    {"LastFieldDropped",
     [](const ModelBlock& block) {
         ShapedBlock b = ModelPlain(block);
         std::vector<std::string> fields = FieldsOf(b.lines[block.changed]);
         fields.pop_back();
         b.lines[block.changed] = JoinFields(fields);
         return b;
     }},
    {"ExtraFieldFirstLine",
     [](const ModelBlock& block) {
         ShapedBlock b = ModelPlain(block);
         b.lines[0] += ", 7.";
         b.changed = 0;
         return b;
     }},
    {"ExtraFieldChangedLine",
     [](const ModelBlock& block) {
         ShapedBlock b = ModelPlain(block);
         b.lines[block.changed] += ", 7.";
         return b;
     }},
    {"AgainWithAnotherValue",
     [](const ModelBlock& block) {
         ShapedBlock b = ModelPlain(block);
         b.lines.push_back(LastField(block, " 0.5").lines[block.changed]);
         b.changed = static_cast<int>(b.lines.size()) - 1;
         return b;
     }},
    {"NoLines",
     [](const ModelBlock& block) {
         ShapedBlock b;
         b.keywordLine = block.keywordLine;
         b.changed = -1;
         return b;
     }},
    {"LowerCase",
     [](const ModelBlock& block) {
         ShapedBlock b = ModelPlain(block);
         b.keywordLine = Lower(b.keywordLine);
         for (std::string& line : b.lines) {
             line = Lower(line);
         }
         b.changed = -2;
         return b;
     }},
    {"BlanksAroundEquals",
     [](const ModelBlock& block) {
         ShapedBlock b = ModelPlain(block);
         const std::size_t at = b.keywordLine.find('=');
         if (at != std::string::npos) {
             b.keywordLine.replace(at, 1, " = ");
         }
         b.changed = -1;
         return b;
     }},
};

std::vector<ShapeCase> ModelShapeCases() {
    const bool all = std::getenv("ORVIA_ALL_SHAPES") != nullptr;
    std::vector<ShapeCase> cases;
    for (const ModelBlock& block : kModelBlocks) {
        for (const ModelShape& shape : kModelShapes) {
            const ShapedBlock shaped = shape.make(block);
            // CI: a field too many on each line of an equation (the import read neither as the
            // solver does).
            const bool ci = std::string(block.name) == "Equation" &&
                            std::string(shape.name).rfind("ExtraField", 0) == 0;
            if ((!all && !ci) || (std::string(shape.name) == "BlanksAroundEquals" &&
                                  shaped.keywordLine == block.keywordLine)) {
                continue;
            }
            std::string text = shaped.keywordLine + "\n";
            for (const std::string& line : shaped.lines) {
                text += line + "\n";
            }
            const std::string head =
                std::string("*HEADING\nmodel data shaped\n") + ModelRoundTrip::kTwoBrickBar +
                "*NSET, NSET=ALLN, GENERATE\n1, 12, 1\n" + kBarMaterial + block.before;
            ShapeCase made;
            made.deck = head + text + block.step + "*NODE PRINT, NSET=ALLN\nU, RF\n*END STEP\n";
            made.solverReads = true;
            // A model-data block is one record (an equation is its count line and its terms):
            // a line of it named names the change.
            const int keywordNumber = LineAt(made.deck, head.size());
            made.firstNamed = keywordNumber;
            made.lastNamed = keywordNumber + static_cast<int>(shaped.lines.size());
            made.name = std::string(block.name) + shape.name;
            cases.push_back(made);
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(ModelData, LoadRowShapesRoundTrip, ::testing::ValuesIn(ModelShapeCases()),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace load_row_shapes
