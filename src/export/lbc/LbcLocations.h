#pragma once

#include <string>

#include "pelmor_api/lbc/DistributedLbc.h"

namespace PelmorOrvia {

// Walks over the locations of one load, for the family writers.

// The first location (the distribution must have one).
LbcLocation firstLbcLocation(DistributedLbc locations);

// Every location in order, from the first.
template <class Visit>
void forEachLbcLocation(DistributedLbc locations, Visit&& visit) {
    const int count = locations.NumLocations();
    if (count > 0) {
        locations.Rewind();
    }
    for (int i = 0; i < count; ++i) {
        visit(locations.GetNextLocation());
    }
}

// The amplitude name of a time-dependent property: the name of its table at the first location.
std::string amplitudeTableName(DistributedLbc locations, const std::string& property);

}  // namespace PelmorOrvia
