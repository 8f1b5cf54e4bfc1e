/*
 * Moves finished contact pairs and surface interactions from their current records into the stored
 * lists. Pairs are simply appended, while interactions are merged by name through an index that
 * must stay in step with the list. Failed look-ups answer with the two invalid records named here
 * once.
 */
#include "reader/interactions/abrInteractionList.h"

#include <utility>

namespace PelmorOrvia {

abrInteractionList::abrInteractionList() {
    invalidPair_.SetName(abrInteraction::kInvalidName);
    invalidInteraction_.SetName(abrInteraction::kInvalidName);
    invalidInteraction_.SetValid(0);
}

void abrInteractionList::AddPair() {
    // Made before the move, after which the current pair's contents can no longer be relied on.
    abrInteraction next = currentPair_.NextBlock();
    pairs_.push_back(std::move(currentPair_));
    currentPair_ = std::move(next);
}

void abrInteractionList::AddInteraction() {
    const auto stored = interactionIndex_.find(currentInteraction_.Name());
    abrInteraction next = currentInteraction_.NextBlock();
    if (stored != interactionIndex_.end()) {
        interactions_[static_cast<std::size_t>(stored->second)].AppendProperties(
            currentInteraction_.Properties());
    } else {
        // The name is copied as the key before the record is moved away, and InteractionCount()
        // before the push_back is the new 0-based position.
        interactionIndex_.emplace(currentInteraction_.Name(), InteractionCount());
        interactions_.push_back(std::move(currentInteraction_));
    }
    currentInteraction_ = std::move(next);
}

void abrInteractionList::Clear() {
    pairs_.clear();
    interactions_.clear();
    // Left filled, the index would send AddInteraction to positions that the emptied list no
    // longer has.
    interactionIndex_.clear();
}

const abrInteraction& abrInteractionList::PairAt(int n) const {
    return n >= 1 && n <= PairCount() ? pairs_[static_cast<std::size_t>(n - 1)] : invalidPair_;
}

const abrInteraction& abrInteractionList::FindInteraction(const std::string& name) const {
    const auto found = interactionIndex_.find(name);
    return found != interactionIndex_.end() ? interactions_[static_cast<std::size_t>(found->second)]
                                            : invalidInteraction_;
}

}  // namespace PelmorOrvia
