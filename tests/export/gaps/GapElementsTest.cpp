/*
 * Checks the deck text that wabGaps writes for collectors of two-node GAPUNI elements, and the
 * copying of the gap property record. A fixture test fills the host through Collector and builder,
 * calls LoadModel, and only then compares what Gaps returns. Values given through builder.Set land
 * on the collector made last, so they have to follow it directly. In the expected text the
 * *ELEMENT blocks come first, followed by the *GAP blocks in the same order, each with its surface
 * behavior and friction.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PrintedSummary.h"
#include "export/couplings/CouplingHostTest.h"
#include "export/deck/wabDeck.h"
#include "export/gaps/GapElements.h"
#include "export/gaps/abqGapPhysProp.h"

namespace {

using PelmorOrvia::wabDeck;

// Gap collectors of the stand-in model (GAPUNI elements of two nodes).
class GapElementsTest : public CouplingHostTest {
  protected:
    // The collectors refer to node ids, so the nodes go in first. A test that calls NewHost has to
    // call Nodes again.
    GapElementsTest() { Nodes(); }

    // Needs a loaded model. A nonzero result from wabGaps is recorded as a failure, but the text
    // written so far still comes back for comparison.
    std::string Gaps(bool sortIds = false) {
        return Written(
            [&](wabDeck& deck) { EXPECT_EQ(PelmorOrvia::wabGaps(model.get(), deck, sortIds), 0); });
    }
};

// What follows *GAP when a collector sets neither contact behavior nor friction: hard contact, and
// a data line whose coefficient is left blank instead of 0.
constexpr const char* kHardNoFriction =
    "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=HARD\n"
    "*FRICTION, ELASTIC SLIP= 0.\n"
    "  ,\n";

TEST_F(GapElementsTest, TwoCollectorsGiveTheirBlocksThenTheirGaps) {
    // The third argument is the first element id: A takes 1 and 2, B starts at 3.
    Collector("A", "GAPUNI", 1, {{1, 2}, {3, 4}});
    // Clearance 1 selects the initial opening, hence 0.05 under *GAP for A. B sets nothing and
    // gets 0.
    builder.Set("clearance", 1).Set("initial opening", 0.05);
    Collector("B", "GAPUNI", 3, {{5, 6}});
    // Present in the host only to show that elements of another type stay out of both the text and
    // the counts.
    Collector("Bricks", "C3D8", 4, {{1, 2, 3, 4, 5, 6, 7, 8}});
    LoadModel();
    EXPECT_EQ(Gaps(), std::string("*ELEMENT, TYPE=GAPUNI, ELSET=ORVIA_A\n"
                                  "         1,         1,         2\n"
                                  "         2,         3,         4\n"
                                  "*ELEMENT, TYPE=GAPUNI, ELSET=ORVIA_B\n"
                                  "         3,         5,         6\n"
                                  "*GAP, ELSET=ORVIA_A\n"
                                  "  0.05,\n") +
                          kHardNoFriction +
                          "*GAP, ELSET=ORVIA_B\n"
                          "  0.,\n" +
                          kHardNoFriction);
    // ELEMENT counts two blocks holding three elements (two of A, one of B); PPT counts the two
    // *GAP blocks.
    EXPECT_EQ(PrintedSummary(summary),
              "+---------+--------+--------+\n"
              "|  NAME   |  TYPE  | NUMBER |\n"
              "+---------+--------+--------+\n"
              "| ELEMENT |        |      2 |\n"
              "|         | GAPUNI |      3 |\n"
              "| PPT     |        |      2 |\n"
              "|         | GAP    |      2 |\n"
              "+---------+--------+--------+\n");
}

TEST_F(GapElementsTest, TheGapValuesOfTheCollector) {
    const struct {
        const char* label;
        std::function<void(Memhost::HostBuilder&)> set;
        // The text expected after the element block; empty when no *GAP block may follow.
        std::string gap;
    } cases[] = {
        {"clearance 3: elements only", [](Memhost::HostBuilder& b) { b.Set("clearance", 3); }, ""},
        {"overclosed as it stands, linear",
         [](Memhost::HostBuilder& b) {
             // Clearance 2 takes the overclosure with its sign, so -0.25 is written and the
             // opening of 9 is ignored.
             b.Set("clearance", 2)
                 .Set("initial overclosed", -0.25)
                 .Set("initial opening", 9.0)
                 .Set("contact surface behavior", 1)
                 .Set("linear pressure overclosure", 1000.0);
         },
         "*GAP, ELSET=ORVIA_G\n"
         " -0.25,\n"
         "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=LINEAR\n"
         "  1000.\n"
         "*FRICTION, ELASTIC SLIP= 0.\n"
         "  ,\n"},
        {"linear without slope, no separation rough",
         [](Memhost::HostBuilder& b) {
             // Clearance 7 selects neither value, so the gap is 0 despite the opening of 9. Rough
             // contact 0 gives ROUGH, and the coefficient 0.3 is then not written.
             b.Set("clearance", 7)
                 .Set("initial opening", 9.0)
                 .Set("contact surface behavior", 1)
                 .Set("rough contact", 0)
                 .Set("static friction coefficient", 0.3);
         },
         "*GAP, ELSET=ORVIA_G\n"
         "  0.,\n"
         "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=LINEAR\n"
         " -77777.\n"
         "*FRICTION, ROUGH\n"},
        {"no separation, penalty friction",
         [](Memhost::HostBuilder& b) {
             // Behavior 2 adds NO SEPARATION to hard contact. With rough contact 1 the coefficient
             // 0.3 reaches the data line.
             b.Set("contact surface behavior", 2)
                 .Set("rough contact", 1)
                 .Set("static friction coefficient", 0.3);
         },
         "*GAP, ELSET=ORVIA_G\n"
         "  0.,\n"
         "*SURFACE BEHAVIOR, NO SEPARATION, PRESSURE-OVERCLOSURE=HARD\n"
         "*FRICTION, ELASTIC SLIP= 0.\n"
         "  0.3,\n"},
    };
    for (const auto& c : cases) {
        // A fresh host for each case keeps the settings of one case out of the next.
        NewHost();
        Nodes();
        Collector("G", "GAPUNI", 1, {{1, 2}});
        c.set(builder);
        LoadModel();
        EXPECT_EQ(
            Gaps(),
            "*ELEMENT, TYPE=GAPUNI, ELSET=ORVIA_G\n         1,         1,         2\n" + c.gap)
            << c.label;
    }
}

// An unnamed gap collector gets a generated set name, never the bare "ORVIA_"; it reads unlike
// the deck's other names in any case, and the *GAP block names the same set.
TEST_F(GapElementsTest, AnUnnamedGapCollectorGetsAGeneratedSetName) {
    Collector("", "GAPUNI", 1, {{1, 2}});
    Collector("", "GAPUNI", 2, {{3, 4}});
    // Takes the name the first collector would get, in lower case. That collector moves on to
    // ORVIA_GAP_1_1, while the second has no clash and stays ORVIA_GAP_2.
    builder.Group("orvia_gap_1", 1, {1}, {});
    LoadModel();
    const std::string gaps = Gaps();
    EXPECT_EQ(gaps.find("ELSET=ORVIA_\n"), std::string::npos) << gaps;
    EXPECT_NE(gaps.find("*ELEMENT, TYPE=GAPUNI, ELSET=ORVIA_GAP_1_1\n"), std::string::npos) << gaps;
    EXPECT_NE(gaps.find("*ELEMENT, TYPE=GAPUNI, ELSET=ORVIA_GAP_2\n"), std::string::npos) << gaps;
    EXPECT_NE(gaps.find("*GAP, ELSET=ORVIA_GAP_1_1\n"), std::string::npos) << gaps;
    EXPECT_NE(gaps.find("*GAP, ELSET=ORVIA_GAP_2\n"), std::string::npos) << gaps;
}

TEST_F(GapElementsTest, SortedIdsCutInterleavedCollectorsIntoRuns) {
    Collector("1.A", "GAPUNI", 1, {{1, 2}});
    // Joins collector 1.A, which then holds ids 1 and 3 with B's id 2 between them. The collector
    // stays current, so the values set next are still its own.
    builder.Element(3, {3, 4});
    builder.Set("clearance", 1).Set("initial opening", 0.5);
    Collector("B", "GAPUNI", 2, {{5, 6}});
    LoadModel();
    const std::string gapA = std::string("*GAP, ELSET=ORVIA_1_A\n  0.5,\n") + kHardNoFriction;
    // Sorting by id gives the runs 1, 2, 3, and so three element blocks. The *GAP block is
    // repeated for each run, which is why gapA appears twice. The dot of "1.A" becomes an
    // underscore in the set name.
    EXPECT_EQ(Gaps(true), std::string("*ELEMENT, TYPE=GAPUNI, ELSET=ORVIA_1_A\n"
                                      "         1,         1,         2\n"
                                      "*ELEMENT, TYPE=GAPUNI, ELSET=ORVIA_B\n"
                                      "         2,         5,         6\n"
                                      "*ELEMENT, TYPE=GAPUNI, ELSET=ORVIA_1_A\n"
                                      "         3,         3,         4\n") +
                              gapA + "*GAP, ELSET=ORVIA_B\n  0.,\n" + kHardNoFriction + gapA);
    // Unsorted, ids 1 and 3 share one block; position 0 means the deck opens with it.
    EXPECT_EQ(Gaps(false).find("*ELEMENT, TYPE=GAPUNI, ELSET=ORVIA_1_A\n"
                               "         1,         1,         2\n"
                               "         3,         3,         4\n"),
              0u);
}

TEST_F(GapElementsTest, EmptyGapCollectorsWriteNothing) {
    Collector("Bricks", "C3D8", 1, {{1, 2, 3, 4, 5, 6, 7, 8}});
    LoadModel();
    EXPECT_EQ(Gaps(), "");
}

TEST(GapPhysPropTest, CopiesCarryEveryField) {
    PelmorOrvia::abqGapPhysProp gap;
    gap.setElsetName("set");
    gap.clearance = 0.5;
    gap.surfaceBehavior.setNoSeparation(true);
    gap.friction.coefficient = 0.2;
    const std::unique_ptr<PelmorOrvia::abqElemPhysProp> copy(gap.clone());
    // The cast to a reference throws if clone returned some other type, which fails the test.
    const auto& clone = dynamic_cast<const PelmorOrvia::abqGapPhysProp&>(*copy);
    EXPECT_EQ(clone.getElsetName(), "set");
    EXPECT_EQ(clone.getTypeLabel(), "GAP");
    EXPECT_EQ(clone.clearance, 0.5);
    EXPECT_TRUE(clone.surfaceBehavior.noSeparation);
    EXPECT_EQ(clone.friction.coefficient, 0.2);
}

}  // namespace
