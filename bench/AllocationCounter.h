#pragma once

#include <cstddef>

// The number of global operator new calls since the benchmark program started. The counting
// operator new lives in AllocationCounter.cpp and replaces the standard one for the whole
// benchmark program, so a benchmark reads the count before and after its loop.
std::size_t AllocationCount();
