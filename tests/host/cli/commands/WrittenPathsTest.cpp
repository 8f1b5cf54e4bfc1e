#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "TestPaths.h"
#include "host/cli/HostProcess.h"

// What every path a command writes holds afterwards, as the user finds it: a descriptor path is
// written in place and in order, a replaced file keeps its access list and extended attributes,
// a dangling link is refused, and a run ended by SIGINT or SIGTERM leaves the earlier files under
// their names and nothing beside them (a real signal to a real orvia-host).

namespace fs = std::filesystem;

namespace {

std::string WrittenText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool Shows(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::string ShellWord(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

class WrittenPathsTest : public ::testing::Test {
  protected:
    WrittenPathsTest() {
        char pattern[] = "/tmp/orvia_written_XXXXXX";
        folder = ::mkdtemp(pattern);
    }
    ~WrittenPathsTest() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // orvia-host run by the shell in the folder; `tail` follows the arguments (redirections).
    Outcome Shell(const std::string& arguments, const std::string& tail = "") const {
        return RunShellOutput("cd " + ShellWord(folder.string()) + " && " + orvia_test::kHostPath +
                              " --module " + orvia_test::kModulePath + " " + arguments + " " +
                              tail);
    }

    // The names in the folder, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // orvia-host started in the folder as a process group of its own, the signals at their
    // default (a shell's background job would ignore SIGINT), its output to /dev/null.
    pid_t Start(const std::vector<std::string>& arguments) const {
        std::vector<std::string> words = {orvia_test::kHostPath, "--module",
                                          orvia_test::kModulePath};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(&word[0]);
        }
        argv.push_back(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::setpgid(0, 0);
            ::signal(SIGINT, SIG_DFL);
            ::signal(SIGTERM, SIG_DFL);
            ::signal(SIGHUP, SIG_DFL);
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            const int null = ::open("/dev/null", O_RDWR);
            ::dup2(null, STDIN_FILENO);
            ::dup2(null, STDOUT_FILENO);
            ::dup2(null, STDERR_FILENO);
            if (::chdir(folder.c_str()) == 0) {
                ::execv(argv[0], argv.data());
            }
            ::_exit(127);
        }
        return pid;
    }

    // Waits until a name in the folder passes `match` (true), or 60 seconds (false).
    template <class Match>
    bool WaitFor(Match match) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            for (const std::string& name : Names()) {
                if (match(name)) {
                    return true;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    fs::path folder;
};

// A descriptor named as the deck (/dev/stdout, /dev/stderr, /dev/fd/N) is written in place, after
// what the file or pipe behind it held: `--deck /dev/stdout >> build.log` appends to build.log.
// A descriptor open for reading only is refused; nothing is made beside any of them.
TEST_F(WrittenPathsTest, ADescriptorPathIsWrittenInPlaceInOrder) {
    const struct {
        const char* deck;
        const char* redirection;
        const char* file;
    } cases[] = {
        {"/dev/stdout", ">> build.log 2>/dev/null", "build.log"},
        {"/dev/stderr", "2>> errors.log >/dev/null", "errors.log"},
        {"/dev/fd/1", "2>/dev/null | cat >> piped.log", "piped.log"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deck);
        std::ofstream(folder / c.file) << "an earlier line\n";
        const Outcome run =
            Shell(std::string("export --sample cantilever --deck ") + c.deck, c.redirection);
        EXPECT_EQ(run.exitCode, 0) << run.out;
        const std::string text = WrittenText(folder / c.file);
        EXPECT_EQ(text.rfind("an earlier line\n**%", 0), 0u) << text.substr(0, 200);
        EXPECT_TRUE(Shows(text, "*HEADING\n")) << text.substr(0, 200);
        EXPECT_TRUE(Shows(text, "*END STEP\n"));
    }
    EXPECT_EQ(Names(), (std::vector<std::string>{"build.log", "errors.log", "piped.log"}));

    std::ofstream(folder / "input.txt") << "kept\n";
    const Outcome reading =
        Shell("export --sample cantilever --deck /dev/stdin", "< input.txt 2>&1");
    EXPECT_EQ(reading.exitCode, 1) << reading.out;
    EXPECT_TRUE(Shows(reading.out, "The deck path is not open for writing")) << reading.out;
    EXPECT_EQ(WrittenText(folder / "input.txt"), "kept\n");
}

// A link that leads nowhere, or round in a loop, is refused at the deck path: it stays, and
// nothing is made where it points.
TEST_F(WrittenPathsTest, ADanglingLinkOrALinkLoopAtTheDeckIsRefused) {
    fs::create_symlink("missing.inp", folder / "dangling.inp");
    fs::create_symlink("loop-b.inp", folder / "loop-a.inp");
    fs::create_symlink("loop-a.inp", folder / "loop-b.inp");
    for (const char* deck : {"dangling.inp", "loop-a.inp"}) {
        const Outcome run = Shell(std::string("export --sample cantilever --deck ") + deck, "2>&1");
        EXPECT_EQ(run.exitCode, 1) << run.out;
        EXPECT_TRUE(Shows(run.out, "The deck path is a symbolic link that leads nowhere"))
            << run.out;
    }
    EXPECT_EQ(Names(), (std::vector<std::string>{"dangling.inp", "loop-a.inp", "loop-b.inp"}));
}

// The deck, the .diag and the listing a run replaces keep the earlier file's access list (a
// named user keeps access, the owning group gains none) and its extended attributes.
TEST_F(WrittenPathsTest, AReplacedFileKeepsItsAccessListAndExtendedAttributes) {
    std::ofstream(folder / "probe") << "x";
    if (RunShell("setfacl -m u:nobody:rw " + ShellWord((folder / "probe").string()) +
                 " && setfattr -n user.orvia -v probe " + ShellWord((folder / "probe").string()))
            .exitCode != 0) {
        GTEST_SKIP() << "setfacl/setfattr or access lists on this file system are missing";
    }
    fs::remove(folder / "probe");
    const auto plant = [&](const std::string& name, const std::string& text) {
        std::ofstream(folder / name) << text;
        const std::string path = ShellWord((folder / name).string());
        ASSERT_EQ(RunShell("setfacl -m u:nobody:rw,g::--- " + path +
                           " && setfattr -n user.orvia -v 'kept value' " + path)
                      .exitCode,
                  0);
    };
    const auto access = [&](const std::string& name) {
        const std::string path = ShellWord((folder / name).string());
        return RunShellOutput("getfacl -cp " + path + " && getfattr -d " + path + " | tail -n +2")
            .out;
    };
    const std::string expected =
        "user::rw-\nuser:nobody:rw-\ngroup::---\nmask::rw-\nother::r--\n\nuser.orvia=\"kept "
        "value\"\n\n";
    plant("d.inp", "** earlier deck\n");
    plant("d.diag", "earlier diagnostics\n");
    ASSERT_EQ(access("d.inp"), expected);
    const Outcome exported = Shell("export --sample cantilever --deck d.inp", "2>&1");
    ASSERT_EQ(exported.exitCode, 0) << exported.out;
    EXPECT_TRUE(Shows(WrittenText(folder / "d.inp"), "*HEADING"));
    EXPECT_TRUE(Shows(WrittenText(folder / "d.diag"), "Starting ABAQUS Exporter"));
    EXPECT_EQ(access("d.inp"), expected);
    EXPECT_EQ(access("d.diag"), expected);

    plant("d.lis", "an earlier listing\n");
    const Outcome imported = Shell("import d.inp", "2>&1");
    EXPECT_EQ(imported.exitCode, 0) << imported.out;
    EXPECT_TRUE(Shows(WrittenText(folder / "d.lis"), "ABAQUS Input File Name"));
    EXPECT_EQ(access("d.lis"), expected);
    EXPECT_EQ(Names(), (std::vector<std::string>{"d.diag", "d.inp", "d.lis"}));
}

// A deck whose access list a new file cannot take (its group is one the writing user cannot give)
// is refused and stays exactly as it was. Run as another user, which only root can arrange.
TEST_F(WrittenPathsTest, ADeckWhoseAccessCannotBeKeptIsRefusedAndStays) {
    if (::geteuid() != 0 || RunShell("command -v setpriv && command -v setfacl").exitCode != 0) {
        GTEST_SKIP() << "needs root, setpriv and setfacl to act as another user";
    }
    fs::permissions(folder, fs::perms::all);
    const fs::path deck = folder / "theirs.inp";
    std::ofstream(deck) << "** theirs\n";
    ASSERT_EQ(::chown(deck.c_str(), 65534, 0), 0);
    ASSERT_EQ(::chmod(deck.c_str(), 0664), 0);
    ASSERT_EQ(RunShell("setfacl -m u:daemon:rw " + ShellWord(deck.string())).exitCode, 0);
    const Outcome run =
        RunShellOutput("setpriv --reuid=65534 --regid=65534 --clear-groups " +
                       std::string(orvia_test::kHostPath) + " --module " + orvia_test::kModulePath +
                       " export --sample cantilever --deck " + ShellWord(deck.string()) + " 2>&1");
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_TRUE(Shows(run.out,
                      "The deck's access list or extended attributes cannot be given to "
                      "a new deck; it is left as it is: " +
                          deck.string()))
        << run.out;
    EXPECT_EQ(WrittenText(deck), "** theirs\n");
    struct stat after {};
    ASSERT_EQ(::stat(deck.c_str(), &after), 0);
    EXPECT_EQ(after.st_gid, 0u);
    for (const std::string& name : Names()) {
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    }
}

// SIGINT or SIGTERM while a large deck is written: the process ends by the signal, the earlier
// deck and .diag stay under their names, and no temporary file is left. SIGKILL leaves the
// temporaries; the next export to that deck removes them (their process is gone).
TEST_F(WrittenPathsTest, ASignalDuringAnExportLeavesTheEarlierFilesAndNothingBeside) {
    const auto temporary = [](const std::string& name) {
        return name.rfind(".big.inp.", 0) == 0 && name.size() > 4 &&
               name.compare(name.size() - 4, 4, ".tmp") == 0;
    };
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGKILL}) {
        SCOPED_TRACE(signal);
        std::ofstream(folder / "big.inp") << "** the earlier deck\n";
        std::ofstream(folder / "big.diag") << "the earlier diagnostics\n";
        const pid_t pid = Start({"export", "--sample", "box-hex:40", "--deck", "big.inp"});
        ASSERT_GT(pid, 0);
        const bool writing = WaitFor(temporary);
        ::kill(pid, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(writing) << "the export never began its deck";
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_EQ(WrittenText(folder / "big.inp"), "** the earlier deck\n");
        EXPECT_EQ(WrittenText(folder / "big.diag"), "the earlier diagnostics\n");
        if (signal != SIGKILL) {
            EXPECT_EQ(Names(), (std::vector<std::string>{"big.diag", "big.inp"}));
        }
    }
    // The SIGKILL's temporaries (the deck's and the .diag's) go with the next export.
    EXPECT_EQ(Names().size(), 4u);
    const Outcome next = Shell("export --sample box-hex:1 --deck big.inp", "2>&1");
    EXPECT_EQ(next.exitCode, 0) << next.out;
    EXPECT_EQ(Names(), (std::vector<std::string>{"big.diag", "big.inp"}));
    EXPECT_TRUE(Shows(WrittenText(folder / "big.inp"), "*HEADING"));
}

// SIGINT or SIGTERM (to the process group, as a terminal sends it) while a foreground solve
// waits for its solver: the earlier results set aside for the job are back under their names.
TEST_F(WrittenPathsTest, ASignalDuringAForegroundSolvePutsTheEarlierResultsBack) {
    std::ofstream(folder / "beam.inp") << "*HEADING\n";
    std::ofstream(folder / "solver") << "#!/bin/sh\n: > started\nexec sleep 30\n";
    fs::permissions(folder / "solver", fs::perms::owner_all);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        std::ofstream(folder / "beam.dat") << "the earlier data file\n";
        std::ofstream(folder / "beam.msg") << "the earlier messages\n";
        fs::remove(folder / "started");
        const pid_t pid = Start({"solve", "--deck", "beam.inp", "--foreground", "--param",
                                 "solver executable=" + (folder / "solver").string()});
        ASSERT_GT(pid, 0);
        const bool running = WaitFor([](const std::string& name) { return name == "started"; });
        ::kill(-pid, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ::kill(-pid, SIGKILL);
        ASSERT_TRUE(running) << "the solver never started";
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_EQ(WrittenText(folder / "beam.dat"), "the earlier data file\n");
        EXPECT_EQ(WrittenText(folder / "beam.msg"), "the earlier messages\n");
        for (const std::string& name : Names()) {
            EXPECT_EQ(name.find(".aside"), std::string::npos) << name;
        }
    }
}

// A signal to orvia-host alone (kill, a closed terminal's SIGHUP) while a foreground solve waits:
// the solver ends with it rather than run on writing results nobody waits for, and the earlier
// results are back under their names.
TEST_F(WrittenPathsTest, ASignalToTheHostAloneEndsItsForegroundSolverToo) {
    std::ofstream(folder / "beam.inp") << "*HEADING\n";
    std::ofstream(folder / "solver") << "#!/bin/sh\necho $$ > pid\nmv pid started\nexec sleep 30\n";
    fs::permissions(folder / "solver", fs::perms::owner_all);
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        std::ofstream(folder / "beam.dat") << "the earlier data file\n";
        fs::remove(folder / "started");
        const pid_t pid = Start({"solve", "--deck", "beam.inp", "--foreground", "--param",
                                 "solver executable=" + (folder / "solver").string()});
        ASSERT_GT(pid, 0);
        const bool running = WaitFor([](const std::string& name) { return name == "started"; });
        const pid_t solver = running ? std::stoi(WrittenText(folder / "started")) : 0;
        ::kill(pid, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        const bool solverGone = solver > 0 && ::kill(solver, 0) != 0 && errno == ESRCH;
        ::kill(-pid, SIGKILL);
        ASSERT_TRUE(running) << "the solver never started";
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_TRUE(solverGone) << "the solver " << solver << " runs on";
        EXPECT_EQ(WrittenText(folder / "beam.dat"), "the earlier data file\n");
    }
}

}  // namespace
