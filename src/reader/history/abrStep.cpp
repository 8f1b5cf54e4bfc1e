#include "reader/history/abrStep.h"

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
}

void abrStep::AddModelChangeIds(const std::vector<int>& ids) {
    modelChangeIds_.insert(modelChangeIds_.end(), ids.begin(), ids.end());
    modelChangeIdCounts_.push_back(static_cast<int>(ids.size()));
}

void abrStep::ClearModelChanges() {
    contactPairs_.clear();
    modelChangeIds_.clear();
    modelChangeIdCounts_.clear();
    removeBits_.clear();
    modelChangeTexts_.clear();
    hasModelChange_ = 0;
    modelChangeTypes_.clear();
}

}  // namespace PelmorOrvia
