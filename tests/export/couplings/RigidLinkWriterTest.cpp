/*
 * Covers rigid links in two steps: RigidLinkRanges, which turns six DOF settings into ranges of
 * DOFs, and writeKinematicCouplings, which writes a block per link with one row per range and
 * node. The writer tests build collectors and properties with the builder, load the model and
 * compare the deck text with blocks put together from RigidLinkBlock, RigidLinkRow and FreeRow.
 * They also pin where the settings come from, the order of the blocks, and the return code and log
 * when a property is missing.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "CouplingHostTest.h"
#include "PrintedSummary.h"
#include "export/couplings/RigidLinkRows.h"
#include "export/deck/wabDeck.h"

namespace {

using PelmorOrvia::RigidLinkRanges;
using PelmorOrvia::RigidLinkSettings;
using PelmorOrvia::wabDeck;
using Ranges = std::vector<std::pair<int, int>>;

// Stored as an actual value, which is not the same as leaving a setting out: missing settings
// count as 0, while a link with all six set to this writes no block.
constexpr int kUnset = -77777;

TEST(RigidLinkRangesTest, SettingsToDofRanges) {
    // Neighbouring coupled DOFs merge, so {1, 0, 1, 1, 0, 1} gives 1-1, 3-4 and 6-6. Six zeros
    // give the single range {0, 6} instead of an empty list. Not every result follows from
    // grouping nonzero values: {1, 2, 0, 0, 0, 0} stays split into 1-1 and 2-2, and kUnset at both
    // ends of four zeros gives 5-6.
    const struct {
        RigidLinkSettings settings;
        Ranges ranges;
    } cases[] = {
        {{1, 1, 1, 1, 1, 1}, {{1, 6}}},         {{2, 1, 5, 1, 1, 1}, {{1, 6}}},
        {{1, kUnset, 1, 1, 1, 1}, {{1, 6}}},    {{1, 1, 1, 0, 0, 0}, {{1, 3}}},
        {{0, 0, 0, 1, 1, 1}, {{4, 6}}},         {{1, 0, 1, 1, 0, 1}, {{1, 1}, {3, 4}, {6, 6}}},
        {{0, 0, 0, 0, 0, 0}, {{0, 6}}},         {{1, 1, 0, 0, 0, 1}, {{1, 2}, {6, 6}}},
        {{1, 2, 0, 0, 0, 0}, {{1, 1}, {2, 2}}}, {{kUnset, 0, 0, 0, 0, kUnset}, {{5, 6}}},
        {{0, 0, 0, 0, 0, 1}, {{6, 6}}},
    };
    for (const auto& c : cases) {
        // The cases carry no names, so the settings themselves identify a failing one.
        std::string label;
        for (int u : c.settings) {
            label += std::to_string(u) + " ";
        }
        EXPECT_EQ(RigidLinkRanges(c.settings), c.ranges) << label;
    }
}

std::string IntText(int value) {
    // An int needs at most 11 characters, so 16 leaves room for the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%10d", value);
    return text;
}
std::string RigidLinkBlock(int reference) {
    return "*KINEMATIC COUPLING, REF NODE=" + IntText(reference) + "\n";
}
std::string RigidLinkRow(int node, int first, int last) {
    return " " + IntText(node) + ", " + IntText(first) + ", " + IntText(last) + "\n";
}
// Both DOF fields are empty but their separators stay, including the blank before the line end.
std::string FreeRow(int node) {
    return " " + IntText(node) + ", , \n";
}

class RigidLinkWriterTest : public CouplingHostTest {
  protected:
    // Runs once per test; a test that calls NewHost has to call Nodes again itself.
    RigidLinkWriterTest() { Nodes(); }

    // Settings on the current collector's mesh table.
    void Settings(const RigidLinkSettings& settings) {
        // The values go to whatever the builder made last, so this also serves LinkProperty, right
        // after its Physical call.
        for (std::size_t l = 0; l < settings.size(); ++l) {
            builder.Set(PelmorOrvia::kRigidLinkSettingNames[l], settings[l]);
        }
    }
    void LinkProperty(const std::string& name, int label, const RigidLinkSettings& settings) {
        builder.Physical(name, "Rigid Link Property", label);
        Settings(settings);
    }
    void Links(const std::string& name, int first, const std::vector<std::vector<int>>& nodes,
               const std::string& property) {
        // The first node of each list is the reference node and the rest are coupled to it. SetRef
        // has to follow Collector, because it acts on the entity just made.
        Collector(name, "*KINEMATIC COUPLING", first, nodes);
        builder.SetRef("Rigid Link Property", EntityKind::Physical, property);
    }

    std::string Couplings(int expected = 0, bool smartDiff = false) {
        // The return code is checked inside the callback, so the text written before a failure can
        // still be compared.
        return Written(
            [expected](wabDeck& deck) { EXPECT_EQ(deck.writeKinematicCouplings(), expected); },
            smartDiff);
    }
};

TEST_F(RigidLinkWriterTest, PropertySettingsCoupleEveryNodeUpToTheFirstZero) {
    LinkProperty("All", 1, {1, 1, 1, 1, 1, 1});
    LinkProperty("Translations", 2, {1, 1, 1, 0, 0, 0});
    // The 0 ends the node list, so node 9 gets no row although it is listed after it.
    Links("Spider", 10, {{5, 8, 0, 9}, {1, 2, 3, 4}}, "All");
    Links("Pins", 20, {{6, 7}}, "Translations");
    // Nothing but the reference node is left here: the block is its header alone, and the link
    // still counts as the fourth in the summary.
    Links("Lonely", 30, {{11, 0}}, "All");
    LoadModel();
    EXPECT_EQ(Couplings(), RigidLinkBlock(5) + RigidLinkRow(8, 1, 6) +  //
                               RigidLinkBlock(1) + RigidLinkRow(2, 1, 6) + RigidLinkRow(3, 1, 6) +
                               RigidLinkRow(4, 1, 6) +                      //
                               RigidLinkBlock(6) + RigidLinkRow(7, 1, 3) +  //
                               RigidLinkBlock(11));
    EXPECT_EQ(PrintedSummary(summary),
              "+------+------------+--------+\n"
              "| NAME |    TYPE    | NUMBER |\n"
              "+------+------------+--------+\n"
              "| PPT  |            |      4 |\n"
              "|      | RIGID LINK |      4 |\n"
              "+------+------------+--------+\n");
}

TEST_F(RigidLinkWriterTest, WithoutPropertyTheCollectorsSettingsCountAndMissingOnesAreZero) {
    Collector("Own", "*KINEMATIC COUPLING", 10, {{1, 2}});
    Settings({0, 0, 0, 1, 1, 1});
    Collector("Partly", "*KINEMATIC COUPLING", 20, {{3, 4}});
    // The other five settings are absent and read as 0, which leaves the range 1 to 1.
    builder.Set("rigid x translation", 1);
    Collector("None", "*KINEMATIC COUPLING", 30, {{5, 6}});
    Collector("Unset", "*KINEMATIC COUPLING", 40, {{7, 8}});
    Settings({kUnset, kUnset, kUnset, kUnset, kUnset, kUnset});
    Collector("Beams", "B31", 50, {{9, 10}});
    LoadModel();
    // Free DOFs after coupled ones get no row (one with empty DOF fields couples every DOF); a
    // link that couples nothing keeps its one row with empty fields.
    EXPECT_EQ(Couplings(), RigidLinkBlock(1) + RigidLinkRow(2, 4, 6) +      //
                               RigidLinkBlock(3) + RigidLinkRow(4, 1, 1) +  //
                               RigidLinkBlock(5) + FreeRow(6));
}

// A property id of 0, or one that names no rigid-link property, ends the writer.
TEST_F(RigidLinkWriterTest, AMissingPropertyStopsWithFiveAndKeepsTheBlocksBefore) {
    for (bool unassigned : {true, false}) {
        NewHost();
        Nodes();
        LinkProperty("All", 1, {1, 1, 1, 1, 1, 1});
        builder.Physical("Bar", "Beam Property", 2);
        Links("First", 10, {{1, 2}}, "All");
        // "Bar" does exist, but as a beam property, so both ways of failing are covered: no id at
        // all, and an id of the wrong kind.
        Links("Missing", 20, {{3, 4}}, unassigned ? "All" : "Bar");
        if (unassigned) {
            // Overwrites the reference Links has just set; this has to happen before the next
            // Links call makes another collector current.
            builder.Value("Rigid Link Property").ref = 0;
        }
        // This link has a valid property, so its absence from the text shows that the writer stops
        // at the bad collector and does not skip over it.
        Links("Never", 30, {{5, 6}}, "All");
        LoadModel();
        EXPECT_EQ(Couplings(PelmorOrvia::kMissingPropertyAssignment),
                  RigidLinkBlock(1) + RigidLinkRow(2, 1, 6))
            << unassigned;
        EXPECT_TRUE(Logged("       Missing Rigid Link Property assignment. ")) << logged.str();
    }
}

TEST_F(RigidLinkWriterTest, SortedOutputOrdersBlocksByElementIdOverAllCollectors) {
    LinkProperty("All", 1, {1, 1, 1, 1, 1, 1});
    // Holds ids 30 and 31. Unsorted output follows the order in which the collectors are added;
    // sorted output moves the blocks to 10, 20, 30, 31.
    Links("Late", 30, {{1, 2}, {3, 4}}, "All");
    Links("Early", 10, {{5, 6}}, "All");
    Links("Middle", 20, {{7, 8}}, "All");
    LoadModel();
    const std::string late =
        RigidLinkBlock(1) + RigidLinkRow(2, 1, 6) + RigidLinkBlock(3) + RigidLinkRow(4, 1, 6);
    const std::string early = RigidLinkBlock(5) + RigidLinkRow(6, 1, 6);
    const std::string middle = RigidLinkBlock(7) + RigidLinkRow(8, 1, 6);
    EXPECT_EQ(Couplings(0, false), late + early + middle);
    EXPECT_EQ(Couplings(0, true), early + middle + late);
}

TEST_F(RigidLinkWriterTest, NoRigidLinksWriteNothing) {
    Collector("Beams", "B31", 50, {{9, 10}});
    LoadModel();
    EXPECT_EQ(Couplings(), "");
}

}  // namespace
