#pragma once

#include <algorithm>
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

// The nodes of a node collector. Labels that only ever grow (as a module sends them) are looked
// up by bisection; a hash index is built only once a label arrives out of order.
struct NodeBlock {
    std::vector<NodeEntry> nodes;

    // The node of that label (the first one added), or null. Nodes are only ever appended, so
    // the order check and the index catch up with the new ones on each lookup.
    const NodeEntry* Find(int label) const {
        for (; checked_ < nodes.size() && ascending_; ++checked_) {
            ascending_ = checked_ == 0 || nodes[checked_ - 1].label < nodes[checked_].label;
        }
        if (ascending_) {
            const auto it = std::lower_bound(
                nodes.begin(), nodes.end(), label,
                [](const NodeEntry& node, int wanted) { return node.label < wanted; });
            return it != nodes.end() && it->label == label ? &*it : nullptr;
        }
        for (; indexed_ < nodes.size(); ++indexed_) {
            index_.emplace(nodes[indexed_].label, indexed_);
        }
        auto it = index_.find(label);
        return it == index_.end() ? nullptr : &nodes[it->second];
    }

  private:
    mutable bool ascending_ = true;
    mutable std::size_t checked_ = 0;
    mutable std::unordered_map<int, std::size_t> index_;
    mutable std::size_t indexed_ = 0;
};

}  // namespace Memhost
