#pragma once

namespace Tarvik {
namespace Caeapi {

class ISsmo;

// The simulation objects of a FEM or SIM.
class ISsmoManager {
  public:
    virtual ~ISsmoManager() = default;

    virtual int GetNumSsmos() const = 0;
    virtual ISsmo* GetSsmo(int index) const = 0;
    virtual int GetMaxLabel() const = 0;
    virtual ISsmo* CreateSsmo(const char* type, const char* name, int label, int flags) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
