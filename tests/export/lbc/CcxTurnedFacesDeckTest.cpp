#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CcxRun.h"
#include "DistributedLoadFixture.h"
#include "export/lbc/wabConstraints.h"
#include "export/lbc/wabLoads.h"

namespace {

using PelmorOrvia::wabDeck;

// Every writer of an edge label over every element kind the element writer turns: the
// axisymmetric solids stored clockwise (CAX3, CAX4, CAX6, CAX8 and their heat-transfer twins),
// which it writes with their node order reversed. One element is stored clockwise and each of its
// host edges in turn carries a pressure (*DLOAD), a surface pressed by *DSLOAD (the exported
// *SURFACE), a flux (*DFLUX) or a film (*FILM). ccx runs the exported deck and a hand deck of the
// same element written counter-clockwise, its label found from the edge's two corner nodes alone;
// the displacements or temperatures of every node agree. A label taken from the stored order
// puts the load on another edge: other results.
//
//   quadrilaterals (r, z)                triangles
//   4 (1,1) -- 7 -- 3 (2,1)              3 (1,1)
//   |                |                   |   .
//   8                6                   6     5
//   |                |                   |       .
//   1 (1,0) -- 5 -- 2 (2,0)              1 (1,0) -- 4 -- 2 (2,0)
class CcxTurnedFacesDeckTest : public DistributedLoadTest {
  protected:
    struct Kind {
        const char* structural;
        const char* thermal;
        int nodes;
        int corners;
    };

    enum class Writer { kPressure, kSurface, kFlux, kFilm };

    static constexpr double kValue = 3.0;  // the pressure, the flux, the film's coefficient
    static constexpr double kSink = 50.0;

    // The counter-clockwise node list of the kind, and the clockwise one the host stores: the
    // corners reversed after the first, each midside node with its edge.
    static std::vector<int> Counterclockwise(const Kind& kind) {
        std::vector<int> ids;
        for (int id = 1; id <= kind.nodes; ++id) {
            ids.push_back(id);
        }
        return ids;
    }
    static std::vector<int> Clockwise(const Kind& kind) {
        return kind.corners == 3 ? std::vector<int>{1, 3, 2, 6, 5, 4}
                                 : std::vector<int>{1, 4, 3, 2, 8, 7, 6, 5};
    }
    static std::vector<int> Shortened(std::vector<int> ids, const Kind& kind) {
        ids.resize(static_cast<std::size_t>(kind.nodes));
        return ids;
    }

    // The element's nodes (those of its kind only: ccx prints every node).
    static std::string NodeLines(const Kind& kind) {
        const char* const tri[] = {"1, 1., 0.",  "2, 2., 0.",   "3, 1., 1.",
                                   "4, 1.5, 0.", "5, 1.5, 0.5", "6, 1., 0.5"};
        const char* const quad[] = {"1, 1., 0.",  "2, 2., 0.",  "3, 2., 1.",  "4, 1., 1.",
                                    "5, 1.5, 0.", "6, 2., 0.5", "7, 1.5, 1.", "8, 1., 0.5"};
        std::string lines;
        for (int k = 0; k < kind.nodes; ++k) {
            lines += std::string(kind.corners == 3 ? tri[k] : quad[k]) + "\n";
        }
        return lines;
    }
    void HostNodes(const Kind& kind) {
        const double tri[][2] = {{1, 0}, {2, 0}, {1, 1}, {1.5, 0}, {1.5, 0.5}, {1, 0.5}};
        const double quad[][2] = {{1, 0},   {2, 0},   {2, 1},   {1, 1},
                                  {1.5, 0}, {2, 0.5}, {1.5, 1}, {1, 0.5}};
        for (int id = 1; id <= kind.nodes; ++id) {
            const double* at = kind.corners == 3 ? tri[id - 1] : quad[id - 1];
            builder.Node(id, at[0], at[1], 0);
        }
    }

    // The label, on the counter-clockwise list, of the edge between the clockwise list's corners
    // edge and edge + 1: found by its corner nodes.
    static int HandLabel(const Kind& kind, int edge) {
        const std::vector<int> stored = Clockwise(kind);
        const int n = kind.corners;
        const auto ends = [](int a, int b) {
            return std::make_pair(std::min(a, b), std::max(a, b));
        };
        const std::pair<int, int> edgeEnds = ends(stored[static_cast<std::size_t>(edge)],
                                                  stored[static_cast<std::size_t>((edge + 1) % n)]);
        for (int j = 0; j < n; ++j) {
            if (ends(j + 1, (j + 1) % n + 1) == edgeEnds) {
                return j + 1;
            }
        }
        return 0;
    }

    static bool Thermal(Writer writer) {
        return writer == Writer::kFlux || writer == Writer::kFilm;
    }

    // The deck's common head and tail around the element block and the loads.
    static std::string Head(Writer writer) {
        return Thermal(writer) ? "*MATERIAL, NAME=K\n*CONDUCTIVITY\n2.\n"
                                 "*SOLID SECTION, ELSET=Ring, MATERIAL=K\n"
                               : "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
                                 "*SOLID SECTION, ELSET=Ring, MATERIAL=STEEL\n";
    }
    static std::string Step(Writer writer) {
        return Thermal(writer) ? "*BOUNDARY\n1, 11, 11, 0.\n*STEP\n*HEAT TRANSFER, STEADY STATE\n"
                               : "*BOUNDARY\n1, 2, 2\n*STEP\n*STATIC\n";
    }
    static std::string Tail(Writer writer) {
        return std::string("*NODE PRINT, NSET=NALL\n") + (Thermal(writer) ? "NT" : "U") +
               "\n*END STEP\n";
    }

    // The exported deck of the element stored clockwise, with the writer's load on host edge
    // `edge`; its stem.
    std::string Exported(const Kind& kind, Writer writer, int edge) {
        const bool thermal = Thermal(writer);
        Host(thermal ? "Axisymmetric Thermal" : "Axisymmetric Structural");
        HostNodes(kind);
        builder.MeshCollector("Ring", "Axisymmetric")
            .ElementCollector("Ring", thermal ? kind.thermal : kind.structural)
            .Element(1, Shortened(Clockwise(kind), kind));
        builder.Step("Step 1", thermal ? "Heat Transfer Step" : kGeneral);
        switch (writer) {
            case Writer::kPressure:
                builder.Load("Load", "AxiXYNormalPressure", "*DLOAD", "Pressure")
                    .Distribute({"NormalPressure"})
                    .Location(3, 1, edge, {kValue});
                break;
            case Writer::kSurface:
                builder.Region("Edge", "Surface Region", 1).OnElementFaces({{1, edge}});
                break;
            case Writer::kFlux:
                builder.Load("Flux", "UniformElmFlux", "*DFLUX", "Heat Flux")
                    .Distribute({"HeatFlux"})
                    .Location(3, 1, edge, {kValue});
                break;
            case Writer::kFilm:
                builder.StepConstraint("Air", "FreeConvection", "*FILM/*CFILM", "Convection")
                    .Distribute({"Temperature", "ConvCoeff"})
                    .Location(3, 1, edge, {kSink, kValue});
                break;
        }
        LoadModel();
        const std::string stem = "exported";
        Fragment(
            [&](wabDeck& deck) {
                deck.analysisType = thermal ? 3 : 2;
                deck.writeString("*HEADING\nturned\n*NODE, NSET=NALL\n" + NodeLines(kind));
                EXPECT_EQ(deck.writeElements(), 0);
                deck.writeString(Head(writer));
                if (writer == Writer::kSurface) {
                    deck.writeSurfaces(true);
                }
                deck.writeString(Step(writer));
                switch (writer) {
                    case Writer::kPressure:
                    case Writer::kFlux:
                        PelmorOrvia::wabLoads(deck.analysisType, model.get(), StepAt(1), deck,
                                              PelmorOrvia::kHistoryPass, 1, deck.elementsReversed);
                        break;
                    case Writer::kSurface:
                        deck.writeText("*DSLOAD\nEdge, P, 3.\n");
                        break;
                    case Writer::kFilm:
                        PelmorOrvia::wabConstraints(3, model.get(), StepAt(1), deck,
                                                    PelmorOrvia::kHistoryPass, 1);
                        break;
                }
                deck.writeString(Tail(writer));
            },
            stem + ".inp");
        return stem;
    }
    std::string deck() { return Deck("exported.inp"); }

    // The hand deck of the element written counter-clockwise, the load on the label of the same
    // edge; its stem.
    std::string Hand(const Kind& kind, Writer writer, int edge) {
        const bool thermal = Thermal(writer);
        const std::string label = std::to_string(HandLabel(kind, edge));
        std::ostringstream text;
        text << "*HEADING\nhand\n*NODE, NSET=NALL\n"
             << NodeLines(kind) << "*ELEMENT, TYPE=" << (thermal ? kind.thermal : kind.structural)
             << ", ELSET=Ring\n1";
        for (int id : Counterclockwise(kind)) {
            text << ", " << id;
        }
        text << "\n" << Head(writer);
        if (writer == Writer::kSurface) {
            text << "*SURFACE, NAME=Edge, TYPE=ELEMENT\n1, S" << label << "\n";
        }
        text << Step(writer);
        switch (writer) {
            case Writer::kPressure:
                text << "*DLOAD\n1, P" << label << ", 3.\n";
                break;
            case Writer::kSurface:
                text << "*DSLOAD\nEdge, P, 3.\n";
                break;
            case Writer::kFlux:
                text << "*DFLUX\n1, S" << label << ", 3.\n";
                break;
            case Writer::kFilm:
                text << "*FILM\n1, F" << label << ", 50., 3.\n";
                break;
        }
        text << Tail(writer);
        std::ofstream(DeckPath("hand.inp")) << text.str();
        return "hand";
    }

    // The first value block of the .dat file, by node: the displacements' components or the
    // temperature.
    std::map<int, std::vector<double>> Results(const std::string& stem) {
        const std::string output = CcxRun::RunCcx(folder, stem);
        EXPECT_NE(output.find("Job finished"), std::string::npos) << output;
        EXPECT_EQ(output.find("*ERROR"), std::string::npos) << output << Deck(stem + ".inp");
        std::map<int, std::vector<double>> values;
        std::istringstream lines(ReadFile(DeckPath(stem + ".dat")));
        std::string line;
        bool inBlock = false;
        while (std::getline(lines, line)) {
            if (line.find("displacements") != std::string::npos ||
                line.find("temperatures") != std::string::npos) {
                if (inBlock) {
                    break;
                }
                inBlock = true;
                continue;
            }
            std::istringstream fields(line);
            int node = 0;
            if (!inBlock || !(fields >> node)) {
                continue;
            }
            std::vector<double>& row = values[node];
            for (double value = 0; fields >> value;) {
                row.push_back(value);
            }
        }
        return values;
    }
};

TEST_F(CcxTurnedFacesDeckTest, EveryEdgeOfEveryTurnedKindCarriesItsLoadWhereItLies) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    const Kind kinds[] = {
        {"CAX3", "DCAX3", 3, 3},
        {"CAX4", "DCAX4", 4, 4},
        {"CAX6", "DCAX6", 6, 3},
        {"CAX8", "DCAX8", 8, 4},
    };
    const struct {
        Writer writer;
        const char* name;
    } writers[] = {
        {Writer::kPressure, "pressure"},
        {Writer::kSurface, "surface"},
        {Writer::kFlux, "flux"},
        {Writer::kFilm, "film"},
    };
    for (const Kind& kind : kinds) {
        for (const auto& w : writers) {
            for (int edge = 0; edge < kind.corners; ++edge) {
                SCOPED_TRACE(std::string(Thermal(w.writer) ? kind.thermal : kind.structural) + " " +
                             w.name + " on host edge " + std::to_string(edge));
                const std::map<int, std::vector<double>> exported =
                    Results(Exported(kind, w.writer, edge));
                const std::string written = deck();
                const std::map<int, std::vector<double>> hand = Results(Hand(kind, w.writer, edge));
                ASSERT_EQ(exported.size(), static_cast<std::size_t>(kind.nodes)) << written;
                ASSERT_EQ(hand.size(), exported.size());
                double largest = 0.0;
                for (const auto& [node, values] : hand) {
                    for (double value : values) {
                        largest = std::max(largest, std::fabs(value));
                    }
                }
                ASSERT_GT(largest, 0.0) << "the hand deck's load does something";
                for (const auto& [node, values] : hand) {
                    const std::vector<double>& other = exported.at(node);
                    ASSERT_EQ(other.size(), values.size());
                    for (std::size_t k = 0; k < values.size(); ++k) {
                        EXPECT_NEAR(other[k], values[k], 1e-6 * largest) << "node " << node << "\n"
                                                                         << written;
                    }
                }
            }
        }
    }
}

}  // namespace
