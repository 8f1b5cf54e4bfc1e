#pragma once

#include <vector>

namespace Tarvik {
namespace Caeapi {
class IConstraint;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

// One constraint element of the host, as read: a dependent node with its coefficient and the
// entries (independent node, coefficient) in the host's order, repeats included. A constraint
// read from the host is valid; an empty one (the default) has no entries, dependent node 0 and
// coefficient 0, and is not valid. A plain value: the host object is not kept.
class MatingConstraint {
  public:
    MatingConstraint() = default;
    // Asks the host for the dependent node and then for every entry; each output starts at 0
    // before its call, so an answer the host leaves unwritten reads as 0. A negative entry count
    // reads no entry.
    explicit MatingConstraint(const Tarvik::Caeapi::IConstraint& host);

    bool IsValid() const { return valid; }
    void GetDependent(int* node, double* coefficient) const;
    int GetDependentNode() const { return dependentNode; }
    double GetDependentCoefficient() const { return dependentCoefficient; }

    int NumEntries() const { return static_cast<int>(entryNodes.size()); }
    // An index outside the entries leaves both outputs as they were.
    void GetEntry(int index, int* node, double* coefficient) const;

  private:
    int dependentNode = 0;
    double dependentCoefficient = 0.0;
    std::vector<int> entryNodes;
    std::vector<double> entryCoefficients;
    bool valid = false;
};

}  // namespace PelmorOrvia
