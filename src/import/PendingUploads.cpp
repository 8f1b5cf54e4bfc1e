// The upload operations whose conversions are not built yet: each uploads nothing and answers
// 0, so the driver goes on with the next step. An operation that gets its own source loses its
// paragraph here.

#include "import/AbaqusImporter.h"
#include "import/UploadOperation.h"

namespace PelmorOrvia {

// Solution, steps, output requests, and the placement of loads and objects into the steps.
int UploadSteps(AbaqusImporter&, bool) {
    return 0;
}

}  // namespace PelmorOrvia
