#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "reader/geometry/abr3DVector.h"

namespace PelmorOrvia {

class abrNodeBlock;

// One node as the node readers make it: id, transform number and global rectangular coordinates.
// A default node has id -1 and transform number -1; the node readers give their nodes transform
// number 0 ("none"). A plain value, handed to abrNodeBlock::AddNode; stored nodes live in their
// block's flat arrays and are read and changed through abrNodeView and abrNodeRef.
class abrNode {
  public:
    abrNode() = default;
    // A node as the readers make it: transform number 0.
    abrNode(int id, const abrVector& coordinates)
        : id_(id), transform_(0), xyz_{coordinates.At(0), coordinates.At(1), coordinates.At(2)} {}

    int Id() const { return id_; }
    void SetId(int id) { id_ = id; }
    int TransformNumber() const { return transform_; }
    void SetTransformNumber(int number) { transform_ = number; }
    double X() const { return xyz_[0]; }
    double Y() const { return xyz_[1]; }
    double Z() const { return xyz_[2]; }
    abr3DVector Coordinates() const { return abr3DVector(xyz_[0], xyz_[1], xyz_[2]); }

  private:
    std::int32_t id_ = -1;
    std::int32_t transform_ = -1;
    double xyz_[3] = {0.0, 0.0, 0.0};
};

// A stored node read in place: id, coordinates, transform number and usage marker (0, 1 when a
// shell element uses the node, 2 when a beam does; the element list only ever raises it). A
// view stays valid until its block changes or moves (the next block stored may move it). An
// empty view (not found) is false and compares equal to nullptr; reading through it is the
// caller's fault. The arrow reads like a pointer's, so a view stands where a node pointer did.
class abrNodeView {
  public:
    abrNodeView() = default;
    abrNodeView(std::nullptr_t) {}
    abrNodeView(const abrNodeBlock* block, std::size_t position)
        : block_(block), position_(position) {}

    explicit operator bool() const { return block_ != nullptr; }
    bool operator==(std::nullptr_t) const { return block_ == nullptr; }
    bool operator!=(std::nullptr_t) const { return block_ != nullptr; }
    const abrNodeView* operator->() const { return this; }

    int Id() const;
    int TransformNumber() const;
    double X() const;
    double Y() const;
    // x, y and z, where the block keeps them (valid until the block changes).
    const double* CoordinateData() const;
    double Z() const;
    abr3DVector Coordinates() const { return abr3DVector(X(), Y(), Z()); }
    int Usage() const;

  protected:
    const abrNodeBlock* block_ = nullptr;
    std::size_t position_ = 0;
};

// A stored node that may be changed: coordinates, transform number and usage marker, never its
// id.
class abrNodeRef : public abrNodeView {
  public:
    abrNodeRef() = default;
    abrNodeRef(std::nullptr_t) {}
    abrNodeRef(abrNodeBlock* block, std::size_t position) : abrNodeView(block, position) {}

    const abrNodeRef* operator->() const { return this; }

    void SetCoordinates(const abrVector& coordinates) const;
    void SetTransformNumber(int number) const;
    void SetUsage(int usage) const;

  private:
    abrNodeBlock* Block() const { return const_cast<abrNodeBlock*>(block_); }
};

}  // namespace PelmorOrvia
