#include "export/lbc/LoadFamilies.h"

namespace PelmorOrvia {

// Bolt pre-loads are not written yet: the load keeps its comment lines only and is not counted,
// and there is no bookkeeping to empty or removal line to write.
LoadCount writeBoltPreLoad(const LoadStep&, AttAccessProxy<LbcManager>, DistributedLbc) {
    return kLoadNotCounted;
}

void startBoltStep(int) {}

void writeInactiveAdjustmentRemovals(wabDeck&) {}

void writeInactiveBoltRemovals(wabDeck&) {}

}  // namespace PelmorOrvia
