#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContactDeckFixture.h"
#include "import/AbaqusImporter.h"
#include "import/UploadOperation.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/values/FieldsManager.h"

namespace {

using Lines = std::vector<std::string>;

const std::string kSurfaces =
    "*SURFACE, NAME=BOLT_SURF\n11, S1\n*SURFACE, NAME=HOLE_SURF\n12, S2\n"
    "*AMPLITUDE, NAME=RAMP\n0., 0., 1., 1.\n";

const std::string kInterferences =
    "*STEP\n*STATIC\n*END STEP\n*STEP\n*STATIC\n"
    "*CONTACT INTERFERENCE, SHRINK\nBOLT_SURF, HOLE_SURF, 0.05\n"
    "*CONTACT INTERFERENCE, AMPLITUDE=RAMP\nBOLT_SURF, HOLE_SURF\n"
    "*CONTACT INTERFERENCE, AMPLITUDE=NOSUCH\nHOLE_SURF, BOLT_SURF, 0.2\n"
    "*CONTACT INTERFERENCE, AMPLITUDE=RAMP\nBOLT_SURF, MISSING, 0.3\n"
    "*END STEP\n";

class ContactInterferencesTest : public ContactDeckFixture {
  protected:
    void Upload(const std::string& elementType = "C3D8") {
        PelmorOrvia::AbaqusImporter& importer =
            Parse(Deck(kSurfaces + kInterferences, elementType));
        PelmorOrvia::UploadSurfaces(importer);
        EXPECT_EQ(importer.UploadContactInterferences(), 0);
    }
    // "name | tag | attributes" of every record.
    Lines Records() {
        Lines lines;
        PelmorOrvia::LbcManager& lbcs = model->GetLbcManager();
        for (int i = 0; i < lbcs.NumLbcs(); ++i) {
            const PelmorOrvia::LbcRecord& record = lbcs.GetRecord(i);
            EXPECT_EQ(record.neutralName, "Manual Abaqus Contact Interference");
            EXPECT_EQ(record.card, "*CONTACT INTERFERENCE");
            EXPECT_EQ(record.subtype, "Manual");
            EXPECT_EQ(record.category, PelmorOrvia::eCONSTRAINT);
            // Located on the faces of the data line's first surface: the export places a
            // constraint by its locations.
            EXPECT_EQ(record.targetSets.size(), 1u);
            lines.push_back(record.name + " | " + std::to_string(record.tag) + " | " +
                            DescribeAttributes(record.attributes));
        }
        return lines;
    }
};

// Target = the data line's first surface, source = its second; SHRINK and AMPLITUDE as the
// option; a missing value reads 0; an unknown amplitude still gets its (empty) table; an
// interference naming a surface without region is left out and named, its table kept.
TEST_F(ContactInterferencesTest, EachInterferenceNamesTheRegionsOfItsSurfaces) {
    Upload();
    EXPECT_EQ(Records(),
              (Lines{
                  "Contact_Interference_1 | 1 | Options=2 allowable interference=0.05 Source "
                  "Region=HOLE_SURF Target Region=BOLT_SURF",
                  "Contact_Interference_2 | 2 | Options=1 allowable interference=0 "
                  "Amplitude=RAMP(17->0) 0:0 1:1 Source Region=HOLE_SURF Target Region=BOLT_SURF",
                  "Contact_Interference_3 | 3 | Options=1 allowable interference=0.2 "
                  "Amplitude=NOSUCH(17->0) Source Region=BOLT_SURF Target Region=HOLE_SURF",
              }));
    // One table per interference that names an amplitude, the skipped one's included.
    int ramps = 0;
    model->GetFieldsManager().Find("RAMP", 1, [&ramps](const PelmorOrvia::Table&) {
        ++ramps;
        return false;
    });
    EXPECT_EQ(ramps, 2);
    EXPECT_NE(Listing().find("*CONTACT INTERFERENCE 4 (BOLT_SURF, MISSING) left out: a surface it "
                             "names is no region the import made"),
              std::string::npos)
        << Listing();
}

// Only a "Structural" deck imports interferences.
TEST_F(ContactInterferencesTest, AxisymmetricAndThermalDecksImportNone) {
    for (const char* type : {"CAX4", "DC3D8"}) {
        Upload(type);
        EXPECT_NE(importer->GetAnalysisType(), "Structural") << type;
        EXPECT_EQ(Records(), Lines{}) << type;
    }
}

}  // namespace
