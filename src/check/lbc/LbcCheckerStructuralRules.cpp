// The structural rules of LbcChecker: the constraint chain (conflict, displacement coordinate
// system, DOFs, dependent nodes), the load chain (conflict, moment loads on solid meshes) and the
// beam-only rule.

#include <array>
#include <string>
#include <vector>

#include "check/lbc/LbcChecker.h"
#include "check/logging/ModelCheckLogger.h"
#include "check/utils/CheckerUtils.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/errors/NoCsysProperty.h"
#include "pelmor_api/lbc/DistributedLbc.h"
#include "pelmor_api/lbc/LbcLocation.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/ElementIteratorColl.h"
#include "pelmor_api/mesh/GlobalElementIterator.h"
#include "pelmor_api/mesh/NodeIterator.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"

namespace PelmorOrvia {

namespace {

using Log = ModelCheckLogger;

// Which location types a walk over an LBC's elements follows: node, element, face, edge.
using FollowedTypes = std::array<bool, 4>;

// The index is the location type number (0 node, 1 element, 2 face, 3 edge), so the order of the
// entries matters.
constexpr FollowedTypes kAllLocations = {true, true, true, true};
// Index 2 is false, so CheckBeamOnlyLoad does not look at elements reached through a face.
constexpr FollowedTypes kAllButFaces = {true, true, false, true};

// Walks the elements of the LBC's locations (a node's elements, an element location's element)
// until stop holds for one; whether it did. Elements the model does not hold are passed over, and
// so is an invalid distribution.
template <class Stop>
bool AnyLocationElement(const LbcChecker::Lbc& lbc, ElemManager& elements,
                        const FollowedTypes& followed, Stop stop) {
    DistributedLbc distribution = lbc.GetDistributedLbc();
    if (!distribution.IsValid()) {
        return false;
    }
    // Done is tested before stop, so a predicate may read the element without checking that it
    // exists.
    const auto met = [&](int elementId) {
        const GlobalElementIterator element = elements.Find(elementId);
        return !element.Done() && stop(element);
    };
    const int count = distribution.NumLocations();
    // The walk is bounded by the count taken above, so it has to start at the first location.
    distribution.Rewind();
    for (int at = 0; at < count; ++at) {
        const LbcLocation location = distribution.GetNextLocation();
        const int type = location.GetLocationType();
        // The range test must come first, because the type is then used as an index into a
        // four-entry array.
        if (type < 0 || type > 3 || !followed[static_cast<std::size_t>(type)]) {
            continue;
        }
        // For types 1 to 3 the location's id is looked up directly as an element id; only for type
        // 0 is it a node id, which has to be expanded into the elements around that node.
        if (type != 0) {
            if (met(location.GetId())) {
                return true;
            }
            continue;
        }
        // An element that shares several of the LBC's nodes is offered to stop once for each of
        // them, so a predicate must not count its calls.
        for (int elementId : elements.GetElementsOfNode(location.GetId())) {
            if (met(elementId)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

// The four checks run one after another whatever each of them finds, and their results are
// dropped: one constraint can bring several messages, and 0 is returned. The axisymmetric
// constraint check ends with this same chain.
int LbcChecker::CheckStructuralConstraint(const Lbc& lbc, ConflictSets& sets, int* warnings,
                                          int* errors) {
    CheckLoadConstraintConflict(lbc, sets);
    CheckDisplacementCsys(lbc, warnings);
    CheckConstraintDofs(lbc, warnings, errors);
    CheckDependentNodeConstraint(lbc, errors);
    return 0;
}

int LbcChecker::CheckStructuralLoad(const Lbc& lbc, ConflictSets& sets, int*) {
    CheckLoadConstraintConflict(lbc, sets);
    if (CheckerUtils::IsMomentLoad(lbc.GetNeutralName())) {
        // CheckMomentLoadMesh leaves its last parameter unnamed and unread, so a null pointer is
        // enough here.
        CheckMomentLoadMesh(lbc, nullptr);
    }
    return 0;
}

// Warns when the constraint's coordinate system is gone, or when using it overrides the
// displacement system of nodes whose elements make that matter. Returns 1 after the first finding,
// so many affected nodes give one message.
int LbcChecker::CheckDisplacementCsys(const Lbc& lbc, int*) {
    // A missing kSetDCS does not end the check; only one that is present and false does. The Has
    // tests come before the reads here and below, so an absent property is not read.
    if (lbc.Has(LbcNames::kSetDCS) && !lbc.GetBool(LbcNames::kSetDCS)) {
        return 0;
    }
    if (lbc.Has(LbcNames::kCSYSOption) && lbc.GetInteger(LbcNames::kCSYSOption) == 0) {
        return 0;
    }
    if (!lbc.Has(LbcNames::kLocalCsys)) {
        return 0;
    }
    Log& log = Log::Instance();
    int csys = 0;
    try {
        // A kLocalCsys property can be present while the system it names has been deleted; the
        // exception tells that case apart.
        csys = lbc.GetCsys(LbcNames::kLocalCsys);
    } catch (const NoCsysProperty&) {
        log.Log(Log::kWarning,
                "The displacement coordinate system specified for constraint \"%s\" no longer "
                "exists.",
                lbc.GetName());
        log.Log(Log::kError,
                "SUGGESTION: Review the displacement coordinate system definition in the "
                "\"Edit...\" dialog of the constraint. If the default coordinate system is "
                "desired, select \"Existing\" in the drop-down menu.");
        return 1;
    }
    NodeManager& nodes = GetFeModel().GetNodeManager();
    ElemManager& elements = GetFeModel().GetElemManager();
    for (int node : GetUtils()->GetLbcNodes(lbc, GetFeModel())) {
        // A node already in the constraint's system needs no override, so its elements are not
        // looked at.
        if (nodes.Find(node).GetDisplacementCsysId() == csys) {
            continue;
        }
        for (int elementId : elements.GetElementsOfNode(node)) {
            const ElementIteratorColl element = elements.FindInCollector(elementId);
            // Done is tested first, so the subtype is not read from an element that was not found.
            if (element.Done() ||
                !GetUtils()->IsDcsOverrideRelevant(element.GetCollectorSubtype())) {
                continue;
            }
            log.Log(Log::kInformation,
                    "Constraint \"%s\" has created displacement coordinate system overrides in "
                    "the SIM model. This may lead to unexpected results if these overrides "
                    "change the modeling intent as defined in the FEM.",
                    lbc.GetName());
            log.Log(Log::kDetail,
                    "SUGGESTION: Define the constraint in the displacement coordinate system of "
                    "the underlying mesh.");
            return 1;
        }
    }
    return 0;
}

// Sorts DOF1 to DOF6 into absent, present but unset (free) and restrained. Absent ones are merely
// counted, so a constraint with DOF1 to DOF3 alone is judged by those three.
int LbcChecker::CheckConstraintDofs(const Lbc& lbc, int*, int*) {
    std::vector<int> restrained;
    int missing = 0;
    for (int dof = 1; dof <= 6; ++dof) {
        const std::string name = "DOF" + std::to_string(dof);
        if (!lbc.Has(name)) {
            ++missing;
        } else if (lbc.GetDouble(name, kUnsetValue) != kUnsetValue) {
            restrained.push_back(dof);
        }
    }
    // With none of the six properties there is nothing to judge, so no message is written. A
    // constraint that has at least one of them, all unset, gets the "all 6 DOF's free" warning
    // below.
    if (missing == 6) {
        return 1;
    }
    Log& log = Log::Instance();
    if (restrained.empty()) {
        log.Log(Log::kWarning, "Constraint \"%s\" has all 6 DOF's free.", lbc.GetName());
        log.Log(Log::kError, "ACTION: Restrain one of the constraint's DOF's.");
        return 1;
    }
    const CheckerUtils& utils = *GetUtils();
    // The list was filled in ascending order, so its front is the lowest restrained DOF. {4, 6}
    // has front 4 and is purely rotational; {3, 5} has front 3 and passes because a translation is
    // held. The empty case must have returned before front is called.
    if (utils.SolidElementCount() == utils.TotalElementCount() && restrained.front() >= 4) {
        log.Log(Log::kWarning,
                "Constraint \"%s\" is defined with only rotational DOF's restrained, but model is "
                "composed entirely of solid elements.",
                lbc.GetName());
        log.Log(Log::kError,
                "The rotational DOF's of the constraint will be ignored during solve.");
        return 1;
    }
    return 0;
}

// The first dependent node settles the matter: one error names the constraint, however many such
// nodes it has.
int LbcChecker::CheckDependentNodeConstraint(const Lbc& lbc, int*) {
    for (int node : GetUtils()->GetLbcNodes(lbc, GetFeModel())) {
        if (!GetUtils()->IsDependentNode(node)) {
            continue;
        }
        Log& log = Log::Instance();
        log.Log(Log::kError,
                "Constraint \"%s\" is applied to dependent nodes of a mesh mating condition, "
                "edge-face connection, rigid link or weld mesh.",
                lbc.GetName());
        log.Log(Log::kDetail, "SUGGESTION: Remove the BC from associated geometry.");
        return 1;
    }
    return 0;
}

int LbcChecker::CheckMomentLoadMesh(const Lbc& lbc, int*) {
    const CheckerUtils& utils = *GetUtils();
    // One solid element among the load's locations is enough for the error, even when the rest of
    // the mesh is not solid.
    const bool solid = AnyLocationElement(
        lbc, GetFeModel().GetElemManager(), kAllLocations, [&](const GlobalElementIterator& e) {
            return utils.IsSolidCollector(e.GetCollectorSubtype());
        });
    if (!solid) {
        return 0;
    }
    Log& log = Log::Instance();
    log.Log(Log::kError, "Load \"%s\" has an incompatible mesh.", lbc.GetName());
    log.Log(Log::kDetail, "SUGGESTION: Change the mesh or the load.");
    return 1;
}

// The caller supplies both texts. The message may use up to two %s, filled by load name and then
// element type; the detail is logged without arguments, so it must hold no conversion. Neither may
// be null.
int LbcChecker::CheckBeamOnlyLoad(const Lbc& lbc, int*, int*, const char* message,
                                  const char* detail) {
    std::string elementType;
    const bool met = AnyLocationElement(
        lbc, GetFeModel().GetElemManager(), kAllButFaces, [&](const GlobalElementIterator& e) {
            const std::string& type = e.GetCollectorSubtype();
            // Beams and bars are the elements this rule accepts, so false lets the walk go on to
            // the next one.
            if (CheckerUtils::IsBeam(type) || CheckerUtils::IsBar(type)) {
                return false;
            }
            // Kept for the message: the walk stops here, so this is the type of the first element
            // that is neither beam nor bar.
            elementType = e.GetElementType();
            return true;
        });
    if (!met) {
        return 0;
    }
    Log& log = Log::Instance();
    log.Log(Log::kError, message, lbc.GetName(), elementType);
    log.Log(Log::kDetail, detail);
    return 1;
}

}  // namespace PelmorOrvia
