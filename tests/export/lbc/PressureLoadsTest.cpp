/*
 * Checks the text a pressure load puts in the solver deck against exact expected strings, together
 * with its log lines, its counted answer and the list of skipped loads. Most tests run in one
 * order: Mesh builds the host model, Load adds one load to a step, and Pressure runs
 * writePressureLoad and returns the text. The side results are then read from the fixture's
 * answer, logged and skipped. The stop test calls the writer directly to catch its exception, and
 * two others go through wabLoads, because their rules only show across a step or in a whole
 * export.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "DistributedLoadFixture.h"
#include "export/deck/SkippedItems.h"
#include "export/history/wabSolHisData.h"
#include "export/lbc/LbcWriterStop.h"
#include "export/lbc/LoadFamilies.h"
#include "export/lbc/wabLoads.h"

namespace {

using PelmorOrvia::wabDeck;

// One element of each kind the pressure writer tells apart, nodes 1-10:
//   1 C3D10   2 GK3D8 (gasket)   3 C3D8   4 SC8R   5 CAX4   6 CAX4 collapsed (last node 0)
//   7 B31     8 S4R
class PressureLoadsTest : public DistributedLoadTest {
  protected:
    // The elements share nodes and overlap, which does no harm because the expected text holds
    // ids, labels and values but no coordinates. The tests with a table of cases call this at the
    // start of each pass, so one case's load does not carry over into the next.
    void Mesh(const std::string& analysisType = "Structural") {
        Host(analysisType);
        Nodes(10);
        builder.MeshCollector("Mixed", "Solid Collector")
            .ElementCollector("Tets", "C3D10")
            .Element(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10})
            .ElementCollector("Gaskets", "GK3D8")
            .Element(2, {1, 2, 3, 4, 5, 6, 7, 8})
            .ElementCollector("Bricks", "C3D8")
            .Element(3, {1, 2, 3, 4, 5, 6, 7, 8})
            .ElementCollector("Continuum shells", "SC8R")
            .Element(4, {1, 2, 3, 4, 5, 6, 7, 8})
            .ElementCollector("Axisymmetric", "CAX4")
            .Element(5, {1, 2, 3, 4})
            .Element(6, {1, 2, 3, 0})
            .ElementCollector("Beams", "B31")
            .Element(7, {1, 2})
            .ElementCollector("Shells", "S4R")
            .Element(8, {1, 2, 3, 4});
    }

    // Runs the pressure writer on the given step and returns the text it wrote. The writer's
    // return value lands in answer, so read answer after this call and before the next one. The
    // defaults mean step 1 with no element turned.
    std::string Pressure(int stepNumber = 1, const std::set<int>& turned = {}) {
        return Written(PelmorOrvia::writePressureLoad, stepNumber, turned);
    }
};

// Each type and element kind: the keyword line, the data lines and sets, and what is logged.
TEST_F(PressureLoadsTest, EachTypeWritesItsLabelsByTheElementFamily) {
    struct Case {
        const char* what;
        const char* hostType;
        std::vector<std::string> properties;
        // Each location is its type, the entity id, an index from 0 and the values in the order of
        // properties. The types used here are 0 node, 1 element, 2 element face and 3 element
        // edge, so {2, 1, 2, {5}} is the third face of element 1 with value 5, written as P3.
        std::vector<At> locations;
        // Four nodes read backwards are 4 3 2 1, which makes the edge between nodes 1 and 2 the
        // third one: index 0 gives P3 and index 2 gives P1. Three nodes read backwards are 3 2 1,
        // where the edge between 3 and 1 still closes the loop, so index 2 stays P3.
        std::set<int> turned;  // elements written with reversed node order
        const char* expected;
        const char* log;  // one line expected in the log, or ""
    };
    // Sets are named LBC_, the load's name and a running number. Whole-element loads are numbered
    // by rising value: element 8 with 2 is listed before element 5 with 1, yet LBC_Load_1 holds
    // element 5. Face and edge loads keep the order of their locations, and a dropped face uses up
    // no number. The spatial, hydrostatic, centrifugal and beam face loads name the element in the
    // data line and need no set; the edge loads have sets in both variants.
    const std::vector<Case> cases = {
        {"tetra faces 0 and 2 are P1 and P3",
         "2D3DFaceNormalPressure",
         {"TotalPressure"},
         {{2, 1, 0, {5}}, {2, 1, 2, {5}}},
         {},
         "*DLOAD\nLBC_Load_1,  P1,  5.\nLBC_Load_2,  P3,  5.\n"
         "*ELSET, ELSET=LBC_Load_1\n         1\n*ELSET, ELSET=LBC_Load_2\n         1\n",
         ""},
        {"gaskets keep the keyword line only",
         "2D3DFaceNormalPressure",
         {"TotalPressure"},
         {{2, 2, 0, {5}}, {2, 2, 1, {5}}},
         {},
         "*DLOAD\n",
         "              No element based load for gasket elements."},
        {"continuum shells are solids for the face pressure, written turned over (host face 6 "
         "is the solver's P3)",
         "2D3DFaceNormalPressure",
         {"TotalPressure"},
         {{2, 4, 5, {1.5}}},
         {},
         "*DLOAD\nLBC_Load_1,  P3,  1.5\n*ELSET, ELSET=LBC_Load_1\n         4\n",
         ""},
        {"shells take value sets",
         "2D3DFaceNormalPressure",
         {"TotalPressure"},
         {{1, 8, 0, {2}}, {1, 5, 0, {1}}},
         {},
         "*DLOAD\nLBC_Load_1,  P, 1.\nLBC_Load_2,  P, 2.\n"
         "*ELSET, ELSET=LBC_Load_1\n         5\n*ELSET, ELSET=LBC_Load_2\n         8\n",
         ""},
        {"a face the tetra lacks is left out",
         "2D3DFaceNormalPressure",
         {"TotalPressure"},
         {{2, 1, 7, {5}}, {2, 1, 3, {5}}},
         {},
         "*DLOAD\nLBC_Load_1,  P4,  5.\n*ELSET, ELSET=LBC_Load_1\n         1\n",
         "      Element 1 has no face 8; the face is skipped."},
        {"2D normal pressure",
         "2DNormalPressure",
         {"TotalPressure"},
         {{1, 8, 0, {4}}},
         {},
         "*DLOAD\nLBC_Load_1,  P, 4.\n*ELSET, ELSET=LBC_Load_1\n         8\n",
         ""},
        {"spatial pressure on a brick",
         "2D3DFaceNormalSpatialPressure",
         {"TotalPressure"},
         {{2, 3, 1, {4}}, {2, 3, 4, {-1}}},
         {},
         "*DLOAD\n         3, P2,  4.\n         3, P5, -1.\n",
         ""},
        {"spatial pressure on a shell",
         "2D3DFaceNormalSpatialPressure",
         {"TotalPressure"},
         {{1, 8, 0, {4}}},
         {},
         "*DLOAD\n         8, P,  4.\n",
         ""},
        {"spatial pressure on gaskets",
         "2D3DFaceNormalSpatialPressure",
         {"TotalPressure"},
         {{2, 2, 0, {4}}},
         {},
         "*DLOAD\n",
         "              No element based load for gasket elements."},
        {"hydrostatic on brick face 3 is P4",
         "hydrostaticPressure",
         {"Magnitude"},
         {{2, 3, 3, {7}}},
         {},
         "*DLOAD\n         3, P4,  7.\n",
         ""},
        {"hydrostatic on a continuum shell",
         "hydrostaticPressure",
         {"Magnitude"},
         {{2, 4, 3, {7}}},
         {},
         "*DLOAD\n",
         ""},
        {"centrifugal on a shell",
         "centrifugalPressure",
         {"Magnitude"},
         {{2, 8, 0, {2}}},
         {},
         "*DLOAD\n         8, P,  2.\n",
         ""},
        {"CAX4 edge 1 with reversed winding is P3",
         "AxiXYNormalPressure",
         {"NormalPressure"},
         {{3, 5, 0, {6}}},
         {5},
         "*DLOAD\nLBC_Load_1,  P3,  6.\n*ELSET, ELSET=LBC_Load_1\n         5\n",
         ""},
        {"CAX4 edge 1 as written",
         "AxiXYNormalSpatialPressure",
         {"NormalPressure"},
         {{3, 5, 0, {6}}},
         {},
         "*DLOAD\nLBC_Load_1,  P1,  6.\n*ELSET, ELSET=LBC_Load_1\n         5\n",
         ""},
        {"a collapsed CAX4 takes the triangle's numbers: edge 3 stays P3",
         "AxiXYNormalPressure",
         {"NormalPressure"},
         {{3, 6, 2, {6}}, {3, 5, 2, {6}}},
         {5, 6},
         "*DLOAD\nLBC_Load_1,  P3,  6.\nLBC_Load_2,  P1,  6.\n"
         "*ELSET, ELSET=LBC_Load_1\n         6\n*ELSET, ELSET=LBC_Load_2\n         5\n",
         ""},
        {"each CAX4 edge follows its own element's turn: only 5 was turned",
         "AxiXYNormalPressure",
         {"NormalPressure"},
         {{3, 6, 0, {6}}, {3, 5, 0, {6}}},
         {5},
         "*DLOAD\nLBC_Load_1,  P1,  6.\nLBC_Load_2,  P3,  6.\n"
         "*ELSET, ELSET=LBC_Load_1\n         6\n*ELSET, ELSET=LBC_Load_2\n         5\n",
         ""},
        {"beam load type 7 is PY",
         "1DPressure",
         {"loadType", "P1"},
         {{1, 7, 0, {7, 3.5}}},
         {},
         "*DLOAD\n          7, PY,  3.5\n",
         ""},
        {"beam load types outside the table are left out",
         "1DPressure",
         {"loadType", "P1"},
         {{1, 7, 0, {0, 1}}, {1, 7, 0, {12, 2}}, {1, 7, 0, {-1, 3}}, {1, 7, 0, {11, 4}}},
         {},
         "*DLOAD\n          7, PX,  1.\n          7, PE,  4.\n",
         "      Element 7 has no beam load type 12; the location is skipped."},
    };
    for (const Case& c : cases) {
        Mesh();
        Load(1, c.hostType, c.properties, c.locations);
        EXPECT_EQ(Pressure(1, c.turned), c.expected) << c.what;
        // The answer is the same for a block that ends up with no data lines, such as the gasket
        // cases: the keyword line alone still counts as a written load.
        EXPECT_EQ(answer, PelmorOrvia::kLoadCounted) << c.what;
        // An empty log entry skips the check; it does not demand that the log stays empty. In the
        // beam case types 12 and -1 are both dropped, and only the line for 12 is looked for here.
        if (*c.log != '\0') {
            EXPECT_TRUE(Logged(c.log)) << c.what << "\n" << logged.str();
        }
    }
}

// The gasket line is logged once per load; a type of load type -1 is logged too.
TEST_F(PressureLoadsTest, LogLinesComeOncePerLoadOrLocation) {
    Mesh();
    // Two faces of the same gasket give one line, since the whole log is compared and a second
    // copy would fail.
    Load(1, "2D3DFaceNormalPressure", {"TotalPressure"}, {{2, 2, 0, {5}}, {2, 2, 1, {5}}});
    Pressure();
    EXPECT_EQ(logged.str(), "              No element based load for gasket elements.\n");

    Mesh();
    // The first location is dropped for its type and the second is still written. A load type with
    // a fraction is accepted: 3.9 gives a PE line and nothing in the log.
    Load(1, "1DPressure", {"loadType", "P1"}, {{1, 7, 0, {-1, 3}}, {1, 7, 0, {3.9, 3}}});
    EXPECT_EQ(Pressure(), "*DLOAD\n          7, PE,  3.\n");
    EXPECT_EQ(logged.str(), "      Element 7 has no beam load type -1; the location is skipped.\n");
}

// A location without "loadType" takes the load's own.
TEST_F(PressureLoadsTest, ABeamLocationWithoutLoadTypeTakesTheLoads) {
    Mesh();
    // With P1 as the only distributed property, 2.5 is read as the pressure. The type 2 set on the
    // load itself then selects PZ.
    Load(1, "1DPressure", {"P1"}, {{1, 7, 0, {2.5}}}).Set("loadType", 2);
    EXPECT_EQ(Pressure(), "*DLOAD\n          7, PZ,  2.5\n");
}

// An axisymmetric element with fewer node slots than its type needs is left out: the host gives
// two slots for the CAX4 element 9.
TEST_F(PressureLoadsTest, AnAxisymmetricElementWithTooFewNodesIsLeftOut) {
    Mesh();
    // Changes the builder's current entity, so it has to run before Load adds another one. The
    // topology text is emptied so that the node count given here is what the host reports.
    const auto slots = [&](int count) {
        db->Entity(builder.Current()).texts["topology"] = "";
        db->Entity(builder.Current()).SetInt("maxNodes", count);
    };
    builder.ElementCollector("Short", "CAX4").Element(9, {1, 2});
    slots(2);
    // The dropped element 9 comes first and takes no set number, so edge index 1 of element 5 is
    // written as P2 under LBC_Load_1.
    Load(1, "AxiXYNormalPressure", {"NormalPressure"}, {{3, 9, 0, {6}}, {3, 5, 1, {6}}});
    EXPECT_EQ(Pressure(), "*DLOAD\nLBC_Load_1,  P2,  6.\n*ELSET, ELSET=LBC_Load_1\n         5\n");
    EXPECT_TRUE(
        Logged("      Element 9 has fewer nodes than its type needs; the location is "
               "skipped."))
        << logged.str();
}

// A first location of another type stops the history with the type's text, which is logged.
TEST_F(PressureLoadsTest, AFirstLocationOfAnotherTypeStops) {
    struct Case {
        const char* hostType;
        int locationType;
        const char* text;
    };
    // Types that want an element or a face are given a node (0) or an edge (3); the axisymmetric
    // ones, which want an edge, are given an element (1) or a face (2). Each spatial variant stops
    // with the same text as its plain type.
    const std::vector<Case> cases = {
        {"2DNormalPressure", 0,
         "Distribution for 2DNormal Pressure is neither ON_ELEM nor ON_ELEM_FACE"},
        {"2D3DFaceNormalPressure", 3,
         "Distribution for 2D3DFaceNormal Pressure is neither ON_ELEM nor ON_ELEM_FACE"},
        {"2D3DFaceNormalSpatialPressure", 0,
         "Distribution for 2D3DFaceNormal Pressure is neither ON_ELEM nor ON_ELEM_FACE"},
        {"AxiXYNormalPressure", 2,
         "Distribution for AxiXYNormalPressure is not on the element edge."},
        {"AxiXYNormalSpatialPressure", 1,
         "Distribution for AxiXYNormalPressure is not on the element edge."},
        {"1DPressure", 3, "Distribution for 1D Beam Pressure is neither ON_ELEM nor ON_ELEM_FACE"},
        {"hydrostaticPressure", 0,
         "Distribution for Hydrostatic Pressure is neither ON_ELEM nor ON_ELEM_FACE"},
        {"centrifugalPressure", 3,
         "Distribution for Centrifugal Pressure is neither ON_ELEM nor ON_ELEM_FACE"},
    };
    for (const Case& c : cases) {
        Mesh();
        // All five property names are distributed with a value of 1, so each host type finds the
        // value it reads and only the location type can be what ends the load.
        Load(1, c.hostType, {"TotalPressure", "NormalPressure", "Magnitude", "P1", "loadType"},
             {{c.locationType, 3, 0, {1, 1, 1, 1, 1}}});
        // Pressure is not used here, so the model has to be loaded by hand before StepAt and LbcAt
        // can read from it.
        LoadModel();
        std::string text;
        // The exception is caught inside the callback, so it does not unwind through Fragment. If
        // nothing is thrown, text stays empty and the comparison below fails.
        Fragment([&](wabDeck& deck) {
            const PelmorOrvia::LoadStep step{0, model.get(), StepAt(1), deck, 1, 1, false};
            try {
                const auto load = LbcAt(1, 0);
                PelmorOrvia::writePressureLoad(step, RowOf(load.GetNeutralName()), load,
                                               load.GetDistributedLbc());
            } catch (const PelmorOrvia::LbcWriterStop& stop) {
                text = stop.what();
            }
        });
        EXPECT_EQ(text, c.text) << c.hostType;
        EXPECT_TRUE(Logged(c.text)) << c.hostType << "\n" << logged.str();
    }
}

// The step writer's loads of each step, with the standard writers.
int HistoryLoads(PelmorOrvia::wabSolHisData&, wabDeck& deck) {
    PelmorOrvia::StepManager& steps = deck.model->GetActiveSolution()->GetStepManager();
    // Step numbers count from 1 and the cursor counts from 0, so step 1 is read at cursor 0.
    // Nothing is caught in this loop: an LbcWriterStop that leaves wabLoads goes on to the deck
    // writer, and 0 is returned only when every step was passed.
    for (int number = 1; number <= steps.NumSteps(); ++number) {
        PelmorOrvia::wabLoads(0, deck.model, LbcDeckTest::StepCursor(&steps, number - 1), deck,
                              PelmorOrvia::kHistoryPass, number, false);
    }
    return 0;
}

// Through the deck writer: the history ends at the stopping load and the export fails.
TEST_F(PressureLoadsTest, AStoppingPressureFailsTheExport) {
    Mesh();
    // Solids need a material, or the materials section ends the deck first.
    builder.Material("Steel", "IsotropicMaterial", 1)
        .Set("YoungsModulus", 2.1e5)
        .Set("PoissonsRatio", 0.3);
    // Location type 0 puts the pressure on a node, which this type refuses.
    Load(1, "2DNormalPressure", {"TotalPressure"}, {{0, 3, 0, {1}}});
    LoadModel();
    // The mixed mesh has no sections; the history is what this test is about.
    writers.physicalProperties = [](wabDeck&) { return 0; };
    // Has to be set before WriteDeck, which takes its step loads from this entry.
    writers.historySteps = HistoryLoads;
    // The stop comes back as kNoActiveSolution although the model does have an active solution.
    // The code alone therefore does not tell the cause; the log line checked at the end does.
    EXPECT_EQ(WriteDeck("stopped.inp"), PelmorOrvia::kNoActiveSolution);
    const std::string deck = Deck("stopped.inp");
    // The load's comment line is written before its location type is checked and the keyword line
    // after it, so a stopped load leaves the first in the deck but not the second.
    EXPECT_NE(deck.find("**%Comment Load (2DNormalPressure)"), std::string::npos) << deck;
    EXPECT_EQ(deck.find("*DLOAD"), std::string::npos) << deck;
    EXPECT_TRUE(Logged("Distribution for 2DNormal Pressure is neither ON_ELEM nor ON_ELEM_FACE"))
        << logged.str();
}

// A time-dependent face pressure in step 2: the amplitude on the keyword line, scale factors in
// the sets, the amplitude block after the data; a second load on a table of the same name in the
// step writes an amplitude of its own.
TEST_F(PressureLoadsTest, ATimeDependentPressureWritesItsAmplitudeAfterItsData) {
    Mesh();
    Load(2, "2D3DFaceNormalPressure", {"TotalPressure"}, {{2, 3, 1, {3}}, {2, 3, 0, {3}}});
    Timed(0, "Ramp");
    // The data lines keep the plain value 3 and the solver multiplies it by the curve: 3 times 1
    // at time 0, and 3 times 2, or 6, at time 1. OP=NEW drops the loads of earlier steps, and the
    // step 1 blocks in the other tests do not have it.
    EXPECT_EQ(Pressure(2),
              "*DLOAD, AMPLITUDE=Ramp, OP=NEW\nLBC_Load_1,  P2,  3.\n"
              "LBC_Load_2,  P1,  3.\n*ELSET, ELSET=LBC_Load_1\n         3\n"
              "*ELSET, ELSET=LBC_Load_2\n         3\n"
              "*AMPLITUDE, Name=Ramp, DEFINITION=TABULAR\n"
              " 0., 1., 1., 2.\n");

    builder.Load("Second", "AxiXYNormalPressure", "*DLOAD", "Pressure")
        .Distribute({"NormalPressure"})
        .Location(3, 5, 0, {2});
    LocationTable("Second", 0, "Ramp");
    // Pressure(2) already loaded a model, and that one lacks the load just added to the host. It
    // is dropped and loaded again so that the writer sees both loads.
    model.reset();
    LoadModel();
    const std::string text = Fragment([&](wabDeck& deck) {
        // Both loads go through one wabLoads call because OP=NEW once per step and a shared
        // amplitude depend on what was written earlier in the same step. The result 2 is the
        // number of loads counted.
        EXPECT_EQ(PelmorOrvia::wabLoads(0, model.get(), StepAt(2), deck, PelmorOrvia::kHistoryPass,
                                        2, false),
                  2);
    });
    // Both loads scale by one curve: one *AMPLITUDE, named by both; and the step's second
    // *DLOAD block no second OP=NEW.
    EXPECT_NE(text.find("*DLOAD, AMPLITUDE=Ramp\nLBC_Second_1,  P1,  2.\n"), std::string::npos)
        << text;
    // Equal first and last positions mean that the keyword does not occur twice.
    EXPECT_EQ(text.find("*AMPLITUDE"), text.rfind("*AMPLITUDE")) << text;
    EXPECT_EQ(text.find("Ramp_1"), std::string::npos) << text;
}

// Load and table names cannot add lines: the sets and the amplitude name are made deck-safe.
TEST_F(PressureLoadsTest, HostNamesCannotBreakTheBlock) {
    Mesh();
    // Written unchanged, the line break in this name would start a *STEP keyword inside the load's
    // block, and the comma would end the set name early.
    Load(1, "2D3DFaceNormalPressure", {"TotalPressure"}, {{2, 3, 1, {3}}}, "*DLOAD", "P,x\n*STEP");
    // Only the stored entity's name changes; the call below still passes Ramp. The line break
    // could start an *END line, and the equals sign would upset the AMPLITUDE parameter.
    db->Entity(builder.Find(EntityKind::FieldTable, "Ramp")).name = "R=1\n*END";
    Timed(0, "Ramp");
    const std::string text = Pressure();
    EXPECT_EQ(text.find("\n*STEP"), std::string::npos) << text;
    EXPECT_EQ(text.find("\n*END"), std::string::npos) << text;
    EXPECT_EQ(text.find("AMPLITUDE=R=1"), std::string::npos) << text;
}

// A pressure without its value at a location in the export is a skipped load, not a block whose
// blank values a solver reads as 0.
TEST_F(PressureLoadsTest, APressureLackingItsValueIsASkippedLoad) {
    struct Case {
        const char* what;
        const char* hostType;
        std::vector<std::string> properties;
        std::vector<At> locations;
    };
    // In the first case the value 5 is present, but under a property this type does not read. In
    // the third, element 8 has its pressure and element 3 has none, and the whole load is left out
    // rather than written for element 8 alone.
    const std::vector<Case> cases = {
        {"another property distributed", "2D3DFaceNormalPressure", {"Pressure"}, {{2, 8, 0, {5}}}},
        {"nothing distributed", "2DNormalPressure", {}, {{2, 8, 0, {}}}},
        {"one location of two without it",
         "2D3DFaceNormalSpatialPressure",
         {"TotalPressure"},
         {{2, 8, 0, {5}}, {2, 3, 0, {}}}},
        {"a beam without P1", "1DPressure", {"P2"}, {{1, 7, 0, {5}}}},
    };
    for (const Case& c : cases) {
        Mesh();
        Load(1, c.hostType, c.properties, c.locations, "*DLOAD", "Wind");
        // Cleared after the setup, so what is found below was logged during the Pressure call.
        logged.str("");
        // Not even the keyword line is written, unlike a load whose elements are all gaskets,
        // which leaves a bare *DLOAD and counts.
        EXPECT_EQ(Pressure(), "") << c.what;
        EXPECT_EQ(answer, PelmorOrvia::kLoadNotCounted) << c.what;
        // Asserted rather than expected because the next line reads the first entry, which would
        // be out of range in an empty list. A failure here ends the test, so the remaining cases
        // do not run.
        ASSERT_EQ(skipped.size(), 1u) << c.what;
        EXPECT_EQ(skipped[0].name, "Wind") << c.what;
        EXPECT_TRUE(
            Logged("   ERROR: load \"Wind\" is not written: a location has no pressure value."))
            << c.what << "\n"
            << logged.str();
    }
}

// The type name is a known one with a letter added, so a writer that compared only the beginning
// of the name would take it for 2DNormalPressure and write a block.
TEST_F(PressureLoadsTest, AnotherTypeWritesNothingAndDoesNotCount) {
    Mesh();
    Load(1, "2DNormalPressureX", {"TotalPressure"}, {{1, 8, 0, {1}}});
    EXPECT_EQ(Pressure(), "");
    EXPECT_EQ(answer, PelmorOrvia::kLoadNotCounted);
}

}  // namespace
