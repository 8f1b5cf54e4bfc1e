#include "export/lbc/LoadFamilies.h"

namespace PelmorOrvia {

// Pressures are not written yet: the load keeps its comment lines only and is not counted.
LoadCount writePressureLoad(const LoadStep&, AttAccessProxy<LbcManager>, DistributedLbc) {
    return kLoadNotCounted;
}

}  // namespace PelmorOrvia
