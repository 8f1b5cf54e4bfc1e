/*
 * Walks the locations of a host LBC one by one and hands each out wrapped with the shared property
 * names. Every read takes the host distribution from FetchDistribution, which asks the cache again
 * if it has released it. The position lives in cursor, not in the host object, so a walk survives
 * that release. GetNextLocation and GetLocation differ only in what they ask the host; both pass
 * the answer to Advance, which moves cursor and may shorten locationCount.
 */
#include "pelmor_api/lbc/DistributedLbcOrvia.h"

#include <utility>

#include "caeapi/IDistributedLbc.h"
#include "caeapi/ILbc.h"
#include "caeapi/ILbcLocation.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/lbc/HostDistributionCache.h"
#include "pelmor_api/lbc/LbcLocationOrvia.h"

namespace PelmorOrvia {

DistributedLbcOrvia::DistributedLbcOrvia(std::shared_ptr<Tarvik::Caeapi::ILbc> lbc,
                                         CsysManager* csysManager)
    : lbc(std::move(lbc)),
      propertyNames(std::make_shared<const DistributedLbcPropNames>()),
      csysManager(csysManager) {
    Pelmor::CheckInvariant(this->lbc != nullptr, "host LBC given");
    // The cache records this object on the first fetch; a failure before the object is complete
    // must take it out again, as no destructor will run.
    try {
        // This local pointer keeps the distribution alive to the end of the block, even if the
        // cache makes the object drop its own while the loop below runs.
        std::shared_ptr<Tarvik::Caeapi::IDistributedLbc> host = FetchDistribution();
        if (!host) {
            return;
        }
        valid = true;
        // The count and the property names must be set before the loop: GetNextLocation compares
        // cursor with the count, and each location it builds takes the names along.
        locationCount = HostCount::Read(
                            host->GetNumLocations(),
                            [this] {
                                return "the number of locations of LBC \"" +
                                       HostText(this->lbc->GetName()) + "\"";
                            },
                            kMostHostItems)
                            .Value();
        propertyNames = std::make_shared<const DistributedLbcPropNames>(this->lbc, *host);
        // Stops at the first location with a table and does not rewind: with 5 locations and a
        // table on the second, cursor is left at 2. A refusal lowers locationCount and so ends the
        // loop too.
        for (int i = 0; i < locationCount; ++i) {
            LbcLocation location = GetNextLocation();
            if (location.IsValid() && location.HasTables()) {
                hasTables = true;
                break;
            }
        }
    } catch (...) {
        HostDistributionCache::Instance().Remove(this);
        throw;
    }
}

DistributedLbcOrvia::~DistributedLbcOrvia() {
    // The cache holds a plain pointer to this object and calls ReleaseDistribution through it on
    // eviction, so the entry must go before the object does.
    HostDistributionCache::Instance().Remove(this);
    distribution.reset();
}

std::shared_ptr<Tarvik::Caeapi::IDistributedLbc> DistributedLbcOrvia::FetchDistribution() {
    if (!distribution) {
        distribution = HostDistributionCache::Instance().Fetch(*this);
    }
    return distribution;
}

std::string DistributedLbcOrvia::LocationAtCursor() const {
    return "location " + std::to_string(cursor + 1) + " of LBC \"" + HostText(lbc->GetName()) +
           "\"";
}

// Moves cursor only when the host gave an object. A refusal at cursor 4 of 10 sets the count to 4,
// so Done turns true and a later Rewind walks just those 4. An object received at or past the
// count still moves cursor, but the caller gets an empty location.
LbcLocation DistributedLbcOrvia::Advance(HostObject<Tarvik::Caeapi::ILbcLocation> hostLocation) {
    const bool refused = hostLocation.Refused();
    std::shared_ptr<Tarvik::Caeapi::ILbcLocation> location = hostLocation.Take();
    if (refused) {
        // A host that gives no location here gives none after it: the walks end here, and a
        // count beyond what the host holds costs one call.
        locationCount = cursor;
    }
    if (location) {
        const int before = cursor++;
        if (before < locationCount) {
            return LbcLocation(
                std::make_shared<LbcLocationOrvia>(location, propertyNames, csysManager));
        }
    }
    return LbcLocation(std::make_shared<LbcLocationOrvia>());
}

LbcLocation DistributedLbcOrvia::GetNextLocation() {
    std::shared_ptr<Tarvik::Caeapi::IDistributedLbc> host = FetchDistribution();
    if (!host) {
        return LbcLocation(std::make_shared<LbcLocationOrvia>());
    }
    // The host must give a location inside the count; past it the walk has ended.
    return Advance(cursor < locationCount ? ReadHostObject(host->GetLocation(cursor),
                                                           [this] { return LocationAtCursor(); })
                                          : HostObjectOrNone(host->GetLocation(cursor)));
}

LbcLocation DistributedLbcOrvia::GetLocation(int list) {
    if (list < 0 || list > 2) {
        throw Exception("Invalid type when calling GetLocation");
    }
    std::shared_ptr<Tarvik::Caeapi::IDistributedLbc> host = FetchDistribution();
    if (!host) {
        return LbcLocation(std::make_shared<LbcLocationOrvia>());
    }
    // The lists share one cursor with each other and with GetNextLocation: after list 0 is read at
    // position 0, a call for list 1 asks for position 1. A refusal shortens the walk for all of
    // them.
    const int kind = list == 0   ? host->GetLocationKind0()
                     : list == 1 ? host->GetLocationKind1()
                                 : host->GetLocationKind2();
    return Advance(cursor < locationCount
                       ? ReadHostObject(host->GetLocationOfKind(cursor, kind),
                                        [this] { return LocationAtCursor(); })
                       : HostObjectOrNone(host->GetLocationOfKind(cursor, kind)));
}

bool DistributedLbcOrvia::DependsOn(int quantityId) {
    // Returning here leaves cursor where it was; only a real search rewinds.
    if (!hasTables || !valid) {
        return false;
    }
    Rewind();
    for (int i = 0; i < NumLocations(); ++i) {
        LbcLocation location = GetNextLocation();
        if (location.IsValid() && location.DependsOn(quantityId)) {
            return true;
        }
    }
    return false;
}

}  // namespace PelmorOrvia
