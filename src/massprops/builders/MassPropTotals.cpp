#include "massprops/builders/MassPropTotals.h"

#include <cmath>
#include <vector>

#include "massprops/elements/FiniteElement.h"
#include "massprops/matrix/FemPropException.h"
#include "massprops/matrix/VecMatException.h"

namespace PelmorOrvia {

namespace {

constexpr int kLengthBit = 1;
constexpr int kAreaBit = 2;
constexpr int kVolumeBit = 4;
constexpr int kMassBit = 8;
constexpr int kInertiaBit = 16;
// A total mass this small against the sum of the masses' sizes is what is left of masses that
// cancel: only rounding.
constexpr double kCancelledMass = 1e-12;

}  // namespace

MassPropTotals::MassPropTotals() : inertia(3) {}

int MassPropTotals::Add(Pelmor::FiniteElement& element) {
    failure.clear();
    try {
        const int result = AddUnguarded(element);
        if (result == kNoCenterOfGravity) {
            failure = "no centre of gravity";
        }
        return result;
    } catch (const Pelmor::InvalidJacobian& e) {
        failure = e.what();
        return kInvalidJacobian;
    } catch (const Pelmor::FemPropException& e) {
        failure = e.what();
        return kElementFailed;
    } catch (const Pelmor::VecMatException& e) {
        failure = e.what();
        return kElementFailed;
    }
}

bool MassPropTotals::MassesCancel() const {
    const double total = structuralMass + nonstructuralMass;
    return absoluteMass > 0.0 && std::fabs(total) <= kCancelledMass * absoluteMass;
}

int MassPropTotals::AddUnguarded(Pelmor::FiniteElement& element) {
    if (outputMask & kLengthBit) {
        length += element.Length();
    }
    if (outputMask & kAreaBit) {
        area += element.Area();
    }
    if (outputMask & kVolumeBit) {
        volume += element.Volume();
    }
    if (outputMask & kInertiaBit) {
        inertia += element.InertiaTensor();
    }
    if (outputMask & kMassBit) {
        const double m = element.TotalMass();
        structuralMass += element.StructuralMass();
        nonstructuralMass += element.NonstructuralMass();
        const double after = structuralMass + nonstructuralMass;
        if (m != 0.0) {
            absoluteMass += std::fabs(m);
            std::vector<double>& c = elementCentre;
            if (element.CenterOfGravity(c) != 0 || c.size() != 3) {
                // The mass counts as standing at the centre found so far, which stays.
                for (int i = 0; i < 3; ++i) {
                    firstMoments[i] += m * cg[i];
                }
                return kNoCenterOfGravity;
            }
            // The centre is kept as first moments over the mass, so masses of both signs that
            // add up to nothing on the way leave no division by zero and lose no moment.
            for (int i = 0; i < 3; ++i) {
                firstMoments[i] += m * c[i];
            }
            const bool cancelled = MassesCancel();
            for (int i = 0; i < 3; ++i) {
                cg[i] = cancelled ? 0.0 : firstMoments[i] / after;
            }
        }
    }
    return kAdded;
}

}  // namespace PelmorOrvia
