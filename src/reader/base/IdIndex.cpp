#include "reader/base/IdIndex.h"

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

void IdIndex::Reserve(std::size_t count) {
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

bool IdIndex::Insert(std::int32_t id, IdLocation location) {
    Reserve(1);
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

const IdLocation* IdIndex::Find(std::int32_t id) const {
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

void IdIndex::Clear() {
    std::vector<Slot>().swap(slots_);
    size_ = 0;
    shift_ = 64;
    mask_ = 0;
}

}  // namespace PelmorOrvia
