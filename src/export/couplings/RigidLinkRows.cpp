#include "export/couplings/RigidLinkRows.h"
#include "pelmor_api/base/HostNames.h"

#include <algorithm>

namespace PelmorOrvia {

const char* const kRigidLinkSettingNames[6] = {
    ElementCollectorNames::kRigidXTranslation, ElementCollectorNames::kRigidYTranslation,
    ElementCollectorNames::kRigidZTranslation, ElementCollectorNames::kRigidXRotation,
    ElementCollectorNames::kRigidYRotation,    ElementCollectorNames::kRigidZRotation,
};

std::vector<std::pair<int, int>> RigidLinkRanges(const RigidLinkSettings& settings) {
    if (std::none_of(settings.begin(), settings.end(), [](int u) { return u == 0; })) {
        return {{1, 6}};
    }
    std::vector<std::pair<int, int>> ranges;
    int first = 1;
    for (int l = 1; l < 6; ++l) {
        const int u = settings[static_cast<std::size_t>(l - 1)];
        if (u > 0 && u != settings[static_cast<std::size_t>(l)]) {
            ranges.emplace_back(first, l);
            first = l + 1;
        } else if (u == 0) {
            ++first;
        }
    }
    if (settings[5] != 0) {
        ranges.emplace_back(first, 6);
    } else if (ranges.empty()) {
        // No DOF coupled at all: the one row with both DOF fields empty.
        ranges.emplace_back(0, 6);
    }
    // Free DOFs after the coupled ones get no row: a row with empty DOF fields couples every DOF.
    return ranges;
}

}  // namespace PelmorOrvia
