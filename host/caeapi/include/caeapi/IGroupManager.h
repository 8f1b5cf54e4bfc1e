#pragma once

namespace Tarvik {
namespace Caeapi {

class IGroup;

// The groups of a FEM. GetMatchingGroup answers the counterpart of a group in this manager's
// FEM, or null.
class IGroupManager {
  public:
    virtual ~IGroupManager() = default;

    virtual int GetNumGroups() const = 0;
    virtual int GetMaxLabel() const = 0;
    virtual IGroup* GetGroup(int index) const = 0;
    virtual IGroup* GetMatchingGroup(const IGroup* group) const = 0;
    virtual bool IsNameAvailable(const char* name) const = 0;
    virtual IGroup* CreateGroup(const char* name, int label, int nodeCount, const int* nodes,
                                int elementCount, const int* elements) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
