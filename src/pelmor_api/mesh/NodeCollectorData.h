#pragma once

#include <utility>
#include <vector>

#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/mesh/RefCSOption.h"

namespace PelmorOrvia {

class NodeManager;

// One node of a collector: its id and the labels of its reference and displacement coordinate
// systems (-1 for the collector's default).
struct NodeEntry {
    int id = 0;
    int referenceCsys = -1;
    int displacementCsys = -1;
};

// A run of nodes that share their default coordinate systems (nodes loaded from the host) or
// their attribute list (nodes the importer adds). A collector either holds its nodes' coordinates
// itself (caching, in the manager's primary option and, when given, its alternate option) or asks
// the manager, and through it the host, for them on every read. A collector that holds
// coordinates keeps them for all its nodes.
//
// Storage. Ids are held as runs of consecutive ids and the system labels as runs of equal labels,
// so a collector of a million nodes numbered one after the other in one system costs a few
// bytes, not twelve a node; a node is read back by bisection of the runs (the run of the last
// read first, so walks read it at once).
//
// Lasting coordinates. Coordinates its caller keeps in place for as long as the collector is read
// (the parsed deck's nodes, say) are not copied: the collector reads them where they are, in
// spans of nodes whose coordinates lie one after the other, a new span wherever the next node's
// lie elsewhere (the next block of the deck). A node added with coordinates of its own makes the
// collector copy them. Their keeper may let them go once they are read for the last time (the
// send, LetGoOfLastingBefore): the collector reads none of those afterwards.
class NodeCollectorData {
  public:
    NodeCollectorData(NodeManager* manager, int defaultDisplacementCsys, int defaultReferenceCsys,
                      const Attributes& attributes, bool cached);

    // Records the expected node count and reserves room for it (and for the coordinates when
    // caching).
    void Reserve(int count);

    // Appends a node without coordinates; answers its index. A caching collector throws the plain
    // text "Exception: invalid call to AddNode, coords required".
    int AddNode(int id, int displacementCsys, int referenceCsys);
    // Appends a node with its coordinates and makes the collector caching; a collector that did
    // not cache yet first fetches the coordinates of the nodes it holds from the manager.
    int AddNode(int id, double x, double y, double z, int displacementCsys, int referenceCsys);
    // The same for three coordinates that stay where they are, unchanged, while the collector
    // is read.
    int AddLastingNode(int id, const double* xyz, int displacementCsys, int referenceCsys);
    // Makes the collector caching: a collector that did not cache yet fetches the coordinates
    // of the nodes it holds from the manager, once.
    void CacheCoordinates();
    // Keeps the coordinates the host gave for the node just added by AddNode(id, ...) as it walked
    // its nodes (in the host's units until ConvertWalkedCoordinates), so the manager need not ask
    // the host for them again (NodeManager::GetCoordinatesOf). The collector stays as it is
    // otherwise: not caching, its reads still go through the manager.
    void KeepWalkedCoordinates(const double xyz[3]);
    // Converts the kept walked coordinates to the module's units, once the walk is over.
    void ConvertWalkedCoordinates();
    // The walked coordinates of the node at the index, or null when none were kept for it.
    const double* WalkedCoordinates(int nodeIndex) const {
        const auto offset = 3 * static_cast<std::size_t>(nodeIndex);
        return nodeIndex >= 0 && offset + 3 <= walkedCoordinates.size()
                   ? walkedCoordinates.data() + offset
                   : nullptr;
    }
    // Whether the coordinates are read in place (AddLastingNode).
    bool ReadsLastingCoordinates() const { return !lasting.empty(); }
    // The spans of lasting coordinates in node order: where each lies and the index one past its
    // last node.
    std::vector<std::pair<const double*, int>> LastingSpans() const;
    // The lasting coordinates of the nodes before the index are let go (their keeper frees them):
    // reading one of them afterwards is an invariant failure.
    void LetGoOfLastingBefore(int nodeIndex);
    // The same with alternate coordinates. A collector that holds nodes without coordinates
    // throws Exception "Invalid usage of NodeCollectorData::AddNode using alternate coords".
    int AddNode(int id, double x, double y, double z, double alternateX, double alternateY,
                double alternateZ, int displacementCsys, int referenceCsys);

    // The three coordinates of the node at the index in the option. A caching collector answers
    // from its lists and throws Exception "Cached coordinates cannot be retrieved in requested
    // RefCSOption" for an option it does not hold; any other collector asks the manager, and its
    // answer stays valid until the next such call on this collector.
    const double* GetCoordinates(int nodeIndex, RefCSOption option);

    // The node's labels with -1 replaced by the collector's defaults; true when both are the
    // defaults. An index outside the list is an invariant failure.
    bool GetCsys(int nodeIndex, int& displacementCsys, int& referenceCsys) const;
    void GetDefaultCsys(int& displacementCsys, int& referenceCsys) const;

    // Rejects ids outside the lowest and highest id added without scanning.
    bool HasNode(int id) const;
    const Attributes& GetAttributes() const { return attributes; }

    int NumNodes() const { return count; }
    // The node at the index; an index outside the list is an invariant failure.
    NodeEntry GetNode(int nodeIndex) const;
    // The id of the node at the index; an index outside the list is an invariant failure.
    int IdOf(int nodeIndex) const;
    bool IsCached() const { return cached; }

  private:
    int Append(int id, int displacementCsys, int referenceCsys);
    // Copies lasting coordinates read in place into the collector's own list.
    void CopyLastingCoordinates();
    // The coordinates of the nodes held, from the manager, as the collector's own list.
    void FetchCoordinates();
    void CheckIndex(int nodeIndex) const;

    // Ids first, first + 1, ... from the node at start up to the next run's start.
    struct IdRun {
        int first = 0;
        int start = 0;
    };
    // The labels given (-1 for the default) of the nodes from start up to the next run's start.
    struct CsysRun {
        int start = 0;
        int referenceCsys = -1;
        int displacementCsys = -1;
    };
    // The coordinates of the nodes from start up to the next span's start, three to a node.
    struct LastingSpan {
        const double* xyz = nullptr;
        int start = 0;
    };

    // The run (by position in its list) that holds the node at the index.
    std::size_t IdRunOf(int nodeIndex) const;
    std::size_t SpanOf(int nodeIndex) const;
    int IdRunEnd(std::size_t run) const {
        return run + 1 < idRuns.size() ? idRuns[run + 1].start : count;
    }

    Attributes attributes;
    std::vector<IdRun> idRuns;
    std::vector<CsysRun> csysRuns;
    int count = 0;
    mutable std::size_t lastIdRun = 0;
    std::vector<double> coordinates;
    std::vector<double> alternateCoordinates;
    // The host's coordinates of the nodes from the first on, kept as its walk gave them.
    std::vector<double> walkedCoordinates;
    // The coordinates of every node, read in place: spans in node order.
    std::vector<LastingSpan> lasting;
    mutable std::size_t lastSpan = 0;
    // The nodes before this one have had their lasting coordinates let go.
    int letGoBefore = 0;
    int expectedCount = 0;
    bool cached = false;
    double scratch[3] = {0.0, 0.0, 0.0};
    NodeManager* manager = nullptr;
    int defaultDisplacementCsys = 0;
    int defaultReferenceCsys = 0;
    int minId = -1;
    int maxId = -1;
};

}  // namespace PelmorOrvia
