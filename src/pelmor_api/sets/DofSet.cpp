/*
 * Copies a host DOF set into plain values at construction, after which the accessors read only the
 * copy. Valid is set last, so a set with missing entries still has its Uid, name and label but
 * stays invalid.
 */
#include "pelmor_api/sets/DofSet.h"

#include <algorithm>
#include <cstddef>

#include "caeapi/IDOFSet.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/errors/Invariant.h"

namespace PelmorOrvia {

DofSet::DofSet(std::shared_ptr<Tarvik::Caeapi::IDOFSet> hostSet) : host(std::move(hostSet)) {
    if (host == nullptr) {
        return;
    }
    uid = Uid::FromHost(host->GetId());
    name = HostText(host->GetName());
    label = ReadHostLabel(host->GetLabel(), "the label of a DOF set");
    // The name must be read before this call, because the text for a noted refusal uses it.
    const int count = NotedHostValueCount(
        host->GetNumEntries(), [this] { return "the entries of DOF set \"" + name + "\""; },
        kMostHostLabels);
    std::vector<int> nodes(static_cast<std::size_t>(count), 0);
    std::vector<int> codes(static_cast<std::size_t>(count), 0);
    if (host->GetEntries(count, nodes.data(), codes.data()) != count) {
        return;
    }
    entries.reserve(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        entries.emplace_back(nodes[i], codes[i]);
    }
    // Stable sorting keeps the host's order among entries of one node: (5,1), (2,3), (5,0) becomes
    // (2,3), (5,1), (5,0).
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    sorted.set = true;
    valid = true;
}

const std::pair<int, int>& DofSet::Entry(int index) const {
    Pelmor::CheckInvariant(index >= 0 && index < NumNodes(), "index>=0 && index<NumNodes()");
    return entries[static_cast<std::size_t>(index)];
}

int DofSet::GetNode(int index) const {
    return Entry(index).first;
}

int DofSet::GetDofCode(int index) const {
    return Entry(index).second;
}

}  // namespace PelmorOrvia
