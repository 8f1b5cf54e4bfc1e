#include "reader/model/NodeIndex.h"

#include <utility>

namespace PelmorOrvia {
namespace {

constexpr std::size_t kMinimumCapacity = 16;

}  // namespace

std::size_t NodeIndex::SlotOf(std::int32_t id) const {
    const std::uint64_t key = static_cast<std::uint32_t>(id);
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
}

void NodeIndex::Rehash(std::size_t capacity) {
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.assign(capacity, Slot{0, NodeLocation{}});
    shift_ = 64;
    for (std::size_t c = capacity; c > 1; c >>= 1) {
        --shift_;
    }
    const std::size_t mask = capacity - 1;
    for (const Slot& slot : old) {
        if (slot.location.block < 0) {
            continue;
        }
        std::size_t i = SlotOf(slot.id);
        while (slots_[i].location.block >= 0) {
            i = (i + 1) & mask;
        }
        slots_[i] = slot;
    }
}

void NodeIndex::Reserve(std::size_t count) {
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

bool NodeIndex::Insert(std::int32_t id, NodeLocation location) {
    Reserve(1);
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = SlotOf(id);
    while (slots_[i].location.block >= 0) {
        if (slots_[i].id == id) {
            return false;
        }
        i = (i + 1) & mask;
    }
    slots_[i] = Slot{id, location};
    ++size_;
    return true;
}

const NodeLocation* NodeIndex::Find(std::int32_t id) const {
    if (slots_.empty()) {
        return nullptr;
    }
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = SlotOf(id); slots_[i].location.block >= 0; i = (i + 1) & mask) {
        if (slots_[i].id == id) {
            return &slots_[i].location;
        }
    }
    return nullptr;
}

void NodeIndex::Clear() {
    std::vector<Slot>().swap(slots_);
    size_ = 0;
    shift_ = 64;
}

}  // namespace PelmorOrvia
