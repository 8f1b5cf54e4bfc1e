#include "massprops/matrix/SharedDoubles.h"

#include <new>
#include <utility>

namespace Pelmor {

// The numbers follow the header in the same allocation.
struct alignas(double) SharedDoubles::Header {
    long references;
    std::size_t count;
};

namespace {

double* NumbersOf(void* header, std::size_t headerSize) {
    return reinterpret_cast<double*>(static_cast<char*>(header) + headerSize);
}

}  // namespace

SharedDoubles::SharedDoubles(std::size_t count) {
    if (count == 0) {
        return;
    }
    void* raw = ::operator new(sizeof(Header) + count * sizeof(double));
    header = new (raw) Header{1, count};
    double* numbers = NumbersOf(raw, sizeof(Header));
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

std::size_t SharedDoubles::Count() const {
    return header == nullptr ? 0 : header->count;
}

double* SharedDoubles::Data() const {
    return header == nullptr ? nullptr : NumbersOf(header, sizeof(Header));
}

void SharedDoubles::Release() noexcept {
    if (header != nullptr && --header->references == 0) {
        header->~Header();
        ::operator delete(header);
    }
    header = nullptr;
}

}  // namespace Pelmor
