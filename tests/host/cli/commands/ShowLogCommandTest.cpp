#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TestPaths.h"
#include "host/cli/HostProcess.h"

namespace fs = std::filesystem;

namespace {

class ShowLogCommandTest : public ::testing::Test {
  protected:
    ShowLogCommandTest() {
        char pattern[] = "/tmp/orvia_showlog_cli_XXXXXX";
        folder = ::mkdtemp(pattern);
    }
    ~ShowLogCommandTest() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    Outcome ShowRun(const std::string& base) {
        return RunHostApart("showlog --type 1 --dir " + folder.string() + " --base " + base);
    }
    fs::path folder;
};

// A run is a success only on the solver's completion line; a failed run exits 8, a data file that
// cannot be read exits 2 and is named as the data file it is.
TEST_F(ShowLogCommandTest, TheExitCodeIsTheRunsOutcome) {
    Write("done.dat", "");
    Write("done.log", " Job finished\n");
    Write("stopped.dat", "");
    Write("stopped.log", " *ERROR in e_c3d: nonpositive jacobian\n   determinant in element 7\n");
    Write("partial.dat", " NOT ALL STEPS COMPLETED\n");
    Write("partial.log", "Abaqus JOB partial COMPLETED\n");

    const Outcome done = ShowRun("done");
    EXPECT_EQ(done.exitCode, 0) << done.err;
    EXPECT_NE(done.out.find("ABAQUS analysis completed successfully."), std::string::npos);

    for (const char* base : {"stopped", "partial"}) {
        const Outcome failed = ShowRun(base);
        EXPECT_EQ(failed.exitCode, 8) << base << failed.out << failed.err;
        EXPECT_EQ(failed.out.find("completed successfully"), std::string::npos) << base;
        EXPECT_NE(failed.err.find("did not complete or reported errors"), std::string::npos)
            << failed.err;
    }
    const Outcome stopped = ShowRun("stopped");
    EXPECT_NE(stopped.out.find("determinant in element 7"), std::string::npos) << stopped.out;

    const Outcome absent = ShowRun("absent");
    EXPECT_EQ(absent.exitCode, 2);
    EXPECT_NE(absent.out.find("Error opening ABAQUS data file " + folder.string() +
                              "/absent.dat: no such file."),
              std::string::npos)
        << absent.out;
    EXPECT_NE(absent.err.find("could not read the data file " + folder.string() + "/absent.dat"),
              std::string::npos)
        << absent.err;
    EXPECT_EQ(absent.out.find("msg file"), std::string::npos);

    const Outcome help = RunHostApart("help showlog");
    for (const char* code : {"0 shown", "1 the listing", "2 type 1", "8 type 1"}) {
        EXPECT_NE(help.out.find(code), std::string::npos) << code << help.out;
    }
}

// ccx-launcher checks the deck as Solve does before ccx runs: an include that is missing, or one
// that is a file ccx writes for the job (by name or through a link), refuses the job with
// status 2 and the files stay as they were.
TEST(CcxLauncher, RefusesMissingIncludesAndIncludesNamedLikeItsJobFiles) {
    char pattern[] = "/tmp/orvia_launcher_XXXXXX";
    const fs::path folder = ::mkdtemp(pattern);
    const std::string launcher =
        (fs::path(orvia_test::kHostPath).parent_path() / "ccx-launcher").string();
    const std::string mesh = "*NODE\n1, 0., 0., 0.\n";
    const struct {
        const char* what;
        const char* deck;
        const char* include;  // the file the deck includes, with the mesh
        const char* link;     // a link to the include, when given
        const char* says;
    } cases[] = {
        {"an include named beam.frd", "*INCLUDE, INPUT=beam.frd\n", "beam.frd", nullptr,
         "which ccx writes"},
        {"beam.cvg a link to the mesh", "*INCLUDE,INPUT=\"mesh.inp\"\n", "mesh.inp", "beam.cvg",
         "which ccx writes"},
        {"a missing include", "*INCLUDE, INPUT=gone.inp\n", nullptr, nullptr,
         "is missing or unreadable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(folder / "beam.inp") << "*HEADING\n" << c.deck;
        if (c.include != nullptr) {
            std::ofstream(folder / c.include) << mesh;
        }
        if (c.link != nullptr) {
            fs::create_symlink(c.include, folder / c.link);
        }
        const std::string job = (folder / "beam").string();
        const Outcome outcome =
            RunShell("CCX=/bin/false " + launcher + " job=" + job + " input=" + job + ".inp");
        EXPECT_EQ(outcome.exitCode, 2) << outcome.out;
        EXPECT_NE(outcome.out.find(c.says), std::string::npos) << outcome.out;
        if (c.include != nullptr) {
            std::ifstream in(folder / c.include);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), mesh);
            fs::remove(folder / c.include);
        }
        if (c.link != nullptr) {
            fs::remove(folder / c.link);
        }
        EXPECT_FALSE(fs::exists(folder / "beam.log"));
    }
    // A deck whose includes are there and named otherwise runs (ccx here is /bin/true).
    std::ofstream(folder / "beam.inp") << "*HEADING\n*INCLUDE, INPUT=mesh.inp\n";
    std::ofstream(folder / "mesh.inp") << mesh;
    const std::string job = (folder / "beam").string();
    EXPECT_EQ(
        RunShell("CCX=/bin/true " + launcher + " job=" + job + " input=" + job + ".inp").exitCode,
        0);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

}  // namespace
