#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CcxRun.h"
#include "LbcDeckFixture.h"
#include "export/lbc/FaceNumber.h"
#include "export/lbc/LbcElementSets.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/sets/RegionManager.h"

namespace {

using PelmorOrvia::wabDeck;

// CalculiX reads a face pressure on element sets (a GENERATE block ending in a single-id run and
// a plain list) and the element-based surface of a region. Not run here, as CalculiX does not
// read them: ", TRIM=NO", "TIE NSET=" of "*RIGID BODY", and the node-based surface's data line
// "<node>, 1" (CalculiX takes one entry per line there).
class CcxLoadSetsDeckTest : public LbcDeckTest {
  protected:
    // Nine C3D8 bricks in a row along x; the section at x = k holds nodes 4k+1 to 4k+4.
    void Strip() {
        HostWithSolution();
        for (int k = 0; k <= 9; ++k) {
            builder.Node(4 * k + 1, k, 0, 0)
                .Node(4 * k + 2, k, 1, 0)
                .Node(4 * k + 3, k, 1, 1)
                .Node(4 * k + 4, k, 0, 1);
        }
        builder.MeshCollector("Strip", "Solid").ElementCollector("Bricks", "C3D8");
        for (int e = 1; e <= 9; ++e) {
            const int a = 4 * (e - 1);
            builder.Element(e, {a + 1, a + 2, a + 3, a + 4, a + 5, a + 6, a + 7, a + 8});
        }
        builder.Region("End", "x", 1).OnElementFaces({{9, 1}});
    }
    static std::string MeshText() {
        std::string text = "*HEADING\nload sets\n*NODE\n";
        for (int k = 0; k <= 9; ++k) {
            const std::string x = std::to_string(k) + ".";
            text += std::to_string(4 * k + 1) + ", " + x + ", 0., 0.\n";
            text += std::to_string(4 * k + 2) + ", " + x + ", 1., 0.\n";
            text += std::to_string(4 * k + 3) + ", " + x + ", 1., 1.\n";
            text += std::to_string(4 * k + 4) + ", " + x + ", 0., 1.\n";
        }
        text += "*ELEMENT, TYPE=C3D8, ELSET=EALL\n";
        for (int e = 1; e <= 9; ++e) {
            const int a = 4 * (e - 1);
            text += std::to_string(e);
            for (int n = 1; n <= 8; ++n) {
                text += ", " + std::to_string(a + n);
            }
            text += "\n";
        }
        return text +
               "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
               "*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL\n*BOUNDARY\n1, 1, 3\n2, 1, 3\n"
               "3, 1, 3\n4, 1, 3\n*NSET, NSET=NALL, GENERATE\n1, 40, 1\n";
    }
};

TEST_F(CcxLoadSetsDeckTest, FacePressureSetsAndSurfacesRun) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    Strip();
    LoadModel();
    Fragment(
        [&](wabDeck& deck) {
            deck.writeText(MeshText().c_str());
            deck.writeSurfaces(true);
            deck.writeText("*STEP\n*STATIC\n*DLOAD\n");
            // Elements 1-5 and 9 on face 2 (one group of six ids), element 7 on face 1; the
            // sets follow their data lines, as the pressure writers put them.
            PelmorOrvia::writeLbcElementSets("1Press", {9, 1, 2, 3, 4, 5, 7}, {2, 2, 2, 2, 2, 2, 1},
                                             {1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 2.0}, deck);
            deck.writeText("*NODE PRINT, NSET=NALL\nU\n*END STEP\n");
        },
        "loadsets.inp");
    const std::string deck = Deck("loadsets.inp");
    ASSERT_NE(deck.find("*SURFACE, TYPE=ELEMENT, NAME=End\n         9, S2\n"), std::string::npos)
        << deck;
    ASSERT_NE(deck.find("         9,         9,         1\n"), std::string::npos) << deck;
    const std::string output = CcxRun::RunCcx(folder, "loadsets");
    EXPECT_NE(output.find("Job finished"), std::string::npos) << output;
    EXPECT_EQ(output.find("*ERROR"), std::string::npos) << output;
    EXPECT_EQ(output.find("cannot be inter"), std::string::npos) << output;
}

}  // namespace
