/*
 * Forwards each call to the shared distribution object and decides what an empty handle does
 * instead. Queries fall back to neutral answers, while the calls that move or test the walk throw,
 * since an empty handle has no position to report.
 */
#include "pelmor_api/lbc/DistributedLbc.h"

#include <utility>

#include "pelmor_api/errors/Exception.h"

namespace PelmorOrvia {

// A null pointer is accepted and gives an empty handle, the same state as default construction.
DistributedLbc::DistributedLbc(std::shared_ptr<DistributedLbcBase> distribution)
    : distribution(std::move(distribution)) {}

int DistributedLbc::NumProperties() const {
    return distribution ? distribution->NumProperties() : 0;
}

std::string DistributedLbc::GetPropertyName(int index) const {
    return distribution ? distribution->GetPropertyName(index) : std::string();
}

Tarvik::Caeapi::Dimensions DistributedLbc::GetPropertyDimensions(int index) const {
    return distribution ? distribution->GetPropertyDimensions(index) : Tarvik::Caeapi::Dimensions();
}

int DistributedLbc::NumLocations() const {
    return distribution ? distribution->NumLocations() : 0;
}

// Moves the walk for every copy of this handle, because the position lives in the shared object.
void DistributedLbc::Rewind() {
    if (!distribution) {
        throw Exception("invalid DistributedLbc, cannot Rewind");
    }
    distribution->Rewind();
}

LbcLocation DistributedLbc::GetLocation(int list) {
    if (!distribution) {
        throw Exception("invalid DistributedLbc, cannot GetLocation");
    }
    return distribution->GetLocation(list);
}

LbcLocation DistributedLbc::GetNextLocation() {
    if (!distribution) {
        throw Exception("invalid DistributedLbc, cannot GetNextLocation");
    }
    return distribution->GetNextLocation();
}

// Throws rather than answering true, so a loop driven by Done() needs a handle that is set; a loop
// counted by NumLocations() simply runs zero times on an empty one.
bool DistributedLbc::Done() const {
    if (!distribution) {
        throw Exception("invalid DistributedLbc, cannot check Done");
    }
    return distribution->Done();
}

bool DistributedLbc::DependsOn(int quantityId) {
    return distribution ? distribution->DependsOn(quantityId) : false;
}

bool DistributedLbc::HasTables() {
    return distribution ? distribution->HasTables() : false;
}

bool DistributedLbc::IsValid() const {
    return distribution ? distribution->IsValid() : false;
}

}  // namespace PelmorOrvia
