#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "ImportEntryFixture.h"
#include "reader/actions/KeywordActionTable.h"
#include "reader/actions/KeywordActions.h"
#include "reader/actions/ParameterValueForm.h"
#include "reader/parser/DeckBlock.h"
#include "reader/records/ParameterTrace.h"
#include "reader/records/abrParameterId.h"
#include "reader/scanner/DeckTokenList.h"

// Every value a deck gives is read by the import or named at its line: a keyword parameter no
// reader takes, a parameter given twice, one stored and never read by the upload, and a data
// field no reader looks at.

using namespace PelmorOrvia;

namespace {

class UnreadDeckValuesTest : public ImportEntryFixture {
  protected:
    UnreadDeckValuesTest() : ImportEntryFixture("unread") {}
};

// Eight nodes, one brick of material M, fixed at one face; 11 lines.
const char* const kUnreadBrick =
    "*NODE, NSET=NALL\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n"
    "5, 0., 0., 1.\n6, 1., 0., 1.\n7, 1., 1., 1.\n8, 0., 1., 1.\n"
    "*ELEMENT, TYPE=C3D8, ELSET=B\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
    "*SOLID SECTION, ELSET=B, MATERIAL=M\n";
const char* const kUnreadMaterial = "*MATERIAL, NAME=M\n*ELASTIC\n1000., 0.3\n";
const char* const kUnreadStep =
    "*STEP\n*STATIC\n*BOUNDARY\n1, 1, 3\n2, 1, 3\n3, 1, 3\n4, 1, 3\n*CLOAD\n7, 3, -1.\n"
    "*END STEP\n";
// The lines of kUnreadBrick, the section's data line and kUnreadMaterial: the next line is 17.
constexpr int kNextLine = 17;

// The keyword table of the reader, each keyword once.
std::vector<std::string> Keywords() {
    std::vector<std::string> keywords;
#define ORVIA_TEST_KEYWORD(token, keyword, direct, lookup) keywords.push_back(keyword);
#define ORVIA_TEST_SPELLING(token, keyword, direct, lookup)
    ORVIA_DECK_KEYWORDS(ORVIA_TEST_KEYWORD, ORVIA_TEST_SPELLING)
#undef ORVIA_TEST_KEYWORD
#undef ORVIA_TEST_SPELLING
    return keywords;
}

}  // namespace

// For every keyword of the reader's table, a parameter no reader knows, planted on its keyword
// line, is named at that line: the parameter itself, or the whole line refused where the
// keyword has no place in the deck (a *HEADING after the mesh, a *CENTROID outside a beam
// section), which stops the import.
TEST_F(UnreadDeckValuesTest, APlantedParameterIsNamedOnEveryKeyword) {
    const std::vector<std::string> keywords = Keywords();
    ASSERT_GT(keywords.size(), 80u);
    int n = 0;
    for (const std::string& keyword : keywords) {
        SCOPED_TRACE(keyword);
        const std::string deck = Write("planted" + std::to_string(++n) + ".inp",
                                       std::string(kUnreadBrick) + "1.\n" + kUnreadMaterial +
                                           keyword + ", ZZPLANTED=7\n" + kUnreadStep);
        const std::string status = Import(deck);
        const bool refused = !LinesAt(deck, kNextLine, "ERROR").empty();
        EXPECT_TRUE(!LinesAt(deck, kNextLine, "ZZPLANTED").empty() || refused) << listing;
        EXPECT_EQ(status == "Importing Abaqus deck data is done" && refused, false) << status;
        EXPECT_FALSE(Listed("neither imported nor named")) << listing;
    }
}

// A parameter given twice on its keyword line with two values: the solver takes the first on
// some keywords (*MATERIAL NAME) and the last on others (*SOLID SECTION MATERIAL), so the import
// names the line, and the parameter, whichever value it holds; or refuses the line. Every
// parameter row of every block of the reader's table that takes a value, with two values of the
// row's form.
TEST_F(UnreadDeckValuesTest, AParameterGivenTwiceWithAnotherValueIsNamedOnEveryKeyword) {
    const KeywordActionTable& table = KeywordActions::Table();
    std::vector<std::string> silent;
    int n = 0;
    for (int b = 0; b < kDeckBlockCount; ++b) {
        const auto block = static_cast<DeckBlock>(b);
        const std::string display = DeckBlockName(block);
        std::string keyword = display.substr(0, display.find(", "));
        keyword = keyword.substr(0, keyword.find('/'));
        std::vector<std::string> done;
        for (const ParameterRow& row : table.ParameterRows(block)) {
            const std::string name = abrParameterName(row.id);
            const bool whole = row.form == ValueForm::Integer || row.form == ValueForm::Count ||
                               row.form == ValueForm::PositiveCount;
            const bool real = row.form == ValueForm::Real;
            const bool text = row.form == ValueForm::Text || row.form == ValueForm::UpperText;
            if ((!whole && !real && !text) ||
                std::find(done.begin(), done.end(), name) != done.end()) {
                continue;
            }
            done.push_back(name);
            const std::string line = keyword + ", " + name + "=" +
                                     (whole  ? "1"
                                      : real ? "1.5"
                                             : "RA") +
                                     ", " + name + "=" +
                                     (whole  ? "2"
                                      : real ? "2.5"
                                             : "RB");
            const std::string deck = Write(
                "twice" + std::to_string(++n) + ".inp",
                std::string(kUnreadBrick) + "1.\n" + kUnreadMaterial + line + "\n" + kUnreadStep);
            Import(deck);
            if (LinesAt(deck, kNextLine, name).empty() &&
                LinesAt(deck, kNextLine, "ERROR").empty()) {
                silent.push_back(line);
            }
        }
    }
    EXPECT_GT(n, 100);
    EXPECT_EQ(silent, std::vector<std::string>{});
}

// A parameter the reader stores and the upload never reads, and one given twice, are named at
// their keyword line and counted as passed over in the ledger; a step's DIRECT is read.
TEST_F(UnreadDeckValuesTest, StoredButUnreadParametersAreNamed) {
    const std::string deck = Write(
        "stored.inp", std::string(kUnreadBrick) + "1.\n" + kUnreadMaterial +
                          // a second NSET, the first kept
                          "*NSET, NSET=TOP, NSET=OTHER\n5, 6, 7, 8\n" + "*STEP\n*STATIC, DIRECT\n" +
                          "*BOUNDARY\n1, 1, 3\n2, 1, 3\n3, 1, 3\n4, 1, 3\n*CLOAD\n7, 3, -1.\n" +
                          "*END STEP\n");
    EXPECT_EQ(Import(deck), "Importing Abaqus deck data is done") << out;
    EXPECT_EQ(LinesAt(deck, kNextLine,
                      "*NSET gives NSET twice, 'TOP' and then 'OTHER': the import keeps the first")
                  .size(),
              1u)
        << listing;
    EXPECT_TRUE(LinesAt(deck, kNextLine + 3, "DIRECT").empty()) << listing;
    EXPECT_NE(listing.find("keyword parameters                9, 8, 1"), std::string::npos)
        << listing;
}

// A parameter its block accepts and no reader keeps is named at its keyword line, and the
// import is done but not whole: a solid section's REFNODE (the host's solid property keeps no
// reference node), and a load's AMPLITUDE before the first step (its block keeps no parameter
// there).
TEST_F(UnreadDeckValuesTest, AParameterNoReaderKeepsIsNamed) {
    struct Case {
        const char* what;
        std::string lines;  // from kNextLine on
        int line;           // the keyword line that gives the parameter
        const char* named;
    };
    const Case cases[] = {
        {"solid section",
         "*ELEMENT, TYPE=C3D8, ELSET=G\n2, 1, 2, 3, 4, 5, 6, 7, 8\n"
         "*SOLID SECTION, ELSET=G, MATERIAL=M, REFNODE=1\n",
         kNextLine + 2, "*SOLID SECTION parameter REFNODE left out"},
        {"model data load", "*BOUNDARY, AMPLITUDE=A\n8, 1, 3\n", kNextLine,
         "*BOUNDARY parameter AMPLITUDE left out"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string deck =
            Write("kept" + std::to_string(++n) + ".inp",
                  std::string(kUnreadBrick) + "1.\n" + kUnreadMaterial + c.lines + kUnreadStep);
        EXPECT_EQ(Import(deck), "Importing Abaqus deck data is done") << out;
        EXPECT_EQ(LinesAt(deck, c.line, c.named).size(), 1u) << listing;
    }
}

// A data field that the keyword's reader never looks at is named at its line with its number and
// text, and the line itself is imported.
TEST_F(UnreadDeckValuesTest, AFieldNoReaderReadsIsNamed) {
    struct Case {
        const char* keyword;
        std::string modelData;  // before the step; its first data line on kNextLine + 1
        std::string inStep;     // else after *STEP and *STATIC: its data line on kNextLine + 3
        const char* field;
    };
    const Case cases[] = {
        {"*DLOAD", "", "*DLOAD\n1, P2, 5., 66\n", "field 4 ('66')"},
        {"*DSLOAD", "*SURFACE, NAME=S1\n1, S2\n", "*DSLOAD\nS1, P, 5., 66\n", "field 4 ('66')"},
        {"*SURFACE", "*SURFACE, NAME=S1\n1, S2, 55\n", "", "field 3 ('55')"},
        {"*KINEMATIC COUPLING", "*KINEMATIC COUPLING, REFNODE=8\n5, 1, 3, 44\n", "",
         "field 4 ('44')"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        const std::string deck =
            Write("field" + std::to_string(++n) + ".inp",
                  std::string(kUnreadBrick) + "1.\n" + kUnreadMaterial + c.modelData +
                      "*STEP\n*STATIC\n" + c.inStep +
                      "*BOUNDARY\n1, 1, 3\n2, 1, 3\n3, 1, 3\n4, 1, 3\n*CLOAD\n8, 3, -1.\n" +
                      "*END STEP\n");
        Import(deck);
        const int line =
            c.inStep.empty() ? kNextLine + 1 : kNextLine + 3 + (c.modelData.empty() ? 0 : 2);
        EXPECT_EQ(LinesAt(deck, line, std::string(c.keyword) + " data line: " + c.field).size(), 1u)
            << listing;
        EXPECT_FALSE(Listed("neither imported nor named")) << listing;
    }
}

// Every parameter the solver needs on a keyword line (the reader table's needed rows), left off
// the line while the block's other needed parameters are given, is named at the keyword line:
// an element block without its TYPE refuses the deck there, the others are left out or read on
// as the row says. A block takes a line before it where it belongs under another block, and a
// data line.
TEST_F(UnreadDeckValuesTest, ANeededParameterLeftOffIsNamedOnEveryKeyword) {
    struct Place {
        DeckBlock block;
        const char* before;
        const char* after;
    };
    const Place places[] = {
        {DeckBlock::SurfaceBehavior, "*SURFACE INTERACTION, NAME=SI\n", "1., 2.\n"},
        {DeckBlock::ModelChange, "*STEP\n*STATIC\n", "1\n*END STEP\n"},
        {DeckBlock::Coupling, "", "*KINEMATIC\n1, 3\n"},
        {DeckBlock::Material, "", "*ELASTIC\n500., 0.3\n"},
        {DeckBlock::SurfaceInteraction, "", "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=HARD\n"},
        {DeckBlock::Transform, "", "1., 0., 0., 0., 1., 0.\n"},
        {DeckBlock::Tie, "", "S1, S2\n"},
        {DeckBlock::GasketBehavior, "", ""},
        {DeckBlock::ChangeFriction, "*STEP\n*STATIC\n", "*FRICTION\n0.2\n*END STEP\n"},
    };
    // How the deck spells a parameter, and a value it takes there.
    const auto spelt = [](DeckBlock block, int id) -> std::string {
        if (block == DeckBlock::Coupling && id == PARAM_NAME) {
            return "CONSTRAINT NAME=C";
        }
        if (id == PARAM_ADD || id == PARAM_REMOVE) {
            return abrParameterName(id);
        }
        const std::string name = id == PARAM_REFNODE ? "REF NODE" : abrParameterName(id);
        const char* value = id == PARAM_REFNODE || id == PARAM_NODE ? "1"
                            : id == PARAM_PRESSURE_OVERCLOSURE      ? "HARD"
                            : id != PARAM_TYPE                      ? "X"
                            : block == DeckBlock::Element           ? "C3D8"
                            : block == DeckBlock::ContactPair       ? "SURFACE TO SURFACE"
                            : block == DeckBlock::ModelChange       ? "ELEMENT"
                                                                    : "TEMPERATURE";
        return name + "=" + value;
    };
    const std::vector<NeededParameterRow>& rows = KeywordActions::Table().NeededParameters();
    ASSERT_GT(rows.size(), 30u);
    int n = 0;
    for (const NeededParameterRow& row : rows) {
        const std::string display = DeckBlockName(row.block);
        std::string line = display.substr(0, display.find(", "));
        line = line.substr(0, line.find('/'));
        SCOPED_TRACE(line + " without " + abrParameterName(row.id));
        for (const NeededParameterRow& other : rows) {
            if (other.block == row.block && other.id != row.id) {
                line += ", " + spelt(row.block, other.id);
            }
        }
        std::string before;
        std::string after = "1\n";
        for (const Place& place : places) {
            if (place.block == row.block) {
                before = place.before;
                after = place.after;
            }
        }
        const int at = kNextLine + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
        const std::string deck = Write("needed" + std::to_string(++n) + ".inp",
                                       std::string(kUnreadBrick) + "1.\n" + kUnreadMaterial +
                                           before + line + "\n" + after + kUnreadStep);
        const std::string status = Import(deck);
        const std::string name = row.block == DeckBlock::Coupling && row.id == PARAM_NAME
                                     ? std::string("CONSTRAINT NAME")
                                     : std::string(abrParameterName(row.id));
        const std::vector<std::string> named = LinesAt(deck, at, "has no " + name);
        ASSERT_EQ(named.size(), 1u) << listing;
        EXPECT_NE(named.front().find(row.how == NeededHow::Refuse ? "ERROR" : "WARNING"),
                  std::string::npos)
            << named.front();
        // A refused deck is not done; a block left out turns the answer into a warning.
        const std::vector<std::string>& statuses = db->Services().status;
        const bool warned =
            std::any_of(statuses.begin(), statuses.end(), [](const std::string& line) {
                return line.find("not held as given") != std::string::npos;
            });
        if (row.how == NeededHow::Refuse) {
            EXPECT_NE(status, "Importing Abaqus deck data is done");
        } else if (row.how == NeededHow::LeaveOut) {
            EXPECT_TRUE(warned || status != "Importing Abaqus deck data is done") << status;
        }
    }
}

// An initial temperature on a set the deck does not define starts no node (ccx stops on the
// line): named at the line and left out, the model holding no initial temperature from it.
TEST_F(UnreadDeckValuesTest, AnInitialTemperatureOnAnUndefinedSetIsNamed) {
    const std::string deck = Write(
        "initial.inp", std::string(kUnreadBrick) + "1.\n" + kUnreadMaterial +
                           "*INITIAL CONDITIONS, TYPE=TEMPERATURE\nNOSUCH, 20.\n" + kUnreadStep);
    Import(deck);
    EXPECT_EQ(LinesAt(deck, kNextLine + 1, "on NOSUCH, which the deck does not define").size(), 1u)
        << listing;
}
