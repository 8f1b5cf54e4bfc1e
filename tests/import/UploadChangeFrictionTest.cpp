#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContactDeckFixture.h"
#include "import/AbaqusImporter.h"
#include "import/UploadOperation.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/sets/Ssmo.h"
#include "pelmor_api/sets/SsmoManager.h"

namespace {

using Lines = std::vector<std::string>;

// Surfaces A and B in contact through INT1; an amplitude RAMP that a contact interference of
// step 2 also names; friction changes in steps 2 and 3. The first change names no interaction.
const std::string kDeckBody =
    "*SURFACE, NAME=A\n11, S3\n*SURFACE, NAME=B\n12, S4\n"
    "*SURFACE INTERACTION, NAME=INT1\n*FRICTION\n0.3\n*CONTACT PAIR, INTERACTION=INT1\nA, B\n"
    "*AMPLITUDE, NAME=RAMP\n0., 0., 1., 1.\n"
    "*STEP\n*STATIC\n*END STEP\n"
    "*STEP\n*STATIC\n"
    "*CONTACT INTERFERENCE, AMPLITUDE=RAMP\nA, B, 0.1\n"
    "*CHANGE FRICTION\n*FRICTION, ROUGH\n"
    "*CHANGE FRICTION, INTERACTION=INT1\n*FRICTION, ROUGH\n"
    "*CHANGE FRICTION, INTERACTION=NOSUCH\n*FRICTION, SLIP TOLERANCE=0.005\n0.4\n"
    "*END STEP\n"
    "*STEP\n*STATIC\n"
    "*CHANGE FRICTION, INTERACTION=INT1, AMPLITUDE=RAMP\n*FRICTION, ELASTIC SLIP=0.01\n0.2\n"
    "*CHANGE FRICTION, INTERACTION=INT1, AMPLITUDE=RAMP\n*FRICTION\n0.1\n"
    "*END STEP\n";

class UploadChangeFrictionTest : public ContactDeckFixture {
  protected:
    PelmorOrvia::AbaqusImporter& Upload() {
        PelmorOrvia::AbaqusImporter& importer = Parse(Deck(kDeckBody));
        PelmorOrvia::UploadSurfaces(importer);
        EXPECT_EQ(PelmorOrvia::UploadContactPairs(importer), 0);
        EXPECT_EQ(importer.UploadContactInterferences(), 0);
        EXPECT_EQ(PelmorOrvia::UploadChangeFriction(importer), 0);
        return importer;
    }
    // "id name|type | attributes" of every friction change.
    Lines Changes() {
        Lines lines;
        PelmorOrvia::SsmoManager& ssmos = model->GetSsmoManager();
        for (int i = 0; i < ssmos.NumSsmos(); ++i) {
            const PelmorOrvia::Ssmo& ssmo = ssmos.GetEntry(i);
            if (ssmo.typeName == "abaqus change friction definition") {
                lines.push_back(std::to_string(ssmo.id) + " '" + ssmo.name + "' | " +
                                DescribeAttributes(ssmos.cache(i, 0)));
            }
        }
        return lines;
    }
};

// Each change refers to its interaction's parameter object (1, or 0 when none was uploaded),
// carries "rough contact" = kind - 1 and the values of its kind, and is listed on its step.
TEST_F(UploadChangeFrictionTest, ChangesReferToTheirInteractionAndListOnTheirStep) {
    PelmorOrvia::AbaqusImporter& importer = Upload();
    EXPECT_EQ(Changes(),
              (Lines{
                  "2 '' | select surface interaction=1 amplitude toggle=false reset "
                  "toggle=false rough contact=0",
                  "3 '' | select surface interaction=0 amplitude toggle=false reset "
                  "toggle=false rough contact=2 static friction coefficient=0.4 slip "
                  "tolerance=0.005",
                  "4 '' | select surface interaction=1 amplitude toggle=true amplitude "
                  "curve=RAMP(17->0) 0:0 1:1 reset toggle=false rough contact=1 static friction "
                  "coefficient=0.2 elastic slip=0.01",
                  "5 '' | select surface interaction=1 amplitude toggle=true amplitude "
                  "curve=RAMP(17->0) 0:0 1:1 reset toggle=false rough contact=5 static friction "
                  "coefficient=0.1",
              }));
    EXPECT_EQ(importer.StepSsmoIds(1), std::vector<int>{});
    EXPECT_EQ(importer.StepSsmoIds(2), (std::vector<int>{2, 3}));
    EXPECT_EQ(importer.StepSsmoIds(3), (std::vector<int>{4, 5}));
}

// The two changes naming RAMP share one table; the contact interference's table of that name
// (a load amplitude with the same columns' quantities) is never bound to a change.
TEST_F(UploadChangeFrictionTest, ChangesShareTheirAmplitudeTableButNotTheInterferences) {
    Upload();
    PelmorOrvia::SsmoManager& ssmos = model->GetSsmoManager();
    const PelmorOrvia::Table* first = ssmos.cache(3, 0).GetTable("amplitude curve");
    const PelmorOrvia::Table* second = ssmos.cache(4, 0).GetTable("amplitude curve");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(second, first);
    const PelmorOrvia::LbcManager& lbcs = model->GetLbcManager();
    ASSERT_EQ(lbcs.NumLbcs(), 2);  // the contact pair and the interference
    const PelmorOrvia::Table* interference = lbcs.GetRecord(1).attributes.GetTable("Amplitude");
    ASSERT_NE(interference, nullptr);
    EXPECT_NE(first, interference);
}

}  // namespace
