#include "reader/base/IdIndex.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace PelmorOrvia {
namespace {

constexpr std::size_t kMinimumCapacity = 1024;
// Ids that differ only in their last kRunBits bits form a run. A run's block of 2^kRunBits
// slots is picked by Fibonacci hashing of the run; within it, the id's last bits plus bits of
// the same hash give the slot. A dense run thus fills its block in order, turned about by the
// hash (ids looked up in order read the table as a stream), while ids that are far apart start
// at scattered offsets instead of piling up at each block's first slot.
constexpr int kRunBits = 8;
constexpr std::uint64_t kRunMask = (1u << kRunBits) - 1;

}  // namespace

std::size_t IdIndex::SlotOf(std::int32_t id) const {
    const std::uint64_t key = static_cast<std::uint32_t>(id);
    const std::uint64_t mixed = (key >> kRunBits) * 0x9E3779B97F4A7C15ull;
    const std::uint64_t within = (key + (mixed >> 32)) & kRunMask;
    return static_cast<std::size_t>((((mixed >> shift_) << kRunBits) | within) & mask_);
}

void IdIndex::Rehash(std::size_t capacity) {
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.assign(capacity, Slot{0, IdLocation{}});
    shift_ = 64;
    for (std::size_t c = capacity >> kRunBits; c > 1; c >>= 1) {
        --shift_;
    }
    mask_ = capacity - 1;
    for (const Slot& slot : old) {
        if (slot.location.block < 0) {
            continue;
        }
        std::size_t i = SlotOf(slot.id);
        while (slots_[i].location.block >= 0) {
            i = (i + 1) & mask_;
        }
        slots_[i] = slot;
    }
}

void IdIndex::HashReserve(std::size_t count) {
    const std::size_t needed = 2 * (size_ + count);
    if (needed <= slots_.size()) {
        return;
    }
    std::size_t capacity = slots_.empty() ? kMinimumCapacity : slots_.size();
    while (capacity < needed) {
        capacity *= 2;
    }
    Rehash(capacity);
}

bool IdIndex::HashInsert(std::int32_t id, IdLocation location) {
    HashReserve(1);
    std::size_t i = SlotOf(id);
    while (slots_[i].location.block >= 0) {
        if (slots_[i].id == id) {
            return false;
        }
        i = (i + 1) & mask_;
    }
    slots_[i] = Slot{id, location};
    ++size_;
    return true;
}

const IdLocation* IdIndex::HashFind(std::int32_t id) const {
    if (slots_.empty()) {
        return nullptr;
    }
    for (std::size_t i = SlotOf(id); slots_[i].location.block >= 0; i = (i + 1) & mask_) {
        if (slots_[i].id == id) {
            return &slots_[i].location;
        }
    }
    return nullptr;
}

// ---- Both forms ----------------------------------------------------------------------------

void IdIndex::Reserve(std::size_t count) {
    if (hashed_) {
        HashReserve(count);
    } else {
        direct_.reserve(direct_.size() + count);
    }
}

void IdIndex::ReserveRange(std::int32_t low, std::int32_t high, std::size_t count) {
    const std::int64_t from = size_ == 0 ? low : std::min(low, lowest_);
    const std::int64_t to = size_ == 0 ? high : std::max(high, highest_);
    const std::int64_t limit =
        kDenseFactor * static_cast<std::int64_t>(size_ + count) + kDenseSlack;
    if (count == 0 || low > high || to - from + 1 > limit) {
        Reserve(count);
        return;
    }
    if (!hashed_) {
        const std::int64_t end = base_ + static_cast<std::int64_t>(direct_.size());
        if (!direct_.empty() && from >= base_ && to < end) {
            return;
        }
        // The array may cover ids beyond those indexed: the new one covers it whole.
        const std::int64_t bottom = direct_.empty() ? from : std::min(from, base_);
        const std::int64_t top = direct_.empty() ? to : std::max(to, end - 1);
        std::vector<IdLocation> covering(static_cast<std::size_t>(top - bottom + 1));
        if (!direct_.empty()) {
            std::copy(direct_.begin(), direct_.end(), covering.begin() + (base_ - bottom));
        }
        direct_.swap(covering);
        base_ = bottom;
        return;
    }
    std::vector<IdLocation> covering(static_cast<std::size_t>(to - from + 1));
    for (const Slot& slot : slots_) {
        if (slot.location.block >= 0) {
            covering[static_cast<std::size_t>(std::int64_t{slot.id} - from)] = slot.location;
        }
    }
    std::vector<Slot>().swap(slots_);
    shift_ = 64;
    mask_ = 0;
    hashed_ = false;
    direct_.swap(covering);
    base_ = from;
}

bool IdIndex::Insert(std::int32_t id, IdLocation location) {
    if (size_ == 0 || id < lowest_) {
        lowest_ = id;
    }
    if (size_ == 0 || id > highest_) {
        highest_ = id;
    }
    if (!hashed_) {
        if (Cover(id)) {
            IdLocation& slot = direct_[static_cast<std::size_t>(std::int64_t{id} - base_)];
            if (slot.block >= 0) {
                return false;
            }
            slot = location;
            ++size_;
            return true;
        }
        ToHashed();
    }
    return HashInsert(id, location);
}

bool IdIndex::Cover(std::int32_t id) {
    const std::int64_t end = base_ + static_cast<std::int64_t>(direct_.size());
    if (!direct_.empty() && id >= base_ && id < end) {
        return true;
    }
    const std::int64_t low = direct_.empty() ? id : std::min<std::int64_t>(base_, id);
    const std::int64_t high = direct_.empty() ? id : std::max<std::int64_t>(end - 1, id);
    const std::int64_t limit = kDenseFactor * static_cast<std::int64_t>(size_ + 1) + kDenseSlack;
    if (high - low + 1 > limit) {
        return false;
    }
    if (direct_.empty()) {
        base_ = id;
        direct_.assign(1, IdLocation{});
    } else if (id >= end) {
        // Growing upwards: the vector's own geometric growth keeps ascending ids cheap, and a
        // step of kDenseSlack ids at least resizes it seldom for ids one more each time (those
        // covered beyond the one asked for stay unindexed).
        direct_.resize(std::max(static_cast<std::size_t>(id - base_ + 1),
                                direct_.size() + static_cast<std::size_t>(kDenseSlack)));
    } else {
        // Growing downwards: as much room again below, within the limit, so that descending
        // ids do not move the array every time.
        const std::int64_t room = std::min<std::int64_t>(static_cast<std::int64_t>(direct_.size()),
                                                         limit - (high - low + 1));
        const std::int64_t newBase = std::max<std::int64_t>(low - room, INT_MIN);
        std::vector<IdLocation> grown(static_cast<std::size_t>(end - newBase));
        std::copy(direct_.begin(), direct_.end(), grown.begin() + (base_ - newBase));
        direct_.swap(grown);
        base_ = newBase;
    }
    return true;
}

void IdIndex::ToHashed() {
    std::vector<IdLocation> direct;
    direct.swap(direct_);
    const std::size_t count = size_;
    size_ = 0;
    hashed_ = true;
    HashReserve(count);
    for (std::size_t i = 0; i < direct.size(); ++i) {
        if (direct[i].block >= 0) {
            HashInsert(static_cast<std::int32_t>(base_ + static_cast<std::int64_t>(i)), direct[i]);
        }
    }
    base_ = 0;
}

void IdIndex::Clear() {
    hashed_ = false;
    std::vector<IdLocation>().swap(direct_);
    base_ = 0;
    std::vector<Slot>().swap(slots_);
    size_ = 0;
    shift_ = 64;
    mask_ = 0;
}

}  // namespace PelmorOrvia
