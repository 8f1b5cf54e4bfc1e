#pragma once

#include <cstddef>

// The number of global operator new calls since the benchmark program started, and the bytes
// they hold. The counting operator new and delete live in AllocationCounter.cpp and replace the
// standard ones for the whole benchmark program, so a benchmark reads the figures before and
// after its loop. Bytes are the allocator's usable sizes, so they include its rounding.
std::size_t AllocationCount();
// Bytes held now by blocks from operator new.
std::size_t LiveBytes();
// The most LiveBytes has been since the last ResetPeakBytes (or the start).
std::size_t PeakBytes();
// Starts a new peak from what is held now.
void ResetPeakBytes();
