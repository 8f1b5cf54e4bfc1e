#include "pelmor_api/base/RealText.h"

#include <array>
#include <charconv>

namespace PelmorOrvia {

std::string ShortestRealText(double value) {
    // Room for any double's shortest form (sign, 17 digits, point, exponent).
    std::array<char, 32> buffer{};
    const std::to_chars_result written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), written.ptr);
}

}  // namespace PelmorOrvia
