#pragma once

namespace PelmorOrvia {

class NodeManager;

// A cursor over the node manager's global node order, over all collectors or over the nodes of
// one collector. Its position stays valid until the next NodeManager::Add or NodeManager::Sort.
class NodeIterator {
  public:
    // At the first node of the collector (of all nodes for -1; at the end when the collector has
    // none), then, when 0 < start < the number of nodes, start nodes further on in the global
    // order whatever their collector.
    NodeIterator(NodeManager* manager, int collectorIndex, int start);
    // At a position of the global order, over all collectors.
    NodeIterator(NodeManager* manager, int position);

    // Back to the first node of the collector, or the first node.
    void Rewind();
    // On to the next node of the collector, or the next node; at the end it stays there.
    void Next();
    NodeIterator& operator++() {
        Next();
        return *this;
    }
    bool Done() const;

    int GetId() const;
    // The node's coordinates in the manager's primary option.
    void GetCoordinates(double coordinates[3]) const;
    // Whether the node's collector holds its coordinates (else GetCoordinates asks the host).
    bool HoldsCoordinates() const;
    // The node's labels, the collector's defaults where the node has none of its own.
    int GetReferenceCsysId() const;
    int GetDisplacementCsysId() const;

    int GetPosition() const { return position; }

  private:
    // The first position at or after from that belongs to the collector, or the end.
    int Seek(int from) const;

    NodeManager* manager;
    int collectorIndex;
    int position = 0;
};

}  // namespace PelmorOrvia
