#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pelmor_api/base/Uid.h"

namespace Tarvik {
namespace Caeapi {
class IGroup;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

// One group of the model: a named set of node labels and element labels. A group read from the
// host holds its labels sorted without repeats and shares the host group with its copies; a group
// the importer made holds its labels as given and no host group.
struct Group {
    int GetId() const { return id; }
    const std::vector<int>& GetNodeLabels() const { return nodeLabels; }
    const std::vector<int>& GetElementLabels() const { return elementLabels; }
    const std::shared_ptr<Tarvik::Caeapi::IGroup>& GetHostGroup() const { return host; }

    // A real group: every host group, and a module-made group that was given a name. Only defined
    // groups are sent and give their labels to GetLabelsOfGroups.
    bool defined = false;
    // From the host group's id for a host group; a new module serial for a defined module-made
    // group; the null Uid otherwise.
    Uid uid;
    // The group's label, unique within the manager.
    int id = 0;
    // The host group's type code is 3; false for module-made groups.
    bool kindThree = false;
    std::string name;
    std::vector<int> nodeLabels;
    std::vector<int> elementLabels;
    // Empty for a module-made group.
    std::shared_ptr<Tarvik::Caeapi::IGroup> host;
};

}  // namespace PelmorOrvia
