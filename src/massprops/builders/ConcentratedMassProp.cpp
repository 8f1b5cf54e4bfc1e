/*
 * Turns a one-node element into a point mass with an optional inertia. The mass property decides
 * whether there is an element at all, while the inertia property only fills in a matrix that
 * otherwise keeps its initial state.
 */
#include "massprops/builders/ConcentratedMassProp.h"

#include "massprops/elements/FiniteElement0D.h"
#include "massprops/matrix/SymmetricMatrix.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/errors/Invariant.h"

namespace PelmorOrvia {

namespace {

// The inertia entries of an "Inertia Property" and where they go.
struct InertiaEntry {
    const char* name;
    int i;
    int j;
};

// Row and column count from 1 and the row is never below the column, so each product of inertia is
// listed once.
const InertiaEntry kInertiaEntries[] = {
    {"mass moment of inertia, Ixx", 1, 1},  {"mass moment of inertia, Iyy", 2, 2},
    {"mass moment of inertia, Izz", 3, 3},  {"mass product of inertia, Iyx", 2, 1},
    {"mass product of inertia, Izx", 3, 1}, {"mass product of inertia, Izy", 3, 2},
};

}  // namespace

ConcentratedMassProp::ConcentratedMassProp(FeModel& model, ElementIteratorColl& element)
    : MassProp(model, element) {}

std::unique_ptr<Pelmor::FiniteElement> ConcentratedMassProp::CreateElement() {
    // This runs before the property lookup, so a wrong node count fails even without a mass
    // property, and index 0 below is valid.
    Pelmor::CheckInvariant(NumKeptNodes() == 1, "a concentrated mass has one node");
    std::optional<Proxy> property = FindPhysProp(MeshCollectorNames::kMassProperty);
    if (!property) {
        return nullptr;
    }
    // A held property without a mass still gives an element, of mass 0.
    const double mass = DoubleOr(*property, PhysicalNames::kMass, 0.0);
    Pelmor::SymmetricMatrix inertia(3);
    if (std::optional<Proxy> inertiaProperty = FindPhysProp(MeshCollectorNames::kInertiaProperty)) {
        for (const InertiaEntry& entry : kInertiaEntries) {
            inertia(entry.i, entry.j) = DoubleOr(*inertiaProperty, entry.name, 0.0);
        }
    }
    return std::make_unique<Pelmor::FiniteElement0D>(nodeIds[0], coordinates[0], mass, inertia,
                                                     0.0);
}

}  // namespace PelmorOrvia
