#include "export/lbc/LoadFamilies.h"

namespace PelmorOrvia {

// Heat fluxes, volume heat and radiation are not written yet: the load keeps its comment lines only
// and is not counted.
LoadCount writeHeatLoad(const LoadStep&, AttAccessProxy<LbcManager>, DistributedLbc) {
    return kLoadNotCounted;
}

}  // namespace PelmorOrvia
