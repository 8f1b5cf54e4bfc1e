#pragma once

#include <cmath>

namespace PelmorOrvia {

// A strict order on doubles that keeps NaN apart (after every number, equal to itself), so a
// bad value opens a group of its own instead of breaking an ordered index. -0.0 and 0.0 are
// one value.
struct ValueOrder {
    bool operator()(double a, double b) const {
        if (std::isnan(a)) {
            return false;
        }
        return std::isnan(b) || a < b;
    }
};

}  // namespace PelmorOrvia
