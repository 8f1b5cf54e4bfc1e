#include "export/lbc/LoadFamilies.h"

namespace PelmorOrvia {

// Forces and moments are not written yet: the load keeps its comment lines only and is not counted.
LoadCount writeForceLoad(const LoadStep&, AttAccessProxy<LbcManager>, DistributedLbc) {
    return kLoadNotCounted;
}

}  // namespace PelmorOrvia
