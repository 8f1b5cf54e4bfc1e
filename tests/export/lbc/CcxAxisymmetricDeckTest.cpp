#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "CcxRun.h"
#include "DistributedLoadFixture.h"
#include "export/lbc/wabConstraints.h"
#include "export/lbc/wabLoads.h"

namespace {

using PelmorOrvia::wabDeck;

// CalculiX runs an axisymmetric ring of two CAX4 elements, one stored counter-clockwise (1) and
// one clockwise (2, written turned), each pressed on its top edge. Each edge label follows its
// own element's turn, so both pressures push the ring onto its held base.
//
//   z = 1   4 ----- 5 ----- 6
//           |   1   |   2   |        element 1: 1 2 5 4 (top edge: host edge 3)
//   z = 0   1 ----- 2 ----- 3        element 2: 5 6 3 2 (top edge: host edge 1)
//         r = 1   r = 2   r = 3
class CcxAxisymmetricDeckTest : public DistributedLoadTest {
  protected:
    static constexpr double kPressure = 2.0;

    void Ring() {
        Host("Axisymmetric Structural");
        builder.Node(1, 1, 0, 0).Node(2, 2, 0, 0).Node(3, 3, 0, 0);
        builder.Node(4, 1, 1, 0).Node(5, 2, 1, 0).Node(6, 3, 1, 0);
        builder.MeshCollector("Ring", "Axisymmetric")
            .ElementCollector("Ring", "CAX4")
            .Element(1, {1, 2, 5, 4})
            .Element(2, {5, 6, 3, 2});
        Load(1, "AxiXYNormalPressure", {"NormalPressure"},
             {{3, 1, 2, {kPressure}}, {3, 2, 0, {kPressure}}});
    }
};

// The z reaction summed over a "total force" block of a ccx .dat file.
double TotalZReaction(const std::string& dat) {
    const std::size_t at = dat.find("total force");
    if (at == std::string::npos) {
        return std::nan("");
    }
    std::istringstream lines(dat.substr(at));
    std::string line;
    std::getline(lines, line);
    double r = 0;
    double z = 0;
    double t = 0;
    while (std::getline(lines, line)) {
        if (std::sscanf(line.c_str(), "%lf %lf %lf", &r, &z, &t) == 3) {
            return z;
        }
    }
    return std::nan("");
}

TEST_F(CcxAxisymmetricDeckTest, MixedTurnsPressTheTopEdgesOfBothElements) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    Ring();
    LoadModel();
    Fragment(
        [&](wabDeck& deck) {
            deck.analysisType = 2;
            deck.writeText(
                "*HEADING\nmixed turns\n*NODE, NSET=NALL\n1, 1., 0.\n2, 2., 0.\n3, 3., 0.\n"
                "4, 1., 1.\n5, 2., 1.\n6, 3., 1.\n");
            EXPECT_EQ(deck.writeElements(), 0);
            deck.writeText(
                "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
                "*SOLID SECTION, ELSET=Ring, MATERIAL=STEEL\n*NSET, NSET=BASE\n1, 2, 3\n"
                "*BOUNDARY\nBASE, 2, 2\n1, 1, 1\n*STEP\n*STATIC\n");
            EXPECT_EQ(PelmorOrvia::wabLoads(2, model.get(), StepAt(1), deck,
                                            PelmorOrvia::kHistoryPass, 1, deck.elementsReversed),
                      1);
            deck.writeText("*NODE PRINT, NSET=BASE, TOTALS=ONLY\nRF\n*END STEP\n");
        },
        "ring.inp");
    const std::string deck = Deck("ring.inp");
    ASSERT_NE(deck.find("         2,         2,         3,         6,         5\n"),
              std::string::npos)
        << deck;
    const std::string output = CcxRun::RunCcx(folder, "ring");
    EXPECT_NE(output.find("Job finished"), std::string::npos) << output;
    EXPECT_EQ(output.find("*ERROR"), std::string::npos) << output;
    // The top face of the ring, r 1 to 3: p * pi * (3^2 - 1^2), reported by ccx for its 2-degree
    // segment (1/180 of the ring; the flat wedge ccx builds is 2e-4 short of the arc). A label
    // taken from the other element's turn would press the base edge instead: no reaction.
    const double expected = kPressure * M_PI * (9.0 - 1.0) / 180.0;
    EXPECT_NEAR(TotalZReaction(ReadFile(DeckPath("ring.dat"))), expected, 1e-3 * expected) << deck;
}

// The temperature ccx gives at a node, from the first "temperatures" block of a .dat file.
double NodeTemperature(const std::string& dat, int node) {
    const std::size_t at = dat.find("temperatures");
    if (at == std::string::npos) {
        return std::nan("");
    }
    std::istringstream lines(dat.substr(at));
    std::string line;
    std::getline(lines, line);
    int id = 0;
    double t = 0;
    while (std::getline(lines, line)) {
        if (std::sscanf(line.c_str(), "%d %lf", &id, &t) == 2 && id == node) {
            return t;
        }
    }
    return std::nan("");
}

// The same ring as DCAX4 elements, held at 0 on its base, with a film (sink 100, coefficient 1)
// on the top edge of each element, conductivity 1 over the height 1: heat flows straight up, and
// the top is at h Ts / (k / L + h) = 50 wherever the film lies on the top edge. The film of the
// clockwise element labelled for its stored order would lie on its base: node 6 far colder.
TEST_F(CcxAxisymmetricDeckTest, FilmsOnTurnedElementsLieOnTheirOwnEdges) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    Host("Axisymmetric Thermal");
    builder.Node(1, 1, 0, 0).Node(2, 2, 0, 0).Node(3, 3, 0, 0);
    builder.Node(4, 1, 1, 0).Node(5, 2, 1, 0).Node(6, 3, 1, 0);
    builder.MeshCollector("Ring", "Axisymmetric")
        .ElementCollector("Ring", "DCAX4")
        .Element(1, {1, 2, 5, 4})
        .Element(2, {5, 6, 3, 2});
    builder.Step("Step 1", "Heat Transfer Step");
    builder.StepConstraint("Top", "FreeConvection", "*FILM/*CFILM", "Convection")
        .Distribute({"Temperature", "ConvCoeff"})
        .Location(3, 1, 2, {100.0, 1.0})
        .Location(3, 2, 0, {100.0, 1.0});
    LoadModel();
    Fragment(
        [&](wabDeck& deck) {
            deck.analysisType = 3;
            deck.writeText(
                "*HEADING\nturned film\n*NODE, NSET=NALL\n1, 1., 0.\n2, 2., 0.\n3, 3., 0.\n"
                "4, 1., 1.\n5, 2., 1.\n6, 3., 1.\n");
            EXPECT_EQ(deck.writeElements(), 0);
            deck.writeText(
                "*MATERIAL, NAME=K1\n*CONDUCTIVITY\n1.\n"
                "*SOLID SECTION, ELSET=Ring, MATERIAL=K1\n*NSET, NSET=BASE\n1, 2, 3\n"
                "*BOUNDARY\nBASE, 11, 11, 0.\n*STEP\n*HEAT TRANSFER, STEADY STATE\n");
            PelmorOrvia::wabConstraints(3, model.get(), StepAt(1), deck, PelmorOrvia::kHistoryPass,
                                        1);
            deck.writeText("*NODE PRINT, NSET=NALL\nNT\n*END STEP\n");
        },
        "film.inp");
    const std::string deck = Deck("film.inp");
    ASSERT_NE(deck.find("         2,         2,         3,         6,         5\n"),
              std::string::npos)
        << deck;
    const std::string output = CcxRun::RunCcx(folder, "film");
    EXPECT_NE(output.find("Job finished"), std::string::npos) << output;
    EXPECT_EQ(output.find("*ERROR"), std::string::npos) << output;
    const std::string dat = ReadFile(DeckPath("film.dat"));
    for (int node : {4, 5, 6}) {
        EXPECT_NEAR(NodeTemperature(dat, node), 50.0, 1e-6) << "node " << node << "\n" << deck;
    }
}

}  // namespace
