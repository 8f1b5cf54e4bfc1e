#pragma once

#include <memory>
#include <string>

#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/lbc/DistributedLbcBase.h"
#include "pelmor_api/lbc/DistributedLbcPropNames.h"

namespace Tarvik {
namespace Caeapi {
class IDistributedLbc;
class ILbc;
class ILbcLocation;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

class CsysManager;

// The distribution of an LBC read from the host, walked through the host's own distribution. The
// host distribution is fetched through the HostDistributionCache, which may drop it again while
// others are walked; it is fetched anew when next needed and the walk goes on where it was.
//
// The property names, the location count and whether some location has a table are read once,
// when the object is built. An LBC without a host distribution is not valid and walks no
// location.
class DistributedLbcOrvia : public DistributedLbcBase {
  public:
    // lbc must not be empty; csysManager is not owned and may be null. Leaves the walk after the
    // locations read while looking for a table.
    DistributedLbcOrvia(std::shared_ptr<Tarvik::Caeapi::ILbc> lbc, CsysManager* csysManager);
    ~DistributedLbcOrvia() override;
    DistributedLbcOrvia(const DistributedLbcOrvia&) = delete;
    DistributedLbcOrvia& operator=(const DistributedLbcOrvia&) = delete;

    int NumProperties() const override { return propertyNames->NumNames(); }
    std::string GetPropertyName(int index) const override { return propertyNames->NameAt(index); }
    Tarvik::Caeapi::Dimensions GetPropertyDimensions(int index) const override {
        return propertyNames->DimensionsAt(index);
    }
    int NumLocations() const override { return locationCount; }
    void Rewind() override { cursor = 0; }
    // The next location of the host's list 0, 1 or 2; any other list throws Exception
    // "Invalid type when calling GetLocation".
    LbcLocation GetLocation(int list) override;
    // The next host location; an empty, invalid location past the end or without distribution.
    LbcLocation GetNextLocation() override;
    bool Done() const override { return cursor >= locationCount; }
    // Walks from the start, leaving the walk where the search stopped.
    bool DependsOn(int quantityId) override;
    bool HasTables() override { return hasTables; }
    bool IsValid() const override { return valid; }

    const Tarvik::Caeapi::ILbc& GetHostLbc() const { return *lbc; }

  private:
    friend class HostDistributionCache;

    // The held host distribution, fetched through the cache when none is held.
    std::shared_ptr<Tarvik::Caeapi::IDistributedLbc> FetchDistribution();
    void ReleaseDistribution() { distribution.reset(); }
    // The location handed out for what the host answered at the cursor.
    LbcLocation Advance(HostObject<Tarvik::Caeapi::ILbcLocation> hostLocation);
    // What the location at the cursor is named when the host refuses it.
    std::string LocationAtCursor() const;

    std::shared_ptr<Tarvik::Caeapi::IDistributedLbc> distribution;
    std::shared_ptr<Tarvik::Caeapi::ILbc> lbc;
    std::shared_ptr<const DistributedLbcPropNames> propertyNames;
    bool valid = false;
    bool hasTables = false;
    int cursor = 0;
    int locationCount = 0;
    CsysManager* csysManager = nullptr;
};

}  // namespace PelmorOrvia
