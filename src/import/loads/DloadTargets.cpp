#include "import/loads/DloadTargets.h"

#include <cstddef>
#include <string>
#include <vector>

#include "import/AbaqusImporter.h"
#include "import/loads/BlockTargets.h"

namespace PelmorOrvia {

DloadTargets ReadDloadTargets(abrHistory& history, int n) {
    DloadTargets targets;
    targets.position = history.DloadPosition(n);
    targets.onSurface = history.DloadOnSurface(n);
    const int count = history.DloadTargetCount(n);
    if (count <= 0) {
        return targets;
    }
    const auto size = static_cast<std::size_t>(count);
    targets.elements.assign(size, 0);
    targets.faces.assign(size, 0);
    targets.magnitudes.assign(size, 0.0);
    history.GetDloadFaces(n, count, targets.elements.data(), targets.faces.data());
    history.GetDloadValues(n, targets.magnitudes.data());
    // The solver adds the pressures lines of one block give one face (of a beam: one direction).
    AddRepeatedTargets(targets.elements, targets.faces, targets.magnitudes, 1);
    return targets;
}

bool NegatedOnShell(const DloadTargets& targets, std::size_t i) {
    return targets.onSurface && i < targets.faces.size() && targets.faces[i] == 2;
}

}  // namespace PelmorOrvia
