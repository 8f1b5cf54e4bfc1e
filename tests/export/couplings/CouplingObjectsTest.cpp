/*
 * Checks how coupling objects of a solution become kinematic couplings and equations. The first
 * test covers the step from six DOF values to DOF ranges on its own; the others put several
 * objects into one solution, run wabCouplingObjects over all of them and compare the whole text.
 * That shows their order, which ones are passed over and what remains after an exception. Expected
 * text comes from the small helpers, which fix each column width and comma.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "CouplingHostTest.h"
#include "PrintedSummary.h"
#include "ThrownText.h"
#include "export/couplings/CouplingObjects.h"
#include "export/deck/wabDeck.h"
#include "pelmor_api/errors/Exception.h"

namespace {

using PelmorOrvia::AutomaticCouplingRanges;
using PelmorOrvia::wabDeck;

// Stands for an unset DOF value, which is not the same as 0: the cases below treat the two
// differently.
constexpr double U = -777777.0;
const std::vector<std::string> kDofs = {"DOF1", "DOF2", "DOF3", "DOF4", "DOF5", "DOF6"};

TEST(AutomaticCouplingRangesTest, DofValuesToRanges) {
    using Ranges = std::vector<std::pair<int, int>>;
    // A range is a run of equal values other than zero, so {1, 2, 0, ...} gives 1-1 and 2-2 rather
    // than 1-2. An unset value continues what stands before it: after three ones it extends the
    // range to 1-6, after a zero it adds nothing.
    const struct {
        PelmorOrvia::CouplingDofValues values;
        Ranges ranges;
    } cases[] = {
        {{1, 1, 1, 1, 1, 1}, {{1, 6}}},
        {{1, 1, 1, U, U, U}, {{1, 6}}},
        {{1, 1, 1, 0, 0, 0}, {{1, 3}}},
        {{0, 0, 0, 1, 1, 1}, {{4, 6}}},
        {{1, 0, 1, 1, 0, 1}, {{1, 1}, {3, 4}, {6, 6}}},
        {{1, 1, 1, 0, 0, U}, {{1, 3}}},
        {{0, 0, 0, 0, 0, 0}, {}},
        {{0, 0, 0, 0, 0, 1}, {{6, 6}}},
        {{1, 2, 0, 0, 0, 0}, {{1, 1}, {2, 2}}},
    };
    for (const auto& c : cases) {
        std::string label;
        for (double u : c.values) {
            label += std::to_string(u) + " ";
        }
        EXPECT_EQ(AutomaticCouplingRanges(c.values), c.ranges) << label;
    }
}

std::string IntField(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%10d", value);
    return text;
}
std::string Block(int reference) {
    return "*KINEMATIC COUPLING, REF NODE=" + IntField(reference) + "\n";
}
std::string Row(int node, int first, int last) {
    return " " + IntField(node) + ", " + IntField(first) + ", " + IntField(last) + "\n";
}
// The keyword line is left out because several equations can stand under one *EQUATION. The terms
// say that both nodes move alike in this DOF: 1 times the dependent minus 1 times the independent
// is zero.
std::string EquationText(int dependent, int dof, int independent) {
    return IntField(2) + "\n" + IntField(dependent) + ", " + IntField(dof) + ", 1.," +
           IntField(independent) + ", " + IntField(dof) + ",-1.\n";
}

// Coupling objects of the solution: node locations of the two target sets with DOF values.
class CouplingObjectsTest : public CouplingHostTest {
  protected:
    CouplingObjectsTest() { Nodes(); }

    struct At {
        int set;
        int node;
        std::vector<double> dofs;
    };
    void Object(const std::string& name, const char* neutralName, const std::vector<At>& at) {
        // The values of each location line up with kDofs by position. An empty list means that the
        // location has no DOF values of its own.
        builder.SimulationObject(name, neutralName, "", neutralName).Distribute(kDofs);
        for (const At& location : at) {
            LocationIn(location.set, location.node, location.dofs);
        }
    }
    // A multi-point constraint from node 20 (dependent) to node 19.
    void Equation(const std::string& name) {
        Object(name, "Multi Point Constraint", {{1, 20, {}}, {2, 19, {}}});
        // These go to the object that Object has just made current. Unique values are off, so
        // component 1 and coefficient -1 apply, and the result is EquationText(20, 1, 19).
        builder.Set("Dependent Component Number", 1)
            .Set("Dependent Coefficient", 1.0)
            .Set("Unique DOF Values", false)
            .Set("Independent Component Number", 1)
            .Set("Independent Coefficient", -1.0);
    }
    std::string Objects() {
        return Written([&](wabDeck& deck) {
            EXPECT_EQ(PelmorOrvia::wabCouplingObjects(model.get(), deck), 0);
        });
    }
};

TEST_F(CouplingObjectsTest, ObjectsAreWrittenInOrderAndOthersPassedOver) {
    const std::vector<double> all = {1, 1, 1, U, U, U};
    // Nodes of the two sets pair up by position: 1 with 11, 2 with 12, 3 with 13. The values of
    // the set 1 node decide the rows, and the third pair has only unset values, so it gives no
    // block at all.
    Object("auto", "Automatic Coupling",
           {{1, 1, all},
            {1, 2, {1, 0, 1, 1, 0, 1}},
            {1, 3, {U, U, U, U, U, U}},
            {2, 11, {}},
            {2, 12, {}},
            {2, 13, {}}});
    Object("other", "Something Else", {{1, 4, all}, {2, 5, {}}});
    // Here set 1 holds the independent node, the reverse of the multi-point constraint. Node 5 may
    // be listed twice as it is the same node. DOFs 1 and 3 each get one *EQUATION with an equation
    // for node 6 and one for node 7; the unset DOF 4 gives none, unlike in a range.
    Object("coupled", "Coupled DOF",
           {{1, 5, {1, 0, 1, U, 0, 0}}, {2, 6, {}}, {1, 5, {1, 0, 1, U, 0, 0}}, {2, 7, {}}});
    Equation("mpc");
    // The lower case name does not match, so nodes 8 and 9 stay out of the deck.
    Object("auto 2", "automatic coupling", {{1, 8, all}, {2, 9, {}}});
    LoadModel();
    EXPECT_EQ(Objects(), Block(1) + Row(11, 1, 6) +                                           //
                             Block(2) + Row(12, 1, 1) + Row(12, 3, 4) + Row(12, 6, 6) +       //
                             "*EQUATION\n" + EquationText(6, 1, 5) + EquationText(7, 1, 5) +  //
                             "*EQUATION\n" + EquationText(6, 3, 5) + EquationText(7, 3, 5) +  //
                             "*EQUATION\n" + EquationText(20, 1, 19));
    // Keywords are counted, not single equations: two from the coupled DOF and one from the
    // constraint make 3, beside 2 kinematic couplings.
    EXPECT_EQ(PrintedSummary(summary),
              "+------------+--------------------+--------+\n"
              "|    NAME    |        TYPE        | NUMBER |\n"
              "+------------+--------------------+--------+\n"
              "| Constraint |                    |      5 |\n"
              "|            | Equation           |      3 |\n"
              "|            | Kinematic Coupling |      2 |\n"
              "+------------+--------------------+--------+\n");
}

TEST_F(CouplingObjectsTest, CoupledDofWithoutLocationsIsLoggedAndOneWithAnEmptySetIsSkipped) {
    // All three objects write nothing, but only the one without any location must be logged as
    // missing its reference node. The one with an independent node and no dependents must not show
    // up in the log.
    Object("bare", "Coupled DOF", {});
    Object("no dependents", "Coupled DOF", {{1, 5, {1, 1, 1, 1, 1, 1}}});
    Object("no independent", "Coupled DOF", {{2, 5, {}}});
    LoadModel();
    EXPECT_EQ(Objects(), "");
    EXPECT_TRUE(
        Logged("      Manual Coupling - Coupled DOF is missing reference Node "
               "(Independent Object):  bare, Manual Coupling is ignored..."))
        << logged.str();
    EXPECT_EQ(logged.str().find("no dependents"), std::string::npos);
    EXPECT_EQ(PrintedSummary(summary).find("Constraint"), std::string::npos);
}

TEST_F(CouplingObjectsTest, AnExceptionEndsThePassAndKeepsEarlierBlocks) {
    const std::vector<double> all = {1, 1, 1, 1, 1, 1};
    const struct {
        const char* label;
        const char* neutralName;
        std::vector<At> at;
        const char* text;
    } cases[] = {
        {"sizes differ",
         "Automatic Coupling",
         {{1, 3, all}, {1, 4, all}, {2, 13, {}}},
         "Target sets for rotational couping have different sizes"},
        {"set 3 in an automatic coupling",
         "Automatic Coupling",
         {{1, 3, all}, {3, 13, {}}},
         "Invalid target set id for rotational coupling ( 3 ) "},
        {"set 0 in a coupled DOF",
         "Coupled DOF",
         {{0, 3, all}},
         "Invalid target set id for rotational coupling ( 0 ) "},
        {"two independent nodes",
         "Coupled DOF",
         {{1, 3, all}, {2, 13, {}}, {1, 4, all}},
         "Manual Coupled DOF has more than one independent node"},
        {"two dependent nodes",
         "Constraint Equation",
         {{1, 3, {}}, {1, 4, {}}, {2, 13, {}}},
         "Manual Coupled DOF has more than one dependent node"},
    };
    for (const auto& c : cases) {
        NewHost();
        Nodes();
        // "first" and "last" would write the same text, so finding it exactly once shows that the
        // pass kept the earlier block and never reached the later object.
        Equation("first");
        Object("bad", c.neutralName, c.at);
        Equation("last");
        LoadModel();
        std::string thrown;
        const std::string written = Written([&](wabDeck& deck) {
            // Catching inside the callback lets Written finish, so the text from before the
            // exception can be compared.
            thrown = ThrownText<PelmorOrvia::Exception>(
                [&] { PelmorOrvia::wabCouplingObjects(model.get(), deck); });
        });
        EXPECT_EQ(thrown, c.text) << c.label;
        EXPECT_EQ(written, "*EQUATION\n" + EquationText(20, 1, 19)) << c.label;
    }
}

}  // namespace
