#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoadRecordFixture.h"
#include "TestPaths.h"
#include "import/AbaqusImporter.h"
#include "pelmor_api/units/UnitsConverter.h"

namespace {

// Bricks 10 and 12 (DC3D8), shell 20 (DS4, thickness 2, corners 21-24 of a 3 x 4 rectangle),
// links 30 and 31 (DC1D2), nodes 40 and 41 of no element; set PAIR (1, 2), CORNERS (21-24),
// amplitude RAMP.
const std::string kThermalDeck = "thermal.inp";
// DCAX4 elements 10 and 12.
const std::string kAxisymmetric = "axisymmetric_thermal.inp";

std::string HeatStep(const std::string& history) {
    return "*STEP\n*HEAT TRANSFER\n" + history + "*END STEP\n";
}

}  // namespace

// A thermal deck of tests/data with a history, uploaded through the import driver.
class ThermalLoadsTest : public LoadRecordFixture {
  protected:
    // btu: the deck's thermal values are in BTU, in unit system 1.
    PelmorOrvia::AbaqusImporter& Import(const std::string& modelFile, const std::string& history,
                                        bool btu = false) {
        PelmorOrvia::AbaqusImporter& importer = Parse(
            Read(std::string(orvia_test::kTestDataDir) + "/import/loads/" + modelFile) + history);
        if (btu) {
            PelmorOrvia::UnitsConverter& converter = PelmorOrvia::UnitsConverter::Instance();
            converter.SetMode(2);
            converter.SetSourceSystem(1);
            converter.SetUseBtu(true);
        }
        EXPECT_EQ(importer.Upload(false, false, false), 0);
        return importer;
    }
};

// *CFLUX: every node keeps its own flux ("distributionType" 0: the export writes it as it is),
// equal values of a block in one record; the values a block gives one node add up.
TEST_F(ThermalLoadsTest, ConcentratedFluxesKeepEachNodesValue) {
    const std::string nodal = " distributionType=0 | Nodes: ";
    const struct {
        const char* lines;
        std::vector<std::string> records;
    } cases[] = {
        {"7, 11, 7.\n", {"GridFlux | Nodal | 1 | HeatFlux=7" + nodal + "7"}},
        {"3, 11, 3.\n6, 11, 6.\n9, 11, 9.\n",
         {"GridFlux | Nodal | 1 | HeatFlux=3" + nodal + "3",
          "GridFlux | Nodal | 1 | HeatFlux=6" + nodal + "6",
          "GridFlux | Nodal | 1 | HeatFlux=9" + nodal + "9"}},
        {"1, 11, 4.\n9, 11, 4.\n7, 11, 10.\n",
         {"GridFlux | Nodal | 1 | HeatFlux=4" + nodal + "1 9",
          "GridFlux | Nodal | 1 | HeatFlux=10" + nodal + "7"}},
        // Shell nodes as any other.
        {"21, 11, 6.\n22, 11, 6.\n23, 11, 12.\n",
         {"GridFlux | Nodal | 1 | HeatFlux=6" + nodal + "21 22",
          "GridFlux | Nodal | 1 | HeatFlux=12" + nodal + "23"}},
        // Nodes 40 and 41 of no element.
        {"40, 11, 2.\n41, 11, 2.\n", {"GridFlux | Nodal | 1 | HeatFlux=2" + nodal + "40 41"}},
        {"PAIR, 11, 0.\n", {"GridFlux | Nodal | 1 | HeatFlux=0" + nodal + "1 2"}},
        // A node the model lacks takes no flux.
        {"99, 11, 3.\n1, 11, 3.\n2, 11, 6.\n",
         {"GridFlux | Nodal | 1 | HeatFlux=3" + nodal + "1",
          "GridFlux | Nodal | 1 | HeatFlux=6" + nodal + "2"}},
        // Node 1 twice, once through PAIR.
        {"1, 11, 3.\nPAIR, 11, 4.\n",
         {"GridFlux | Nodal | 1 | HeatFlux=7" + nodal + "1",
          "GridFlux | Nodal | 1 | HeatFlux=4" + nodal + "2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        Import(kThermalDeck, HeatStep(std::string("*CFLUX\n") + c.lines));
        EXPECT_EQ(Records(), c.records);
    }
}

// *DFLUX: faces (element, face - 1), zero values and missing elements skipped, equal values of a
// block in one record; "BF" is a volume heat addition.
TEST_F(ThermalLoadsTest, DistributedFluxesGoToElementFaces) {
    Import(kThermalDeck, HeatStep("*DFLUX\n10, S3, 5.\n12, S3, 5.\n12, S1, 0.\n99, S2, 5.\n"
                                  "*DFLUX\nBRICKS, S2, 0.\n*DFLUX\n10, BF, 8.\n"));
    EXPECT_EQ(Records(), (std::vector<std::string>{
                             "UniformElmFlux | Elemental | 1 | HeatFlux=5 distributionType=5 | "
                             "Element Faces: 10/2 12/2",
                             "VolumeHeatAdditionElements | Elemental | 3 | QVOL=8 "
                             "distributionType=5 | Element Faces: 10/0",
                         }));
}

// The solver adds the lines of one block on one face: one record with the sum (a body flux on
// one element alike); lines that cancel make nothing.
TEST_F(ThermalLoadsTest, DistributedFluxLinesOnOneFaceAddUp) {
    Import(kThermalDeck, HeatStep("*DFLUX\n10, S3, 5.\n10, S3, 5.\n12, S3, 5.\n12, S1, 2.\n"
                                  "12, S1, -2.\n*DFLUX\n10, BF, 8.\n10, BF, 8.\n"));
    EXPECT_EQ(Records(), (std::vector<std::string>{
                             "UniformElmFlux | Elemental | 1 | HeatFlux=10 distributionType=5 | "
                             "Element Faces: 10/2",
                             "UniformElmFlux | Elemental | 1 | HeatFlux=5 distributionType=5 | "
                             "Element Faces: 12/2",
                             "VolumeHeatAdditionElements | Elemental | 2 | QVOL=16 "
                             "distributionType=5 | Element Faces: 10/0",
                         }));
}

// In an axisymmetric thermal deck a face label names an element edge.
TEST_F(ThermalLoadsTest, AxisymmetricDistributedFluxesGoToElementEdges) {
    PelmorOrvia::AbaqusImporter& importer = Import(kAxisymmetric, HeatStep("*DFLUX\n10, S3, 5.\n"));
    EXPECT_EQ(importer.GetAnalysisType(), "Axisymmetric Thermal");
    EXPECT_EQ(Records(), std::vector<std::string>{
                             "UniformElmFlux | Elemental | 1 | HeatFlux=5 distributionType=5 | "
                             "Element Edges: 10/2"});
}

// With an amplitude the flux is the block's table scaled by the value; the table is made even
// when no target is left, and carries no BTU factor.
TEST_F(ThermalLoadsTest, AmplitudeFluxesReferToTheBlocksTable) {
    Import(kThermalDeck,
           HeatStep("*DFLUX, AMPLITUDE=RAMP\n10, S1, 2.\n*DFLUX, AMPLITUDE=RAMP\n"
                    "10, BF, 3.\n*DFLUX, AMPLITUDE=RAMP\n99, S1, 2.\n"),
           true);
    EXPECT_EQ(Records(), (std::vector<std::string>{
                             "UniformElmFlux | Elemental | 1 | HeatFlux=RAMP*2 | "
                             "Element Faces: 10/0",
                             "VolumeHeatAdditionElements | Elemental | 2 | QVOL=RAMP*3 | "
                             "Element Faces: 10/0",
                         }));
    int tables = 0;
    model->GetFieldsManager().Find("RAMP", 1, [&tables](const PelmorOrvia::Table&) {
        ++tables;
        return false;
    });
    EXPECT_EQ(tables, 3);
    EXPECT_EQ(TableLine("RAMP"), "RAMP (17 -> 18): 0->0 10->1");
}

// BTU decks: a plain *DFLUX value takes the factor, a *CFLUX value does not, and every edge of
// a *CFILM block takes it on its coefficient per area once (the edge from 21 to 22 gives each
// of its nodes an area of 3: 389.085 / 3).
TEST_F(ThermalLoadsTest, BtuFactorsApplyToDistributedFluxesAndFilmCoefficients) {
    Import(kThermalDeck,
           HeatStep("*DFLUX\n10, S1, 2.\n*CFLUX\n7, 11, 3.\n*CFILM\n21, , 20., 0.5\n"
                    "22, , 20., 0.5\n23, , 20., 0.5\n"),
           true);
    EXPECT_EQ(Records(), (std::vector<std::string>{
                             "GridFlux | Nodal | 2 | HeatFlux=3 distributionType=0 | Nodes: 7",
                             "UniformElmFlux | Elemental | 1 | HeatFlux=1556.34 "
                             "distributionType=5 | Element Faces: 10/0",
                             "FreeConvection | Free | 3 | Temperature=20 ConvCoeff=129.695 "
                             "distributionType=5 | Element Edges: 20/0",
                             // 23, on no taken edge, a node film: the factor once as well.
                             "FreeConvection | Free | 3 | Temperature=20 ConvCoeff=389.085 "
                             "distributionType=5 | Nodes: 23",
                         }));
}

// *SFILM by the element's type: faces of solids (written back face by face: "distributionType"
// 19), the element itself for links and for shells (with the host face as "FilmType": F3, the
// shell's first edge, is its host face 2);
// elements the model lacks are skipped; each element keeps its own values, the last the step
// gives it (the block on LINKS, both of whose elements the next block names again, goes).
TEST_F(ThermalLoadsTest, SurfaceFilmsFollowTheElementType) {
    Import(kThermalDeck,
           HeatStep("*SFILM\n12, F3, 300., 10.\n*SFILM\n20, F3, 300., 10.\n99, F3, 300., "
                    "10.\n*SFILM\nLINKS, F1, 300., 10.\n*SFILM\n30, F1, 300., 10.\n"
                    "31, F1, 400., 10.\n"));
    const std::string film = " Temperature=300 ConvCoeff=10 distributionType=5";
    EXPECT_EQ(Records(), (std::vector<std::string>{
                             "FreeConvection | Free | 1 | Temperature=300 ConvCoeff=10 "
                             "distributionType=19 | Element Faces: 12/2",
                             "FreeConvection2d | Free | 2 |" + film + " FilmType=2 | Elements: 20",
                             "FreeConvection | Free | 3 |" + film + " | Elements: 30",
                             "FreeConvection | Free | 3 | Temperature=400 ConvCoeff=10 "
                             "distributionType=5 | Elements: 31",
                         }));
}

TEST_F(ThermalLoadsTest, AxisymmetricSurfaceFilmsGoToElementEdges) {
    Import(kAxisymmetric, HeatStep("*SFILM\n12, F3, 300., 10.\n"));
    EXPECT_EQ(Records(),
              std::vector<std::string>{"FreeConvection | Free | 1 | Temperature=300 ConvCoeff=10 "
                                       "distributionType=5 | Element Edges: 12/2"});
}

// *CFILM: the edges the block's nodes outline, one to an element, all with the first line's
// values, its coefficient per area: the line's (the node's) over the node's area on the taken
// edges, as the export multiplies it (the shell's thickness is 2: the edge from 21 to 22, of
// length 3, gives each of its nodes 3, the edge from 22 to 23 of length 4 gives 4); a node no
// taken edge joins (a single node, a node of no element with edges) is a node
// film with its own line's values, as the export writes one. What the edges leave out (the values
// of later lines) is named at the block's line.
TEST_F(ThermalLoadsTest, ConcentratedFilmsGoToTheEdgesTheirNodesOutline) {
    const char* const kLone = "*CFILM nodes (the first ";
    const char* const kFirstValues = "takes the sink and coefficient of its first line";
    const char* const kEdge =
        "FreeConvection | Free | 1 | Temperature=20 ConvCoeff=1.66667 distributionType=5 | "
        "Element Edges: 20/0";
    const auto node = [](const char* sink, const char* coefficient, const char* id) {
        return std::string("FreeConvection | Free | 1 | Temperature=") + sink +
               " ConvCoeff=" + coefficient + " distributionType=5 | Nodes: " + id;
    };
    const struct {
        const char* lines;
        std::vector<std::string> records;
        std::vector<std::string> named;
    } cases[] = {
        {"21, , 20., 5.\n22, , 20., 5.\n", {kEdge}, {}},
        // One edge to an element: 23 and 24, on no taken edge, are node films of their own
        // values; the edge takes its first line's.
        {"21, , 20., 5.\n22, , 30., 7.\n23, , 40., 9.\n24, , 50., 1.\n",
         {kEdge, node("40", "9", "23"), node("50", "1", "24")},
         {kFirstValues}},
        // Corners 22 and 23 of the shell: its second edge.
        {"23, , 20., 5.\n22, , 20., 5.\n",
         {"FreeConvection | Free | 1 | Temperature=20 ConvCoeff=1.25 distributionType=5 | "
          "Element Edges: 20/1"},
         {}},
        // A single node of a shell outlines no edge: a node film (a shell's node film comes back
        // as the export wrote it).
        {"21, , 20., 5.\n", {node("20", "5", "21")}, {}},
        // A node set: its nodes with the line's values (one edge to an element: 23 and 24 are
        // node films, one record of their equal values).
        {"CORNERS, , 20., 5.\n", {kEdge, node("20", "5", "23 24")}, {}},
        // The keyword's own three fields: node or node set, sink, film coefficient (the four
        // above carry the node's area second, as the export writes them).
        {"21, 20., 5.\n22, 20., 5.\n", {kEdge}, {}},
        {"CORNERS, 20., 5.\n", {kEdge, node("20", "5", "23 24")}, {}},
        // Nodes of the bricks (solids have no edges to outline): node films, each node with
        // its own values.
        {"1, 20., 5.\n2, 30., 6.\n", {node("20", "5", "1"), node("30", "6", "2")}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        Import(kThermalDeck, HeatStep(std::string("*CFILM\n") + c.lines));
        EXPECT_EQ(Records(), c.records);
        const std::string listing = Listing();
        for (const std::string& text : c.named) {
            EXPECT_NE(listing.find(text), std::string::npos) << text << "\n" << listing;
        }
        // No node is left out: each is on a taken edge or a node film.
        EXPECT_EQ(listing.find(kLone), std::string::npos) << listing;
        if (c.named.empty()) {
            EXPECT_EQ(listing.find(kFirstValues), std::string::npos) << listing;
        }
    }
}

// The edge tables by node count: corner and mid-side nodes of triangles and quadrilaterals.
TEST_F(ThermalLoadsTest, EdgesAreReadByTheElementsNodeCount) {
    PelmorOrvia::AbaqusImporter& importer = Import(kThermalDeck, "");
    const struct {
        int element;
        int node;
        std::vector<int> edges;
        std::vector<std::vector<int>> edgeNodes;
    } cases[] = {
        // DS4 20 (21 22 23 24): corners.
        {20, 21, {1, 4}, {{21, 22}, {24, 21}}},
        {20, 23, {3, 2}, {{23, 24}, {22, 23}}},
        // DC3D8 10 (1 .. 8): a solid has no edges a *CFILM outlines (its nodes take node films).
        {10, 1, {}, {}},
        {10, 6, {}, {}},
        // DC1D2 30: two nodes, no edges.
        {30, 31, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element * 100 + c.node);
        std::vector<int> edges;
        importer.EdgesAtNode(edges, c.node, c.element);
        EXPECT_EQ(edges, c.edges);
        std::vector<std::vector<int>> edgeNodes;
        for (const int edge : edges) {
            edgeNodes.emplace_back();
            importer.EdgeNodes(edgeNodes.back(), edge, c.element);
        }
        EXPECT_EQ(edgeNodes, c.edgeNodes);
    }
}

// *RADIATE: faces (element, face - 1) with sink and emissivity as read; equal values of a block
// in one record, of two blocks in two; a face a later block of the step names again takes that
// block's values only; elements the model lacks skipped.
TEST_F(ThermalLoadsTest, RadiationGoesToElementFaces) {
    Import(kThermalDeck,
           HeatStep("*RADIATE\n10, R2, 300., 0.8\n99, R2, 300., 0.8\n12, R2, 300., 0.8\n"
                    "*RADIATE\n10, R2, 300., 0.8\n"));
    const std::string radiation = "SpaceRadiationElements | Space | ";
    const std::string values = " | TempAbsolute=300 SurfaceEmissivity=0.8 distributionType=5";
    EXPECT_EQ(Records(),
              (std::vector<std::string>{radiation + "1" + values + " | Element Faces: 12/1",
                                        radiation + "2" + values + " | Element Faces: 10/1"}));
}

TEST_F(ThermalLoadsTest, AxisymmetricDecksMakeNoRadiation) {
    Import(kAxisymmetric, HeatStep("*RADIATE\n10, R2, 300., 0.8\n"));
    EXPECT_EQ(Records(), std::vector<std::string>{});
}
