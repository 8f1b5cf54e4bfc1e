#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"

// Deck shapes whose re-export ccx judges: element model changes in every grouping the solver
// reads alike, and the shapes the host cannot hold (an element listed twice, added while active,
// removed twice, a change that names nothing, a two-node spring on two DOFs, a set without
// members, an output variable given under one kind of request), each named at its line while
// the re-export computes what the deck computes without the named part.

namespace {

// The deck's line of the first occurrence of marker (1-based).
int HeldLineOf(const std::string& deck, const std::string& marker) {
    const auto at = deck.find(marker);
    EXPECT_NE(at, std::string::npos) << marker;
    return 1 +
           static_cast<int>(std::count(deck.begin(), deck.begin() + static_cast<long>(at), '\n'));
}

// The first displacement table of a run's .dat results (none without one).
std::vector<RoundTrip::DatBlock> DisplacementTables(
    const std::vector<RoundTrip::DatBlock>& blocks) {
    for (const RoundTrip::DatBlock& block : blocks) {
        if (block.heading.find("displacements") != std::string::npos) {
            return {block};
        }
    }
    return {};
}

std::string Listing(const std::filesystem::path& deck) {
    std::filesystem::path listing = deck;
    listing.replace_extension(".lis");
    return ModelRoundTrip::ReadText(listing);
}

// Four bricks side by side along y, fixed at x = 0 and pulled along x at x = 1 on the nodes the
// first three share; TOP holds bricks 3 and 4. step1 and step2 go into two nonlinear steps
// (the solver adds elements back strain free only there).
std::string Bricks(const std::string& step1, const std::string& step2) {
    std::string deck = "*HEADING\nfour bricks\n*NODE, NSET=NALL\n";
    int id = 0;
    for (int y = 0; y <= 4; ++y) {
        for (const char* xz : {"0., %d., 0.", "1., %d., 0.", "1., %d., 1.", "0., %d., 1."}) {
            char line[64];
            std::snprintf(line, sizeof line, xz, y);
            deck += std::to_string(++id) + ", " + line + "\n";
        }
    }
    deck += "*ELEMENT, TYPE=C3D8, ELSET=EALL\n";
    for (int e = 0; e < 4; ++e) {
        const int b = 4 * e;
        const int n[] = {b + 1, b + 2, b + 6, b + 5, b + 4, b + 3, b + 7, b + 8};
        deck += std::to_string(e + 1);
        for (const int node : n) {
            deck += ", " + std::to_string(node);
        }
        deck += "\n";
    }
    return deck +
           "*NSET, NSET=FIX\n1, 4, 5, 8, 9, 12, 13, 16\n17, 20\n*NSET, NSET=LOAD\n6, 7, 10, 11\n"
           "*ELSET, ELSET=TOP\n3, 4\n*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
           "*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL\n"
           "*STEP, NLGEOM\n*STATIC\n*BOUNDARY\nFIX, 1, 3\n*CLOAD\nLOAD, 1, 1000.\n" +
           step1 + "*NODE PRINT, NSET=LOAD\nU\n*END STEP\n*STEP, NLGEOM\n*STATIC\n" + step2 +
           "*NODE PRINT, NSET=LOAD\nU\n*END STEP\n";
}

const std::string kRemove = "*MODEL CHANGE, TYPE=ELEMENT, REMOVE\n";
const std::string kAdd = "*MODEL CHANGE, TYPE=ELEMENT, ADD\n";

struct ChangeCase {
    const char* label;
    std::string deck;
    // The line the import names (a text the deck holds, and what the listing says there); none
    // when the host holds every change.
    const char* namedAt;
    const char* named;
    // The deck as the host holds it, which the re-export computes as ccx does (the deck itself
    // when nothing is named).
    std::string held;
    // A second line the import names (the last line of a text the deck holds), and what it says
    // there ("@" for the line of namedAt); none when it names one line only.
    const char* alsoAt = nullptr;
    const char* alsoNamed = nullptr;
};

class ModelChangesRoundTrip : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ModelChangesRoundTrip, TheReExportComputesWhatTheHostHolds) {
    const ChangeCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("bricks.inp", c.deck);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    const std::string listing = Listing(deck);
    if (c.namedAt == nullptr) {
        EXPECT_EQ(listing.find("*MODEL CHANGE"), std::string::npos) << listing;
    } else {
        const std::string place =
            "bricks.inp, line " + std::to_string(HeldLineOf(c.deck, c.namedAt));
        EXPECT_NE(listing.find(place + ": " + c.named), std::string::npos) << place << "\n"
                                                                           << listing;
    }
    if (c.alsoAt != nullptr) {
        const std::string marker = c.alsoAt;
        const int last = HeldLineOf(c.deck, marker) +
                         static_cast<int>(std::count(marker.begin(), marker.end() - 1, '\n'));
        std::string also = "bricks.inp, line " + std::to_string(last) + ": " + c.alsoNamed;
        also.replace(also.find('@'), 1, std::to_string(HeldLineOf(c.deck, c.namedAt)));
        EXPECT_NE(listing.find(also), std::string::npos) << also << "\n" << listing;
    }
    const auto held = scratch.Write("held.inp", c.held.empty() ? c.deck : c.held);
    ModelRoundTrip::ExpectSolvedAlike(held, trip.exportedDeck);
}

INSTANTIATE_TEST_SUITE_P(
    Elements, ModelChangesRoundTrip,
    ::testing::Values(
        ChangeCase{"RemovedAndAddedBack", Bricks(kRemove + "3, 4\n", kAdd + "3, 4\n"), nullptr,
                   nullptr, ""},
        // Brick 3 stays off while brick 4 comes back: two removals in the host.
        ChangeCase{"PartAddedBack", Bricks(kRemove + "3, 4\n", kAdd + "4\n"), nullptr, nullptr, ""},
        ChangeCase{"RemovedInTwoBlocksAddedInOne",
                   Bricks(kRemove + "4\n" + kRemove + "3\n", kAdd + "4, 3\n"), nullptr, nullptr,
                   ""},
        ChangeCase{"BySetName", Bricks(kRemove + "TOP\n", kAdd + "TOP\n"), nullptr, nullptr, ""},
        // The solver takes brick 4's stresses off twice.
        ChangeCase{"ListedTwice", Bricks(kRemove + "4, 4\n", kAdd + "4\n"), "4, 4\n",
                   "*MODEL CHANGE lists element 4 again", Bricks(kRemove + "4\n", kAdd + "4\n")},
        // The solver resets the active brick 3's strains; the REMOVE before the ADD, which may
        // have left it out, is named too.
        ChangeCase{"AddedWhileActive", Bricks(kRemove + "4\n", kAdd + " 3, 4\n"), " 3, 4\n",
                   "*MODEL CHANGE, ADD: element 3 is active", Bricks(kRemove + "4\n", kAdd + "4\n"),
                   "REMOVE\n4\n",
                   "*MODEL CHANGE, REMOVE: the *MODEL CHANGE, ADD at line @ gives back element 3, "
                   "which no removal up to here took off"},
        ChangeCase{"RemovedTwice", Bricks(kRemove + "4\n", kRemove + " 4\n"), " 4\n*NODE",
                   "*MODEL CHANGE, REMOVE: element 4 is removed already",
                   Bricks(kRemove + "4\n", "")},
        ChangeCase{"NamingNothing", Bricks(kRemove, ""), "*MODEL CHANGE", "*MODEL CHANGE gives no",
                   Bricks("", "")},
        ChangeCase{"UndefinedSet", Bricks(kRemove + "4, BOTTOM\n", kAdd + "4\n"), "4, BOTTOM",
                   "*MODEL CHANGE data line: 'BOTTOM' names no element set",
                   Bricks(kRemove + "4\n", kAdd + "4\n")}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return info.param.label; });

// A two-node spring between a node free along x and a fixed node, a mass on the free node: the
// DOF line gives both nodes DOF 1, or the second another DOF or none. The host holds one DOF for
// both, the first: the import names the *SPRING line when they differ, and the re-export
// computes what the spring on DOF 1 at both nodes computes, the node moving (10 + 9.81) / 1000.
std::string Spring(const std::string& dofs) {
    return "*NODE, NSET=N\n1, 0., 0., 0.\n2, 1., 0., 0.\n"
           "*ELEMENT, TYPE=MASS, ELSET=M\n10, 1\n*MASS, ELSET=M\n0.001\n"
           "*ELEMENT, TYPE=SPRING2, ELSET=SPR\n1, 1, 2\n*SPRING, ELSET=SPR\n" +
           dofs + "\n1000.\n*BOUNDARY\n1, 2, 3\n2, 1, 3\n" +
           "*STEP\n*STATIC\n*CLOAD\n1, 1, 10.\n*DLOAD\nM, GRAV, 9810., 1., 0., 0.\n"
           "*NODE PRINT, NSET=N\nU\n*END STEP\n";
}

TEST(SpringDofsRoundTrip, ATwoNodeSpringOnTwoDofsIsNamedAndComesBackOnTheFirst) {
    for (const char* dofs : {"1, 1", "1, 2", "1,", "1"}) {
        SCOPED_TRACE(dofs);
        RoundTrip::Scratch scratch;
        const std::string text = Spring(dofs);
        const auto deck = scratch.Write("spring.inp", text);
        const RoundTrip::Trip trip = RoundTrip::Run(deck);
        ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
        const std::string named = "spring.inp, line " +
                                  std::to_string(HeldLineOf(text, "*SPRING")) +
                                  ": *SPRING, ELSET=SPR: the two-node spring acts on DOF 1 at "
                                  "its first node and ";
        EXPECT_EQ(Listing(deck).find(named) != std::string::npos, std::string(dofs) != "1, 1")
            << Listing(deck);
        if (!RoundTrip::HaveCcx()) {
            GTEST_SKIP() << "ccx is not installed";
        }
        const auto held = scratch.Write("held.inp", Spring("1, 1"));
        std::vector<RoundTrip::DatBlock> blocks;
        EXPECT_EQ(ModelRoundTrip::SolverDifference(held, trip.exportedDeck, &blocks), "");
        ASSERT_FALSE(blocks.empty());
        ASSERT_FALSE(blocks.back().rows.empty());
        EXPECT_NEAR(blocks.back().rows.front().at(1), (10.0 + 0.001 * 9810.0) / 1000.0, 1e-9);
    }
}

// The two-brick bar pulled at its tip. An *NSET without members is named at its line (the host
// makes no group of it, and the print on it comes back on the whole model, named there too);
// the requests of other kinds each come back as their own, named nowhere. The displacements stay
// those of the deck.
TEST(SetsAndRequestsRoundTrip, WhatTheHostHoldsOtherwiseIsNamedAtItsLine) {
    const std::string text = ModelRoundTrip::kTwoBrickBar +
                             "*NSET, NSET=NONE\n*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
                             "*SOLID SECTION, ELSET=BAR, MATERIAL=STEEL\n*BOUNDARY\nFIX, 1, 3\n"
                             "*STEP\n*STATIC\n*CLOAD\nTIP, 1, 100.\n"
                             "*NODE PRINT, NSET=TIP\nU\n*NODE PRINT, NSET=NONE, TOTALS=ONLY\nRF\n"
                             "*EL FILE\nS\n*END STEP\n";
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("bar.inp", text);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    const std::string listing = Listing(deck);
    for (const auto& [marker, what] : std::vector<std::pair<std::string, std::string>>{
             {"*NSET, NSET=NONE", "*NSET NONE holds no node: the host makes no group of it"},
             {"*NODE PRINT, NSET=NONE", "*NODE PRINT parameter NSET (NONE)"}}) {
        const std::string place =
            "bar.inp, line " + std::to_string(HeldLineOf(text, marker)) + ": ";
        EXPECT_NE(listing.find(place + what), std::string::npos) << place << what << "\n"
                                                                 << listing;
    }
    EXPECT_EQ(listing.find("comes back under"), std::string::npos) << listing;
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    std::string failure;
    const auto before = RoundTrip::RunCcx(deck, failure);
    ASSERT_EQ(failure, "");
    const auto after = RoundTrip::RunCcx(trip.exportedDeck, failure);
    ASSERT_EQ(failure, "");
    ASSERT_FALSE(DisplacementTables(before).empty());
    EXPECT_EQ(RoundTrip::ResultDifference(DisplacementTables(before), DisplacementTables(after)),
              "");
}

// The two-brick bar under an orientation, its stresses printed: GLOBAL=YES asks for them in
// the global system, which the host keeps no place for. GLOBAL=YES is named at its line as changed
// to GLOBAL=NO; where the orientation turns the axes the import says so at the *ORIENTATION line
// (the orientation itself is held: no fate there), and the re-export computes what the deck with
// GLOBAL=NO computes: the stresses in the orientation's axes.
// Under axes that are the global ones, or with GLOBAL=NO (the solver's default) or none, the
// re-export computes what the deck computes and the orientation is not named.
std::string OrientedBar(const char* axes, const char* global) {
    return ModelRoundTrip::kTwoBrickBar + "*ORIENTATION, NAME=OR\n" + axes +
           "\n*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
           "*SOLID SECTION, ELSET=BAR, MATERIAL=STEEL, ORIENTATION=OR\n*BOUNDARY\nFIX, 1, 3\n"
           "*STEP\n*STATIC\n*CLOAD\nTIP, 1, 100.\n*EL PRINT, ELSET=BAR" +
           global + "\nS\n*END STEP\n";
}

TEST(GlobalPrintRoundTrip, ATurnedOrientationUnderAGlobalPrintIsNamedAtItsLine) {
    const char* const turned = "1., 1., 0., -1., 1., 0.";
    const char* const straight = "1., 0., 0., 0., 1., 0.";
    const struct {
        const char* axes;
        const char* global;
        bool named;
    } cases[] = {
        {turned, ", GLOBAL=YES", true},
        {straight, ", GLOBAL=YES", false},
        {turned, ", GLOBAL=NO", false},
        {turned, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.axes) + c.global);
        const bool global = std::string(c.global) == ", GLOBAL=YES";
        RoundTrip::Scratch scratch;
        const std::string text = OrientedBar(c.axes, c.global);
        const auto deck = scratch.Write("bar.inp", text);
        const RoundTrip::Trip trip = RoundTrip::Run(deck);
        ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
        const std::string listing = Listing(deck);
        const std::string place =
            "bar.inp, line " + std::to_string(HeldLineOf(text, "*ORIENTATION")) +
            ": *ORIENTATION OR turns the elements of *SOLID SECTION on element set BAR that the "
            "*EL PRINT at line " +
            std::to_string(HeldLineOf(text, "*EL PRINT")) +
            " asks for in the global system (GLOBAL=YES)";
        EXPECT_EQ(listing.find(place) != std::string::npos, c.named) << place << "\n" << listing;
        EXPECT_EQ(listing.find("GLOBAL=YES is not held") != std::string::npos, global) << listing;
        // The request's fate states the change as the deck would give it, and the orientation,
        // held whole, has none: the deck with the stated change applied computes what the
        // re-export computes.
        const std::string requestFate = "\t" + std::to_string(HeldLineOf(text, "*EL PRINT")) +
                                        "\tparameter GLOBAL\tGLOBAL=NO\n";
        EXPECT_EQ(listing.find("FATE\tchanged\t") != std::string::npos &&
                      listing.find(requestFate) != std::string::npos,
                  global)
            << listing;
        EXPECT_EQ(listing.find("\t" + std::to_string(HeldLineOf(text, "*ORIENTATION")) + "\t\t"),
                  std::string::npos)
            << listing;
        // The re-export prints as GLOBAL=NO whatever the axes: under the global ones the
        // values are the same, only the table's layout differs.
        const auto held =
            scratch.Write("held.inp", OrientedBar(c.axes, global ? ", GLOBAL=NO" : c.global));
        ModelRoundTrip::ExpectSolvedAlike(held, trip.exportedDeck);
    }
}

}  // namespace

namespace {

// Two bricks stacked along z, in contact, the upper pressed down: a *CONTACT INTERFERENCE comes
// back on the pair, located on its first surface's faces (a constraint without locations is one
// the export cannot place). A second line of the block is named at its line: the import holds the
// first.
std::string InterferingBricks(const std::string& lines) {
    std::string deck = "*NODE, NSET=NALL\n";
    const double z[] = {0., 1., 1., 2.};
    int id = 0;
    for (const double height : z) {
        for (const char* xy : {"0., 0.", "1., 0.", "1., 1.", "0., 1."}) {
            deck += std::to_string(++id) + ", " + xy + ", " + std::to_string(height) + "\n";
        }
    }
    return deck +
           "*ELEMENT, TYPE=C3D8, ELSET=LOWER\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
           "*ELEMENT, TYPE=C3D8, ELSET=UPPER\n2, 9, 10, 11, 12, 13, 14, 15, 16\n"
           "*NSET, NSET=FIX\n1, 2, 3, 4\n*NSET, NSET=TOP\n13, 14, 15, 16\n"
           "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
           "*SOLID SECTION, ELSET=LOWER, MATERIAL=STEEL\n"
           "*SOLID SECTION, ELSET=UPPER, MATERIAL=STEEL\n"
           "*SURFACE, NAME=TOPOFLOWER\nLOWER, S2\n*SURFACE, NAME=BOTTOMOFUPPER\nUPPER, S1\n"
           "*SURFACE INTERACTION, NAME=SI\n*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=LINEAR\n1.E6\n"
           "*CONTACT PAIR, INTERACTION=SI, TYPE=SURFACE TO SURFACE\nBOTTOMOFUPPER, TOPOFLOWER\n"
           "*BOUNDARY\nFIX, 1, 3\nTOP, 1, 2\n*STEP\n*STATIC\n*CONTACT INTERFERENCE\n" +
           lines + "*CLOAD\nTOP, 3, -10.\n*NODE PRINT, NSET=TOP\nU\n*END STEP\n";
}

TEST(ContactInterferenceRoundTrip, TheInterferenceComesBackOnItsPair) {
    const std::string pair = "BOTTOMOFUPPER, TOPOFLOWER, 0.01\n";
    for (const std::string& lines : {pair, pair + "TOPOFLOWER, BOTTOMOFUPPER, 0.02\n"}) {
        SCOPED_TRACE(lines);
        RoundTrip::Scratch scratch;
        const std::string text = InterferingBricks(lines);
        const auto deck = scratch.Write("bricks.inp", text);
        const RoundTrip::Trip trip = RoundTrip::Run(deck);
        ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
        const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
        EXPECT_NE(exported.find("*CONTACT INTERFERENCE\n BOTTOMOFUPPER, TOPOFLOWER,  0.01\n"),
                  std::string::npos)
            << exported;
        if (lines != pair) {
            const std::string second =
                "bricks.inp, line " +
                std::to_string(HeldLineOf(text, "TOPOFLOWER, BOTTOMOFUPPER")) +
                ": the import holds the first line of a *CONTACT INTERFERENCE block: this pair "
                "is left out";
            EXPECT_NE(Listing(deck).find(second), std::string::npos) << Listing(deck);
        }
        if (!RoundTrip::HaveCcx()) {
            GTEST_SKIP() << "ccx is not installed";
        }
        // The re-export asks for contact output as well: its displacements are compared.
        const auto held = scratch.Write("held.inp", InterferingBricks(pair));
        std::string failure;
        const auto before = RoundTrip::RunCcx(held, failure);
        ASSERT_EQ(failure, "");
        const auto after = RoundTrip::RunCcx(trip.exportedDeck, failure);
        ASSERT_EQ(failure, "");
        ASSERT_FALSE(DisplacementTables(before).empty());
        EXPECT_EQ(
            RoundTrip::ResultDifference(DisplacementTables(before), DisplacementTables(after)), "");
    }
}

}  // namespace
