#pragma once

#include <string>
#include <vector>

#include "reader/model/abrNode.h"
#include "reader/records/abrBlock.h"
#include "reader/records/abrNodeBlockData.h"

namespace PelmorOrvia {

// One *NODE, *NGEN, *NFILL, *NCOPY or *NMAP block: the keyword line's parameters, the nodes in
// ascending id order with distinct ids, the numbers of *NCOPY and *NMAP data lines (Data) and
// the system number (0, or the 1-based position of the stored *SYSTEM its coordinates were
// given in).
//
// Nodes: AddNode appends; a block read in ascending order stays sorted as it goes. Otherwise
// the nodes are stable-sorted by id before the next read, and of nodes with the same id the
// one added first stays, the others are dropped without a message.
//
// Clear empties parameters, nodes and data but keeps the system number: the next block
// inherits it unless its own end sets it again.
class abrNodeBlock : public abrBlock {
  public:
    void AddNode(abrNode node);
    int NodeCount() const { return static_cast<int>(Nodes().size()); }
    const std::vector<abrNode>& Nodes() const;
    // The node at a 0-based position; the caller keeps the position in range.
    const abrNode& NodeAt(int i) const { return Nodes()[static_cast<std::size_t>(i)]; }
    abrNode& NodeAt(int i);

    // The NSET parameter's text; false (and an empty text) when the block has none.
    bool GetNset(std::string& out) const;

    abrNodeBlockData& Data() { return data_; }
    const abrNodeBlockData& Data() const { return data_; }

    int SystemNumber() const { return systemNumber_; }
    void SetSystemNumber(int number) { systemNumber_ = number; }

    void Clear();

  private:
    void SortNodes() const;

    mutable std::vector<abrNode> nodes_;
    mutable bool sorted_ = true;
    abrNodeBlockData data_;
    int systemNumber_ = 0;
};

}  // namespace PelmorOrvia
