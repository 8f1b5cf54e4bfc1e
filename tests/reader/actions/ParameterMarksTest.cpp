#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "ParsedDeck.h"
#include "reader/actions/KeywordActionTable.h"
#include "reader/actions/KeywordActions.h"
#include "reader/actions/ParameterValueForm.h"
#include "reader/parser/DeckBlock.h"
#include "reader/records/ParameterTrace.h"
#include "reader/records/abrParameterId.h"

using namespace PelmorOrvia;

namespace {

// A parameter counts as read only where an action stored or used its value. Every block with a
// parameter action of its own is handed a parameter that no row and no branch of that action
// takes (as a new row of the grammar would hand it): the trace holds it unread, so the import
// names it at its keyword line.
TEST(ParameterMarks, ABlocksOwnActionCountsOnlyWhatItTakes) {
    const KeywordActionTable& table = KeywordActions::Table();
    int planted = 0;
    for (int b = 0; b < kDeckBlockCount; ++b) {
        const DeckBlock block = static_cast<DeckBlock>(b);
        if (!table.HasParameterAction(block)) {
            continue;
        }
        SCOPED_TRACE(DeckBlockName(block));
        ++planted;
        ParameterTrace trace;
        const ParameterTrace::Activation tracing(trace);
        ParsedDeck deck;
        deck.actions.StartOfDeck();
        deck.actions.Parameter(block, PARAM_INSTANCE, "PLANTED");
        ASSERT_EQ(trace.Entries().size(), 1u);
        EXPECT_TRUE(ParameterTrace::Unread(trace.Entries()[0]));
    }
    EXPECT_GE(planted, 13);
}

// The rows of a block (its parameter table), each sink once: a row planted for an id that no
// row of the block lists, as a new row of the table would be written with an existing sink,
// leaves the value unread (the sink has no branch for it, or a parameter list keeps it and
// nothing reads it back), so the import names it at its keyword line: never counted read and
// dropped. Every block of the reader's table, every sink its rows use.
TEST(ParameterMarks, EveryRowsSinkLeavesAnIdItHasNoBranchFor) {
    const KeywordActionTable& table = KeywordActions::Table();
    constexpr int kPlanted = PARAM_INSTANCE;
    int blocks = 0;
    int planted = 0;
    std::vector<std::string> silent;
    for (int b = 0; b < kDeckBlockCount; ++b) {
        const DeckBlock block = static_cast<DeckBlock>(b);
        const std::vector<ParameterRow>& rows = table.ParameterRows(block);
        if (rows.empty()) {
            continue;
        }
        ++blocks;
        std::vector<ParameterSink> sinks;
        for (const ParameterRow& row : rows) {
            ASSERT_NE(row.id, kPlanted) << DeckBlockName(block);
            if (std::find(sinks.begin(), sinks.end(), row.sink) == sinks.end()) {
                sinks.push_back(row.sink);
            }
        }
        for (std::size_t s = 0; s < sinks.size(); ++s) {
            SCOPED_TRACE(std::string(DeckBlockName(block)) + ", sink " + std::to_string(s + 1));
            ++planted;
            KeywordActionTable plantedTable = table;
            const ParameterRow row[] = {{block, kPlanted, ValueForm::Text, 0, sinks[s]}};
            plantedTable.AddParameterRows(row);
            ParameterTrace trace;
            const ParameterTrace::Activation tracing(trace);
            ParsedDeck deck(plantedTable);
            deck.actions.StartOfDeck();
            deck.actions.Parameter(block, kPlanted, "PLANTED");
            ASSERT_EQ(trace.Entries().size(), 1u);
            if (!ParameterTrace::Unread(trace.Entries()[0])) {
                silent.push_back(std::string(DeckBlockName(block)) + ", sink " +
                                 std::to_string(s + 1));
            }
        }
    }
    std::cout << "planted rows: " << blocks << " blocks with rows, " << planted
              << " sinks planted, " << planted - static_cast<int>(silent.size()) << " named, "
              << silent.size() << " silent\n";
    EXPECT_GE(blocks, 60);
    EXPECT_EQ(silent, std::vector<std::string>{});
}

// The other half of the tie: every row of the table is read by its sink. Each row's parameter,
// given a value of the row's form (the first word the import knows, where it knows words) in a
// block of its own, is heard: a row whose sink has no branch for its id fails here, not only at
// a deck's keyword line.
TEST(ParameterMarks, EveryRowsParameterIsHeardByItsSink) {
    const KeywordActionTable& table = KeywordActions::Table();
    int rows = 0;
    std::vector<std::string> unheard;
    for (int b = 0; b < kDeckBlockCount; ++b) {
        const DeckBlock block = static_cast<DeckBlock>(b);
        for (const ParameterRow& row : table.ParameterRows(block)) {
            ++rows;
            const KnownValuesRow* known = table.KnownValues(block, row.id);
            const std::string text =
                known != nullptr              ? KnownWords(*known).front().word
                : row.form == ValueForm::Real ? "1.5"
                : row.form == ValueForm::Text || row.form == ValueForm::UpperText ? "X"
                                                                                  : "1";
            ParameterTrace trace;
            const ParameterTrace::Activation tracing(trace);
            ParsedDeck deck;
            // Inside a step, where the load and output keywords keep their parameters.
            deck.Written([&](KeywordActions& actions) {
                actions.StartOfDeck();
                deck.state.history.inHistoryData = true;
                actions.Parameter(block, row.id, text.c_str());
            });
            const std::string what =
                std::string(DeckBlockName(block)) + " " + abrParameterName(row.id) + "=" + text;
            if (trace.Entries().size() != 1 ||
                (trace.Entries()[0].marks & ParameterTrace::kUnheard) != 0) {
                unheard.push_back(what);
            }
        }
    }
    std::cout << "rows heard: " << rows << " rows, " << rows - static_cast<int>(unheard.size())
              << " heard by their sinks, " << unheard.size() << " unheard\n";
    EXPECT_GT(rows, 200);
    EXPECT_EQ(unheard, std::vector<std::string>{});
}

// A parameter added to a row of *CHANGE FRICTION (OP, which the grammar hands the block) with
// the block's sink: the friction change has no field for it, so it is unread and named at its
// keyword line, never counted read and dropped. *TIE and *COUPLING, whose own parameter actions
// hear the same plant, leave it unread alike; the rows the block lists are read.
TEST(ParameterMarks, AParameterAddedToARowItsActionDoesNotReadIsUnread) {
    const KeywordActionTable& table = KeywordActions::Table();
    KeywordActionTable planted = table;
    const ParameterRow row[] = {{DeckBlock::ChangeFriction, PARAM_OP, ValueForm::UpperText, 0,
                                 table.ParameterRows(DeckBlock::ChangeFriction).front().sink}};
    planted.AddParameterRows(row);
    struct Case {
        const char* keywordLine;
        const char* keyword;
        int id;
        bool read;
    };
    const Case cases[] = {
        {"*CHANGE FRICTION, INTERACTION=I, OP=NEW", "*CHANGE FRICTION", PARAM_OP, false},
        {"*CHANGE FRICTION, INTERACTION=I, OP=NEW", "*CHANGE FRICTION", PARAM_INTERACTION, true},
        {"*CHANGE FRICTION, INTERACTION=I, RESET", "*CHANGE FRICTION", PARAM_RESET, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keywordLine) + ": " + abrParameterName(c.id));
        ParameterTrace trace;
        const ParameterTrace::Activation tracing(trace);
        ParsedDeck deck(planted);
        deck.Parse(std::string("*SURFACE INTERACTION, NAME=I\n*FRICTION\n0.1\n*STEP\n*STATIC\n") +
                   c.keywordLine + "\n*FRICTION\n0.2\n*END STEP\n");
        int found = 0;
        for (const ParameterTrace::Entry& entry : trace.Entries()) {
            if (entry.keyword == c.keyword && entry.id == c.id) {
                ++found;
                EXPECT_EQ(entry.line, 6);
                EXPECT_EQ(ParameterTrace::Unread(entry), !c.read) << deck.out;
            }
        }
        EXPECT_EQ(found, 1) << deck.out;
    }
    // The same plant handed to the actions of *TIE and *COUPLING, and to the planted row.
    for (const DeckBlock block : {DeckBlock::ChangeFriction, DeckBlock::Tie, DeckBlock::Coupling}) {
        SCOPED_TRACE(DeckBlockName(block));
        ParameterTrace trace;
        const ParameterTrace::Activation tracing(trace);
        ParsedDeck deck(planted);
        deck.actions.StartOfDeck();
        deck.actions.Parameter(
            block, block == DeckBlock::ChangeFriction ? PARAM_OP : PARAM_INSTANCE, "NEW");
        ASSERT_EQ(trace.Entries().size(), 1u);
        EXPECT_TRUE(ParameterTrace::Unread(trace.Entries()[0]));
    }
}

// A coupling's, a tie's or a contact pair's parameter kept as a named property of its record
// is stored, and read only when the upload looks the property up: one never looked up is named
// as not read, as one a parameter list keeps is. A block skipped at its end (a *SURFACE
// BEHAVIOR inside a step) takes its parameters with it.
TEST(ParameterMarks, AParameterKeptAsAPropertyIsReadWhenItIsLookedUp) {
    struct Case {
        const char* deck;
        const char* keyword;
        int id;
        const char* property;  // the name the upload looks up
    };
    const Case cases[] = {
        {"*COUPLING, REF NODE=1, SURFACE=F, CONSTRAINT NAME=C, ORIENTATION=O\n*KINEMATIC\n1, 3\n",
         "*COUPLING", PARAM_ORIENTATION, "Orientation"},
        {"*TIE, NAME=T, ADJUST=NO\nA, B\n", "*TIE", PARAM_ADJUST, "Adjust"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deck);
        ParameterTrace trace;
        const ParameterTrace::Activation tracing(trace);
        ParsedDeck deck;
        deck.Parse(c.deck);
        const auto entry = [&]() -> const ParameterTrace::Entry* {
            for (const ParameterTrace::Entry& e : trace.Entries()) {
                if (e.keyword == c.keyword && e.id == c.id) {
                    return &e;
                }
            }
            return nullptr;
        };
        ASSERT_NE(entry(), nullptr) << deck.out;
        EXPECT_TRUE(ParameterTrace::Unread(*entry()));
        std::string text;
        if (c.id == PARAM_ADJUST) {
            ASSERT_EQ(deck.ties.At(1).GetText(c.property, text), PROPERTY_FOUND);
        } else {
            ASSERT_EQ(deck.couplings.At(1).GetText(c.property, text), PROPERTY_FOUND);
        }
        EXPECT_FALSE(ParameterTrace::Unread(*entry()));
    }
    // A *COUPLING read into the one before it: its REF NODE is the earlier one's property name,
    // never looked up; the same value loses nothing, another is named with the value kept.
    for (const auto& [second, kept] : {std::make_pair("1", true), std::make_pair("2", false)}) {
        SCOPED_TRACE(std::string("REF NODE=") + second);
        ParameterTrace trace;
        const ParameterTrace::Activation tracing(trace);
        ParsedDeck deck;
        deck.Parse(std::string("*COUPLING, REF NODE=1, SURFACE=F, CONSTRAINT NAME=C\n"
                               "*COUPLING, REF NODE=") +
                   second + ", SURFACE=F, CONSTRAINT NAME=C\n*KINEMATIC\n1, 3\n");
        int refNodes = 0;
        for (const ParameterTrace::Entry& e : trace.Entries()) {
            if (e.id == PARAM_REFNODE && e.line == 2) {
                ++refNodes;
                EXPECT_EQ((e.marks & ParameterTrace::kRepeated) != 0, !kept) << deck.out;
                EXPECT_EQ((e.marks & ParameterTrace::kRead) != 0, kept) << deck.out;
            }
        }
        EXPECT_EQ(refNodes, 1) << deck.out;
    }
    ParameterTrace trace;
    const ParameterTrace::Activation tracing(trace);
    ParsedDeck deck;
    deck.Parse(
        "*SURFACE INTERACTION, NAME=I\n*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=HARD\n*STEP\n"
        "*STATIC\n*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=LINEAR\n1.E9\n*END STEP\n");
    ASSERT_EQ(trace.Entries().size(), 3u) << deck.out;
    EXPECT_EQ(trace.Entries()[2].line, 5);
    EXPECT_NE(trace.Entries()[2].marks & ParameterTrace::kLeftOut, 0) << deck.out;
}

// Parameters the grammar takes on a keyword line reach the keyword's actions: one no action
// takes is named, never dropped before any action hears it; one an action takes is read.
TEST(ParameterMarks, ParametersTheGrammarTakesGoThroughTheSameMarks) {
    struct Case {
        const char* deck;
        const char* keyword;
        int id;
        bool read;
    };
    const Case cases[] = {
        {"*ELEMENT, TYPE=C3D8, FILE=x.inp\n", "*ELEMENT", PARAM_FILE, false},
        {"*ELEMENT, TYPE=C3D8, ELSET=A\n", "*ELEMENT", PARAM_ELSET, true},
        {"*ELSET, ELSET=A, INSTANCE=P\n1\n", "*ELSET", PARAM_INSTANCE, false},
        {"*NSET, NSET=A, INSTANCE=P\n1\n", "*NSET", PARAM_INSTANCE, false},
        {"*KINEMATIC COUPLING, REF NODE=1, ORIENTATION=O\n2, 1\n", "*KINEMATIC COUPLING",
         PARAM_ORIENTATION, false},
        {"*SPRING, ELSET=S, DEPENDENCIES=1\n1\n10.\n", "*SPRING", PARAM_DEPENDENCIES, false},
        {"*MATERIAL, NAME=M\n*CREEP, DEPENDENCIES=1\n1e-10, 3., 0.\n", "*CREEP", PARAM_DEPENDENCIES,
         false},
        {"*CONTACT PAIR, INTERACTION=I, NO THICKNESS\nA, B\n", "*CONTACT PAIR", PARAM_NOTHICKNESS,
         false},
        {"*SURFACE INTERACTION, NAME=I\n*SURFACE BEHAVIOR, NAME=X, PRESSURE-OVERCLOSURE=HARD\n",
         "*SURFACE BEHAVIOR", PARAM_NAME, false},
        {"*RIGID BODY, REF NODE=1, ELSET=E\n", "*RIGID BODY", PARAM_ELSET, false},
        {"*RIGID BODY, REF NODE=1, ELSET=E\n", "*RIGID BODY", PARAM_REFNODE, true},
        {"*STEP\n*FREQUENCY, BIAS=2.\n3\n*END STEP\n", "*FREQUENCY", PARAM_BIAS, false},
        {"*INITIAL CONDITIONS, TYPE=TEMPERATURE, USER\n", "*INITIAL CONDITIONS", PARAM_USER, false},
        {"*INITIAL CONDITIONS, TYPE=TEMPERATURE, VARIABLE=2\n", "*INITIAL CONDITIONS",
         PARAM_VARIABLE, false},
        // The host's gasket section keeps no orientation from the deck.
        {"*GASKET SECTION, ELSET=E, ORIENTATION=O\n1.\n", "*GASKET SECTION", PARAM_ORIENTATION,
         false},
        // Before the first step a load block keeps none of its parameters; inside one it does.
        {"*BOUNDARY, AMPLITUDE=A\n1, 1, 3\n", "*BOUNDARY", PARAM_AMPLITUDE, false},
        {"*STEP\n*STATIC\n*BOUNDARY, AMPLITUDE=A\n1, 1, 3\n*END STEP\n", "*BOUNDARY",
         PARAM_AMPLITUDE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deck);
        ParameterTrace trace;
        const ParameterTrace::Activation tracing(trace);
        ParsedDeck deck;
        deck.Parse(c.deck);
        bool found = false;
        for (const ParameterTrace::Entry& entry : trace.Entries()) {
            if (entry.keyword == c.keyword && entry.id == c.id) {
                found = true;
                EXPECT_EQ(ParameterTrace::Unread(entry), !c.read);
            }
        }
        EXPECT_TRUE(found) << deck.out;
    }
}

}  // namespace
