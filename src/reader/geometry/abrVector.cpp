/*
 * Keeps the components either in local_ or in one heap block, and Data() picks the block whenever
 * there is one. Resize alone chooses between them and leaves the components unset, so its callers
 * fill them at once. The arithmetic works on Data() directly after comparing sizes, while outside
 * access goes through the checked At.
 */
#include "reader/geometry/abrVector.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "pelmor_api/errors/Invariant.h"

namespace PelmorOrvia {

abrVector::abrVector(int size) {
    Resize(size);
    std::fill(Data(), Data() + size_, 0.0);
}

abrVector::abrVector(const abrVector& other) {
    Resize(other.size_);
    std::copy(other.Data(), other.Data() + size_, Data());
}

abrVector::abrVector(abrVector&& other) noexcept
    : size_(other.size_), heap_(std::move(other.heap_)) {
    // The local components are copied even when a heap block moved, which spares a test. The
    // source ends with size 0 and no block, so At on it throws.
    std::copy(other.local_, other.local_ + kLocal, local_);
    other.size_ = 0;
}

abrVector& abrVector::operator=(const abrVector& other) {
    if (&other != this) {
        Resize(other.size_);
        std::copy(other.Data(), other.Data() + size_, Data());
    }
    return *this;
}

abrVector& abrVector::operator=(abrVector&& other) noexcept {
    // Without this test a self-move would end by setting its own size to 0.
    if (&other != this) {
        size_ = other.size_;
        heap_ = std::move(other.heap_);
        std::copy(other.local_, other.local_ + kLocal, local_);
        other.size_ = 0;
    }
    return *this;
}

abrVector::~abrVector() = default;

void abrVector::Resize(int size) {
    size = std::max(size, 0);
    // Dropping the block is what makes Data() fall back to local_. A block is reused only for the
    // very same size: going from 5 to 4 components allocates again, and the old values are lost.
    if (size <= kLocal) {
        heap_.reset();
    } else if (size != size_ || !heap_) {
        heap_.reset(new double[static_cast<std::size_t>(size)]);
    }
    size_ = size;
}

double& abrVector::At(int i) {
    Pelmor::CheckInvariant(size_ > 0 && i >= 0 && i < size_);
    return Data()[i];
}

const double& abrVector::At(int i) const {
    Pelmor::CheckInvariant(size_ > 0 && i >= 0 && i < size_);
    return Data()[i];
}

double abrVector::Dot(const abrVector& other) const {
    if (other.size_ != size_) {
        return 0.0;
    }
    double sum = 0.0;
    for (int i = 0; i < size_; ++i) {
        sum += Data()[i] * other.Data()[i];
    }
    return sum;
}

double abrVector::Norm() const {
    return std::sqrt(Dot(*this));
}

template <typename Op>
abrVector abrVector::Combine(const abrVector& other, Op op) const {
    // out starts as zeros, so a size mismatch needs no branch of its own.
    abrVector out(size_);
    if (other.size_ == size_) {
        for (int i = 0; i < size_; ++i) {
            out.Data()[i] = op(Data()[i], other.Data()[i]);
        }
    }
    return out;
}

abrVector abrVector::Plus(const abrVector& other) const {
    return Combine(other, [](double a, double b) { return a + b; });
}

abrVector abrVector::Minus(const abrVector& other) const {
    return Combine(other, [](double a, double b) { return a - b; });
}

abrVector abrVector::ComponentTimes(const abrVector& other) const {
    return Combine(other, [](double a, double b) { return a * b; });
}

abrVector abrVector::Times(double s) const {
    abrVector out(*this);
    for (int i = 0; i < size_; ++i) {
        out.Data()[i] *= s;
    }
    return out;
}

abrVector abrVector::DividedBy(double s) const {
    abrVector out(*this);
    for (int i = 0; i < size_; ++i) {
        out.Data()[i] /= s;
    }
    return out;
}

void abrVector::AddInPlace(const abrVector& other) {
    if (other.size_ != size_) {
        return;
    }
    for (int i = 0; i < size_; ++i) {
        Data()[i] += other.Data()[i];
    }
}

abrVector abrVector::Normalized() const {
    double largest = 0.0;
    for (int i = 0; i < size_; ++i) {
        // This must come before the maximum: std::max would pass over a NaN here, and an infinity
        // would later give infinity divided by infinity.
        if (!std::isfinite(Data()[i])) {
            return abrVector(size_);
        }
        largest = std::max(largest, std::fabs(Data()[i]));
    }
    if (largest == 0.0) {
        return abrVector(size_);
    }
    // For (3e200, 4e200, 0) the squares would overflow; scaled to (0.75, 1, 0) the length is 1.25
    // and the result (0.6, 0.8, 0).
    const abrVector scaled = DividedBy(largest);
    return scaled.DividedBy(scaled.Norm());
}

}  // namespace PelmorOrvia
