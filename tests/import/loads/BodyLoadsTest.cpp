#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoadRecordFixture.h"
#include "TwoBrickBar.h"
#include "import/AbaqusImporter.h"
#include "import/UploadOperation.h"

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

// Two bricks, each in a set of its own; the set GONE names an element the deck does not define.
const std::string kTwoBricks = std::string("*HEADING\nbody loads on sets\n") +
                               orvia_test::kTwoBrickBarNodes + orvia_test::kTwoBrickBarElements +
                               R"(*ELSET, ELSET=E1
1
*ELSET, ELSET=E2
2
*ELSET, ELSET=GONE
99
)";

}  // namespace

class BodyLoadsTest : public LoadRecordFixture {
  protected:
    // The deck's nodes and elements in the model, as the import has them before the loads.
    PelmorOrvia::AbaqusImporter& LoadMesh(const std::string& deck) {
        PelmorOrvia::AbaqusImporter& importer = LoadNodes(deck);
        EXPECT_EQ(PelmorOrvia::UploadElements(importer), 0);
        return importer;
    }
    std::size_t Count(const std::string& text, const std::string& what) {
        std::size_t count = 0;
        for (std::size_t at = text.find(what); at != std::string::npos;
             at = text.find(what, at + 1)) {
            ++count;
        }
        return count;
    }
};

// Gravity: magnitude times the normalised direction on its set (here every element: the whole
// part), named by the block index among the *DLOAD blocks; a zero direction makes nothing and
// the listing names the line. The gravities a step gives in several blocks add in the first
// block's record, as ccx adds them.
TEST_F(BodyLoadsTest, GravityActsOnThePartAlongItsNormalisedDirection) {
    LoadMesh(kModel + Step("*DLOAD\nBRICK, GRAV, 9.81, 0., 0., -1.\n*DLOAD\n"
                           "BRICK, GRAV, 9.81, 0., 0., 0.\n*DLOAD\nBRICK, GRAV, 9.81, 0., 0., "
                           "-2.\n"))
        .UploadDistributedLoads();
    EXPECT_EQ(Records(true),
              (std::vector<std::string>{
                  "componentAcceleration | Gravity | 1 | Imported_gravity(1) | Ax=0 Ay=0 "
                  "Az=-19.62 | Part:",
              }));
    EXPECT_EQ(Count(Listing(), "*DLOAD line left out: the gravity has no direction"), 1u);
}

// With an amplitude: "ComponentGravityField" with the table of a times the direction, scaled by
// the magnitude; no warnings.
// The table is the curve in every column; the direction goes into the scales with the magnitude,
// so gravity loads of other directions under one curve share one table of its values.
TEST_F(BodyLoadsTest, GravityWithAnAmplitudeScalesTheCurveByItsVector) {
    LoadMesh(kModel + Step("*DLOAD, AMPLITUDE=RAMP\nBRICK, GRAV, 9.81, 0., 3., 4.\n"))
        .UploadDistributedLoads();
    EXPECT_EQ(Records(true), (std::vector<std::string>{
                                 "ComponentGravityField | Components | 1 | Imported_gravity(1) "
                                 "| CartesianMagnitude=RAMP*0,5.886,7.848 | Part:",
                             }));
    EXPECT_EQ(TableLine("RAMP"), "RAMP (17 -> 56 56 56): 0->0,0,0 1->2,2,2");
    EXPECT_EQ(Count(Listing(), "WARNING"), 0u);
}

// Axisymmetric gravity, with and without an amplitude.
TEST_F(BodyLoadsTest, AxisymmetricGravityIsAnAxisymmetricAcceleration) {
    LoadMesh(kAxisymmetricModel + Step("*DLOAD\nRING, GRAV, 2., 0., -1., 0.\n"
                                       "*DLOAD, AMPLITUDE=RAMP\nRING, GRAV, 2., 0., -1., 0.\n"))
        .UploadDistributedLoads();
    EXPECT_EQ(Records(true), (std::vector<std::string>{
                                 "AxiXYComponentAcceleration | Gravity | 1 | Imported_gravity(1) "
                                 "| Ax=0 Ay=-2 Az=0 | Part:",
                                 "AxiXYComponentAcceleration | Components | 2 | "
                                 "Imported_gravity(2) | CartesianMagnitude=RAMP*0,-2,0 | Part:",
                             }));
}

// Centrifugal: "angularVel" the root of the magnitude; rotary: "angularAccel" the magnitude;
// each with its own axis as "Local Axis". The rotations of one kind a step gives in several
// blocks meet in the first block's lines: two on one target about one axis add their magnitudes
// (ccx adds them), and one about another axis is named and left out.
TEST_F(BodyLoadsTest, CentrifugalAndRotaryLoads) {
    LoadMesh(kModel + Step("*DLOAD\nBRICK, CENTRIF, 100., 0., 0., 0., 0., 0., 1.\n"
                           "*DLOAD\nBRICK, CENTRIF, 16., 0., 0., 0., 0., 0., 1.\n"
                           "BRICK, ROTA, 5., 1., 2., 3., 1., 0., 0.\n"
                           "*DLOAD\nBRICK, ROTA, 7., 0., 0., 0., 0., 1., 0.\n"))
        .UploadDistributedLoads();
    EXPECT_EQ(Records(true),
              (std::vector<std::string>{
                  "angularAcceleration | Centrifugal load | 1 | Imported_centrifugal_load(1) | "
                  "angularVel=10.7703 Local Axis=0,0,0,0,0,1 | Part:",
                  "angularAcceleration | Centrifugal load | 2 | Imported_rotary_load(2) | "
                  "angularAccel=5 Local Axis=1,2,3,1,0,0 | Part:",
              }));
    EXPECT_EQ(Count(Listing(), "a second rotation about another axis on the same elements"), 1u);
}

// Each body-load line keeps its own target: a set's elements, an element; a set that holds no
// element of the model gives no record, and the listing names its line.
TEST_F(BodyLoadsTest, EveryLineActsOnItsOwnSet) {
    LoadMesh(kTwoBricks + Step("*DLOAD\nE1, CENTRIF, 100., 0., 0., 0., 0., 0., 1.\n"
                               "E2, CENTRIF, 400., 0., 0., 0., 0., 0., 1.\n"
                               "*DLOAD\n2, GRAV, 9.81, 0., 0., -1.\n"
                               "GONE, GRAV, 9.81, 0., 0., -1.\n"))
        .UploadDistributedLoads();
    EXPECT_EQ(Records(true),
              (std::vector<std::string>{
                  "angularAcceleration | Centrifugal load | 1 | Imported_centrifugal_load(1) | "
                  "angularVel=10 Local Axis=0,0,0,0,0,1 | Elements: 1",
                  "angularAcceleration | Centrifugal load | 1 | Imported_centrifugal_load(1_2) | "
                  "angularVel=20 Local Axis=0,0,0,0,0,1 | Elements: 2",
                  "componentAcceleration | Gravity | 2 | Imported_gravity(2) | Ax=0 Ay=0 "
                  "Az=-9.81 | Elements: 2",
              }));
    EXPECT_EQ(Count(Listing(),
                    "line 32: *DLOAD line left out: the model holds none of its "
                    "elements"),
              1u);
}

// ccx takes one rotation per element: two rotations on other targets that share elements (the
// bar and its far brick, in one block or two of the step) are not added, and which one an
// element takes is the solver's own order, so the later line is named and left out. Gravities on
// other targets that share elements add (both records stay).
TEST_F(BodyLoadsTest, ARotationOnElementsAnotherTargetsRotationActsOnIsNamed) {
    LoadMesh(kTwoBricks + Step("*DLOAD\nBAR, CENTRIF, 100., 0., 0., 0., 0., 0., 1.\n"
                               "E2, CENTRIF, 400., 0., 0., 0., 0., 0., 1.\n"
                               "*DLOAD\n2, CENTRIF, 400., 0., 0., 0., 0., 0., 1.\n"
                               "BAR, GRAV, 9.81, 0., 0., -1.\n"
                               "*DLOAD\nE2, GRAV, 9.81, 0., 0., -1.\n"))
        .UploadDistributedLoads();
    EXPECT_EQ(Records(true),
              (std::vector<std::string>{
                  "angularAcceleration | Centrifugal load | 1 | Imported_centrifugal_load(1) | "
                  "angularVel=10 Local Axis=0,0,0,0,0,1 | Part:",
                  "componentAcceleration | Gravity | 2 | Imported_gravity(2) | Ax=0 Ay=0 "
                  "Az=-9.81 | Part:",
                  "componentAcceleration | Gravity | 2 | Imported_gravity(2_2) | Ax=0 Ay=0 "
                  "Az=-9.81 | Elements: 2",
              }));
    EXPECT_EQ(Count(Listing(),
                    "*DLOAD line left out: a rotation on elements another rotation of "
                    "its step acts on through another target"),
              2u);
}
