#pragma once

namespace Tarvik {
namespace Caeapi {

class ILbcLocation;

// Where and how much of an LBC applies: its locations, in up to three lists of kinds, and the
// names of its distributed properties.
class IDistributedLbc {
  public:
    virtual ~IDistributedLbc() = default;

    virtual int GetNumLocations() const = 0;
    virtual ILbcLocation* GetLocation(int index) const = 0;
    virtual int GetLocationKind0() const = 0;
    virtual int GetLocationKind1() const = 0;
    virtual int GetLocationKind2() const = 0;
    virtual ILbcLocation* GetLocationOfKind(int index, int kind) const = 0;
    virtual int GetNumProperties() const = 0;
    virtual const char* GetPropertyName(int index) const = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
