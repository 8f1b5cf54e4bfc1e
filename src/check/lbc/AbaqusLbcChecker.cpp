/*
 * Adds the Abaqus rules to the generic load and constraint checks. The base class walks the LBCs
 * and picks a rule by analysis type; its virtual calls land in the overrides here. An axisymmetric
 * load first gets at most one special rule and then joins the structural chain, so the beam-only
 * rules reach it as well.
 */
#include "check/lbc/AbaqusLbcChecker.h"

#include "check/logging/ModelCheckLogger.h"
#include "check/utils/CheckerUtils.h"
#include "check/utils/TypeText.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/lbc/LbcTypeTable.h"

namespace PelmorOrvia {

namespace {

using M = TypeText;

}  // namespace

bool AbaqusLbcChecker::IsPointLbcType(const std::string& neutralName) const {
    return !lbcTypeIs(neutralName, kCheckSpreadLoad);
}

// Run still calls this after the passes of an axisymmetric analysis; answering 0 without logging
// is what turns the generic rule off.
int AbaqusLbcChecker::CheckAxisymmetricSymmetry(int*) {
    return 0;
}

int AbaqusLbcChecker::CheckAxisymmetricLoad(const Lbc& lbc, ConflictSets& sets, int* warnings,
                                            int*) {
    const std::string& neutralName = lbc.GetNeutralName();
    if (CheckerUtils::IsAccelerationLoad(neutralName)) {
        CheckGravityInPlane(lbc);
    } else if (CheckerUtils::IsAngularAcceleration(neutralName)) {
        CheckCentrifugalLoad(lbc);
    } else if (CheckerUtils::IsAxiPressure(neutralName)) {
        CheckLoadOnAxis(lbc);
    }
    // Runs whatever the special rule answered, so the load's nodes still enter the conflict sets.
    CheckStructuralLoad(lbc, sets, warnings);
    return 0;
}

int AbaqusLbcChecker::CheckStructuralLoad(const Lbc& lbc, ConflictSets& sets, int* warnings) {
    // The qualified name is required: a plain call would come back to this override and recurse
    // without end.
    LbcChecker::CheckStructuralLoad(lbc, sets, warnings);
    const std::string& neutralName = lbc.GetNeutralName();
    if (GetUtils()->IsBoltPreLoadForce(neutralName)) {
        // This method receives no error counter, so null is passed in that place.
        CheckBeamOnlyLoad(lbc, warnings, nullptr,
                          "Bolt pre-load \"%s\" is defined on a mesh of %s elements.",
                          "Bolt pre-loads can only be applied to B31 elements.");
    } else if (GetUtils()->Is1DPressure(neutralName)) {
        CheckBeamOnlyLoad(lbc, warnings, nullptr,
                          "Beam pressure \"%s\" is defined on a mesh of %s elements.",
                          "Beam pressures can only be applied B31 elements.");
    }
    return 0;
}

int AbaqusLbcChecker::CheckCentrifugalLoad(const Lbc& lbc) {
    if (lbc.GetDouble(LbcNames::kAngularAccel, kUnsetValue) <= 0.0) {
        return 0;
    }
    ModelCheckLogger::Instance().Log(
        ModelCheckLogger::kWarning,
        "Centrifugal load \"%s\" is defined with non-zero angular acceleration.  ABAQUS does not "
        "support this, therefore the angular acceleration component will be ignored during "
        "export.",
        lbc.GetName());
    return 1;
}

}  // namespace PelmorOrvia
