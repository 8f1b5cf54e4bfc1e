/*
 * Walks the steps once and files each block of a known kind under its kind and under its groups
 * within the step, so that later queries are plain lookups. It stores step and block indexes, not
 * pointers, and they are meaningful only for the steps last passed to Build.
 */
#include "reader/history/LoadBCIndex.h"

#include "reader/history/abrLoadBCKind.h"

namespace PelmorOrvia {
namespace {

// Groups are combined as a mask because one kind can belong to several.
constexpr unsigned Bit(LoadBCIndex::Group group) {
    return 1u << group;
}

// The groups of each kind, 4001 first.
constexpr unsigned kGroupsOfKind[] = {
    Bit(LoadBCIndex::kConstraints),                            // *BOUNDARY
    Bit(LoadBCIndex::kLoads) | Bit(LoadBCIndex::kOpNewLoads),  // *CLOAD
    Bit(LoadBCIndex::kLoads) | Bit(LoadBCIndex::kOpNewLoads),  // *DLOAD
    Bit(LoadBCIndex::kLoads) | Bit(LoadBCIndex::kOpNewLoads),  // *TEMPERATURE
    Bit(LoadBCIndex::kLoads),                                  // *CFLUX
    Bit(LoadBCIndex::kLoads),                                  // *DFLUX
    Bit(LoadBCIndex::kConstraints),                            // *SFILM
    Bit(LoadBCIndex::kConstraints),                            // *CFILM
    Bit(LoadBCIndex::kLoads),                                  // *PRE-TENSION SECTION
    Bit(LoadBCIndex::kLoads),                                  // *RADIATE
};

// OfKind returns a reference, so its empty answer needs an object that outlives the call.
const std::vector<LoadBCIndex::BlockRef> kNoBlocks;

}  // namespace

void LoadBCIndex::Build(const std::vector<abrStep>& steps) {
    // Everything from an earlier Build is dropped first, so Build can be repeated on the same
    // object.
    for (std::vector<BlockRef>& blocks : kinds_) {
        blocks.clear();
    }
    firstPosition_.assign(steps.size(), 0);
    groups_.assign(steps.size(), {});
    int position = 0;
    for (std::size_t s = 0; s < steps.size(); ++s) {
        firstPosition_[s] = position;
        const std::vector<abrLoadBC>& loads = steps[s].Loads();
        for (std::size_t b = 0; b < loads.size(); ++b) {
            const int slot = loads[b].GetKind() - kFirstKind;
            // This guards both table lookups below. A skipped block still keeps its index and
            // counts towards the positions.
            if (slot < 0 || slot >= kKindCount) {
                continue;
            }
            const BlockRef block{static_cast<int>(s), static_cast<int>(b)};
            kinds_[static_cast<std::size_t>(slot)].push_back(block);
            for (int group = 0; group < kGroupCount; ++group) {
                if ((kGroupsOfKind[slot] & (1u << group)) != 0) {
                    groups_[s][static_cast<std::size_t>(group)].push_back(block.index);
                }
            }
        }
        // With 3 blocks in step 0, step 1 starts at 3, and its block of index 1 has position 3 + 1
        // + 1 = 5.
        position += static_cast<int>(loads.size());
    }
}

const std::vector<LoadBCIndex::BlockRef>& LoadBCIndex::OfKind(int kind) const {
    const int slot = kind - kFirstKind;
    return slot >= 0 && slot < kKindCount ? kinds_[static_cast<std::size_t>(slot)] : kNoBlocks;
}

}  // namespace PelmorOrvia
