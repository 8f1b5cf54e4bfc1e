#pragma once

#include <string>

#include "check/lbc/LbcChecker.h"

namespace PelmorOrvia {

// The load and constraint checker of an Abaqus check. Beside the generic rules: bolt pre-loads
// and beam pressures only on beam meshes, and a WARNING for centrifugal loads with an angular
// acceleration. The axis-node symmetry rule is off.
class AbaqusLbcChecker : public LbcChecker {
  public:
    using LbcChecker::LbcChecker;

    // False for the distributed kinds (pressures, contact, accelerations, element fluxes ...).
    bool IsPointLbcType(const std::string& neutralName) const override;
    // 0, no rule.
    int CheckAxisymmetricSymmetry(int* errors) override;
    // Gravity in the plane, or the centrifugal rule, or pressure on the axis; then
    // CheckStructuralLoad; 0.
    int CheckAxisymmetricLoad(const Lbc& lbc, ConflictSets& sets, int* warnings,
                              int* errors) override;
    // The generic load chain, then the beam-only rule for bolt pre-loads and beam pressures; 0.
    int CheckStructuralLoad(const Lbc& lbc, ConflictSets& sets, int* warnings) override;
    // WARNING when "angularAccel" is positive.
    int CheckCentrifugalLoad(const Lbc& lbc);
};

}  // namespace PelmorOrvia
