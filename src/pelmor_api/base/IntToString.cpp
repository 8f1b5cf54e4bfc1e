#include "pelmor_api/base/IntToString.h"

#include <array>
#include <charconv>

namespace PelmorOrvia {

std::string IntToString(int value) {
    // Room for the sign and the ten digits of any int.
    std::array<char, 12> buffer{};
    const std::to_chars_result written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), written.ptr);
}

}  // namespace PelmorOrvia
