#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContactDeckFixture.h"
#include "import/AbaqusImporter.h"
#include "import/UploadOperation.h"
#include "pelmor_api/lbc/LbcManager.h"

namespace {

using Lines = std::vector<std::string>;

// Surfaces SLAVE, MASTER and S1 and the node set TN of nodes 1 to 4, then the ties and couplings
// of the test; the orientation, surface, tie and coupling uploads run on the parsed deck.
class UploadTiesAndCouplingsTest : public ContactDeckFixture {
  protected:
    PelmorOrvia::AbaqusImporter& Upload(const std::string& body,
                                        const std::string& elementType = "C3D8") {
        PelmorOrvia::AbaqusImporter& importer = Parse(Deck(kSurfaces + body, elementType));
        PelmorOrvia::UploadOrientations(importer);
        PelmorOrvia::UploadSurfaces(importer);
        EXPECT_EQ(PelmorOrvia::UploadTies(importer), 0);
        EXPECT_EQ(PelmorOrvia::UploadCouplings(importer), 0);
        return importer;
    }
    // "name | type | card/subtype | tag | attributes | target set | ..." of every object.
    Lines Objects() {
        Lines lines;
        PelmorOrvia::LbcManager& lbcs = model->GetLbcManager();
        for (int i = 0; i < lbcs.NumLbcs(); ++i) {
            const PelmorOrvia::LbcRecord& record = lbcs.GetRecord(i);
            EXPECT_EQ(record.category, PelmorOrvia::eSIMULATION_OBJECT);
            std::string line = record.name + " | " + record.neutralName + " | " + record.card +
                               "/" + record.subtype + " | " + std::to_string(record.tag) + " | " +
                               DescribeAttributes(record.attributes);
            for (const PelmorOrvia::TargetSet& set : record.targetSets) {
                line += " | " + DescribeTargets(set);
            }
            lines.push_back(line);
        }
        return lines;
    }

    const std::string kSurfaces =
        "*SURFACE, NAME=SLAVE\n11, S1\n*SURFACE, NAME=MASTER\n12, S2\n*SURFACE, NAME=S1\n13, S3\n"
        "*NSET, NSET=TN\n1, 2, 3, 4\n";
};

const std::string kManual = " | Manual Abaqus Surface Tie | *TIE/Manual | ";
const std::string kTied = " | Abaqus Surface Tie | *TIE/Manual | ";
const std::string kCoupling = " | AbaqusCoupling | *COUPLING/Manual | ";

// The first data-line name is the target, the second the source; TIED NSET makes the other tie
// type with its own spelling of the regions; option texts compare exactly; a tie naming an
// unknown surface is left out but keeps its position.
TEST_F(UploadTiesAndCouplingsTest, TiesNameTheirRegionsAndCarryTheirOptions) {
    Upload(
        "*TIE, NAME=T1, ADJUST=NO\nSLAVE, MASTER\n"
        "*TIE, NAME=T2, TIED NSET=TN, ADJUST=YES, TYPE=NODE TO SURFACE, CONSTRAINT RATIO=0.5, "
        "POSITION TOLERANCE=0.01\nSLAVE, MASTER\n"
        "*TIE, NAME=T3, TYPE=SURFACE TO SURFACE, ADJUST=MAYBE, NO ROTATION, "
        "NO THICKNESS\nMASTER, SLAVE\n"
        "*TIE, NAME=T4\nSLAVE, NOWHERE\n"
        "*TIE, NAME=T5, TIED NSET=UNKNOWN\nS1, MASTER\n");
    EXPECT_EQ(
        Objects(),
        (Lines{
            "T1" + kManual + "1 | Adjust Option=1 Source Region=MASTER Target Region=SLAVE",
            "T2" + kTied +
                "2 | Adjust Option=2 OptionType=1 Constraint Ratio=0.5 "
                "PositionTolerance=0.01 SourceRegion=MASTER TargetRegion=SLAVE | Nodes: 1 "
                "2 3 4 | Nodes: 1 2 3 4 | Nodes: 1 2 3 4",
            "T3" + kManual +
                "3 | NoThicknessOption=true No Rotation Option=true Source Region=SLAVE "
                "Target Region=MASTER",
            "T5" + kTied + "5 | SourceRegion=MASTER TargetRegion=S1 | Nodes: | Nodes: | Nodes:",
        }));
}

// Ties and couplings belong to plain structural decks only.
TEST_F(UploadTiesAndCouplingsTest, OtherAnalysisTypesImportNone) {
    const std::string body =
        "*TIE, NAME=T1\nSLAVE, MASTER\n"
        "*COUPLING, CONSTRAINT NAME=C1, REF NODE=100, SURFACE=S1\n*KINEMATIC\n1, 3\n";
    for (const char* type : {"DC3D8", "CAX4"}) {
        SCOPED_TRACE(type);
        PelmorOrvia::AbaqusImporter& importer = Upload(body, type);
        EXPECT_NE(importer.GetAnalysisType(), "Structural");
        EXPECT_EQ(Objects(), Lines{});
    }
}

// DOF ranges of the data lines (a range outside 1-6 or running downward is refused by the
// reader, as the solver refuses it), the definition,
// weighting and coupling words, the surface's region and the orientation's system; a coupling
// without a reference node, or whose surface the import never made, is left out.
TEST_F(UploadTiesAndCouplingsTest, CouplingsFlagTheirDofsAndNameTheirReferenceNode) {
    Upload(
        "*ORIENTATION, NAME=CYL, SYSTEM=CYLINDRICAL\n0., 0., 0., 0., 0., 1.\n"
        "*COUPLING, CONSTRAINT NAME=C1, REF NODE=100, SURFACE=S1\n*KINEMATIC\n1, 3\n6\n"
        "*COUPLING, CONSTRAINT NAME=C2, REF NODE=9, SURFACE=S1, INFLUENCE RADIUS=2.5\n"
        "*DISTRIBUTING, WEIGHTING METHOD=QUADRATIC, COUPLING=STRUCTURAL\n1, 3\n"
        "*COUPLING, CONSTRAINT NAME=C3, REF NODE=9, SURFACE=S1, ORIENTATION=CYL\n"
        "*DISTRIBUTING, WEIGHTING METHOD=UNIFORM, COUPLING=CONTINUUM\n4, 6\n1, 2\n5\n"
        "*COUPLING, CONSTRAINT NAME=C4, SURFACE=S1\n*KINEMATIC\n1\n"
        "*COUPLING, CONSTRAINT NAME=C5, REF NODE=9, SURFACE=NOWHERE\n*KINEMATIC\n1\n");
    const std::string unset = "-777777";
    EXPECT_EQ(
        Objects(),
        (Lines{
            "C1" + kCoupling + "1 | Surface=S1 Definition=1 DOF1=1 DOF2=1 DOF3=1 DOF4=" + unset +
                " DOF5=" + unset + " DOF6=1 | Nodes: 100 | Nodes: 100",
            "C2" + kCoupling +
                "2 | Influence Radius=2.5 Surface=S1 Definition=0 CouplingOption=1 "
                "Weighting Method=2 DOF1=1 DOF2=1 DOF3=1 DOF4=" +
                unset + " DOF5=" + unset + " DOF6=" + unset + " | Nodes: 9 | Nodes: 9",
            "C3" + kCoupling +
                "3 | Surface=S1 Csys=csys 1 CSYSOption=2 Definition=0 DOF1=1 DOF2=1 DOF3=" + unset +
                " DOF4=1 DOF5=1 DOF6=1 | Nodes: 9 | Nodes: 9",
        }));
    EXPECT_NE(Listing().find("*COUPLING C5 left out: its SURFACE=NOWHERE names no surface the "
                             "import made"),
              std::string::npos)
        << Listing();
}

}  // namespace
