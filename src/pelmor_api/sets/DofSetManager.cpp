/*
 * Reads the host's DOF sets into a list and keeps their host objects in a map by label. Sending
 * goes through the list, builds a new host set from each valid entry and puts it in the map, so
 * FindHostDofSet gives the newly created object afterwards. Invalid sets stay in the list and keep
 * their index.
 */
#include "pelmor_api/sets/DofSetManager.h"

#include <cstddef>
#include <string>
#include <utility>

#include "caeapi/IDOFSet.h"
#include "caeapi/IDOFSetManager.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/base/MakeUniqueName.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/errors/Invariant.h"

namespace PelmorOrvia {

const DofSet& DofSetManager::GetDofSet(int index) const {
    Pelmor::CheckInvariant(index >= 0 && index < NumDofSets(), "DOF set index inside the sets");
    return dofSets[static_cast<std::size_t>(index)];
}

int DofSetManager::InitializeFromORVIA(
    const std::shared_ptr<const Tarvik::Caeapi::IDOFSetManager>& hostManager) {
    if (loaded) {
        return 0;
    }
    if (hostManager == nullptr) {
        return -1;
    }
    ReadHostList(
        hostManager->GetNumDOFSets(), "DOF sets",
        [&](int i) { return std::shared_ptr<Tarvik::Caeapi::IDOFSet>(hostManager->GetDOFSet(i)); },
        [&](std::shared_ptr<Tarvik::Caeapi::IDOFSet> host) {
            // The handle is copied into the set first and moved into the map second, as the label
            // is known only once the set is built. If two sets share a label, both stay in the
            // list but the map keeps the later one.
            dofSets.emplace_back(host);
            hostDofSets[dofSets.back().GetLabel()] = std::move(host);
        });
    loaded = true;
    return 0;
}

int DofSetManager::SendToORVIA(const std::shared_ptr<Tarvik::Caeapi::IDOFSetManager>& hostManager,
                               const ImportOffsets& offsets) {
    if (hostManager == nullptr) {
        return -1;
    }
    for (const DofSet& set : dofSets) {
        if (!set.IsValid()) {
            continue;
        }
        const std::string name =
            offsets.importToExisting ? MakeUniqueName(*hostManager, set.GetName()) : set.GetName();
        std::shared_ptr<Tarvik::Caeapi::IDOFSet> created =
            SentHostObject(hostManager->CreateDOFSet(name.c_str()), [&] {
                return "DOF set \"" + name + "\"";
            }).Take();
        if (created == nullptr) {
            return -1;
        }
        const int count = set.NumNodes();
        std::vector<int> nodes(static_cast<std::size_t>(count));
        std::vector<int> codes(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            // Only node ids are shifted, not DOF codes: with an offset of 1000, the entry (5, 2)
            // is sent as (1005, 2). One offset for all entries keeps their ascending order.
            nodes[static_cast<std::size_t>(i)] = offsets.nodeOffset + set.GetNode(i);
            codes[static_cast<std::size_t>(i)] = set.GetDofCode(i);
        }
        created->SetEntries(count, nodes.data(), codes.data());
        // The map is updated set by set, so after a refusal further on, the labels already handled
        // point at new host sets and the others at those held before.
        hostDofSets[set.GetLabel()] = std::move(created);
    }
    return 0;
}

std::shared_ptr<Tarvik::Caeapi::IDOFSet> DofSetManager::FindHostDofSet(int label) const {
    auto it = hostDofSets.find(label);
    return it == hostDofSets.end() ? nullptr : it->second;
}

}  // namespace PelmorOrvia
