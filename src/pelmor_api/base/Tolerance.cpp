/*
 * Compares doubles by a fixed absolute margin, with lists ordered by length before content.
 */
#include "pelmor_api/base/Tolerance.h"

#include <cmath>

namespace PelmorOrvia {

bool IsUnsetValue(double value) {
    return std::fabs(value - kUnsetValue) < kTolerance;
}

int CompareWithTolerance(const double* a, const double* b, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (a[i] - b[i] >= kTolerance) {
            return 1;
        }
        if (b[i] - a[i] >= kTolerance) {
            return -1;
        }
    }
    return 0;
}

int CompareWithTolerance(const std::vector<double>& a, const std::vector<double>& b) {
    // Settling unequal sizes first lets the pointer overload read a.size() values from both lists
    // without running past the shorter.
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    return CompareWithTolerance(a.data(), b.data(), a.size());
}

}  // namespace PelmorOrvia
