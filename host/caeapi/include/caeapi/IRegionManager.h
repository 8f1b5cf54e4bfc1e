#pragma once

namespace Tarvik {
namespace Caeapi {

class IRegion;

// The regions of a SIM.
class IRegionManager {
  public:
    virtual ~IRegionManager() = default;

    virtual int GetNumRegions() const = 0;
    virtual IRegion* GetRegion(int index) const = 0;
    virtual bool IsNameAvailable(const char* name) const = 0;
    virtual IRegion* CreateRegion(const char* type, const char* name, int label) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
