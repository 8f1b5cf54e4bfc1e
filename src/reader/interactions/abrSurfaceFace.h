#pragma once

#include <cstdint>
#include <string>

namespace PelmorOrvia {

// One data line of a *SURFACE: an element (a node for a node-based surface) with a face
// number, or a set with a face number.
struct abrSurfaceFace {
    static constexpr std::int32_t kNamesSet = -1;  // elementId of a line that named a set
    static constexpr std::int32_t kNoFaceLabel = -1;

    std::int32_t elementId = 0;
    std::int32_t faceNumber = kNoFaceLabel;
    std::string setName;  // empty when the line gave a label
};

}  // namespace PelmorOrvia
