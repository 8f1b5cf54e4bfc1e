#pragma once

#include <cstdint>
#include <vector>

namespace PelmorOrvia {

// One *KINEMATIC COUPLING block: the reference node and three entries per data line (node,
// first degree of freedom, last degree of freedom), side by side.
class abrKinematicCoupling {
  public:
    int ReferenceNode() const { return referenceNode_; }
    void SetReferenceNode(int node) { referenceNode_ = node; }
    void AddEntry(int node, int firstDof, int lastDof) {
        entries_.insert(entries_.end(), {node, firstDof, lastDof});
    }
    const std::vector<std::int32_t>& Entries() const { return entries_; }
    int EntryCount() const { return static_cast<int>(entries_.size() / 3); }
    void ClearEntries() { entries_.clear(); }

  private:
    std::int32_t referenceNode_ = 0;
    std::vector<std::int32_t> entries_;
};

}  // namespace PelmorOrvia
