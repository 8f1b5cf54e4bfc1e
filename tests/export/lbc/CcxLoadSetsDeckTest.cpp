#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BrickStrip.h"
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
    // A BrickStrip of nine bricks.
    void Strip() {
        HostWithSolution();
        BrickStrip::Nodes(builder, 9);
        builder.MeshCollector("Strip", "Solid").ElementCollector("Bricks", "C3D8");
        BrickStrip::Elements(builder, 9);
        builder.Region("End", "x", 1).OnElementFaces({{9, 1}});
    }
    static std::string MeshText() {
        return "*HEADING\nload sets\n" + BrickStrip::MeshText(9) +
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
