/*
 * Fills in the send options for an import into the existing model, passing each offset through one
 * clamp.
 */
#include "pelmor_api/base/ImportOffsets.h"

namespace PelmorOrvia {

namespace {
int NonNegative(int value) {
    return value > 0 ? value : 0;
}
}  // namespace

void ImportOffsets::SetOffsets(int element, int node, int coordinateSystem, int physicalProperty,
                               int allOthers) {
    // Set whatever the offsets are: five zeros still mark the import as going into the existing
    // model.
    importToExisting = true;
    elementOffset = NonNegative(element);
    nodeOffset = NonNegative(node);
    coordinateSystemOffset = NonNegative(coordinateSystem);
    physicalPropertyOffset = NonNegative(physicalProperty);
    allOthersOffset = NonNegative(allOthers);
}

}  // namespace PelmorOrvia
