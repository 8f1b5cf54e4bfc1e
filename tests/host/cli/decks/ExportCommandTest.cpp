#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "TwoBrickBar.h"
#include "cli/ExportCommand.h"
#include "cli/HostCommand.h"
#include "host/cli/HostProcess.h"
#include "memhost/HostDb.h"

namespace fs = std::filesystem;

namespace {

// A scratch folder for the decks of one test.
class ExportCommandTest : public ::testing::Test {
  protected:
    ExportCommandTest() {
        char pattern[] = "/tmp/orvia_host_export_XXXXXX";
        folder = ::mkdtemp(pattern);
    }
    ~ExportCommandTest() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    fs::path folder;
};

// The outcome the process reports must be the one the module answered: exit 0 and the
// "Successfully Written" status with a deck on disk, or exit 1 and a failure status.
void ExpectConsistent(const Outcome& run, const fs::path& deck) {
    const bool written = Contains(run.out, "Abaqus Deck Successfully Written to " + deck.string());
    EXPECT_EQ(run.exitCode, written ? 0 : 1) << run.out;
    if (written) {
        EXPECT_TRUE(fs::exists(deck)) << run.out;
    } else {
        EXPECT_TRUE(Contains(run.out, "Abaqus exporter quits with error.") ||
                    Contains(run.out, "Error writing Abaqus file : "))
            << run.out;
    }
}

TEST_F(ExportCommandTest, ExportsTheCantileverDirectlyThroughTheSharedLibrary) {
    fs::create_directory(folder / "out");
    const fs::path deck = folder / "out" / "c.inp";
    const Outcome run =
        RunShell("cd " + folder.string() + " && " + orvia_test::kHostPath + " --module " +
                 orvia_test::kModulePath + " export --sample cantilever --deck out/c.inp");
    ExpectConsistent(run, deck);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    // The relative deck path was taken from the working directory; the diagnostics lie beside.
    EXPECT_TRUE(fs::exists(folder / "out" / "c.diag")) << run.out;
}

TEST_F(ExportCommandTest, CalculixRunsTheWrittenCantileverDeckWithoutErrors) {
    if (RunShell("command -v ccx").exitCode != 0) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed: the deck is not run";
    }
    const fs::path deck = folder / "cantilever.inp";
    const Outcome run = RunHost("export --sample cantilever --deck " + deck.string());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const Outcome solve = RunShell("cd " + folder.string() + " && ccx -i cantilever < /dev/null");
    EXPECT_FALSE(Contains(solve.out, "*ERROR")) << solve.out;
    EXPECT_TRUE(Contains(solve.out, "Job finished")) << solve.out;
}

// The plate's uniform pressure reaches the deck: in each step one *DLOAD line of 10 kPa on the
// set of all 48 plate elements.
TEST_F(ExportCommandTest, TheShellPlatePressureIsWrittenInBothSteps) {
    const fs::path deck = folder / "plate.inp";
    const Outcome run = RunHost("export --sample shell-plate --deck " + deck.string());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    std::ifstream in(deck);
    std::stringstream read;
    read << in.rdbuf();
    const std::string text = read.str();
    const std::string load = "\nLBC_Uniform Pressure_1,  P, 10.\n";
    const size_t first = text.find("*DLOAD" + load);
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_NE(text.find("*DLOAD, OP=NEW" + load, first), std::string::npos) << text;
    EXPECT_NE(
        text.find(
            "*ELSET, ELSET=LBC_Uniform Pressure_1,GENERATE\n         1,        48,         1"),
        std::string::npos)
        << text;
}

// The plate's pressure as CalculiX carries it to the clamped edges, in both steps. The plate is
// 8 x 6 cells of 50 mm, so p A = 10 kPa x 120000 mm2 = 1.2e6 mN. CalculiX's RF of a supported
// node leaves out the load put straight onto that node: each S4R hands a quarter of its 25000 mN
// to each corner node, and the clamped edges hold 52 element corners (the 4 plate corners once,
// the 24 other edge nodes twice), 325000 mN. The total RF of the edges is the rest, 875000 mN; a
// load set written again in the second step would double it.
TEST_F(ExportCommandTest, CalculixCarriesThePlatePressureToTheClampedEdges) {
    if (RunShell("command -v ccx").exitCode != 0) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed: the deck is not run";
    }
    const fs::path deck = folder / "plate.inp";
    const Outcome run = RunHost("export --sample shell-plate --deck " + deck.string());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    std::ifstream in(deck);
    std::stringstream read;
    read << in.rdbuf();
    std::string text = read.str();
    const std::string endStep = "*END STEP";
    const std::string print = "*NODE PRINT, NSET=Plate Edges, TOTALS=ONLY\nRF\n";
    for (std::size_t at = text.find(endStep); at != std::string::npos;
         at = text.find(endStep, at + print.size() + endStep.size())) {
        text.insert(at, print);
    }
    std::ofstream(folder / "plate_rf.inp") << text;
    const Outcome solve = RunShell("cd " + folder.string() + " && ccx -i plate_rf < /dev/null");
    ASSERT_FALSE(Contains(solve.out, "*ERROR")) << solve.out;

    std::ifstream dat(folder / "plate_rf.dat");
    std::vector<double> totals;
    for (std::string line; std::getline(dat, line);) {
        if (line.find("total force") == std::string::npos) {
            continue;
        }
        std::string values;
        while (values.find_first_not_of(" \r") == std::string::npos && std::getline(dat, values)) {
        }
        std::istringstream fields(values);
        double fx = 0.0;
        double fy = 0.0;
        double fz = 0.0;
        fields >> fx >> fy >> fz;
        totals.push_back(fz);
    }
    const double pressureTimesArea = 10.0 * 400.0 * 300.0;
    const double onEdgeNodes = 52 * (10.0 * 50.0 * 50.0 / 4.0);
    ASSERT_EQ(totals.size(), 2u) << solve.out;
    for (double fz : totals) {
        EXPECT_NEAR(std::fabs(fz) + onEdgeNodes, pressureTimesArea, 1e-6 * pressureTimesArea);
    }
}

TEST_F(ExportCommandTest, ADeckThatCannotBeWrittenExitsOneWithoutSuccess) {
    // A device that takes no byte (/dev/full, as a full disk) is written in place and the write
    // fails; a FIFO no one reads and a folder are refused. Each stays; the diagnostics lie in the
    // scratch folder.
    fs::create_symlink("/dev/full", folder / "full.inp");
    ASSERT_EQ(::mkfifo((folder / "fifo.inp").c_str(), 0600), 0);
    fs::create_directory(folder / "folder.inp");
    const struct {
        const char* name;
        const char* status;
    } cases[] = {
        {"full.inp", "Cannot write the deck file whole: "},
        {"fifo.inp", "The deck path is a FIFO that no program reads; it is left as it is: "},
        {"folder.inp", "Error writing Abaqus file : The deck path is not a regular file"},
    };
    for (const auto& c : cases) {
        const Outcome run =
            RunHost("export --sample cantilever --deck " + (folder / c.name).string());
        EXPECT_EQ(run.exitCode, 1) << run.out;
        EXPECT_FALSE(Contains(run.out, "Successfully")) << run.out;
        EXPECT_TRUE(Contains(run.out, c.status)) << run.out;
    }
    EXPECT_TRUE(fs::is_symlink(folder / "full.inp"));
    EXPECT_TRUE(fs::is_fifo(folder / "fifo.inp"));
    EXPECT_TRUE(fs::is_directory(folder / "folder.inp"));
}

// A failed export says why on stderr, not only that it failed: the system log's reason, and the
// diagnostics file when the module could write one; stdout holds nothing of it.
TEST_F(ExportCommandTest, AFailedExportPrintsItsReason) {
    const Outcome unopened =
        RunHostApart("export --sample cantilever --deck " + (folder / "none" / "x.inp").string());
    EXPECT_EQ(unopened.exitCode, 1) << unopened.err;
    EXPECT_EQ(unopened.out, "");
    EXPECT_TRUE(Contains(unopened.err, "Abaqus exporter quits with error.\n")) << unopened.err;
    EXPECT_TRUE(Contains(unopened.err, "orvia-host: the export failed; the system log:\n"))
        << unopened.err;
    EXPECT_TRUE(Contains(unopened.err, (folder / "none" / "x.inp").string())) << unopened.err;
}

// A deck path the export refuses or writes in place gets no diagnostics beside it: a folder
// "d.inp" leaves no "d.diag", a device no "/dev/null.diag". A deck written over an earlier one
// keeps that deck's mode (a private deck stays private); a read-only deck is refused and left as it
// is.
TEST_F(ExportCommandTest, RefusedDeckPathsGetNothingBesideThemAndADecksModeStays) {
    fs::create_directory(folder / "folder.inp");
    const Outcome refused =
        RunHostApart("export --sample cantilever --deck " + (folder / "folder.inp").string());
    EXPECT_EQ(refused.exitCode, 1) << refused.err;
    EXPECT_TRUE(Contains(refused.err, "The deck path is not a regular file")) << refused.err;
    EXPECT_FALSE(fs::exists(folder / "folder.diag"));

    // A device is written in place, and nothing is made beside it: the export says so.
    const bool nullDiagBefore = fs::exists("/dev/null.diag");
    const Outcome device = RunHostApart("export --sample cantilever --deck /dev/null");
    EXPECT_EQ(device.exitCode, 0) << device.err;
    EXPECT_TRUE(Contains(device.err, "The diagnostics file could not be written: /dev/null.diag"))
        << device.err;
    EXPECT_EQ(fs::exists("/dev/null.diag"), nullDiagBefore);

    const fs::path deck = folder / "private.inp";
    std::ofstream(deck) << "** earlier\n";
    fs::permissions(deck, fs::perms::owner_read | fs::perms::owner_write);
    const Outcome written = RunHostApart("export --sample cantilever --deck " + deck.string());
    EXPECT_EQ(written.exitCode, 0) << written.err;
    EXPECT_EQ(fs::status(deck).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    const fs::path readOnly = folder / "read-only.inp";
    std::ofstream(readOnly) << "** keep\n";
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read);
    const Outcome kept = RunHostApart("export --sample cantilever --deck " + readOnly.string());
    EXPECT_EQ(kept.exitCode, 1) << kept.err;
    EXPECT_TRUE(Contains(kept.err, "Error writing Abaqus file : The deck file is read-only"))
        << kept.err;
    std::ifstream in(readOnly);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "** keep\n");
}

// An export never writes onto a file the same run read: the imported deck, its include file, the
// include's own include, or any of them under another name (a hard link, a symbolic link, a path
// through "." or ".."). Each is refused with its reason and stays as it was.
TEST_F(ExportCommandTest, AnExportNeverOverwritesTheDeckOrAnIncludeTheRunRead) {
    const std::string deck = "*HEADING\nbar\n*INCLUDE, INPUT=mesh.inp\n*STEP\n*STATIC\n*END STEP\n";
    // mesh.inp includes the material from a folder below.
    const std::string material = "*MATERIAL, NAME=STEEL\n*ELASTIC\n2.E5, 0.3\n";
    const std::string meshPart =
        std::string(orvia_test::kTwoBrickBarNodes) + orvia_test::kTwoBrickBarElements +
        "*INCLUDE, INPUT=sub/material.inp\n"
        "*SOLID SECTION, ELSET=BAR, MATERIAL=STEEL\n*STEP\n*STATIC\n*END STEP\n";
    fs::create_directories(folder / "sub");
    std::ofstream(folder / "sub" / "material.inp") << material;
    std::ofstream(folder / "mesh.inp") << meshPart;
    std::ofstream(folder / "d.inp") << deck;
    fs::create_hard_link(folder / "mesh.inp", folder / "linked.inp");
    fs::create_symlink("sub/material.inp", folder / "pointer.inp");
    const struct {
        const char* label;
        fs::path target;
        const std::string& text;
    } cases[] = {
        {"the include", folder / "mesh.inp", meshPart},
        {"the deck", folder / "d.inp", deck},
        {"the include under another name", folder / "linked.inp", meshPart},
        {"the include of the include", folder / "sub" / "material.inp", material},
        {"the deck through ./", folder / "." / "d.inp", deck},
        {"the deck through ..", folder / "sub" / ".." / "d.inp", deck},
        {"the include of the include through a symbolic link", folder / "pointer.inp", material},
        {"the include of the include through ./ and ..",
         folder / "sub" / "." / ".." / "sub" / "material.inp", material},
    };
    for (const auto& c : cases) {
        const Outcome run = RunHostApart("import " + (folder / "d.inp").string() + " --export " +
                                         c.target.string());
        EXPECT_EQ(run.exitCode, 1) << c.label << "\n" << run.out << run.err;
        EXPECT_TRUE(Contains(run.out + run.err, "The deck path is a file this run read"))
            << c.label << "\n"
            << run.out << run.err;
        std::ifstream in(c.target);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.text) << c.label;
    }
    // Another path is written as ever.
    const Outcome other = RunHostApart("import " + (folder / "d.inp").string() + " --export " +
                                       (folder / "out.inp").string());
    EXPECT_EQ(other.exitCode, 0) << other.out << other.err;
    EXPECT_TRUE(fs::exists(folder / "out.inp"));
}

// A deck written over another user's keeps its owner, group and mode, as an editor keeps them:
// its owner can read it as before. (Only a process that may give files away can keep them.)
TEST_F(ExportCommandTest, ADeckWrittenOverAnotherUsersKeepsItsOwnerAndGroup) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root may give a file to another user";
    }
    constexpr uid_t kOwner = 4321;
    constexpr gid_t kGroup = 8765;
    const fs::path deck = folder / "theirs.inp";
    std::ofstream(deck) << "** theirs\n";
    ASSERT_EQ(::chown(deck.c_str(), kOwner, kGroup), 0);
    ASSERT_EQ(::chmod(deck.c_str(), 0640), 0);
    const Outcome run = RunHostApart("export --sample cantilever --deck " + deck.string());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    struct stat after {};
    ASSERT_EQ(::stat(deck.c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, kOwner);
    EXPECT_EQ(after.st_gid, kGroup);
    EXPECT_EQ(after.st_mode & 07777, 0640U);
    std::ifstream in(deck);
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(in), {}).find("*NODE"), std::string::npos);
}

// The banner names the system the deck's numbers are in, over every units setting of the export:
// the chosen system, or with none chosen the host's own (the numbers as it holds them); a model
// imported with units "none" holds the deck's numbers as given, and its banner says so whatever
// the export's setting (its numbers are written unconverted).
TEST_F(ExportCommandTest, TheBannerNamesTheUnitsOfTheDecksNumbers) {
    const fs::path source = folder / "source.inp";
    std::ofstream(source)
        << orvia_test::kTwoBrickBarNodes << orvia_test::kTwoBrickBarElements
        << "*MATERIAL, NAME=STEEL\n*ELASTIC\n2.E5, 0.3\n"
           "*SOLID SECTION, ELSET=BAR, MATERIAL=STEEL\n*STEP\n*STATIC\n*END STEP\n";
    const auto unitsLine = [](const fs::path& deck) {
        std::ifstream in(deck);
        for (std::string line; std::getline(in, line);) {
            if (line.find("UNITS:") != std::string::npos) {
                return line.substr(line.find("UNITS:"));
            }
        }
        return std::string("(no units line)");
    };
    const struct {
        const char* options;  // the export's units setting; empty: the direct export
        const char* sample;   // the host model's banner
    } cases[] = {
        {"", "UNITS: mm (milli-newton)"},
        {"--dialog --option units=0", "UNITS: Meter (newton)"},
        {"--dialog --option units=4", "UNITS: mm (milli-newton)"},
        {"--dialog --option units=6", "UNITS: Inch (pound f)"},
        {"--dialog --option units=9", "UNITS: mm (milli-newton)"},
        {"--dialog", "UNITS: mm (milli-newton)"},
    };
    int run = 0;
    for (const auto& c : cases) {
        const fs::path built = folder / ("built" + std::to_string(++run) + ".inp");
        const Outcome host =
            RunHostApart("export --sample cantilever --deck " + built.string() + " " + c.options);
        EXPECT_EQ(host.exitCode, 0) << c.options << "\n" << host.err;
        EXPECT_EQ(unitsLine(built), c.sample) << c.options;
        const fs::path imported = folder / ("imported" + std::to_string(run) + ".inp");
        const Outcome deck = RunHostApart("export --from-deck " + source.string() + " --deck " +
                                          imported.string() + " " + c.options);
        EXPECT_EQ(deck.exitCode, 0) << c.options << "\n" << deck.err;
        EXPECT_EQ(unitsLine(imported), "UNITS: as given in the deck") << c.options;
        // Written as held: the far end's nodes stay at x = 2.
        std::ifstream in(imported);
        EXPECT_NE(std::string(std::istreambuf_iterator<char>(in), {}).find(" 2., 0., 0.\n"),
                  std::string::npos)
            << c.options;
    }
    // Imported with its units named, the numbers are converted into the host's system, which the
    // banner then names.
    const fs::path named = folder / "named.inp";
    const Outcome converted = RunHostApart("export --from-deck " + source.string() +
                                           " --import-option units=0 --deck " + named.string());
    EXPECT_EQ(converted.exitCode, 0) << converted.err;
    EXPECT_EQ(unitsLine(named), "UNITS: mm (milli-newton)");
}

// Every way a model's numbers reach a deck names their system in the banner, and the numbers are
// in it: a model imported with each units choice (its numbers converted into the system of the
// FEM the import makes, English for foot and inch decks, metric for the others; "none" keeps them
// as given), exported directly, through the dialog with units left unset, and with each choice of
// the dialog. Node 9 of the deck lies 2 deck lengths from the origin: the export writes it at 2
// such lengths in the banner's system.
TEST_F(ExportCommandTest, EveryWayInNamesTheUnitsItsNumbersAreIn) {
    const fs::path source = folder / "units.inp";
    std::ofstream(source)
        << orvia_test::kTwoBrickBarNodes << orvia_test::kTwoBrickBarElements
        << "*MATERIAL, NAME=STEEL\n*ELASTIC\n2.E5, 0.3\n"
           "*SOLID SECTION, ELSET=BAR, MATERIAL=STEEL\n*STEP\n*STATIC\n*END STEP\n";
    // By unit-system code (the units menu's index): the banner's name and the length in metres.
    const struct {
        const char* name;
        double metres;
    } systems[] = {
        {"Meter (newton)", 1.0},    {"Foot (pound f)", 0.3048},  {"Meter (kilogram f)", 1.0},
        {"Foot (poundal)", 0.3048}, {"mm (milli-newton)", 1e-3}, {"cm (centi-newton)", 1e-2},
        {"Inch (pound f)", 0.0254}, {"mm (kilogram f)", 1e-3},   {"mm (newton)", 1e-3}};
    constexpr int kInch = 6;
    constexpr int kMillimetre = 4;
    const auto english = [](int code) { return code == 1 || code == 3 || code == 6; };
    const auto written = [](const fs::path& deck, std::string& units, double& x) {
        std::ifstream in(deck);
        units = "(no units line)";
        x = std::nan("");
        for (std::string line; std::getline(in, line);) {
            if (line.find("UNITS: ") != std::string::npos) {
                units = line.substr(line.find("UNITS: ") + 7);
            }
            std::istringstream fields(line);
            int node = 0;
            char comma = 0;
            double value = 0.0;
            if (line.find("**") != 0 && fields >> node >> comma >> value && node == 9 &&
                comma == ',') {
                x = value;
            }
        }
    };
    std::vector<std::string> exports = {"", "--dialog"};
    for (int code = 0; code <= 9; ++code) {
        exports.push_back("--dialog --option units=" + std::to_string(code));
    }
    // Every import choice exported directly; one of each family and "none" every way out.
    int run = 0;
    for (int imported = -1; imported <= 8; ++imported) {
        const bool everyWay = imported == -1 || imported == 0 || imported == kInch;
        for (const std::string& options : exports) {
            if (!everyWay && !options.empty()) {
                continue;
            }
            SCOPED_TRACE("import units " + std::to_string(imported) + ", export " + options);
            const fs::path deck = folder / ("units" + std::to_string(++run) + ".inp");
            const std::string importOption =
                imported < 0 ? "" : " --import-option units=" + std::to_string(imported);
            const Outcome out =
                RunHostApart("export --from-deck " + source.string() + importOption + " --deck " +
                             deck.string() + " " + options);
            ASSERT_EQ(out.exitCode, 0) << out.err;
            std::string units;
            double x = 0.0;
            written(deck, units, x);
            if (imported < 0) {
                EXPECT_EQ(units, "as given in the deck");
                EXPECT_EQ(x, 2.0);
                continue;
            }
            const int host = english(imported) ? kInch : kMillimetre;
            const std::size_t chosen = options.find("units=");
            int target = chosen == std::string::npos ? host : std::stoi(options.substr(chosen + 6));
            if (target == 9) {
                target = host;
            }
            EXPECT_EQ(units, systems[target].name);
            const double expected = 2.0 * systems[imported].metres / systems[target].metres;
            EXPECT_NEAR(x, expected, 1e-12 * expected) << units;
        }
    }
}

TEST_F(ExportCommandTest, TheDialogFormTakesItsItemsFromTheCommandLine) {
    const fs::path deck = folder / "plate.inp";
    const Outcome run =
        RunHost("export --sample shell-plate --dialog --deck " + deck.string() +
                " --option units=4 --option exportSurfaces=1" + " --option subsetExportIndex=0");
    ExpectConsistent(run, deck);
    EXPECT_TRUE(fs::exists(folder / "plate.diag")) << run.out;
}

TEST_F(ExportCommandTest, BoxSamplesExportAtTheSizeAsked) {
    const fs::path deck = folder / "box.inp";
    const Outcome run = RunHost("export --sample box-tet:2 --deck " + deck.string());
    ExpectConsistent(run, deck);
}

TEST(ExportCommand, BadSamplesAndItemsAreUsageErrors) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"export"}, "export needs either --sample NAME or --from-deck PATH"},
        {{"export", "--sample", "cantilever", "--from-deck", "x.inp"},
         "export needs either --sample NAME or --from-deck PATH"},
        {{"export", "--sample", "cantilever", "--import-option", "units=0"},
         "--import-option sets an item of the import of --from-deck PATH"},
        {{"export", "--sample", "bridge"}, "unknown sample 'bridge'"},
        {{"export", "--sample", "box-hex:0"}, "needs a whole number of cells from 1 to 200"},
        {{"export", "--sample", "box-tet:x"}, "needs a whole number of cells"},
        {{"export", "--sample", "cantilever", "--option", "units=6"}, "add --dialog"},
        {{"export", "--sample", "cantilever", "--dialog", "--option", "units"},
         "--option needs NAME=VALUE"},
        {{"export", "--sample", "cantilever", "--dialog", "--option", "colour=red"},
         "unknown dialog item 'colour'"},
        {{"export", "--sample", "cantilever", "--dialog", "--option", "exportNodes=maybe"},
         "the dialog item exportNodes does not take 'maybe'"},
        {{"export", "--sample", "cantilever", "--dialog", "--option", "subsetExportGroups=3,x"},
         "the dialog item subsetExportGroups does not take '3,x'"},
        {{"version", "--sample", "cantilever"}, "--sample does not belong to version"},
        {{"export", "--deck"}, "--deck needs a value"},
    };
    for (const Case& c : cases) {
        const Outcome run = RunInProcess(c.args);
        EXPECT_EQ(run.exitCode, 64) << c.message << "\n" << run.err;
        EXPECT_TRUE(Contains(run.err, c.message)) << run.err;
    }
}

TEST(ExportCommand, DialogItemsLandInTheHostsDialogByKind) {
    auto db = Memhost::HostDb::Create();
    std::string error;
    ASSERT_TRUE(OrviaHost::ExportCommand::SetDialogItem(*db, "units", "6", error)) << error;
    ASSERT_TRUE(OrviaHost::ExportCommand::SetDialogItem(*db, "subsetExportGroups", "3,5", error));
    ASSERT_TRUE(OrviaHost::ExportCommand::SetDialogItem(*db, "subsetExportIndex", "2", error));
    ASSERT_TRUE(OrviaHost::ExportCommand::SetDialogItem(*db, "exportLoads", "0", error));
    ASSERT_TRUE(
        OrviaHost::ExportCommand::SetDialogItem(*db, "solverInputFileFullPath", "/a/b.inp", error));
    EXPECT_EQ(db->Dialog().optionIndexes["units"], 6);
    EXPECT_EQ(db->Dialog().integerArrays["subsetExportGroups"], (std::vector<int>{3, 5}));
    EXPECT_EQ(db->Dialog().integers["subsetExportIndex"], 2);
    EXPECT_FALSE(db->Dialog().bools["exportLoads"]);
    EXPECT_EQ(db->Dialog().strings["solverInputFileFullPath"], "/a/b.inp");
}

TEST(ExportCommand, HelpListsTheCommandItsSamplesAndTheDialogItems) {
    const Outcome help = RunInProcess({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* part :
         {"export", "--sample NAME", "--dialog", "cantilever", "shell-plate", "box-hex:N",
          "box-tet:N", "units", "subsetExportGroups", "exportSimObjects"}) {
        EXPECT_TRUE(Contains(help.out, part)) << part;
    }
}

}  // namespace
