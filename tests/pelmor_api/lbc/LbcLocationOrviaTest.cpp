/*
 * Checks how a location of a distributed load reads its values, tables, direction and coordinate
 * system from an in-memory host. The fixture builds one load with two locations, and each test
 * reads them through an LbcLocation wrapped around an LbcLocationOrvia, which gets the host
 * location, the shared property names and a coordinate system manager. Tests that need other host
 * data edit the distribution and then ask for a new location. Unit conversion goes through a
 * process-wide converter, so the tests that expect converted numbers set its source and target
 * systems before they read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LbcHostFixture.h"
#include "caeapi/ILbcLocation.h"
#include "memhost/proxies/MemDistributedLbc.h"
#include "memhost/proxies/MemLbcLocation.h"
#include "pelmor_api/csys/CsysManager.h"
#include "pelmor_api/lbc/DistributedLbcPropNames.h"
#include "pelmor_api/lbc/LbcLocation.h"
#include "pelmor_api/lbc/LbcLocationOrvia.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/units/UnitsConverter.h"

using PelmorOrvia::DistributedLbcPropNames;
using PelmorOrvia::LbcLocation;
using PelmorOrvia::LbcLocationOrvia;

namespace {

using Doubles = std::vector<double>;

// A pressure load with a distribution over "Pressure" and "Ramp" on two element faces, and a
// table field "Ramp" (-10 -> 1.0, 10 -> 3.0) over a temperature.
class LbcLocationOrviaTest : public LbcHostTest {
  protected:
    // Location 0 is the well-filled case and location 1 the blank one. The value lists follow the
    // order given to Distribute, so location 0 has Pressure 4.0, Ramp 3.0 and Offset 0.002.
    LbcLocationOrviaTest() {
        builder.FieldTable("Ramp", {{"x", "Temperature"}}, {{"y", ""}}, {-10.0, 1.0, 10.0, 3.0})
            .Load("Push", "2D3DFaceNormalPressure", "*DSLOAD", "Pressure")
            .Property("Offset", {Memhost::ValueKind::Double}, "Length")
            .Distribute({"Pressure", "Ramp", "Offset"})
            .Location(2, 12, 3, {4.0, 3.0, 0.002}, {0.0, -3.0, 4.0})
            .Location(2, 12, 4, {-1555554.0, -777777.0, -777777.0}, {0.0, 0.0, 1e-9});
        Memhost::LbcDistribution& distribution = Distribution("Push");
        // Table keys stand at the same positions as the distributed properties, with 0 for no
        // table: Pressure has none and Ramp has one. The list may be shorter than the property
        // list, as Offset has no entry here.
        distribution.locations[0].tables = {0, Key(EntityKind::FieldTable, "Ramp")};
        distribution.locations[1].tables = {0, Key(EntityKind::FieldTable, "Ramp")};
        distribution.locations[0].coordinates = {1.0, 2.0, 3.0};
        distribution.locations[0].auxInt1 = 7;
        distribution.locations[0].auxInt2 = 8;
        distribution.locations[0].csys = Key(EntityKind::Csys, "Local");
        Memhost::MemDistributedLbc host(db, Key(EntityKind::Lbc, "Push"));
        names = std::make_shared<DistributedLbcPropNames>(HostLbc("Push"), host);
    }

    // Builds a new host location and wrapper at each call, while the names are shared. The
    // coordinate system manager is passed by address and stays owned by the fixture.
    LbcLocation At(int index) {
        return LbcLocation(std::make_shared<LbcLocationOrvia>(
            std::make_shared<Memhost::MemLbcLocation>(db, Key(EntityKind::Lbc, "Push"), index),
            names, &csysManager));
    }

    std::shared_ptr<DistributedLbcPropNames> names;
    PelmorOrvia::CsysManager csysManager;
};

TEST_F(LbcLocationOrviaTest, PlaceAndNumbersComeFromTheHost) {
    LbcLocation location = At(0);
    EXPECT_TRUE(location.IsValid());
    EXPECT_EQ(location.GetLocationType(), 2);
    EXPECT_EQ(location.GetId(), 12);
    EXPECT_EQ(location.GetEntityId(), 12);
    EXPECT_EQ(location.GetFaceOrEdge(), 3);
    EXPECT_EQ(location.GetTargetSetNumber(), 7);
    EXPECT_EQ(location.GetSpareNumber(), 8);
    EXPECT_TRUE(location.HasProperty("Ramp"));
    EXPECT_FALSE(location.HasProperty("Magnitude"));

    // Host types outside the known range, negative or too large, come back as -1 rather than as
    // they are.
    for (int type : {-2, 4, 9}) {
        Distribution("Push").locations[1].type = type;
        EXPECT_EQ(At(1).GetLocationType(), -1) << type;
    }
}

TEST_F(LbcLocationOrviaTest, CoordinatesAreConvertedAsLengthsAndDirectionsNormalised) {
    PelmorOrvia::UnitsConverter::Instance().SetSourceSystem(0);
    PelmorOrvia::UnitsConverter::Instance().SetTargetSystem(4);
    const int length = PelmorOrvia::FindQuantityByName("Length");
    const double scale = PelmorOrvia::UnitsConverter::Instance().Convert(length, 1.0);
    // With a scale of 1.0 the checks below would pass even if nothing were converted.
    ASSERT_NE(scale, 1.0);

    Doubles coordinates = At(0).GetCoordinates();
    ASSERT_EQ(coordinates.size(), 3u);
    EXPECT_DOUBLE_EQ(coordinates[0], 1.0 * scale);
    EXPECT_DOUBLE_EQ(coordinates[2], 3.0 * scale);

    // The host direction (0, -3, 4) has length 5, so the unit vector is (0, -0.6, 0.8).
    Doubles direction = At(0).GetDirection();
    ASSERT_EQ(direction.size(), 3u);
    EXPECT_DOUBLE_EQ(direction[1], -0.6);
    EXPECT_DOUBLE_EQ(direction[2], 0.8);
    // Shorter than 2^-23: no direction.
    EXPECT_TRUE(At(1).GetDirection().empty());
}

TEST_F(LbcLocationOrviaTest, ValuesAreConvertedByTheirDimensionsAndBlanksGiveTheDefault) {
    PelmorOrvia::UnitsConverter::Instance().SetSourceSystem(0);
    PelmorOrvia::UnitsConverter::Instance().SetTargetSystem(4);
    const int length = PelmorOrvia::FindQuantityByName("Length");
    // The quantity is looked up by the dimensions kept for property 0, Pressure, so the expected
    // value uses the same dimensions as the names object.
    const int pressure = PelmorOrvia::FindQuantityByDimensions(names->DimensionsAt(0));
    const auto& converter = PelmorOrvia::UnitsConverter::Instance();

    LbcLocation location = At(0);
    EXPECT_DOUBLE_EQ(location.GetValue("Pressure", 0.0), converter.Convert(pressure, 4.0));
    EXPECT_DOUBLE_EQ(location.GetValue("Offset", 0.0), converter.Convert(length, 0.002));
    // Index 2 is Offset, so access by index must agree with access by name.
    EXPECT_DOUBLE_EQ(location.GetValueAt(2, 0.0), converter.Convert(length, 0.002));

    // -1555554 is blank as well as -777777.
    EXPECT_DOUBLE_EQ(At(1).GetValue("Pressure", 9.0), 9.0);
    // The default comes back as given, 9.0, without conversion, although two different unit
    // systems are set.
    EXPECT_DOUBLE_EQ(At(1).GetValueAt(2, 9.0), 9.0);
}

// A property given by a table is the table at 0 times the location's value as scale factor.
TEST_F(LbcLocationOrviaTest, TableValuesAreTakenAtZeroAndScaled) {
    LbcLocation location = At(0);
    EXPECT_TRUE(location.HasTables());
    EXPECT_TRUE(location.HasTable("Ramp"));
    EXPECT_FALSE(location.HasTable("Pressure"));
    EXPECT_FALSE(location.HasTableAt(0));
    EXPECT_TRUE(location.HasTableAt(1));
    EXPECT_EQ(location.GetTable("Ramp").NumRows(), 2);
    // Asking by index for the table of a property without one gives an empty table, not an
    // exception.
    EXPECT_EQ(location.GetTableAt(0).NumRows(), 0);
    EXPECT_EQ(location.GetTableName("Ramp"), "Ramp");
    EXPECT_EQ(location.GetTableName("Pressure"), "");

    EXPECT_DOUBLE_EQ(location.GetScaleFactor("Ramp"), 3.0);
    // Zero lies midway between the table's points -10 and 10, so interpolation gives 2.0, halfway
    // between 1.0 and 3.0. Times the scale factor 3.0 this is 6.0.
    EXPECT_DOUBLE_EQ(location.GetValue("Ramp", 0.0), 2.0 * 3.0);
    // The scale factor is the host value as it is, blank or not.
    EXPECT_DOUBLE_EQ(At(1).GetScaleFactorAt(0), -1555554.0);

    // A blank scale factor throws although a default is passed; the default stands in for a blank
    // value just where the property has no table.
    EXPECT_EQ(Failure([&] { At(1).GetValue("Ramp", 0.0); }).message,
              "Lbc location scale factor is blank");
    EXPECT_EQ(Failure([&] { At(1).GetScaleFactor("Ramp"); }).message,
              "Lbc location scale factor is blank");
}

TEST_F(LbcLocationOrviaTest, DependsOnComparesTheIndependentDimensions) {
    EXPECT_TRUE(At(0).DependsOn(PelmorOrvia::FindQuantityByName("Temperature")));
    EXPECT_FALSE(At(0).DependsOn(PelmorOrvia::FindQuantityByName("Time")));
    // Temperature enters through the Ramp table alone, so with the host's table list emptied a new
    // location depends on nothing and reports no tables.
    Distribution("Push").locations[0].tables.clear();
    EXPECT_FALSE(At(0).DependsOn(PelmorOrvia::FindQuantityByName("Temperature")));
    EXPECT_FALSE(At(0).HasTables());
}

TEST_F(LbcLocationOrviaTest, UnknownPropertyNamesThrowWithTheName) {
    LbcLocation location = At(0);
    struct Case {
        std::function<void()> call;
        std::string message;
    };
    // The wording differs between value, scale factor and table queries, and the comparison is
    // exact, so each message is spelled out.
    const Case cases[] = {
        {[&] { location.GetValue("Magnitude", 0.0); }, "Bad property name for the lbc location"},
        {[&] { location.GetScaleFactor("Magnitude"); }, "Bad property name for lbc location"},
        {[&] { location.HasTable("Magnitude"); }, "Bad property name for lbc location table"},
        {[&] { location.GetTable("Magnitude"); }, "Bad property name for lbc location table"},
        {[&] { location.GetTableName("Magnitude"); }, "Bad property name for lbc location table"},
    };
    for (const Case& c : cases) {
        Thrown thrown = Failure(c.call);
        EXPECT_EQ(thrown.message, c.message);
        // The offending name travels as the exception's argument, apart from the message text.
        EXPECT_EQ(thrown.argument, "Magnitude");
    }
}

TEST_F(LbcLocationOrviaTest, CoordinateSystemOfTheLocation) {
    LbcLocation location = At(0);
    const Memhost::Key local = Key(EntityKind::Csys, "Local");
    EXPECT_EQ(location.GetUid(), PelmorOrvia::Uid::FromHost(db->Entity(local).id));
    PelmorOrvia::Csys csys = location.GetCsys();
    EXPECT_TRUE(csys.IsDefined());
    EXPECT_EQ(csys.GetLabel(), 5);

    // Location 1 was given no coordinate system, which yields an unset id and an undefined system
    // instead of an error.
    EXPECT_FALSE(At(1).GetUid().IsSet());
    EXPECT_FALSE(At(1).GetCsys().IsDefined());
}

// An empty location answers the place queries neutrally; the queries that need the host
// location throw instead of reaching through an empty handle.
TEST_F(LbcLocationOrviaTest, EmptyLocationAnswersNeutrallyOrThrows) {
    // The wrapper holds a real LbcLocationOrvia, but one made without a host location.
    LbcLocation empty(std::make_shared<LbcLocationOrvia>());
    EXPECT_FALSE(empty.IsValid());
    EXPECT_EQ(empty.GetLocationType(), -1);
    EXPECT_TRUE(empty.GetCoordinates().empty());
    EXPECT_EQ(empty.GetId(), 0);
    EXPECT_EQ(empty.GetEntityId(), 0);
    EXPECT_EQ(empty.GetFaceOrEdge(), 0);
    // By index the default is returned, whereas GetValue by name throws below.
    EXPECT_DOUBLE_EQ(empty.GetValueAt(0, 4.5), 4.5);
    EXPECT_EQ(empty.GetTableAt(0).NumRows(), 0);
    EXPECT_TRUE(empty.GetDirection().empty());
    EXPECT_FALSE(empty.GetUid().IsSet());
    EXPECT_FALSE(empty.GetCsys().IsDefined());
    // These two numbers use -1 for "none", unlike the ids and the face, which give 0.
    EXPECT_EQ(empty.GetTargetSetNumber(), -1);
    EXPECT_EQ(empty.GetSpareNumber(), -1);

    // Access by index is no guarantee of a neutral answer: HasTableAt throws here, while
    // GetTableAt above returns an empty table.
    const std::function<void()> needHost[] = {
        [&] { empty.GetValue("Pressure", 0.0); },
        [&] { empty.DependsOn(3); },
        [&] { empty.HasTables(); },
        [&] { empty.HasTable("Pressure"); },
        [&] { empty.HasTableAt(0); },
        [&] { empty.GetTable("Pressure"); },
        [&] { empty.GetScaleFactor("Pressure"); },
        [&] { empty.GetTableName("Pressure"); },
        [&] { empty.HasProperty("Pressure"); },
    };
    for (const auto& call : needHost) {
        EXPECT_EQ(Failure(call).message, "invalid LbcLocation");
    }
    // Kept out of the list because this query fails with a message of its own.
    EXPECT_EQ(Failure([&] { empty.GetScaleFactorAt(0); }).message,
              "Lbc location scale factor cannot be determined for following magnitude property");
}

}  // namespace
