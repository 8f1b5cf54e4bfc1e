#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

// The benchmarks run on one thread.
std::size_t allocations = 0;

}  // namespace

std::size_t AllocationCount() {
    return allocations;
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
