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
#include <sstream>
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

// Each path that cannot be taken says what happened: a descriptor path whose descriptor is not
// open (not "the folder does not exist"), a deck read from a descriptor has no listing beside it
// (not "no such file"), and "-" for the module is refused as every path option refuses it (not
// "cannot load ./-"); each in two forms.
TEST_F(WrittenPathsTest, EachPathThatCannotBeTakenSaysWhatHappened) {
    std::ofstream(folder / "d.inp") << "*NODE\n1, 0., 0., 0.\n";
    const struct {
        const char* arguments;
        const char* tail;
        const char* said;
        bool failed;
    } cases[] = {
        {"export --sample box-hex:1 --deck /dev/fd/5", "2>&1",
         "The deck path names a descriptor that is not open; nothing is written: /dev/fd/5", true},
        {"export --sample box-hex:1 --deck /proc/self/fd/7", "2>&1",
         "The deck path names a descriptor that is not open; nothing is written: /proc/self/fd/7",
         true},
        {"import /dev/stdin", "< d.inp 2>&1",
         "No file is written beside the deck /dev/stdin: it is no regular file", false},
        {"import /dev/fd/3", "3< d.inp 2>&1",
         "No file is written beside the deck /dev/fd/3: it is no regular file", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Outcome run = Shell(c.arguments, c.tail);
        EXPECT_NE(run.out.find(c.said), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("does not exist"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("no such file"), std::string::npos) << run.out;
        if (c.failed) {
            EXPECT_NE(run.exitCode, 0);
        }
    }
    EXPECT_EQ(Names(), (std::vector<std::string>{"d.inp"}));
    for (const char* line : {"--module - version", "version --module -"}) {
        SCOPED_TRACE(line);
        const Outcome run = RunShell(std::string(orvia_test::kHostPath) + " " + line);
        EXPECT_EQ(run.exitCode, 64) << run.out;
        EXPECT_NE(run.out.find("--module - : a file is named here"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("cannot load"), std::string::npos) << run.out;
    }
}

// A foreground solve through the shipped ccx-launcher, ended by SIGINT, SIGTERM or SIGHUP sent to
// orvia-host alone (kill, a closed terminal) or to its process group (Ctrl-C at a terminal):
// every process of the job ends with it (the launcher and the solver it runs, which records its
// own pid and parent's), orvia-host ends by that signal only after them, and the earlier results
// of both solvers' lists are back under their names byte for byte, nothing set aside left.
// `solver` is the program the launcher runs as ccx; `earlier` the files made before each run.
struct SignalledSolve {
    pid_t host = 0;
    int status = 0;
    pid_t solver = 0;
    pid_t launcher = 0;
    bool started = false;
};

class SignalledSolveTest : public WrittenPathsTest {
  protected:
    SignalledSolveTest() { ::setenv("CCX", (folder / "ccx").c_str(), 1); }
    ~SignalledSolveTest() override { ::unsetenv("CCX"); }

    // The stand-in for ccx: writes "<pid> <parent's pid>" to ccx.pid once it runs, then
    // becomes `program` (its arguments after it).
    void StandIn(const std::string& program) const {
        std::ofstream(folder / "ccx") << "#!/bin/sh\necho $$ $PPID > ccx.pid.new\n"
                                         "mv ccx.pid.new ccx.pid\nexec "
                                      << program << "\n";
        fs::permissions(folder / "ccx", fs::perms::owner_all);
    }

    SignalledSolve Interrupt(int signal, bool toGroup) const {
        SignalledSolve run;
        fs::remove(folder / "ccx.pid");
        const fs::path launcher = fs::path(orvia_test::kHostPath).parent_path() / "ccx-launcher";
        run.host = Start({"solve", "--deck", "beam.inp", "--foreground", "--param",
                          "solver executable=" + launcher.string()});
        if (run.host <= 0) {
            return run;
        }
        run.started = WaitFor([](const std::string& name) { return name == "ccx.pid"; });
        if (run.started) {
            std::istringstream(WrittenText(folder / "ccx.pid")) >> run.solver >> run.launcher;
        }
        ::kill(toGroup ? -run.host : run.host, signal);
        ::waitpid(run.host, &run.status, 0);
        return run;
    }

    static bool Gone(pid_t pid) { return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH; }

    void ExpectEndedBy(const SignalledSolve& run, int signal) const {
        ASSERT_TRUE(run.started) << "the solver never started";
        ASSERT_TRUE(WIFSIGNALED(run.status)) << run.status;
        EXPECT_EQ(WTERMSIG(run.status), signal);
        EXPECT_TRUE(Gone(run.solver)) << "the solver " << run.solver << " runs on";
        EXPECT_TRUE(Gone(run.launcher)) << "the launcher " << run.launcher << " runs on";
        for (const std::string& name : Names()) {
            EXPECT_EQ(name.find(".aside"), std::string::npos) << name;
            EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
        }
    }
};

// The earlier results, one of each solver's list and the files both write.
const char* const kEarlierResults[] = {"beam.dat", "beam.frd", "beam.cvg", "beam.sta",
                                       "beam.12d", "beam.log", "beam.msg", "beam.odb"};

TEST_F(SignalledSolveTest, EveryProcessOfTheLaunchersJobHearsTheSignal) {
    std::ofstream(folder / "beam.inp") << "*HEADING\n";
    StandIn("sleep 60");
    for (const bool toGroup : {false, true}) {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
            SCOPED_TRACE(std::to_string(signal) + (toGroup ? " to the group" : " to the host"));
            for (const char* name : kEarlierResults) {
                std::ofstream(folder / name) << "the earlier " << name << "\n";
            }
            const SignalledSolve run = Interrupt(signal, toGroup);
            ExpectEndedBy(run, signal);
            for (const char* name : kEarlierResults) {
                EXPECT_EQ(WrittenText(folder / name), std::string("the earlier ") + name + "\n");
            }
            std::vector<std::string> expected = {"beam.inp", "ccx", "ccx.pid"};
            expected.insert(expected.end(), std::begin(kEarlierResults), std::end(kEarlierResults));
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(Names(), expected);
        }
    }
}

// The same with the real ccx on a deck it solves for several seconds: ccx ends with the signal,
// the earlier results come back, and a run interrupted with no earlier results is never shown as
// a success.
TEST_F(SignalledSolveTest, TheRealCcxEndsWithTheSignal) {
    const Outcome exported = Shell("export --sample box-hex:16 --deck beam.inp", "2>&1");
    ASSERT_EQ(exported.exitCode, 0) << exported.out;
    StandIn("ccx \"$@\"");
    ::setenv("OMP_NUM_THREADS", "1", 1);

    const SignalledSolve first = Interrupt(SIGTERM, false);
    ExpectEndedBy(first, SIGTERM);
    const Outcome shown = Shell("showlog --type 1 --dir . --base beam", "2>&1");
    EXPECT_NE(shown.exitCode, 0) << shown.out;
    EXPECT_EQ(shown.out.find("completed successfully"), std::string::npos) << shown.out;

    for (const bool toGroup : {false, true}) {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
            SCOPED_TRACE(std::to_string(signal) + (toGroup ? " to the group" : " to the host"));
            for (const char* name : kEarlierResults) {
                std::ofstream(folder / name) << "the earlier " << name << "\n";
            }
            ExpectEndedBy(Interrupt(signal, toGroup), signal);
            for (const char* name : kEarlierResults) {
                EXPECT_EQ(WrittenText(folder / name), std::string("the earlier ") + name + "\n");
            }
        }
    }
}

}  // namespace
