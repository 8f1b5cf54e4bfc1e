#pragma once

namespace Tarvik {
namespace Caeapi {

// One constraint equation: a dependent node and its independent entries with coefficients.
class IConstraint {
  public:
    virtual ~IConstraint() = default;

    virtual void GetDependent(int* node, double* coefficient) const = 0;
    virtual int GetNumEntries() const = 0;
    virtual void GetEntry(int index, int* node, double* coefficient) const = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
