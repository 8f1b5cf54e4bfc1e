/*
 * Holds what the element kinds have in common: the node table, the selected integration level and
 * a store of moments filled on demand. A moment query checks its arguments, looks at the flag of
 * its slot and calls the subclass's Compute... operation only while that flag is down. Selecting
 * another level lowers the flags and empties the subclass's data together, so results of two
 * levels never mix. Subclasses pass their coordinates to SetNodeCoordinates during construction,
 * since the shape functions read them from the matrix built there.
 */
#include "massprops/elements/FiniteElement.h"

#include <algorithm>

#include "massprops/matrix/FemPropException.h"

namespace Pelmor {

namespace {

bool IsAxis(int k) {
    return k >= 1 && k <= 3;
}

}  // namespace

// Ids of 0 or less mark absent slots: {5, 0, 7} gives 3 slots but 2 nodes.
FiniteElement::FiniteElement(const std::vector<int>& nodeIds, double density)
    : density(density),
      nodeIds(nodeIds),
      nodeCount(static_cast<int>(
          std::count_if(nodeIds.begin(), nodeIds.end(), [](int id) { return id > 0; }))) {}

FiniteElement::~FiniteElement() = default;

int FiniteElement::NumIntegrationLevels() const {
    const IntegrationRule* rule = Rule();
    return rule == nullptr ? 0 : rule->NumLevels();
}

int FiniteElement::CenterOfGravity(std::vector<double>& cg) {
    cg.clear();
    // Guards the division below. The test is exact, so a tiny or not-a-number mass still goes on
    // to be divided by.
    if (TotalMass() == 0.0) {
        return 1;
    }
    cg.reserve(3);
    // Planes run downwards because plane 3 holds the x moment, so the values are pushed as x, y,
    // z.
    for (int plane = 3; plane >= 1; --plane) {
        const double moment = FirstMoment(plane);
        cg.push_back(moment / TotalMass());
    }
    return 0;
}

double FiniteElement::FirstMoment(int plane) {
    FemPropException::Check(IsAxis(plane), "Invalid call to FirstMoment");
    // Plane 3 becomes index 0 (x) and plane 1 index 2 (z); the subclass is given c + 1, the
    // coordinate counted from 1.
    const int c = 4 - plane - 1;
    if (!firstMomentFlags[c]) {
        // The flag goes up only after the value is stored, so a computation that throws is tried
        // again by the next query.
        firstMoments[c] = ComputeFirstMoment(c + 1);
        firstMomentFlags[c] = true;
    }
    return firstMoments[c];
}

double FiniteElement::SecondMoment(int axis) {
    FemPropException::Check(IsAxis(axis), "Invalid call to SecondMoment");
    // In packed order the diagonal falls on indexes 0, 2 and 5 and the products on 1, 3 and 4, so
    // both share one array without clashing.
    const int p = SymmetricMatrix::PackedPosition(axis, axis) - 1;
    if (!secondMomentFlags[p]) {
        secondMoments[p] = ComputeSecondMoment(axis);
        secondMomentFlags[p] = true;
    }
    return secondMoments[p];
}

double FiniteElement::ProductOfInertia(int i, int j) {
    FemPropException::Check(IsAxis(i) && IsAxis(j), "Invalid call to ProductOfInertia");
    const int p = SymmetricMatrix::PackedPosition(i, j) - 1;
    // An equal pair would address a diagonal slot and return, or overwrite, a second moment.
    FemPropException::Check(i != j, "Invalid call to ProductOfInertia");
    if (!secondMomentFlags[p]) {
        // Subclasses see the smaller index first: a query for (3, 1) computes (1, 3).
        secondMoments[p] = ComputeProductOfInertia(std::min(i, j), std::max(i, j));
        secondMomentFlags[p] = true;
    }
    return secondMoments[p];
}

double FiniteElement::TotalMass() {
    // The local variable fixes the order of the two calls, which the operands of a single + would
    // leave open.
    const double nonstructural = NonstructuralMass();
    return nonstructural + StructuralMass();
}

double FiniteElement::NonstructuralMass() {
    return 0.0;
}

double FiniteElement::Area() {
    return 0.0;
}

double FiniteElement::Length() {
    return 0.0;
}

const IntegrationLevel& FiniteElement::IntegrationPoints() const {
    // Static, because the function returns a reference that must outlive the call.
    static const IntegrationLevel none;
    const IntegrationRule* rule = Rule();
    return rule == nullptr ? none : rule->Level(integrationOrder);
}

bool FiniteElement::HasNode(int slot) const {
    return slot >= 1 && slot <= NumNodeSlots() && nodeIds[slot - 1] > 0;
}

// Called from a constructor, Rule and ResetCaches resolve to the class being constructed, so the
// call belongs in the constructor of a class that already answers Rule; earlier, the level count
// is 0 and the request is ignored.
void FiniteElement::SetIntegrationOrder(int n) {
    if (n <= 0 || n > NumIntegrationLevels() || n == integrationOrder) {
        return;
    }
    integrationOrder = n;
    ResetMoments();
    ResetCaches();
}

void FiniteElement::ResetMoments() {
    firstMoments = {};
    firstMomentFlags = {};
    secondMoments = {};
    secondMomentFlags = {};
}

SymmetricMatrix FiniteElement::InertiaTensor() {
    SymmetricMatrix tensor(3);
    for (int k = 1; k <= 3; ++k) {
        tensor(k, k) = SecondMoment(k);
    }
    tensor(1, 2) = ProductOfInertia(1, 2);
    tensor(1, 3) = ProductOfInertia(1, 3);
    tensor(2, 3) = ProductOfInertia(2, 3);
    return tensor;
}

void FiniteElement::SetNodeCoordinates(const std::vector<Point3>& coordinates) {
    // Trailing absent slots need no coordinates: ids {5, 0, 7, 0} give last = 3, so three entries
    // are enough.
    int last = 0;
    for (int slot = 1; slot <= NumNodeSlots(); ++slot) {
        if (HasNode(slot)) {
            last = slot;
        }
    }
    FemPropException::Check(static_cast<int>(coordinates.size()) >= last,
                            "Invalid node coordinates");
    nodeCoordinates = Matrix(nodeCount, 3);
    int row = 0;
    for (int slot = 1; slot <= NumNodeSlots(); ++slot) {
        if (!HasNode(slot)) {
            continue;
        }
        // Rows advance for present slots only, so with ids {5, 0, 7} slot 3 fills row 2.
        ++row;
        for (int c = 1; c <= 3; ++c) {
            nodeCoordinates(row, c) = coordinates[slot - 1][c - 1];
        }
    }
}

const IntegrationRule* FiniteElement::Rule() const {
    return nullptr;
}

}  // namespace Pelmor
