/*
 * Checks the solve command from the command line to the files a job leaves behind, with a small
 * shell script as the solver. The fixture gives each test its own folder with that script and a
 * deck, and RunHostWith starts the real host on them and returns its exit code with both streams
 * in one text. Foreground jobs are judged as soon as the host returns; a background job may still
 * be running then, so its output file has to be waited for. The last test calls HostCommand
 * directly, because it only looks at refused arguments and the help.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TestPaths.h"
#include "cli/HostCommand.h"

namespace fs = std::filesystem;

namespace {

// The out field holds standard output and standard error together. An exitCode of -1 means that
// the shell could not be started or was ended by a signal.
struct SolveOutcome {
    int exitCode;
    std::string out;
};

// The real orvia-host with this build's module, its arguments as one vector (no shell), run in
// the folder given (this process's own when empty).
SolveOutcome RunHostWith(const std::vector<std::string>& arguments,
                         const std::string& folder = "") {
    std::vector<std::string> words = {orvia_test::kHostPath, "--module", orvia_test::kModulePath};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::string line;
    if (!folder.empty()) {
        // The host runs only if cd succeeds, so a wrong folder cannot let it run in the test's own
        // folder unnoticed.
        words.insert(words.begin(), {"cd", folder, "&&"});
    }
    // Puts each word in single quotes, so that blanks and dollar signs reach the host unchanged. A
    // quote inside a word closes the quoting, adds an escaped quote and opens it again: it's
    // becomes 'it'\''s'. The word && stays bare to act as the shell's operator, so it cannot be
    // passed as an argument.
    for (const std::string& word : words) {
        std::string quoted = "'";
        for (char c : word) {
            quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        }
        line += word == "&&" ? "&& " : quoted + "' ";
    }
    // Each word ends in a blank, which keeps the 2 of 2>&1 from joining the last argument. The
    // redirection belongs to the host alone, not to the cd before it.
    FILE* pipe = popen((line + "2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return {-1, "popen failed"};
    }
    std::string output;
    std::array<char, 256> chunk{};
    // Reading ends only when every process that holds the pipe's writing end has closed it. A
    // background solver that inherited the pipe would therefore keep this call waiting until the
    // solver ends.
    while (fgets(chunk.data(), chunk.size(), pipe) != nullptr) {
        output += chunk.data();
    }
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Gives each test a new folder under /tmp with an executable solver script and a deck named
// beam.inp. Tests may rewrite or move these files, since nothing is shared with the next test.
class SolveCommandTest : public ::testing::Test {
  protected:
    SolveCommandTest() {
        char pattern[] = "/tmp/orvia_host_solve_XXXXXX";
        folder = ::mkdtemp(pattern);
        solver = folder / "solver";
        // The script looks through its arguments for job=PATH, cuts off the job= and writes
        // PATH.sta and PATH.log. With job=/tmp/x/beam it leaves /tmp/x/beam.sta, which is how a
        // test sees that the solver ran and which job name it was given.
        std::ofstream(solver) << "#!/bin/sh\n"
                                 "for a in \"$@\"; do case \"$a\" in job=*) "
                                 "job=\"${a#job=}\";; esac; done\n"
                                 "echo done > \"$job.sta\"\n"
                                 "echo done > \"$job.log\"\n";
        // A file made by ofstream has no execute permission, and without it the script could not
        // be started as a program.
        fs::permissions(solver, fs::perms::owner_all);
        deck = folder / "beam.inp";
        std::ofstream(deck) << "*HEADING\n";
    }
    ~SolveCommandTest() override {
        // The error_code form does not throw on a file system error, which matters in a
        // destructor: a background solver may still be writing in the folder while it is removed.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    fs::path folder;
    fs::path solver;
    fs::path deck;
};

TEST_F(SolveCommandTest, AForegroundJobOfABatchHostRunsTheStandInAndExitsZero) {
    // KESTI_TMP_DIR points at the test's folder, and the checks below expect abq_local.bat and
    // abq_local.log there. The job is the deck's path without .inp, while input keeps the full
    // name.
    const SolveOutcome run = RunHostWith(
        {"solve", "--deck", deck.string(), "--foreground", "--batch", "--param",
         "solver executable=" + solver.string(), "--env", "KESTI_TMP_DIR=" + folder.string()});
    EXPECT_EQ(run.exitCode, 0) << run.out;
    // The system log shows the command as started.
    EXPECT_TRUE(Contains(run.out, (folder / "abq_local.bat").string() +
                                      " job=" + (folder / "beam").string() +
                                      " input=" + deck.string() + " interactive\n"))
        << run.out;
    EXPECT_TRUE(Contains(run.out, "Abaqus job finished")) << run.out;
    // The solver ran in the deck's folder.
    EXPECT_TRUE(fs::exists(folder / "beam.sta"));
    // Can be checked at once, without waiting, because a foreground job has ended when the host
    // returns.
    EXPECT_TRUE(fs::exists(folder / "abq_local.log"));
}

// Relative paths name files of the folder orvia-host runs in, although the solver starts in the
// deck's folder: there a program of the solver's name is planted.
TEST_F(SolveCommandTest, RelativePathsAreTheFilesOfTheHostsFolder) {
    // Two programs are now called solver: the fixture's in the host's folder and another beside
    // the deck. After the rename the deck member no longer names an existing file, so the command
    // below spells out the new path.
    fs::create_directory(folder / "jobs");
    fs::rename(deck, folder / "jobs" / "beam.inp");
    std::ofstream(folder / "jobs" / "solver") << "#!/bin/sh\necho planted > planted\n";
    fs::permissions(folder / "jobs" / "solver", fs::perms::owner_all);
    const SolveOutcome run = RunHostWith(
        {"solve", "--deck", "jobs/beam.inp", "--foreground", "--param", "solver executable=solver"},
        folder.string());
    EXPECT_EQ(run.exitCode, 0) << run.out;
    // The command shown must hold absolute paths although relative ones were given: they have to
    // be resolved against the host's folder before the solver starts in jobs.
    EXPECT_TRUE(Contains(run.out, solver.string() + " job=" + (folder / "jobs" / "beam").string() +
                                      " input=" + (folder / "jobs" / "beam.inp").string()))
        << run.out;
    EXPECT_TRUE(fs::exists(folder / "jobs" / "beam.sta"));
    // The other script would leave this file in its working folder, so its absence shows that the
    // relative name was not looked up beside the deck.
    EXPECT_FALSE(fs::exists(folder / "jobs" / "planted"));
}

// The deck exists, so the executable is the only thing wrong here. The whole text of the error is
// compared, including its line break.
TEST_F(SolveCommandTest, AMissingExecutableExitsOneWithTheErrorBox) {
    const SolveOutcome run = RunHostWith(
        {"solve", "--deck", deck.string(), "--param", "solver executable=/no/such/solver"});
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_TRUE(Contains(run.out,
                         "Solve Error: ABAQUS executable is not in the specified "
                         "directory.\nPlease Verify Your Solver Parameter Settings.\n"))
        << run.out;
}

// A background job returns at once: orvia-host says so and where the solver's output goes, and
// the output lands there, not in the terminal after orvia-host has ended.
TEST_F(SolveCommandTest, ABackgroundJobSaysWhereItsOutputGoes) {
    // This script writes one line to each stream, so the output file must collect standard error
    // as well as standard output.
    std::ofstream(solver) << "#!/bin/sh\necho 'the solver speaks'\necho 'and complains' >&2\n";
    fs::permissions(solver, fs::perms::owner_all);
    const SolveOutcome run = RunHostWith(
        {"solve", "--deck", deck.string(), "--param", "solver executable=" + solver.string()});
    EXPECT_EQ(run.exitCode, 0) << run.out;
    const fs::path output = folder / "beam.out";
    EXPECT_TRUE(Contains(
        run.out, "the solver runs in the background; its output goes to " + output.string()))
        << run.out;
    // RunHostWith catches whatever reaches the host's own streams, so the solver's words here
    // would mean that its output was not redirected.
    EXPECT_FALSE(Contains(run.out, "the solver speaks")) << run.out;
    // The job ends on its own time: wait for its two lines.
    std::string text;
    // Waits up to 600 x 50 ms = 30 seconds and reads the whole file anew each time. A file that is
    // not there yet just gives an empty text. The loop waits for the script's last line, so the
    // comparison below does not see half an output.
    for (int tries = 0; tries < 600 && !Contains(text, "and complains\n"); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::ifstream in(output);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    EXPECT_EQ(text, "the solver speaks\nand complains\n");
}

// The background output replaces a regular file by name only: a file hard-linked there keeps its
// text. A FIFO or a link there stays as it is and the job does not start, with the reason named.
TEST_F(SolveCommandTest, TheBackgroundOutputNeverWritesIntoAUsersFile) {
    const fs::path output = folder / "beam.out";
    std::ofstream(folder / "mine.txt") << "mine\n";
    // Both names now lead to the same file. Opening beam.out and truncating it would empty
    // mine.txt too, while putting a new file under the name beam.out leaves the old text to
    // mine.txt.
    fs::create_hard_link(folder / "mine.txt", output);
    const std::vector<std::string> solve = {"solve", "--deck", deck.string(), "--param",
                                            "solver executable=" + solver.string()};
    EXPECT_EQ(RunHostWith(solve).exitCode, 0);
    std::ifstream mine(folder / "mine.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(mine), {}), "mine\n");

    // The name must be free first, because mkfifo fails if it exists. Removing it does not touch
    // mine.txt, and the ASSERT stops the test if there is no FIFO to check.
    fs::remove(output);
    ASSERT_EQ(::mkfifo(output.c_str(), 0600), 0);
    // Nobody reads from this FIFO, and an ordinary open for writing would wait for a reader. The
    // host must therefore look at the kind of file before opening it, or this call would not
    // return.
    const SolveOutcome fifo = RunHostWith(solve);
    EXPECT_EQ(fifo.exitCode, 1) << fifo.out;
    EXPECT_TRUE(Contains(fifo.out, "output " + output.string() + " is no regular file"))
        << fifo.out;
    EXPECT_TRUE(fs::is_fifo(output));
}

// Each failure is printed once, on stderr, with what to set.
TEST_F(SolveCommandTest, AFailureIsPrintedOnceAndNamesWhatToSet) {
    const SolveOutcome missing = RunHostWith(
        {"solve", "--deck", deck.string(), "--param", "solver executable=/no/such/solver"});
    EXPECT_EQ(missing.exitCode, 1) << missing.out;
    const std::string says = "ABAQUS executable is not in the specified directory.";
    const std::size_t first = missing.out.find(says);
    EXPECT_NE(first, std::string::npos) << missing.out;
    // Searches again from just after the first hit, so a second copy of the message fails the
    // test. If there is no first hit, first + 1 wraps to 0 and this search finds nothing either,
    // leaving the check above to report it.
    EXPECT_EQ(missing.out.find(says, first + 1), std::string::npos) << missing.out;
    EXPECT_TRUE(Contains(missing.out, "/no/such/solver")) << missing.out;

    // Without the parameter the message must show the option to type, quotes included, since the
    // parameter's name contains a blank.
    const SolveOutcome unset = RunHostWith({"solve", "--deck", deck.string()});
    EXPECT_EQ(unset.exitCode, 1) << unset.out;
    EXPECT_TRUE(Contains(unset.out, "--param \"solver executable=PATH\"")) << unset.out;
}

TEST_F(SolveCommandTest, BadCommandLinesAreRefusedAndHelpListsTheParameters) {
    // No x.inp is created: these faults lie in the words themselves and must be reported as such.
    // In "=1" the value is there but the name before the equals sign is empty.
    const struct {
        std::vector<std::string> args;
        int exitCode;
        const char* says;
    } cases[] = {
        {{"solve"}, 64, "solve needs --deck"},
        {{"solve", "--deck", "x.inp", "--param", "Colour=red"}, 64, "unknown solver parameter"},
        {{"solve", "--deck", "x.inp", "--param", "Memory=lots"}, 64, "does not take 'lots'"},
        {{"solve", "--deck", "x.inp", "--env", "=1"}, 64, "--env needs NAME=VALUE"},
        {{"export", "--sample", "cantilever", "--batch"}, 64, "--batch does not belong to export"},
    };
    for (const auto& c : cases) {
        std::ostringstream out, err;
        // A new command object and new streams for each case keep one case's options and messages
        // out of the next.
        OrviaHost::HostCommand command;
        EXPECT_EQ(command.Run(c.args, out, err), c.exitCode) << c.says;
        EXPECT_TRUE(Contains(err.str(), c.says)) << err.str();
    }
    std::ostringstream out, err;
    OrviaHost::HostCommand().Run({"--help"}, out, err);
    // A selection of the solver parameters; a renamed one must be changed here as well as in the
    // help.
    for (const char* name :
         {"kesti_abaqus", "solver executable", "ScratchDir", "Memory", "TaskEntry", "Foreground"}) {
        EXPECT_TRUE(Contains(out.str(), name)) << name;
    }
}

}  // namespace
