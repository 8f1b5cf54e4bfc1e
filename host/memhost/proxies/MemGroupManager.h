#pragma once

#include <memory>

#include "caeapi/IGroupManager.h"
#include "memhost/proxies/EntityProxy.h"

namespace Memhost {

// The groups of a FEM. The counterpart of a group is the group of this FEM with its name.
class MemGroupManager final : public EntityProxy<Tarvik::Caeapi::IGroupManager> {
  public:
    MemGroupManager(std::shared_ptr<HostDb> db, Key fem)
        : EntityProxy(std::move(db), fem, "IGroupManager") {}

    int GetNumGroups() const override;
    int GetMaxLabel() const override;
    Tarvik::Caeapi::IGroup* GetGroup(int index) const override;
    Tarvik::Caeapi::IGroup* GetMatchingGroup(const Tarvik::Caeapi::IGroup* group) const override;
    bool IsNameAvailable(const char* name) const override;
    Tarvik::Caeapi::IGroup* CreateGroup(const char* name, int label, int nodeCount,
                                        const int* nodes, int elementCount,
                                        const int* elements) override;
};

}  // namespace Memhost
