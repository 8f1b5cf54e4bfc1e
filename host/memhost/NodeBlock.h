#pragma once

#include <array>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "memhost/EntityRecord.h"

namespace Memhost {

// One node: its label, global coordinates and its displacement and reference systems (0 for the
// collector's defaults).
struct NodeEntry {
    int label = 0;
    std::array<double, 3> coordinates = {0.0, 0.0, 0.0};
    Key displacementCsys = 0;
    Key referenceCsys = 0;
};

// The nodes of a node collector.
struct NodeBlock {
    std::vector<NodeEntry> nodes;

    // The node of that label (the first one added), or null. Nodes are only ever appended, so
    // the index catches up with the new ones on each lookup.
    const NodeEntry* Find(int label) const {
        for (; indexed_ < nodes.size(); ++indexed_) {
            index_.emplace(nodes[indexed_].label, indexed_);
        }
        auto it = index_.find(label);
        return it == index_.end() ? nullptr : &nodes[it->second];
    }

  private:
    mutable std::unordered_map<int, std::size_t> index_;
    mutable std::size_t indexed_ = 0;
};

}  // namespace Memhost
