/*
 * Checks how a context text, an event name and its fields separated by bars, is parsed and
 * answered. Each row of one table goes through both ChangeContext, which gives 0 or 2, and
 * ParseContextString, which must succeed exactly when the code is 0, so the two can't drift apart.
 */
#include <gtest/gtest.h>

#include <string>

#include "main/ChangeContextEntry.h"

namespace {

TEST(ChangeContext, WellFormedTextsAnswerZeroAndDeliverTheirFields) {
    struct Case {
        const char* text;
        int code;
        const char* event;
        std::string fields[4];
    };
    // The event name is the text before the first bar and is compared exactly, case and blanks
    // included. It is delivered even when the text is rejected, provided there was a bar, while
    // the fields then stay empty. The last field takes the rest with its bars: "sol|x|y" gives
    // "sol" and "x|y". SwitchActiveSolution needs six fields and drops the first and fourth, so a
    // to f deliver b, c, e and f; its last field must not be empty, though earlier ones may be.
    const Case cases[] = {
        {"BeginWizard|", 0, "BeginWizard", {"", "", "", ""}},
        {"BeginWizard|Mesh|step 2|", 0, "BeginWizard", {"Mesh|step 2|", "", "", ""}},
        {"EndWizard|x", 0, "EndWizard", {"x", "", "", ""}},
        {"BeginWizard", 2, "", {"", "", "", ""}},
        {"|x", 2, "", {"", "", "", ""}},
        {"", 2, "", {"", "", "", ""}},
        {"beginwizard|", 2, "beginwizard", {"", "", "", ""}},
        {"BeginWizard |x", 2, "BeginWizard ", {"", "", "", ""}},
        {"Refresh|a|b", 2, "Refresh", {"", "", "", ""}},
        {"MakeSolutionActive|sol|", 2, "MakeSolutionActive", {"", "", "", ""}},
        {"MakeSolutionActive|sol|x", 0, "MakeSolutionActive", {"sol", "x", "", ""}},
        {"MakeSolutionInactive|sol|x|y", 0, "MakeSolutionInactive", {"sol", "x|y", "", ""}},
        {"MakeSolutionActive||x", 0, "MakeSolutionActive", {"", "x", "", ""}},
        {"MakeSolutionActive|", 2, "MakeSolutionActive", {"", "", "", ""}},
        {"MakeSolutionActive|sol", 2, "MakeSolutionActive", {"", "", "", ""}},
        {"SwitchActiveSolution|a|b|c|d|e|f", 0, "SwitchActiveSolution", {"b", "c", "e", "f"}},
        {"SwitchActiveSolution|a|b|c|d|e|f|g", 0, "SwitchActiveSolution", {"b", "c", "e", "f|g"}},
        {"SwitchActiveSolution||||||f", 0, "SwitchActiveSolution", {"", "", "", "f"}},
        {"SwitchActiveSolution|a|b|c|d|e", 2, "SwitchActiveSolution", {"", "", "", ""}},
        {"SwitchActiveSolution|a|b|c|d|e|", 2, "SwitchActiveSolution", {"", "", "", ""}},
        {"SwitchActiveSolution|", 2, "SwitchActiveSolution", {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChangeContext(nullptr, c.text), c.code) << c.text;
        // Outputs hold stale text: the parser clears them first.
        std::string event = "stale";
        std::string fields[4] = {"stale", "stale", "stale", "stale"};
        EXPECT_EQ(ParseContextString(c.text, event, fields[0], fields[1], fields[2], fields[3]),
                  c.code == 0)
            << c.text;
        EXPECT_EQ(event, c.event) << c.text;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(fields[i], c.fields[i]) << c.text << " field " << i;
        }
    }
}

TEST(ChangeContext, ANullTextIsMalformed) {
    EXPECT_EQ(ChangeContext(nullptr, nullptr), 2);
    std::string event = "stale";
    std::string a = "stale", b = "stale", c = "stale", d = "stale";
    EXPECT_FALSE(ParseContextString(nullptr, event, a, b, c, d));
    // Joining the strings checks all five outputs at once, since one stale text would show.
    EXPECT_EQ(event + a + b + c + d, "");
}

}  // namespace
