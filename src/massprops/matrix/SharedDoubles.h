#pragma once

#include <cstddef>

namespace Pelmor {

// A block of doubles shared by reference count, the storage of Vector, Matrix and
// SymmetricMatrix. Copying or assigning makes both holders refer to the same numbers and
// raises the count; the block is freed with its last holder. There is no copy on write: a
// number changed through one holder is seen through every other. The count and the numbers
// live in one allocation; an empty block allocates nothing. The count is a plain counter, so
// a block and its holders belong to one thread.
class SharedDoubles {
  public:
    SharedDoubles() = default;
    // A new block of `count` numbers, all 0.
    explicit SharedDoubles(std::size_t count);
    SharedDoubles(const SharedDoubles& other) noexcept;
    SharedDoubles(SharedDoubles&& other) noexcept;
    SharedDoubles& operator=(const SharedDoubles& other) noexcept;
    SharedDoubles& operator=(SharedDoubles&& other) noexcept;
    ~SharedDoubles();

    std::size_t Count() const { return header == nullptr ? 0 : header->count; }
    // The numbers; null for an empty block. Every holder sees the same numbers.
    double* Data() const {
        return header == nullptr ? nullptr : reinterpret_cast<double*>(header + 1);
    }

  private:
    // The numbers follow the header in the same allocation.
    struct alignas(double) Header {
        long references;
        std::size_t count;
    };
    void Release() noexcept;

    Header* header = nullptr;
};

}  // namespace Pelmor
