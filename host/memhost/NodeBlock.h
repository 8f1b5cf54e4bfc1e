#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <optional>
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

// The nodes of a node collector: three coordinates per node in one flat array, the labels as
// runs of consecutive labels (a block of a million nodes numbered one after the other is one
// run, not a million labels), and the systems only of the nodes that have one of their own (most
// have none). A label is found through the runs keyed by their first label, so labels in any
// order are found in logarithmic time, and a block costs its coordinates and a few bytes a run.
struct NodeBlock {
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    std::size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }

    // The node at that position (below Size()).
    NodeEntry At(std::size_t position) const {
        NodeEntry node;
        node.label = LabelAt(position);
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
    void Reserve(std::size_t count) { coordinates_.reserve(coordinates_.size() + 3 * count); }

    // Appends the node as given (the caller has checked its label: no node of the block has it).
    void Append(const NodeEntry& node) {
        if (node.displacementCsys != 0 || node.referenceCsys != 0) {
            systems_.push_back({size_, node.displacementCsys, node.referenceCsys});
        }
        const bool extends = !runs_.empty() && static_cast<long long>(node.label) ==
                                                   static_cast<long long>(LastLabel()) + 1;
        if (!extends) {
            byFirstLabel_.emplace(node.label, runs_.size());
            runs_.push_back({node.label, size_});
        }
        ++size_;
        for (const double value : node.coordinates) {
            coordinates_.push_back(value);
        }
    }

    // Moves the node at that position (below Size()), as the host's user may.
    void SetCoordinates(std::size_t position, const std::array<double, 3>& coordinates) {
        std::copy(coordinates.begin(), coordinates.end(), coordinates_.begin() + 3 * position);
    }

    // The position of the node of that label, or kNone.
    std::size_t IndexOf(int label) const {
        auto it = byFirstLabel_.upper_bound(label);
        if (it == byFirstLabel_.begin()) {
            return kNone;
        }
        --it;
        const std::size_t run = it->second;
        const auto offset = static_cast<std::size_t>(static_cast<long long>(label) - it->first);
        return offset < RunLength(run) ? runs_[run].start + offset : kNone;
    }

    // The node of that label, or none.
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
    // Labels first, first + 1, ... at the positions from start up to the next run's start.
    struct LabelRun {
        int first = 0;
        std::size_t start = 0;
    };

    std::size_t RunLength(std::size_t run) const {
        return (run + 1 < runs_.size() ? runs_[run + 1].start : size_) - runs_[run].start;
    }
    int LastLabel() const {
        return static_cast<int>(runs_.back().first +
                                static_cast<long long>(RunLength(runs_.size() - 1)) - 1);
    }
    int LabelAt(std::size_t position) const {
        // Walks read the positions in order: the run of the last read answers most of them.
        std::size_t at = lastRun_;
        if (at >= runs_.size() || position < runs_[at].start ||
            position - runs_[at].start >= RunLength(at)) {
            const auto it = std::upper_bound(
                runs_.begin(), runs_.end(), position,
                [](std::size_t wanted, const LabelRun& run) { return wanted < run.start; });
            at = static_cast<std::size_t>(it - runs_.begin()) - 1;
            lastRun_ = at;
        }
        const LabelRun& run = runs_[at];
        return static_cast<int>(run.first + static_cast<long long>(position - run.start));
    }

    std::size_t size_ = 0;
    std::vector<LabelRun> runs_;
    // First label -> its run (the runs' labels never overlap: labels are distinct).
    std::map<int, std::size_t> byFirstLabel_;
    std::vector<double> coordinates_;
    std::vector<SystemsOf> systems_;
    mutable std::size_t lastRun_ = 0;
};

}  // namespace Memhost
