#pragma once

#include <cstddef>
#include <string>

namespace PelmorOrvia {

// The cross-section profile the section pass derives for a beam-like section: number (1-based
// in the order the pass converts profiles, 0 until converted), shape code, name (the shape
// prefix and the number, such as RECT_3; at most kNameCapacity characters), six dimensions and
// the pass's area (groups[0][0]), perimeter and x and y offsets (groups[2][3..5]). The other
// fields keep their presets; the reader never changes them.
struct abrBeamProfile {
    static constexpr std::size_t kNameCapacity = 256;

    int number = 0;
    int shapeCode = 0;
    int reserved = 0;
    std::string name;
    double dimensions[6] = {};
    double factors[4] = {0.0, 0.0, 0.0, 1.0};
    double groups[6][6] = {};
    double extra[4] = {};
    int codes[6] = {11, 7, 8, 14, 1, 1};
    int flags[4] = {0, 0, 1, 11};
    double scale = 1.0;
};

}  // namespace PelmorOrvia
