#pragma once

namespace Tarvik {
namespace Caeapi {

class IDOFSet;

// The DOF sets of a SIM.
class IDOFSetManager {
  public:
    virtual ~IDOFSetManager() = default;

    virtual int GetNumDOFSets() const = 0;
    virtual IDOFSet* GetDOFSet(int index) const = 0;
    virtual bool IsNameAvailable(const char* name) const = 0;
    virtual IDOFSet* CreateDOFSet(const char* name) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
