#pragma once

#include <memory>
#include <vector>

#include "pelmor_api/base/FirstPositionIndex.h"
#include "pelmor_api/mesh/NodeCollectorData.h"
#include "pelmor_api/mesh/NodeIterator.h"
#include "pelmor_api/mesh/RefCSOption.h"

namespace Pelmor {
class Logger;
}  // namespace Pelmor

namespace Tarvik {
namespace Caeapi {
class ICsys;
class IMeshManager;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

class Attributes;
class CsysManager;
struct ImportOffsets;

// A node's place in the manager: its collector and its index in that collector.
struct NodePosition {
    int collector = 0;
    int node = 0;
};

// The manager's global order of nodes, held as runs: a run covers the positions from start up to
// the next run's start, which hold the nodes node, node + 1, ... of one collector. The nodes of
// a collector added one after the other (the usual case) are one run, not eight bytes a node.
// Entries are read by value.
class NodeSequence {
  public:
    std::size_t size() const { return size_; }
    void reserve(std::size_t) {}
    void push_back(NodePosition entry) {
        const bool follows = !runs_.empty() && runs_.back().entry.collector == entry.collector &&
                             static_cast<long long>(runs_.back().entry.node) +
                                     static_cast<long long>(size_ - runs_.back().start) ==
                                 entry.node;
        if (!follows) {
            runs_.push_back({entry, size_});
        }
        ++size_;
    }
    NodePosition operator[](std::size_t position) const {
        std::size_t at = last_;
        if (at >= runs_.size() || position < runs_[at].start || position >= End(at)) {
            std::size_t low = 0;
            std::size_t high = runs_.size();
            while (high - low > 1) {
                const std::size_t middle = low + (high - low) / 2;
                (runs_[middle].start <= position ? low : high) = middle;
            }
            at = low;
            last_ = at;
        }
        const Run& run = runs_[at];
        return {run.entry.collector, run.entry.node + static_cast<int>(position - run.start)};
    }

  private:
    struct Run {
        NodePosition entry;
        std::size_t start = 0;
    };
    std::size_t End(std::size_t run) const {
        return run + 1 < runs_.size() ? runs_[run + 1].start : size_;
    }

    std::vector<Run> runs_;
    std::size_t size_ = 0;
    mutable std::size_t last_ = 0;
};

// The nodes of the model, held in collectors: runs of nodes loaded from the host that share their
// coordinate systems, or nodes the importer added grouped by attribute list. A global sequence
// keeps every node in the order added, and can be sorted by id once. Ids may repeat; a lookup
// answers the first in sequence order (an index of first positions, built on the first lookup,
// until the sequence is sorted; a binary search after). Collectors point back at their manager, so
// a manager is neither copied nor moved.
class NodeManager {
  public:
    NodeManager(RefCSOption primaryOption, RefCSOption alternateOption);
    // Writes its trace lines to the logger set by SetLogger, if any.
    ~NodeManager();
    NodeManager(const NodeManager&) = delete;
    NodeManager& operator=(const NodeManager&) = delete;

    void SetCsysManager(CsysManager* manager) { csysManager = manager; }
    void SetLogger(Pelmor::Logger* newLogger) { logger = newLogger; }
    void SetPrimaryOption(RefCSOption option) { primaryOption = option; }
    RefCSOption GetPrimaryOption() const { return primaryOption; }
    RefCSOption GetAlternateOption() const { return alternateOption; }
    // True when only a list of ids was loaded from the host.
    bool IsSubset() const { return subset; }
    int MaxNodeId() const { return maxNodeId; }

    int NumCollectors() const { return static_cast<int>(collectors.size()); }
    // The collector at the index; an index outside the list is an invariant failure.
    NodeCollectorData& GetCollector(int index);
    // The number of nodes in the global sequence.
    int NumNodes() const { return static_cast<int>(sequence.size()); }

    // Loads the nodes of the host's node collectors, all of them or, with ids (ascending, without
    // repeats), only those, and then sorts the sequence. Every node record that brings a
    // coordinate-system handle starts a new collector; the systems are found in the CsysManager
    // and marked used. Loaded collectors never hold coordinates. -1 for an empty handle, else 0.
    int InitializeFromORVIA(std::shared_ptr<const Tarvik::Caeapi::IMeshManager> hostMesh,
                            Pelmor::Logger* traceLogger, const std::vector<int>* ids = nullptr);

    // A cursor at the node, over all collectors. A negative id is an invariant failure; an id the
    // manager does not hold throws Exception "Invalid node id" with the id.
    NodeIterator Find(int id);
    bool HasNode(int id) const;
    // Sorts the sequence by ascending id (equal ids in no defined order), once.
    void Sort();

    // The node's coordinates in the option. With a host, asked from the host each time (mode 1
    // for option 2), unless the option is the primary one, CacheCoordinates was called and the
    // node's collector keeps coordinates; a refused query zeroes the output and throws Exception
    // "Invalid node id top retrieve coordinates" with the id. Lengths are converted; the angles of
    // a cylindrical or spherical reference system are not, and come in degrees where the options
    // ask for them. Without a host, the coordinates the node's collector holds.
    void GetCoordinatesAs(int id, double coordinates[3], RefCSOption option);
    // The same in the primary option.
    void GetCoordinates(int id, double coordinates[3]);
    // Has every collector keep its nodes' coordinates in the primary option, each node asked
    // from the host once, for work that reads the same nodes many times.
    void CacheCoordinates();
    // The coordinates of count nodes in the primary option, three to a node (GetCoordinates of
    // each). Global coordinates, and nodes whose reference system is the absolute one
    // (absoluteReference), are asked from the host many at a time; a piece the host does not
    // answer whole is asked node by node.
    void GetCoordinatesOf(const int* ids, std::size_t count, bool absoluteReference,
                          double* coordinates);

    // Adds a node the module made, with its coordinates and, when given (three values), its
    // alternate coordinates, to the first collector of the same attribute list, or to a new one
    // (default labels 0). With check set, an id already held throws Exception "Duplicate node id"
    // with the id and changes nothing.
    void Add(int id, const double coordinates[3], const double* alternateCoordinates,
             const Attributes& attributes, int referenceCsys, int displacementCsys, bool check);
    void Add(int id, const double coordinates[3], const Attributes& attributes, int referenceCsys,
             int displacementCsys, bool check);
    // Both labels -1: the collector's defaults.
    void Add(int id, const double coordinates[3], const Attributes& attributes, bool check);
    // The same (without the duplicate check) for coordinates that stay where they are,
    // unchanged, while the manager is read, so that a collector may read them in place
    // (NodeCollectorData::AddLastingNode).
    void AddLasting(int id, const double* coordinates, const Attributes& attributes,
                    int referenceCsys, int displacementCsys);
    // Whether a collector reads coordinates in place (AddLasting).
    bool ReadsLastingCoordinates() const;
    // Takes over storage that lasting coordinates lie in, so that they last as long as the
    // manager; moving a vector leaves its values where they are.
    void KeepLastingCoordinates(std::vector<std::vector<double>> storage);
    // Has SendToORVIA let go of the storage KeepLastingCoordinates took, piece by piece, as soon
    // as every node whose coordinates lie in a piece is sent, so that the deck's coordinates and
    // the host's copy of them are never both held whole. For a caller that reads no coordinate
    // of the manager after the send (the import); reading one afterwards is an invariant
    // failure.
    void LetGoOfLastingOnSend() { letGoOnSend = true; }
    // Room for count more nodes added through Add, taken once before they are added: the
    // manager's list now, the collector Add makes next when it is made.
    void ReserveForAdd(int count);

    // Creates every node (but those of id -1) in the host's editable node collector, labelled id
    // plus the node offset, in global coordinates converted as lengths, with the collector's
    // default systems set first. -1 for an empty handle or at the first node the host refuses,
    // else 0.
    int SendToORVIA(const std::shared_ptr<Tarvik::Caeapi::IMeshManager>& hostMesh,
                    const ImportOffsets& offsets);
    // True when the last SendToORVIA created every node the manager holds (no collector passed
    // over for want of a host collector) and the manager holds this id above 0: the host has it
    // under the id plus the node offset, unasked.
    bool SentToHost(int id) const { return sentWhole && id > 0 && HasNode(id); }

    // Asks the host to highlight the node; nothing happens without a host.
    void HighlightNode(int id) const;

  private:
    friend class NodeIterator;

    int IdAt(int position) const;
    // The position of the first node of the id, or the size of the sequence when none has it.
    int PositionOf(int id) const;
    // Add, with the coordinates lasting or not.
    void Insert(int id, const double coordinates[3], const double* alternateCoordinates,
                const Attributes& attributes, int referenceCsys, int displacementCsys, bool check,
                bool lasting);
    // A piece of lasting storage SendToORVIA lets go of once the collector's nodes before end
    // are sent.
    struct LastingRelease {
        int collector = 0;
        int end = 0;
        std::size_t piece = 0;
    };
    // The pieces of lasting storage in the order the send lets go of them (letGoOnSend).
    std::vector<LastingRelease> LastingReleases() const;
    // The host system of a label of the CsysManager (null when it has none).
    Tarvik::Caeapi::ICsys* HostSystem(int label) const;
    // The coordinates the host walk gave count nodes (InitializeFromORVIA keeps those of nodes
    // in the absolute system); false when one of the nodes has none.
    bool WalkedCoordinatesOf(const int* ids, std::size_t count, double* coordinates);

    std::vector<NodeCollectorData> collectors;
    NodeSequence sequence;
    // Storage handed over for coordinates collectors read in place.
    std::vector<std::vector<double>> lastingStorage;
    bool letGoOnSend = false;
    bool sorted = false;
    // Whether CacheCoordinates made the collectors keep their coordinates.
    bool coordinatesKept = false;
    // The first position of each id (PositionOf).
    FirstPositionIndex unsortedIndex;
    int maxNodeId = 0;
    // What ReserveForAdd asked of the collector Add makes next.
    int reservedForAdd = 0;
    bool sentWhole = false;
    bool subset = false;
    RefCSOption primaryOption;
    RefCSOption alternateOption;
    std::shared_ptr<const Tarvik::Caeapi::IMeshManager> host;
    CsysManager* csysManager = nullptr;
    Pelmor::Logger* logger = nullptr;
};

}  // namespace PelmorOrvia
