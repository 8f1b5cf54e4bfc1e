#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoadFamilyFixture.h"
#include "export/lbc/LoadFamilies.h"

namespace {

using PelmorOrvia::writeTemperatureLoad;

// Two bricks side by side: element 1 on nodes 1-8, element 2 on nodes 2, 9, 10, 3, 6, 11, 12, 7.
// "Ramp" is a time table (t 0, 1; a 1, 2).
class TemperatureLoadsTest : public LoadFamilyTest {
  protected:
    void Bricks(int steps) {
        NewHost();
        HostWithSolution("Thermal");
        const double corners[12][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                       {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1},
                                       {2, 0, 0}, {2, 1, 0}, {2, 0, 1}, {2, 1, 1}};
        for (int id = 1; id <= 12; ++id) {
            builder.Node(id, corners[id - 1][0], corners[id - 1][1], corners[id - 1][2]);
        }
        builder.MeshCollector("solids", "Solid").ElementCollector("bricks", "DC3D8");
        builder.Element(1, {1, 2, 3, 4, 5, 6, 7, 8}).Element(2, {2, 9, 10, 3, 6, 11, 12, 7});
        builder.FieldTable("Ramp", {{"t", "Time"}}, {{"a", ""}}, {0, 1, 1, 2});
        AddSteps(steps);
    }
};

TEST_F(TemperatureLoadsTest, OneLinePerNodeAndOpNewAfterTheFirstStep) {
    for (const char* type : {"tempLoad", "NodeIDTableTempLoad", "tempSpatialLoad"}) {
        Bricks(0);
        builder.Step("Step 1", kGeneral);
        Load(type, "*TEMPERATURE", {"temperature"}, {{0, 5, 0, {100}}, {0, 7, 0, {-20.5}}}, "T");
        builder.Step("Step 2", kGeneral);
        AlsoIn("Step 2", "T");
        const std::string lines = "          5,  100.\n          7, -20.5\n";
        EXPECT_EQ(Written(writeTemperatureLoad, 2), "*TEMPERATURE, OP=NEW\n" + lines) << type;
        EXPECT_EQ(answer, PelmorOrvia::kLoadCounted);
        EXPECT_EQ(Written(writeTemperatureLoad, 1), "*TEMPERATURE\n" + lines) << type;
    }
}

// A temperature on elements or faces is a temperature at their nodes (never at the node that has
// the element's id): each location's nodes in ascending id, a node an element or face gave before
// not again; a node location gives its node as it stands. Element 2 shares nodes 2, 3, 6 and 7
// with element 1; face 1 of element 1 is its top, nodes 5 to 8.
TEST_F(TemperatureLoadsTest, ATemperatureOnElementsOrFacesIsOneAtTheirNodes) {
    struct Case {
        const char* label;
        std::vector<At> locations;
        const char* lines;
    };
    const Case cases[] = {
        {"two elements",
         {{1, 1, 0, {10}}, {1, 2, 0, {20}}},
         "          1,  10.\n          2,  10.\n          3,  10.\n          4,  10.\n"
         "          5,  10.\n          6,  10.\n          7,  10.\n          8,  10.\n"
         "          9,  20.\n         10,  20.\n         11,  20.\n         12,  20.\n"},
        {"a face",
         {{2, 1, 1, {30}}},
         "          5,  30.\n          6,  30.\n          7,  30.\n          8,  30.\n"},
        {"a face and a node of it",
         {{2, 1, 1, {40}}, {0, 6, 0, {50}}},
         "          5,  40.\n          6,  40.\n          7,  40.\n          8,  40.\n"
         "          6,  50.\n"},
    };
    for (const Case& c : cases) {
        Bricks(1);
        Load("tempLoad", "*TEMPERATURE", {"temperature"}, c.locations);
        EXPECT_EQ(Written(writeTemperatureLoad, 1), std::string("*TEMPERATURE\n") + c.lines)
            << c.label;
        EXPECT_EQ(answer, PelmorOrvia::kLoadCounted);
        EXPECT_TRUE(skipped.empty()) << c.label;
        model.reset();
    }
}

// An element the model lacks gives no node: its location is left out and named, so the export
// does not answer a whole deck; the other locations are written.
TEST_F(TemperatureLoadsTest, AnElementTheModelLacksIsNamed) {
    Bricks(1);
    Load("tempLoad", "*TEMPERATURE", {"temperature"}, {{1, 99, 0, {10}}, {0, 4, 0, {20}}});
    EXPECT_EQ(Written(writeTemperatureLoad, 1), "*TEMPERATURE\n          4,  20.\n");
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_EQ(skipped[0].name, "99");
}

// The table's scale factors as values, the amplitude named on the keyword line and after the data.
TEST_F(TemperatureLoadsTest, ATimedTemperatureWritesScaleFactorsAndItsAmplitude) {
    Bricks(1);
    Load("tempLoad", "*TEMPERATURE", {"temperature"}, {{0, 5, 0, {3}}, {0, 6, 0, {4}}});
    Timed(0, "Ramp");
    EXPECT_EQ(Written(writeTemperatureLoad, 1),
              "*TEMPERATURE, AMPLITUDE=Ramp\n"
              "          5,  3.\n"
              "          6,  4.\n"
              "*AMPLITUDE, Name=Ramp, DEFINITION=TABULAR\n"
              " 0., 1., 1., 2.\n");
}

// Node 9 lies outside a subset of element 1: logged and left out; with no node left the keyword
// line stays. A node without a temperature leaves the whole load out, named (a blank field
// would read as 0 degrees).
TEST_F(TemperatureLoadsTest, NodesOutsideTheSubsetAreLeftOutTheKeywordStays) {
    Bricks(1);
    Load("tempLoad", "*TEMPERATURE", {"temperature"}, {{0, 9, 0, {100}}, {0, 2, 0, {50}}});
    Load("tempLoad", "*TEMPERATURE", {"temperature"}, {{0, 10, 0, {100}}}, "Outside");
    Load("tempLoad", "*TEMPERATURE", {"temperature"}, {{0, 1, 0, {100}}, {0, 2, 0, {}}}, "Blank");
    LoadSubset({1});
    EXPECT_EQ(Written(writeTemperatureLoad, 1), "*TEMPERATURE\n          2,  50.\n");
    EXPECT_NE(logged.str().find("      Node 9\n is not in the subset export."), std::string::npos);
    EXPECT_EQ(Written(writeTemperatureLoad, 1, 1), "*TEMPERATURE\n");
    EXPECT_EQ(Written(writeTemperatureLoad, 1, 2), "");
    EXPECT_EQ(answer, PelmorOrvia::kLoadNotCounted);
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_EQ(skipped[0].name, "Blank");
}

}  // namespace
