#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "CcxRun.h"
#include "LbcDeckFixture.h"
#include "export/deck/DeckNumbers.h"
#include "export/lbc/LbcAmplitude.h"
#include "export/lbc/LoadFamilies.h"
#include "export/lbc/ModelLbcWriters.h"
#include "export/lbc/wabLoads.h"
#include "memhost/LbcDistribution.h"
#include "memhost/samples/Cantilever.h"

namespace {

using PelmorOrvia::LoadStep;
using PelmorOrvia::wabDeck;

struct At {
    int node;
    std::vector<double> values;
    std::array<double, 3> direction;
};

// Nodes 1-8 of a unit brick; "Ramp" is a time table (t 0, 1; a 1, 2), "F3" a time
// table of three columns with values in its second only. Each test adds one load to the last of
// the steps up to the one given and writes it with the force writer, as in that step.
class ForceLoadsTest : public LbcDeckTest {
  protected:
    void Brick() {
        NewHost();
        HostWithSolution();
        const double corners[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                      {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
        for (int id = 1; id <= 8; ++id) {
            builder.Node(id, corners[id - 1][0], corners[id - 1][1], corners[id - 1][2]);
        }
        builder.MeshCollector("Solid(1)", "Solid Collector")
            .ElementCollector("Solid(1)", "C3D8", "Brick8")
            .Element(1, {1, 2, 3, 4, 5, 6, 7, 8});
        builder.FieldTable("Ramp", {{"t", "Time"}}, {{"a", ""}}, {0, 1, 1, 2})
            .FieldTable("F3", {{"t", "Time"}}, {{"x", ""}, {"y", ""}, {"z", ""}},
                        {0, 0, 1, 0, 1, 0, 2, 0});
    }

    // A load of that host type in the step (the others empty), its locations given.
    Memhost::HostBuilder& Load(int stepNumber, const std::string& hostType,
                               const std::vector<std::string>& properties,
                               const std::vector<At>& locations) {
        for (int number = 1; number <= stepNumber; ++number) {
            builder.Step("Step " + std::to_string(number), kGeneral);
        }
        builder.Load("Load", hostType, "*CLOAD", "Force");
        loadKey = builder.Current();
        builder.Distribute(properties);
        for (const At& at : locations) {
            builder.Location(0, at.node, 0, at.values, at.direction);
        }
        return builder;
    }

    // The property at that index is given by the table at every location.
    void Timed(int property, const std::string& table) {
        for (auto& location : db->Entity(loadKey).distribution->locations) {
            location.tables.resize(location.values.size(), 0);
            location.tables[property] = builder.Find(EntityKind::FieldTable, table);
        }
    }

    // What the force writer writes for the load, and its answer.
    std::string Written(int stepNumber) {
        if (!model) {
            LoadModel();
        }
        return Fragment([&](wabDeck& deck) {
            const LoadStep step{0, model.get(), StepAt(stepNumber), deck, 1, stepNumber, false};
            const auto load = LbcAt(stepNumber, 0);
            answer = PelmorOrvia::writeForceLoad(step, RowOf(load.GetNeutralName()), load,
                                                 load.GetDistributedLbc());
        });
    }

    static std::string FirstLine(const std::string& text) {
        return text.substr(0, text.find('\n'));
    }

    Memhost::Key loadKey = 0;
    PelmorOrvia::LoadCount answer = PelmorOrvia::kLoadNotCounted;
};

// Only "Fy" depends on time: the x block, the y block with its amplitude right after it, the z
// block, all as in a later step.
TEST_F(ForceLoadsTest, ComponentsSplitIntoBlocksWhenOneDependsOnTime) {
    Brick();
    Load(2, "ComponentForce", {"Fx", "Fy", "Fz"}, {{1, {1, 3, 4}, {}}, {2, {2, 3, 0}, {}}});
    Timed(1, "Ramp");
    EXPECT_EQ(Written(2), Golden("lbc/component_force_split.inp"));
    EXPECT_EQ(answer, PelmorOrvia::kLoadCounted);
}

// The field's magnitude depends on time; its table has values in the second column only: one
// block over the y scale factors, and that column as the amplitude, named by its table.
TEST_F(ForceLoadsTest, AFieldWritesOneBlockPerColumnOfItsMagnitudeTable) {
    Brick();
    Load(1, "ComponentForceField", {"Fx", "Fy", "Fz", "CartesianMagnitude"},
         {{5, {1, 3, 1, 1}, {}}, {6, {1, 0, 1, 1}, {}}});
    Timed(3, "F3");
    EXPECT_EQ(Written(1), Golden("lbc/component_field_y.inp"));
}

// "F3" has values in column 2 only; a zero y scale factor at the first location writes no block.
TEST_F(ForceLoadsTest, AFieldComponentWithoutScaleFactorWritesNoBlock) {
    Brick();
    Load(1, "ComponentMomentField", {"Mx", "My", "Mz", "CartesianMagnitude"},
         {{5, {1, 0, 1, 1}, {}}, {6, {1, 3, 1, 1}, {}}});
    Timed(3, "F3");
    EXPECT_EQ(Written(1), "");
}

TEST_F(ForceLoadsTest, TheKeywordLineIsSpelledByTheType) {
    struct Case {
        const char* hostType;
        std::vector<std::string> properties;
        int timedProperty;  // -1: none
        int step;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"magnitudeDirectionForce", {"TotalForce"}, 0, 2, "*CLOAD, AMPLITUDE=Ramp, OP=NEW"},
        {"NormalForce", {"TotalForce"}, 0, 1, "*CLOAD, AMPLITUDE=Ramp"},
        {"magnitudeDirectionMoment", {"TotalMoment"}, 0, 2, "*CLOAD, AMPLITUDE=Ramp,OP=NEW"},
        {"NormalMoment", {"TotalMoment"}, 0, 3, "*CLOAD, AMPLITUDE=Ramp,OP=NEW"},
        {"NormalMoment", {"TotalMoment"}, -1, 2, "*CLOAD, OP=NEW"},
        {"ComponentForceField", {"Fx", "Fy", "Fz", "CartesianMagnitude"}, -1, 2, "*CLOAD,OP=NEW"},
        {"ComponentMomentField", {"Mx", "My", "Mz", "CartesianMagnitude"}, -1, 2, "*CLOAD, OP=NEW"},
        {"ComponentMomentField",
         {"Mx", "My", "Mz", "CartesianMagnitude"},
         3,
         2,
         "*CLOAD, AMPLITUDE=F3, OP=NEW"},
        {"NodeIDTableForce", {"ScalingForce"}, 0, 3, "*CLOAD, OP=NEW,AMPLITUDE=Ramp"},
        {"NodeIDTableMoment", {"ScalingMoment"}, 0, 1, "*CLOAD,AMPLITUDE=Ramp"},
        {"NodeIDTableMoment", {"ScalingMoment"}, -1, 2, "*CLOAD, OP=NEW"},
        {"bearingForce", {"TotalForce"}, 0, 2, "*CLOAD, AMPLITUDE=Ramp, OP=NEW"},
        {"torqueForce", {"TotalForce"}, -1, 2, "*CLOAD, OP=NEW"},
    };
    for (const Case& c : cases) {
        Brick();
        Load(c.step, c.hostType, c.properties, {{1, {1, 1, 1, 1}, {1, 0, 0}}});
        if (c.timedProperty >= 0) {
            Timed(c.timedProperty, c.timedProperty == 3 ? "F3" : "Ramp");
        }
        const std::string text = Written(c.step);
        EXPECT_EQ(FirstLine(text), c.expected) << c.hostType << "\n" << text;
        EXPECT_EQ(answer, PelmorOrvia::kLoadCounted) << c.hostType;
    }
}

// Node-table lines: value times direction; a zero value writes nothing; moments on DOF 4-6; a
// time-dependent value is the scale factor, the amplitude follows.
TEST_F(ForceLoadsTest, NodeTableTypesWriteTheirOwnLines) {
    Brick();
    Load(1, "NodeIDTableForce", {"ScalingForce"}, {{1, {5}, {0, 0, 1}}, {2, {0}, {1, 0, 0}}});
    EXPECT_EQ(Written(1), "*CLOAD\n          1, 3,  5.\n");

    Brick();
    Load(1, "NodeIDTableMoment", {"ScalingMoment"}, {{3, {-2}, {0, 1, 0}}});
    Timed(0, "Ramp");
    model.reset();
    EXPECT_EQ(Written(1),
              "*CLOAD,AMPLITUDE=Ramp\n          3, 5, -2.\n"
              "*AMPLITUDE, Name=Ramp, DEFINITION=TABULAR\n"
              " 0., 1., 1., 2.\n");
}

// Magnitude along the direction, as the value or, time-dependent, as the scale factor.
TEST_F(ForceLoadsTest, AMagnitudeAlongADirectionTakesItsAmplitudeAfterTheBlock) {
    Brick();
    Load(2, "magnitudeDirectionMoment", {"TotalMoment"}, {{4, {3}, {0, 0, 2}}});
    Timed(0, "Ramp");
    EXPECT_EQ(Written(2),
              "*CLOAD, AMPLITUDE=Ramp,OP=NEW\n          4, 6,  3.\n"
              "*AMPLITUDE, Name=Ramp, DEFINITION=TABULAR\n"
              " 0., 1., 1., 2.\n");
}

// Without a third component the third block is its keyword line alone.
TEST_F(ForceLoadsTest, AnAxisymmetricForceEndsWithABareKeywordLine) {
    Brick();
    Load(1, "AxiXYComponentForce", {"Fx", "Fy", "Fz"}, {{1, {2, 3, 9}, {}}});
    Timed(0, "Ramp");
    EXPECT_EQ(Written(1),
              "*CLOAD, AMPLITUDE=Ramp\n          1, 1,  2.\n"
              "*AMPLITUDE, Name=Ramp, DEFINITION=TABULAR\n"
              " 0., 1., 1., 2.\n"
              "*CLOAD\n          1, 2,  3.\n*CLOAD\n");
}

// The components read by "CSYSOption": x, y, z of the system (2 cylindrical, 3 spherical); edge
// and face loads keep theirs.
TEST_F(ForceLoadsTest, TheCoordinateSystemOptionChoosesTheComponents) {
    struct Case {
        const char* hostType;
        int option;  // 0: none
        const char* expected;
    };
    const std::vector<std::string> properties = {"Fx", "Fy", "Fz", "Fr", "Ft", "Fp", "Fs",
                                                 "Fn", "Mx", "My", "Mz", "Mr", "Mt", "Mp"};
    const std::vector<double> values = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6};
    const std::vector<Case> cases = {
        {"ComponentForce", 0, "1, 2, 3"},  {"ComponentForce", 1, "1, 2, 3"},
        {"ComponentForce", 2, "4, 5, 3"},  {"ComponentForce", 3, "4, 5, 6"},
        {"ComponentMoment", 2, "4, 5, 3"}, {"ComponentMoment", 3, "4, 5, 6"},
        {"EdgeFaceForce", 3, "5, 7, 8"},
    };
    for (const Case& c : cases) {
        Brick();
        auto& load = Load(1, c.hostType, properties, {{1, values, {1, 0, 0}}});
        if (c.option != 0) {
            load.Set("CSYSOption", c.option);
        }
        // Along x: the line on DOF 1 or 4 carries the length of the three components read.
        std::istringstream read(c.expected);
        double length = 0;
        for (std::string part; std::getline(read, part, ',');) {
            length += std::atof(part.c_str()) * std::atof(part.c_str());
        }
        const std::string text = Written(1);
        char buffer[PelmorOrvia::kRealRoom];
        const char* last = PelmorOrvia::FormatReal(buffer, std::sqrt(length));
        EXPECT_NE(text.find(std::string(buffer, static_cast<std::size_t>(last - buffer)) + "\n"),
                  std::string::npos)
            << c.hostType << " " << c.option << "\n"
            << text;
    }
}

TEST_F(ForceLoadsTest, AnUnknownTypeWritesNothingAndDoesNotCount) {
    Brick();
    Load(1, "ComponentForceX", {"Fx"}, {{1, {1}, {}}});
    EXPECT_EQ(Written(1), "");
    EXPECT_EQ(answer, PelmorOrvia::kLoadNotCounted);
}

// A force or moment on an element, a face or an edge is a total over the place, which the deck's
// node lines do not divide: the load is written not at all (no keyword line, never a line at node
// 1 for element 1) and named as left out, whatever its pattern, and a node location beside it does
// not bring it back.
TEST_F(ForceLoadsTest, ALoadOnAnElementFaceOrEdgeIsNamedAndWritesNothing) {
    struct Case {
        const char* hostType;
        std::vector<std::string> properties;
    };
    const Case types[] = {
        {"magnitudeDirectionForce", {"TotalForce"}},
        {"magnitudeDirectionMoment", {"TotalMoment"}},
        {"ComponentForce", {"Fx", "Fy", "Fz"}},
        {"AxiXYComponentForce", {"Fx", "Fy"}},
        {"ComponentMoment", {"Mx", "My", "Mz"}},
        {"EdgeFaceForce", {"Ft", "Fs", "Fn"}},
        {"ComponentForceField", {"Fx", "Fy", "Fz", "CartesianMagnitude"}},
        {"NodeIDTableForce", {"ScalingForce"}},
        {"bearingForce", {"TotalForce"}},
    };
    const struct {
        const char* what;
        int type;
        int sub;
        bool withNode;
    } places[] = {
        {"element", 1, 0, false},
        {"face", 2, 5, false},
        {"edge", 3, 0, false},
        {"element beside a node", 1, 0, true},
    };
    for (const Case& c : types) {
        for (const auto& place : places) {
            Brick();
            const std::vector<double> values(c.properties.size(), 3.0);
            Load(1, c.hostType, c.properties,
                 place.withNode ? std::vector<At>{{7, values, {0, 0, 1}}} : std::vector<At>{});
            builder.Location(place.type, 1, place.sub, values, {0, 0, 1});
            const std::string text = Written(1);
            EXPECT_EQ(text, "") << c.hostType << " on " << place.what;
            EXPECT_EQ(answer, PelmorOrvia::kLoadNotCounted) << c.hostType << " on " << place.what;
            ASSERT_EQ(skipped.size(), 1u) << c.hostType << " on " << place.what;
            EXPECT_EQ(skipped[0].kind, "load");
            EXPECT_EQ(skipped[0].name, "Load");
        }
    }
}

TEST_F(ForceLoadsTest, TheCantileverTipForceIsNineLinesThatSumToTheForce) {
    db = Memhost::Samples::BuildCantilever();
    master = std::make_unique<Memhost::MemMaster>(db);
    LoadModel();
    ASSERT_EQ(WriteDeck("cantilever.inp"), 0);
    const std::string deck = Deck("cantilever.inp");
    const std::size_t block = deck.find("*CLOAD\n");
    ASSERT_NE(block, std::string::npos) << deck;
    std::istringstream lines(deck.substr(block + 7));
    int count = 0;
    double sum = 0;
    for (std::string line; std::getline(lines, line) && line[0] == ' ';) {
        int node = 0;
        int dof = 0;
        double value = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), " %d, %d, %lf", &node, &dof, &value), 3) << line;
        EXPECT_EQ(node % 11, 0) << line;  // the tip nodes are 11, 22, ... 99
        EXPECT_EQ(dof, 3) << line;
        sum += value;
        ++count;
    }
    EXPECT_EQ(count, 9);
    EXPECT_NEAR(sum, -1.0e6, 1.0);  // seven digits a line
}

}  // namespace

// CalculiX reads the force blocks in a brick deck written around them: step 1 a component force
// with one time-dependent component (its amplitude inside the step), step 2 a node-table force
// with ", OP=NEW,AMPLITUDE=" and a field force with ",OP=NEW".
TEST_F(ForceLoadsTest, CcxRunsTheForceBlocks) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    Brick();
    Load(1, "ComponentForce", {"Fx", "Fy", "Fz"}, {{7, {1, 3, 4}, {}}, {8, {2, 3, 0}, {}}});
    Timed(1, "Ramp");
    builder.Step("Step 2", kGeneral)
        .Load("Table", "NodeIDTableForce", "*CLOAD", "Force")
        .Distribute({"ScalingForce"})
        .Location(0, 6, 0, {5}, {0, 0, 1});
    db->Entity(builder.Current()).distribution->locations[0].tables = {
        builder.Find(EntityKind::FieldTable, "Ramp")};
    builder.Load("Field", "ComponentForceField", "*CLOAD", "Force")
        .Distribute({"Fx", "Fy", "Fz", "CartesianMagnitude"})
        .Location(0, 5, 0, {1, 2, 0, 1});
    LoadModel();
    Fragment(
        [&](wabDeck& deck) {
            deck.writeText(
                "*HEADING\nforces\n*NODE, NSET=NALL\n1, 0., 0., 0.\n2, 1., 0., 0.\n"
                "3, 1., 1., 0.\n4, 0., 1., 0.\n5, 0., 0., 1.\n6, 1., 0., 1.\n7, 1., 1., 1.\n"
                "8, 0., 1., 1.\n*ELEMENT, TYPE=C3D8, ELSET=EALL\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
                "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
                "*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL\n*BOUNDARY\n1, 1, 3\n2, 1, 3\n"
                "3, 1, 3\n4, 1, 3\n");
            for (int number = 1; number <= 2; ++number) {
                deck.writeText("*STEP\n*STATIC\n");
                EXPECT_EQ(PelmorOrvia::wabLoads(0, model.get(), StepAt(number), deck,
                                                PelmorOrvia::kHistoryPass, number, false),
                          number);
                deck.writeText("*NODE PRINT, NSET=NALL\nU\n*END STEP\n");
            }
        },
        "forces.inp");
    const std::string deck = Deck("forces.inp");
    // Step 2 starts the keyword over once; the table is the same curve, written once.
    ASSERT_NE(deck.find("*CLOAD, OP=NEW,AMPLITUDE=Ramp\n"), std::string::npos) << deck;
    ASSERT_EQ(deck.find("*AMPLITUDE"), deck.rfind("*AMPLITUDE")) << deck;
    ASSERT_EQ(deck.find("OP=NEW"), deck.rfind("OP=NEW")) << deck;
    const std::string output = CcxRun::RunCcx(folder, "forces");
    EXPECT_NE(output.find("Job finished"), std::string::npos) << output;
    EXPECT_EQ(output.find("*ERROR"), std::string::npos) << output;
    EXPECT_EQ(output.find("cannot be inter"), std::string::npos) << output;
}
