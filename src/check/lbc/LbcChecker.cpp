#include "check/lbc/LbcChecker.h"

namespace PelmorOrvia {

// No rule yet.
int LbcChecker::Run(int*, int*) {
    return 0;
}

}  // namespace PelmorOrvia
