#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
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
constexpr double kAnalystDensity = 7.85e-9;  // t/mm^3
constexpr double kTipLoad = -25.0;           // N on each of the four tip nodes, along z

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

// A stand-in for the Abaqus driver: runs ccx on the job the module names (job=<deck>).
std::filesystem::path WriteCcxDriver(const RoundTrip::Scratch& scratch) {
    const std::filesystem::path driver =
        scratch.Write("abaqus",
                      "#!/bin/sh\n"
                      "for a in \"$@\"; do case \"$a\" in job=*) job=\"${a#job=}\";; "
                      "esac; done\n"
                      "job=\"${job%.inp}\"\n"
                      "cd \"$(dirname \"$job\")\" && exec ccx -i \"$(basename \"$job\")\"\n");
    std::filesystem::permissions(driver, std::filesystem::perms::owner_all);
    return driver;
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
                     " --param 'solver executable=" + WriteCcxDriver(scratch).string() + "'");
    EXPECT_EQ(solved.exitCode, 0) << solved.out << solved.err;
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

}  // namespace
