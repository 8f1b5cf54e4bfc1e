#include "check/lbc/AbaqusLbcChecker.h"

#include "check/logging/ModelCheckLogger.h"
#include "check/utils/CheckerUtils.h"
#include "check/utils/TypeText.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"

namespace PelmorOrvia {

namespace {

using M = TypeText;

}  // namespace

bool AbaqusLbcChecker::IsPointLbcType(const std::string& neutralName) const {
    return !MatchesAny(neutralName, {{M::kEquals, LbcTypes::k2D3DFaceNormalPressure},
                                     {M::kEquals, LbcTypes::k1DPressure},
                                     {M::kEquals, "hydrostaticPressure"},
                                     {M::kEquals, "Surface to Surface Contact"},
                                     {M::kEquals, LbcTypes::kUniformElmFlux},
                                     {M::kEquals, LbcTypes::kSpaceRadiationElements},
                                     {M::kEquals, LbcTypes::kVolumeHeatAdditionElements},
                                     {M::kEquals, "AxiXYPressure"},
                                     {M::kEquals, "SpaceRadiationNodes"},
                                     {M::kEquals, LbcTypes::kMagnitudeDirectionAcceration},
                                     {M::kEquals, "AxiXYComponentAcceleration"},
                                     {M::kEquals, LbcTypes::kAngularAcceleration},
                                     {M::kEquals, LbcTypes::kComponentAcceleration}});
}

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
    CheckStructuralLoad(lbc, sets, warnings);
    return 0;
}

int AbaqusLbcChecker::CheckStructuralLoad(const Lbc& lbc, ConflictSets& sets, int* warnings) {
    LbcChecker::CheckStructuralLoad(lbc, sets, warnings);
    const std::string& neutralName = lbc.GetNeutralName();
    if (GetUtils()->IsBoltPreLoadForce(neutralName)) {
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
