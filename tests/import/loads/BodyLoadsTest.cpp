#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoadRecordFixture.h"
#include "import/AbaqusImporter.h"

namespace {

const std::string kModel = R"(*HEADING
body loads
*NODE
1, 0., 0., 0.
2, 1., 0., 0.
3, 1., 1., 0.
4, 0., 1., 0.
5, 0., 0., 1.
6, 1., 0., 1.
7, 1., 1., 1.
8, 0., 1., 1.
*ELEMENT, TYPE=C3D8, ELSET=BRICK
1, 1, 2, 3, 4, 5, 6, 7, 8
*AMPLITUDE, NAME=RAMP
0., 0., 1., 2.
)";

const std::string kAxisymmetricModel = R"(*HEADING
axisymmetric body loads
*NODE
1, 0., 0., 0.
2, 1., 0., 0.
3, 1., 1., 0.
4, 0., 1., 0.
*ELEMENT, TYPE=CAX4, ELSET=RING
1, 1, 2, 3, 4
*AMPLITUDE, NAME=RAMP
0., 0., 1., 2.
)";

std::string Step(const std::string& history) {
    return "*STEP\n*STATIC\n" + history + "*END STEP\n";
}

const std::string kGravityWarnings =
    "      WARNING : Gravity load would be imported and applied to the whole model only. \n"
    "      WARNING : This may have significent impact in your analysis. Proceed with caution.\n";

}  // namespace

class BodyLoadsTest : public LoadRecordFixture {
  protected:
    std::size_t Count(const std::string& text, const std::string& what) {
        std::size_t count = 0;
        for (std::size_t at = text.find(what); at != std::string::npos;
             at = text.find(what, at + 1)) {
            ++count;
        }
        return count;
    }
};

// Gravity: magnitude times the normalised direction on the whole part, named by the block index
// among the *DLOAD blocks, with the two warnings; a zero direction makes nothing and no warning.
TEST_F(BodyLoadsTest, GravityActsOnThePartAlongItsNormalisedDirection) {
    LoadNodes(kModel + Step("*DLOAD\nBRICK, GRAV, 9.81, 0., 0., -1.\n*DLOAD\n"
                            "BRICK, GRAV, 9.81, 0., 0., 0.\n*DLOAD\nBRICK, GRAV, 9.81, 0., 0., "
                            "-2.\n"))
        .UploadDistributedLoads();
    EXPECT_EQ(Records(true),
              (std::vector<std::string>{
                  "componentAcceleration | Gravity | 1 | Imported_gravity(1) | Ax=0 Ay=0 "
                  "Az=-9.81 | Part:",
                  "componentAcceleration | Gravity | 3 | Imported_gravity(3) | Ax=0 Ay=0 "
                  "Az=-9.81 | Part:",
              }));
    EXPECT_EQ(Count(Listing(), kGravityWarnings), 2u);
}

// With an amplitude: "ComponentGravityField" with the table of a times the direction, scaled by
// the magnitude; no warnings.
TEST_F(BodyLoadsTest, GravityWithAnAmplitudeScalesADirectionTable) {
    LoadNodes(kModel + Step("*DLOAD, AMPLITUDE=RAMP\nBRICK, GRAV, 9.81, 0., 3., 4.\n"))
        .UploadDistributedLoads();
    EXPECT_EQ(Records(true), (std::vector<std::string>{
                                 "ComponentGravityField | Components | 1 | Imported_gravity(1) "
                                 "| CartesianMagnitude=RAMP*9.81,9.81,9.81 | Part:",
                             }));
    EXPECT_EQ(TableLine("RAMP"), "RAMP (17 -> 56 56 56): 0->0,0,0 1->0,1.2,1.6");
    EXPECT_EQ(Count(Listing(), "WARNING"), 0u);
}

// Axisymmetric gravity, with and without an amplitude.
TEST_F(BodyLoadsTest, AxisymmetricGravityIsAnAxisymmetricAcceleration) {
    LoadNodes(kAxisymmetricModel + Step("*DLOAD\nRING, GRAV, 2., 0., -1., 0.\n"
                                        "*DLOAD, AMPLITUDE=RAMP\nRING, GRAV, 2., 0., -1., 0.\n"))
        .UploadDistributedLoads();
    EXPECT_EQ(Records(true), (std::vector<std::string>{
                                 "AxiXYComponentAcceleration | Gravity | 1 | Imported_gravity(1) "
                                 "| Ax=0 Ay=-2 Az=0 | Part:",
                                 "AxiXYComponentAcceleration | Components | 2 | "
                                 "Imported_gravity(2) | CartesianMagnitude=RAMP*2,2,2 | Part:",
                             }));
}

// Centrifugal: "angularVel" the root of the magnitude, the axis as "Local Axis"; with a ROTA line
// (two lines) also "angularAccel" and the axis of the last line, padded to six values a line.
// ROTA alone: "angularAccel" with a generated name.
TEST_F(BodyLoadsTest, CentrifugalAndRotaryLoads) {
    LoadNodes(kModel + Step("*DLOAD\nBRICK, CENTRIF, 100., 0., 0., 0., 0., 0., 1.\n"
                            "*DLOAD\nBRICK, CENTRIF, 16., 0., 0., 0., 0., 0., 1.\n"
                            "BRICK, ROTA, 5., 1., 2., 3., 1., 0., 0.\n"
                            "*DLOAD\nBRICK, ROTA, 7., 0., 0., 0., 0., 1., 0.\n"))
        .UploadDistributedLoads();
    const std::vector<std::string> records = Records(true);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0],
              "angularAcceleration | Centrifugal load | 1 | Imported_centrifugal_load(1) | "
              "angularVel=10 Local Axis=0,0,0,0,0,1 | Part:");
    EXPECT_EQ(records[1],
              "angularAcceleration | Centrifugal load | 2 | Imported_centrifugal_load(2) | "
              "angularVel=4 angularAccel=5 Local Axis=1,2,3,1,0,0,0,0,0,0,0,0 | Part:");
    EXPECT_EQ(records[2].find("angularAcceleration | Centrifugal load | 3 | Centrifugal load_"), 0u)
        << records[2];
    EXPECT_NE(records[2].find("| angularAccel=7 | Part:"), std::string::npos) << records[2];
}
