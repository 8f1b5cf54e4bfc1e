/*
 * Checks the *DLOAD text that body loads are exported as: accelerations, gravity fields and
 * rotations. A test describes one load through Body, may then change it through the returned
 * builder or tie one of its values to a table with Timed, and last calls BodyLoad to get the deck
 * text for comparison. That order matters, since BodyLoad writes the load as it stands at the
 * call. The fixture's answer and log are read after BodyLoad, because they tell how that write
 * ended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DistributedLoadFixture.h"
#include "export/lbc/LoadFamilies.h"
#include "memhost/ValueKind.h"

namespace {

// Body loads on one node location (the values are read from the first location only).
class BodyLoadsTest : public DistributedLoadTest {
  protected:
    // Properties and values run in parallel: values[i] belongs to properties[i], so both lists
    // need the same length and order. The builder is returned so that a caller can chain settings
    // such as "CSYSOption" onto the load just made.
    Memhost::HostBuilder& Body(int stepNumber, const std::string& hostType,
                               const std::vector<std::string>& properties,
                               const std::vector<double>& values,
                               const std::array<double, 3>& direction = {0, 0, 0},
                               const std::string& analysisType = "Structural") {
        // Host, nodes and load are set up again on each call, which lets a loop call Body once per
        // case and expect that case's blocks alone.
        Host(analysisType);
        Nodes(2);
        // The second location has neither values nor a direction. The expected texts hold one set
        // of blocks for the two locations, so a writer that repeated its blocks per location would
        // fail.
        return Load(stepNumber, hostType, properties,
                    {{0, 1, 0, values, direction}, {0, 2, 0, {}, {}}});
    }

    // The analysis type code is separate from the analysis name given to Body, and the two must
    // agree: the cases pair 0 with "Structural" and 2 with "Axisymmetric Structural". The defaults
    // match Body's own default.
    std::string BodyLoad(int stepNumber = 1, int analysisType = 0) {
        return Written(PelmorOrvia::writeBodyLoad, stepNumber, {}, analysisType);
    }
};

// The order is x, y, z: a value's position decides which direction cosine of the GRAV line is set.
const std::vector<std::string> kCartesian = {"Ax", "Ay", "Az"};

TEST_F(BodyLoadsTest, EachTypeWritesItsBlocks) {
    struct Case {
        const char* what;
        const char* hostType;
        std::vector<std::string> properties;
        std::vector<double> values;
        // Used by the magnitude and rotation types, and need not be of unit length: {0, 3, 4} is
        // written as 0, 0.6, 0.8. The component types take their direction from the values and
        // leave this at zero.
        std::array<double, 3> direction;
        const char* analysisType;
        int analysisCode;
        const char* expected;
        // Nothing written, not counted: the host holds no value or no direction for it.
        bool notWritable = false;
    };
    // The value -777777 stands for one the host does not hold. Beside a set component it counts as
    // 0, but as the load's sole value it leaves nothing to write. Empty text alone does not tell
    // the outcomes apart: a rotation with zero speed and zero acceleration about a valid axis is
    // still counted, whereas one without a direction is not.
    const std::vector<Case> cases = {
        {"gravity down z",
         "componentAcceleration",
         kCartesian,
         {0, 0, -9.81},
         {0, 0, 0},
         "Structural",
         0,
         "*DLOAD\n EALL, GRAV,  9.81, 0., 0.,-1.\n"},
        {"two components are two blocks",
         "componentAcceleration",
         kCartesian,
         {3, 0, 4},
         {0, 0, 0},
         "Structural",
         0,
         "*DLOAD\n EALL, GRAV,  3., 1., 0., 0.\n"
         "*DLOAD\n EALL, GRAV,  4., 0., 0., 1.\n"},
        {"unset components count as 0",
         "componentAcceleration",
         kCartesian,
         {-777777, -2, -777777},
         {0, 0, 0},
         "Structural",
         0,
         "*DLOAD\n EALL, GRAV,  2., 0.,-1., 0.\n"},
        {"a gravity field is one block of its length",
         "ComponentGravityField",
         {"Ax", "Ay", "Az", "CartesianMagnitude"},
         {3, 0, 4, 1},
         {0, 0, 0},
         "Structural",
         0,
         "*DLOAD\n EALL, GRAV,  5., 0.6, 0., 0.8\n"},
        {"a zero gravity field has no direction: not written",
         "ComponentGravityField",
         {"Ax", "Ay", "Az", "CartesianMagnitude"},
         {0, 0, 0, 1},
         {0, 0, 0},
         "Structural",
         0,
         "",
         true},
        {"axisymmetric Ay",
         "AxiXYComponentAcceleration",
         {"Ay"},
         {-4},
         {0, 0, 0},
         "Axisymmetric Structural",
         2,
         "*DLOAD\n EALL, GRAV,  4., 0.,-1., 0.\n"},
        {"axisymmetric zero Ay has no direction: not written",
         "AxiXYComponentAcceleration",
         {"Ay"},
         {0},
         {0, 0, 0},
         "Axisymmetric Structural",
         2,
         "",
         true},
        {"axisymmetric Ay the host does not hold: not written",
         "AxiXYComponentAcceleration",
         {"Ay"},
         {-777777},
         {0, 0, 0},
         "Axisymmetric Structural",
         2,
         "",
         true},
        {"an acceleration the host does not hold: not written",
         "magnitudeDirectionAcceration",
         {"Acceration"},
         {-777777},
         {0, 0, 1},
         "Structural",
         0,
         "",
         true},
        {"an acceleration without a direction: not written",
         "magnitudeDirectionAcceration",
         {"Acceration"},
         {9.81},
         {0, 0, 0},
         "Structural",
         0,
         "",
         true},
        {"magnitude along the direction",
         "magnitudeDirectionAcceration",
         {"Acceration"},
         {9.81},
         {0, 3, 4},
         "Structural",
         0,
         "*DLOAD\n EALL, GRAV,  9.81, 0., 0.6, 0.8\n"},
        {"axisymmetric structural is along -y",
         "magnitudeDirectionAcceration",
         {"Acceration"},
         {9.81},
         {1, 0, 0},
         "Axisymmetric Structural",
         2,
         "*DLOAD\n EALL, GRAV,  9.81, 0.,-1., 0.\n"},
        {"a spin alone is CENTRIF of w squared",
         "angularAcceleration",
         {"angularVel", "angularAccel"},
         {10, 0},
         {0, 0, 1},
         "Structural",
         0,
         "*DLOAD\n EALL, CENTRIF,  100.,  0.,  0.,  0.,  "
         "0.,  0.,  1.\n"},
        {"spin and angular acceleration",
         "angularAcceleration",
         {"angularVel", "angularAccel"},
         {2, 3},
         {1, 0, 0},
         "Structural",
         0,
         "*DLOAD\n EALL, CENTRIF,  4.,  0.,  0.,  0.,  "
         "1.,  0.,  0.\n"
         "*DLOAD\n EALL, ROTA,  3.,  0.,  0.,  0.,  "
         "1.,  0.,  0.\n"},
        {"a spin the other way is the same CENTRIF; the acceleration keeps its sign",
         "angularAcceleration",
         {"angularVel", "angularAccel"},
         {-2, -3},
         {1, 0, 0},
         "Structural",
         0,
         "*DLOAD\n EALL, CENTRIF,  4.,  0.,  0.,  0.,  "
         "1.,  0.,  0.\n"
         "*DLOAD\n EALL, ROTA, -3.,  0.,  0.,  0.,  "
         "1.,  0.,  0.\n"},
        {"a rotation about no direction (no axis, no direction at the location): not written",
         "angularAcceleration",
         {"angularVel", "angularAccel"},
         {10, 3},
         {0, 0, 0},
         "Structural",
         0,
         "",
         true},
        {"no spin writes nothing",
         "angularAcceleration",
         {"angularVel", "angularAccel"},
         {0, 0},
         {0, 0, 1},
         "Structural",
         0,
         ""},
    };
    for (const Case& c : cases) {
        Body(1, c.hostType, c.properties, c.values, c.direction, c.analysisType);
        EXPECT_EQ(BodyLoad(1, c.analysisCode), c.expected) << c.what;
        // Read after BodyLoad, which must have run for this case first; otherwise the result of an
        // earlier write would be compared.
        EXPECT_EQ(answer, c.notWritable ? PelmorOrvia::kLoadNotCounted : PelmorOrvia::kLoadCounted)
            << c.what;
    }
}

// "CSYSOption" names the components: 3 Ar, At, Az; 4 Ar, At, Ap; above 4 nothing (logged, not
// counted).
TEST_F(BodyLoadsTest, TheCoordinateSystemOptionNamesTheComponents) {
    // All six names are present at once, so the magnitude written shows which ones the option
    // picked: here 1 can come from Ax only and 6 from Ap only.
    const std::vector<std::string> all = {"Ax", "Ay", "Az", "Ar", "At", "Ap"};
    const std::vector<double> values = {1, 0, 0, 0, 0, 6};
    Body(1, "componentAcceleration", all, values).Set("CSYSOption", 4);
    // Option 4 reads Ar, At, Ap = 0, 0, 6, so the third component gives 6 along 0, 0, 1 and Ax = 1
    // is left out.
    EXPECT_EQ(BodyLoad(), "*DLOAD\n EALL, GRAV,  6., 0., 0., 1.\n");

    // Az needs a value of its own here: with Az = 2 and Ap = 6, a magnitude of 2 proves that
    // option 3 takes Az as its third component.
    Body(1, "componentAcceleration", all, {0, 0, 2, 0, 0, 6}).Set("CSYSOption", 3);
    EXPECT_EQ(BodyLoad(), "*DLOAD\n EALL, GRAV,  2., 0., 0., 1.\n");

    // Option 2 falls back to Ax, Ay, Az = 1, 0, 0.
    Body(1, "componentAcceleration", all, values).Set("CSYSOption", 2);
    EXPECT_EQ(BodyLoad(), "*DLOAD\n EALL, GRAV,  1., 1., 0., 0.\n");

    for (const char* type : {"componentAcceleration", "ComponentGravityField"}) {
        Body(1, type, all, values).Set("CSYSOption", 5);
        EXPECT_EQ(BodyLoad(), "") << type;
        EXPECT_EQ(answer, PelmorOrvia::kLoadNotCounted) << type;
        EXPECT_TRUE(
            Logged("      Load Load has no components for CSYSOption 5; it is not written."))
            << logged.str();
    }
}

// The table as time and value pairs: 1 at time 0 and 2 at time 1.
const char* const kRampBlock =
    "*AMPLITUDE, Name=Ramp, DEFINITION=TABULAR\n"
    " 0., 1., 1., 2.\n";

// A time-dependent component: its scale factor, an amplitude named by its table (the name any
// other load that uses the same curve gives it), the block in step 2.
TEST_F(BodyLoadsTest, ATimeDependentComponentTakesItsTableName) {
    Body(2, "componentAcceleration", kCartesian, {0, -3, 0});
    // The first argument is the index of the timed value in the load's property list, here 1 for
    // Ay. It has to follow Body, which creates the load it changes.
    Timed(1, "Ramp");
    // The component -3 stays on the load line as magnitude 3 along -y, and the amplitude carries
    // the table's values unscaled.
    EXPECT_EQ(BodyLoad(2), std::string("*DLOAD, AMPLITUDE=Ramp, OP=NEW\n"
                                       " EALL, GRAV,  3., 0.,-1., 0.\n") +
                               kRampBlock);
}

// A time-dependent field magnitude: a block per column of its table that holds a value and whose
// component has a scale factor ("F3" has values in its second column only).
TEST_F(BodyLoadsTest, ATimeDependentGravityFieldWritesTheColumnsOfItsTable) {
    // The second column belongs to Ay, so its factor 5 is written along y. Ax = 2 and Az = 7 give
    // no block because their columns are empty.
    Body(1, "ComponentGravityField", {"Ax", "Ay", "Az", "CartesianMagnitude"}, {2, 5, 7, 1});
    Timed(3, "F3");
    EXPECT_EQ(BodyLoad(),
              "*DLOAD, AMPLITUDE=F3\n EALL, GRAV,  5., 0.0, 1.0, 0.0\n"
              "*AMPLITUDE, Name=F3, DEFINITION=TABULAR\n"
              " 0., 1., 1., 2.\n");

    // With Ay = 0 the one filled column has no scale factor, and the other factors have no values,
    // so neither a load block nor an amplitude is left.
    Body(1, "ComponentGravityField", {"Ax", "Ay", "Az", "CartesianMagnitude"}, {2, 0, 7, 1});
    Timed(3, "F3");
    EXPECT_EQ(BodyLoad(), "");
}

// A spin about the load's "Local Axis", its value from the table.
TEST_F(BodyLoadsTest, ASpinTurnsAboutTheLocalAxis) {
    // The location's direction is z while the axis set below points along y, so the expected text
    // shows that the axis takes precedence.
    Body(1, "angularAcceleration", {"angularVel", "angularAccel"}, {3, 0}, {0, 0, 1})
        .Property("Local Axis", Memhost::ValueKinds{Memhost::ValueKind::Axis});
    Memhost::ValueRecord& axis = builder.Value("Local Axis");
    // The point the axis passes through, followed by its direction; CENTRIF lists them in the same
    // order after the magnitude.
    axis.first = {1, 2, 3};
    axis.second = {0, 1, 0};
    axis.defined = true;
    axis.isNull = false;
    // Index 0 is angularVel. The angular acceleration is 0, so no ROTA block is expected beside
    // the CENTRIF one, whose 9 is the speed 3 squared.
    Timed(0, "Ramp");
    EXPECT_EQ(BodyLoad(),
              "*DLOAD, AMPLITUDE=Ramp\n EALL, CENTRIF,  9.,  1.,  "
              "2.,  3.,  0.,  1.,  0.\n"
              "*AMPLITUDE, Name=Ramp, DEFINITION=TABULAR\n"
              " 0., 1., 1., 2.\n");
}

}  // namespace
