#include "export/history/abqStep.h"

namespace PelmorOrvia {

// The host's output-request dialog is not read yet: the record keeps its constructor's values.
int abqStep::readOutputRequests(AttAccessProxy<StepManager>&, const char*) {
    return 0;
}

}  // namespace PelmorOrvia
