#pragma once

#include <cstdint>
#include <string>

namespace PelmorOrvia {

// One named value of a coupling: "Type" ("Kinematic" or "Distributing"), "Surface",
// "Orientation", "Coupling", "Weighting Method" as texts, "Ref Node" as an integer,
// "Influence Radius" as a real.
struct abrCouplingProperty {
    std::string name;
    std::int32_t intValue = 0;
    double realValue = 0.0;
    std::string text;
    int slot = -1;  // the keyword parameter it was stored from (PropertyLookup.h), or -1
};

}  // namespace PelmorOrvia
