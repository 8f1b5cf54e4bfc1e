#include "export/couplings/RigidLinkRows.h"

#include <algorithm>

namespace PelmorOrvia {

const char* const kRigidLinkSettingNames[6] = {
    "rigid x translation", "rigid y translation", "rigid z translation",
    "rigid x rotation",    "rigid y rotation",    "rigid z rotation",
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
    ranges.emplace_back(settings[5] == 0 ? 0 : first, 6);
    return ranges;
}

}  // namespace PelmorOrvia
