/*
 * Holds a list of ids as either a bitmap or a sorted copy, chosen once in the constructor from how
 * widely the ids are spread. Non-empty bits mark the bitmap form. When bits is empty, Contains and
 * SortWithoutRepeats turn to the sorted list, which is empty too if no ids were given.
 */
#include "pelmor_api/base/IdSet.h"

#include <algorithm>

namespace PelmorOrvia {

namespace {

constexpr std::uint64_t kWordBits = 64;
// A bitmap is used while it takes at most 8 bytes per id, plus a little for short lists.
constexpr std::uint64_t kBitsPerId = 64;
constexpr std::uint64_t kFreeBits = std::uint64_t{1} << 16;

}  // namespace

IdSet::IdSet(const std::vector<int>& ids) {
    if (ids.empty()) {
        return;
    }
    const auto extremes = std::minmax_element(ids.begin(), ids.end());
    first = *extremes.first;
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(*extremes.second) - first) + 1;
    // Ids 1 and 1000000 span 1000000, above 2 * 64 + 65536 = 65664, so they are kept as a sorted
    // list; ids 10 and 75 span 66 and take a bitmap of two words.
    if (span > kBitsPerId * ids.size() + kFreeBits) {
        sorted = ids;
        std::sort(sorted.begin(), sorted.end());
        sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
        return;
    }
    range = span;
    bits.assign(static_cast<std::size_t>((span + kWordBits - 1) / kWordBits), 0);
    for (int id : ids) {
        // With first at 10, id 75 has offset 65, which is word 1, bit 1; a repeated id sets the
        // same bit again.
        const std::uint64_t offset = static_cast<std::uint64_t>(id - first);
        bits[offset / kWordBits] |= std::uint64_t{1} << (offset % kWordBits);
    }
}

void IdSet::SortWithoutRepeats(std::vector<int>& ids) {
    IdSet set(ids);
    if (set.bits.empty()) {
        ids.swap(set.sorted);
        return;
    }
    // At most as many ids come out as went in: the list never grows.
    ids.clear();
    for (std::size_t word = 0; word < set.bits.size(); ++word) {
        const std::uint64_t value = set.bits[word];
        if (value == 0) {
            continue;
        }
        const std::int64_t base = set.first + static_cast<std::int64_t>(word * kWordBits);
        for (std::uint64_t bit = 0; bit < kWordBits; ++bit) {
            if (((value >> bit) & 1U) != 0) {
                ids.push_back(static_cast<int>(base + static_cast<std::int64_t>(bit)));
            }
        }
    }
}

bool IdSet::Contains(int id) const {
    if (!bits.empty()) {
        // Widened before subtracting, as the distance between two ints can exceed an int; the
        // range test then keeps the word index inside bits.
        const std::int64_t offset = static_cast<std::int64_t>(id) - first;
        if (offset < 0 || static_cast<std::uint64_t>(offset) >= range) {
            return false;
        }
        const std::uint64_t at = static_cast<std::uint64_t>(offset);
        return ((bits[at / kWordBits] >> (at % kWordBits)) & 1U) != 0;
    }
    return std::binary_search(sorted.begin(), sorted.end(), id);
}

}  // namespace PelmorOrvia
