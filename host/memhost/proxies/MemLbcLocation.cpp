/*
 * Reads the values, tables, coordinates, direction and coordinate system of one location in an
 * LBC's distribution. Values and tables are looked up by property index, and an index outside the
 * list gets a blank answer rather than an error.
 */
#include "memhost/proxies/MemLbcLocation.h"

#include "memhost/Vector3.h"
#include "memhost/proxies/MemCsys.h"
#include "memhost/proxies/MemTable.h"

namespace Memhost {

namespace {

constexpr double kBlank = -777777.0;

}  // namespace

double MemLbcLocation::GetValue(int propertyIndex) const {
    const auto& values = Location().values;
    // The sign is tested before the cast, which would turn -1 into a huge index. With 2 values,
    // indexes 0 and 1 read the list, while -1 and 2 give kBlank.
    double value = propertyIndex >= 0 && static_cast<size_t>(propertyIndex) < values.size()
                       ? values[static_cast<size_t>(propertyIndex)]
                       : kBlank;
    return Answer("GetValue", value);
}

Tarvik::Caeapi::ITable* MemLbcLocation::GetTable(int propertyIndex) const {
    const auto& tables = Location().tables;
    Key key = propertyIndex >= 0 && static_cast<size_t>(propertyIndex) < tables.size()
                  ? tables[static_cast<size_t>(propertyIndex)]
                  : 0;
    return Proceed("GetTable") ? Make<MemTable>(key) : nullptr;
}

void MemLbcLocation::GetCoordinates(double coordinates[3]) const {
    // When Proceed declines, the caller's array is left as it was, so it should hold sensible
    // values beforehand.
    if (Proceed("GetCoordinates")) {
        CopyOut(Location().coordinates, coordinates);
    }
}

void MemLbcLocation::GetDirection(double direction[3]) const {
    if (Proceed("GetDirection")) {
        CopyOut(Location().direction, direction);
    }
}

Tarvik::Caeapi::ICsys* MemLbcLocation::GetCsys() const {
    return Proceed("GetCsys") ? Make<MemCsys>(Location().csys) : nullptr;
}

}  // namespace Memhost
