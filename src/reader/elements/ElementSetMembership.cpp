/*
 * Inverts the stored sets from set -> element ids to element id -> sets. Build walks the sets
 * twice: the first walk gives each id a slot and counts it, the second fills the slots' ranges of
 * positions_. Range, Count and NthSet then start from one index look-up, and their answers hold
 * only for the sets as they were at Build.
 */
#include "reader/elements/ElementSetMembership.h"

#include <utility>

#include "reader/records/abrElementSet.h"

namespace PelmorOrvia {

void ElementSetMembership::Build(const std::vector<abrElementSet>& sets) {
    Clear();
    // Slot of each id in order of first appearance, and how many sets hold it.
    std::vector<std::size_t> counts;
    for (const abrElementSet& set : sets) {
        slots_.Reserve(set.Ids().size());
        for (int id : set.Ids()) {
            if (slots_.Insert(id, IdLocation{static_cast<std::int32_t>(counts.size()), 0})) {
                counts.push_back(1);
            } else {
                ++counts[static_cast<std::size_t>(slots_.Find(id)->block)];
            }
        }
    }
    starts_.assign(counts.size() + 1, 0);
    // Running sums turn counts into ranges. Sets {5, 7} and {7} give counts 1, 2, so starts_ is 0,
    // 1, 3 and positions_ becomes 0, 0, 1.
    for (std::size_t k = 0; k < counts.size(); ++k) {
        starts_[k + 1] = starts_[k] + counts[k];
    }
    positions_.resize(starts_.back());
    std::vector<std::size_t> next(starts_.begin(), starts_.end() - 1);
    for (std::size_t s = 0; s < sets.size(); ++s) {
        for (int id : sets[s].Ids()) {
            IdLocation& at = *slots_.Find(id);
            positions_[next[static_cast<std::size_t>(at.block)]++] = static_cast<std::int32_t>(s);
            // Climbs from 0 to the number of sets, which is what Count returns.
            ++at.position;
        }
    }
}

void ElementSetMembership::Clear() {
    slots_.Clear();
    starts_.clear();
    positions_.clear();
}

std::pair<std::size_t, std::size_t> ElementSetMembership::Range(int id) const {
    const IdLocation* at = slots_.Find(id);
    if (at == nullptr) {
        return {0, 0};
    }
    const auto slot = static_cast<std::size_t>(at->block);
    return {starts_[slot], starts_[slot + 1]};
}

int ElementSetMembership::Count(int id) const {
    const IdLocation* at = slots_.Find(id);
    return at != nullptr ? at->position : 0;
}

int ElementSetMembership::NthSet(int id, int n) const {
    const auto range = Range(id);
    if (n < 1 || static_cast<std::size_t>(n) > range.second - range.first) {
        return -1;
    }
    return positions_[range.first + static_cast<std::size_t>(n) - 1];
}

}  // namespace PelmorOrvia
