#include "export/lbc/ModelLbcWriters.h"

namespace PelmorOrvia {

// Model-data constraints are not written yet.
int wabModelConstraints(int, FeModel*, wabDeck&) {
    return 0;
}

}  // namespace PelmorOrvia
