#pragma once

#include <cstdint>

namespace Tarvik {
namespace Caeapi {

// The host's dimension record of a value: the exponents of time, length, mass and temperature,
// whether the value is absolute (temperatures on an absolute scale), and the exponents of angle
// and charge, in this order.
struct Dimensions {
    std::int32_t time = 0;
    std::int32_t length = 0;
    std::int32_t mass = 0;
    std::int32_t temperature = 0;
    std::int32_t absolute = 0;
    std::int32_t angle = 0;
    std::int32_t charge = 0;
};

static_assert(sizeof(Dimensions) == 7 * sizeof(std::int32_t), "seven ints, no padding");

}  // namespace Caeapi
}  // namespace Tarvik
