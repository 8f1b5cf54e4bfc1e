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
// A deck ccx refuses must have its changed line named.
//
// ORVIA_ALL_SHAPES=1 runs every shape of every form in every position (./dev loads); otherwise
// every fifth form runs one shape in one position, taken in turn, which is what CI runs.

namespace load_row_shapes {
namespace {

using LoadLineForms::LineForm;
using LoadLineForms::RepeatForms;

// The lines of a block: their text (no newline) and the one a shape changed (-1: the keyword
// line, -2: the whole block).
struct ShapedBlock {
    std::string keywordLine;
    std::vector<std::string> lines;
    int changed = -1;
};

std::string FormLine(const LineForm& form, char target, const std::string& value) {
    std::string line = form.line;
    line.replace(line.find('@'), 1,
                 target == 'M' ? form.member : (target == 'S' ? form.set : form.overlap));
    line.replace(line.find('#'), 1, value);
    if (!line.empty() && line.back() == '\n') {
        line.pop_back();
    }
    return line;
}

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

// The number of the deck's line at the offset (1-based).
int LineAt(const std::string& deck, std::size_t offset) {
    return 1 + static_cast<int>(std::count(deck.begin(), deck.begin() + offset, '\n'));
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

// Whether the listing names one of the deck's lines first to last.
bool NamesALine(const std::string& listing, int first, int last) {
    for (int line = first; line <= last; ++line) {
        if (listing.find(", line " + std::to_string(line) + ":") != std::string::npos) {
            return true;
        }
    }
    return false;
}

class LoadRowShapesRoundTrip : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(LoadRowShapesRoundTrip, SolvedAlikeOrTheChangedLineNamed) {
    const ShapeCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("model.inp", c.deck);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    const std::string listing = ModelRoundTrip::ReadText(scratch.Folder() / "model.lis");
    const bool named = NamesALine(listing, c.firstNamed, c.lastNamed);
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

}  // namespace
}  // namespace load_row_shapes
