#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "reader/interactions/abrInteraction.h"

namespace PelmorOrvia {

// The contact pairs and the surface interactions of the parsed deck, each with the record
// being read.
//
// Contact pairs are addressed by position: PairAt (n), 1-based; out of range an empty pair
// named "InValid" (valid stays 1). AddPair stores the current pair; the next *CONTACT PAIR
// starts with its name (and current property) but no surfaces and no properties.
//
// Surface interactions are addressed by name. A *SURFACE INTERACTION has no end of its own:
// each following *FRICTION and *SURFACE BEHAVIOR line ends with AddInteraction, which appends
// the current interaction's properties, in order, to the stored interaction of the same name,
// or stores the interaction when there is none; then the current interaction keeps its name
// and loses its properties. So every name is stored once, holding the properties of all its
// lines in reading order. FindInteraction (name) gives the interaction of exactly that name
// (case counts), or an empty one named "InValid" with valid 0; a name -> position index kept
// beside the list answers.
class abrInteractionList {
  public:
    abrInteractionList();

    abrInteraction& CurrentPair() { return currentPair_; }
    abrInteraction& CurrentInteraction() { return currentInteraction_; }

    void AddPairInt(const std::string& name, int value) { currentPair_.AddInt(name, value); }
    void AddPairReal(const std::string& name, double value) { currentPair_.AddReal(name, value); }
    void AddPairText(const std::string& name, const std::string& value) {
        currentPair_.AddText(name, value);
    }
    void AddInteractionInt(const std::string& name, int value) {
        currentInteraction_.AddInt(name, value);
    }
    void AddInteractionReal(const std::string& name, double value) {
        currentInteraction_.AddReal(name, value);
    }
    void AddInteractionText(const std::string& name, const std::string& value) {
        currentInteraction_.AddText(name, value);
    }

    void AddPair();
    void AddInteraction();
    // Leaves out the current interaction's properties, as AddInteraction would after storing them.
    void DropInteractionBlock() { currentInteraction_ = currentInteraction_.NextBlock(); }
    // Drops the stored contact pairs and surface interactions; the current records stay.
    void Clear();

    int PairCount() const { return static_cast<int>(pairs_.size()); }
    const abrInteraction& PairAt(int n) const;
    int InteractionCount() const { return static_cast<int>(interactions_.size()); }
    const std::vector<abrInteraction>& Interactions() const { return interactions_; }
    const abrInteraction& FindInteraction(const std::string& name) const;

  private:
    abrInteraction currentPair_;
    abrInteraction currentInteraction_;
    std::vector<abrInteraction> pairs_;
    std::vector<abrInteraction> interactions_;
    std::unordered_map<std::string, int> interactionIndex_;
    abrInteraction invalidPair_;
    abrInteraction invalidInteraction_;
};

}  // namespace PelmorOrvia
