#include "export/lbc/ModelLbcWriters.h"

namespace PelmorOrvia {

// Model-data loads are not written yet.
int wabModelLoads(int, FeModel*, wabDeck&) {
    return 0;
}

}  // namespace PelmorOrvia
