#pragma once

#include <array>
#include <string>
#include <vector>

namespace Memhost {

using Vector3 = std::array<double, 3>;

// Small conversions between the host's C-style arguments and the store's values.

inline void CopyOut(const Vector3& from, double to[3]) {
    to[0] = from[0];
    to[1] = from[1];
    to[2] = from[2];
}

inline Vector3 CopyIn(const double from[3]) {
    return Vector3{from[0], from[1], from[2]};
}

// The first three values of a list, or the fallback when it has fewer.
inline Vector3 FirstThree(const std::vector<double>& values, const Vector3& fallback) {
    return values.size() >= 3 ? Vector3{values[0], values[1], values[2]} : fallback;
}

// A text argument of the host as a string; null counts as empty.
inline std::string TextArg(const char* text) {
    return text == nullptr ? std::string() : text;
}

}  // namespace Memhost
