#pragma once

#include <cstddef>
#include <vector>

namespace PelmorOrvia {

// The first three values of the list into out; a list that holds fewer gives 0 for the rest.
inline void FirstThree(const std::vector<double>& values, double out[3]) {
    for (std::size_t i = 0; i < 3; ++i) {
        out[i] = i < values.size() ? values[i] : 0.0;
    }
}

}  // namespace PelmorOrvia
