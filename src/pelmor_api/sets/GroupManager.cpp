/*
 * Keeps the model's groups in one ordered list, filled from the host or by Add, and creates them
 * in a host FEM. Reading merges a host group's label arrays into sorted lists; sending checks the
 * members against the host mesh, drops and records those not found, and creates the group under a
 * shifted label. Beside the list, groupIds guards Add against repeated ids, and hostGroups maps
 * ids to host groups. Reading and sending both fill that map, so a module-made group has a host
 * group there only once it was sent. The look-ups by Uid, name or label scan the list and take the
 * first match.
 */
#include "pelmor_api/sets/GroupManager.h"

#include <algorithm>
#include <any>
#include <array>
#include <boost/algorithm/string/predicate.hpp>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <locale>
#include <utility>

#include "caeapi/HostElementRecord.h"
#include "caeapi/HostIdBuffer.h"
#include "caeapi/IFem.h"
#include "caeapi/IGroup.h"
#include "caeapi/IGroupManager.h"
#include "caeapi/IMeshManager.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/base/MakeUniqueName.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/base/SendRefusals.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/errors/Need.h"

namespace PelmorOrvia {

namespace {

// The host's answers to a member query that mean the member exists: 1 done, 3 found but the
// caller's buffer is too small.
bool Found(int answer) {
    return answer == 1 || answer == 3;
}

// Appends count labels of a host array; a null array or a count below 1 adds nothing. A negative
// count, or a null array for a positive one, is the host's refusal, and a count above any set the
// host holds an impossible answer: noted as `what`.
std::string Described(const char* what, const std::string& group) {
    // For example, "extra nodes" and a group named Rim give: the extra nodes of group "Rim". A
    // refused count and a null array are both noted with this text.
    return std::string("the ") + what + " of group \"" + group + "\"";
}

void AppendLabels(std::vector<int>& labels, const int* array, HostCount counted, const char* what,
                  const std::string& group) {
    // Built on demand, so the text costs nothing when the host answers properly.
    auto described = [&] { return Described(what, group); };
    const int count = counted.Value();
    if (count > 0 && array == nullptr) {
        NoteReadRefusal(described());
    }
    if (array != nullptr && count > 0) {
        labels.insert(labels.end(), array, array + count);
    }
}

void SortUnique(std::vector<int>& labels) {
    // std::unique drops only neighbouring repeats, so the sort has to come first: {5, 2, 5}
    // becomes {2, 5, 5} and then {2, 5}.
    std::sort(labels.begin(), labels.end());
    labels.erase(std::unique(labels.begin(), labels.end()), labels.end());
}

// A group read from the host, under the host's label.
Group FromHost(std::shared_ptr<Tarvik::Caeapi::IGroup> host) {
    Group group;
    group.defined = true;
    group.uid = Uid::FromHost(host->GetId());
    // Read before the name, because the note on an unreadable name quotes this id; the notes on
    // the label arrays in turn quote the name.
    group.id = ReadHostLabel(host->GetLabel(), "the label of a group");
    group.name = NotedHostText(host->GetName(), "the name of group " + std::to_string(group.id));
    group.kindThree = host->GetType() == 3;
    const std::string& name = group.name;
    AppendLabels(group.nodeLabels, host->GetNodes(),
                 HostCount::Read(host->GetNumNodes(), Described("nodes", name), kMostHostLabels),
                 "nodes", name);
    // The extra nodes go into the same list as the nodes, so sorting waits until both are in; a
    // node listed in both arrays is then kept once. Elements are treated the same way.
    AppendLabels(
        group.nodeLabels, host->GetExtraNodes(),
        HostCount::Read(host->GetNumExtraNodes(), Described("extra nodes", name), kMostHostLabels),
        "extra nodes", name);
    SortUnique(group.nodeLabels);
    AppendLabels(
        group.elementLabels, host->GetElements(),
        HostCount::Read(host->GetNumElements(), Described("elements", name), kMostHostLabels),
        "elements", name);
    AppendLabels(group.elementLabels, host->GetExtraElements(),
                 HostCount::Read(host->GetNumExtraElements(), Described("extra elements", name),
                                 kMostHostLabels),
                 "extra elements", name);
    SortUnique(group.elementLabels);
    // Comes last because the reads above still go through the handle, which is empty after the
    // move.
    group.host = std::move(host);
    return group;
}

// Asks the host mesh for a group's members under their labels plus the offset: those it holds
// come back with the offset, the others go into missing without it.
class MemberCheck {
  public:
    MemberCheck(const Tarvik::Caeapi::IMeshManager& mesh, const GroupManager::SentMembers& sent)
        : mesh(mesh), sent(sent) {
        // The record points into this object's own array, so a copy of a MemberCheck would still
        // write into the buffer of the one it was copied from. SendToORVIA makes one on the heap
        // and never copies it.
        element.nodes = elementNodes.data();
        element.capacity = static_cast<std::int32_t>(elementNodes.size());
    }

    std::vector<int> Nodes(const std::vector<int>& labels, int offset, std::set<int>& missing) {
        // The query is made only to learn whether the node exists; what it writes into the buffer
        // is dropped.
        return Keep(labels, offset, missing, sent.node, [this](int label) {
            Tarvik::Caeapi::HostIdBuffer buffer;
            return Found(mesh.QueryNode(label, buffer));
        });
    }

    std::vector<int> Elements(const std::vector<int>& labels, int offset, std::set<int>& missing) {
        return Keep(labels, offset, missing, sent.element,
                    [this](int label) { return Found(mesh.GetElementNodes(label, element)); });
    }

  private:
    // The members the host holds: those sent answers for, and those the host finds.
    template <class Exists>
    static std::vector<int> Keep(const std::vector<int>& labels, int offset, std::set<int>& missing,
                                 const std::function<bool(int)>& sent, Exists exists) {
        std::vector<int> kept;
        kept.reserve(labels.size());
        for (int label : labels) {
            // The sent callback gets the label without the offset and is asked first; when it
            // answers true the host is not queried. With labels {3, 8}, an offset of 100 and a
            // mesh that holds only 103, kept becomes {103} and missing gains 8.
            if ((sent && sent(label)) || exists(label + offset)) {
                kept.push_back(label + offset);
            } else {
                missing.insert(label);
            }
        }
        return kept;
    }

    // Both are references, so the mesh manager and the callbacks must outlive this object.
    const Tarvik::Caeapi::IMeshManager& mesh;
    const GroupManager::SentMembers& sent;
    // Room for the nodes of any element; an element with more still counts as found (answer 3).
    std::array<std::int32_t, 64> elementNodes{};
    Tarvik::Caeapi::HostElementRecord element;
};

}  // namespace

const Group& GroupManager::GetGroup(int index) const {
    // Has to run before the cast, which would turn a negative index into a huge one.
    Pelmor::CheckInvariant(index >= 0 && index < NumGroups(), "group index inside the groups");
    return groups[static_cast<std::size_t>(index)];
}

int GroupManager::InitializeFromORVIA(const std::shared_ptr<const Tarvik::Caeapi::IFem>& fem) {
    if (loaded) {
        return 0;
    }
    if (fem == nullptr) {
        return -1;
    }
    // Takes ownership of the host's manager object, which is released on return; the groups read
    // keep their own shared handles.
    std::unique_ptr<Tarvik::Caeapi::IGroupManager> hostManager(
        Need(fem->GetGroupManager(), "Null IGroupManager"));
    const int count = NoteRefusedCount(hostManager->GetNumGroups(), "groups");
    // Starting point for replacement ids; 0 when the read yields no value.
    int counter = HostId::Read(hostManager->GetMaxLabel(), "the highest label of the groups", 0)
                      .Get()
                      .value_or(0);
    HostListWalk walk;
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<Tarvik::Caeapi::IGroup> host =
            ReadHostObject(hostManager->GetGroup(i), [i] {
                return HostItemName("groups", i);
            }).Take();
        if (host == nullptr) {
            // The walk decides whether a null answer ends the list or is a gap to step over; it is
            // told of each group that was really there through Held.
            if (walk.EndsAtNull()) {
                break;
            }
            continue;
        }
        walk.Held();
        Group group = FromHost(std::move(host));
        // The first group read with a label keeps it. With labels 7, 7, 9 and a highest label of
        // 9, the second 7 gets an id above 9, and counter moves along so that a further repeat
        // goes higher still. A group for which no label is left is noted and dropped.
        if (hostGroups.count(group.id) != 0) {
            const std::optional<int> next = NextLabel(counter);
            if (!next) {
                NoteReadRefusal("group \"" + group.name + "\"", "no label is left for it");
                continue;
            }
            group.id = counter = *next;
        }
        // Has to precede the push_back, which moves the group and its host handle away. Entering
        // the id in groupIds makes a later Add with the same id do nothing.
        hostGroups[group.id] = group.host;
        groupIds.insert(group.id);
        groups.push_back(std::move(group));
    }
    // Set only at the end, so a null handle or the exception for a missing group manager leaves
    // the next call free to read.
    loaded = true;
    return 0;
}

int GroupManager::SendToORVIA(const std::shared_ptr<Tarvik::Caeapi::IFem>& fem,
                              const ImportOffsets& offsets, std::set<int>& missingNodes,
                              std::set<int>& missingElements, const SentMembers& sent) {
    if (fem == nullptr) {
        return -1;
    }
    std::unique_ptr<Tarvik::Caeapi::IGroupManager> hostManager(
        Need(fem->GetEditableGroupManager(), "Null IGroupManager"));
    // Read once before the loop, so groups created below do not shift the labels of later ones.
    // With a base of 100, the group with id 5 is created as 105.
    const int labelBase = offsets.importToExisting
                              ? offsets.allOthersOffset
                              : NotedMaxLabel(hostManager->GetMaxLabel(), "groups");
    // Declared before members, which refers to it, so that it is destroyed after it.
    std::unique_ptr<Tarvik::Caeapi::IMeshManager> mesh;
    std::unique_ptr<MemberCheck> members;
    for (const Group& group : groups) {
        if (!group.defined) {
            continue;
        }
        // The mesh manager is fetched at the first defined group; a model without one can be sent
        // to a FEM that has no mesh manager.
        if (members == nullptr) {
            mesh.reset(Need(fem->GetEditableMeshManager(), "Null IMeshManager"));
            members = std::make_unique<MemberCheck>(*mesh, sent);
        }
        const std::vector<int> nodes =
            members->Nodes(group.nodeLabels, offsets.nodeOffset, missingNodes);
        const std::vector<int> elements =
            members->Elements(group.elementLabels, offsets.elementOffset, missingElements);
        const std::string name =
            offsets.importToExisting ? MakeUniqueName(*hostManager, group.name) : group.name;
        const std::optional<int> label =
            NotedNewLabel(labelBase, group.id, "group \"" + name + "\"");
        // Without a usable label only this group is left out and the loop goes on, whereas a
        // refused creation below ends the whole send. The missing members of the skipped group are
        // already recorded by then.
        if (!label) {
            continue;
        }
        std::shared_ptr<Tarvik::Caeapi::IGroup> created =
            SentHostObject(hostManager->CreateGroup(
                               name.c_str(), *label, static_cast<int>(nodes.size()), nodes.data(),
                               static_cast<int>(elements.size()), elements.data()),
                           [&] { return "group \"" + name + "\""; })
                .Take();
        if (created == nullptr) {
            return -1;
        }
        // From here GetHostGroup answers with the created group for this id. The host field of the
        // list entry is left as it was, and that field is the one GetIdOfHostGroup compares.
        hostGroups[group.id] = std::move(created);
    }
    return 0;
}

void GroupManager::Add(int id, const std::optional<std::string>& name,
                       const std::vector<int>& nodeLabels, const std::vector<int>& elementLabels) {
    // The insert both tests and claims the id. A group without a name claims its id too, so a
    // later named group with that id is dropped.
    if (!groupIds.insert(id).second) {
        return;
    }
    Group group;
    group.defined = name.has_value();
    if (group.defined) {
        group.uid = Uid::NewLocal();
        group.name = *name;
    }
    group.id = id;
    group.nodeLabels = nodeLabels;
    group.elementLabels = elementLabels;
    groups.push_back(std::move(group));
}

const Group& GroupManager::RequireByUid(const Uid& uid) const {
    // The result refers into the list, so it must be used before another group is appended;
    // FindByUid hands out a copy instead.
    for (const Group& group : groups) {
        if (group.uid == uid) {
            return group;
        }
    }
    throw Exception("Invalid group uid", std::any(uid));
}

Group GroupManager::FindByUid(const Uid& uid) const {
    return RequireByUid(uid);
}

Group GroupManager::FindByName(const std::string& name) const {
    for (const Group& group : groups) {
        // The classic locale keeps the comparison independent of the program's global locale.
        if (boost::algorithm::iequals(group.name, name, std::locale::classic())) {
            return group;
        }
    }
    throw Exception("Invalid group name", std::any(name));
}

int GroupManager::GetIdOfHostGroup(const std::shared_ptr<Tarvik::Caeapi::IGroup>& group) const {
    if (group == nullptr) {
        return -1;
    }
    for (const Group& entry : groups) {
        // Sameness is asked of the host rather than judged by comparing pointers.
        if (entry.host != nullptr && entry.host->IsSame(group.get())) {
            return entry.id;
        }
    }
    return -1;
}

std::shared_ptr<Tarvik::Caeapi::IGroup> GroupManager::GetHostGroup(int id) const {
    auto it = hostGroups.find(id);
    // An id without a mapping is an ordinary case, such as a module-made group that has not been
    // sent.
    if (it == hostGroups.end() || it->second == nullptr) {
        return nullptr;
    }
    if (hostGroupManager != nullptr) {
        // A group of another FEM has no counterpart in this one.
        std::shared_ptr<Tarvik::Caeapi::IGroup> counterpart =
            HostObjectOrNone(hostGroupManager->GetMatchingGroup(it->second.get())).Take();
        if (counterpart != nullptr) {
            return counterpart;
        }
    }
    return it->second;
}

void GroupManager::SetHostGroupManager(std::shared_ptr<Tarvik::Caeapi::IGroupManager> manager) {
    hostGroupManager = std::move(manager);
}

void GroupManager::GetLabelsOfGroups(const std::vector<Uid>& uids, std::vector<int>& nodeLabels,
                                     std::vector<int>& elementLabels) const {
    // The results replace what the lists held. If an unknown Uid throws midway, they are left with
    // the labels of the groups before it, not yet sorted.
    nodeLabels.clear();
    elementLabels.clear();
    for (const Uid& uid : uids) {
        const Group& group = RequireByUid(uid);
        if (group.defined) {
            nodeLabels.insert(nodeLabels.end(), group.nodeLabels.begin(), group.nodeLabels.end());
            elementLabels.insert(elementLabels.end(), group.elementLabels.begin(),
                                 group.elementLabels.end());
        }
    }
    // Groups may overlap and a Uid may be listed twice: {1, 2, 3} and {3, 4} give {1, 2, 3, 4}.
    SortUnique(nodeLabels);
    SortUnique(elementLabels);
}

void GroupManager::CollectMembers(const std::vector<Uid>& uids, std::vector<int>& nodeLabels,
                                  std::vector<int>& elementLabels) const {
    nodeLabels.clear();
    elementLabels.clear();
    for (const Uid& uid : uids) {
        // Undefined groups all carry the null Uid, so it picks out no particular group and is
        // passed over.
        if (!uid.IsSet()) {
            continue;
        }
        for (const Group& group : groups) {
            // Undefined groups are passed over while searching, so a later defined group can still
            // match; in GetLabelsOfGroups the first match settles it. The break keeps this to one
            // group per Uid.
            if (group.defined && group.uid == uid) {
                nodeLabels.insert(nodeLabels.end(), group.nodeLabels.begin(),
                                  group.nodeLabels.end());
                elementLabels.insert(elementLabels.end(), group.elementLabels.begin(),
                                     group.elementLabels.end());
                break;
            }
        }
    }
    SortUnique(nodeLabels);
    SortUnique(elementLabels);
}

Uid GroupManager::UidOfLabel(int label) const {
    for (const Group& group : groups) {
        if (group.id == label) {
            return group.uid;
        }
    }
    return Uid();
}

}  // namespace PelmorOrvia
