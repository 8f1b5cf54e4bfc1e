/*
 * Collects what one deck step gives and answers lookups on it. Loads and OP=NEW flags stand on
 * their own, while the model changes sit in separate vectors tied together by position, so the
 * order of calls matters: an entry's type goes in before its contact pairs, and its ids go in with
 * one call per element-kind entry. FindElementChange walks those vectors to an entry position, and
 * ModelChangeTextAt takes that position, giving an empty text for -1.
 */
#include "reader/history/abrStep.h"

#include <algorithm>
#include <utility>

namespace PelmorOrvia {
namespace {

// The slot of a kind among the OP=NEW flags, or -1.
int OpNewSlot(int kind) {
    for (std::size_t slot = 0; slot < abrStep::kOpNewKinds.size(); ++slot) {
        if (abrStep::kOpNewKinds[slot] == kind) {
            return static_cast<int>(slot);
        }
    }
    return -1;
}

}  // namespace

void abrStep::AddLoadBC(abrLoadBC&& block) {
    loads_.push_back(std::move(block));
}

const abrLoadBC* abrStep::LoadBCAt(int index) const {
    return index >= 0 && index < LoadBCCount() ? &loads_[static_cast<std::size_t>(index)] : nullptr;
}

void abrStep::SetLoadOption(int kind, int value) {
    const int slot = OpNewSlot(kind);
    if (slot >= 0) {
        opNew_[static_cast<std::size_t>(slot)] = value != 0 ? 1 : 0;
    }
}

int abrStep::LoadOption(int kind) const {
    const int slot = OpNewSlot(kind);
    return slot >= 0 ? opNew_[static_cast<std::size_t>(slot)] : 0;
}

int abrStep::LastModelChangeType() const {
    return modelChangeTypes_.empty() ? 0 : modelChangeTypes_.back();
}

void abrStep::AddModelChangeContactPair(std::string first, std::string second) {
    contactPairs_.push_back(std::move(first));
    contactPairs_.push_back(std::move(second));
    // The pair belongs to the type added last: with types {0, 1} this records 1. With no type
    // added yet it records -1.
    contactPairEntries_.push_back(static_cast<int>(modelChangeTypes_.size()) - 1);
}

void abrStep::AddModelChangeIds(const std::vector<int>& ids, const std::vector<int>& lines) {
    modelChangeIds_.insert(modelChangeIds_.end(), ids.begin(), ids.end());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        modelChangeIdLines_.push_back(i < lines.size() ? lines[i] : 0);
    }
    // An empty list still adds a count of 0, so later counts stay matched to their type-0 entries.
    modelChangeIdCounts_.push_back(static_cast<int>(ids.size()));
}

int abrStep::FindElementChange(bool remove, const std::vector<int>& sortedIds) const {
    std::size_t offset = 0;
    std::size_t countIndex = 0;
    std::vector<int> candidate;
    for (std::size_t entry = 0; entry < modelChangeTypes_.size(); ++entry) {
        // With types {0, 1, 0} and counts {2, 3}, entry 1 is skipped and moves nothing, so entry 2
        // takes the count 3 and the ids at 2 to 4.
        if (modelChangeTypes_[entry] == 1 || countIndex >= modelChangeIdCounts_.size()) {
            continue;
        }
        // AddModelChangeIds keeps the counts summing to the ids; the bound holds regardless.
        const auto count = static_cast<std::size_t>(modelChangeIdCounts_[countIndex]);
        const std::size_t end = std::min(offset + count, modelChangeIds_.size());
        const bool wanted = entry < removeBits_.size() && removeBits_[entry] == remove;
        if (wanted && end - offset == sortedIds.size()) {
            // Sorting a copy keeps the stored ids parallel to their lines. sortedIds must arrive
            // in ascending order, or the same ids fail to match.
            candidate.assign(modelChangeIds_.begin() + static_cast<std::ptrdiff_t>(offset),
                             modelChangeIds_.begin() + static_cast<std::ptrdiff_t>(end));
            std::sort(candidate.begin(), candidate.end());
            if (candidate == sortedIds) {
                return static_cast<int>(entry);
            }
        }
        offset = end;
        ++countIndex;
    }
    return -1;
}

std::string abrStep::ModelChangeTextAt(int position) const {
    return position >= 0 && static_cast<std::size_t>(position) < modelChangeTexts_.size()
               ? modelChangeTexts_[static_cast<std::size_t>(position)]
               : std::string();
}

// These vectors refer to one another by position, so they are emptied together; loads, parameters
// and output requests stay.
void abrStep::ClearModelChanges() {
    contactPairs_.clear();
    contactPairEntries_.clear();
    modelChangeIds_.clear();
    modelChangeIdCounts_.clear();
    modelChangeIdLines_.clear();
    removeBits_.clear();
    modelChangeTexts_.clear();
    hasModelChange_ = 0;
    modelChangeTypes_.clear();
}

}  // namespace PelmorOrvia
