#include "export/lbc/wabConstraints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "DeckNames.h"
#include "LbcDeckFixture.h"
#include "export/lbc/ConstraintFamilies.h"
#include "export/lbc/DofGroups.h"
#include "export/lbc/LbcAmplitude.h"
#include "export/lbc/LbcFieldKinds.h"
#include "export/lbc/ModelLbcWriters.h"
#include "memhost/LbcDistribution.h"

namespace {

using PelmorOrvia::ConstraintBlock;
using PelmorOrvia::ConstraintStep;
using PelmorOrvia::ConstraintWriters;
using PelmorOrvia::kHistoryPass;
using PelmorOrvia::kModelDataPass;
using PelmorOrvia::LoadCount;
using PelmorOrvia::wabConstraints;
using PelmorOrvia::wabDeck;

constexpr double kFreeDof = -777777.0;

class ConstraintsWriterTest : public LbcDeckTest {
  protected:
    // Nodes 1..9 on a line, a four-node shell 1 (nodes 1 2 3 4) and an eight-node brick 2.
    void Mesh() {
        HostWithSolution();
        for (int id = 1; id <= 12; ++id) {
            builder.Node(id, id, 0, 0);
        }
        builder.MeshCollector("Plates", "Shell Collector")
            .ElementCollector("Plate", "S4R", "Quad4")
            .Element(1, {1, 2, 3, 4});
        builder.MeshCollector("Bricks", "Solid Collector")
            .ElementCollector("Brick", "C3D8", "Hex8")
            .Element(2, {1, 2, 3, 4, 5, 6, 7, 8});
    }

    // A DOF-group constraint on nodes with their six DOF values.
    void DofConstraint(const std::string& name, const std::string& type,
                       const std::vector<std::pair<int, std::vector<double>>>& nodes) {
        builder.StepConstraint(name, type, "*BOUNDARY", "Dofs")
            .Distribute({"DOF1", "DOF2", "DOF3", "DOF4", "DOF5", "DOF6"});
        for (const auto& node : nodes) {
            builder.Location(0, node.first, 0, node.second);
        }
    }

    void NodeConstraint(const std::string& name, const std::string& type,
                        const std::vector<int>& nodes, const std::string& card = "*BOUNDARY") {
        builder.StepConstraint(name, type, card, "Fixed").Distribute({});
        for (int node : nodes) {
            builder.Location(0, node, 0, {});
        }
    }

    std::string ModelData() {
        return Fragment([&](wabDeck& deck) {
            result = PelmorOrvia::wabModelConstraints(0, model.get(), deck);
        });
    }

    // The history pass of the steps with those numbers, one after the other.
    std::string History(const std::vector<int>& numbers, int analysisType = 0,
                        const ConstraintWriters& writers = ConstraintWriters::Standard()) {
        return Fragment([&](wabDeck& deck) {
            for (int number : numbers) {
                counts.push_back(wabConstraints(analysisType, model.get(), StepAt(number), deck,
                                                kHistoryPass, number, writers));
            }
        });
    }

    int result = -2;
    std::vector<int> counts;
};

// Step 1: "Fix" on nine nodes (two id lines) with a description, "Bars" on elements, "Cooled" (a
// film) on elements, "Plate Face" on faces 0 and 1 of the shell, "Brick Face" on face 2 of the
// brick, "Contact" (no surface), "Rim" on edge 0 of the shell, "Empty" without locations. Step 2:
// "Fix" again. A *BOUNDARY constraint's set is the node set of its locations' nodes, whatever they
// are (the shell's 1 to 4, the brick's 1 to 8, the brick face's 1 2 6 5, the edge's 1 2 ...); the
// film's is the set of its elements.
TEST_F(ConstraintsWriterTest, TheModelDataWritesOneSetPerConstraintAndStep) {
    Mesh();
    builder.Step("Step 1", kGeneral);
    NodeConstraint("Fix", "fixedConstraint", {1, 2, 3, 4, 5, 6, 7, 8, 9});
    builder.Property("description", {Memhost::ValueKind::MultiString});
    builder.Value("description").strings = {"Holds the left end", "firmly\nin place"};
    builder.Value("description").isNull = false;
    builder.StepConstraint("Bars", "pinnedConstraint", "*BOUNDARY", "Pinned")
        .Distribute({})
        .Location(1, 1, 0, {})
        .Location(1, 2, 0, {})
        .StepConstraint("Cooled", "Forced Convection", "*FILM", "Film")
        .Distribute({})
        .Location(1, 1, 0, {})
        .Location(1, 2, 0, {})
        .StepConstraint("Plate Face", "symmetricConstraint", "*BOUNDARY", "Sym")
        .Distribute({})
        .Location(2, 1, 0, {})
        .Location(2, 1, 1, {})
        .StepConstraint("Brick Face", "symmetricConstraint", "*BOUNDARY", "Sym")
        .Distribute({})
        .Location(2, 2, 2, {})
        .StepConstraint("Contact", "Manual Abaqus Contact Interference", "*CONTACT INTERFERENCE",
                        "Interference")
        .Distribute({})
        .Location(2, 2, 0, {})
        .StepConstraint("Rim", "rollerConstraint", "*BOUNDARY", "Roller")
        .Distribute({})
        .Location(3, 1, 0, {})
        .Location(3, 1, 1, {})
        .StepConstraint("Empty", "fixedConstraint", "*BOUNDARY", "Fixed")
        .Step("Step 2", kGeneral);
    NodeConstraint("Fix", "fixedConstraint", {10, 11, 12});
    LoadModel();

    EXPECT_EQ(ModelData(), Golden("lbc/model_constraints.inp"));
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(
        Logged("      Boundray condition set Empty is applied to geometry that is "
               "partially meshed or not meshed at all. Skip it."))
        << logged.str();
}

// A face film over a brick face and shell faces: each face of its surface takes its own element's
// family, also in a subset export that leaves the first face's brick out.
TEST_F(ConstraintsWriterTest, EachFaceOfAFaceConstraintTakesItsOwnElementsFamily) {
    for (bool subset : {false, true}) {
        NewHost();
        Mesh();
        builder.Step("Step 1", kGeneral)
            .StepConstraint("Faces", "Forced Convection", "*FILM", "Film")
            .Distribute({})
            .Location(2, 2, 3, {})
            .Location(2, 1, 0, {})
            .Location(2, 1, 1, {});
        model = std::make_unique<FeModel>(master.get(), &beams, FeModel::kReadMode, "", "", "", "",
                                          "", "", nullptr, 0, false, 0, false, true);
        const std::vector<int> plate = {1};
        if (subset) {
            model->SetSubset(2, &plate, nullptr);
        }
        model->GetFromORVIA(true, nullptr);
        EXPECT_EQ(ModelData(), std::string("*SURFACE, TYPE=ELEMENT, NAME=BC_Faces_Step1\n") +
                                   (subset ? "" : "         2,S4\n") +
                                   "         1,SPOS\n"
                                   "         1,SNEG\n"
                                   "**% Number of Total Constraints =          1\n")
            << (subset ? "subset" : "whole model");
    }
}

TEST_F(ConstraintsWriterTest, WithoutADefinedSolutionTheModelDataHasNoConstraints) {
    builder.Fem("plate_fem1.fem");
    LoadModel();
    EXPECT_EQ(ModelData(), "");
    EXPECT_EQ(result, -1);
}

TEST_F(ConstraintsWriterTest, IdListsKeepTheirLastCommaAndBreakAfterEightIds) {
    struct Case {
        std::vector<int> nodes;
        const char* lines;
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8},
         "         1,         2,         3,         4,         5,         6,         7,         "
         "8,\n"},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9},
         "         1,         2,         3,         4,         5,         6,         7,         "
         "8,\n         9,\n"},
        {{12}, "        12,\n"},
    };
    for (const Case& c : cases) {
        NewHost();
        Mesh();
        builder.Step("Step 1", kGeneral);
        NodeConstraint("N", "fixedConstraint", c.nodes);
        LoadModel();
        EXPECT_EQ(ModelData(), std::string("*NSET, NSET=BC_N_Step1\n") + c.lines +
                                   "**% Number of Total Constraints =          1\n");
    }
}

// Step 1: a fixed constraint, a pinned constraint of two groups, an unknown type with the card
// *BOUNDARY, a constraint without locations. Step 2: the pinned and a cylindrical constraint of
// two groups each. Steps 3 and 4 have none.
TEST_F(ConstraintsWriterTest, TheHistoryWritesBlocksOpNewAndRemovalLines) {
    Mesh();
    const std::vector<double> clamp = {0, 0, 0, kFreeDof, kFreeDof, kFreeDof};
    const std::vector<double> all = {0, 0, 0, 0, 0, 0};
    builder.Step("Step 1", kGeneral);
    NodeConstraint("Fix", "fixedConstraint", {1, 2});
    DofConstraint("Pin", "pinnedConstraint", {{3, clamp}, {4, clamp}, {5, all}});
    NodeConstraint("Odd\nName", "madeUpConstraint", {6});
    builder.StepConstraint("Empty", "fixedConstraint", "*BOUNDARY", "Fixed")
        .Step("Step 2", kGeneral);
    DofConstraint("Pin", "pinnedConstraint", {{3, clamp}, {5, all}});
    DofConstraint("Cyl", "cylindricalConstraint", {{7, clamp}, {8, all}});
    builder.Step("Step 3", kGeneral).Step("Step 4", kGeneral);
    LoadModel();

    EXPECT_EQ(History({1, 2, 3, 4}), Golden("lbc/history_constraints.inp"));
    EXPECT_EQ(counts, (std::vector<int>{2, 2, 0, 0}));
}

TEST_F(ConstraintsWriterTest, OnlyALaterEmptyStepAfterABoundaryRemovesIt) {
    Mesh();
    builder.Step("Step 1", kGeneral).Step("Step 2", kGeneral);
    NodeConstraint("Fix", "fixedConstraint", {1});
    LoadModel();
    const std::string counted =
        "**%\n**% Number of Constraints =          0 in current step\n**%\n";
    // The empty step 1 as the first step, then as a later step after step 2's *BOUNDARY.
    EXPECT_EQ(History({1}), counted);
    const std::string step2 = History({2});
    const auto emptyAsStep3 = [&](wabDeck& deck) {
        wabConstraints(0, model.get(), StepAt(1), deck, kHistoryPass, 3);
    };
    EXPECT_EQ(Fragment([&](wabDeck& deck) {
                  wabConstraints(0, model.get(), StepAt(2), deck, kHistoryPass, 2);
                  emptyAsStep3(deck);
              }),
              step2 + counted + "*BOUNDARY, OP=NEW\n");
    // The model-data pass forgets the keywords of an earlier history.
    const std::string modelData = ModelData();
    EXPECT_EQ(Fragment([&](wabDeck& deck) {
                  wabConstraints(0, model.get(), StepAt(2), deck, kHistoryPass, 2);
                  PelmorOrvia::wabModelConstraints(0, model.get(), deck);
                  emptyAsStep3(deck);
              }),
              step2 + modelData + counted);
}

TEST_F(ConstraintsWriterTest, AFixedConstraintHoldsTwoDofsInAxisymmetricAnalyses) {
    struct Case {
        int analysisType;
        const char* line;
    };
    const Case cases[] = {
        {0, " BC_Fix_Step1,         1,         6, 0.\n"},
        {1, " BC_Fix_Step1,         1,         6, 0.\n"},
        {2, " BC_Fix_Step1,         1,         2, 0.\n"},
        {3, " BC_Fix_Step1,         1,         2, 0.\n"},
        {4, " BC_Fix_Step1,         1,         6, 0.\n"},
    };
    Mesh();
    builder.Step("Step 1", kGeneral);
    NodeConstraint("Fix", "fixedConstraint", {1});
    LoadModel();
    for (const Case& c : cases) {
        const std::string text = History({1}, c.analysisType);
        EXPECT_NE(text.find(std::string("*BOUNDARY\n") + c.line), std::string::npos)
            << c.analysisType << "\n"
            << text;
    }
}

// Every *BOUNDARY family on elements, faces or edges holds its values at their nodes, never at
// the nodes that have the elements' ids, and every set its lines name is defined (the fixed
// constraint's and the DOF ranges' lines name the constraint set of the model data). The brick 2
// has nodes 1 to 8, its face 2 the nodes 1 2 6 5; the shell 1's edge 1 runs from node 2 to 3.
TEST_F(ConstraintsWriterTest, EveryBoundaryFamilyHoldsTheNodesOfItsElementsFacesAndEdges) {
    struct Family {
        const char* hostType;
        std::vector<std::string> properties;
        std::vector<double> values;
    };
    const std::vector<double> pinned = {0, 0, 0, kFreeDof, kFreeDof, kFreeDof};
    const Family families[] = {
        {"fixedConstraint", {}, {}},
        {"pinnedConstraint", {"DOF1", "DOF2", "DOF3", "DOF4", "DOF5", "DOF6"}, pinned},
        {"cylindricalConstraint", {"DOF1", "DOF2", "DOF3", "DOF4", "DOF5", "DOF6"}, pinned},
        {"AxiComponentEnforcedDisplacementConstraintXY",
         {"DOF1", "DOF2", "DOF3"},
         {0.5, kFreeDof, kFreeDof}},
        {"MagDirEnforcedDisplacementConstraint", {"DOF3"}, {2.0}},
        {"ComponentEnforcedDisplacementConstraint",
         {"DOF1", "DOF2", "DOF3", "DOF4", "DOF5", "DOF6"},
         {0, 0, 0.5, 0, 0, 0}},
    };
    struct Place {
        const char* what;
        int type;
        int id;
        int sub;
        std::set<int> nodes;
    };
    const Place places[] = {
        {"the brick", 1, 2, 0, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"a face of the brick", 2, 2, 2, {1, 2, 5, 6}},
        {"an edge of the shell", 3, 1, 1, {2, 3}},
    };
    for (const Family& family : families) {
        for (const Place& place : places) {
            NewHost();
            Mesh();
            builder.Step("Step 1", kGeneral)
                .StepConstraint("Held", family.hostType, "*BOUNDARY", "Held")
                .Set("DOF3", 0.5)
                .Distribute(family.properties)
                .Location(place.type, place.id, place.sub, family.values, {0, 0, 1});
            LoadModel();
            const std::string deck = ModelData() + History({1});
            EXPECT_EQ(DeckNames::HeldNodes(deck), place.nodes)
                << family.hostType << " on " << place.what << "\n"
                << deck;
            EXPECT_EQ(DeckNames::Undefined(deck), "") << family.hostType << " on " << place.what;
            EXPECT_TRUE(skipped.empty()) << family.hostType << " on " << place.what;
            model.reset();
        }
    }
}

// The DOF groups of one constraint numbered 3, for nodes with the given DOF values.
class DofGroupsTest : public ConstraintsWriterTest {
  protected:
    std::string Groups(const std::vector<std::pair<int, std::vector<double>>>& nodes) {
        NewHost();
        Mesh();
        builder.Step("Step 1", kGeneral);
        DofConstraint("G", "pinnedConstraint", nodes);
        LoadModel();
        return Fragment([&](wabDeck& deck) {
            PelmorOrvia::writeDofGroups(model.get(), LbcAt(1, 0), 3, 1, deck);
        });
    }
};

TEST_F(DofGroupsTest, RunsOfEqualValuesMakeTheGroups) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::vector<double>>> nodes;
        const char* text;
    };
    const Case cases[] = {
        {"two runs for one node",
         {{1, {0, 0, 1.5, kFreeDof, kFreeDof, kFreeDof}}},
         " BC_NSET3_1_S1,          1,          2,  0.\n"
         " BC_NSET3_2_S1,          3,          3,  1.5\n"
         "*NSET, NSET=BC_NSET3_1_S1\n         1\n"
         "*NSET, NSET=BC_NSET3_2_S1\n         1\n"},
        {"a free first DOF",
         {{2, {kFreeDof, 0, 0, kFreeDof, kFreeDof, kFreeDof}}},
         " BC_NSET3_1_S1,          2,          3,  0.\n*NSET, NSET=BC_NSET3_1_S1\n       "
         "  "
         "2\n"},
        {"minus zero equals zero",
         {{1, {0, 0, 0, kFreeDof, kFreeDof, kFreeDof}},
          {2, {-0.0, -0.0, -0.0, kFreeDof, kFreeDof, kFreeDof}}},
         " BC_NSET3_1_S1,          1,          3,  0.\n*NSET, NSET=BC_NSET3_1_S1\n"
         "         1,          2\n"},
        {"values compared exactly",
         {{1, {kFreeDof, kFreeDof, kFreeDof, kFreeDof, kFreeDof, 1.0}},
          {2, {kFreeDof, kFreeDof, kFreeDof, kFreeDof, kFreeDof, 1.0000001}}},
         " BC_NSET3_1_S1,          6,          6,  1.\n"
         " BC_NSET3_2_S1,          6,          6,  1.0000001\n"
         "*NSET, NSET=BC_NSET3_1_S1\n         1\n"
         "*NSET, NSET=BC_NSET3_2_S1\n         2\n"},
        {"NaN is prescribed",
         {{4, {nan, nan, kFreeDof, kFreeDof, kFreeDof, kFreeDof}},
          {5, {nan, nan, kFreeDof, kFreeDof, kFreeDof, kFreeDof}}},
         nullptr},
        {"all free", {{1, {kFreeDof, kFreeDof, kFreeDof, kFreeDof, kFreeDof, kFreeDof}}}, ""},
    };
    for (const Case& c : cases) {
        const std::string text = Groups(c.nodes);
        if (c.text != nullptr) {
            EXPECT_EQ(text, c.text) << c.what;
        } else {
            // A NaN equals nothing: one run and one group per NaN DOF; its value is never
            // written (the line goes).
            EXPECT_EQ(text.find("NAN"), std::string::npos) << text;
            EXPECT_NE(text.find("*NSET, NSET=BC_NSET3_4_S1\n         5\n"), std::string::npos)
                << text;
            EXPECT_EQ(text.find("BC_NSET3_5_S1"), std::string::npos) << text;
        }
    }
}

TEST_F(DofGroupsTest, NineNodesMakeTwoLines) {
    std::vector<std::pair<int, std::vector<double>>> nodes;
    for (int id = 1; id <= 9; ++id) {
        nodes.push_back({id, {0, 0, 0, 0, 0, 0}});
    }
    EXPECT_EQ(Groups(nodes),
              " BC_NSET3_1_S1,          1,          6,  0.\n*NSET, NSET=BC_NSET3_1_S1\n"
              "         1,          2,          3,          4,          5,          6,          "
              "7,          8\n         9\n");
}

// Stands in for every family: one line naming the family, counted.
#define FAKE_FAMILY(member)                                  \
    [](const ConstraintStep& step, const ConstraintBlock&) { \
        step.deck.writeText("family " #member "\n");         \
        return PelmorOrvia::kLoadCounted;                    \
    }

TEST_F(ConstraintsWriterTest, EveryHostTypeNameReachesItsFamily) {
    ConstraintWriters writers = ConstraintWriters::Standard();
    writers.fixed = FAKE_FAMILY(fixed);
    writers.dofGroups = FAKE_FAMILY(dofGroups);
    writers.dofGroupsOpNew = FAKE_FAMILY(dofGroupsOpNew);
    writers.enforcedRanges = FAKE_FAMILY(enforcedRanges);
    writers.enforcedDirections = FAKE_FAMILY(enforcedDirections);
    writers.enforcedComponents = FAKE_FAMILY(enforcedComponents);
    writers.films = FAKE_FAMILY(films);
    writers.temperatures = FAKE_FAMILY(temperatures);
    writers.nodeTemperatures = FAKE_FAMILY(nodeTemperatures);
    writers.contactInterference = FAKE_FAMILY(contactInterference);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"UserDefinedDisplacementConstraint", "dofGroupsOpNew"},
        {"AxiXYUserDefinedDisplacementConstraint", "enforcedRanges"},
        {"AxiComponentEnforcedDisplacementConstraintXY", "enforcedRanges"},
        {"MagDirEnforcedDisplacementConstraint", "enforcedDirections"},
        {"MagDirEnforcedDisplacementSpatialConstraint", "enforcedDirections"},
        {"NormalEnforcedDisplacementConstraint", "enforcedDirections"},
        {"NormalEnforcedDisplacementSpatialConstraint", "enforcedDirections"},
        {"ComponentEnforcedDisplacementConstraint", "enforcedComponents"},
        {"ComponentEnforcedDisplacementSpatialConstraint", "enforcedComponents"},
        {"fixedConstraint", "fixed"},
        {"fixedTranslationConstraint", "dofGroups"},
        {"fixedRotationConstraint", "dofGroups"},
        {"simplySupportedConstraint", "dofGroups"},
        {"simplySupportedNormalFieldConstraint", "dofGroups"},
        {"sliderConstraint", "dofGroups"},
        {"pinnedConstraint", "dofGroups"},
        {"cylindricalConstraint", "dofGroupsOpNew"},
        {"planarConstraint", "dofGroups"},
        {"rollerConstraint", "dofGroups"},
        {"UNIVERSAL ", "dofGroups"},
        {"symmetricConstraint", "dofGroups"},
        {"antisymmetricConstraint", "dofGroups"},
        {"FreeConvection", "films"},
        {"Forced Convection", "films"},
        {"FreeConvection2d", "films"},
        {"FixedTemperature", "temperatures"},
        {"FixedSpatialTemperature", "temperatures"},
        {"NodeIDTableFixedTemperature", "nodeTemperatures"},
        {"AxiUserDefinedDisplacementConstraintXYZ", "enforcedRanges"},
        {"AxiUserDefinedDisplacementConstraint", "enforcedRanges"},
        {"Manual Abaqus Contact Interference", "contactInterference"},
        {"UNIVERSAL", ""},
        {"fixedconstraint", ""},
        {"AxiUserDefinedDisplacementConstrain", ""},
    };
    for (const auto& c : cases) {
        NewHost();
        Mesh();
        builder.Step("Step 1", kGeneral);
        NodeConstraint("C", c.first, {1});
        LoadModel();
        counts.clear();
        const std::string text = History({1}, 0, writers);
        const std::size_t at = text.find("family ");
        const std::string family =
            at == std::string::npos ? "" : text.substr(at + 7, text.find('\n', at) - at - 7);
        EXPECT_EQ(family, c.second) << c.first;
        EXPECT_EQ(counts, std::vector<int>{c.second.empty() ? 0 : 1}) << c.first;
    }
}

int FakeRegionName(PelmorOrvia::FeModel*, PelmorOrvia::wabDeck&, LbcDeckTest::LbcCursor,
                   const std::string& attribute, std::string& name) {
    name = attribute == "Source Region" ? "Src" : "Tgt";
    return 0;
}

TEST_F(ConstraintsWriterTest, ContactInterferenceHasThreeFormsAndNoOpNew) {
    struct Case {
        int option;
        const char* text;
    };
    const Case cases[] = {
        {1,
         "*CONTACT INTERFERENCE, AMPLITUDE=Ramp\n Tgt, Src,  0.5\n"
         "*AMPLITUDE, Name=Ramp, DEFINITION=TABULAR\n"
         " 0., 0., 1., 1.\n"},
        {2, "*CONTACT INTERFERENCE, SHRINK\n Tgt, Src\n"},
        {0, "*CONTACT INTERFERENCE\n Tgt, Src,  0.5\n"},
    };
    ConstraintWriters writers = ConstraintWriters::Standard();
    writers.regionName = FakeRegionName;
    for (const Case& c : cases) {
        for (int stepNumber : {1, 2}) {
            NewHost();
            Mesh();
            builder.Step("Step 1", kGeneral)
                .Step("Step 2", kGeneral)
                .FieldTable("Ramp", {{"t", "Time"}}, {{"a", ""}}, {0, 0, 1, 1})
                .StepConstraint("Gap", "Manual Abaqus Contact Interference",
                                "*CONTACT INTERFERENCE", "Interference")
                .Set("Options", c.option)
                .Set("allowable interference", 0.5)
                .SetField("Amplitude", "Ramp")
                .Distribute({})
                .Location(2, 2, 0, {});
            LoadModel();
            const std::string text = Fragment([&](wabDeck& deck) {
                wabConstraints(0, model.get(), StepAt(2), deck, kHistoryPass, stepNumber, writers);
            });
            const std::string header =
                "**%\n**%Comment Gap (Manual Abaqus Contact Interference)\n**%\n";
            EXPECT_EQ(text.substr(0, text.find("**%\n**% Number")), header + c.text)
                << c.option << " step " << stepNumber;
        }
    }
}

TEST_F(ConstraintsWriterTest, FieldKindsLookAtTheFirstLocationsTable) {
    struct Case {
        const char* quantity;
        bool time;
        bool temperature;
    };
    const Case cases[] = {
        {"Time", true, false},
        {"Temperature", false, true},
        {"Length", false, false},
    };
    for (const Case& c : cases) {
        NewHost();
        Mesh();
        builder.Step("Step 1", kGeneral)
            .FieldTable("F", {{"x", c.quantity}}, {{"a", ""}}, {0, 0, 1, 1})
            .StepConstraint("C", "FixedTemperature", "*BOUNDARY", "Temperature")
            .Distribute({"Temperature"})
            .Location(0, 1, 0, {1.0});
        db->Entity(builder.Find(Memhost::EntityKind::Lbc, "C")).distribution->locations[0].tables =
            {builder.Find(Memhost::EntityKind::FieldTable, "F")};
        builder.StepConstraint("Plain", "FixedTemperature", "*BOUNDARY", "Temperature")
            .Distribute({"Temperature"})
            .Location(0, 1, 0, {1.0});
        LoadModel();
        EXPECT_EQ(PelmorOrvia::isTimeField(LbcAt(1, 0), "Temperature"), c.time) << c.quantity;
        EXPECT_EQ(PelmorOrvia::isTemperatureField(LbcAt(1, 0), "Temperature"), c.temperature)
            << c.quantity;
        EXPECT_FALSE(PelmorOrvia::isTimeField(LbcAt(1, 1), "Temperature"));
        EXPECT_FALSE(PelmorOrvia::isTemperatureField(LbcAt(1, 1), "Temperature"));
    }
}

}  // namespace
