/*
 * Keeps the caller's labels as sorted pairs, so that a lookup costs a binary search.
 */
#include "query/LabelSlots.h"

#include <algorithm>

namespace PelmorOrvia {

LabelSlots::LabelSlots(const int* labels, int count) {
    if (labels == nullptr || count <= 0) {
        return;
    }
    byLabel.reserve(static_cast<std::size_t>(count));
    for (int position = 0; position < count; ++position) {
        byLabel.emplace_back(labels[position], position);
    }
    std::sort(byLabel.begin(), byLabel.end());
}

int LabelSlots::Find(int label) const {
    // Positions start at 0, so (label, 0) sorts no later than the label's first entry: for {7, 5,
    // 7}, Find(7) lands on (7, 0).
    const auto at = std::lower_bound(byLabel.begin(), byLabel.end(), std::make_pair(label, 0));
    return at != byLabel.end() && at->first == label ? at->second : -1;
}

}  // namespace PelmorOrvia
