// The axisymmetric rules of LbcChecker: the symmetric-constraint state of the axis nodes,
// out-of-plane displacements, accelerations out of the plane and loads on the axis.

#include <map>
#include <string>
#include <vector>

#include "check/lbc/CategoryTexts.h"
#include "check/lbc/LbcChecker.h"
#include "check/logging/ModelCheckLogger.h"
#include "check/utils/CheckerUtils.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"

namespace PelmorOrvia {

namespace {

using Log = ModelCheckLogger;

constexpr double kZeroTolerance = 1e-9;
// Used by Component to recognise the kUnsetValue marker; kZeroTolerance serves the separate
// question of whether DOF1 counts as zero.
constexpr double kUnsetTolerance = 1e-10;

// The load-on-axis ERROR by category: load, constraint, simulation object, any other.
constexpr CategoryTexts kOnAxisTexts = {
    "Load \"%s\" is of type \"%s\"and cannot be applied to the axisymmetric axis.",
    "Constraint \"%s\" is of type \"%s\" and cannot be applied to the axisymmetric axis.",
    "SSSO \"%s\" is of type \"%s\" and cannot be applied to the axisymmetric axis.",
    "\"%s\" is of type \"%s\" and cannot be applied to the axisymmetric axis.",
};

// A component of an acceleration: 0 when unset.
double Component(const LbcChecker::Lbc& lbc, const char* name) {
    // The marker must not reach the plane test as if it were a real acceleration, so it becomes
    // 0.0 and that axis adds nothing to the vector.
    const double value = lbc.GetDouble(name, kUnsetValue);
    return CheckerUtils::AreEqual(value, kUnsetValue, kUnsetTolerance) ? 0.0 : value;
}

}  // namespace

// The results of the sub-checks are dropped and a normal return gives 0; findings leave through
// the logger. CheckOutOfPlaneDisplacement can throw, and then the structural chain is not reached
// for this constraint.
int LbcChecker::CheckAxisymmetricConstraint(const Lbc& lbc, ConflictSets& sets, int* warnings,
                                            int* errors) {
    // CheckAxisymmetricSymmetry judges by the states recorded here, so it has to run after the
    // constraints have passed through this method.
    UpdateAxisNodeStates(lbc);
    if (GetUtils()->IsAxiUserDefinedConstraint(lbc.GetNeutralName())) {
        CheckOutOfPlaneDisplacement(lbc, errors);
    }
    CheckStructuralConstraint(lbc, sets, warnings, errors);
    return 0;
}

// At most one of the two axisymmetric checks applies, with acceleration tested first; the
// structural load chain follows in either case. As for constraints, the result is 0 whatever was
// found.
int LbcChecker::CheckAxisymmetricLoad(const Lbc& lbc, ConflictSets& sets, int* warnings, int*) {
    const std::string& neutralName = lbc.GetNeutralName();
    if (CheckerUtils::IsAccelerationLoad(neutralName)) {
        CheckGravityInPlane(lbc);
    } else if (CheckerUtils::IsAxiPressure(neutralName)) {
        CheckLoadOnAxis(lbc);
    }
    CheckStructuralLoad(lbc, sets, warnings);
    return 0;
}

void LbcChecker::UpdateAxisNodeStates(const Lbc& lbc) {
    CheckerUtils& utils = *GetUtils();
    const std::vector<int> nodes = utils.GetLbcNodes(lbc, GetFeModel());
    // A copy, so the membership test below works on a fixed set while states are being written.
    const std::map<int, int> axisNodes = utils.AxisNodes();
    int state = 0;
    if (!CheckerUtils::IsFixedConstraint(lbc.GetNeutralName())) {
        try {
            state = CheckerUtils::AreEqual(lbc.GetDouble(LbcNames::kDof1, kUnsetValue), 0.0,
                                           kZeroTolerance)
                        ? 0
                        : 1;
        } catch (const std::exception&) {
            // A DOF1 that cannot be read proves no radial restraint, so its nodes count as not
            // held.
            state = 1;
        }
    }
    for (int node : nodes) {
        if (axisNodes.count(node) != 0) {
            utils.SetAxisNodeState(node, state);
        }
    }
}

// Highlights each axis node whose state is not 0, but logs a single ERROR for all of them: with 3
// such nodes, 3 are highlighted and the error count rises by 1.
int LbcChecker::CheckAxisymmetricSymmetry(int*) {
    NodeManager& nodes = GetFeModel().GetNodeManager();
    int count = 0;
    for (const auto& [node, state] : GetUtils()->AxisNodes()) {
        if (state != 0) {
            nodes.HighlightNode(node);
            ++count;
        }
    }
    if (count == 0) {
        return 0;
    }
    Log& log = Log::Instance();
    log.Log(Log::kError,
            "The highlighted nodes have no symmetric constraint (translation_r=0) defined on "
            "their underlying geometry (edge/point).");
    log.Log(Log::kDetail,
            "This may cause bad deflection and stress results to occur.\nSUGGESTION: Create "
            "constraint (translation_r=0) on the underlying geometry (edge/point) of the "
            "highlighted nodes.");
    return 1;
}

int LbcChecker::CheckOutOfPlaneDisplacement(const Lbc& lbc, int*) {
    CheckerUtils::Vector displacement;
    try {
        displacement = {lbc.GetDouble(LbcNames::kDof1, kUnsetValue),
                        lbc.GetDouble(LbcNames::kDof2, kUnsetValue),
                        lbc.GetDouble(LbcNames::kDof3, kUnsetValue)};
    } catch (const std::exception&) {
        // Any failure to read a DOF is turned into one exception with a fixed text, which ends the
        // checks of this constraint.
        throw Exception("Problems retrieving constraint DOF");
    }
    if (!GetUtils()->IsOnZAxis(displacement)) {
        return 0;
    }
    Log& log = Log::Instance();
    log.Log(Log::kError, "User-defined constraint \"%s\" has non-zero out-of-plane displacement.",
            lbc.GetName());
    log.Log(Log::kDetail,
            "ACTION: Ensure that the constraint specifies displacement within the axisymmetric "
            "plane.");
    return 1;
}

// Each subtype stores the acceleration differently, so each has its own test; a subtype other than
// these two passes without a finding.
int LbcChecker::CheckGravityInPlane(const Lbc& lbc) {
    const std::string& subtype = lbc.GetSubtype();
    bool outOfPlane = false;
    if (subtype == "Magnitude and direction") {
        // The direction is tested first, and the magnitude is read only when the direction leaves
        // the plane. A magnitude of 0 gives no finding, whatever the direction.
        outOfPlane = !GetUtils()->IsInAxisymmetricPlane(lbc.GetVector(LbcNames::kLocalAxis)) &&
                     lbc.GetDouble(LbcNames::kAcceration, kUnsetValue) > 0.0;
    } else if (subtype == "Gravity") {
        // With only Ay set, to -9.81, the vector tested is {0, -9.81, 0}.
        outOfPlane = !GetUtils()->IsInAxisymmetricPlane({Component(lbc, LbcNames::kAx),
                                                         Component(lbc, LbcNames::kAy),
                                                         Component(lbc, LbcNames::kAz)});
    }
    if (!outOfPlane) {
        return 0;
    }
    Log::Instance().Log(Log::kError,
                        "Gravity load \"%s\" is not applied in the axisymmetric plane.",
                        lbc.GetName());
    return 1;
}

int LbcChecker::CheckLoadOnAxis(const Lbc& lbc) {
    // A load that merely touches the axis is accepted; the error needs all of its nodes to lie
    // there.
    if (!GetUtils()->AllLbcNodesOnAxis(lbc, GetFeModel())) {
        return 0;
    }
    // Each text of kOnAxisTexts has two %s, filled by name and then subtype; a new text must keep
    // that number and order.
    Log::Instance().Log(Log::kError, ForCategory(kOnAxisTexts, lbc.GetCategory()), lbc.GetName(),
                        lbc.GetSubtype());
    return 1;
}

}  // namespace PelmorOrvia
