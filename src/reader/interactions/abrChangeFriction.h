#pragma once

#include <cstdint>
#include <string>

namespace PelmorOrvia {

// One *CHANGE FRICTION block with the *FRICTION line that follows it.
//
//   friction type   values set
//   1 ROUGH         none
//   2 ELASTIC SLIP  value 1 the friction coefficient, value 2 the elastic slip
//   3 SLIP TOLERANCE  value 1 the friction coefficient, value 3 the slip tolerance
//   4 (reserved)    value 1 the friction coefficient
//   5 (initial)     none: the *FRICTION line had neither parameters nor data
//   6               value 1: only a coefficient was given on a data line
//
// Values a type does not set keep what they held. The data line's second value, the stick
// slope, is kept with stickSlopeGiven whatever the type.
struct abrChangeFriction {
    static constexpr std::int32_t kRough = 1;
    static constexpr std::int32_t kElasticSlip = 2;
    static constexpr std::int32_t kSlipTolerance = 3;
    static constexpr std::int32_t kReserved = 4;
    static constexpr std::int32_t kNothingGiven = 5;
    static constexpr std::int32_t kCoefficientOnly = 6;

    std::string interactionName;
    std::uint8_t hasAmplitude = 0;
    std::uint8_t reset = 0;
    std::int32_t frictionType = kNothingGiven;
    double value1 = 0.0;
    double value2 = 0.0;
    double value3 = 0.0;
    std::uint8_t stickSlopeGiven = 0;
    double stickSlope = 0.0;
    std::string amplitudeName;
    std::int32_t stepNumber = 0;  // 1-based step the block belongs to
};

}  // namespace PelmorOrvia
