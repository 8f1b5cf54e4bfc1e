/*
 * Compares the exact text that writeConnectionMesh puts into a deck for connection elements and
 * their constraints. The fixture supplies shells and a brick to connect, and Connections adds the
 * connection elements on top. Each test that writes fills the host, calls LoadModel and then
 * Write, and checks the result against text built by the helpers, so a changed blank, comma or
 * block order fails. The last test asks the deck directly how it classes a pair of nodes.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "CouplingHostTest.h"
#include "export/deck/wabDeck.h"
#include "memhost/ConstraintSet.h"

namespace {

using PelmorOrvia::wabDeck;
using Entries = std::vector<std::pair<int, double>>;

std::string Int(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%10d", value);
    return text;
}
std::string Dcoup(const std::string& elset, int id, int node) {
    return "*ELEMENT, TYPE=DCOUP3D, ELSET=" + elset + "\n" + Int(id) + "," + Int(node) + "\n";
}
std::string Kc(int reference, const std::vector<int>& nodes) {
    std::string text = "*KINEMATIC COUPLING, REF NODE=" + Int(reference) + "\n";
    for (int node : nodes) {
        text += " " + Int(node) + ", " + Int(1) + ", " + Int(6) + "\n";
    }
    return text;
}
// Equations on DOFs 1..last of the dependent node (coefficient 1) and nodes weighted -0.5.
std::string Equations(int dependent, const std::vector<int>& nodes, int last) {
    std::string text;
    for (int dof = 1; dof <= last; ++dof) {
        text += "*EQUATION\n" + Int(static_cast<int>(nodes.size()) + 1) + "\n";
        std::vector<std::string> terms = {Int(dependent) + ", " + Int(dof) + ", 1."};
        for (int node : nodes) {
            terms.push_back(Int(node) + ", " + Int(dof) + ",-0.5");
        }
        for (std::size_t k = 0; k < terms.size(); ++k) {
            // The check for the last term comes first: with three terms, k = 2 both fills the line
            // and ends the equation, and needs a plain line end. Only if a fourth term follows
            // does k = 2 give a comma and a break.
            text += terms[k] + (k + 1 == terms.size() ? "\n" : k % 3 == 2 ? ",\n" : ",");
        }
    }
    return text;
}

// Shells Skin (node 41-44), Plate (61-64) and a brick Block (50-57); nodes 1..70.
class ConnectionMeshTest : public CouplingHostTest {
  protected:
    ConnectionMeshTest() {
        Nodes();
        // Nodes() has made 1 to 20, so ids continue at 21. Nodes outside the three collectors,
        // such as 19, belong to no element until a test connects them.
        for (int id = 21; id <= 70; ++id) {
            builder.Node(id, id, 1, 0);
        }
        Collector("Skin", "S4", 200, {{41, 42, 43, 44}});
        Collector("Plate", "S4", 201, {{61, 62, 63, 64}});
        Collector("Block", "C3D8", 300, {{50, 51, 52, 53, 54, 55, 56, 57}});
    }

    // Connection elements with their constraints (fewer constraints: the last elements have none).
    void Connections(const std::string& name, int first, const std::vector<std::vector<int>>& nodes,
                     const std::vector<Memhost::ConstraintRecord>& constraints) {
        Collector(name, "EF Connection", first, nodes);
        // The set belongs to the mesh table that Collector has just made current, so nothing may
        // select another table in between. Constraints pair with elements by position: the second
        // one goes with element first + 1.
        Memhost::ConstraintSet set;
        set.constraints = constraints;
        builder.Constraints(set);
    }

    std::string Write(bool sorted = false) {
        return Written([](wabDeck& deck) { EXPECT_EQ(deck.writeConnectionMesh(), 0); }, sorted);
    }
};

Memhost::ConstraintRecord Constraint(int dependent, const Entries& entries) {
    Memhost::ConstraintRecord record;
    record.dependentNode = dependent;
    record.dependentCoefficient = 1.0;
    record.entries = entries;
    return record;
}

const Entries kFace = {{50, 0.25}, {51, 0.25}, {52, 0.25}, {53, 0.25}};

TEST_F(ConnectionMeshTest, EachShapeAndTheOutputOrder) {
    // Element 500 joins shell node 41 to brick nodes 50 to 53 and becomes a distributing coupling.
    // Element 501 joins shell 42 to shell nodes 61 and 62: equations on six DOFs. Element 502 has
    // brick node 50 opposite shell node 41: equations on three DOFs. Elements 503 and 504 have no
    // constraint and give only kinematic couplings.
    Connections("Edge", 500, {{40, 41}, {45, 42}, {50, 46}, {1, 2, 3}, {47, 43}},
                {
                    Constraint(40, kFace),
                    Constraint(45, {{61, -0.5}, {62, -0.5}}),
                    Constraint(46, {{41, -0.5}}),
                });
    Connections("9Tie", 600, {{48, 44}}, {Constraint(48, kFace)});
    LoadModel();
    const std::string face = " " + Int(50) + ",  0.25\n" + " " + Int(51) + ",  0.25\n" + " " +
                             Int(52) + ",  0.25\n" + " " + Int(53) + ",  0.25\n";
    // Output is grouped by kind across both collectors: coupling elements, distributing couplings,
    // kinematic couplings, then equations.
    EXPECT_EQ(Write(), Dcoup("Edge_NODE40", 500, 41) + Dcoup("ORVIA_9Tie_NODE48", 600, 44) +
                           "*DISTRIBUTING COUPLING, ELSET=Edge_NODE40\n" + face +
                           "*DISTRIBUTING COUPLING, ELSET=ORVIA_9Tie_NODE48\n" + face +
                           Kc(45, {42}) + Kc(50, {46}) + Kc(1, {2, 3}) + Kc(47, {43}) +
                           Equations(45, {61, 62}, 6) + Equations(46, {41}, 3));
}

// Independent node -1 adds neither a row nor a term; an element without independent nodes or
// with a test node outside every element is logged and written not at all.
TEST_F(ConnectionMeshTest, AbsentIndependentsAndBrokenConstraintsWriteNothingWrong) {
    // The -1 between real entries in 500 and 501 just drops out. Element 505 lists -1 ahead of
    // node 50 and leaves nothing in the deck, and neither does 502, whose dependent node is -1.
    Connections(
        "Edge", 500, {{45, 42}, {40, 41}, {30, 31}, {34, 42}, {32, 42}, {33, 41}},
        {Constraint(45, {{61, -0.5}, {-1, 7.0}, {62, -0.5}}),
         Constraint(40, {{50, 0.5}, {-1, 0.5}, {51, 0.5}}), Constraint(-1, kFace),
         Constraint(34, {{19, 1.0}}), Constraint(32, {}), Constraint(33, {{-1, 1.0}, {50, 1.0}})});
    LoadModel();
    EXPECT_EQ(Write(), Dcoup("Edge_NODE40", 501, 41) +
                           "*DISTRIBUTING COUPLING, ELSET=Edge_NODE40\n" + " " + Int(50) +
                           ",  0.5\n" + " " + Int(51) + ",  0.5\n" + Kc(45, {42}) +
                           Equations(45, {61, 62}, 6));
    EXPECT_TRUE(Logged("   Edge-face connection 503: node 19 belongs to no element; not written."))
        << logged.str();
    EXPECT_TRUE(Logged(
        "   Edge-face connection 504: its constraint has no independent nodes; not written."))
        << logged.str();
}

TEST_F(ConnectionMeshTest, SortedOutputAndNothingToWrite) {
    Connections("Edge", 510, {{1, 2}}, {});
    Connections("More", 505, {{3, 4}}, {});
    LoadModel();
    // Unsorted output keeps the order of creation. Sorted output puts element 505 before 510,
    // although its name and nodes would sort later.
    EXPECT_EQ(Write(false), Kc(1, {2}) + Kc(3, {4}));
    EXPECT_EQ(Write(true), Kc(3, {4}) + Kc(1, {2}));

    NewHost();
    Nodes();
    Collector("Skin", "S4", 1, {{1, 2, 3, 4}});
    LoadModel();
    EXPECT_EQ(Write(), "");
}

TEST_F(ConnectionMeshTest, PairTests) {
    LoadModel();
    wabDeck deck(model.get(), DeckPath("pairs.inp").c_str(), 0, 0, kAllSections);
    // Order matters in a pair: {41, 50} is shell to solid, {50, 41} is not. Node 19 lies in no
    // element and node 99 does not exist; both must give false.
    const struct {
        int pair[2];
        bool shellToSolid;
        bool shellToShell;
    } cases[] = {
        {{41, 50}, true, false},  {{50, 41}, false, false}, {{41, 61}, false, true},
        {{50, 51}, false, false}, {{19, 50}, false, false}, {{41, 99}, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(deck.isShellToSolid(c.pair), c.shellToSolid) << c.pair[0] << " " << c.pair[1];
        EXPECT_EQ(deck.isShellToShell(c.pair), c.shellToShell) << c.pair[0] << " " << c.pair[1];
    }
}

}  // namespace
