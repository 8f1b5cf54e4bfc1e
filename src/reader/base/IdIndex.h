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

// Id -> IdLocation, for looking nodes and elements up without walking their blocks. An
// open-addressing table (linear probing, at most half full): one flat array, no allocation per
// entry, any 32-bit id a key. Runs of consecutive ids lie side by side in the table
// (IdIndex.cpp), so ids looked up in ascending order, as element lines mostly name their
// nodes, read it as a stream.
//
// Insert keeps the first location given for an id, so the earlier block wins as the blocks are
// indexed in storage order.
class IdIndex {
  public:
    // Room for count more ids without growing on the way.
    void Reserve(std::size_t count);
    // False (and nothing changed) when the id is indexed already. The block is 0 or more.
    bool Insert(std::int32_t id, IdLocation location);
    // Null when the id is not indexed.
    const IdLocation* Find(std::int32_t id) const;
    std::size_t Size() const { return size_; }
    void Clear();

  private:
    struct Slot {
        std::int32_t id;
        IdLocation location;  // block -1: the slot is free
    };

    std::size_t SlotOf(std::int32_t id) const;
    void Rehash(std::size_t capacity);

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
    int shift_ = 64;
    std::size_t mask_ = 0;
};

}  // namespace PelmorOrvia
