#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "CcxRun.h"
#include "DistributedLoadFixture.h"
#include "export/deck/SkippedItems.h"
#include "export/lbc/ModelLbcWriters.h"
#include "export/lbc/wabConstraints.h"
#include "export/lbc/wabLoads.h"

namespace {

using PelmorOrvia::wabDeck;

constexpr int kAxisymmetricThermal = 3;

// CalculiX judges the heat loads of one axisymmetric element (DCAX4, r from 1 to 2, z from 0 to
// 1, conductivity k = 2): its bottom (face 1, nodes 1 and 2) held at 20 by the test, its top
// (host face or edge 2, the solver's face 3, nodes 3 and 4) given a flux or a film by the
// writers. ccx prints seven digits. Heat runs along z only, so the top's temperature is
// closed-form: 20 + q / k under a flux q, (k 20 + h T) / (k + h) under a film h to a sink at T. The
// faces of an axisymmetric element are its edges, labelled as a solid's faces: S3 and F3, never a
// shell side.
class CcxAxisymmetricHeatDeckTest : public DistributedLoadTest {
  protected:
    static constexpr double kConductivity = 2.0;
    static constexpr double kHeld = 20.0;
    static constexpr int kTopFace = 2;

    void Ring() {
        Host("Axisymmetric Thermal");
        builder.Node(1, 1, 0, 0).Node(2, 2, 0, 0).Node(3, 2, 1, 0).Node(4, 1, 1, 0);
        builder.MeshCollector("ring", "Axisymmetric").ElementCollector("quads", "DCAX4");
        builder.Element(1, {1, 2, 3, 4});
        builder.Step("Step 1", "Heat Transfer Step");
    }

    // The deck of the ring with the model's loads and constraints of step 1, run: the top's
    // temperature (node 3), NaN when the solver did not run cleanly.
    double TopTemperature(const std::string& job) {
        LoadModel();
        Fragment(
            [&](wabDeck& deck) {
                deck.writeText(
                    "*HEADING\naxisymmetric heat\n*NODE, NSET=NALL\n1, 1., 0.\n2, 2., 0.\n"
                    "3, 2., 1.\n4, 1., 1.\n*ELEMENT, TYPE=DCAX4, ELSET=EALL\n1, 1, 2, 3, 4\n"
                    "*MATERIAL, NAME=M\n*CONDUCTIVITY\n2.\n*SOLID SECTION, ELSET=EALL, "
                    "MATERIAL=M\n*BOUNDARY\n1, 11, 11, 20.\n2, 11, 11, 20.\n");
                PelmorOrvia::wabModelConstraints(kAxisymmetricThermal, model.get(), deck);
                PelmorOrvia::wabModelLoads(kAxisymmetricThermal, model.get(), deck);
                deck.writeText("*STEP\n*HEAT TRANSFER, STEADY STATE\n1., 1.\n");
                PelmorOrvia::wabConstraints(kAxisymmetricThermal, model.get(), StepAt(1), deck,
                                            PelmorOrvia::kHistoryPass, 1);
                PelmorOrvia::wabLoads(kAxisymmetricThermal, model.get(), StepAt(1), deck,
                                      PelmorOrvia::kHistoryPass, 1, false);
                deck.writeText("*NODE PRINT, NSET=NALL\nNT\n*END STEP\n");
            },
            job + ".inp");
        EXPECT_TRUE(skipped.empty()) << Deck(job + ".inp");
        const std::string output = CcxRun::RunCcx(folder, job);
        const bool clean = output.find("Job finished") != std::string::npos &&
                           output.find("*ERROR") == std::string::npos;
        EXPECT_TRUE(clean) << output << Deck(job + ".inp");
        const std::vector<std::map<int, double>> steps =
            CcxRun::TemperaturesPerStep(clean ? ReadFile(DeckPath(job + ".dat")) : "");
        return steps.size() == 1 && steps[0].count(3) != 0 ? steps[0].at(3) : std::nan("");
    }
};

TEST_F(CcxAxisymmetricHeatDeckTest, AFluxOnTheTopFaceOrEdgeHeatsItByQOverK) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    constexpr double kFlux = 10.0;
    // Location types: 2 an element face, 3 an element edge.
    for (const int locationType : {2, 3}) {
        SCOPED_TRACE(locationType);
        Ring();
        builder.Load("Flux", "UniformElmFlux", "*DFLUX", "Heat Flux")
            .Distribute({"HeatFlux"})
            .Location(locationType, 1, kTopFace, {kFlux});
        const std::string job = "flux" + std::to_string(locationType);
        EXPECT_NEAR(TopTemperature(job), kHeld + kFlux / kConductivity, 1e-4);
        EXPECT_NE(Deck(job + ".inp").find("*DFLUX\n         1, S3,  10.\n"), std::string::npos)
            << Deck(job + ".inp");
    }
}

TEST_F(CcxAxisymmetricHeatDeckTest, AFilmOnTheTopFaceOrEdgeMeetsTheConductionInSeries) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    constexpr double kSink = 100.0;
    constexpr double kFilm = 5.0;
    struct Case {
        const char* label;
        int locationType;
        int distributionType;  // 19: face by face; -1: none
    };
    const Case cases[] = {
        {"faces, face by face", 2, 19},
        {"edges", 3, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Ring();
        builder.StepConstraint("Air", "FreeConvection", "*FILM/*CFILM", "Convection");
        if (c.distributionType >= 0) {
            builder.Set("distributionType", c.distributionType);
        }
        builder.Distribute({"Temperature", "ConvCoeff"})
            .Location(c.locationType, 1, kTopFace, {kSink, kFilm});
        const std::string job = "film" + std::to_string(&c - cases);
        EXPECT_NEAR(TopTemperature(job),
                    (kConductivity * kHeld + kFilm * kSink) / (kConductivity + kFilm), 1e-4);
        const std::string deck = Deck(job + ".inp");
        EXPECT_EQ(deck.find("FNEG"), std::string::npos) << deck;
        EXPECT_EQ(deck.find("SNEG"), std::string::npos) << deck;
    }
}

}  // namespace
