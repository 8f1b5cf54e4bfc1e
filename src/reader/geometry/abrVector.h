#pragma once

#include <memory>

namespace PelmorOrvia {

// A vector of doubles, a plain value type (copies are deep). Up to three components live inside
// the object, so a 3-vector never touches the heap; longer vectors keep theirs in one heap
// block.
//
// Sizes: the operations that combine two vectors never fail on a size mismatch. Dot answers 0.0;
// Plus, Minus and ComponentTimes answer a vector of this vector's size, all 0.0; AddInPlace does
// nothing. Normalized answers the direction of any vector with a component other than 0, however
// small or large its components (it scales by the largest before it divides by the length, so no
// square underflows or overflows); all 0.0 when every component is 0 or one is no finite number.
//
// At checks the index (CheckInvariant): a read outside the vector throws Pelmor::Invariant.
class abrVector {
  public:
    static constexpr double kTolerance = 1e-6;

    // size components, all 0.0; a negative size counts as 0.
    explicit abrVector(int size = 0);
    abrVector(const abrVector& other);
    abrVector(abrVector&& other) noexcept;
    abrVector& operator=(const abrVector& other);
    abrVector& operator=(abrVector&& other) noexcept;
    virtual ~abrVector();

    int Size() const { return size_; }
    double& At(int i);
    const double& At(int i) const;

    double Dot(const abrVector& other) const;
    double Norm() const;
    abrVector Plus(const abrVector& other) const;
    abrVector Minus(const abrVector& other) const;
    abrVector ComponentTimes(const abrVector& other) const;
    abrVector Times(double s) const;
    // Every component divided by s, as it stands (no test of s).
    abrVector DividedBy(double s) const;
    void AddInPlace(const abrVector& other);
    abrVector Normalized() const;

  protected:
    double* Data() { return heap_ ? heap_.get() : local_; }
    const double* Data() const { return heap_ ? heap_.get() : local_; }

  private:
    static constexpr int kLocal = 3;

    // A vector of this size with uninitialised components.
    void Resize(int size);
    template <typename Op>
    abrVector Combine(const abrVector& other, Op op) const;

    int size_ = 0;
    double local_[kLocal] = {};
    std::unique_ptr<double[]> heap_;
};

}  // namespace PelmorOrvia
