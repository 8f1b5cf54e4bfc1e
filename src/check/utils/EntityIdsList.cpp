/*
 * Appends ids to a list and files each one in a bit index or a hash set, so that a lookup reads
 * one bit first and turns to the set only when that fails.
 */
#include "check/utils/EntityIdsList.h"

#include <algorithm>
#include <cstddef>

namespace PelmorOrvia {

namespace {

constexpr std::size_t kBitsPerId = 64;
constexpr std::size_t kBaseBits = 65536;

}  // namespace

EntityIdsList::~EntityIdsList() = default;

void EntityIdsList::Add(int id) {
    ids.push_back(id);
    const std::size_t bound = kBitsPerId * ids.size() + kBaseBits;
    if (id < 0 || static_cast<std::size_t>(id) >= bound) {
        others.insert(id);
        return;
    }
    const auto at = static_cast<std::size_t>(id);
    if (at >= bits.size()) {
        bits.resize(std::min(bound, std::max(at + 1, 2 * bits.size())));
    }
    bits[at] = true;
}

bool EntityIdsList::Contains(int id) const {
    if (id >= 0 && static_cast<std::size_t>(id) < bits.size() &&
        bits[static_cast<std::size_t>(id)]) {
        return true;
    }
    // An id added while the bound was lower stays in the set, even once the bits reach past it:
    // 70000 as the first id is over 65,600.
    return !others.empty() && others.count(id) != 0;
}

}  // namespace PelmorOrvia
