#pragma once

#include <array>
#include <vector>

#include "massprops/integration/IntegrationLevel.h"
#include "massprops/integration/IntegrationRule.h"
#include "massprops/matrix/Matrix.h"
#include "massprops/matrix/Point3.h"
#include "massprops/matrix/SymmetricMatrix.h"

namespace Pelmor {

// Base of the elements of the mass-property calculation. An element answers its volume, area,
// length, masses, first and second moments, products of inertia, centre of gravity and inertia
// tensor, in the model's units, in global Cartesian coordinates and about the global origin
// (never about the element's own centre).
//
// Moments:
//   FirstMoment(k)         ∫ x_(4−k) dm: k = 1 gives ∫ z dm, 2 ∫ y dm, 3 ∫ x dm (the moment
//                          about the x-y, x-z and y-z plane); cached under the coordinate
//   SecondMoment(k)        the moment of inertia about global axis k, ∫ (sum of the squares of
//                          the two other coordinates) dm; cached at (k, k)
//   ProductOfInertia(i, j) ∫ x_i·x_j dm with a positive sign; (i, j) and (j, i) share one
//                          cached value; i = j throws FemPropException "Invalid call to
//                          ProductOfInertia"
// Arguments outside 1 .. 3 throw FemPropException "Invalid call to FirstMoment", "Invalid call
// to SecondMoment" and "Invalid call to ProductOfInertia".
//
// Caching: each moment is computed once, by the subclass's Compute... operation, and kept with
// a flag. Only SetIntegrationOrder with a new valid level clears the moments (and then, through
// ResetCaches, the subclass's own per-point data); an element's inputs never change after its
// constructor.
//
// Failures of the shape functions ("Invalid Jacobian") and of the matrix operations
// (VecMatException) pass through every operation unchanged.
//
// Extending: a new element kind embeds the rule object of its shape and answers Rule() with
// it, selects its default level in its constructor (SetIntegrationOrder), and implements
// StructuralMass, Volume, SetDefaultIntegrationOrder, ResetCaches and the three Compute...
// operations. TotalMass and CenterOfGravity are the base's for every kind; NonstructuralMass,
// Area and Length are 0 unless a kind overrides them.
class FiniteElement {
  public:
    virtual ~FiniteElement();
    FiniteElement(const FiniteElement&) = delete;
    FiniteElement& operator=(const FiniteElement&) = delete;

    // The number of levels of the embedded rule; 0 for an element without a rule.
    virtual int NumIntegrationLevels() const;
    // Selects the element kind's default level through SetIntegrationOrder.
    virtual void SetDefaultIntegrationOrder() = 0;
    // Empties cg; then, when the total mass is exactly 0, answers 1 and leaves it empty;
    // otherwise fills x, y, z (each first moment divided by TotalMass(), asked afresh each
    // time) and answers 0.
    virtual int CenterOfGravity(std::vector<double>& cg);
    virtual double FirstMoment(int plane);
    virtual double SecondMoment(int axis);
    virtual double ProductOfInertia(int i, int j);
    // NonstructuralMass() + StructuralMass(), asked in that order.
    virtual double TotalMass();
    virtual double StructuralMass() = 0;
    virtual double NonstructuralMass();
    virtual double Volume() = 0;
    virtual double Area();
    virtual double Length();
    // The current level of the embedded rule; a level of 0 points before a level is selected
    // and for an element without a rule.
    virtual const IntegrationLevel& IntegrationPoints() const;
    // Drops the subclass's per-point data and totals, so the next query recomputes them.
    virtual void ResetCaches() = 0;

    // The node-id entries, absent slots included.
    int NumNodeSlots() const { return static_cast<int>(nodeIds.size()); }
    // The present nodes (ids greater than 0): the rows of the coordinate matrix and the length
    // of the shape-function vectors.
    int NumNodes() const { return nodeCount; }
    // True when slot (counted from 1) exists and holds an id greater than 0.
    bool HasNode(int slot) const;

    int IntegrationOrder() const { return integrationOrder; }
    // Ignored when n <= 0, n > NumIntegrationLevels() or n is the current level: the element
    // keeps its level and its caches. Otherwise selects level n, then clears the moments
    // (ResetMoments) and the subclass's caches (ResetCaches).
    void SetIntegrationOrder(int n);
    // Every moment value 0 and not computed.
    void ResetMoments();

    // A new matrix of SecondMoment(1), ProductOfInertia(1, 2), SecondMoment(2),
    // ProductOfInertia(1, 3), ProductOfInertia(2, 3), SecondMoment(3) in packed order, the
    // three second moments asked first, then the products in the order (1, 2), (1, 3), (2, 3),
    // each as the operation returns it.
    SymmetricMatrix InertiaTensor();

  protected:
    // Copies the node ids and counts the present ones; no level is selected yet and no moment
    // is computed.
    FiniteElement(const std::vector<int>& nodeIds, double density);

    // One (x, y, z) per node slot, absent slots included; the coordinate matrix gets one row
    // per present slot, in slot order. Fewer entries than the last present slot throws
    // FemPropException "Invalid node coordinates".
    void SetNodeCoordinates(const std::vector<Point3>& coordinates);

    // The embedded integration rule; null (the base's answer) for an element without one.
    virtual const IntegrationRule* Rule() const;

    // The integrals behind the cached moments, asked at most once per level and argument.
    // coordinate: 1 x, 2 y, 3 z; axis: 1 .. 3; i != j, both 1 .. 3.
    virtual double ComputeFirstMoment(int coordinate) = 0;
    virtual double ComputeSecondMoment(int axis) = 0;
    virtual double ComputeProductOfInertia(int i, int j) = 0;

    double Density() const { return density; }
    const std::vector<int>& NodeIds() const { return nodeIds; }
    // One row per present node, columns x, y, z.
    const Matrix& NodeCoordinates() const { return nodeCoordinates; }

  private:
    double density;
    std::vector<int> nodeIds;
    Matrix nodeCoordinates;
    int integrationOrder = 0;
    // By coordinate: 1 x at [0], 2 y, 3 z.
    std::array<double, 3> firstMoments{};
    std::array<bool, 3> firstMomentFlags{};
    // By packed position (SymmetricMatrix::PackedPosition) less 1.
    std::array<double, 6> secondMoments{};
    std::array<bool, 6> secondMomentFlags{};
    int nodeCount = 0;
};

}  // namespace Pelmor
