#include "massprops/matrix/SharedDoubles.h"

#include <array>
#include <new>
#include <utility>
#include <vector>

namespace Pelmor {
namespace {

// Blocks of up to kPooledCount numbers freed by their last holder wait here, by count, for the
// next block of their size: the element integrations make and drop the same few small matrices
// for every element, and take them from here instead of the heap. A thread keeps its own.
constexpr std::size_t kPooledCount = 64;
constexpr std::size_t kPooledBlocks = 32;

struct BlockPool;

// Set once the thread's pool is gone, so that a block released later (a static matrix at exit)
// goes straight back to the heap; and the pool while it is there, for releases, which make none.
thread_local bool poolGone = false;
thread_local BlockPool* madePool = nullptr;

struct BlockPool {
    std::array<std::vector<void*>, kPooledCount + 1> free;
    BlockPool() {
        // Room for every block kept, so that a release never allocates.
        for (std::vector<void*>& blocks : free) {
            blocks.reserve(kPooledBlocks);
        }
    }
    ~BlockPool() {
        for (std::vector<void*>& blocks : free) {
            for (void* block : blocks) {
                ::operator delete(block);
            }
        }
        poolGone = true;
        madePool = nullptr;
    }
};

// The thread's pool; null once it is gone.
BlockPool* Pool() {
    if (poolGone) {
        return nullptr;
    }
    thread_local BlockPool pool;
    madePool = &pool;
    return &pool;
}

}  // namespace

SharedDoubles::SharedDoubles(std::size_t count) {
    if (count == 0) {
        return;
    }
    void* raw = nullptr;
    BlockPool* pool = count <= kPooledCount ? Pool() : nullptr;
    if (pool != nullptr && !pool->free[count].empty()) {
        raw = pool->free[count].back();
        pool->free[count].pop_back();
    } else {
        raw = ::operator new(sizeof(Header) + count * sizeof(double));
    }
    header = new (raw) Header{1, count};
    double* numbers = Data();
    for (std::size_t i = 0; i < count; ++i) {
        new (numbers + i) double(0.0);
    }
}

SharedDoubles::SharedDoubles(const SharedDoubles& other) noexcept : header(other.header) {
    if (header != nullptr) {
        ++header->references;
    }
}

SharedDoubles::SharedDoubles(SharedDoubles&& other) noexcept
    : header(std::exchange(other.header, nullptr)) {}

SharedDoubles& SharedDoubles::operator=(const SharedDoubles& other) noexcept {
    Header* shared = other.header;
    if (shared != nullptr) {
        ++shared->references;
    }
    Release();
    header = shared;
    return *this;
}

SharedDoubles& SharedDoubles::operator=(SharedDoubles&& other) noexcept {
    if (this != &other) {
        Release();
        header = std::exchange(other.header, nullptr);
    }
    return *this;
}

SharedDoubles::~SharedDoubles() {
    Release();
}

void SharedDoubles::Release() noexcept {
    if (header != nullptr && --header->references == 0) {
        const std::size_t count = header->count;
        header->~Header();
        BlockPool* pool = count <= kPooledCount ? madePool : nullptr;
        if (pool != nullptr && pool->free[count].size() < kPooledBlocks) {
            pool->free[count].push_back(header);
        } else {
            ::operator delete(header);
        }
    }
    header = nullptr;
}

}  // namespace Pelmor
