#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace PelmorOrvia {

// Where a stored record lives: its block's position among the stored blocks and its position in
// that block, both 0-based.
struct IdLocation {
    std::int32_t block = -1;
    std::int32_t position = -1;
};

// Id -> IdLocation, for looking nodes and elements up without walking their blocks. Any 32-bit
// id is a key; no allocation per entry. Two forms, picked by the ids inserted:
//   direct  while the ids lie close together (their span at most kDenseFactor times their
//           count plus kDenseSlack, as decks mostly number from 1 with few gaps): one array
//           indexed by id - lowest id, so a look-up is one bounds test and one read.
//   hashed  from the first id that would spread the span wider, until Clear: an
//           open-addressing table (linear probing, at most half full). Runs of consecutive ids
//           lie side by side in it (IdIndex.cpp), so ids looked up in ascending order, as
//           element lines mostly name their nodes, read it as a stream.
//
// Insert keeps the first location given for an id, so the earlier block wins as the blocks are
// indexed in storage order.
class IdIndex {
  public:
    static constexpr std::int64_t kDenseFactor = 4;
    static constexpr std::int64_t kDenseSlack = 4096;

    // Room for count more ids without growing on the way.
    void Reserve(std::size_t count);
    // Room for count more ids, all from low to high: where every id indexed and these lie dense
    // enough together, the direct form covering them all, taken once (a hashed index turns
    // direct again: a few ids far apart, then the many between them, as a generated block
    // comes after its ends); else Reserve.
    void ReserveRange(std::int32_t low, std::int32_t high, std::size_t count);
    // False (and nothing changed) when the id is indexed already. The block is 0 or more.
    bool Insert(std::int32_t id, IdLocation location);
    // Null when the id is not indexed.
    const IdLocation* Find(std::int32_t id) const {
        if (!hashed_) {
            const auto offset = static_cast<std::uint64_t>(std::int64_t{id} - base_);
            return offset < direct_.size() && direct_[offset].block >= 0 ? &direct_[offset]
                                                                         : nullptr;
        }
        return HashFind(id);
    }
    // The location may change; the id stays.
    IdLocation* Find(std::int32_t id) {
        return const_cast<IdLocation*>(static_cast<const IdIndex&>(*this).Find(id));
    }
    std::size_t Size() const { return size_; }
    bool IsHashed() const { return hashed_; }
    void Clear();

  private:
    struct Slot {
        std::int32_t id;
        IdLocation location;  // block -1: the slot is free
    };

    // Makes the direct array cover id, when the span stays dense enough; false otherwise.
    bool Cover(std::int32_t id);
    void ToHashed();
    void HashReserve(std::size_t count);
    bool HashInsert(std::int32_t id, IdLocation location);
    const IdLocation* HashFind(std::int32_t id) const;
    std::size_t SlotOf(std::int32_t id) const;
    void Rehash(std::size_t capacity);

    bool hashed_ = false;
    // The lowest and highest id indexed (size_ above 0).
    std::int32_t lowest_ = 0;
    std::int32_t highest_ = 0;
    // Direct form: direct_[i] belongs to the id base_ + i (block -1: not indexed).
    std::vector<IdLocation> direct_;
    std::int64_t base_ = 0;
    // Hashed form.
    std::vector<Slot> slots_;
    int shift_ = 64;
    std::size_t mask_ = 0;
    std::size_t size_ = 0;
};

}  // namespace PelmorOrvia
