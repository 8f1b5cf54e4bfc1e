#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParsedDeck.h"
#include "reader/history/abrLoadBCKind.h"
#include "reader/parser/DeckParser.h"

using namespace PelmorOrvia;

namespace {

const std::string kTruss =
    "*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 2., 0., 0.\n"
    "*ELEMENT, TYPE=T3D2, ELSET=E1\n1, 1, 2\n2, 2, 3\n"
    "*NSET, NSET=TOP\n2, 3\n";

// One item as the step holds it: target, DOFs or label, value.
std::string Describe(const abrLoadItem& item, int kind) {
    std::string text = item.Id() != 0 ? std::to_string(item.Id()) : item.Name();
    if (kind == LOAD_BOUNDARY) {
        text += item.Label().empty()
                    ? " " + std::to_string(item.FirstDof()) + "-" + std::to_string(item.LastDof())
                    : " " + item.Label();
    } else if (kind == LOAD_CLOAD || kind == LOAD_CFLUX) {
        text += " " + std::to_string(item.Dof());
    } else if (kind != LOAD_TEMPERATURE) {
        text += " " + item.Label();
    }
    const double value = kind == LOAD_TEMPERATURE ? item.Temperature() : item.Magnitude();
    char number[32];
    std::snprintf(number, sizeof number, " %g", value);
    return text + number;
}

std::vector<std::string> StepState(const ParsedDeck& deck, std::size_t s, int kind) {
    std::vector<std::string> items;
    for (const abrLoadBC& block : deck.history.Steps().at(s - 1).Loads()) {
        if (block.GetKind() == kind) {
            for (const abrLoadItem& item : block.Items()) {
                items.push_back(Describe(item, kind));
            }
        }
    }
    return items;
}

}  // namespace

// A block restated in a later step without OP=NEW modifies the state: the new value replaces
// the old one for that target and DOF (or label), the rest stays; with OP=NEW only the new
// blocks hold. A step that restates nothing of a kind keeps it as carried.
TEST(StepLoadState, RestatementsReplaceWhatTheyRestate) {
    struct Case {
        const char* label;
        int kind;
        std::string step1;
        std::string step2;
        std::vector<std::string> second;  // the kind's items of step 2, in order
    };
    const Case cases[] = {
        {"a force changed",
         LOAD_CLOAD,
         "*CLOAD\n3, 1, 1.\n3, 2, 5.\n",
         "*CLOAD\n3, 1, 2.\n",
         {"3 1 2", "3 2 5"}},
        {"a force on a set changed, lower case",
         LOAD_CLOAD,
         "*CLOAD\ntop, 1, 1.\n",
         "*CLOAD\nTOP, 1, 2.\n",
         {"TOP 1 2"}},
        {"a force set to zero goes",
         LOAD_CLOAD,
         "*CLOAD\n3, 1, 1.\n3, 2, 5.\n",
         "*CLOAD\n3, 1, 0.\n",
         {"3 2 5"}},
        {"OP=NEW drops the rest",
         LOAD_CLOAD,
         "*CLOAD\n3, 1, 1.\n3, 2, 5.\n",
         "*CLOAD, OP=NEW\n3, 1, 2.\n",
         {"3 1 2"}},
        {"a prescribed displacement changed",
         LOAD_BOUNDARY,
         "*BOUNDARY\n3, 1, 1, 0.001\n",
         "*BOUNDARY\n3, 1, 1, 0.002\n",
         {"3 1-1 0.002"}},
        {"a range restated in part keeps its other DOFs",
         LOAD_BOUNDARY,
         "*BOUNDARY\n1, 1, 6\n",
         "*BOUNDARY\n1, 3, 4, 0.5\n",
         {"1 3-4 0.5", "1 1-2 0", "1 5-6 0"}},
        {"a short form restated in part",
         LOAD_BOUNDARY,
         "*BOUNDARY\n1, ENCASTRE\n",
         "*BOUNDARY\n1, 2, 2, 0.1\n",
         {"1 2-2 0.1", "1 1-1 0", "1 3-6 0"}},
        {"another node keeps its support",
         LOAD_BOUNDARY,
         "*BOUNDARY\n1, 1, 3\n",
         "*BOUNDARY\n2, 2, 2\n",
         {"2 2-2 0", "1 1-3 0"}},
        {"a pressure changed, its label in another case",
         LOAD_DLOAD,
         "*DLOAD\nE1, P, 1.\n",
         "*DLOAD\nE1, p, 3.\n",
         {"E1 p 3"}},
        {"a temperature changed",
         LOAD_TEMPERATURE,
         "*TEMPERATURE\nTOP, 50.\n",
         "*TEMPERATURE\nTOP, 80.\n",
         {"TOP 80"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ParsedDeck d;
        const std::string deck = kTruss + "*STEP\n*STATIC\n" + c.step1 +
                                 "*END STEP\n*STEP\n*STATIC\n" + c.step2 + "*END STEP\n";
        ASSERT_EQ(d.Parse(deck), kDeckAccepted) << d.out;
        EXPECT_EQ(StepState(d, 2, c.kind), c.second);
        EXPECT_TRUE(d.history.StepLoadOption(2, c.kind));
    }

    // Model-data supports restated in a step; a third step that restates nothing carries.
    ParsedDeck d;
    ASSERT_EQ(d.Parse(kTruss + "*BOUNDARY\n1, 1, 3\n*STEP\n*STATIC\n*CLOAD\n3, 1, 1.\n*END STEP\n"
                               "*STEP\n*STATIC\n*BOUNDARY\n1, 1, 1, 0.01\n*CLOAD\n3, 1, 4.\n"
                               "*END STEP\n*STEP\n*STATIC\n*END STEP\n"),
              kDeckAccepted);
    EXPECT_EQ(StepState(d, 2, LOAD_BOUNDARY), (std::vector<std::string>{"1 1-1 0.01", "1 2-3 0"}));
    EXPECT_EQ(StepState(d, 2, LOAD_CLOAD), (std::vector<std::string>{"3 1 4"}));
    EXPECT_TRUE(StepState(d, 3, LOAD_CLOAD).empty());
    EXPECT_FALSE(d.history.StepLoadOption(3, LOAD_CLOAD));
}
