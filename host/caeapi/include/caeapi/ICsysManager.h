#pragma once

namespace Tarvik {
namespace Caeapi {

class ICsys;

// The coordinate systems of a FEM. CreateCsys borrows the parent, which may be null.
class ICsysManager {
  public:
    virtual ~ICsysManager() = default;

    virtual int GetNumCsys() const = 0;
    virtual ICsys* GetCsys(int index) const = 0;
    virtual bool IsNameAvailable(const char* name) const = 0;
    virtual ICsys* CreateCsys(ICsys* parent, int label, const char* name, int type,
                              const double origin[3], const double xAxis[3],
                              const double yAxis[3]) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
