#pragma once

#include <array>
#include <string>
#include <vector>

#include "massprops/matrix/SymmetricMatrix.h"

namespace Pelmor {
class FiniteElement;
}  // namespace Pelmor

namespace PelmorOrvia {

// The sums of one mass-property run. Which sums are kept follows the output mask:
//   1 length   2 area   4 volume   8 masses and centre of gravity   16 inertia
// (31, everything, until SetOutputMask). The centre of gravity is the mass-weighted mean of the
// elements' centres (first moments over the total mass); while the masses cancel (elements of
// negative mass whose total is 0, up to rounding) it is the origin and MassesCancel holds. The
// inertia is the plain sum of the elements' tensors about the origin (Ixx, Ixy, Iyy, Ixz, Iyz,
// Izz in packed order, products positive), never moved.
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
    // does a VecMatException; what was added before the failure stays, and Failure tells what
    // went wrong.
    int Add(Pelmor::FiniteElement& element);
    // What made the last Add fail: the exception's text or "no centre of gravity"; empty after
    // a success.
    const std::string& Failure() const { return failure; }
    // True when elements with mass were added and their masses add up to 0: the centre of
    // gravity is then undefined (given as the origin).
    bool MassesCancel() const;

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
    std::array<double, 3> firstMoments = {0.0, 0.0, 0.0};
    // The sum of the sizes of the masses met, whatever their signs.
    double absoluteMass = 0.0;
    std::string failure;
    // An element's centre of gravity, kept between elements so that its room is made once.
    std::vector<double> elementCentre;
};

}  // namespace PelmorOrvia
