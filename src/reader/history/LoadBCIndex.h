#pragma once

#include <array>
#include <vector>

#include "reader/history/abrStep.h"

namespace PelmorOrvia {

// Where the load and boundary-condition blocks of the stored steps lie, found in one walk of
// the steps (deck order, and within a step the order of its blocks) so that no query walks
// them again:
//   OfKind (kind)          the blocks of one kind in walk order: the n-th block of a kind is
//                          entry n - 1; empty for a code that is no load kind
//   Position (step, index) the block's 1-based position among all blocks of all kinds
//   InStep (step, group)   the 0-based indexes, within one step, of its blocks of a group
// Steps count from 0 here. The groups:
//   kLoads        *CLOAD, *DLOAD, *TEMPERATURE, *CFLUX, *DFLUX, *PRE-TENSION SECTION, *RADIATE
//   kConstraints  *BOUNDARY, *SFILM, *CFILM
//   kOpNewLoads   *CLOAD, *DLOAD, *TEMPERATURE (the kinds whose OP=NEW a load query reads)
// The index describes the steps it was built from; the history builds it again after they
// change.
class LoadBCIndex {
  public:
    struct BlockRef {
        int step;
        int index;
    };
    enum Group { kLoads, kConstraints, kOpNewLoads, kGroupCount };

    void Build(const std::vector<abrStep>& steps);

    const std::vector<BlockRef>& OfKind(int kind) const;
    int Position(const BlockRef& block) const {
        return firstPosition_[static_cast<std::size_t>(block.step)] + block.index + 1;
    }
    const std::vector<int>& InStep(int step, Group group) const {
        return groups_[static_cast<std::size_t>(step)][group];
    }

  private:
    static constexpr int kFirstKind = 4001;
    static constexpr int kKindCount = 10;

    std::array<std::vector<BlockRef>, kKindCount> kinds_;
    // Blocks stored before each step.
    std::vector<int> firstPosition_;
    std::vector<std::array<std::vector<int>, kGroupCount>> groups_;
};

}  // namespace PelmorOrvia
