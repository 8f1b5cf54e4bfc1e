/*
 * Checks the *EQUATION block that wabConstraintEquation writes for one constraint object. Object
 * describes it in the host, with target set 1 holding the dependent node and set 2 the independent
 * ones; after LoadModel, Equation finds it by name and returns the deck text. The tests cover the
 * two ways of getting independent terms, shared component and coefficient or values per node, and
 * then the inputs that give no equation. Written also leaves the keyword summary and skipped items
 * in the fixture, so these are read only after Equation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CouplingHostTest.h"
#include "PrintedSummary.h"
#include "ThrownText.h"
#include "export/couplings/wabConstraintEquation.h"
#include "export/deck/wabDeck.h"
#include "memhost/ValueRecord.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/solution/Solution.h"

namespace {

using PelmorOrvia::wabDeck;

constexpr const char* kNeutralNames[] = {"Constraint Equation", "Multi Point Constraint",
                                         "Axisymmetric Multi Point Constraint"};
// The value of an unset number: as a shared coefficient it prints as a blank, as a value per DOF
// it gives no term.
constexpr double kBlank = -777777.0;

// Constraint-equation objects of the solution: node locations with their target set and values
// of the distribution's properties.
class ConstraintEquationTest : public CouplingHostTest {
  protected:
    ConstraintEquationTest() { Nodes(); }

    struct At {
        int set;
        int node;
        std::vector<double> values;
    };

    void Object(const std::string& name, const char* neutralName, bool unique,
                const std::vector<std::string>& properties, const std::vector<At>& locations) {
        // The shared values give the dependent node component 3 with coefficient 1 and each
        // independent node component 2 with -0.5. Tests change them afterwards through the
        // builder, while the object is still the current one.
        builder.SimulationObject(name, neutralName, "", neutralName)
            .Set("Dependent Component Number", 3)
            .Set("Dependent Coefficient", 1.0)
            .Set("Unique DOF Values", unique)
            .Set("Independent Component Number", 2)
            .Set("Independent Coefficient", -0.5)
            .Distribute(properties);
        for (const At& at : locations) {
            builder.Location(0, at.node, 0, at.values);
            // Location has just appended the entry, so back() is the one that takes the target set
            // number.
            builder.Db()->Entity(builder.Current()).distribution->locations.back().auxInt1 = at.set;
        }
    }
    // The "Edit per Node" table of the current object.
    void Table(int rows, int columns, std::vector<double> cells) {
        // Works on the current object, so call it right after Object. Cells run row by row, and
        // rows times columns must equal their number.
        builder.Property("Edit per Node", {Memhost::ValueKind::RowColTable});
        Memhost::ValueRecord& value = builder.Value("Edit per Node");
        value.rows = rows;
        value.columns = columns;
        value.cells = std::move(cells);
        // The size is read from value.cells, since the moved-from argument no longer holds the
        // numbers.
        value.cellDimensions.assign(value.cells.size(), {});
        value.isNull = false;
    }

    std::string Equation(const std::string& name) {
        return Written([&](wabDeck& deck) {
            EXPECT_EQ(PelmorOrvia::wabConstraintEquation(Proxy(name), deck), 0);
        });
    }
};

TEST_F(ConstraintEquationTest, SharedModeGivesEveryIndependentNodeTheSameTermUnderEachName) {
    for (const char* neutralName : kNeutralNames) {
        NewHost();
        Nodes();
        // Node 7 appears twice in set 1 but gives one dependent term, written first although a set
        // 2 location precedes it. Nodes 4, 5 and 6 follow in location order, so the count is 1 + 3
        // = 4 and the fourth term starts a new line.
        Object("shared", neutralName, false, {},
               {{2, 4, {}}, {1, 7, {}}, {2, 5, {}}, {1, 7, {}}, {2, 6, {}}});
        LoadModel();
        EXPECT_EQ(Equation("shared"),
                  "*EQUATION\n"
                  "         4\n"
                  "         7,          3, 1.,         4,          2,-0.5,"
                  "         5,          2,-0.5,\n"
                  "         6,          2,-0.5\n")
            << neutralName;
        EXPECT_EQ(PrintedSummary(summary),
                  "+------------+----------+--------+\n"
                  "|    NAME    |   TYPE   | NUMBER |\n"
                  "+------------+----------+--------+\n"
                  "| Constraint |          |      1 |\n"
                  "|            | Equation |      1 |\n"
                  "+------------+----------+--------+\n")
            << neutralName;
    }
}

TEST_F(ConstraintEquationTest, SharedModeWritesUnsetCoefficientsAsBlanks) {
    Object("unset", kNeutralNames[0], false, {}, {{1, 7, {}}, {2, 4, {}}});
    // A blank coefficient keeps its term: the count stays 2 and the commas around the blank
    // remain.
    builder.Value("Independent Coefficient").real = kBlank;
    builder.Value("Dependent Coefficient").real = kBlank;
    LoadModel();
    EXPECT_EQ(Equation("unset"),
              "*EQUATION\n         2\n         7,          3, ,"
              "         4,          2, \n");
}

TEST_F(ConstraintEquationTest, UniqueModeTakesEachNodesOwnDofValues) {
    // Node 4 gives a term for DOF 1 only, as zero and unset values are both left out, and node 5
    // gives one for DOF 6. The shared component 2 and coefficient -0.5 do not appear.
    Object("own", kNeutralNames[1], true, {"DOF1", "DOF2", "DOF3", "DOF4", "DOF5", "DOF6"},
           {{1, 7, {}},
            {2, 4, {0.5, kBlank, 0.0, kBlank, kBlank, kBlank}},
            {2, 5, {kBlank, kBlank, kBlank, kBlank, kBlank, -2.0}}});
    LoadModel();
    EXPECT_EQ(Equation("own"),
              "*EQUATION\n"
              "         3\n"
              "         7,          3, 1.,         4,          1, 0.5,"
              "         5,          6,-2.\n");
}

TEST_F(ConstraintEquationTest, UniqueModeWithoutDofValuesWritesTheTableForAllNodes) {
    // The distribution has no property named DOF1 to DOF6, so the terms come from the table. Nodes
    // 4 and 5 then appear nowhere, and the table is written once, not once per independent node.
    Object("table", kNeutralNames[2], true, {"Other"}, {{1, 7, {}}, {2, 4, {1.0}}, {2, 5, {2.0}}});
    // Eight columns: the node id, DOFs 1..6, one more that is ignored; a node id with a fraction;
    // a row without a node id is passed over.
    Table(3, 8, {12.75,  0.0,    1.5,    kBlank, 0.0,    0.0,    0.0,  9.0,  //
                 kBlank, 4.0,    4.0,    4.0,    4.0,    4.0,    4.0,  4.0,  //
                 13.0,   kBlank, kBlank, kBlank, kBlank, kBlank, -1.0, 9.0});
    LoadModel();
    EXPECT_EQ(Equation("table"),
              "*EQUATION\n"
              "         3\n"
              "         7,          3, 1.,        12,          2, 1.5,"
              "        13,          6,-1.\n");
}

TEST_F(ConstraintEquationTest, ATableOfFewerColumnsGivesOnlyItsDofs) {
    Object("narrow", kNeutralNames[0], true, {}, {{1, 7, {}}, {2, 4, {}}});
    // Three columns hold the node id and DOFs 1 and 2, so node 4 gets two terms and the count is
    // 3.
    Table(1, 3, {4.0, 0.25, 0.5});
    LoadModel();
    EXPECT_EQ(Equation("narrow"),
              "*EQUATION\n"
              "         3\n"
              "         7,          3, 1.,         4,          1, 0.25,"
              "         4,          2, 0.5\n");
}

TEST_F(ConstraintEquationTest, WithoutDependentOrIndependentNodesNothingIsWritten) {
    Object("no locations", kNeutralNames[0], false, {}, {});
    Object("no independents", kNeutralNames[0], false, {}, {{1, 7, {}}});
    Object("no dependent", kNeutralNames[0], false, {}, {{2, 4, {}}});
    LoadModel();
    for (const char* name : {"no locations", "no independents", "no dependent"}) {
        EXPECT_EQ(Equation(name), "") << name;
    }
    // An object that writes nothing must not be counted in the summary either.
    EXPECT_EQ(PrintedSummary(summary).find("Constraint"), std::string::npos);
}

// A component number the solvers have no degree of freedom for (the host's integer as it comes)
// leaves the equation out, named, rather than writing another one.
TEST_F(ConstraintEquationTest, AComponentNumberThatIsNoDofLeavesTheEquationOutNamed) {
    // Components 6 and 11 are accepted, while 7 and 12 just above them are refused, as are 0, -1
    // and the largest int.
    const struct {
        const char* property;
        int component;
        bool written;
    } cases[] = {
        {"Dependent Component Number", 2147483647, false},
        {"Dependent Component Number", 0, false},
        {"Dependent Component Number", 7, false},
        {"Independent Component Number", -1, false},
        {"Independent Component Number", 12, false},
        {"Independent Component Number", 11, true},
        {"Dependent Component Number", 6, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.property) + " " + std::to_string(c.component));
        // Proxy returns the first object with a matching name, so each case needs a host that
        // holds just its own "eq".
        NewHost();
        Nodes();
        Object("eq", kNeutralNames[0], false, {}, {{2, 4, {}}, {1, 7, {}}});
        builder.Set(c.property, c.component);
        LoadModel();
        const std::string written = Equation("eq");
        EXPECT_EQ(written.empty(), !c.written) << written;
        EXPECT_EQ(skipped.size(), c.written ? 0u : 1u);
        // EXPECT_EQ does not stop the test, so the check for empty keeps front() from being called
        // on an empty vector.
        if (!c.written && !skipped.empty()) {
            EXPECT_EQ(skipped.front().name, "eq");
        }
        if (c.written) {
            // Neither 6 nor 11 occurs in the node ids, count or coefficients of this equation, so
            // finding the digits shows that the component was written.
            EXPECT_NE(written.find(std::to_string(c.component)), std::string::npos) << written;
        }
    }
}

TEST_F(ConstraintEquationTest, BadTargetSetsAndSecondDependentsThrowBeforeWriting) {
    // The wrong entry may come after good ones, yet the deck must stay empty, so all locations
    // have to be checked before the first line is written. A second dependent node counts only if
    // it differs: 7 and 8 throw, while 7 twice is accepted in the shared mode test.
    const struct {
        const char* label;
        std::vector<At> locations;
        const char* text;
    } cases[] = {
        {"set 3",
         {{1, 7, {}}, {2, 4, {}}, {3, 5, {}}},
         "Invalid target set id for rotational coupling ( 3 ) "},
        {"set 0", {{0, 7, {}}}, "Invalid target set id for rotational coupling ( 0 ) "},
        {"set -1",
         {{1, 7, {}}, {-1, 5, {}}},
         "Invalid target set id for rotational coupling ( -1 ) "},
        {"two dependents",
         {{1, 7, {}}, {2, 4, {}}, {1, 8, {}}},
         "Manual Coupled DOF has more than one dependent node"},
    };
    for (const auto& c : cases) {
        NewHost();
        Nodes();
        Object("bad", kNeutralNames[0], false, {}, c.locations);
        LoadModel();
        std::string thrown;
        // The exception is caught inside the callback, so Written still reads the summary, closes
        // the deck and returns what had been written.
        const std::string written = Written([&](wabDeck& deck) {
            thrown = ThrownText<PelmorOrvia::Exception>(
                [&] { PelmorOrvia::wabConstraintEquation(Proxy("bad"), deck); });
        });
        EXPECT_EQ(thrown, c.text) << c.label;
        EXPECT_EQ(written, "") << c.label;
        EXPECT_EQ(PrintedSummary(summary).find("Constraint"), std::string::npos) << c.label;
    }
}

}  // namespace
