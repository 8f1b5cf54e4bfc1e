#pragma once

#include <string>

#include "caeapi/Dimensions.h"
#include "pelmor_api/lbc/LbcLocation.h"

namespace PelmorOrvia {

// One LBC seen as a walk over its locations, each with the values of the LBC's distributed
// properties there. Callers Rewind before a walk.
class DistributedLbcBase {
  public:
    virtual ~DistributedLbcBase() = default;

    virtual int NumProperties() const = 0;
    virtual std::string GetPropertyName(int index) const = 0;
    virtual Tarvik::Caeapi::Dimensions GetPropertyDimensions(int index) const = 0;
    virtual int NumLocations() const = 0;
    virtual void Rewind() = 0;
    // The next location of one of the host's location lists (0, 1 or 2).
    virtual LbcLocation GetLocation(int list) = 0;
    virtual LbcLocation GetNextLocation() = 0;
    // Whether the walk has passed its last location.
    virtual bool Done() const = 0;
    // Whether some location has a table with an independent variable of that quantity.
    virtual bool DependsOn(int quantityId) = 0;
    // Whether some location has a property given by a table.
    virtual bool HasTables() = 0;
    // Whether the distribution can be walked.
    virtual bool IsValid() const = 0;

  protected:
    DistributedLbcBase() = default;
    DistributedLbcBase(const DistributedLbcBase&) = default;
    DistributedLbcBase& operator=(const DistributedLbcBase&) = default;
};

}  // namespace PelmorOrvia
