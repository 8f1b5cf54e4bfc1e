#pragma once

#include <cstdint>
#include <string>

namespace PelmorOrvia {

// One *CONTACT INTERFERENCE block of a step. The surfaces come from its data line: the first
// surface is the line's second field, the second surface its first field; the value is the
// third field (0 when it is not a number). No keyword sets the name: it stays empty.
struct abrContactInterference {
    static constexpr std::int32_t kNoAmplitude = 0;
    static constexpr std::int32_t kNamedAmplitude = 1;  // AMPLITUDE= gave amplitudeName
    static constexpr std::int32_t kShrink = 2;          // SHRINK was given

    std::int32_t stepNumber = 0;  // 1-based step the block belongs to
    std::string name;
    std::string firstSurface;
    std::string secondSurface;
    std::int32_t amplitudeMode = kNoAmplitude;
    double value = 0.0;
    std::string amplitudeName;
    // 1 in every record but the out-of-range result of abrInterferenceList::At.
    std::uint8_t valid = 1;
};

}  // namespace PelmorOrvia
