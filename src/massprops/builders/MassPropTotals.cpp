#include "massprops/builders/MassPropTotals.h"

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

}  // namespace

MassPropTotals::MassPropTotals() : inertia(3) {}

int MassPropTotals::Add(Pelmor::FiniteElement& element) {
    try {
        return AddUnguarded(element);
    } catch (const Pelmor::InvalidJacobian&) {
        return kInvalidJacobian;
    } catch (const Pelmor::FemPropException&) {
        return kElementFailed;
    } catch (const Pelmor::VecMatException&) {
        return kElementFailed;
    }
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
        const double before = structuralMass + nonstructuralMass;
        const double m = element.TotalMass();
        structuralMass += element.StructuralMass();
        nonstructuralMass += element.NonstructuralMass();
        const double after = structuralMass + nonstructuralMass;
        if (m != 0.0) {
            std::vector<double> c;
            if (element.CenterOfGravity(c) != 0 || c.size() != 3) {
                return kNoCenterOfGravity;
            }
            for (int i = 0; i < 3; ++i) {
                cg[i] = (m * c[i] + before * cg[i]) / after;
            }
        }
    }
    return kAdded;
}

}  // namespace PelmorOrvia
