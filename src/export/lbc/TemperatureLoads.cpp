#include "export/lbc/LoadFamilies.h"

namespace PelmorOrvia {

// Temperature loads are not written yet: the load keeps its comment lines only and is not counted.
LoadCount writeTemperatureLoad(const LoadStep&, AttAccessProxy<LbcManager>, DistributedLbc) {
    return kLoadNotCounted;
}

}  // namespace PelmorOrvia
