#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>

#include "TestPaths.h"
#include "cli/HostCommand.h"
#include "host/cli/HostProcess.h"

namespace {

// Runs the real orvia-host and returns its exit code and standard output.
Outcome RunProgram(const std::string& arguments) {
    const std::string line = std::string(orvia_test::kHostPath) + " --module " +
                             orvia_test::kModulePath + " " + arguments + " 2>&1";
    FILE* pipe = popen(line.c_str(), "r");
    if (pipe == nullptr) {
        return {-1, "", "popen failed"};
    }
    std::string output;
    std::array<char, 256> chunk{};
    while (fgets(chunk.data(), chunk.size(), pipe) != nullptr) {
        output += chunk.data();
    }
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output, ""};
}

}  // namespace

TEST(OrviaHost, VersionIsAcceptedAt80003) {
    const Outcome run = RunProgram("version");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("80003"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("accepted"), std::string::npos) << run.out;
}

TEST(OrviaHost, AnotherHostVersionIsRefused) {
    const Outcome run = RunProgram("--host-version 80002 version");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.out.find("the module refused host version 80002"), std::string::npos) << run.out;
}

TEST(OrviaHost, CommandLineErrors) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{}, "usage: orvia-host"},
        {{"frobnicate"}, "unknown command 'frobnicate'"},
        {{"--bogus", "version"}, "unknown option '--bogus'"},
        {{"--host-version", "abc", "version"}, "needs a whole number, not 'abc'"},
        {{"--host-version"}, "--host-version needs a value"},
        {{"--module", "/nonexistent/liborvia_abaqus.so", "version"},
         "cannot load the module /nonexistent/liborvia_abaqus.so"},
    };
    for (const Case& c : cases) {
        const Outcome run = RunInProcess(c.args);
        EXPECT_NE(run.exitCode, 0) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    const Outcome help = RunInProcess({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("version"), std::string::npos);
}
