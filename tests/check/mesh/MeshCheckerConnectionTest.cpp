/*
 * Tests the rules for rigid links and for edge-face connections, partly one rule at a time and
 * partly through the whole run. Collectors are described first, then a solution where the analysis
 * type matters, and the checker comes last; cursors pick a collector by its order of creation. Two
 * kinds of state carry over between calls: a checker writes the rigid-link warning once, and utils
 * gathers the dependent nodes. The results are the rules' answers, those nodes and the captured
 * listing.
 */
#include <memory>
#include <string>
#include <vector>

#include "BaseMeshChecker.h"
#include "MeshRuleTest.h"
#include "check/mesh/AbaqusMeshChecker.h"
#include "check/utils/AbaqusCheckerUtils.h"
#include "memhost/ConstraintSet.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/MeshMating.h"

using PelmorOrvia::AbaqusCheckerUtils;
using PelmorOrvia::AbaqusMeshChecker;
using PelmorOrvia::ElementIteratorColl;
using PelmorOrvia::MeshMating;

namespace {

using Lines = ListingLines;

const Lines kRigidLinks = {
    "", "WARNING",
    "Potential problems with the rigid links may exist in the model:\n   - Rigid Links are "
    "connected to elements which do not have rotational degrees of \n     freedom (DOF).  This "
    "may result in solver errors.\n   - Rigid Links connected to other rigid links.  (Watch for "
    "rigid loops.)\n   - Rigid Links not connected to other elements.\nIf solver fails, check for "
    "inconsistent degrees of freedom."};

Lines Glue(const std::string& name) {
    return {
        "", "WARNING",
        "Source and target nodes in edge-face GLUE connection \"" + name + "\" are all colinear."};
}
Lines EdgeSource(const std::string& name) {
    return {"", "WARNING",
            "Edge-face connection \"" + name +
                "\" has the edge of a 3-D element as a source entity.  Rotational dofs cannot be "
                "connected and user may need to supply additional constraints."};
}
Lines Match(const std::string& name) {
    return {"", "WARNING",
            "Source and target ends of edge-face MATCH connection \"" + name +
                "\" do not have the same number of DOF's."};
}

class ConnectionRulesTest : public MeshRuleTest {
  protected:
    // Nodes 1 to 9 lie on the x axis at x = id, so ascending nodes such as 1, 2, 3 are on one ray
    // from the first, which the glue rule reports.
    ConnectionRulesTest() {
        builder.Fem("link_fem1.fem");
        for (int id = 1; id <= 9; ++id) {
            builder.Node(id, id, 0, 0);
        }
    }

    // A collector of the subtype with one element per entry of nodes, ids from first on; its
    // table is then current.
    void Collector(const std::string& name, const std::string& subtype, int first,
                   const std::vector<std::vector<int>>& nodes) {
        builder.MeshCollector(name + " mesh", "Collector").ElementCollector(name, "LINK", subtype);
        db->Entity(builder.Current()).texts["orientationName"] = name;
        for (const std::vector<int>& element : nodes) {
            builder.Element(first++, element);
        }
        builder.Table("mesh");
    }
    // A rigid-link property tying the x rotation or nothing.
    void LinkProperty(const std::string& name, int label, bool rotation) {
        builder.Physical(name, "Rigid Link Property", label)
            .Set("rigid x rotation", rotation ? 1 : 0)
            .Set("rigid y rotation", 0)
            .Set("rigid z rotation", 0);
    }
    void Links(const std::string& name, int first, const std::vector<std::vector<int>>& nodes,
               const std::string& property) {
        // Must come first: it leaves the new collector's mesh table current, and SetRef writes the
        // property reference there.
        Collector(name, "Rigid Link", first, nodes);
        builder.SetRef("Rigid Link Property", EntityKind::Physical, property);
    }
    // A structural solution; the SIM shows the FEM's physical properties.
    void Sim(const std::string& analysisType = "Structural") {
        builder.Sim("link_sim1.sim").Solution("Solution 1", "Linear Statics", analysisType);
    }

    int warnings = 0;
    int errors = 0;
};

// --- Rigid links -------------------------------------------------------------------------------

TEST_F(ConnectionRulesTest, DuplicatedLinksInTwoCollectorsGiveTheWarningOnceForTheWholeCheck) {
    // No rotation is tied, so the duplicates are what causes the warning. Both collectors hold a
    // doubled link, and the single warning shows that the once-only state spans collectors.
    LinkProperty("Free", 1, false);
    Collector("Frame", "Beam", 30, {{2, 5}});
    Links("Links A", 10, {{1, 2}, {1, 2}}, "Free");
    Links("Links B", 20, {{3, 4}, {3, 4}}, "Free");
    Sim();
    auto checker = Checker();
    checker->Run(&warnings, &errors);
    EXPECT_EQ(Listing(), kRigidLinks);
    EXPECT_EQ(Logger().TotalWarnings(), 1);
}

// Two links are duplicates when first and second nodes both match, in that order. The bar on nodes
// 1 and 2 does not make the first link of Star a duplicate, while the link from 6 to 7 is one
// although its twin is in a different collector.
TEST_F(ConnectionRulesTest, UniquenessLooksForAnotherLinkFromTheSameFirstToTheSameSecondNode) {
    LinkProperty("Free", 1, false);
    Links("Star", 10, {{1, 2}, {1, 3}}, "Free");   // same first node, other second node
    Links("Chain", 20, {{4, 5}, {5, 4}}, "Free");  // reversed: not the same link
    Collector("Bars", "Bar", 30, {{1, 2}});        // not a rigid link
    Links("Twin", 40, {{6, 7}}, "Free");
    Links("Twin copy", 50, {{6, 7}}, "Free");
    auto checker = Checker();
    EXPECT_TRUE(checker->IsRigidLinkUnique(Cursor(0)));
    EXPECT_TRUE(checker->IsRigidLinkUnique(Cursor(1)));
    EXPECT_FALSE(checker->IsRigidLinkUnique(Cursor(3)));
    EXPECT_FALSE(checker->IsRigidLinkUnique(Cursor(4)));
}

// One link per case, from node base + 1 to base + 2, with its own property; the elements on its
// second node decide.
struct SupportCase {
    const char* what;
    bool rotation;
    const char* neighbour;  // subtype of an element on the second node; empty for none
    bool warned;
};

// A tied rotation needs shells, beams, bars or 6-DOF tetrahedra at the second node; ordinary
// tetrahedra or nothing lead to the warning. Each case has its own block of a hundred ids: label 3
// uses nodes 301 to 303, link element 300 and neighbour element 310, so cases do not support one
// another.
TEST_F(ConnectionRulesTest, ATiedRotationNeedsAnElementWithRotationalDofsAtTheSecondNode) {
    const SupportCase cases[] = {
        {"no rotation tied, solid there", false, "Tetra4", false},
        {"no rotation tied, nothing there", false, "", false},
        {"rotation tied, solid there", true, "Tetra4", true},
        {"rotation tied, nothing there", true, "", true},
        {"rotation tied, 6-DOF tetrahedra", true, "Tetra4_6DOF", false},
        {"rotation tied, shells", true, "Thin Shell Quad4", false},
        {"rotation tied, beams", true, "Beam", false},
        {"rotation tied, bars", true, "Bar", false},
    };
    // Cases without a neighbour add one collector, the others two, so the link collectors' indexes
    // are 0, 2, 3, 5, 6, 8, 10 and 12 and must be recorded.
    std::vector<int> linkCollectors;
    int collectors = 0;
    int label = 1;
    for (const SupportCase& c : cases) {
        const int base = 100 * label;
        builder.Node(base + 1, 0, 0, 0).Node(base + 2, 1, 0, 0).Node(base + 3, 2, 0, 0);
        const std::string property = "Link " + std::to_string(label);
        LinkProperty(property, label, c.rotation);
        Links(property, base, {{base + 1, base + 2}}, property);
        linkCollectors.push_back(collectors++);
        if (*c.neighbour != '\0') {
            Collector(property + " neighbour", c.neighbour, base + 10,
                      {{base + 2, base + 3, base + 1, base + 2}});
            ++collectors;
        }
        ++label;
    }
    Sim();
    for (std::size_t index = 0; index < linkCollectors.size(); ++index) {
        SCOPED_TRACE(cases[index].what);
        ClearCaptures();
        // A new checker for each case, since one that has written the warning would answer 0 for
        // the next case.
        auto checker = Checker();
        EXPECT_EQ(checker->CheckRigidLink(Cursor(linkCollectors[index]), &warnings, &errors),
                  cases[index].warned ? 1 : 0);
        EXPECT_EQ(Listing(), cases[index].warned ? kRigidLinks : Lines{});
    }
}

TEST_F(ConnectionRulesTest, BothTestsAreAskedAfterTheWarningWasWritten) {
    LinkProperty("Tied", 1, true);
    Links("Loose", 10, {{1, 2}}, "Tied");
    Links("Unassigned", 20, {{3, 4}}, "Tied");
    // Clears the reference that Links has just set in the table of Unassigned; Loose keeps its
    // property.
    builder.Value("Rigid Link Property").ref = 0;
    Sim();
    auto checker = Checker();
    EXPECT_EQ(checker->CheckRigidLink(Cursor(0), &warnings, &errors), 1);
    ClearCaptures();
    // The property is still read (and its absence reported) though no second warning is written.
    EXPECT_EQ(checker->CheckRigidLink(Cursor(1), &warnings, &errors), 0);
    EXPECT_EQ(Listing(), (Lines{"", "ERROR",
                                "There is no physical property table assigned to mesh "
                                "\"Unassigned\".",
                                "ACTION: Edit element collector container and assign a physical "
                                "property table to it."}));
}

// The base checker takes the rotations from the collector's own table, where Collector leaves the
// builder, not from a physical property. One tied rotation, here z, is enough. Its support answer
// is the opposite of its rotation answer for both links.
TEST_F(ConnectionRulesTest, TheBaseCheckerReadsTheRotationsOfTheCollector) {
    Collector("Tied", "Rigid Link", 10, {{1, 2}});
    builder.Set("rigid x rotation", 0).Set("rigid y rotation", 0).Set("rigid z rotation", 1);
    Collector("Free", "Rigid Link", 20, {{3, 4}});
    builder.Set("rigid x rotation", 0).Set("rigid y rotation", 0).Set("rigid z rotation", 0);
    auto checker = Checker<BaseMeshChecker>();
    EXPECT_TRUE(checker->HasRigidRotation(Cursor(0), &warnings, &errors));
    EXPECT_FALSE(checker->HasRotationalSupport(Cursor(0), &warnings, &errors));
    EXPECT_FALSE(checker->HasRigidRotation(Cursor(1), &warnings, &errors));
    EXPECT_TRUE(checker->HasRotationalSupport(Cursor(1), &warnings, &errors));
}

// Good is supported by the beam on node 2. Stub has no second node: it still counts as unique, but
// its tied rotation finds no support, so the warning comes from that half of the rule.
TEST_F(ConnectionRulesTest, ALinkWithOneNodeLacksSupportAndIsNoReadPastItsNodes) {
    LinkProperty("Tied", 1, true);
    Collector("Frame", "Beam", 30, {{2, 5}});
    Links("Good", 10, {{1, 2}}, "Tied");
    Links("Stub", 20, {{3}}, "Tied");
    Sim();
    auto checker = Checker();
    EXPECT_EQ(checker->CheckRigidLink(Cursor(1), &warnings, &errors), 0);
    EXPECT_TRUE(Listing().empty());
    EXPECT_TRUE(checker->IsRigidLinkUnique(Cursor(2)));
    EXPECT_EQ(checker->CheckRigidLink(Cursor(2), &warnings, &errors), 1);
    EXPECT_EQ(Listing(), kRigidLinks);
}

// The link ties a rotation and has nothing at node 2, yet a cursor with no current element answers
// 0 and writes nothing.
TEST_F(ConnectionRulesTest, ADoneCursorIsNoLink) {
    LinkProperty("Tied", 1, true);
    Links("Links", 10, {{1, 2}}, "Tied");
    auto checker = Checker();
    EXPECT_EQ(checker->CheckRigidLink(DoneCursor(0), &warnings, &errors), 0);
    EXPECT_TRUE(Listing().empty());
}

// These are the same links as in the next test, where the doubled 3 to 4 is reported. In a thermal
// analysis there is no warning, and node 2 is not recorded as dependent.
TEST_F(ConnectionRulesTest, TheWholeCollectorFormSkipsThermalAnalyses) {
    LinkProperty("Free", 1, false);
    Links("Links", 10, {{1, 2}, {3, 4}, {3, 4}}, "Free");
    Sim("Thermal");
    auto checker = Checker();
    EXPECT_EQ(checker->CheckRigidLinkMesh(Cursor(0), &warnings, &errors), 0);
    EXPECT_TRUE(Listing().empty());
    EXPECT_FALSE(utils.IsDependentNode(2));
}

// This form answers 0 even when the warning is written, unlike CheckRigidLink, which answers 1.
// The second nodes of the links become dependent (2 and 4); a first node such as 1 does not.
TEST_F(ConnectionRulesTest, TheWholeCollectorFormChecksEveryLinkAndAddsDependentNodes) {
    LinkProperty("Free", 1, false);
    Links("Links", 10, {{1, 2}, {3, 4}, {3, 4}}, "Free");
    Sim();
    auto checker = Checker();
    EXPECT_EQ(checker->CheckRigidLinkMesh(Cursor(0), &warnings, &errors), 0);
    EXPECT_EQ(Listing(), kRigidLinks);  // the second link is duplicated by the third
    EXPECT_TRUE(utils.IsDependentNode(2));
    EXPECT_TRUE(utils.IsDependentNode(4));
    EXPECT_FALSE(utils.IsDependentNode(1));
}

// --- Edge-face connections ---------------------------------------------------------------------

Memhost::ConstraintSet Mating(int type, int source, int target) {
    // In the tests below type 0 leads to the glue rule and type 1 to the match rule; type 2
    // reaches neither.
    Memhost::ConstraintSet set;
    set.matingType = type;
    set.sourceEntityType = source;
    set.targetEntityType = target;
    return set;
}

// Directions are taken from the first node and must all agree. From 13 at (3, 3) the others lie at
// (-1, -1), (-2, -2) and (-3, -3), one ray, so it warns. From 11, nodes 12 and 14 lie at (1, 1)
// and (-1, -1): same line, opposite sides, no warning. Two nodes alone bring no warning either.
TEST_F(ConnectionRulesTest, AGlueConnectionWarnsWhenAllItsNodesLieOnOneRayFromTheFirst) {
    builder.Node(11, 0, 0, 0).Node(12, 1, 1, 0).Node(13, 3, 3, 0).Node(14, -1, -1, 0);
    builder.Node(15, 0, 1, 0).Node(16, 2, 2, 0);
    struct GlueCase {
        const char* name;
        std::vector<int> nodes;
        bool warned;
    };
    const GlueCase cases[] = {
        {"Two nodes", {11, 12}, false},           {"On a ray", {11, 12, 13, 16}, true},
        {"Far side", {11, 12, 14}, false},        {"In a plane", {11, 12, 15}, false},
        {"Reversed ray", {13, 16, 12, 11}, true},
    };
    int first = 100;
    for (const GlueCase& c : cases) {
        Collector(c.name, "Edge Face Connection", first, {c.nodes});
        builder.Constraints(Mating(0, 1, 3));
        first += 10;
    }
    auto checker = Checker();
    for (int index = 0; index < 5; ++index) {
        SCOPED_TRACE(cases[index].name);
        ClearCaptures();
        EXPECT_EQ(checker->CheckEdgeFaceConnection(Cursor(index), &warnings), 0);
        EXPECT_EQ(Listing(), cases[index].warned ? Glue(cases[index].name) : Lines{});
    }
    EXPECT_TRUE(utils.IsDependentNode(12));
    EXPECT_FALSE(checker->CheckEdgeFaceGlue(DoneCursor(1), MeshMating()));
}

// The source warning depends on source type 2 and comes even for mating type 2, whereas the match
// warning needs type 1 and unequal DOF counts. The listing is gathered over the five calls, with
// the source warning ahead of the match one. Nodes 7, 8 and 9 are on one ray, but without type 0
// the glue rule stays silent.
TEST_F(ConnectionRulesTest, TheSourceEntityAndTheDofCountsOfAMatchConnection) {
    Collector("Edge to face", "Edge Face Connection", 100, {{1, 2}});
    builder.Constraints(Mating(1, 2, 3));  // 3 DOFs to 6
    Collector("Edge to edge", "Edge Face Connection", 110, {{3, 4}});
    builder.Constraints(Mating(1, 2, 4));  // 3 to 3
    Collector("Shell to shell", "Edge Face Connection", 120, {{5, 6}});
    builder.Constraints(Mating(1, 1, 3));  // 6 to 6
    Collector("Other type", "Edge Face Connection", 130, {{7, 8, 9}});
    builder.Constraints(Mating(2, 2, 3));
    Collector("No mating", "Edge Face Connection", 140, {{7, 8, 9}});
    auto checker = Checker();
    for (int index = 0; index < 5; ++index) {
        checker->CheckEdgeFaceConnection(Cursor(index), &warnings);
    }
    EXPECT_EQ(Listing(), Joined({EdgeSource("Edge to face"), Match("Edge to face"),
                                 EdgeSource("Edge to edge"), EdgeSource("Other type")}));
    EXPECT_TRUE(utils.IsDependentNode(2));
    EXPECT_TRUE(utils.IsDependentNode(4));
    EXPECT_FALSE(utils.IsDependentNode(8));  // another mating type adds none
}

// Nodes 1, 2 and 3 are on one ray and the source type is 2, so the run gives both warnings, source
// entity first.
TEST_F(ConnectionRulesTest, TheAbaqusRunSendsEdgeFaceCollectorsToTheRule) {
    Collector("Frame", "Beam", 30, {{2, 5}});
    Collector("Glue", "Edge Face Connection", 100, {{1, 2, 3}});
    builder.Constraints(Mating(0, 2, 3));
    Sim();
    Checker()->Run(&warnings, &errors);
    EXPECT_EQ(Listing(), Joined({EdgeSource("Glue"), Glue("Glue")}));
}

}  // namespace
