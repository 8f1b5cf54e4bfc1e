#pragma once

#include <map>
#include <memory>
#include <vector>

namespace Tarvik {
namespace Caeapi {
class IGroup;
class IGroupManager;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

// One group of the model.
struct Group {
    // The group's label, unique within the manager.
    int id = 0;
    // Empty for a module-made group.
    std::shared_ptr<Tarvik::Caeapi::IGroup> host;
};

// The groups of the model: named sets of node and element labels, read from the host or made by
// the importer.
class GroupManager {
  public:
    GroupManager() = default;

    // The id of the first group whose host group IsSame the given one (groups without a host
    // group are passed over); -1 when none.
    int GetIdOfHostGroup(const std::shared_ptr<Tarvik::Caeapi::IGroup>& group) const;
    // The host group mapped to the id: empty when there is none; otherwise its counterpart in the
    // host group manager when one is set and has it, else the mapped group itself.
    std::shared_ptr<Tarvik::Caeapi::IGroup> GetHostGroup(int id) const;
    // The host group manager that GetHostGroup asks for counterparts.
    void SetHostGroupManager(std::shared_ptr<Tarvik::Caeapi::IGroupManager> manager);

  private:
    std::vector<Group> groups;
    std::map<int, std::shared_ptr<Tarvik::Caeapi::IGroup>> hostGroups;
    std::shared_ptr<Tarvik::Caeapi::IGroupManager> hostGroupManager;
};

}  // namespace PelmorOrvia
