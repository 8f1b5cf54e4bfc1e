#include "check/solution/SolutionChecker.h"

namespace PelmorOrvia {

// No rule yet.
int SolutionChecker::Run(int*, int*) {
    return 0;
}

}  // namespace PelmorOrvia
