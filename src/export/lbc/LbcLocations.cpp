/*
 * Reads a load's first location and its table name, rewinding first so that an earlier walk's
 * position does not matter.
 */
#include "export/lbc/LbcLocations.h"

#include <utility>

namespace PelmorOrvia {

LbcLocation firstLbcLocation(DistributedLbc locations) {
    locations.Rewind();
    return locations.GetNextLocation();
}

std::string amplitudeTableName(DistributedLbc locations, const std::string& property) {
    return firstLbcLocation(std::move(locations)).GetTable(property.c_str()).GetName();
}

}  // namespace PelmorOrvia
