// The rigid-link and edge-face connection rules of the mesh checkers.

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "check/logging/ModelCheckLogger.h"
#include "check/mesh/AbaqusMeshChecker.h"
#include "check/mesh/CursorReads.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/GlobalElementIterator.h"
#include "pelmor_api/mesh/MeshMating.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"

namespace PelmorOrvia {

namespace {

// The three rotations a rigid link may tie; 1 means tied.
const char* const kRigidRotations[] = {ElementCollectorNames::kRigidXRotation,
                                       ElementCollectorNames::kRigidYRotation,
                                       ElementCollectorNames::kRigidZRotation};

// The node id in the slot, 0 when the element has no such slot (unused slots are 0 already).
int NodeAt(const std::vector<int>& ids, std::size_t slot) {
    return slot < ids.size() ? ids[slot] : 0;
}

}  // namespace

// The return value is 0 on each path, so a caller learns of trouble from the log and not from the
// result. A thermal analysis leaves before any dependent node is registered, so rigid links then
// play no part in that bookkeeping.
int MeshChecker::CheckRigidLinkMesh(const ElementIteratorColl& cursor, int* warnings, int* errors) {
    if (CheckerUtils::IsThermalAnalysis(AnalysisType())) {
        return 0;
    }
    GetUtils()->AddDependentNodes(cursor);
    for (ElementIteratorColl element = cursor; !element.Done(); ++element) {
        // The result is dropped: it only tells whether this link was the one that logged the
        // shared warning.
        CheckRigidLink(element, warnings, errors);
    }
    return 0;
}

// Both tests run before the pending flag is read, so each link goes through HasRotationalSupport
// even after the warning has been given. This matters for the Abaqus form, whose HasRigidRotation
// checks the physical property with the counters on the way. The result is 1 only for the link
// that logs the warning.
int MeshChecker::CheckRigidLink(const ElementIteratorColl& cursor, int* warnings, int* errors) {
    const bool unique = IsRigidLinkUnique(cursor);
    const bool supported = HasRotationalSupport(cursor, warnings, errors);
    if (!RigidLinkWarningPending() || (unique && supported)) {
        return 0;
    }
    // Clearing the flag makes later links return 0 above, so one message stands for all of them
    // until the flag is set again elsewhere.
    ClearRigidLinkWarning();
    ModelCheckLogger::Instance().Log(
        ModelCheckLogger::kWarning,
        "Potential problems with the rigid links may exist in the model:\n   - Rigid Links are "
        "connected to elements which do not have rotational degrees of \n     freedom (DOF).  This "
        "may result in solver errors.\n   - Rigid Links connected to other rigid links.  (Watch "
        "for rigid loops.)\n   - Rigid Links not connected to other elements.\nIf solver fails, "
        "check for inconsistent degrees of freedom.");
    return 1;
}

// Looks through the elements at the first node for another rigid link with the same second node.
// For a link with nodes 5 and 9, another link holding 5, 9 is a duplicate, while one holding 9, 5
// is not matched because its second slot is 5. Slots after the second are not compared.
bool MeshChecker::IsRigidLinkUnique(const ElementIteratorColl& cursor) {
    if (cursor.Done()) {
        return true;
    }
    const std::vector<int> ids = cursor.GetNodeIds();
    const int first = NodeAt(ids, 0);
    const int second = NodeAt(ids, 1);
    // A link that lacks either end cannot be compared and counts as unique. A missing second node
    // still fails HasRotationalSupport when the link ties a rotation.
    if (first == 0 || second == 0) {
        return true;
    }
    ElemManager& elements = *cursor.GetManager();
    for (int other : elements.GetElementsOfNode(first)) {
        // The link is itself among the elements of its node and would otherwise be found as its
        // own duplicate.
        if (other == cursor.GetId()) {
            continue;
        }
        GlobalElementIterator found = elements.Find(other);
        // The lookup may end without an element, so Done() has to be tested before the subtype and
        // nodes are read.
        if (!found.Done() && CheckerUtils::IsRigidLink(found.GetCollectorSubtype()) &&
            NodeAt(found.GetNodeIds(), 1) == second) {
            return false;
        }
    }
    return true;
}

// A rotation counts as tied only at exactly 1. This form reads the flags from the mesh cursor and
// ignores the counters; the Abaqus form needs them for its property check.
bool MeshChecker::HasRigidRotation(const ElementIteratorColl& cursor, int*, int*) {
    for (const char* rotation : kRigidRotations) {
        if (CursorReads::Integer(cursor, rotation) == 1) {
            return true;
        }
    }
    return false;
}

// A link that ties no rotation needs no support and passes at once. Otherwise some other element
// at the second node must have rotational degrees of freedom. The first node is not examined here.
bool MeshChecker::HasRotationalSupport(const ElementIteratorColl& cursor, int* warnings,
                                       int* errors) {
    if (!HasRigidRotation(cursor, warnings, errors) || cursor.Done()) {
        return true;
    }
    const int second = NodeAt(cursor.GetNodeIds(), 1);
    if (second == 0) {
        return false;
    }
    ElemManager& elements = *cursor.GetManager();
    for (int other : elements.GetElementsOfNode(second)) {
        if (other == cursor.GetId()) {
            continue;
        }
        GlobalElementIterator found = elements.Find(other);
        // One neighbour of a suitable subtype is enough. If the second node belongs to no other
        // element, the loop finds nothing and the link is unsupported.
        if (!found.Done() && GetUtils()->HasRotationalDofs(found.GetCollectorSubtype())) {
            return true;
        }
    }
    return false;
}

// True means that a warning was logged, not that the ends match.
bool MeshChecker::CheckEdgeFaceMatch(const ElementIteratorColl& cursor, const MeshMating& mating) {
    if (mating.GetSourceDofCount() == mating.GetTargetDofCount()) {
        return false;
    }
    ModelCheckLogger::Instance().Log(
        ModelCheckLogger::kWarning,
        "Source and target ends of edge-face MATCH connection \"%s\" do not have the same number "
        "of DOF's.",
        cursor.GetCollectorName());
    return true;
}

// True means that the nodes of the cursor's current element were found to lie along one line and a
// warning was logged. The first node is the origin, the second gives the reference direction, and
// each further node must lie in that direction.
bool MeshChecker::CheckEdgeFaceGlue(const ElementIteratorColl& cursor, const MeshMating&) {
    if (cursor.Done()) {
        return false;
    }
    std::vector<int> ids = cursor.GetNodeIds();
    // Unused slots hold 0 and must go first, or 0 would be looked up as a node and would count
    // towards the three needed below.
    ids.erase(std::remove(ids.begin(), ids.end(), 0), ids.end());
    // Two points lie on a line whatever their positions, so fewer than three nodes prove nothing.
    if (ids.size() < 3) {
        return false;
    }
    NodeManager& nodes = GetFeModel().GetNodeManager();
    auto coordinates = [&nodes](int id) {
        CheckerUtils::Vector point(3);
        nodes.GetCoordinates(id, point.data());
        return point;
    };
    const CheckerUtils::Vector p0 = coordinates(ids[0]);
    // Unit length takes distance out of the comparison. With nodes at (0,0,0), (1,0,0) and (3,0,0)
    // both directions are (1,0,0) and the warning follows; a third node at (1,1,0) gives about
    // (0.707,0.707,0) and ends the check.
    const CheckerUtils::Vector u =
        CheckerUtils::Normalized(CheckerUtils::Difference(coordinates(ids[1]), p0));
    for (std::size_t index = 2; index < ids.size(); ++index) {
        const CheckerUtils::Vector direction =
            CheckerUtils::Normalized(CheckerUtils::Difference(coordinates(ids[index]), p0));
        if (!CheckerUtils::VectorsEqual(direction, u, 1e-10)) {
            return false;
        }
    }
    ModelCheckLogger::Instance().Log(
        ModelCheckLogger::kWarning,
        "Source and target nodes in edge-face GLUE connection \"%s\" are all colinear.",
        cursor.GetCollectorName());
    return true;
}

// Returns 0 even after a warning. The source entity warning does not end the check: the mating
// type is still examined, so one connection can log two warnings.
int MeshChecker::CheckEdgeFaceConnection(const ElementIteratorColl& cursor, int*) {
    const MeshMating mating =
        GetFeModel().GetElemManager().GetMeshMating(cursor.GetCollectorIndex());
    if (!mating.IsValid()) {
        return 0;
    }
    if (mating.GetSourceEntityType() == 2) {
        ModelCheckLogger::Instance().Log(
            ModelCheckLogger::kWarning,
            "Edge-face connection \"%s\" has the edge of a 3-D element as a source entity.  "
            "Rotational dofs cannot be connected and user may need to supply additional "
            "constraints.",
            cursor.GetCollectorName());
    }
    // Dependent nodes are registered for types 1 and 0 before their check and whatever it finds.
    // Other types register nothing and are not checked.
    switch (mating.GetMatingType()) {
        case 1:
            GetUtils()->AddDependentNodes(cursor);
            CheckEdgeFaceMatch(cursor, mating);
            break;
        case 0:
            GetUtils()->AddDependentNodes(cursor);
            CheckEdgeFaceGlue(cursor, mating);
            break;
        default:
            break;
    }
    return 0;
}

// Takes the rotation flags from the rigid link's physical property instead of the mesh cursor.
bool AbaqusMeshChecker::HasRigidRotation(const ElementIteratorColl& cursor, int* warnings,
                                         int* errors) {
    const int id = CheckPhysicalProperty(cursor, MeshCollectorNames::kRigidLinkProperty, warnings,
                                         errors, true);
    // Without a usable property no rotation is known to be tied, so HasRotationalSupport then
    // treats the link as supported.
    if (id < 0) {
        return false;
    }
    PhysPropManager& properties = GetFeModel().GetPhysPropManager();
    const Property property = properties.Find(id);
    // An index at or past the property count is taken as a failed lookup, so the flags are not
    // read from it.
    if (property.GetIndex() >= properties.NumPhysProps()) {
        return false;
    }
    for (const char* rotation : kRigidRotations) {
        if (property.GetInteger(rotation) == 1) {
            return true;
        }
    }
    return false;
}

}  // namespace PelmorOrvia
