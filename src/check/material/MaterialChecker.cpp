#include "check/material/MaterialChecker.h"

namespace PelmorOrvia {

// No rule yet.
int MaterialChecker::Run(int*, int*) {
    return 0;
}

}  // namespace PelmorOrvia
