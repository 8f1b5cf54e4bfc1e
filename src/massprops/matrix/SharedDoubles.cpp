#include "massprops/matrix/SharedDoubles.h"

#include <new>
#include <utility>

namespace Pelmor {

SharedDoubles::SharedDoubles(std::size_t count) {
    if (count == 0) {
        return;
    }
    void* raw = ::operator new(sizeof(Header) + count * sizeof(double));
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
        header->~Header();
        ::operator delete(header);
    }
    header = nullptr;
}

}  // namespace Pelmor
