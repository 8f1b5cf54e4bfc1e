#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LbcDeckFixture.h"
#include "PrintedSummary.h"
#include "export/deck/KeywordSummary.h"
#include "export/lbc/LbcAmplitude.h"
#include "export/lbc/ModelLbcWriters.h"
#include "export/lbc/TemperatureGroups.h"
#include "export/lbc/wabConstraints.h"

namespace {

using PelmorOrvia::wabDeck;

constexpr double kNoValue = -777777.0;

class TemperatureConstraintsTest : public ThermalConstraintTest {
  protected:
    // Nodes 1..40 on a line, a thermal solution.
    void Nodes() {
        HostWithSolution("Thermal");
        for (int id = 1; id <= 40; ++id) {
            builder.Node(id, id, 0, 0);
        }
    }

    // A temperature constraint of the type on the nodes with their temperatures.
    void Temperatures(const std::string& name, const std::string& type,
                      const std::vector<std::pair<int, double>>& nodes) {
        builder.StepConstraint(name, type, "*BOUNDARY", "Temperature").Distribute({"Temperature"});
        for (const auto& node : nodes) {
            builder.Location(0, node.first, 0, {node.second});
        }
    }

    void Ramp(const std::string& name) {
        builder.FieldTable(name, {{"t", "Time"}}, {{"a", ""}}, {0, 1, 1, 1});
    }

    // The groups of the step's first constraint with the constraint number 1.
    std::string Groups() {
        return Fragment([&](wabDeck& deck) {
            PelmorOrvia::writeTemperatureGroups(model.get(), "BC_T_Step1", LbcAt(1, 0),
                                                "Temperature", false, 1, deck);
        });
    }

    static std::vector<std::pair<int, double>> Same(int from, int to, double value) {
        std::vector<std::pair<int, double>> nodes;
        for (int id = from; id <= to; ++id) {
            nodes.push_back({id, value});
        }
        return nodes;
    }
};

TEST_F(TemperatureConstraintsTest, OneTemperatureIsOneLineOnTheConstraintSet) {
    Nodes();
    builder.Step("Step 1", "Heat Transfer Step");
    Temperatures("T", "FixedTemperature", Same(1, 40, 100.0));
    LoadModel();
    EXPECT_EQ(Groups(), " BC_T_Step1,         11,         11,  100.\n");
    EXPECT_EQ(PrintedSummary(summary).find("NSET"), std::string::npos);
}

// 20 on six nodes, 30 on two, 40 on five (met out of order): sets 1 and 3, node lines for 30.
TEST_F(TemperatureConstraintsTest, ValuesOfFiveNodesOrMoreShareASet) {
    Nodes();
    builder.Step("Step 1", "Heat Transfer Step");
    std::vector<std::pair<int, double>> nodes = Same(11, 15, 40.0);
    for (const auto& node : Same(1, 6, 20.0)) {
        nodes.push_back(node);
    }
    nodes.push_back({9, 30.0});
    nodes.push_back({8, 30.0});
    Temperatures("T", "FixedTemperature", nodes);
    LoadModel();
    EXPECT_EQ(Groups(), Golden("lbc/temperature_groups.inp"));
    const std::string table = PrintedSummary(summary);
    EXPECT_NE(table.find("| NSET |  -   |      2 |"), std::string::npos) << table;
}

TEST_F(TemperatureConstraintsTest, FourNodesAreLinesAndFiveASet) {
    struct Case {
        int nodes;
        bool set;
    };
    for (const Case& c : {Case{4, false}, Case{5, true}, Case{9, true}}) {
        NewHost();
        Nodes();
        builder.Step("Step 1", "Heat Transfer Step");
        std::vector<std::pair<int, double>> nodes = Same(1, c.nodes, 50.0);
        nodes.push_back({20, 60.0});
        Temperatures("T", "FixedTemperature", nodes);
        LoadModel();
        const std::string text = Groups();
        EXPECT_EQ(text.find("nset_with_temp_1_in_BC_1,         11,") == 0, c.set) << text;
        EXPECT_EQ(text.find("         1,         11,         11,  50.\n") == 0, !c.set) << text;
        EXPECT_NE(text.find("        20,         11,         11,  60.\n"), std::string::npos)
            << text;
    }
}

// The grouping keeps a blank temperature as a value of its own; -0.0 joins 0.0. (The family
// writers leave a constraint with a blank out before it reaches the grouping.)
TEST_F(TemperatureConstraintsTest, ABlankTemperatureIsAValueOfItsOwn) {
    Nodes();
    builder.Step("Step 1", "Heat Transfer Step");
    Temperatures("T", "FixedTemperature", {{1, kNoValue}, {2, 0.0}, {3, -0.0}});
    LoadModel();
    EXPECT_EQ(Groups(),
              "         1,         11,         11,  \n"
              "         2,         11,         11,  0.\n"
              "         3,         11,         11,  0.\n");
}

// Step 2 of each kind over the time table Heat, 1 at time 0 (node factors 2 and 3): the keyword
// line, the data and the amplitude block. The spatial kind never has an amplitude.
TEST_F(TemperatureConstraintsTest, TimeDependentTemperaturesNameTheirAmplitudeAfterOpNew) {
    struct Case {
        const char* type;
        const char* block;
    };
    const Case cases[] = {
        {"FixedTemperature",
         "*BOUNDARY, OP=NEW, AMPLITUDE=Heat\n"
         "         1,         11,         11,  2.\n"
         "         2,         11,         11,  3.\n"
         "*AMPLITUDE, Name=Heat, DEFINITION=TABULAR\n"
         " 0., 1., 1., 1.\n"},
        {"NodeIDTableFixedTemperature",
         "*BOUNDARY, OP=NEW,AMPLITUDE=Heat\n"
         "          1,         11,         11,  2.\n"
         "          2,         11,         11,  3.\n"
         "*AMPLITUDE, Name=Heat, DEFINITION=TABULAR\n"
         " 0., 1., 1., 1.\n"},
        {"FixedSpatialTemperature",
         "*BOUNDARY, OP=NEW\n"
         "         1,         11,         11,  2.\n"
         "         2,         11,         11,  3.\n"},
    };
    for (const Case& c : cases) {
        NewHost();
        Nodes();
        Ramp("Heat");
        builder.Step("Step 1", "Heat Transfer Step").Step("Step 2", "Heat Transfer Step");
        Temperatures("T", c.type, {{1, 2.0}, {2, 3.0}});
        builder.SetField("Temperature", "Heat");
        LocationTable("T", 0, "Heat");
        LoadModel();
        EXPECT_EQ(Block(History(2, 2)), c.block) << c.type;
        EXPECT_EQ(count, 1) << c.type;
    }
}

// Constant temperatures in step 1: the set line, or one line per node for the node table. A
// node without a temperature leaves its constraint out, named (a blank holds it at 0 degrees).
TEST_F(TemperatureConstraintsTest, ConstantTemperaturesInTheFirstStep) {
    Nodes();
    builder.Step("Step 1", "Heat Transfer Step");
    Temperatures("Hot", "FixedTemperature", Same(1, 3, 80.0));
    Temperatures("Table", "NodeIDTableFixedTemperature", {{4, 10.0}, {5, 12.5}});
    Temperatures("Blank", "NodeIDTableFixedTemperature", {{4, 10.0}, {5, kNoValue}});
    LoadModel();
    EXPECT_EQ(History(1, 1), Golden("lbc/temperature_history.inp"));
    EXPECT_EQ(count, 2);
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_EQ(skipped[0].name, "Blank");
}

// A temperature held on elements is held at their nodes (never at the nodes that have the
// elements' ids): two shells side by side, elements 1 (nodes 1 2 12 11) and 2 (nodes 2 3 13 12),
// at 20 and 30. "FixedTemperature" groups them by value, each node once with its first element's
// value; "NodeIDTableFixedTemperature" writes a line per node. One value for all names the
// constraint set, which is the node set of the elements' nodes.
TEST_F(TemperatureConstraintsTest, TemperaturesOnElementsAreHeldAtTheirNodes) {
    struct Case {
        const char* hostType;
        std::vector<double> values;
        const char* block;
    };
    const Case cases[] = {
        {"FixedTemperature",
         {20, 30},
         "*BOUNDARY\n"
         "         1,         11,         11,  20.\n"
         "         2,         11,         11,  20.\n"
         "        11,         11,         11,  20.\n"
         "        12,         11,         11,  20.\n"
         "         3,         11,         11,  30.\n"
         "        13,         11,         11,  30.\n"},
        {"FixedTemperature", {20, 20}, "*BOUNDARY\n BC_Held_Step1,         11,         11,  20.\n"},
        {"NodeIDTableFixedTemperature",
         {20, 30},
         "*BOUNDARY\n"
         "          1,         11,         11,  20.\n"
         "          2,         11,         11,  20.\n"
         "         11,         11,         11,  20.\n"
         "         12,         11,         11,  20.\n"
         "          3,         11,         11,  30.\n"
         "         13,         11,         11,  30.\n"},
    };
    for (const Case& c : cases) {
        NewHost();
        Nodes();
        builder.MeshCollector("Plates", "Shell Collector")
            .ElementCollector("Plate", "DS4", "Quad4")
            .Element(1, {1, 2, 12, 11})
            .Element(2, {2, 3, 13, 12});
        builder.Step("Step 1", "Heat Transfer Step")
            .StepConstraint("Held", c.hostType, "*BOUNDARY", "Temperature")
            .Distribute({"Temperature"})
            .Location(1, 1, 0, {c.values[0]})
            .Location(1, 2, 0, {c.values[1]});
        LoadModel();
        EXPECT_EQ(Block(History(1, 1)), c.block) << c.hostType;
        const std::string modelData = Fragment(
            [&](wabDeck& deck) { PelmorOrvia::wabModelConstraints(1, model.get(), deck); });
        EXPECT_EQ(modelData,
                  "*NSET, NSET=BC_Held_Step1\n"
                  "         1,         2,        11,        12,         3,        13,\n"
                  "**% Number of Total Constraints =          1\n")
            << c.hostType;
        model.reset();
    }
}

}  // namespace
