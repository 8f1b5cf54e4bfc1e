/*
 * Checks how the host answers its command line: version reports, help texts, and the wording and
 * exit codes of refused arguments. The first two tests go through RunProgram, which starts the
 * real executable in a shell and folds both streams into one text. The others use the helpers of
 * HostProcess.h and mostly look at standard output and standard error apart, so that a refusal can
 * be required to leave standard output empty. The tests share no state and need no order; their
 * tables pair an argument list with a piece of the message it must produce.
 */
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
    // popen reads standard output only, so 2>&1 is what lets a test find error text in run.out;
    // the err field stays empty here. The arguments are pasted in unquoted and the shell splits
    // them, so a caller must quote a value that holds blanks.
    const std::string line = std::string(orvia_test::kHostPath) + " --module " +
                             orvia_test::kModulePath + " " + arguments + " 2>&1";
    FILE* pipe = popen(line.c_str(), "r");
    if (pipe == nullptr) {
        return {-1, "", "popen failed"};
    }
    std::string output;
    std::array<char, 256> chunk{};
    // fgets takes at most 255 characters at a time, so a longer line arrives in pieces that are
    // joined here. The pipe is read to its end before pclose, so that a host with much to print is
    // not cut off while writing.
    while (fgets(chunk.data(), chunk.size(), pipe) != nullptr) {
        output += chunk.data();
    }
    const int status = pclose(pipe);
    // pclose returns a wait status, not the exit code, hence the macros. A shell ended by a signal
    // has no exit code and gives -1, the same value as a failed popen.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output, ""};
}

}  // namespace

TEST(OrviaHost, VersionIsAcceptedAt80003) {
    const Outcome run = RunProgram("version");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("80003"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("accepted"), std::string::npos) << run.out;
}

// Asks with 80002, one below the version accepted in the test above. Only a non-zero exit code is
// required, but the message must name the refused number.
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
    // Each list holds the words after the program's name. The empty list stands for a call without
    // arguments, which counts as an error and prints the usage on the error stream.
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
    // Help that was asked for is a success and goes to standard output, unlike the usage text of
    // the empty command line above.
    const Outcome help = RunInProcess({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("version"), std::string::npos);
}

TEST(OrviaHost, VersionNamesTheBuildAndTheModuleInterface) {
    const Outcome run = RunHostApart("--version");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The line break is part of the expected text: without it a longer number such as 8.0.31 would
    // pass too.
    EXPECT_TRUE(Contains(run.out, "orvia-host 8.0.3\n")) << run.out;
    EXPECT_TRUE(Contains(run.out, "module interface version 80003")) << run.out;
    EXPECT_TRUE(Contains(run.out, "host version 80003 accepted")) << run.out;
}

// `help CMD` and `CMD --help` print that command's help (and the streams and exit codes), not
// the whole text; `help` and `--help` print everything.
TEST(OrviaHost, EachCommandHasItsOwnHelp) {
    // The whole help is the yardstick for the loop: each command's own help must be shorter than
    // it and share its text.
    const Outcome whole = RunInProcess({"help"});
    EXPECT_EQ(whole.exitCode, 0);
    EXPECT_EQ(whole.out, RunInProcess({"--help"}).out);
    for (const char* command :
         {"version", "import", "check", "mass", "query", "export", "solve", "showlog"}) {
        SCOPED_TRACE(command);
        const Outcome help = RunInProcess({"help", command});
        EXPECT_EQ(help.exitCode, 0) << help.err;
        EXPECT_EQ(help.out, RunInProcess({command, "--help"}).out);
        EXPECT_TRUE(Contains(help.out, std::string("  ") + command)) << help.out;
        EXPECT_TRUE(Contains(help.out, "exit codes")) << help.out;
        EXPECT_LT(help.out.size(), whole.out.size());
        // Skips the heading of the command's help by starting after its first blank line, then
        // looks for the next 60 characters in the whole help. A command described differently in
        // the two places fails here.
        EXPECT_TRUE(Contains(whole.out, help.out.substr(help.out.find("\n\n") + 2, 60)));
    }
    EXPECT_TRUE(Contains(RunInProcess({"help", "solve"}).out, "solver executable"));
    EXPECT_TRUE(Contains(RunInProcess({"help", "import"}).out, "importElsetAsGroup"));
    const Outcome unknown = RunInProcess({"help", "frobnicate"});
    EXPECT_EQ(unknown.exitCode, 64);
    EXPECT_TRUE(Contains(unknown.err, "unknown command 'frobnicate'")) << unknown.err;
}

// The streams and exit codes a script relies on are in the help.
TEST(OrviaHost, HelpNamesTheStreamsAndTheExitCodes) {
    const std::string help = RunInProcess({"--help"}).out;
    // The blanks inside these texts count, so changing the column layout of the help breaks this
    // test as well as changing its words.
    for (const char* part :
         {"stdout   the listing window, the results", "stderr   warnings and errors",
          "  5    done, but parts were left out", "  64   the command line is wrong"}) {
        EXPECT_TRUE(Contains(help, part)) << part;
    }
}

TEST(OrviaHost, CommandLinesPeopleTryFirstAreAnsweredInWords) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // The test creates none of the decks and modules named here: each expected message is about
    // the words of the command line, not about a file that cannot be opened.
    const Case cases[] = {
        {{"export", "--sample", "cantilever", "--sample", "shell-plate"},
         "--sample is given twice; it takes one value"},
        {{"solve", "--deck", "a.inp", "--foreground", "--foreground"},
         "--foreground is given twice"},
        {{"--module", "a.so", "--module", "b.so", "version"}, "--module is given twice"},
        {{"import", "a.inp", "b.inp"}, "import takes one deck, not 2 ('a.inp', 'b.inp' ...)"},
        {{"check", "a.inp"}, "check takes options only, not 'a.inp'"},
        {{"showlog", "--dir", "/tmp"}, "showlog needs --type N: 1 the data file's messages"},
        {{"check"}, "check needs either --sample NAME or --deck PATH"},
        {{"mass", "--import-option", "units=0", "--sample", "box-hex:2"},
         "--import-option sets an item of the import of --deck PATH"},
    };
    for (const Case& c : cases) {
        const Outcome run = RunInProcess(c.args);
        EXPECT_EQ(run.exitCode, 64) << c.message;
        EXPECT_TRUE(Contains(run.err, c.message)) << run.err;
        // A refused command line leaves standard output empty, so a script that reads results from
        // there gets no error text mixed in.
        EXPECT_EQ(run.out, "") << c.message;
    }
    // Repeatable options add up.
    EXPECT_EQ(RunHost("mass --sample box-hex:2 --option Subset=2 --option 'Subset Element List=1'")
                  .exitCode,
              0);
}
