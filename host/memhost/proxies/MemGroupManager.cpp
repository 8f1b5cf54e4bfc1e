/*
 * Lists, finds and creates the groups kept under the "groups" children of a FEM's record. Lookups
 * end in a key that Make turns into a MemGroup, and CreateGroup fills the "nodes" and "elements"
 * slots that MemGroup later reads.
 */
#include "memhost/proxies/MemGroupManager.h"

#include "memhost/proxies/MemGroup.h"

namespace Memhost {

int MemGroupManager::GetNumGroups() const {
    return CountOf("GetNumGroups", "groups");
}

int MemGroupManager::GetMaxLabel() const {
    return MaxLabelOf("GetMaxLabel", "groups");
}

Tarvik::Caeapi::IGroup* MemGroupManager::GetGroup(int index) const {
    return Make<MemGroup>(ChildAt("GetGroup", "groups", index));
}

Tarvik::Caeapi::IGroup* MemGroupManager::GetMatchingGroup(
    const Tarvik::Caeapi::IGroup* group) const {
    Key other = KeyOf(group);
    // Has must come before Entity below, since the key comes from the caller's group and may not
    // be in this store.
    if (!Proceed("GetMatchingGroup") || other == 0 || !Db().Has(other)) {
        return nullptr;
    }
    // The name is taken from the given group's record, but the search runs over this FEM's groups;
    // label and contents play no part.
    return Make<MemGroup>(FindByName("groups", Db().Entity(other).name.c_str()));
}

bool MemGroupManager::IsNameAvailable(const char* name) const {
    return NameFree("IsNameAvailable", "groups", name);
}

Tarvik::Caeapi::IGroup* MemGroupManager::CreateGroup(const char* name, int label, int nodeCount,
                                                     const int* nodes, int elementCount,
                                                     const int* elements) {
    if (nodeCount < 0 || elementCount < 0 || (nodeCount > 0 && nodes == nullptr) ||
        (elementCount > 0 && elements == nullptr)) {
        // Bad arguments still report the operation; the hook's answer is not used, as the result
        // is null either way.
        Hook("CreateGroup");
        return nullptr;
    }
    Key key = CreateChild("CreateGroup", "groups", EntityKind::Group, "Group", name, label);
    // Key 0 means no group was made, so there is no record to fill. A null array is fine with
    // count 0, which assigns an empty list.
    if (key != 0) {
        EntityRecord& group = Db().Entity(key);
        group.ints["nodes"].assign(nodes, nodes + nodeCount);
        group.ints["elements"].assign(elements, elements + elementCount);
    }
    return Make<MemGroup>(key);
}

}  // namespace Memhost
