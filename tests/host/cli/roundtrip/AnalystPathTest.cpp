#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "RoundTrip.h"
#include "host/cli/HostProcess.h"

// The road an analyst walks with orvia-host alone on a deck of their own: import it, check it,
// weigh it, ask about an element, export it, and solve the export. The deck is a steel
// cantilever of five C3D8 bricks, 100 mm long with a 10 x 10 mm section, in N, mm and tonne; the
// export is solved by CalculiX through the module's Solve, and its reaction set against the load.

namespace {

constexpr int kBricks = 5;
constexpr double kLength = 100.0;
constexpr double kSide = 10.0;
constexpr double kTipLoad = -25.0;  // N on each of the four tip nodes, along z

int NodeAt(int i, int j, int k) {
    return 1 + i + (kBricks + 1) * (j + 2 * k);
}

// The model data; the step follows.
std::string CantileverModel() {
    std::string deck = "*HEADING\nan analyst's cantilever\n*NODE\n";
    for (int k = 0; k <= 1; ++k) {
        for (int j = 0; j <= 1; ++j) {
            for (int i = 0; i <= kBricks; ++i) {
                deck += std::to_string(NodeAt(i, j, k)) + ", " +
                        std::to_string(i * kLength / kBricks) + ", " + std::to_string(j * kSide) +
                        ", " + std::to_string(k * kSide) + "\n";
            }
        }
    }
    deck += "*ELEMENT, TYPE=C3D8, ELSET=BEAM\n";
    for (int i = 0; i < kBricks; ++i) {
        std::string line = std::to_string(i + 1);
        for (int k = 0; k <= 1; ++k) {
            for (const auto& corner : {std::pair{i, 0}, {i + 1, 0}, {i + 1, 1}, {i, 1}}) {
                line += ", " + std::to_string(NodeAt(corner.first, corner.second, k));
            }
        }
        deck += line + "\n";
    }
    deck +=
        "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n*DENSITY\n7.85e-9\n"
        "*SOLID SECTION, ELSET=BEAM, MATERIAL=STEEL\n"
        "*NSET, NSET=FIXED\n" +
        std::to_string(NodeAt(0, 0, 0)) + ", " + std::to_string(NodeAt(0, 1, 0)) + ", " +
        std::to_string(NodeAt(0, 0, 1)) + ", " + std::to_string(NodeAt(0, 1, 1)) +
        "\n*NSET, NSET=TIP\n" + std::to_string(NodeAt(kBricks, 0, 0)) + ", " +
        std::to_string(NodeAt(kBricks, 1, 0)) + ", " + std::to_string(NodeAt(kBricks, 0, 1)) +
        ", " + std::to_string(NodeAt(kBricks, 1, 1)) + "\n";
    return deck;
}

// The static step: the fixed end held (when held), the tip loaded, reactions and displacements
// printed; extra lines go in before the loads.
std::string Step(bool held, const std::string& extra = "") {
    return std::string("*STEP\n*STATIC\n") + (held ? "*BOUNDARY\nFIXED, 1, 3\n" : "") + extra +
           "*CLOAD\nTIP, 3, " + std::to_string(kTipLoad) +
           "\n*NODE PRINT, NSET=TIP\nU\n*NODE PRINT, NSET=FIXED\nRF\n*END STEP\n";
}

// The launcher shipped beside orvia-host: it takes Solve's command line and runs ccx on the job.
std::filesystem::path CcxLauncher() {
    return std::filesystem::path(orvia_test::kHostPath).parent_path() / "ccx-launcher";
}

std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

TEST(AnalystPath, ImportCheckMassQueryExportAndSolveADeckOfTheirOwn) {
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("cantilever.inp", CantileverModel() + Step(true));

    const Outcome imported = RunHostApart("import " + Quoted(deck));
    EXPECT_EQ(imported.exitCode, 0) << imported.out << imported.err;
    EXPECT_TRUE(Contains(imported.out, "Importing Abaqus deck data is done\n")) << imported.out;
    EXPECT_EQ(imported.err, "");

    const Outcome checked = RunHostApart("check --batch --deck " + Quoted(deck));
    EXPECT_EQ(checked.exitCode, 0) << checked.out << checked.err;
    EXPECT_TRUE(Contains(checked.out, "== warnings 0, errors 0\n")) << checked.out;

    // The deck's numbers are in N, mm and tonne: the mass comes back in tonne.
    const Outcome weighed = RunHostApart("mass --deck " + Quoted(deck));
    EXPECT_EQ(weighed.exitCode, 0) << weighed.out << weighed.err;
    EXPECT_TRUE(Contains(weighed.out, "units: as given in the deck")) << weighed.out;
    EXPECT_TRUE(Contains(weighed.out, "inertias: about the origin")) << weighed.out;
    EXPECT_TRUE(Contains(weighed.out, "Total Mass = 7.85e-05\n")) << weighed.out;
    EXPECT_TRUE(Contains(weighed.out, "X CG = 50\n")) << weighed.out;

    const Outcome asked = RunHostApart("query --kind 0 --ids 2 --deck " + Quoted(deck));
    EXPECT_EQ(asked.exitCode, 0) << asked.out << asked.err;
    EXPECT_EQ(asked.out.substr(asked.out.find("element ")), "element 2: 1 0 0, 0 1 0\n");

    const auto exported = scratch.Folder() / "exported.inp";
    const Outcome written =
        RunHostApart("export --from-deck " + Quoted(deck) + " --deck " + Quoted(exported));
    EXPECT_EQ(written.exitCode, 0) << written.out << written.err;
    EXPECT_TRUE(Contains(written.out, "Abaqus Deck Successfully Written to")) << written.out;
    ASSERT_TRUE(std::filesystem::exists(exported));

    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    const Outcome solved =
        RunHostApart("solve --foreground --deck " + Quoted(exported) +
                     " --param 'solver executable=" + CcxLauncher().string() + "'");
    EXPECT_EQ(solved.exitCode, 0) << solved.out << solved.err;
    const Outcome shown =
        RunHostApart("showlog --type 1 --dir " + Quoted(scratch.Folder()) + " --base exported");
    EXPECT_TRUE(Contains(shown.out, "ABAQUS analysis completed successfully.")) << shown.out;
    const std::vector<RoundTrip::DatBlock> results =
        RoundTrip::ReadDat(scratch.Folder() / "exported.dat");
    double reaction = 0.0;
    bool found = false;
    for (const RoundTrip::DatBlock& block : results) {
        if (Contains(block.heading, "forces") && Contains(block.heading, "FIXED")) {
            found = true;
            for (const std::vector<double>& row : block.rows) {
                reaction += row.back();
            }
        }
    }
    EXPECT_TRUE(found) << "no reactions of FIXED in exported.dat";
    EXPECT_NEAR(reaction, -4 * kTipLoad, 1e-6 * std::abs(kTipLoad));
}

// The command lines of the README's "Commands" section: its indented lines, without the line
// that sets H (the test sets it to this build's folder).
std::vector<std::string> ReadmeCommands() {
    std::ifstream readme(std::filesystem::path(orvia_test::kTestDataDir) / ".." / ".." /
                         "README.md");
    std::vector<std::string> commands;
    bool inSection = false;
    for (std::string line; std::getline(readme, line);) {
        if (line.rfind("## ", 0) == 0) {
            inSection = line == "## Commands";
            continue;
        }
        if (inSection && line.rfind("    ", 0) == 0 &&
            line.find_first_not_of(' ') != std::string::npos && line.find("H=", 4) != 4) {
            commands.push_back(line.substr(4));
        }
    }
    return commands;
}

// Every command the README shows runs as written, in a folder holding the analyst's beam.inp and
// a copy of the repository's tests/ folder's data (the README copies a deck from it): each exits
// as its comment says ("# exits N"), else 0.
TEST(AnalystPath, EveryCommandOfTheReadmeRunsAsWritten) {
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    RoundTrip::Scratch scratch;
    scratch.Write("beam.inp", CantileverModel() + Step(true));
    const std::filesystem::path data = scratch.Folder() / "tests" / "data";
    std::filesystem::create_directories(data);
    std::filesystem::create_symlink(std::filesystem::path(orvia_test::kTestDataDir) / "import",
                                    data / "import");
    const std::vector<std::string> commands = ReadmeCommands();
    ASSERT_GE(commands.size(), 8u);
    const std::regex exits("# exits ([0-9]+)");
    const std::string build = std::filesystem::path(orvia_test::kHostPath).parent_path().string();
    for (const std::string& command : commands) {
        SCOPED_TRACE(command);
        std::smatch expected;
        const int code = std::regex_search(command, expected, exits) ? std::stoi(expected[1]) : 0;
        const Outcome run = RunShell("cd " + Quoted(scratch.Folder()) + " && H=" + Quoted(build) +
                                     " && " + command);
        EXPECT_EQ(run.exitCode, code) << run.out;
    }
    // The path ended with results, and showlog said so.
    EXPECT_TRUE(std::filesystem::exists(scratch.Folder() / "beam-out.dat"));
    const Outcome shown = RunShell("cd " + Quoted(scratch.Folder()) + " && " + Quoted(build) +
                                   "/orvia-host showlog --type 1 --dir . --base beam-out");
    EXPECT_TRUE(Contains(shown.out, "ABAQUS analysis completed successfully.")) << shown.out;
}

// A deck ccx refuses: the launcher hands ccx's status on, Solve answers it without waiting, and
// showlog shows ccx's error and never calls the run a success.
TEST(AnalystPath, ARunTheSolverRefusesIsNoSuccess) {
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("broken.inp", CantileverModel() +
                                                      "*STEP\n*STATIC\n*CLOAD\n"
                                                      "NOSUCHSET, 3, 1.\n"
                                                      "*END STEP\n");
    const Outcome solved =
        RunHostApart("solve --foreground --deck " + Quoted(deck) +
                     " --param 'solver executable=" + CcxLauncher().string() + "'");
    EXPECT_EQ(solved.exitCode, 2) << solved.out << solved.err;
    EXPECT_TRUE(Contains(solved.out + solved.err, "not waiting")) << solved.out << solved.err;
    const Outcome shown =
        RunHostApart("showlog --type 1 --dir " + Quoted(scratch.Folder()) + " --base broken");
    EXPECT_FALSE(Contains(shown.out, "completed successfully")) << shown.out;
    EXPECT_TRUE(Contains(shown.out, "ABAQUS analysis did not complete")) << shown.out;
    EXPECT_TRUE(Contains(shown.out, "*ERROR")) << shown.out;
}

}  // namespace
