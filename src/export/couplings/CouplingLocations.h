#pragma once

#include <vector>

namespace PelmorOrvia {

class LbcManager;
template <class Manager>
class AttAccessProxy;

// What the coupling-object writers need of one node location of an object: its node and the
// object's "DOF1".."DOF6" values there (hasDof false and value -777777 for a DOF the object's
// distribution does not carry; a blank value is -777777 too).
struct CouplingNode {
    static constexpr int kDofCount = 6;

    int node = 0;
    bool hasDof[kDofCount] = {};
    double dofValue[kDofCount] = {};

    bool HasAnyDof() const;
};

extern const char* const kCouplingDofNames[CouplingNode::kDofCount];

// An object's node locations split by target set, each side in location order.
struct CouplingSides {
    std::vector<CouplingNode> first;   // target set 1
    std::vector<CouplingNode> second;  // target set 2
};

// Walks every location of the object once (an object without a distribution has none) and
// splits them by GetTargetSetNumber. Throws Exception, before anything is written:
//   - "Invalid target set id for rotational coupling" with the number, for a set not 1 or 2;
//   - oneNodeText (when given), for a target-set-1 location whose node differs from the first
//     set-1 location's; repeats of that node are kept.
CouplingSides SplitCouplingLocations(const AttAccessProxy<LbcManager>& object,
                                     const char* oneNodeText);

}  // namespace PelmorOrvia
