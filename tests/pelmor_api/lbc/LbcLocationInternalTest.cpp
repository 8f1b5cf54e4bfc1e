/*
 * Builds single load locations over a set of attributes and checks the values, tables, directions
 * and coordinate systems they report. A location refers to the fixture's attributes and looks
 * things up at each call, so a test can change the attributes and ask the same location again. A
 * table named DistributionField is special: its row for the location scales the other values and
 * gives a direction. The remaining answers come from scanning or looking up the attributes by name
 * or by index in the list of property names. LbcLocation is the shared handle, which throws when
 * empty.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CaughtException.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/csys/CsysManager.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/lbc/DistributedLbcPropNames.h"
#include "pelmor_api/lbc/LbcLocation.h"
#include "pelmor_api/lbc/LbcLocationInternal.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/values/FieldVariable.h"
#include "pelmor_api/values/Table.h"

using PelmorOrvia::Attribute;
using PelmorOrvia::Attributes;
using PelmorOrvia::CsysManager;
using PelmorOrvia::DistributedLbcPropNames;
using PelmorOrvia::FieldVariable;
using PelmorOrvia::LbcLocation;
using PelmorOrvia::LbcLocationInternal;
using PelmorOrvia::Table;
using PelmorOrvia::Uid;

namespace {

using Doubles = std::vector<double>;

// The text of the PelmorOrvia::Exception a call throws; fails the test when it throws none.
template <typename Call>
std::string Thrown(Call call) {
    // The title alone is returned; a test that also needs the argument catches the exception
    // itself.
    const CaughtException caught = CatchException(call);
    return caught.title;
}

void ExpectNear(const Doubles& actual, const Doubles& expected) {
    // Stops the comparison before the loop would index past the shorter vector.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-12) << "component " << i;
    }
}

Table::Variables VariablesOf(int count, int quantityId = 0) {
    Table::Variables variables;
    for (int i = 0; i < count; ++i) {
        // All variables share one quantity, so a table made with Temperature here depends on
        // Temperature through each of them.
        variables.emplace_back("v" + std::to_string(i), quantityId);
    }
    return variables;
}

// A "DistributionField" over element faces: (element, a, b) -> (x, y, z).
Table FaceField(const Table::Rows& independents, const Table::Rows& dependents) {
    // Three dependent variables are declared whatever the rows hold. Some tests pass rows of one
    // or two values to get rows that are no vector.
    return Table("faces", VariablesOf(3), VariablesOf(3), independents, dependents, 1, 0);
}

class LbcLocationInternalTest : public ::testing::Test {
  protected:
    // A face location of the list, with the given property names.
    LbcLocation Face(int element, int face, const std::vector<std::string>& names = {}) {
        // Type 2 is a face here, and the target set number is fixed at 1 because the face tests do
        // not depend on it.
        return Make(2, element, face, 1, names);
    }
    LbcLocation Make(int type, int id, int faceOrEdge, int targetSetNumber,
                     const std::vector<std::string>& names = {}) {
        // The location gets the addresses of the fixture's attributes and coordinate system
        // manager, so both must live as long as the location is used.
        return LbcLocation(std::make_shared<LbcLocationInternal>(
            type, id, faceOrEdge, targetSetNumber, 0, &attributes,
            std::make_shared<DistributedLbcPropNames>(names), &csysManager));
    }

    // Shared by all locations of a test: a value set after a location was made is still seen by
    // it.
    Attributes attributes;
    CsysManager csysManager;
};

// The field row of the location splits into a signed magnitude, which scales values and scale
// factors, and a unit direction whose largest component is positive.
TEST_F(LbcLocationInternalTest, DistributionFieldRowScalesValuesAndGivesTheDirection) {
    // Face 34 of element 12 is looked up as (12, 3, 4), its two digits apart. The row (0,-3,4) has
    // length 5 and its largest component is positive, so the pressure becomes 2 * 5 = 10. In
    // (0,-4,3) the largest component is negative, so the magnitude is -5, the value -10 and the
    // direction turns to (0,0.8,-0.6).
    Table field =
        FaceField({{12, 3, 4}, {12, 3, 5}, {12, 3, 6}}, {{0, -3, 4}, {0, -4, 3}, {0, 0, 0}});
    attributes.SetDouble("Pressure", 2.0);
    attributes.SetTable("DistributionField", &field);

    struct Case {
        int face;
        double value;
        double scale;
        Doubles direction;
    };
    const Case cases[] = {
        {34, 10.0, 5.0, {0.0, -0.6, 0.8}},
        {35, -10.0, -5.0, {0.0, 0.8, -0.6}},
        // A row of zeros gives no magnitude and no direction.
        {36, 0.0, 0.0, {0.0, 0.0, 0.0}},
        // No row for the face: the plain attribute, no direction.
        {37, 2.0, 1.0, {0.0, 0.0, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        LbcLocation location = Face(12, c.face, {"Pressure"});
        // The four lookups, by name and by index, must agree. The default of -1 would show up if
        // the attribute were not found.
        EXPECT_DOUBLE_EQ(location.GetValue("Pressure", -1.0), c.value);
        EXPECT_DOUBLE_EQ(location.GetValueAt(0, -1.0), c.value);
        EXPECT_DOUBLE_EQ(location.GetScaleFactor("Pressure"), c.scale);
        EXPECT_DOUBLE_EQ(location.GetScaleFactorAt(0), c.scale);
        ExpectNear(location.GetDirection(), c.direction);
    }
}

TEST_F(LbcLocationInternalTest, DistributionFieldKeyFollowsTheNumberOfIndependentVariables) {
    // In each table the first row is a near miss holding 1.5 and the second the right row holding
    // 2.5. The key is the element alone, then element and face, then element with the face split
    // into 3 and 4, and with four variables 12, 34, 0, 0.
    Table one("one", VariablesOf(1), VariablesOf(1), {{7}, {12}}, {{1.5}, {2.5}}, 1, 0);
    Table two("two", VariablesOf(2), VariablesOf(1), {{12, 3}, {12, 34}}, {{1.5}, {2.5}}, 1, 0);
    Table three = FaceField({{12, 0, 34}, {12, 3, 4}}, {{1.5}, {2.5}});
    Table four("four", VariablesOf(4), VariablesOf(1), {{12, 34, 0, 1}, {12, 34, 0, 0}},
               {{1.5}, {2.5}}, 1, 0);
    for (Table* table : {&one, &two, &three, &four}) {
        SCOPED_TRACE(table->GetName());
        attributes.SetTable("DistributionField", table);
        auto location = std::make_shared<LbcLocationInternal>(
            2, 12, 34, 1, 0, &attributes, std::make_shared<DistributedLbcPropNames>(),
            &csysManager);
        EXPECT_EQ(location->GetDistributionFieldValues(), Doubles{2.5});
    }

    // Without independent variables there is no key to look up, which is an error and not an empty
    // row.
    Table none("none", VariablesOf(0), VariablesOf(1), {{}}, {{1.0}}, 1, 0);
    attributes.SetTable("DistributionField", &none);
    LbcLocationInternal location(2, 12, 34, 1, 0, &attributes, nullptr, &csysManager);
    EXPECT_EQ(Thrown([&] { location.GetDistributionFieldValues(); }),
              "Error in LbcLocationInternal::GetDistributionFieldValues()");
    // A "DistributionField" that is no table attribute is not one.
    attributes.SetDouble("DistributionField", 3.0);
    // The location made above sees the replaced attribute, finds no table under the name and
    // answers with an empty row.
    EXPECT_TRUE(location.GetDistributionFieldValues().empty());
}

TEST_F(LbcLocationInternalTest, BlankValuesGiveTheDefault) {
    struct Case {
        // Two numbers count as blank, -777777 and twice that, within a small tolerance: 1e-8 away
        // is still blank, 0.001 away is an ordinary value. Zero is a real value and does not give
        // the default.
        double stored;
        double expected;
    };
    const Case cases[] = {
        {-777777.0, 9.0},
        {-777777.0 + 1e-8, 9.0},
        {-1555554.0, 9.0},
        {-1555554.0 - 1e-8, 9.0},
        {-1555554.001, -1555554.001},
        {0.0, 0.0},
        {3.5, 3.5},
    };
    for (const Case& c : cases) {
        attributes.SetDouble("Magnitude", c.stored);
        EXPECT_DOUBLE_EQ(Face(1, 1).GetValue("Magnitude", 9.0), c.expected) << c.stored;
    }
}

TEST_F(LbcLocationInternalTest, ABlankValueStaysBlankWhateverTheFieldRowMagnitude) {
    // Rows of signed magnitude 5, -5, 2, 1 and -1 on faces 34 to 38 of element 12.
    Table field = FaceField({{12, 3, 4}, {12, 3, 5}, {12, 3, 6}, {12, 3, 7}, {12, 3, 8}},
                            {{0, -3, 4}, {0, 3, -4}, {2, 0, 0}, {0, 1, 0}, {0, -1, 0}});
    attributes.SetTable("DistributionField", &field);
    for (const double blank : {-777777.0, -1555554.0}) {
        attributes.SetDouble("Pressure", blank);
        for (int face = 34; face <= 38; ++face) {
            // The stored value must be tested before it is scaled. Scaled first, -777777 would
            // become -3888885 on face 34 and 777777 on face 38, and neither would be recognised as
            // blank.
            EXPECT_DOUBLE_EQ(Face(12, face).GetValue("Pressure", 9.0), 9.0)
                << blank << " on face " << face;
        }
    }
}

TEST_F(LbcLocationInternalTest, VectorFieldComponentsAndDirections) {
    Attribute force;
    force.type = PelmorOrvia::ATT_VECTOR_FIELD;
    force.name = "Force";
    // Names and numbers belong together by position, so FZ is -4. A component is asked for by its
    // own name, not by the name of the attribute.
    force.strings = {"FX", "FY", "FZ"};
    force.doubles = {3.0, 0.0, -4.0};
    attributes.Add(force);

    LbcLocation location = Make(0, 3, 0, 1, {"FX", "FZ"});
    EXPECT_DOUBLE_EQ(location.GetValue("FZ", 0.0), -4.0);
    EXPECT_DOUBLE_EQ(location.GetValueAt(0, 0.0), 3.0);
    // An unknown component of a vector field throws, although a default was passed.
    EXPECT_EQ(Thrown([&] { location.GetValue("FW", 0.0); }),
              "Invalid attribute name for vector field double");
    // The length is 5, so the components are divided by 5. Unlike a field row, a vector field
    // keeps its sign: the largest component stays negative.
    ExpectNear(location.GetDirection(), {0.6, 0.0, -0.8});
    EXPECT_TRUE(location.HasProperty("FZ"));
    // HasProperty goes by the names the location was given, so Force is unknown to it although an
    // attribute has that name.
    EXPECT_FALSE(location.HasProperty("Force"));
}

// Vectors are taken as stored; vector fields shorter than 2^-23 and field rows whose magnitude is
// not above 2^-52 give no direction.
TEST_F(LbcLocationInternalTest, DirectionThresholds) {
    struct Case {
        // Decides which kind of attribute carries the values, and so which threshold applies.
        // 2^-23 is about 1.2e-7, so 1e-9 is too short for a vector field but 1e-6 is not. 2^-52 is
        // about 2.2e-16, so 1e-9 is enough for a field row and 1e-17 is not.
        int type;
        Doubles values;
        Doubles expected;
    };
    const Case cases[] = {
        {PelmorOrvia::ATT_VECTOR, {0.0, 0.0, 1e-9}, {0.0, 0.0, 1e-9}},
        {PelmorOrvia::ATT_VECTOR, {0.0, 3.0, 4.0}, {0.0, 3.0, 4.0}},
        {PelmorOrvia::ATT_VECTOR_FIELD, {0.0, 0.0, 1e-9}, {0.0, 0.0, 0.0}},
        {PelmorOrvia::ATT_VECTOR_FIELD, {0.0, 0.0, 1e-6}, {0.0, 0.0, 1.0}},
        {PelmorOrvia::ATT_TABLE, {0.0, 0.0, 1e-9}, {0.0, 0.0, 1.0}},
        {PelmorOrvia::ATT_TABLE, {0.0, 0.0, -1e-9}, {0.0, 0.0, 1.0}},
        {PelmorOrvia::ATT_TABLE, {0.0, 0.0, 1e-17}, {0.0, 0.0, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.values[2]);
        // A direction left from the previous case could be found first and hide the result of this
        // one. Clearing also drops the address of that case's table, which no longer exists.
        attributes.Clear();
        // Face 1 splits into 0 and 1, so the row for Face(1, 1) has the key (1, 0, 1).
        Table field = FaceField({{1, 0, 1}}, {c.values});
        if (c.type == PelmorOrvia::ATT_TABLE) {
            attributes.SetTable("DistributionField", &field);
        } else {
            Attribute direction;
            direction.type = c.type;
            direction.name = "Direction";
            direction.doubles = c.values;
            attributes.Add(direction);
        }
        ExpectNear(Face(1, 1).GetDirection(), c.expected);
    }
}

// The scan stops at the first attribute that gives a direction; vectors of another length and
// field rows of another length do not stop it.
TEST_F(LbcLocationInternalTest, DirectionScanSkipsAttributesThatGiveNone) {
    Table field = FaceField({{1, 0, 1}}, {{1.0, 2.0}});
    attributes.SetTable("DistributionField", &field);
    // The attributes are scanned in the order they are added. The field row and Short have two
    // values and are passed over, Direction is taken with its length of 2 unchanged, and Later is
    // not reached.
    attributes.SetDoubles("Short", {1.0, 2.0}, 6);
    attributes.SetDoubles("Direction", {0.0, 2.0, 0.0}, 9);
    attributes.SetDoubles("Later", {5.0, 0.0, 0.0}, 9);
    ExpectNear(Face(1, 1).GetDirection(), {0.0, 2.0, 0.0});

    attributes.Clear();
    // With nothing to scan the answer is still three components, all zero.
    ExpectNear(Face(1, 1).GetDirection(), {0.0, 0.0, 0.0});
}

TEST_F(LbcLocationInternalTest, TablesScaleFactorsAndDependence) {
    const int temperature = PelmorOrvia::FindQuantityByName("Temperature");
    const int time = PelmorOrvia::FindQuantityByName("Time");
    Table curve("Curve", VariablesOf(1, temperature), VariablesOf(1), {{0.0}, {100.0}},
                {{1.0}, {2.0}}, 1, 0);
    Table vectorField("Spread", VariablesOf(1, temperature), VariablesOf(3), {{0.0}},
                      {{1.0, 2.0, 3.0}}, 1, 0);
    attributes.SetDouble("Magnitude", 4.0);
    attributes.SetTableWithValues("Scaled", &curve, {2.5});
    attributes.SetTableWithValues("Spread", &vectorField, {0.5, 0.25, 0.125});
    // The component names make SY the second component, so it finds the table Spread and takes the
    // second sampled value, 0.25.
    Attribute& spread = attributes[attributes.IndexOf("Spread")];
    spread.strings = {"SX", "SY", "SZ"};
    // An attribute of table type without a table has to answer like one that is no table.
    attributes.SetTable("NoTable", nullptr);

    LbcLocation location = Face(1, 1, {"Magnitude", "Scaled"});
    EXPECT_TRUE(location.HasTables());
    EXPECT_FALSE(location.HasTable("Magnitude"));
    EXPECT_TRUE(location.HasTable("Scaled"));
    EXPECT_TRUE(location.HasTable("SY"));
    EXPECT_FALSE(location.HasTable("NoTable"));
    EXPECT_FALSE(location.HasTable("Nothing"));
    // Indices go through the property names given above: 0 is Magnitude, 1 is Scaled. An index
    // outside the list answers false and does not throw.
    EXPECT_TRUE(location.HasTableAt(1));
    EXPECT_FALSE(location.HasTableAt(0));
    EXPECT_FALSE(location.HasTableAt(9));

    EXPECT_EQ(location.GetTable("Scaled").NumRows(), 2);
    EXPECT_EQ(location.GetTableAt(1).GetName(), "Curve");
    // Asking for a table that is not there gives an empty one, so a caller who must tell the
    // difference asks HasTable first.
    EXPECT_EQ(location.GetTable("Magnitude").NumRows(), 0);
    EXPECT_EQ(location.GetTableName("Scaled"), "Curve");
    EXPECT_EQ(location.GetTableName("Magnitude"), "");
    EXPECT_EQ(location.GetTableName("Nothing"), "");

    // One sampled value scales; several do not; a component takes its own sampled value.
    EXPECT_DOUBLE_EQ(location.GetScaleFactor("Scaled"), 2.5);
    EXPECT_DOUBLE_EQ(location.GetScaleFactorAt(1), 2.5);
    EXPECT_DOUBLE_EQ(location.GetScaleFactor("Spread"), 1.0);
    EXPECT_DOUBLE_EQ(location.GetScaleFactor("SY"), 0.25);
    EXPECT_DOUBLE_EQ(location.GetScaleFactor("Magnitude"), 1.0);
    EXPECT_DOUBLE_EQ(location.GetScaleFactor("Unknown"), 1.0);

    // Curve and Spread both vary with Temperature and neither with Time.
    EXPECT_TRUE(location.DependsOn(temperature));
    EXPECT_FALSE(location.DependsOn(time));

    // The same location is asked again and must no longer find the tables, which shows that it
    // keeps no answers from before.
    attributes.Clear();
    attributes.SetDouble("Magnitude", 4.0);
    EXPECT_FALSE(location.HasTables());
    EXPECT_FALSE(location.DependsOn(temperature));
}

TEST_F(LbcLocationInternalTest, PlaceNumbersCoordinateSystemAndValidity) {
    LbcLocation location = Make(3, 8, 2, 4);
    EXPECT_EQ(location.GetLocationType(), 3);
    EXPECT_EQ(location.GetId(), 8);
    EXPECT_EQ(location.GetEntityId(), 8);
    EXPECT_EQ(location.GetFaceOrEdge(), 2);
    EXPECT_EQ(location.GetTargetSetNumber(), 4);
    EXPECT_EQ(location.GetSpareNumber(), 0);
    EXPECT_EQ(location.GetCoordinates(), Doubles(3, 0.0));
    EXPECT_TRUE(location.IsValid());
    // A location is invalid when type and target set number are both -1. Either of them at 0 is
    // enough to make it valid.
    EXPECT_TRUE(Make(-1, 0, 0, 0).IsValid());
    EXPECT_FALSE(Make(-1, 0, 0, -1).IsValid());
    EXPECT_TRUE(Make(0, 0, 0, -1).IsValid());

    // No attribute holds a uid or a coordinate system yet, so both answers are unset and nothing
    // throws.
    EXPECT_FALSE(location.GetUid().IsSet());
    EXPECT_FALSE(location.GetCsys().IsDefined());

    Attribute csysUid;
    csysUid.type = PelmorOrvia::ATT_CSYS_UID;
    csysUid.name = "Frame";
    csysUid.uid = Uid(0, 42);
    attributes.Add(csysUid);
    // A negative label is passed over; the first label the manager does not know gives none.
    attributes.SetCsys("Unset", -1, true);
    attributes.SetCsys("Absolute", 0, true);
    attributes.SetCsys("Other", 9, true);
    // The labels are tried in order: -1 is skipped, 0 is known to the manager and ends the scan,
    // and 9 is not reached.
    EXPECT_EQ(location.GetUid(), Uid(0, 42));
    EXPECT_TRUE(location.GetCsys().IsDefined());
    EXPECT_EQ(location.GetCsys().GetLabel(), 0);

    // With 9 in its place the scan ends at a label the manager does not know. The result is
    // undefined, as the scan does not go on after it.
    attributes[attributes.IndexOf("Absolute")].intValue = 9;
    EXPECT_FALSE(location.GetCsys().IsDefined());
}

TEST(LbcLocationTest, EmptyHandleThrowsInsteadOfDereferencing) {
    LbcLocation empty;
    EXPECT_FALSE(empty.IsSet());
    // Caught by hand because the name of the called method is in the argument, which Thrown does
    // not return.
    try {
        empty.GetValue("Pressure", 0.0);
        ADD_FAILURE() << "no exception";
    } catch (const PelmorOrvia::Exception& e) {
        EXPECT_STREQ(e.title(), "invalid LbcLocation");
        EXPECT_EQ(e.ArgAsString(), "GetValue");
    }
    // Even IsValid throws on an empty handle, so IsSet is the question to ask first.
    EXPECT_EQ(Thrown([&] { empty.IsValid(); }), "invalid LbcLocation");
    EXPECT_EQ(Thrown([&] { empty.GetLocationType(); }), "invalid LbcLocation");
    EXPECT_EQ(Thrown([&] { empty.GetDirection(); }), "invalid LbcLocation");
    EXPECT_EQ(Thrown([&] { empty.GetCsys(); }), "invalid LbcLocation");

    // Copies share the location.
    Attributes attributes;
    LbcLocation held(
        std::make_shared<LbcLocationInternal>(0, 5, 0, 1, 0, &attributes, nullptr, nullptr));
    LbcLocation copy = held;
    EXPECT_TRUE(copy.IsSet());
    EXPECT_EQ(copy.GetId(), 5);
    // With neither a manager nor a coordinate system attribute the answer is undefined, and the
    // null manager does no harm.
    EXPECT_FALSE(copy.GetCsys().IsDefined());
}

}  // namespace
