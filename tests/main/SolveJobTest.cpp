#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "caeapi/IServices.h"
#include "main/SolveEntry.h"
#include "main/SolveJob.h"
#include "main/SolverJobWait.h"
#include "memhost/ActiveSolverParam.h"
#include "memhost/HostBuilder.h"
#include "memhost/MemMaster.h"
#include "memhost/PosixLauncher.h"
#include "memhost/samples/Cantilever.h"
#include "pelmor_api/model/FeModel.h"

namespace fs = std::filesystem;

namespace {

// Abaqus's result files and some of CalculiX's: the earlier results of either solver.
const char* const kResultExtensions[] = {".odb", ".fil", ".com", ".dat", ".msg", ".log",
                                         ".prt", ".sta", ".frd", ".cvg", ".12d"};

// The stand-in solver: records its argument vector (each argument ended by a NUL) in argv.bin
// beside itself and writes <job>.sta and <job>.log for the job= argument.
const char* const kStandInSolver =
    "#!/bin/sh\n"
    "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"${0%/*}/argv.bin\"\n"
    "for a in \"$@\"; do case \"$a\" in job=*) job=\"${a#job=}\";; esac; done\n"
    "echo status > \"$job.sta\"\n"
    "echo log > \"$job.log\"\n";

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A clock that moves only when the wait pauses; counts the pauses.
struct FakeClock {
    double now = 1000.0;
    int pauses = 0;
    // Runs before each pause returns, for tests that change files between polls.
    std::function<void(int)> onPause;

    SolverWaitClock Clock() {
        return {[this] { return now; },
                [this](double seconds) {
                    ++pauses;
                    now += seconds;
                    if (onPause) {
                        onPause(pauses);
                    }
                }};
    }
};

class SolveTest : public ::testing::Test {
  protected:
    SolveTest() {
        PelmorOrvia::FeModel::ReleaseProcessWideObjects();
        SolveJob::ResetPollTimes();
        char pattern[] = "/tmp/orvia_solve_XXXXXX";
        folder = ::mkdtemp(pattern);
        solver = folder / "solver";
        WriteFile(solver, kStandInSolver);
        fs::permissions(solver, fs::perms::owner_all);
        deck = folder / "beam.inp";
        WriteFile(deck, "*HEADING\n");
        Param("solver executable").text = solver.string();
        Param("solver executable").isNull = false;
        SetInteger("Foreground", 0);
        Services().interactive = true;
    }

    ~SolveTest() override {
        PelmorOrvia::FeModel::ReleaseProcessWideObjects();
        SolveJob::ResetPollTimes();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    Memhost::ValueRecord& Param(const std::string& name) {
        Memhost::ValueRecord* value = Memhost::ActiveSolverParam(*db, name);
        EXPECT_NE(value, nullptr) << name;
        return *value;
    }
    void SetInteger(const std::string& name, int value) {
        Memhost::ValueRecord& record = Param(name);
        record.boolean = value != 0;
        record.integer = value;
        record.isNull = false;
    }
    void SetText(const std::string& name, const std::string& value) {
        Param(name).text = value;
        Param(name).isNull = false;
    }

    Memhost::ServicesState& Services() { return db->Services(); }

    int Solve(const fs::path& input) { return RunSolve(&master, input.c_str(), clock.Clock()); }

    const Memhost::SpawnRequest& OnlySpawn() {
        EXPECT_EQ(Services().spawns.size(), 1u);
        static const Memhost::SpawnRequest none;
        return Services().spawns.empty() ? none : Services().spawns.front();
    }

    // The one error box, status line and system-log line (ended by its own line feed) the module
    // shows for a failure.
    void ExpectShownFailure(const std::string& text) {
        ASSERT_EQ(Services().errorBoxes.size(), 1u);
        EXPECT_EQ(Services().errorBoxes[0].title, "Solve Error");
        EXPECT_EQ(Services().errorBoxes[0].message, text);
        EXPECT_EQ(Services().status, std::vector<std::string>{text});
        EXPECT_EQ(Services().syslog, (std::vector<std::string>{text, "\n"}));
    }

    std::shared_ptr<Memhost::HostDb> db = Memhost::Samples::BuildCantilever();
    Memhost::MemMaster master{db};
    fs::path folder;
    fs::path solver;
    fs::path deck;
    FakeClock clock;
};

// --- Arguments --------------------------------------------------------------------------------

TEST_F(SolveTest, TheArgumentsFollowTheParametersOneHostArgumentEach) {
    fs::create_directory(folder / "scratch");
    const std::string job = "job=" + (folder / "beam").string();
    const std::string input = "input=" + deck.string();
    const std::string scratch = "scratch=" + (folder / "scratch").string();
    const struct {
        int foreground;
        const char* scratchDir;
        int memory;
        int task;
        std::vector<std::string> expected;
    } cases[] = {
        {1, "scratch", 512, 1, {job, input, "interactive", scratch, "memory=512MB", "datacheck"}},
        {0, "", 256, 0, {job, input}},
        {0, "missing", 256, 2, {job, input, "parametercheck"}},
        {0, "", 1024, 3, {job, input, "memory=1024MB", "syntaxcheck"}},
        {0, "", 256, 4, {job, input}},
    };
    for (const auto& c : cases) {
        Services().spawns.clear();
        SetInteger("Foreground", c.foreground);
        SetText("ScratchDir", *c.scratchDir ? (folder / c.scratchDir).string() : "");
        SetInteger("Memory", c.memory);
        SetInteger("TaskEntry", c.task);
        EXPECT_EQ(Solve(deck), 0);
        const Memhost::SpawnRequest& spawn = OnlySpawn();
        EXPECT_EQ(spawn.arguments, c.expected) << c.memory << " " << c.task;
        EXPECT_EQ(spawn.executable, solver.string());
        EXPECT_EQ(spawn.noWait, c.foreground == 0);
        EXPECT_FALSE(spawn.hidden);
    }
    // The system log shows the command as started (the first case's), then a line end.
    EXPECT_EQ(Services().syslog.front(), solver.string() + " " + job + " " + input +
                                             " interactive " + scratch + " memory=512MB datacheck");
    EXPECT_EQ(Services().syslog.at(1), "\n");
}

TEST_F(SolveTest, TheLauncherStatusIsTheAnswerAndAFailedStartIsAFailure) {
    Services().spawnStatus = 7;
    EXPECT_EQ(Solve(deck), 7);
    // A foreground job the launcher waited for that ended with a status of its own has ended:
    // nothing of it is still to come, so nothing is waited for.
    SetInteger("Foreground", 1);
    Services().syslog.clear();
    EXPECT_EQ(Solve(deck), 7);
    EXPECT_EQ(clock.pauses, 0);
    EXPECT_NE(Services().SyslogText().find("Abaqus job ended with status 7; not waiting\n"),
              std::string::npos)
        << Services().SyslogText();
    SetInteger("Foreground", 0);
    db->Aids().InjectFailure("IServices::SpawnProcess", 1, 0);
    EXPECT_EQ(Solve(deck), -999);
    EXPECT_EQ(Services().errorBoxes.at(0).message, "Could not spawn Abaqus job");
}

// The job name is the deck path without a final ".inp" in any case, else the whole path. The
// solver names its files after the job= argument, so the earlier results removed and the files
// the wait watches carry that same name: a deck "beam.dat" runs as the job "beam.dat", whose
// results are "beam.dat.sta" and so on, and the files of the job "beam" are another job's. The
// solver reads the deck itself (input=), never a stale "<job>.inp" beside it.
TEST_F(SolveTest, TheJobArgumentTheResultsRemovedAndTheWaitTakeOneJobName) {
    Services().launcher = std::make_shared<Memhost::PosixLauncher>(folder.string());
    SetInteger("Foreground", 1);
    const struct {
        const char* deck;
        const char* job;
    } cases[] = {
        {"beam.inp", "beam"},
        {"beam.INP", "beam"},
        {"beam.Inp", "beam"},
        {"beam.dat", "beam.dat"},
        {"beam.inp.sta", "beam.inp.sta"},
        {"beam", "beam"},
        {"run.1.dat", "run.1.dat"},
        {".inp", ".inp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deck);
        Services().spawns.clear();
        Services().syslog.clear();
        clock.pauses = 0;
        const fs::path input = folder / c.deck;
        const std::string job = (folder / c.job).string();
        const std::string other = (folder / "beam").string() == job ? (folder / "other").string()
                                                                    : (folder / "beam").string();
        for (const char* extension : kResultExtensions) {
            WriteFile(job + extension, "old");
            if (other + extension != input.string()) {
                WriteFile(other + extension, "another job's");
            }
        }
        WriteFile(input, "*HEADING\n");
        if (job + ".inp" != input.string()) {
            WriteFile(job + ".inp", "stale");
        }
        EXPECT_EQ(Solve(input), 0);
        EXPECT_EQ(OnlySpawn().arguments.at(0), "job=" + job);
        EXPECT_EQ(OnlySpawn().arguments.at(1), "input=" + input.string());
        EXPECT_EQ(ReadBytes(input), "*HEADING\n");
        for (const char* extension : kResultExtensions) {
            // The stand-in solver wrote this run's status and log file; the rest went.
            const std::string result = job + extension;
            const bool written =
                std::string(extension) == ".sta" || std::string(extension) == ".log";
            EXPECT_EQ(fs::exists(result), written) << result;
            if (written) {
                EXPECT_NE(ReadBytes(result), "old") << result;
            }
            if (other + extension != input.string()) {
                EXPECT_EQ(ReadBytes(other + extension), "another job's") << extension;
            }
        }
        // The wait watched the files the solver wrote: it ended on the first pause.
        EXPECT_EQ(clock.pauses, 1);
        EXPECT_NE(Services().SyslogText().find("Abaqus job finished\n"), std::string::npos)
            << Services().SyslogText();
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path() != solver) {
                fs::remove(entry.path());
            }
        }
    }
}

// --- Result files -----------------------------------------------------------------------------

TEST_F(SolveTest, TheEightResultFilesOfAnEarlierRunAreRemoved) {
    for (const char* extension : kResultExtensions) {
        WriteFile(folder / (std::string("beam") + extension), "old");
    }
    fs::create_directory(folder / "beam.cid");
    WriteFile(folder / "beam.inp.bak", "kept");
    EXPECT_EQ(Solve(deck), 0);
    for (const char* extension : kResultExtensions) {
        EXPECT_FALSE(fs::exists(folder / (std::string("beam") + extension))) << extension;
    }
    EXPECT_TRUE(fs::exists(folder / "beam.cid"));
    EXPECT_TRUE(fs::exists(folder / "beam.inp.bak"));
}

TEST_F(SolveTest, ADeckNamedLikeAResultFileIsNeverRemoved) {
    for (const char* deckExtension : kResultExtensions) {
        const fs::path input = folder / (std::string("job") + deckExtension);
        for (const char* extension : kResultExtensions) {
            WriteFile(input.string() + extension, "old");
        }
        WriteFile(input, "*HEADING\n");
        Services().spawns.clear();
        EXPECT_EQ(Solve(input), 0) << deckExtension;
        EXPECT_EQ(ReadBytes(input), "*HEADING\n") << deckExtension;
        EXPECT_EQ(OnlySpawn().arguments.at(0), "job=" + input.string()) << deckExtension;
        for (const char* extension : kResultExtensions) {
            EXPECT_FALSE(fs::exists(input.string() + extension))
                << deckExtension << " " << extension;
        }
        fs::remove(input);
    }
    // Nor under another name: a link at a result file's name that leads to the deck. The solver
    // would write that result over the deck, so the job does not start.
    fs::create_symlink(deck, folder / "beam.dat");
    Services().spawns.clear();
    Services().syslog.clear();
    EXPECT_EQ(Solve(deck), -999);
    ExpectShownFailure(
        "The input file is a result file of its own job: the solver would write over it");
    EXPECT_EQ(ReadBytes(deck), "*HEADING\n");
    EXPECT_TRUE(Services().spawns.empty());
}

TEST_F(SolveTest, ADotInAFolderNameIsNoExtension) {
    fs::create_directory(folder / "a.b");
    const fs::path input = folder / "a.b" / "deck";
    WriteFile(input, "*HEADING\n");
    for (const char* extension : kResultExtensions) {
        WriteFile(folder / (std::string("a") + extension), "not this job's");
    }
    EXPECT_EQ(Solve(input), 0);
    for (const char* extension : kResultExtensions) {
        EXPECT_TRUE(fs::exists(folder / (std::string("a") + extension))) << extension;
    }
    EXPECT_EQ(OnlySpawn().arguments.at(0), "job=" + input.string());
}

// A read-only folder does not stop the superuser: run as root, the folder goes to an unprivileged
// user whose identity the test takes for the call.
class UnprivilegedOwner {
  public:
    explicit UnprivilegedOwner(const fs::path& folder) : superuser(::geteuid() == 0) {
        if (superuser) {
            EXPECT_EQ(::chown(folder.c_str(), kNobody, kNobody), 0);
            EXPECT_EQ(::seteuid(kNobody), 0);
        }
    }
    ~UnprivilegedOwner() {
        if (superuser) {
            EXPECT_EQ(::seteuid(0), 0);
        }
    }
    UnprivilegedOwner(const UnprivilegedOwner&) = delete;
    UnprivilegedOwner& operator=(const UnprivilegedOwner&) = delete;

  private:
    static constexpr uid_t kNobody = 65534;
    bool superuser;
};

TEST_F(SolveTest, AResultFileThatCannotBeRemovedStopsTheList) {
    for (const char* extension : kResultExtensions) {
        WriteFile(folder / (std::string("beam") + extension), "old");
    }
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    {
        UnprivilegedOwner owner(folder);
        EXPECT_EQ(Solve(deck), -999);
    }
    fs::permissions(folder, fs::perms::owner_all);
    ExpectShownFailure("Cannot delete odb results file");
    EXPECT_TRUE(fs::exists(folder / "beam.sta"));
    EXPECT_TRUE(Services().spawns.empty());
}

TEST_F(SolveTest, AMissingInputIsShownThreeWaysAndRemovesNothing) {
    WriteFile(folder / "gone.odb", "old");
    EXPECT_EQ(Solve(folder / "gone.inp"), -999);
    ExpectShownFailure("Specified abaqus file does not exist");
    EXPECT_TRUE(fs::exists(folder / "gone.odb"));
    EXPECT_TRUE(Services().spawns.empty());
}

// --- Foreground and executable ----------------------------------------------------------------

TEST_F(SolveTest, OnlyTheExactValueOneOfTheVariableMakesAJobForeground) {
    const struct {
        const char* value;
        bool foreground;
    } cases[] = {{"1", true}, {"01", false}, {"true", false}, {"", false}};
    for (const auto& c : cases) {
        Services().spawns.clear();
        Services().environment["KESTI_FEA_FOREGROUND"] = c.value;
        EXPECT_EQ(Solve(deck), 0);
        EXPECT_EQ(OnlySpawn().noWait, !c.foreground) << c.value;
    }
}

TEST_F(SolveTest, WithoutAnActiveSolutionTheCallFailsSilently) {
    auto bare = std::make_shared<Memhost::HostDb>();
    Memhost::HostBuilder(bare).Fem("bare.fem");
    Memhost::MemMaster bareMaster(bare);
    EXPECT_EQ(RunSolve(&bareMaster, deck.c_str(), clock.Clock()), -999);
    EXPECT_TRUE(bare->Services().errorBoxes.empty());
    EXPECT_TRUE(bare->Services().spawns.empty());
    EXPECT_EQ(RunSolve(nullptr, deck.c_str(), clock.Clock()), -999);
}

TEST_F(SolveTest, TheExecutableFailuresKeepTheirTexts) {
    const std::string notThere =
        "ABAQUS executable is not in the specified directory.\nPlease Verify Your Solver "
        "Parameter Settings.\n";
    const struct {
        bool kesti;
        const char* variable;  // null: unset
        std::string configured;
        std::string failure;
    } cases[] = {
        {true, nullptr, solver.string(), "ABAQUS directory environment variable not defined"},
        {true, "", solver.string(), "ABAQUS directory environment variable not defined"},
        {true, "/no/such/abaqus", solver.string(), notThere},
        {true, "/tmp", solver.string(), notThere},
        {false, nullptr, (folder / "missing").string(), notThere},
    };
    for (const auto& c : cases) {
        Services().errorBoxes.clear();
        Services().status.clear();
        Services().syslog.clear();
        SetInteger("kesti_abaqus", c.kesti ? 1 : 0);
        Services().environment.erase("KESTI_ABAQUS");
        if (c.variable != nullptr) {
            Services().environment["KESTI_ABAQUS"] = c.variable;
        }
        SetText("solver executable", c.configured);
        EXPECT_EQ(Solve(deck), -999);
        ExpectShownFailure(c.failure);
    }
    // KESTI_ABAQUS names the executable itself.
    SetInteger("kesti_abaqus", 1);
    Services().environment["KESTI_ABAQUS"] = solver.string();
    SetText("solver executable", "/no/such/solver");
    EXPECT_EQ(Solve(deck), 0);
    EXPECT_EQ(OnlySpawn().executable, solver.string());
}

TEST_F(SolveTest, ARelativeSolverPathIsTheFileInTheHostsFolderWhereverTheJobRuns) {
    // The host works in one folder; the deck lies in another beside a program of the same name.
    fs::create_directory(folder / "host");
    fs::create_directory(folder / "decks");
    fs::copy_file(solver, folder / "host" / "solver");
    WriteFile(folder / "decks" / "solver", "#!/bin/sh\necho planted > \"${0%/*}/planted\"\n");
    fs::permissions(folder / "decks" / "solver", fs::perms::owner_all);
    const fs::path input = folder / "decks" / "beam.inp";
    WriteFile(input, "*HEADING\n");
    Services().launcher = std::make_shared<Memhost::PosixLauncher>((folder / "decks").string());
    SetText("solver executable", "solver");
    SetInteger("Foreground", 1);

    const fs::path before = fs::current_path();
    fs::current_path(folder / "host");
    const int result = Solve(input);
    fs::current_path(before);

    EXPECT_EQ(result, 0);
    EXPECT_EQ(OnlySpawn().executable, (folder / "host" / "solver").string());
    EXPECT_TRUE(fs::exists(folder / "host" / "argv.bin"));
    EXPECT_FALSE(fs::exists(folder / "decks" / "planted"));
}

// --- The batch script -------------------------------------------------------------------------

TEST_F(SolveTest, AForegroundJobOfABatchHostRunsTheScriptInTheTemporaryFolder) {
    fs::create_directory(folder / "tmp");
    Services().interactive = false;
    Services().environment["KESTI_TMP_DIR"] = (folder / "tmp").string() + "/";
    SetInteger("Foreground", 1);
    EXPECT_EQ(Solve(deck), 0);
    const fs::path batch = folder / "tmp" / "abq_local.bat";
    EXPECT_EQ(OnlySpawn().executable, batch.string());
    EXPECT_EQ(ReadBytes(batch), "#!/bin/sh\nrm -f abq_local.log\nset -C\nexec '" + solver.string() +
                                    "' \"$@\" >abq_local.log 2>&1\n");
    EXPECT_EQ(fs::status(batch).permissions() & fs::perms::all, fs::perms::owner_all);

    // A background job and an interactive host run the executable itself.
    Services().spawns.clear();
    SetInteger("Foreground", 0);
    EXPECT_EQ(Solve(deck), 0);
    EXPECT_EQ(OnlySpawn().executable, solver.string());
}

TEST_F(SolveTest, TheScriptReplacesALinkWithoutWritingThroughIt) {
    fs::create_directory(folder / "tmp");
    const fs::path victim = folder / "victim";
    WriteFile(victim, "precious");
    fs::create_symlink(victim, folder / "tmp" / "abq_local.bat");
    Services().interactive = false;
    Services().environment["KESTI_TMP_DIR"] = (folder / "tmp").string();
    SetInteger("Foreground", 1);
    EXPECT_EQ(Solve(deck), 0);
    EXPECT_EQ(ReadBytes(victim), "precious");
    EXPECT_FALSE(fs::is_symlink(folder / "tmp" / "abq_local.bat"));
    // Only the script is left behind.
    int entries = 0;
    for (const auto& entry : fs::directory_iterator(folder / "tmp")) {
        EXPECT_EQ(entry.path().filename(), "abq_local.bat");
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST_F(SolveTest, TheScriptsLogNeverWritesThroughALinkNorTakesTheDecksPlace) {
    fs::create_directory(folder / "tmp");
    Services().launcher = std::make_shared<Memhost::PosixLauncher>(folder.string());
    Services().interactive = false;
    Services().environment["KESTI_TMP_DIR"] = (folder / "tmp").string();
    SetInteger("Foreground", 1);
    const fs::path victim = folder / "tmp" / "victim";
    WriteFile(victim, "precious");
    fs::create_symlink(victim, folder / "abq_local.log");

    EXPECT_EQ(Solve(deck), 0);
    EXPECT_EQ(ReadBytes(victim), "precious");
    EXPECT_FALSE(fs::is_symlink(folder / "abq_local.log"));
    EXPECT_TRUE(fs::is_regular_file(folder / "abq_local.log"));
    // A second run replaces the log of the first.
    Services().spawns.clear();
    EXPECT_EQ(Solve(deck), 0);
    EXPECT_TRUE(fs::exists(folder / "beam.sta"));

    // Decks at the script's places are refused, and stay.
    const struct {
        fs::path input;
        const char* failure;
    } cases[] = {
        {folder / "abq_local.log",
         "The input file is abq_local.log of the job's folder: the solver's log takes its place"},
        {folder / "tmp" / "abq_local.bat",
         "The input file is abq_local.bat of the KESTI_TMP_DIR directory"},
    };
    for (const auto& c : cases) {
        Services().errorBoxes.clear();
        Services().status.clear();
        Services().syslog.clear();
        Services().spawns.clear();
        fs::remove(c.input);
        WriteFile(c.input, "*HEADING\n");
        EXPECT_EQ(Solve(c.input), -999) << c.input;
        ExpectShownFailure(c.failure);
        EXPECT_EQ(ReadBytes(c.input), "*HEADING\n") << c.input;
        EXPECT_TRUE(Services().spawns.empty());
    }
}

// The script's log obeys the rule of every derived file: an include file of the deck at its
// place (the script would remove it before the solver reads it), or a folder there, refuses the
// job before anything is removed.
TEST_F(SolveTest, TheScriptsLogIsNeverAFileTheJobReadsNorAFolder) {
    fs::create_directory(folder / "tmp");
    Services().launcher = std::make_shared<Memhost::PosixLauncher>(folder.string());
    Services().interactive = false;
    Services().environment["KESTI_TMP_DIR"] = (folder / "tmp").string();
    SetInteger("Foreground", 1);
    const std::string refused =
        "abq_local.log of the job's folder is a file the job reads, or no regular file: the "
        "solver's log may not take its place";
    const std::string mesh = "*NODE\n1, 0., 0., 0.\n";
    for (const bool folderThere : {false, true}) {
        SCOPED_TRACE(folderThere ? "a folder" : "an include file");
        fs::remove_all(folder / "abq_local.log");
        WriteFile(folder / "beam.sta", "old status");
        if (folderThere) {
            fs::create_directory(folder / "abq_local.log");
            WriteFile(deck, "*HEADING\n");
        } else {
            WriteFile(folder / "abq_local.log", mesh);
            WriteFile(deck, "*HEADING\n*INCLUDE, INPUT=abq_local.log\n");
        }
        Services().errorBoxes.clear();
        Services().status.clear();
        Services().syslog.clear();
        Services().spawns.clear();
        EXPECT_EQ(Solve(deck), -999);
        ExpectShownFailure(refused);
        EXPECT_TRUE(Services().spawns.empty());
        EXPECT_EQ(ReadBytes(folder / "beam.sta"), "old status");
        if (folderThere) {
            EXPECT_TRUE(fs::is_directory(folder / "abq_local.log"));
        } else {
            EXPECT_EQ(ReadBytes(folder / "abq_local.log"), mesh);
        }
    }
    // The include by another name runs.
    fs::remove_all(folder / "abq_local.log");
    WriteFile(folder / "mesh.inp", mesh);
    WriteFile(deck, "*INCLUDE, INPUT=mesh.inp\n");
    Services().spawns.clear();
    EXPECT_EQ(Solve(deck), 0);
}

TEST_F(SolveTest, TheTemporaryFolderFailuresKeepTheirTexts) {
    Services().interactive = false;
    SetInteger("Foreground", 1);
    const struct {
        const char* variable;
        const char* failure;
    } cases[] = {
        {nullptr, "KESTI_TMP_DIR environment variable not defined"},
        {"", "KESTI_TMP_DIR environment variable not defined"},
        {"/no/such/folder", "KESTI_TMP_DIR directory cannot be accessed"},
    };
    for (const auto& c : cases) {
        Services().errorBoxes.clear();
        Services().status.clear();
        Services().syslog.clear();
        Services().environment.erase("KESTI_TMP_DIR");
        if (c.variable != nullptr) {
            Services().environment["KESTI_TMP_DIR"] = c.variable;
        }
        EXPECT_EQ(Solve(deck), -999);
        ExpectShownFailure(c.failure);
    }
}

// A job that cannot start (no executable, no temporary folder for the batch script, a
// KESTI_ABAQUS that is not set) leaves the earlier run's results where they were.
TEST_F(SolveTest, AJobThatCannotStartKeepsTheEarlierResults) {
    const struct {
        const char* what;
        bool batch;
        bool kesti;
        std::string configured;
    } cases[] = {
        {"no solver executable", false, false, ""},
        {"a solver executable that is not there", false, false, (folder / "none").string()},
        {"KESTI_ABAQUS unset", false, true, solver.string()},
        {"KESTI_TMP_DIR unset in batch mode", true, false, solver.string()},
        {"a solver file without execute permission", false, false,
         (folder / "not-executable").string()},
    };
    WriteFile(folder / "not-executable", kStandInSolver);
    fs::permissions(folder / "not-executable",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* extension : kResultExtensions) {
            WriteFile(folder / (std::string("beam") + extension), "old");
        }
        Services().interactive = !c.batch;
        SetInteger("Foreground", c.batch ? 1 : 0);
        SetInteger("kesti_abaqus", c.kesti ? 1 : 0);
        SetText("solver executable", c.configured);
        Services().spawns.clear();
        EXPECT_EQ(Solve(deck), -999);
        EXPECT_TRUE(Services().spawns.empty());
        for (const char* extension : kResultExtensions) {
            EXPECT_EQ(ReadBytes(folder / (std::string("beam") + extension)), "old") << extension;
        }
    }
}

// Results a killed run left set aside (its process is gone) are found in one reading of the job's
// folder: put back where their name is free, dropped where a later run wrote there; then they
// are the earlier results of the next job like any other (here one the launcher cannot start).
TEST_F(SolveTest, ResultsAKilledRunLeftAsideAreTakenBackFirst) {
    const pid_t gone = ::fork();
    if (gone == 0) {
        ::_exit(0);
    }
    ::waitpid(gone, nullptr, 0);
    const std::string pid = std::to_string(gone);
    WriteFile(folder / (".beam.frd." + pid + ".aside"), "the killed run's frd");
    WriteFile(folder / (".beam.cvg." + pid + ".aside"), "the killed run's cvg");
    WriteFile(folder / "beam.cvg", "a later cvg");
    SetInteger("Foreground", 0);
    db->Aids().InjectFailure("IServices::SpawnProcess", 1, 0);
    EXPECT_EQ(Solve(deck), -999);
    EXPECT_EQ(ReadBytes(folder / "beam.frd"), "the killed run's frd");
    EXPECT_EQ(ReadBytes(folder / "beam.cvg"), "a later cvg");
    for (const auto& entry : fs::directory_iterator(folder)) {
        EXPECT_EQ(entry.path().filename().string().find(".aside"), std::string::npos)
            << entry.path();
    }
}

// A job the launcher cannot start after every check passed (a script whose interpreter is
// missing, a start the launcher refuses) keeps the earlier results: they are set aside while the
// job starts and put back when it does not. A script whose interpreter is missing is refused
// before anything is set aside, in the batch script's case too (the shell that runs the batch
// script would start and then fail on the solver).
TEST_F(SolveTest, AJobTheLauncherCannotStartPutsTheEarlierResultsBack) {
    WriteFile(folder / "orphan", "#!/nonexistent/interpreter\necho never\n");
    fs::permissions(folder / "orphan", fs::perms::owner_all);
    fs::create_directory(folder / "tmp");
    Services().environment["KESTI_TMP_DIR"] = (folder / "tmp").string();
    const struct {
        const char* what;
        bool batch;
        std::string executable;
        bool injected;
        std::string failure;
    } cases[] = {
        {"an interpreter that is missing", false, (folder / "orphan").string(), false,
         "The ABAQUS executable cannot be run: it is a script whose interpreter is missing or not "
         "executable.\nPlease Verify Your Solver Parameter Settings.\n"},
        {"the same in a batch script", true, (folder / "orphan").string(), false,
         "The ABAQUS executable cannot be run: it is a script whose interpreter is missing or not "
         "executable.\nPlease Verify Your Solver Parameter Settings.\n"},
        {"a start the launcher refuses", false, solver.string(), true,
         "Could not spawn Abaqus job"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* extension : kResultExtensions) {
            WriteFile(folder / (std::string("beam") + extension), "old");
        }
        Services().interactive = !c.batch;
        SetInteger("Foreground", c.batch ? 1 : 0);
        SetText("solver executable", c.executable);
        Services().errorBoxes.clear();
        if (c.injected) {
            db->Aids().InjectFailure("IServices::SpawnProcess", 1, 0);
        }
        EXPECT_EQ(Solve(deck), -999);
        ASSERT_FALSE(Services().errorBoxes.empty());
        EXPECT_EQ(Services().errorBoxes.back().message, c.failure);
        for (const char* extension : kResultExtensions) {
            EXPECT_EQ(ReadBytes(folder / (std::string("beam") + extension)), "old") << extension;
        }
        // Nothing is left beside them.
        for (const auto& entry : fs::directory_iterator(folder)) {
            EXPECT_EQ(entry.path().filename().string().find(".aside"), std::string::npos)
                << entry.path();
        }
    }
    // A start that works removes them.
    Services().interactive = true;
    SetInteger("Foreground", 0);
    SetText("solver executable", solver.string());
    EXPECT_EQ(Solve(deck), 0);
    EXPECT_FALSE(fs::exists(folder / "beam.odb"));
}

// The files CalculiX writes for a job are refused as includes and as the deck, as Abaqus's are
// (the ccx launcher runs on Solve's command line): ccx would remove beam.frd that the deck
// includes, and write its convergence table through a link named beam.cvg into the user's mesh.
// A deck whose include is missing is refused before the solver starts.
TEST_F(SolveTest, EverySolversJobFilesAndAMissingIncludeAreRefusedBeforeTheStart) {
    const std::string refused =
        "An include file of the input deck is a result file of its own job: the solver would "
        "write over it";
    const std::string missing =
        "An include file of the input deck is missing or cannot be read: the solver would stop "
        "on it";
    const std::string mesh = "*NODE\n1, 0., 0., 0.\n";
    const struct {
        const char* what;
        std::string deckText;
        std::vector<std::pair<std::string, std::string>> files;  // name, text
        std::vector<std::pair<std::string, std::string>> links;  // link, target
        std::string failure;
        std::string named = "";  // the status line naming the include, before the failure
    } cases[] = {
        {"an include named beam.frd",
         "*INCLUDE, INPUT=beam.frd\n",
         {{"beam.frd", mesh}},
         {},
         refused},
        {"beam.cvg a link to the included mesh",
         "*INCLUDE, INPUT=mesh.inp\n",
         {{"mesh.inp", mesh}},
         {{"beam.cvg", "mesh.inp"}},
         refused},
        {"an include named beam.12d, one level down",
         "*INCLUDE, INPUT=mesh.inp\n",
         {{"mesh.inp", "*INCLUDE, INPUT=beam.12d\n"}, {"beam.12d", mesh}},
         {},
         refused},
        {"an include named beam.odb",
         "*INCLUDE, INPUT=beam.odb\n",
         {{"beam.odb", mesh}},
         {},
         refused},
        {"a missing include",
         "*INCLUDE, INPUT=gone.inp\n",
         {},
         {},
         missing,
         "Error opening ABAQUS include file. Please check the following file " +
             (folder / "gone.inp").string() + " (" + deck.string() + ", line 1) [refused]"},
        {"an include line naming no file",
         "*INCLUDE\n",
         {},
         {},
         missing,
         deck.string() + ", line 1: the include line names no file; it is read as \"*INCLUDE, "
                         "INPUT=<file>\" [refused]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(folder / "beam.sta", "old status");
        WriteFile(deck, c.deckText);
        for (const auto& file : c.files) {
            WriteFile(folder / file.first, file.second);
        }
        for (const auto& link : c.links) {
            fs::create_symlink(link.second, folder / link.first);
        }
        Services().errorBoxes.clear();
        Services().status.clear();
        Services().syslog.clear();
        Services().spawns.clear();
        EXPECT_EQ(Solve(deck), -999);
        if (c.named.empty()) {
            ExpectShownFailure(c.failure);
        } else {
            // The include is named with its line, then the refusal.
            ASSERT_EQ(Services().errorBoxes.size(), 1u);
            EXPECT_EQ(Services().errorBoxes[0].message, c.failure);
            EXPECT_EQ(Services().status, (std::vector<std::string>{c.named, c.failure}));
        }
        EXPECT_TRUE(Services().spawns.empty());
        EXPECT_EQ(ReadBytes(folder / "beam.sta"), "old status");
        for (const auto& file : c.files) {
            EXPECT_EQ(ReadBytes(folder / file.first), file.second) << file.first;
            fs::remove(folder / file.first);
        }
        for (const auto& link : c.links) {
            fs::remove(folder / link.first);
        }
    }
    // The deck itself under a CalculiX job file's name (a hard link) is refused too.
    WriteFile(deck, "*HEADING\n");
    fs::create_hard_link(deck, folder / "beam.frd");
    Services().errorBoxes.clear();
    Services().status.clear();
    Services().syslog.clear();
    EXPECT_EQ(Solve(deck), -999);
    ExpectShownFailure(
        "The input file is a result file of its own job: the solver would write over it");
}

// The ccx launcher refuses the same CalculiX job files as Solve: one list, written twice.
TEST(SolveJobFiles, TheLaunchersListIsSolvesCalculixTable) {
    const fs::path launcher =
        fs::path(orvia_test::kTestDataDir).parent_path().parent_path() / "host/cli/ccx-launcher";
    const std::string text = ReadBytes(launcher);
    const std::size_t start = text.find("job_files=\"");
    ASSERT_NE(start, std::string::npos);
    const std::size_t end = text.find('"', start + 11);
    std::istringstream words(text.substr(start + 11, end - start - 11));
    std::vector<std::string> listed;
    for (std::string word; words >> word;) {
        listed.push_back(word);
    }
    std::vector<std::string> table;
    for (const SolverJobFiles& solver : SolveJob::JobFilesOfSolvers()) {
        if (std::string(solver.solver) == "CalculiX") {
            table = solver.extensions;
        }
    }
    EXPECT_EQ(listed, table);
    // And every file the clean-up removes is a job file of a solver's table.
    for (const char* extension : kResultExtensions) {
        const auto& solvers = SolveJob::JobFilesOfSolvers();
        EXPECT_TRUE(std::any_of(solvers.begin(), solvers.end(), [&](const SolverJobFiles& solver) {
            return std::find(solver.extensions.begin(), solver.extensions.end(), extension) !=
                   solver.extensions.end();
        })) << extension;
    }
}

// The solver reads the deck's include files as it reads the deck: an include named like one of
// the job's result files (at any depth, by any name) is refused as the deck itself is, before any
// earlier result is removed.
TEST_F(SolveTest, AnIncludeNamedLikeAResultFileIsRefusedAndKept) {
    const std::string refused =
        "An include file of the input deck is a result file of its own job: the solver would "
        "write over it";
    const struct {
        const char* what;
        std::string deckText;
        std::vector<std::pair<std::string, std::string>> files;  // name, text
        std::string kept;                                        // a file that keeps its text
    } cases[] = {
        {"the deck includes beam.dat",
         "*HEADING\n*INCLUDE, INPUT=beam.dat\n",
         {{"beam.dat", "*NODE\n1, 0., 0., 0.\n"}},
         "beam.dat"},
        {"a second-level include is beam.msg",
         "*INCLUDE, INPUT=mesh.inp\n",
         {{"mesh.inp", "*INCLUDE, INPUT=beam.msg\n"}, {"beam.msg", "*NODE\n1, 0., 0., 0.\n"}},
         "beam.msg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* extension : kResultExtensions) {
            fs::remove(folder / (std::string("beam") + extension));
        }
        WriteFile(folder / "beam.sta", "old status");
        WriteFile(deck, c.deckText);
        for (const auto& file : c.files) {
            WriteFile(folder / file.first, file.second);
        }
        Services().errorBoxes.clear();
        Services().status.clear();
        Services().syslog.clear();
        Services().spawns.clear();
        EXPECT_EQ(Solve(deck), -999);
        ExpectShownFailure(refused);
        EXPECT_TRUE(Services().spawns.empty());
        EXPECT_EQ(ReadBytes(folder / "beam.sta"), "old status");
        for (const auto& file : c.files) {
            EXPECT_EQ(ReadBytes(folder / file.first), file.second) << file.first;
        }
        fs::remove(folder / c.kept);
    }
    // An include by another name runs, and stays through the clean-up.
    WriteFile(folder / "mesh.inp", "*NODE\n1, 0., 0., 0.\n");
    WriteFile(deck, "*INCLUDE, INPUT=mesh.inp\n");
    Services().spawns.clear();
    EXPECT_EQ(Solve(deck), 0);
    EXPECT_EQ(ReadBytes(folder / "mesh.inp"), "*NODE\n1, 0., 0., 0.\n");
}

// Every file Solve writes or removes (the earlier results, the batch script, the script's log in
// the deck's folder and in the host's) against the deck: the deck a link to the file, the file a
// link to the deck, or both names of one file. The job never starts, and the deck keeps its text.
TEST_F(SolveTest, NoFileSolveWritesOrRemovesIsTheDeckUnderAnotherName) {
    fs::create_directory(folder / "tmp");
    fs::create_directory(folder / "host");
    Services().launcher = std::make_shared<Memhost::PosixLauncher>(folder.string());
    Services().interactive = false;
    Services().environment["KESTI_TMP_DIR"] = (folder / "tmp").string();
    SetInteger("Foreground", 1);
    std::vector<fs::path> places = {folder / "abq_local.log", folder / "host" / "abq_local.log",
                                    folder / "tmp" / "abq_local.bat"};
    for (const char* extension : kResultExtensions) {
        places.push_back(folder / (std::string("beam") + extension));
    }
    enum class Form { kDeckLinksToFile, kFileLinksToDeck, kHardLink };
    const fs::path before = fs::current_path();
    fs::current_path(folder / "host");
    for (const fs::path& place : places) {
        for (const Form form : {Form::kDeckLinksToFile, Form::kFileLinksToDeck, Form::kHardLink}) {
            SCOPED_TRACE(place.string() + " form " + std::to_string(static_cast<int>(form)));
            for (const fs::path& other : places) {
                fs::remove(other);
            }
            fs::remove(deck);
            const fs::path text = form == Form::kDeckLinksToFile ? place : deck;
            WriteFile(text, "*HEADING\n");
            if (form == Form::kDeckLinksToFile) {
                fs::create_symlink(place, deck);
            } else if (form == Form::kFileLinksToDeck) {
                fs::create_symlink(deck, place);
            } else {
                fs::create_hard_link(deck, place);
            }
            Services().spawns.clear();
            EXPECT_EQ(Solve(deck), -999);
            EXPECT_TRUE(Services().spawns.empty());
            EXPECT_EQ(ReadBytes(text), "*HEADING\n");
            EXPECT_EQ(ReadBytes(deck), "*HEADING\n");
        }
    }
    // The same deck without a link runs.
    for (const fs::path& other : places) {
        fs::remove(other);
    }
    fs::remove(deck);
    WriteFile(deck, "*HEADING\n");
    Services().spawns.clear();
    EXPECT_EQ(Solve(deck), 0);
    fs::current_path(before);
    EXPECT_EQ(ReadBytes(deck), "*HEADING\n");
    EXPECT_EQ(OnlySpawn().executable, (folder / "tmp" / "abq_local.bat").string());
}

// --- The real launcher ------------------------------------------------------------------------

TEST_F(SolveTest, ShellCharactersInPathsReachTheSolverAsOneArgumentEach) {
    const fs::path odd = folder / "a b'c\"$HOME;x&y";
    fs::create_directory(odd);
    const fs::path input = odd / "my job $1.inp";
    WriteFile(input, "*HEADING\n");
    const fs::path oddSolver = odd / "stand in;solver";
    fs::copy_file(solver, oddSolver);
    SetText("solver executable", oddSolver.string());
    Services().launcher = std::make_shared<Memhost::PosixLauncher>(odd.string());
    Services().interactive = false;
    Services().environment["KESTI_TMP_DIR"] = odd.string();
    SetInteger("Foreground", 1);
    SetText("ScratchDir", odd.string());

    EXPECT_EQ(Solve(input), 0);
    const std::string expected = "job=" + (odd / "my job $1").string() + '\0' +
                                 "input=" + input.string() + '\0' + "interactive" + '\0' +
                                 "scratch=" + odd.string() + '\0';
    EXPECT_EQ(ReadBytes(odd / "argv.bin"), expected);
    EXPECT_TRUE(fs::exists(odd / "my job $1.sta"));
    // The script sent the solver's output to abq_local.log in the deck's folder.
    EXPECT_TRUE(fs::exists(odd / "abq_local.log"));
    EXPECT_EQ(clock.pauses, 1);
    EXPECT_NE(Services().SyslogText().find("Abaqus job finished\n"), std::string::npos);
}

// --- Polling ----------------------------------------------------------------------------------

class PollTest : public SolveTest {
  protected:
    PollTest() {
        services.reset(master.CreateServices());
        stem = folder / "beam";
    }

    void Touch(const std::string& extension, long long seconds) {
        const fs::path path = stem.string() + extension;
        if (!fs::exists(path)) {
            WriteFile(path, "");
        }
        const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
        ::utimensat(AT_FDCWD, path.c_str(), times, 0);
    }

    SolverWaitEnd Wait() { return WaitForSolverJob(deck.string(), *services, clock.Clock()); }

    std::unique_ptr<Tarvik::Caeapi::IServices> services;
    fs::path stem;
};

TEST_F(PollTest, AStatusFileEndsTheWaitWhenItKeepsItsTimeOverTwoPolls) {
    Touch(".sta", 100);
    EXPECT_FALSE(SolveJob::PollFinished(deck.string()));
    Touch(".sta", 101);
    EXPECT_FALSE(SolveJob::PollFinished(deck.string()));
    EXPECT_TRUE(SolveJob::PollFinished(deck.string()));
    // The wait that ended reset the times: the next wait needs two polls again.
    EXPECT_FALSE(SolveJob::PollFinished(deck.string()));
    EXPECT_TRUE(SolveJob::PollFinished(deck.string()));
}

TEST_F(PollTest, ALockFileKeepsTheWaitGoingWhateverTheTimes) {
    Touch(".sta", 100);
    Touch(".cid", 100);
    for (int poll = 0; poll < 3; ++poll) {
        EXPECT_FALSE(SolveJob::PollFinished(deck.string()));
    }
    fs::remove(stem.string() + ".cid");
    EXPECT_FALSE(SolveJob::PollFinished(deck.string()));
    EXPECT_TRUE(SolveJob::PollFinished(deck.string()));
}

TEST_F(PollTest, WithoutAStatusFileTheLogFileDecides) {
    EXPECT_FALSE(SolveJob::PollFinished(deck.string()));
    Touch(".log", 200);
    EXPECT_FALSE(SolveJob::PollFinished(deck.string()));
    EXPECT_TRUE(SolveJob::PollFinished(deck.string()));
}

TEST_F(PollTest, TheWaitPausesBeforeEveryPollAfterTheFirst) {
    Touch(".sta", 100);
    clock.onPause = [this](int pause) {
        if (pause < 3) {
            Touch(".sta", 100 + pause);
        }
    };
    EXPECT_EQ(Wait(), SolverWaitEnd::kFinished);
    // Polls at times 100, 101, 102 (changed each time), then 102 again: four polls, three pauses.
    EXPECT_EQ(clock.pauses, 3);
    EXPECT_EQ(Services().SyslogText(), "Abaqus job finished\n");
}

TEST_F(PollTest, AJobThatWritesNoFileEndsAfterTheGracePeriod) {
    EXPECT_EQ(Wait(), SolverWaitEnd::kNoFiles);
    EXPECT_EQ(clock.pauses, 60);
    EXPECT_EQ(Services().SyslogText(),
              "Abaqus job wrote neither a status nor a log file; no longer waiting\n");
}

TEST_F(PollTest, AStaleLockFileEndsAtTheBoundAndResetsTheTimes) {
    Touch(".sta", 100);
    Touch(".cid", 100);
    EXPECT_EQ(Wait(), SolverWaitEnd::kBound);
    EXPECT_EQ(clock.pauses, 3600);
    EXPECT_EQ(Services().SyslogText(), "Abaqus job still holds its lock file; no longer waiting\n");
    fs::remove(stem.string() + ".cid");
    EXPECT_FALSE(SolveJob::PollFinished(deck.string()));
}

}  // namespace
