#pragma once

#include <cstdint>
#include <string>

namespace PelmorOrvia {

// One named, typed value of a contact pair or a surface interaction ("INTERACTION", "TYPE",
// "SSLIDING", "FRICTION", "ROUGH", "FCOEFF1", "PRESOVCL", ...).
struct abrInteractionProperty {
    static constexpr std::int32_t kInteger = 1;
    static constexpr std::int32_t kReal = 2;
    static constexpr std::int32_t kText = 3;

    std::string name;
    std::int32_t kind = 0;
    std::int32_t intValue = 0;
    double realValue = 0.0;
    std::string text;
    int slot = -1;  // the keyword parameter it was stored from (PropertyLookup.h), or -1
};

}  // namespace PelmorOrvia
