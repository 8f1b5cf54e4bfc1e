#include <gtest/gtest.h>

#include <string>

#include "host/cli/HostProcess.h"

namespace {

TEST(QueryCommandTest, TheModuleAnswersThroughTheSharedLibrary) {
    struct Case {
        const char* arguments;
        int exitCode;
        const char* printed;
    };
    const Case cases[] = {
        {"query --sample shell-plate --kind 1 --ids 1,48", 0,
         "== answer 0\n[0] 3 3 3 3\n[4] 3 3 3 3\n"},
        {"query --sample shell-plate --kind 2 --ids 5", 0, "== answer 0\n[0] 0\n"},
        {"query --sample shell-plate --kind 0 --ids 7", 0, "== answer 0\n[0] 1 0 0\n[3] 0 0 0\n"},
        {"query --sample cantilever --kind 0 --ids 2", 0, "== answer 0\n[0] 1 0 0\n[3] 0 1 0\n"},
        {"query --sample cantilever --kind 1 --ids 1", 1, "== answer -1\n"},
        {"query --sample shell-plate --kind 1 --ids 1,999,998,999", 1,
         "orvia-host: the sample shell-plate holds no elements 999, 998\n== answer -1\n"},
        {"query --sample shell-plate --kind 1 --ids 1,999", 1,
         "orvia-host: the sample shell-plate holds no element 999\n== answer -1\n"},
        {"query --sample shell-plate --kind 1", 1, "== answer -1\n"},
        {"query --sample shell-plate --kind 5 --ids 1", 1, "== answer -1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Outcome outcome = RunHost(c.arguments);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.err;
        EXPECT_EQ(outcome.out, c.printed);
    }
}

TEST(QueryCommandTest, BadOptionsAreRefusedBeforeTheModuleIsAsked) {
    EXPECT_EQ(RunHost("query --kind 1 --ids 1").exitCode, 64);
    EXPECT_EQ(RunHost("query --sample shell-plate --ids 1,x").exitCode, 64);
    EXPECT_EQ(RunHost("check --sample cantilever --kind 1").exitCode, 64);
}

}  // namespace
