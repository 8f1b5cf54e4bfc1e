/*
 * Replaces global operator new and delete over malloc and free, and keeps the call count, live
 * bytes and peak that the four functions report or reset.
 */
#include "AllocationCounter.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {

// The benchmarks run on one thread.
std::size_t allocations = 0;
std::size_t liveBytes = 0;
std::size_t peakBytes = 0;

void Release(void* p) noexcept {
    // The size is read before free ends the block; for null it is 0, so deleting null changes
    // nothing.
    liveBytes -= malloc_usable_size(p);
    std::free(p);
}

}  // namespace

std::size_t AllocationCount() {
    return allocations;
}

std::size_t LiveBytes() {
    return liveBytes;
}

std::size_t PeakBytes() {
    return peakBytes;
}

void ResetPeakBytes() {
    peakBytes = liveBytes;
}

void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would be taken for a failure here.
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        liveBytes += malloc_usable_size(p);
        if (liveBytes > peakBytes) {
            peakBytes = liveBytes;
        }
        return p;
    }
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    Release(p);
}

void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
