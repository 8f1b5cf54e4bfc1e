#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "host/cli/HostProcess.h"
#include "main/SolveJob.h"
#include "pelmor_api/base/ModuleFiles.h"

// The file sweep: at every path a command of the module writes, removes or reads for the user's
// eyes (the module's own table of such files, Solve's tables of a job's files, and the export's
// deck), each shape a user's file system may hold there: a FIFO, a hard link to a user's file, a
// symbolic link to one, and an endless line (a link to /dev/zero). Every command ends within its
// time bound (a FIFO opened for reading would wait for ever; an endless device would be read
// until memory runs out), and no user's file changes: the FIFO stays a FIFO, the link stays, the
// file behind a link or a hard link keeps its text.

namespace fs = std::filesystem;

namespace {

const char* const kUserText = "the user's own file\n";
constexpr int kBoundSeconds = 60;

enum class Shape { kFifo, kHardLink, kSymlink, kEndless };
const struct {
    Shape shape;
    const char* name;
} kShapes[] = {{Shape::kFifo, "a FIFO"},
               {Shape::kHardLink, "a hard link to a user's file"},
               {Shape::kSymlink, "a symbolic link to a user's file"},
               {Shape::kEndless, "an endless line (a link to /dev/zero)"}};

// Paths the sweep plants at together: their extensions after the deck's (job's) name, and the
// commands that write, remove or read them, each run in the folder with "d" the deck's name.
struct SweptPaths {
    std::vector<std::string> extensions;
    std::string what;
    std::vector<std::string> commands;
};

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The rows, from the module's own tables: the files it makes or shows, the job files Solve
// removes or refuses (Abaqus's and CalculiX's, all planted at once for one solve), and the
// export's deck.
std::vector<SweptPaths> SweptRows() {
    std::vector<SweptPaths> rows;
    for (const PelmorOrvia::ModuleFileRow& row : PelmorOrvia::kModuleFiles) {
        const std::string extension = row.extension;
        std::vector<std::string> commands;
        if (extension == PelmorOrvia::kListingExtension) {
            commands = {"import d.inp", "showlog --type 3 --deck d.inp"};
        } else if (extension == PelmorOrvia::kDiagnosticsExtension) {
            commands = {"export --sample cantilever --deck d.inp", "showlog --type 4 --deck d.inp",
                        "showlog --type 2 --dir . --base d"};
        } else {
            commands = {"showlog --type 1 --dir . --base d"};
        }
        rows.push_back({{extension}, row.what, commands});
    }
    SweptPaths jobFiles{{}, "the job files of every solver", {}};
    for (const SolverJobFiles& solver : SolveJob::JobFilesOfSolvers()) {
        for (const std::string& extension : solver.extensions) {
            if (std::find(jobFiles.extensions.begin(), jobFiles.extensions.end(), extension) ==
                jobFiles.extensions.end()) {
                jobFiles.extensions.push_back(extension);
            }
        }
    }
    jobFiles.commands = {"solve --deck d.inp --param \"solver executable=$PWD/solver\""};
    rows.push_back(jobFiles);
    rows.push_back({{".inp"}, "the export's deck", {"export --sample cantilever --deck d.inp"}});
    return rows;
}

class FileSweepTest : public ::testing::Test {
  protected:
    FileSweepTest() {
        char pattern[] = "/tmp/orvia_sweep_XXXXXX";
        folder = ::mkdtemp(pattern);
    }
    ~FileSweepTest() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    fs::path folder;
};

TEST_F(FileSweepTest, EveryPathTheModuleWritesOrReadsTakesEveryShapeInBoundedTime) {
    int planted = 0;
    for (const SweptPaths& row : SweptRows()) {
        for (const auto& shape : kShapes) {
            SCOPED_TRACE(row.what + " as " + shape.name);
            std::error_code ignored;
            fs::remove_all(folder, ignored);
            fs::create_directories(folder / "user");
            const fs::path user = folder / "user" / "mine.txt";
            std::ofstream(user) << kUserText;
            std::ofstream(folder / "solver") << "#!/bin/sh\nexit 0\n";
            fs::permissions(folder / "solver", fs::perms::owner_all);
            if (row.extensions != std::vector<std::string>{".inp"}) {
                std::ofstream(folder / "d.inp") << "*HEADING\n*NODE\n1, 0., 0., 0.\n";
            }
            for (const std::string& extension : row.extensions) {
                const fs::path path = folder / ("d" + extension);
                ++planted;
                switch (shape.shape) {
                    case Shape::kFifo:
                        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
                        break;
                    case Shape::kHardLink:
                        fs::create_hard_link(user, path);
                        break;
                    case Shape::kSymlink:
                        fs::create_symlink(user, path);
                        break;
                    case Shape::kEndless:
                        fs::create_symlink("/dev/zero", path);
                        break;
                }
            }
            for (const std::string& command : row.commands) {
                const Outcome outcome =
                    RunShell("cd '" + folder.string() + "' && timeout -s KILL " +
                             std::to_string(kBoundSeconds) + " " + orvia_test::kHostPath +
                             " --module " + orvia_test::kModulePath + " " + command);
                // 137: killed at the bound (a wait or an endless read); a crash is above 64 too.
                EXPECT_TRUE(outcome.exitCode >= 0 && outcome.exitCode <= 8)
                    << command << " exits " << outcome.exitCode << "\n"
                    << outcome.out;
            }
            for (const std::string& extension : row.extensions) {
                const fs::path path = folder / ("d" + extension);
                switch (shape.shape) {
                    case Shape::kFifo:
                        EXPECT_TRUE(fs::is_fifo(fs::symlink_status(path))) << path;
                        break;
                    case Shape::kEndless:
                        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path))) << path;
                        break;
                    case Shape::kHardLink:
                    case Shape::kSymlink:
                        break;
                }
            }
            // The user's file behind a link or a hard link keeps its text (the export replaces
            // the file its deck's link leads to, by design, so that row's link is not asked).
            if (!(shape.shape == Shape::kSymlink && row.extensions[0] == ".inp")) {
                EXPECT_EQ(ReadText(user), kUserText);
            }
        }
    }
    EXPECT_GT(planted, 50);
}

}  // namespace
