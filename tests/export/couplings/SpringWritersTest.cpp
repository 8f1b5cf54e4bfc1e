/*
 * Tests the deck writers for ground springs, node-to-node springs and tapered beams. Springs and
 * Beams add collectors to a host model, LoadModel reads it, and the writer's text is compared with
 * blocks assembled by Header, Line and Spring. For springs, Write first sets the deck's highest
 * element id and orientation counter, because new ids and orientation names are derived from them.
 * For tapered beams, ElementBlocks first reduces the text to its element blocks.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "CouplingHostTest.h"
#include "export/deck/wabDeck.h"
#include "memhost/ElementBlock.h"

namespace {

using PelmorOrvia::wabDeck;

std::string Field(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%10d", value);
    return text;
}
// One element line of a block.
std::string Line(int id, const std::vector<int>& nodes) {
    std::string line = Field(id);
    for (int node : nodes) {
        line += "," + Field(node);
    }
    return line + "\n";
}
std::string Header(const std::string& type, const std::string& elset) {
    return "*ELEMENT, TYPE=" + type + ", ELSET=" + elset + "\n";
}
// The DOF text and the stiffness each get one blank in front here, and the stiffness brings its
// own sign column, so " 1." ends up behind two blanks. The blank before ",ORIENTATION" is part of
// the expected text too.
std::string Spring(const std::string& elset, const std::string& dofs, const std::string& k,
                   const std::string& orientation = "") {
    return "*SPRING, ELSET=" + elset + (orientation.empty() ? "" : " ,ORIENTATION=" + orientation) +
           "\n " + dofs + "\n " + k + ",\n";
}

class SpringWritersTest : public CouplingHostTest {
  protected:
    SpringWritersTest() { Nodes(); }

    // A collector of springs with its property.
    void Springs(const std::string& name, const std::string& type, int first,
                 const std::vector<std::vector<int>>& nodes, const std::string& property) {
        Collector(name, type, first, nodes);
        // An empty property name leaves the collector without any reference, which is the
        // unassigned case.
        if (!property.empty()) {
            // The reference is stored under a name that depends on the spring type, so a SPRING2
            // collector must not be given the Spring1 name.
            builder.SetRef(type == "SPRING1" ? "Spring1 Property" : "Spring2 Property",
                           EntityKind::Physical, property);
        }
    }

    // Takes the writer as a member pointer so that ground and node-to-node springs share one
    // set-up. With the default highest id of 100, the first renumbered element is 101.
    std::string Write(int (wabDeck::*writer)(), int expected = 0, int highest = 100,
                      int orientations = 0) {
        return Written([&](wabDeck& deck) {
            deck.highestElementId = highest;
            deck.orientationCounter = orientations;
            EXPECT_EQ((deck.*writer)(), expected);
            // The deck is only at hand inside the callback, so the id is copied out for the test
            // to check afterwards.
            lastHighest = deck.highestElementId;
            // Writers may read the orientation counter but have to leave it as they found it.
            EXPECT_EQ(deck.orientationCounter, orientations);
        });
    }

    int lastHighest = 0;
};

TEST_F(SpringWritersTest, GroundSpringDofAndStiffnessByKind) {
    // The DOF is the code plus 1 for a translation (kind 0) and plus 4 for a rotation (kind 1), so
    // rotation code 2 gives DOF 6. A stiffness that is zero or negative, another kind, or a code
    // beyond 2 suppresses the element block as well as the section.
    const struct {
        const char* label;
        int kind;
        int code;
        double stiffness;
        const char* spring;  // empty: nothing written
    } cases[] = {
        {"translation y", 0, 1, 100.0, "         2\n  100."},
        {"translation x", 0, 0, 100.0, "         1\n  100."},
        {"rotation z", 1, 2, 5.0, "         6\n  5."},
        {"zero stiffness", 0, 2, 0.0, ""},
        {"negative stiffness", 1, 0, -3.0, ""},
        {"kind 2 has no stiffness", 2, 0, 100.0, ""},
        {"DOF code outside x, y, z", 0, 3, 100.0, ""},
    };
    for (const auto& c : cases) {
        // Each case needs a host of its own, since all of them define "Soft" and "Ground"; the
        // nodes have to be added again with it.
        NewHost();
        Nodes();
        builder.Physical("Soft", "Spring1 Property", 1)
            .Set("translation or rotation", c.kind)
            .Set(c.kind == 0 ? "translation dof for node1" : "rotation dof for node1", c.code)
            .Set(c.kind == 0 ? "translation stiffness" : "rotation stiffness", c.stiffness);
        Springs("Ground", "SPRING1", 12, {{3}}, "Soft");
        // Added after element 12 but expected before it: the lines of a block go by ascending id.
        builder.Element(10, {1});
        LoadModel();
        const std::string expected =
            *c.spring == '\0' ? ""
                              : Header("SPRING1", "Ground") + Line(10, {1}) + Line(12, {3}) +
                                    "*SPRING, ELSET=Ground\n " + c.spring + ",\n";
        EXPECT_EQ(Write(&wabDeck::writeGroundSprings), expected) << c.label;
    }
}

TEST_F(SpringWritersTest, MissingPropertyStopsWithFiveAndKeepsTheBlocksBefore) {
    builder.Physical("Soft", "Spring1 Property", 1)
        .Set("translation or rotation", 0)
        .Set("translation dof for node1", 0)
        .Set("translation stiffness", 1.0);
    // A property that exists but is of another type counts as missing, just like no reference at
    // all.
    builder.Physical("Bar", "Beam Property", 2);
    Springs("First", "SPRING1", 10, {{1}}, "Soft");
    Springs("Wrong", "SPRING1", 20, {{2}}, "Bar");
    Springs("Never", "SPRING1", 30, {{3}}, "Soft");
    LoadModel();
    // "Wrong" leaves no text, not even its element block, and "Never" is not reached despite its
    // valid property.
    EXPECT_EQ(Write(&wabDeck::writeGroundSprings, PelmorOrvia::kMissingPropertyAssignment),
              Header("SPRING1", "First") + Line(10, {1}) + Spring("First", Field(1), " 1."));
    EXPECT_TRUE(Logged("       Missing Spring Property assignment. ")) << logged.str();
    EXPECT_TRUE(Logged("No property gives a section to element collector \"Wrong\" (SPRING1)."))
        << logged.str();

    NewHost();
    Nodes();
    // Repeats the check for the other writer, this time with no reference set, so the deck stays
    // empty.
    Springs("Unassigned", "SPRING2", 10, {{1, 2}}, "");
    LoadModel();
    EXPECT_EQ(Write(&wabDeck::writeNodeSprings, PelmorOrvia::kMissingPropertyAssignment), "");
}

// Stiffness in DOFs 1, 2 and 6: the own ids, then two renumbered copies above the largest id,
// each copy in ascending id order.
TEST_F(SpringWritersTest, NodeToNodeSpringsOneBlockPerStiffDof) {
    builder.Physical("Link", "Spring2 Property", 1)
        .Set("spring dof 1 stiffness", 10.0)
        .Set("spring dof 2 stiffness", 20.0)
        .Set("spring dof 6 stiffness", 60.0);
    // The leading digit brings the ORVIA_ prefix, and the copies add their suffix behind the fixed
    // name, as in ORVIA_3pair_DOF2.
    Springs("3pair", "SPRING2", 21, {{5, 6}}, "Link");
    builder.Element(20, {1, 2});
    LoadModel();
    // DOF 1 keeps ids 20 and 21. DOF 2 takes 101 and 102, and DOF 6 takes 103 and 104, because
    // each copy goes on from the highest id used so far.
    EXPECT_EQ(Write(&wabDeck::writeNodeSprings),
              Header("SPRING2", "ORVIA_3pair") + Line(20, {1, 2}) + Line(21, {5, 6}) +
                  Spring("ORVIA_3pair", Field(1) + ", " + Field(1), " 10.") +
                  Header("SPRING2", "ORVIA_3pair_DOF2") + Line(101, {1, 2}) + Line(102, {5, 6}) +
                  Spring("ORVIA_3pair_DOF2", Field(2) + ", " + Field(2), " 20.") +
                  Header("SPRING2", "ORVIA_3pair_DOF6") + Line(103, {1, 2}) + Line(104, {5, 6}) +
                  Spring("ORVIA_3pair_DOF6", Field(6) + ", " + Field(6), " 60."));
    // The writer has to hand the raised id back to the deck, or elements numbered later would
    // reuse 101 to 104.
    EXPECT_EQ(lastHighest, 104);
}

// A DOF whose stiffness is 0 writes nothing, and the first DOF with a stiffness takes the
// collector's name and ids: the import of "Pair_DOF4" (its other stiffnesses 0) is written as
// "Pair_DOF4" again, not "Pair_DOF4_DOF4" (the name grew on every trip).
TEST_F(SpringWritersTest, AZeroFirstStiffnessLeavesTheNameAndOwnIdsToTheNextDof) {
    // DOF 1 is absent and DOF 2 is explicitly zero; both are passed over, so DOF 4 is the first to
    // write and keeps id 7, and DOF 5 gets the copy with id 101.
    builder.Physical("Link", "Spring2 Property", 1)
        .Set("spring dof 2 stiffness", 0.0)
        .Set("spring dof 4 stiffness", 40.0)
        .Set("spring dof 5 stiffness", 50.0);
    // A property without any stiffness is still an assigned property: its collector writes nothing
    // and the writer returns 0, unlike the missing-property case.
    builder.Physical("Empty", "Spring2 Property", 2);
    Springs("Pair", "SPRING2", 7, {{1, 2}}, "Link");
    Springs("Nothing", "SPRING2", 8, {{3, 4}}, "Empty");
    LoadModel();
    EXPECT_EQ(Write(&wabDeck::writeNodeSprings),
              Header("SPRING2", "Pair") + Line(7, {1, 2}) +
                  Spring("Pair", Field(4) + ", " + Field(4), " 40.") +
                  Header("SPRING2", "Pair_DOF5") + Line(101, {1, 2}) +
                  Spring("Pair_DOF5", Field(5) + ", " + Field(5), " 50."));
    EXPECT_EQ(lastHighest, 101);
}

// Orientation numbers follow the orientations already written and the collector's index, so a
// spring never reuses a section's orientation name; a name the deck already carries moves to the
// next number. Records name an orientation only when it is in the deck: a property that asks for
// one without a coordinate system writes none and names none.
TEST_F(SpringWritersTest, OrientedSpringsNameOnlyTheirWrittenOrientations) {
    // The last two vectors are the ones that reappear as the six numbers on the data line of
    // *ORIENTATION.
    builder.Csys(5, "Local", 0, {0.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {-1.0, 0.0, 0.0});
    builder.Physical("Turned", "Spring1 Property", 1)
        .Set("translation or rotation", 0)
        .Set("translation dof for node1", 0)
        .Set("translation stiffness", 1.0)
        .Set("spring orientation type", 1)
        .SetRef("spring orientation", EntityKind::Csys, "Local");
    builder.Physical("Plain", "Spring1 Property", 2)
        .Set("translation or rotation", 0)
        .Set("translation dof for node1", 0)
        .Set("translation stiffness", 1.0);
    // Asks for an orientation through its type but refers to no coordinate system, so "D" is
    // expected as a plain spring.
    builder.Physical("Lost", "Spring1 Property", 3)
        .Set("translation or rotation", 0)
        .Set("translation dof for node1", 0)
        .Set("translation stiffness", 1.0)
        .Set("spring orientation type", 1);
    Springs("A", "SPRING1", 10, {{1}}, "Turned");
    Springs("B", "SPRING1", 20, {{2}}, "Plain");
    Springs("C", "SPRING1", 30, {{3}}, "Turned");
    Springs("D", "SPRING1", 40, {{4}}, "Lost");
    LoadModel();
    const auto orientation = [](const std::string& name) {
        return "*ORIENTATION, NAME=" + name +
               "\n 0., 1., 0.,-1., 0., "
               "0.\n";
    };
    // With the counter at 3, collector A (first) gets number 4 and C (third) gets 6. If
    // Orientation4 is taken, A moves to 5, which is free because B has no orientation, and C keeps
    // 6.
    const struct {
        const char* label;
        std::vector<std::string> writtenBefore;
        const char* first;
    } cases[] = {
        {"names free", {}, "Orientation4"},
        {"Orientation4 taken", {"Orientation4"}, "Orientation5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string deck = Written([&](wabDeck& d) {
            d.orientationCounter = 3;
            // Stands for orientations that other writers have already put into the deck.
            d.writtenOrientationNames = c.writtenBefore;
            EXPECT_EQ(d.writeGroundSprings(), 0);
            EXPECT_EQ(d.orientationCounter, 3);
        });
        // Each orientation is written directly before the element block of the collector that uses
        // it, so the name is defined before the *SPRING line refers to it.
        EXPECT_EQ(deck, orientation(c.first) + Header("SPRING1", "A") + Line(10, {1}) +
                            Spring("A", Field(1), " 1.", c.first) + Header("SPRING1", "B") +
                            Line(20, {2}) + Spring("B", Field(1), " 1.") +
                            orientation("Orientation6") + Header("SPRING1", "C") + Line(30, {3}) +
                            Spring("C", Field(1), " 1.", "Orientation6") + Header("SPRING1", "D") +
                            Line(40, {4}) + Spring("D", Field(1), " 1."));
    }
}

// The element blocks of the deck (a header and its data lines); what else the writer puts in
// between (the beam sections) is left out.
std::string ElementBlocks(const std::string& deck) {
    std::istringstream in(deck);
    std::string line;
    std::string blocks;
    bool inBlock = false;
    while (std::getline(in, line)) {
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test. Data lines keep the state set by the keyword line above them.
        if (line.rfind("*", 0) == 0) {
            inBlock = line.rfind("*ELEMENT", 0) == 0;
        }
        if (inBlock) {
            // getline strips the line break, so it is put back to compare with Header and Line.
            blocks += line + "\n";
        }
    }
    return blocks;
}

class TaperedBeamsTest : public CouplingHostTest {
  protected:
    TaperedBeamsTest() {
        Nodes();
        builder.Section("Rect", "Box1", 1).Section("Tube", "TUBE", 2);
        builder.Physical("Bars", "Beam Property", 1);
        // The section reference needs both steps: the value is marked as present and then given
        // the id found by name.
        builder.Value("section").isNull = false;
        builder.Value("section").ref = builder.Find(EntityKind::Section, "Rect");
    }

    // Elements are chained along the nodes in the order of the ids: {12, 5} puts 12 on nodes 1 and
    // 2, and 5 on nodes 2 and 3.
    void Beams(const std::string& name, bool tapered, const std::vector<int>& ids) {
        builder.MeshCollector(name + " mesh", "Collector")
            .SetRef("Beam Property", EntityKind::Physical, "Bars")
            .ElementCollector(name, "B31");
        db->Entity(builder.Current()).texts["orientationName"] = name;
        int node = 1;
        for (int id : ids) {
            builder.Element(id, {node, node + 1});
            ++node;
        }
        // Taken once the elements are in place; the beam data is then filled in directly, keyed by
        // element id.
        Memhost::ElementBlock& block = *db->Entity(builder.Current()).elements;
        block.tapered = tapered;
        for (int id : ids) {
            // The first two entries are section ids. They differ, Rect and Tube, for a tapered
            // collector and are equal for a straight one.
            block.beams[id] = {builder.Find(EntityKind::Section, "Rect"),
                               builder.Find(EntityKind::Section, tapered ? "Tube" : "Rect"),
                               {0.0, 0.0, 1.0},
                               {0.0, 1.0, 0.0},
                               {},
                               {}};
        }
    }
};

TEST_F(TaperedBeamsTest, OneBlockPerElementInCollectorOrderOrById) {
    Beams("Straight", false, {1});
    // Ids are given in descending order so that collector order (12, 5) and sorted order (5, 12)
    // differ.
    Beams("7rods", true, {12, 5});
    Beams("Cone", true, {9});
    LoadModel();
    for (bool sorted : {false, true}) {
        const std::string deck =
            Written([](wabDeck& deck) { EXPECT_EQ(deck.writeTaperedBeams(), 0); }, sorted);
        const std::string rods = sorted ? Header("B31", "ORVIA_7rods5") + Line(5, {2, 3}) +
                                              Header("B31", "ORVIA_7rods12") + Line(12, {1, 2})
                                        : Header("B31", "ORVIA_7rods12") + Line(12, {1, 2}) +
                                              Header("B31", "ORVIA_7rods5") + Line(5, {2, 3});
        // Every tapered element gets a set of its own, named after the collector plus the element
        // id. Sorting works within a collector: Cone's element 9 stays behind 12 even in sorted
        // output. "Straight" contributes no element block.
        EXPECT_EQ(ElementBlocks(deck), rods + Header("B31", "Cone9") + Line(9, {1, 2})) << sorted;
    }
}

TEST_F(TaperedBeamsTest, NoTaperedCollectorWritesNothing) {
    Beams("Straight", false, {1, 2});
    LoadModel();
    // Compares the whole text and not just the element blocks, so a stray section or orientation
    // would fail here too.
    EXPECT_EQ(Written([](wabDeck& deck) { EXPECT_EQ(deck.writeTaperedBeams(), 0); }), "");
}

}  // namespace
