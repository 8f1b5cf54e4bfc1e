#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "reader/model/abrNode.h"
#include "reader/records/abrBlock.h"
#include "reader/records/abrNodeBlockData.h"

namespace PelmorOrvia {

// One *NODE, *NGEN, *NFILL, *NCOPY or *NMAP block: the keyword line's parameters, the nodes in
// ascending id order with distinct ids, the numbers of *NCOPY and *NMAP data lines (Data) and
// the system number (0, or the 1-based position of the stored *SYSTEM its coordinates were
// given in).
//
// Storage: the nodes sit in flat arrays side by side (ids, coordinates three to a node,
// transform numbers, usage markers), so a block of a million nodes costs four arrays, not a
// million objects (transform numbers and usage markers only once one of them is not 0); Reserve
// takes room for the nodes a generating line is about to make. The coordinates lie in chunks of
// kChunkNodes nodes (the first grows up to that, every later one is taken whole), so a growing
// block never copies more than its first chunk; the chunks go over whole to whoever reads them
// in place after the parse (TakeCoordinates) and may be let go one by one once read. Stored
// nodes are read in place through abrNodeView and changed through abrNodeRef (NodeAt).
//
// Nodes: AddNode appends; a block read in ascending order stays sorted as it goes. Otherwise
// the nodes are stable-sorted by id before the next read. Of nodes with the same id the one
// added last stays (the solver takes a node's later definition), the others are dropped.
//
// Clear empties parameters, nodes and data but keeps the system number: the next block
// inherits it unless its own end sets it again.
class abrNodeBlock : public abrBlock {
  public:
    // Room for count more nodes, taken before they are added (at least twice the room held
    // when it grows, so that many small reservations cost no more than the nodes' own growth).
    void Reserve(std::size_t count);
    void AddNode(const abrNode& node);
    bool Empty() const { return ids_.empty(); }
    int NodeCount() const {
        SortNodes();
        return static_cast<int>(ids_.size());
    }
    // The node at a 0-based position; the caller keeps the position in range.
    abrNodeView NodeAt(int i) const {
        SortNodes();
        return abrNodeView(this, static_cast<std::size_t>(i));
    }
    abrNodeRef NodeAt(int i) {
        SortNodes();
        return abrNodeRef(this, static_cast<std::size_t>(i));
    }
    // The ids by position, ascending.
    const std::vector<std::int32_t>& NodeIds() const {
        SortNodes();
        return ids_;
    }

    // The NSET parameter's text; false (and an empty text) when the block has none.
    bool GetNset(std::string& out) const;

    abrNodeBlockData& Data() { return data_; }
    const abrNodeBlockData& Data() const { return data_; }

    int SystemNumber() const { return systemNumber_; }
    void SetSystemNumber(int number) { systemNumber_ = number; }

    // Drops the nodes at the given 0-based positions (ascending, each in range).
    void DropPositions(const std::vector<std::size_t>& positions);

    void Clear();
    // Empties the block as Clear does and hands over its coordinates (its chunks, in node
    // order), which stay where they are.
    std::vector<std::vector<double>> TakeCoordinates();

    // Nodes a chunk of coordinates holds: two million, 48 MB, above the largest size the C
    // library serves from its shared heap, so that a chunk let go is given back to the system at
    // once (a chunk in the heap would stay with the process).
    static constexpr std::size_t kChunkBits = 21;
    static constexpr std::size_t kChunkNodes = std::size_t{1} << kChunkBits;

  private:
    friend class abrNodeView;
    friend class abrNodeRef;

    void SortNodes() const;
    // x, y, z of the node at the position.
    double* Xyz(std::size_t position) const {
        return xyz_[position >> kChunkBits].data() + 3 * (position & (kChunkNodes - 1));
    }
    void AppendXyz(double x, double y, double z) const;
    // The coordinates of the nodes at the positions kept, in their order.
    void KeepCoordinates(const std::vector<std::size_t>& kept) const;

    mutable std::vector<std::int32_t> ids_;
    // x, y, z of each node, one node after the other, in chunks of kChunkNodes nodes.
    mutable std::vector<std::vector<double>> xyz_;
    // One a node, or none while every node's is 0 (a deck's nodes mostly have no transform and
    // no shell or beam on them).
    mutable std::vector<std::int32_t> transforms_;
    mutable std::vector<std::int8_t> usage_;
    mutable bool sorted_ = true;
    abrNodeBlockData data_;
    int systemNumber_ = 0;
};

inline int abrNodeView::Id() const {
    return block_->ids_[position_];
}
inline int abrNodeView::TransformNumber() const {
    return block_->transforms_.empty() ? 0 : block_->transforms_[position_];
}
inline double abrNodeView::X() const {
    return block_->Xyz(position_)[0];
}
inline const double* abrNodeView::CoordinateData() const {
    return block_->Xyz(position_);
}
inline double abrNodeView::Y() const {
    return block_->Xyz(position_)[1];
}
inline double abrNodeView::Z() const {
    return block_->Xyz(position_)[2];
}
inline int abrNodeView::Usage() const {
    return block_->usage_.empty() ? 0 : block_->usage_[position_];
}

}  // namespace PelmorOrvia
