/*
 * Reads and replaces a DOF set's entries, kept in the record as two lists, nodes and codes, where
 * equal positions belong together.
 */
#include "memhost/proxies/MemDofSet.h"

#include <algorithm>

namespace Memhost {

int MemDofSet::GetNumEntries() const {
    return Answer("GetNumEntries", static_cast<int>(Record().Ints("nodes").size()));
}

int MemDofSet::GetEntries(int count, int* nodes, int* codes) const {
    if (auto code = Hook("GetEntries")) {
        return *code;
    }
    const auto& setNodes = Record().Ints("nodes");
    const auto& setCodes = Record().Ints("codes");
    // Bounded by the caller's room and the shorter list: count 10 with 3 nodes and 2 codes copies
    // 2. A negative count copies none and yields 0.
    int filled = std::min(count, static_cast<int>(std::min(setNodes.size(), setCodes.size())));
    for (int i = 0; i < filled; ++i) {
        nodes[i] = setNodes[static_cast<size_t>(i)];
        codes[i] = setCodes[static_cast<size_t>(i)];
    }
    return std::max(filled, 0);
}

void MemDofSet::SetEntries(int count, const int* nodes, const int* codes) {
    // A count of 0 empties both lists; a negative one leaves them alone.
    if (!Proceed("SetEntries") || count < 0) {
        return;
    }
    Record().ints["nodes"].assign(nodes, nodes + count);
    Record().ints["codes"].assign(codes, codes + count);
}

}  // namespace Memhost
