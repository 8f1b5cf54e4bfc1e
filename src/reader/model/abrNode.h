#pragma once

#include <cstdint>
#include <utility>

#include "reader/geometry/abr3DVector.h"

namespace PelmorOrvia {

// One node of the parsed deck: id, transform number, global rectangular coordinates (inline: no
// heap per node) and usage marker. A default node has id -1 and transform number -1; the node
// readers give their nodes transform number 0 ("none"), the node pass the number of the node's
// *TRANSFORM. The usage marker is 0, 1 when a shell element uses the node, 2 when a beam does;
// the element list only ever raises it.
class abrNode {
  public:
    abrNode() = default;
    // A node as the readers make it: transform number 0.
    abrNode(int id, abr3DVector coordinates)
        : id_(id), transform_(0), coordinates_(std::move(coordinates)) {}

    int Id() const { return id_; }
    void SetId(int id) { id_ = id; }
    int TransformNumber() const { return transform_; }
    void SetTransformNumber(int number) { transform_ = number; }

    double X() const { return coordinates_.At(0); }
    double Y() const { return coordinates_.At(1); }
    double Z() const { return coordinates_.At(2); }
    abr3DVector Coordinates() const { return coordinates_; }
    void SetCoordinates(const abr3DVector& coordinates) { coordinates_ = coordinates; }

    int Usage() const { return usage_; }
    void SetUsage(int usage) { usage_ = usage; }

  private:
    std::int32_t id_ = -1;
    std::int32_t transform_ = -1;
    abr3DVector coordinates_;
    std::int32_t usage_ = 0;
};

}  // namespace PelmorOrvia
