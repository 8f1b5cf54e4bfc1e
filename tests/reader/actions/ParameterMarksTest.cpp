#include <gtest/gtest.h>

#include <string>

#include "ParsedDeck.h"
#include "reader/actions/KeywordActionTable.h"
#include "reader/actions/KeywordActions.h"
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
