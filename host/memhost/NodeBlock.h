#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "memhost/EntityRecord.h"

namespace Memhost {

// One node: its label, global coordinates and its displacement and reference systems (0 for the
// collector's defaults). A node block hands nodes out as such values; it does not keep them so.
struct NodeEntry {
    int label = 0;
    std::array<double, 3> coordinates = {0.0, 0.0, 0.0};
    Key displacementCsys = 0;
    Key referenceCsys = 0;
};

// The nodes of a node collector, in flat arrays: the labels, three coordinates per node, and the
// systems only of the nodes that have one of their own (most have none). Labels that only ever
// grow (as a module sends them) are looked up by bisection; a hash index is built only once a
// label arrives out of order.
struct NodeBlock {
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    std::size_t Size() const { return labels_.size(); }
    bool Empty() const { return labels_.empty(); }

    // The node at that position (below Size()).
    NodeEntry At(std::size_t position) const {
        NodeEntry node;
        node.label = labels_[position];
        const double* xyz = coordinates_.data() + 3 * position;
        node.coordinates = {xyz[0], xyz[1], xyz[2]};
        const auto it = std::lower_bound(
            systems_.begin(), systems_.end(), position,
            [](const SystemsOf& entry, std::size_t wanted) { return entry.position < wanted; });
        if (it != systems_.end() && it->position == position) {
            node.displacementCsys = it->displacementCsys;
            node.referenceCsys = it->referenceCsys;
        }
        return node;
    }

    // Room for count more nodes, taken before they are appended.
    void Reserve(std::size_t count) {
        labels_.reserve(labels_.size() + count);
        coordinates_.reserve(coordinates_.size() + 3 * count);
    }

    // Appends the node as given (the caller has checked its label).
    void Append(const NodeEntry& node) {
        if (node.displacementCsys != 0 || node.referenceCsys != 0) {
            systems_.push_back({labels_.size(), node.displacementCsys, node.referenceCsys});
        }
        labels_.push_back(node.label);
        coordinates_.insert(coordinates_.end(), node.coordinates.begin(), node.coordinates.end());
    }

    // Moves the node at that position (below Size()), as the host's user may.
    void SetCoordinates(std::size_t position, const std::array<double, 3>& coordinates) {
        std::copy(coordinates.begin(), coordinates.end(), coordinates_.begin() + 3 * position);
    }

    // The position of the node of that label (the first one added), or kNone. Nodes are only ever
    // appended, so the order check and the index catch up with the new ones on each lookup.
    std::size_t IndexOf(int label) const {
        for (; checked_ < labels_.size() && ascending_; ++checked_) {
            ascending_ = checked_ == 0 || labels_[checked_ - 1] < labels_[checked_];
        }
        if (ascending_) {
            // Ascending labels without a gap (the usual block): the position is the distance
            // from the first.
            if (!labels_.empty() && static_cast<long long>(labels_.back()) - labels_.front() + 1 ==
                                        static_cast<long long>(labels_.size())) {
                return label >= labels_.front() && label <= labels_.back()
                           ? static_cast<std::size_t>(label - labels_.front())
                           : kNone;
            }
            const auto it = std::lower_bound(labels_.begin(), labels_.end(), label);
            return it != labels_.end() && *it == label
                       ? static_cast<std::size_t>(it - labels_.begin())
                       : kNone;
        }
        for (; indexed_ < labels_.size(); ++indexed_) {
            index_.emplace(labels_[indexed_], indexed_);
        }
        const auto it = index_.find(label);
        return it == index_.end() ? kNone : it->second;
    }

    // The node of that label (the first one added), or none.
    std::optional<NodeEntry> Find(int label) const {
        const std::size_t position = IndexOf(label);
        return position == kNone ? std::nullopt : std::optional<NodeEntry>(At(position));
    }

  private:
    // The systems of a node that has one of its own, by position.
    struct SystemsOf {
        std::size_t position = 0;
        Key displacementCsys = 0;
        Key referenceCsys = 0;
    };

    std::vector<int> labels_;
    std::vector<double> coordinates_;
    std::vector<SystemsOf> systems_;
    mutable bool ascending_ = true;
    mutable std::size_t checked_ = 0;
    mutable std::unordered_map<int, std::size_t> index_;
    mutable std::size_t indexed_ = 0;
};

}  // namespace Memhost
