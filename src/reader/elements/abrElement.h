#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace PelmorOrvia {

// One element as the element readers build it: id and node ids in the order given. A default
// element has id -1 and no nodes. A plain value type: copying copies id and nodes.
//
// NodeAt (i) is 0-based; a position out of range answers node id 0, never a read outside the
// nodes. Stored elements live in their block's node pool (abrElementBlock) and are read there
// through abrElementView, which answers the same questions.
class abrElement {
  public:
    abrElement() = default;
    explicit abrElement(int id) : id_(id) {}
    abrElement(int id, std::vector<std::int32_t> nodes) : id_(id), nodes_(std::move(nodes)) {}

    int Id() const { return id_; }
    void SetId(int id) { id_ = id; }

    int NodeCount() const { return static_cast<int>(nodes_.size()); }
    int NodeAt(int i) const;
    const std::vector<std::int32_t>& Nodes() const { return nodes_; }
    // Appends count ids; nothing for a count of 0 or less.
    void AddNodes(int count, const int ids[]);
    void ClearNodes() { nodes_.clear(); }

  private:
    std::int32_t id_ = -1;
    std::vector<std::int32_t> nodes_;
};

// A stored element read in place: its id and its nodes in the block's pool. A view stays
// valid until its block changes or moves (the next block stored may move it). An empty view
// (not found, or a position out of range) is false, has id -1 and no nodes.
class abrElementView {
  public:
    abrElementView() = default;
    abrElementView(int id, const std::int32_t* nodes, int count)
        : id_(id), nodes_(nodes), count_(count), found_(true) {}

    explicit operator bool() const { return found_; }

    int Id() const { return id_; }
    int NodeCount() const { return count_; }
    int NodeAt(int i) const { return i >= 0 && i < count_ ? nodes_[i] : 0; }
    const std::int32_t* begin() const { return nodes_; }
    const std::int32_t* end() const { return nodes_ + count_; }
    // A copy that owns its nodes.
    abrElement ToElement() const;

  private:
    std::int32_t id_ = -1;
    const std::int32_t* nodes_ = nullptr;
    std::int32_t count_ = 0;
    bool found_ = false;
};

}  // namespace PelmorOrvia
