#pragma once

namespace Tarvik {
namespace Caeapi {

class IPhysical;

// The physical properties of a FEM or SIM.
class IPhysicalManager {
  public:
    virtual ~IPhysicalManager() = default;

    virtual int GetNumPhysicals() const = 0;
    virtual IPhysical* GetPhysical(int index) const = 0;
    virtual int GetMaxLabel() const = 0;
    virtual bool IsNameAvailable(const char* name) const = 0;
    virtual IPhysical* CreatePhysical(const char* type, const char* name, int label) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
