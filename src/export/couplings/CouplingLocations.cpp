/*
 * Reads the locations of a coupling object into plain node records, split by target set, so that
 * the writers can check and pair them without going back to the distribution. Each record holds
 * the node id and its six DOF values. Bad input ends the walk with an exception, and the sides
 * gathered so far are lost with it.
 */
#include "export/couplings/CouplingLocations.h"

#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/lbc/DistributedLbc.h"
#include "pelmor_api/lbc/LbcLocation.h"
#include "pelmor_api/lbc/LbcManager.h"

namespace PelmorOrvia {

// The order is DOF 1 to 6: index l here is also the index into hasDof and dofValue.
const char* const kCouplingDofNames[CouplingNode::kDofCount] = {LbcNames::kDof1, LbcNames::kDof2,
                                                                LbcNames::kDof3, LbcNames::kDof4,
                                                                LbcNames::kDof5, LbcNames::kDof6};

bool CouplingNode::HasAnyDof() const {
    for (bool has : hasDof) {
        if (has) {
            return true;
        }
    }
    return false;
}

CouplingSides SplitCouplingLocations(const AttAccessProxy<LbcManager>& object,
                                     const char* oneNodeText) {
    CouplingSides sides;
    DistributedLbc distribution = object.GetDistributedLbc();
    if (!distribution.IsSet()) {
        return sides;
    }
    const int count = distribution.NumLocations();
    // GetNextLocation moves a cursor held by the distribution, so the walk starts with a rewind
    // and takes exactly count steps.
    distribution.Rewind();
    for (int i = 0; i < count; ++i) {
        const LbcLocation location = distribution.GetNextLocation();
        const int set = location.GetTargetSetNumber();
        if (set != 1 && set != 2) {
            throw Exception("Invalid target set id for rotational coupling", set);
        }
        CouplingNode node;
        node.node = location.GetId();
        for (int l = 0; l < CouplingNode::kDofCount; ++l) {
            node.hasDof[l] = location.HasProperty(kCouplingDofNames[l]);
            // A property that is there but has no value also ends as kUnsetValue through the
            // fallback, while hasDof stays true; test dofValue to learn whether a number was
            // given.
            node.dofValue[l] =
                node.hasDof[l] ? location.GetValue(kCouplingDofNames[l], kUnsetValue) : kUnsetValue;
        }
        // Comparing with the first kept node is enough, since each earlier set 1 location passed
        // the same test. Nodes 7, 7 are accepted and stored twice; 7, 8 throws at the second.
        if (set == 1 && oneNodeText != nullptr && !sides.first.empty() &&
            sides.first.front().node != node.node) {
            throw Exception(oneNodeText);
        }
        (set == 1 ? sides.first : sides.second).push_back(node);
    }
    return sides;
}

}  // namespace PelmorOrvia
