#include "export/lbc/LoadFamilies.h"

namespace PelmorOrvia {

// Body loads are not written yet: the load keeps its comment lines only and is not counted.
LoadCount writeBodyLoad(const LoadStep&, AttAccessProxy<LbcManager>, DistributedLbc) {
    return kLoadNotCounted;
}

}  // namespace PelmorOrvia
