#pragma once

#include <array>

#include "massprops/matrix/SymmetricMatrix.h"

namespace Pelmor {
class FiniteElement;
}  // namespace Pelmor

namespace PelmorOrvia {

// The sums of one mass-property run. Which sums are kept follows the output mask:
//   1 length   2 area   4 volume   8 masses and centre of gravity   16 inertia
// (31, everything, until SetOutputMask). The centre of gravity is the running mass-weighted
// mean of the elements' centres; the inertia is the plain sum of the elements' tensors about the
// origin (Ixx, Ixy, Iyy, Ixz, Iyz, Izz in packed order, products positive), never moved.
class MassPropTotals {
  public:
    // Answers of Add.
    static constexpr int kAdded = 0;
    static constexpr int kNoCenterOfGravity = 1;
    static constexpr int kInvalidJacobian = 2;
    static constexpr int kElementFailed = 99;

    MassPropTotals();

    // Adds the element in the order length, area, volume, inertia, masses and centre of gravity,
    // each only under its mask bit. An element with mass whose centre of gravity cannot be had
    // answers kNoCenterOfGravity with its masses added and the centre left alone. A
    // InvalidJacobian answers kInvalidJacobian, any other FemPropException kElementFailed, as
    // does a VecMatException; what was added before the failure stays.
    int Add(Pelmor::FiniteElement& element);

    void SetOutputMask(int mask) { outputMask = mask; }
    int OutputMask() const { return outputMask; }

    double Length() const { return length; }
    double Area() const { return area; }
    double Volume() const { return volume; }
    double StructuralMass() const { return structuralMass; }
    double NonstructuralMass() const { return nonstructuralMass; }
    double TotalMass() const { return structuralMass + nonstructuralMass; }
    const std::array<double, 3>& CenterOfGravity() const { return cg; }
    const Pelmor::SymmetricMatrix& Inertia() const { return inertia; }

  private:
    int AddUnguarded(Pelmor::FiniteElement& element);

    Pelmor::SymmetricMatrix inertia;
    std::array<double, 3> cg = {0.0, 0.0, 0.0};
    double volume = 0.0;
    double area = 0.0;
    double length = 0.0;
    double structuralMass = 0.0;
    double nonstructuralMass = 0.0;
    int outputMask = 31;
};

}  // namespace PelmorOrvia
