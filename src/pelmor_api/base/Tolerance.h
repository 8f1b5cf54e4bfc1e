#pragma once

#include <cstddef>
#include <vector>

namespace PelmorOrvia {

// Floating-point values of attributes, section values, plies and thicknesses count as equal
// when they differ by less than 2^-23.
constexpr double kTolerance = 1.1920928955078125e-07;
// The value that marks a number as not set, everywhere in the module.
constexpr double kUnsetValue = -777777.0;
// The same mark for an integer value.
constexpr int kUnsetInteger = static_cast<int>(kUnsetValue);

// True when the value lies within kTolerance of kUnsetValue.
bool IsUnsetValue(double value);

// -1, 0 or 1: the first position where the values differ by kTolerance or more decides.
int CompareWithTolerance(const double* a, const double* b, std::size_t count);
// The same for two lists, the shorter one first.
int CompareWithTolerance(const std::vector<double>& a, const std::vector<double>& b);

}  // namespace PelmorOrvia
