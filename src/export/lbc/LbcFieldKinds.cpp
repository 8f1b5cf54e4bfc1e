/*
 * Tells whether a constraint's property varies with time or with temperature, by the quantity of
 * the first independent variable in the first location's table. Both tests share the two helpers
 * and differ in their guards; an unset location ends either one with false before its table is
 * read.
 */
#include "export/lbc/LbcFieldKinds.h"

#include <algorithm>
#include <array>

#include "pelmor_api/lbc/DistributedLbc.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/values/Table.h"

namespace PelmorOrvia {

namespace {

// The quantities named "Time".
constexpr std::array<int, 3> kTimeQuantities = {5, 6, 17};

// The first location of the constraint; unset without locations.
LbcLocation FirstLocation(const AttAccessProxy<LbcManager>& constraint) {
    DistributedLbc locations = constraint.GetDistributedLbc();
    // Checked before the walk starts, so an empty distribution gives an unset location, which the
    // callers test with IsSet.
    if (locations.NumLocations() == 0) {
        return LbcLocation();
    }
    locations.Rewind();
    return locations.GetNextLocation();
}

// The quantity of the first independent variable of the location's table; 0 without one.
int FirstIndependentQuantity(const LbcLocation& location, const std::string& propertyName) {
    const Table table = location.GetTable(propertyName.c_str());
    // The 0 matches none of 5, 6 and 17, so a table without independent variables is not a time
    // field.
    return table.NumIndependentVariables() > 0 ? table.GetIndependentQuantity(0) : 0;
}

}  // namespace

bool isTimeField(AttAccessProxy<LbcManager> constraint, std::string propertyName) {
    const LbcLocation location = FirstLocation(constraint);
    if (!location.IsSet() || !location.HasProperty(propertyName.c_str()) ||
        !location.HasTable(propertyName.c_str())) {
        return false;
    }
    const int quantity = FirstIndependentQuantity(location, propertyName);
    return std::find(kTimeQuantities.begin(), kTimeQuantities.end(), quantity) !=
           kTimeQuantities.end();
}

bool isTemperatureField(AttAccessProxy<LbcManager> constraint, std::string propertyName) {
    const LbcLocation location = FirstLocation(constraint);
    return location.IsSet() && location.HasTable(propertyName.c_str()) &&
           FirstIndependentQuantity(location, propertyName) == kTemperatureQuantity;
}

}  // namespace PelmorOrvia
