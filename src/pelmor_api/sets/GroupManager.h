#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "pelmor_api/base/Uid.h"
#include "pelmor_api/sets/Group.h"

namespace Tarvik {
namespace Caeapi {
class IFem;
class IGroup;
class IGroupManager;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

struct ImportOffsets;

// The groups of the model: named sets of node and element labels, read once from the host's FEM
// (export) or added by the importer (a deck's node and element sets) and created in the host.
// The groups are held by value in the order read or added; a reference to one stays valid only
// until the next group is appended.
//
// Ids are unique: a host group whose label another host group already has gets a new id above
// the host's highest group label, in reading order. Host groups are kept by id, so that the
// attribute agent can turn a host group into an id (GetIdOfHostGroup) and an id back into a host
// group (GetHostGroup).
//
// Failures: "Null IGroupManager" when the FEM gives no group manager, "Null IMeshManager" when a
// send cannot check members, "Invalid group uid" (argument: the Uid, which prints as empty) and
// "Invalid group name" (argument: the name); all PelmorOrvia::Exception.
class GroupManager {
  public:
    GroupManager() = default;

    int NumGroups() const { return static_cast<int>(groups.size()); }
    // The group at that index; an index outside the groups fails an invariant.
    const Group& GetGroup(int index) const;

    // Reads the groups of the host FEM, once: a second call does nothing and answers 0. Node
    // labels are the host group's nodes and extra nodes, sorted without repeats; element labels
    // likewise. Null host groups are skipped. -1 for an empty handle (nothing read, the next call
    // reads), else 0. The FEM may be released afterwards: the groups keep their host groups.
    int InitializeFromORVIA(const std::shared_ptr<const Tarvik::Caeapi::IFem>& fem);

    // Creates every defined group in the host FEM, in order, under its id plus the label base
    // (the offset for all other entities when importing into the existing model, else the host's
    // highest group label), named as it is or, when importing into the existing model, under the
    // first of name, name_1, name_2 ... the host accepts. A member the host mesh does not hold
    // under its label plus the node or element offset is left out and its label (without offset)
    // recorded in missingNodes or missingElements. -1 for an empty handle or when the host refuses
    // a group (the groups created before stay), else 0.
    // A member that sent.node or sent.element (given the label without offset) answers true for
    // is known to be in the host and is not asked for.
    struct SentMembers {
        std::function<bool(int)> node;
        std::function<bool(int)> element;
    };
    int SendToORVIA(const std::shared_ptr<Tarvik::Caeapi::IFem>& fem, const ImportOffsets& offsets,
                    std::set<int>& missingNodes, std::set<int>& missingElements,
                    const SentMembers& sent = {});

    // Appends a group the importer made, unless a group with that id exists (then nothing
    // changes). A name makes it defined with a new module Uid; without a name it is not defined
    // and has the null Uid. The labels are kept as given.
    void Add(int id, const std::optional<std::string>& name, const std::vector<int>& nodeLabels,
             const std::vector<int>& elementLabels);

    // A copy of the first group whose Uid equals the one given.
    Group FindByUid(const Uid& uid) const;
    // A copy of the first group whose name equals the one given, ignoring case.
    Group FindByName(const std::string& name) const;

    // The id of the first group whose host group IsSame the given one (groups without a host
    // group are passed over); -1 when none.
    int GetIdOfHostGroup(const std::shared_ptr<Tarvik::Caeapi::IGroup>& group) const;
    // The host group mapped to the id: empty when there is none; otherwise its counterpart in the
    // host group manager when one is set and has it, else the mapped group itself.
    std::shared_ptr<Tarvik::Caeapi::IGroup> GetHostGroup(int id) const;
    // The host group manager that GetHostGroup asks for counterparts.
    void SetHostGroupManager(std::shared_ptr<Tarvik::Caeapi::IGroupManager> manager);

    // The node and element labels of the defined groups among those with the Uids given, each
    // list sorted without repeats. An unknown Uid throws "Invalid group uid".
    void GetLabelsOfGroups(const std::vector<Uid>& uids, std::vector<int>& nodeLabels,
                           std::vector<int>& elementLabels) const;

    // The same union for a subset export, where the list comes from the user: a Uid that no
    // group holds, the null Uid and undefined groups add nothing, and nothing throws.
    void CollectMembers(const std::vector<Uid>& uids, std::vector<int>& nodeLabels,
                        std::vector<int>& elementLabels) const;

    // The Uid of the group shown to the user under that label (the first group with that id);
    // the null Uid when none has it. Host groups keep their label as id, so this turns the labels
    // a dialog lists into the Uids the host gave the groups.
    Uid UidOfLabel(int label) const;

  private:
    const Group& RequireByUid(const Uid& uid) const;

    bool loaded = false;
    std::vector<Group> groups;
    // The ids of groups, so that an add checks its id in one look-up.
    std::unordered_set<int> groupIds;
    std::map<int, std::shared_ptr<Tarvik::Caeapi::IGroup>> hostGroups;
    std::shared_ptr<Tarvik::Caeapi::IGroupManager> hostGroupManager;
};

}  // namespace PelmorOrvia
