#include "reader/actions/ElementLineRuns.h"

#include <gtest/gtest.h>

namespace PelmorOrvia {
namespace {

// Each element's line comes back, whatever order the ids and lines came in; an id given again
// answers its last line, an id never noted 0.
TEST(ElementLineRuns, EveryElementAnswersTheLineItWasNotedAt) {
    struct Note {
        int id;
        int line;
    };
    const Note notes[] = {
        {1, 10},          {2, 11},  {3, 12},  {4, 13},  // one a line
        {10, 20},         {12, 22}, {14, 24},           // ids stepping by 2
        {20, 30},         {21, 32}, {22, 34},           // two lines an element
        {30, 40},         {29, 41}, {28, 42},           // ids going down
        {50, 50},         {50, 51},                     // an id given again (the last counts)
        {60, 60},         {61, 60}, {62, 60},           // three on one line (generated)
        {2147483647, 70}, {1, 71},                      // the largest id, then a jump back
    };
    ElementLineRuns runs;
    for (const Note& note : notes) {
        runs.Note(note.id, note.line);
    }
    const Note answers[] = {{1, 71},  {2, 11},  {3, 12},  {4, 13},  {10, 20}, {12, 22},
                            {14, 24}, {20, 30}, {21, 32}, {22, 34}, {30, 40}, {29, 41},
                            {28, 42}, {50, 51}, {60, 60}, {61, 60}, {62, 60}, {2147483647, 70}};
    for (const Note& answer : answers) {
        EXPECT_EQ(runs.LineOf(answer.id), answer.line) << answer.id;
    }
    for (const int never : {5, 11, 13, 16, 23, 27, 31, 49, 63, 0, -1}) {
        EXPECT_EQ(runs.LineOf(never), 0) << never;
    }
}

// A block of a million elements, one a line, is one run.
TEST(ElementLineRuns, AnEvenBlockCostsOneRun) {
    ElementLineRuns runs;
    for (int id = 1; id <= 1000000; ++id) {
        runs.Note(id, id + 5);
    }
    EXPECT_EQ(runs.RunCount(), 1u);
    EXPECT_EQ(runs.LineOf(765432), 765437);
}

}  // namespace
}  // namespace PelmorOrvia
