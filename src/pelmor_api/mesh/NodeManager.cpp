/*
 * Keeps mesh nodes in collectors and their global order in a sequence of (collector, node) pairs.
 * Nodes enter by a walk over the host's collectors or one at a time through Insert, and both ways
 * append to the sequence and keep maxNodeId and the sorted flag in step. Lookups turn an id into a
 * sequence position first; coordinates then come from the collectors or, when these do not hold
 * them, from the host. Sending walks the collectors in order and can free lasting coordinate
 * storage on the way. A coordinate-system manager must be bound before host systems are resolved
 * or nodes are sent.
 */
#include "pelmor_api/mesh/NodeManager.h"

#include <algorithm>
#include <any>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include "caeapi/ICsys.h"
#include "caeapi/IMeshManager.h"
#include "caeapi/INodeCollector.h"
#include "caeapi/NodeRecord.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/FormatToBuffer.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/IdSet.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/base/Platform.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/csys/Csys.h"
#include "pelmor_api/csys/CsysManager.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/logging/Logger.h"
#include "pelmor_api/logging/TraceLine.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/units/UnitsConverter.h"

namespace PelmorOrvia {

namespace {

using Tarvik::Caeapi::ICsys;
using Tarvik::Caeapi::INodeCollector;
using Tarvik::Caeapi::NodeRecord;

// Turns host angles given in radians into degrees: 0.5 becomes about 28.648.
constexpr double kDegreesPerRadian = 57.29577951308232;

// The systems a node record hands out, owned from here on; the record is left without them.
struct RecordSystems {
    std::shared_ptr<ICsys> displacement;
    std::shared_ptr<ICsys> reference;
};

RecordSystems TakeSystems(NodeRecord& record) {
    RecordSystems systems;
    systems.displacement.reset(record.displacementCsys);
    // One object may fill both fields. Sharing the first pointer's ownership keeps it from being
    // deleted twice, which two separate resets would do.
    if (record.referenceCsys == record.displacementCsys) {
        systems.reference = systems.displacement;
    } else {
        systems.reference.reset(record.referenceCsys);
    }
    record.displacementCsys = nullptr;
    record.referenceCsys = nullptr;
    return systems;
}

// True when KESTI_TRANSLATOR_DEBUG of the process environment asks for the detail trace.
bool DetailTraceOn() {
    // A variable that is not set yields null, which strstr must not be given. DETAIL may stand
    // anywhere in the value, in capitals.
    const char* debug = std::getenv("KESTI_TRANSLATOR_DEBUG");
    return debug != nullptr && std::strstr(debug, "DETAIL") != nullptr;
}

}  // namespace

NodeManager::NodeManager(RefCSOption primaryOption, RefCSOption alternateOption)
    : primaryOption(primaryOption), alternateOption(alternateOption) {}

NodeManager::~NodeManager() {
    TraceLine(logger, "NodeManager::destructor begins\n");
    // Swapping with an empty vector destroys the collectors and frees their memory at this
    // statement, so they are gone before the sequence and before the manager lets go of the host.
    std::vector<NodeCollectorData>().swap(collectors);
    TraceLine(logger, "NodeManager::destructor, NodeCollectors emptied\n");
    sequence = NodeSequence();
    TraceLine(logger, "NodeManager::destructor, sorting sequence emptied\n");
    host.reset();
    TraceLine(logger, "NodeManager::destructor ends\n");
}

NodeCollectorData& NodeManager::GetCollector(int index) {
    Pelmor::CheckInvariant(index >= 0 && static_cast<std::size_t>(index) < collectors.size(),
                           "collector index inside the manager");
    // The reference points into the vector, so a collector added later can leave it dangling.
    return collectors[static_cast<std::size_t>(index)];
}

// Works in two passes: the first gathers the host's collectors and their counts to reserve room,
// the second walks their nodes. One host collector may become several here, since a new one begins
// wherever a node brings a system handle. With ids given, other nodes are walked but not kept. The
// result is -1 for a null host and 0 otherwise; a walk that breaks off is noted as a read refusal
// and loading goes on with the next collector.
int NodeManager::InitializeFromORVIA(std::shared_ptr<const Tarvik::Caeapi::IMeshManager> hostMesh,
                                     Pelmor::Logger* traceLogger, const std::vector<int>* ids) {
    bool detail = false;
    if (traceLogger != nullptr) {
        traceLogger->Log(0, CurrentTimeString());
        traceLogger->Log(0, "NodeManager getting nodes from ORVIA\n");
        detail = DetailTraceOn();
    }
    // Tested after the trace lines, so the attempt is logged even without a host; no member has
    // changed yet.
    if (hostMesh == nullptr) {
        return -1;
    }
    host = std::move(hostMesh);
    subset = ids != nullptr;
    // Membership is asked once per walked node. Without ids the set stays empty and is not asked,
    // because add tests ids first.
    const IdSet wanted = ids != nullptr ? IdSet(*ids) : IdSet();

    struct HostCollector {
        int index = 0;
        std::shared_ptr<INodeCollector> collector;
        int count = 0;
    };
    std::vector<HostCollector> hostCollectors;
    long long total = 0;
    const int numCollectors = HostCount::Read(host->GetNumNodeCollectors(),
                                              "the number of node collectors", kMostHostItems)
                                  .Value();
    HostListWalk walk;
    for (int i = 0; i < numCollectors; ++i) {
        std::shared_ptr<INodeCollector> collector =
            ReadHostObject(host->GetNodeCollector(i), [i] {
                return "node collector " + std::to_string(i + 1);
            }).Take();
        if (collector == nullptr) {
            // A null collector either ends the list or is a gap to step over. The walk object
            // decides, which is why it is told below of each collector that was found.
            if (walk.EndsAtNull()) {
                break;
            }
            continue;
        }
        walk.Held();
        const int count =
            HostCount::Read(collector->GetNumNodes(),
                            "the number of nodes of node collector " + std::to_string(i + 1),
                            kMostHostItems)
                .Value();
        hostCollectors.push_back({i, collector, count});
        // Summed as long long so that many int counts cannot overflow; a negative count adds
        // nothing.
        total += std::max(count, 0);
    }
    const long long count = ids != nullptr ? static_cast<long long>(ids->size()) : total;
    if (count > 0) {
        sequence.reserve(sequence.size() + RoomAhead(count));
        if (traceLogger != nullptr) {
            char line[128];
            Pelmor::FormatToBuffer(line, sizeof line,
                                   "%s NodeManager: allocated space for %d nodes\n",
                                   CurrentTimeString().c_str(), static_cast<int>(count));
            traceLogger->Log(0, line);
        }
    }

    // The system labels of a record's handles; a missing handle keeps the label given.
    auto resolve = [this](const std::shared_ptr<ICsys>& system, int current) {
        // Returning before the invariant lets nodes without system handles load with no
        // coordinate-system manager bound.
        if (system == nullptr) {
            return current;
        }
        Pelmor::CheckInvariant(csysManager != nullptr,
                               "node manager bound to a coordinate-system manager");
        return csysManager->Find(system, true)->GetLabel();
    };

    for (const HostCollector& hostCollector : hostCollectors) {
        if (detail) {
            char line[128];
            Pelmor::FormatToBuffer(
                line, sizeof line, "%s: Loading node collector %d with %d nodes\n",
                CurrentTimeString().c_str(), hostCollector.index, hostCollector.count);
            traceLogger->Log(0, line);
        }

        // A walk ends after as many nodes as the collector counts; one that ends before, or on
        // a refusal code, leaves the nodes after it missing.
        int walked = 0;
        auto walkEnded = [&](int answer) {
            // With a count of 10, an end after 7 nodes is noted and an end after 10 is not, unless
            // the answer is negative. A negative count switches the shortfall test off.
            if (answer < 0 || (hostCollector.count >= 0 && walked < hostCollector.count)) {
                NoteReadRefusal("the nodes of node collector " +
                                std::to_string(hostCollector.index + 1));
            }
        };
        NodeRecord record;
        int answer = hostCollector.collector->GetFirstNode(record);
        // Taken before the answer is tested, so that handles filled in by a refused call are
        // released too.
        RecordSystems systems = TakeSystems(record);
        if (answer != 1) {
            walkEnded(answer);
            continue;
        }
        ++walked;
        int displacement = resolve(systems.displacement, 0);
        int reference = resolve(systems.reference, 0);
        NodeCollectorData current(this, displacement, reference, Attributes(), false);
        int expected = hostCollector.count;
        if (ids != nullptr) {
            // A collector of 50000 nodes reserves room for 3 when 3 ids are wanted. Collectors
            // begun later in the same walk reserve nothing and grow as they fill.
            expected = static_cast<int>(std::min<long long>(expected, count));
        }
        current.Reserve(expected);

        // The coordinates the walk gives a node in the absolute system are its coordinates in
        // every option: kept, they spare the host a second read of the node.
        auto add = [&](const NodeRecord& node) {
            const int id = node.label;
            if (ids != nullptr && !wanted.Contains(id)) {
                return;
            }
            const int nodeIndex = current.AddNode(id, displacement, reference);
            // Labels of zero or below count as the absolute system here. For a positive label the
            // coordinates are local, depend on the option and are not kept.
            if (reference <= 0) {
                current.KeepWalkedCoordinates(node.coordinates);
            }
            // Ids 5, 9, 7 leave the maximum at 9, and 7 < 9 marks the sequence unsorted. Comparing
            // with the maximum catches a step back without looking at earlier entries.
            if (id < maxNodeId) {
                sorted = false;
            }
            maxNodeId = std::max(maxNodeId, id);
            // The current collector is not stored yet, but collectors.size() is the index it will
            // get: nothing else is pushed meanwhile, and a collector holding a node is pushed
            // before another begins. An empty one is dropped and its index used by the next.
            sequence.push_back({static_cast<int>(collectors.size()), nodeIndex});
        };
        add(record);

        for (;;) {
            // A fresh record per node keeps old field values from passing for this node's; a null
            // handle has to mean that the system is unchanged.
            record = NodeRecord();
            answer = hostCollector.collector->GetNextNode(record);
            systems = TakeSystems(record);
            if (answer != 1) {
                walkEnded(answer);
                break;
            }
            ++walked;
            // Handles on nodes 1 and 5 of 8 give two collectors, nodes 1 to 4 and 5 to 8, even if
            // the labels come out equal. A node with just one handle keeps the other label. The
            // labels must change before the new collector is built and the node added, since both
            // read them.
            if (systems.displacement != nullptr || systems.reference != nullptr) {
                displacement = resolve(systems.displacement, displacement);
                reference = resolve(systems.reference, reference);
                // With ids given, all nodes of a stretch may have been passed over; storing the
                // empty collector would serve no sequence entry.
                if (current.NumNodes() > 0) {
                    // Called once per collector, after its last node and before it is moved away.
                    current.ConvertWalkedCoordinates();
                    collectors.push_back(std::move(current));
                }
                current = NodeCollectorData(this, displacement, reference, Attributes(), false);
            }
            add(record);
        }
        if (current.NumNodes() > 0) {
            current.ConvertWalkedCoordinates();
            collectors.push_back(std::move(current));
        }
    }

    // A subset is put in ascending id order, while a full load keeps the order of the host's walk.
    if (ids != nullptr) {
        Sort();
    }
    return 0;
}

// Has no range check: callers keep the position below sequence.size(). Sort and PositionOf read
// ids through it.
int NodeManager::IdAt(int position) const {
    const NodePosition entry = sequence[static_cast<std::size_t>(position)];
    return collectors[static_cast<std::size_t>(entry.collector)].IdOf(entry.node);
}

NodeIterator NodeManager::Find(int id) {
    // A negative id breaks an invariant, while an id that is merely unknown throws an Exception
    // carrying it.
    Pelmor::CheckInvariant(id >= 0, "node id not negative");
    const int position = PositionOf(id);
    if (position == static_cast<int>(sequence.size())) {
        throw Exception("Invalid node id", std::any(id));
    }
    return NodeIterator(this, position);
}

int NodeManager::PositionOf(int id) const {
    // Sorted or not: ids that ascend without a gap (the usual mesh) are found by their distance
    // from the first, other ascending ones by bisection, the rest through a hash index.
    const int first = unsortedIndex.Find(
        id, sequence.size(), [this](std::size_t i) { return IdAt(static_cast<int>(i)); });
    // A miss leaves as sequence.size(), one past the last position, and callers test for it by
    // comparing with the size.
    return first >= 0 ? first : static_cast<int>(sequence.size());
}

bool NodeManager::HasNode(int id) const {
    return PositionOf(id) < static_cast<int>(sequence.size());
}

void NodeManager::Sort() {
    if (sorted) {
        return;
    }
    // Hosts mostly hand their nodes out by ascending id: one pass finds that out, and such a
    // sequence is in its only order already.
    bool ascending = true;
    // The comparison is strict, so 3, 7, 7 does not pass as ascending and goes on to the sort. The
    // loop stops at the first pair out of order.
    for (std::size_t i = 1; i < sequence.size() && ascending; ++i) {
        ascending = IdAt(static_cast<int>(i - 1)) < IdAt(static_cast<int>(i));
    }
    if (ascending) {
        sorted = true;
        unsortedIndex.Clear();
        return;
    }
    // Sorting (id, place) pairs reads every id once instead of twice per comparison.
    std::vector<std::pair<int, NodePosition>> keyed;
    keyed.reserve(sequence.size());
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        keyed.emplace_back(IdAt(static_cast<int>(i)), sequence[i]);
    }
    std::sort(keyed.begin(), keyed.end(),
              [](const std::pair<int, NodePosition>& a, const std::pair<int, NodePosition>& b) {
                  // Compares ids alone; nodes with equal ids end up side by side, in no fixed
                  // order between themselves.
                  return a.first < b.first;
              });
    // Only the order is rebuilt. The nodes stay where they are in their collectors, so each
    // (collector, node) pair remains valid.
    sequence = NodeSequence();
    for (const std::pair<int, NodePosition>& entry : keyed) {
        sequence.push_back(entry.second);
    }
    sorted = true;
    // Positions have changed, so whatever the index derived from the old order must go before the
    // next lookup.
    unsortedIndex.Clear();
}

// Without a host the collectors must answer. With one, kept coordinates are used if they were
// cached for the primary option, and the host is asked in the other cases.
void NodeManager::GetCoordinatesAs(int id, double coordinates[3], RefCSOption option) {
    if (host == nullptr) {
        NodeIterator node = Find(id);
        const NodePosition& entry = sequence[static_cast<std::size_t>(node.GetPosition())];
        // Only collectors of a manager loaded from a host go without coordinates of their own.
        Pelmor::CheckInvariant(collectors[static_cast<std::size_t>(entry.collector)].IsCached(),
                               "collector of a manager without host holds its coordinates");
        node.GetCoordinates(coordinates);
        return;
    }

    if (coordinatesKept && option == primaryOption) {
        // PositionOf is used rather than Find because an id missing here, such as one outside a
        // loaded subset, is no error yet: the host may still know it.
        const int position = PositionOf(id);
        if (position < static_cast<int>(sequence.size())) {
            const NodePosition& entry = sequence[static_cast<std::size_t>(position)];
            NodeCollectorData& collector = collectors[static_cast<std::size_t>(entry.collector)];
            if (collector.IsCached()) {
                const double* kept = collector.GetCoordinates(entry.node, option);
                std::copy(kept, kept + 3, coordinates);
                return;
            }
        }
    }

    NodeRecord record;
    // Stays null for option 0, where its address is not passed; the tests further down depend on
    // that.
    ICsys* reference = nullptr;
    // Global coordinates need neither system; local ones need the reference system only.
    const int answer = host->GetNodeCoordinates(option == 2 ? 1 : option, id, record, nullptr,
                                                option == 0 ? nullptr : &reference);
    // The same system can come back in more than one of the three places, so distinct pointers are
    // collected and each is deleted once. This happens before the answer is tested, so a refusal
    // releases them too, and they live until the method returns because the reference system is
    // still read below.
    std::vector<std::unique_ptr<ICsys>> owned;
    for (ICsys* system : {reference, record.displacementCsys, record.referenceCsys}) {
        if (system != nullptr &&
            std::none_of(owned.begin(), owned.end(), [system](const std::unique_ptr<ICsys>& held) {
                return held.get() == system;
            })) {
            owned.emplace_back(system);
        }
    }
    record.displacementCsys = nullptr;
    record.referenceCsys = nullptr;
    if (answer != 1) {
        // The caller's array is zeroed before the throw, so no earlier values in it can be taken
        // for this node's.
        std::fill(coordinates, coordinates + 3, 0.0);
        throw Exception("Invalid node id top retrieve coordinates", std::any(id));
    }

    // All three values are converted as lengths at first; those that are angles are overwritten
    // below.
    UnitsConverter::Instance().ConvertArray(kLengthQuantity, 3, record.coordinates, coordinates);
    // In these cases all three values are lengths and the work is done. The null test must come
    // before the label is read.
    if (option == 0 || reference == nullptr ||
        ReadHostLabel(reference->GetLabel(), "the label of a node's reference system") <= 0) {
        return;
    }
    // Option 2 was asked of the host as 1, so turning to degrees is left to this step. The
    // requested option matters here only for a primary option of 0: then option 2 turns an angle
    // of 1.5708 into about 90.
    const bool degrees = primaryOption == 2 || (primaryOption == 0 && option == 2);
    const double factor = degrees ? kDegreesPerRadian : 1.0;
    const int type = reference->GetType();
    // The second value is an angle in both kinds of system, the third in spherical ones alone.
    // Each is taken from the host's record, because the array already holds it scaled as a length.
    if (type == Tarvik::Caeapi::kCylindricalCsys || type == Tarvik::Caeapi::kSphericalCsys) {
        coordinates[1] = record.coordinates[1] * factor;
    }
    if (type == Tarvik::Caeapi::kSphericalCsys) {
        coordinates[2] = record.coordinates[2] * factor;
    }
}

void NodeManager::GetCoordinates(int id, double coordinates[3]) {
    GetCoordinatesAs(id, coordinates, primaryOption);
}

// Fills three doubles per id, in the order of ids. Each piece takes the cheapest source that can
// serve it whole: coordinates kept from the walk, then one host call for the piece, then single
// reads.
void NodeManager::GetCoordinatesOf(const int* ids, std::size_t count, bool absoluteReference,
                                   double* coordinates) {
    const auto oneByOne = [&](std::size_t first, std::size_t n) {
        // The index runs over the full arrays and not over the piece, so ids and coordinates are
        // addressed from their beginnings.
        for (std::size_t i = first; i < first + n; ++i) {
            GetCoordinates(ids[i], coordinates + 3 * i);
        }
    };
    // Global coordinates need no system; local ones in the absolute system are global ones,
    // with no angles to turn.
    if (host == nullptr || !(absoluteReference || primaryOption == 0)) {
        oneByOne(0, count);
        return;
    }
    // 10000 ids are handled as 4096, 4096 and 1808.
    constexpr std::size_t kPiece = 4096;
    const int mode = primaryOption == 2 ? 1 : primaryOption;
    // Sized for the largest piece and reused by the others; 10 ids need just 30 doubles, and none
    // need no storage.
    std::vector<double> given(3 * std::min(count, kPiece));
    for (std::size_t first = 0; first < count; first += kPiece) {
        const std::size_t n = std::min(kPiece, count - first);
        // A failed attempt may already have written some nodes of the piece. That does no harm,
        // since the branches below write the whole piece again.
        if (WalkedCoordinatesOf(ids + first, n, coordinates + 3 * first)) {
            continue;
        }
        if (host->GetNodesCoordinates(mode, static_cast<int>(n), ids + first, given.data()) == 1) {
            UnitsConverter::Instance().ConvertArray(kLengthQuantity, static_cast<int>(3 * n),
                                                    given.data(), coordinates + 3 * first);
        } else {
            // The host refused the piece as a whole. Reading it node by node still serves the good
            // ids and throws with the exact id that fails.
            oneByOne(first, n);
        }
    }
}

// Succeeds only if each id is present and has walked coordinates; the first one lacking stops it
// with false. Values are copied as they stand, with no unit conversion here.
bool NodeManager::WalkedCoordinatesOf(const int* ids, std::size_t count, double* coordinates) {
    for (std::size_t i = 0; i < count; ++i) {
        const int position = PositionOf(ids[i]);
        if (position >= static_cast<int>(sequence.size())) {
            return false;
        }
        const NodePosition& entry = sequence[static_cast<std::size_t>(position)];
        const double* walked =
            collectors[static_cast<std::size_t>(entry.collector)].WalkedCoordinates(entry.node);
        if (walked == nullptr) {
            return false;
        }
        std::copy(walked, walked + 3, coordinates + 3 * i);
    }
    return true;
}

void NodeManager::CacheCoordinates() {
    for (NodeCollectorData& collector : collectors) {
        collector.CacheCoordinates();
    }
    // Set after the last collector, because GetCoordinatesAs takes the flag as leave to look for
    // kept values before asking the host.
    coordinatesKept = true;
}

void NodeManager::Add(int id, const double coordinates[3], const double* alternateCoordinates,
                      const Attributes& attributes, int referenceCsys, int displacementCsys,
                      bool check) {
    Insert(id, coordinates, alternateCoordinates, attributes, referenceCsys, displacementCsys,
           check, false);
}

// Turns the duplicate check off, so the caller has to know that the id is new.
void NodeManager::AddLasting(int id, const double* coordinates, const Attributes& attributes,
                             int referenceCsys, int displacementCsys) {
    Insert(id, coordinates, nullptr, attributes, referenceCsys, displacementCsys, false, true);
}

bool NodeManager::ReadsLastingCoordinates() const {
    return std::any_of(collectors.begin(), collectors.end(),
                       [](const NodeCollectorData& c) { return c.ReadsLastingCoordinates(); });
}

void NodeManager::KeepLastingCoordinates(std::vector<std::vector<double>> storage) {
    for (std::vector<double>& values : storage) {
        // Moving a vector keeps its buffer at the same address, so pointers into the coordinates
        // stay good. LastingReleases needs this, as it matches nodes to pieces by address.
        lastingStorage.push_back(std::move(values));
    }
}

void NodeManager::Insert(int id, const double coordinates[3], const double* alternateCoordinates,
                         const Attributes& attributes, int referenceCsys, int displacementCsys,
                         bool check, bool lasting) {
    // Tested before anything changes, so a refused duplicate leaves the manager as it was.
    if (check && HasNode(id)) {
        throw Exception("Duplicate node id", std::any(id));
    }
    sentWhole = false;
    // AddNode and AddLastingNode take the displacement label before the reference label, the
    // reverse of this method's own parameters; both are ints, so a swap would compile unnoticed.
    auto addTo = [&](NodeCollectorData& collector) {
        if (alternateCoordinates != nullptr) {
            return collector.AddNode(id, coordinates[0], coordinates[1], coordinates[2],
                                     alternateCoordinates[0], alternateCoordinates[1],
                                     alternateCoordinates[2], displacementCsys, referenceCsys);
        }
        if (lasting) {
            return collector.AddLastingNode(id, coordinates, displacementCsys, referenceCsys);
        }
        return collector.AddNode(id, coordinates[0], coordinates[1], coordinates[2],
                                 displacementCsys, referenceCsys);
    };

    std::size_t index = 0;
    // Nodes with equal attributes share the first matching collector, whatever their systems, as
    // the labels go in with each node. Without a match the index ends at collectors.size(), which
    // is where the new collector is pushed.
    while (index < collectors.size() && !collectors[index].GetAttributes().Equals(attributes)) {
        ++index;
    }
    int nodeIndex = 0;
    if (index < collectors.size()) {
        nodeIndex = addTo(collectors[index]);
    } else {
        NodeCollectorData collector(this, 0, 0, attributes, false);
        // The reservation is spent once: after ReserveForAdd(1000) the first new collector
        // reserves 1000 and the next one 0.
        collector.Reserve(std::exchange(reservedForAdd, 0));
        nodeIndex = addTo(collector);
        collectors.push_back(std::move(collector));
    }

    // Ids 3, 8, 5 clear the flag at 5, which is below the maximum of 8.
    if (id < maxNodeId) {
        sorted = false;
    }
    maxNodeId = std::max(maxNodeId, id);
    sequence.push_back({static_cast<int>(index), nodeIndex});
}

void NodeManager::Add(int id, const double coordinates[3], const Attributes& attributes,
                      int referenceCsys, int displacementCsys, bool check) {
    Add(id, coordinates, nullptr, attributes, referenceCsys, displacementCsys, check);
}

void NodeManager::Add(int id, const double coordinates[3], const Attributes& attributes,
                      bool check) {
    Add(id, coordinates, nullptr, attributes, -1, -1, check);
}

void NodeManager::ReserveForAdd(int count) {
    // The sequence grows at once, whereas the collector's share waits until Insert creates one. A
    // count of zero or less leaves an earlier reservation standing.
    if (count > 0) {
        sequence.reserve(sequence.size() + static_cast<std::size_t>(count));
        reservedForAdd = count;
    }
}

ICsys* NodeManager::HostSystem(int label) const {
    Pelmor::CheckInvariant(csysManager != nullptr,
                           "node manager bound to a coordinate-system manager");
    // The raw pointer is borrowed; callers must not delete it.
    return csysManager->FindByLabel(label)->GetHostCsys().get();
}

// Finds for each non-empty piece of lasting storage the last place that reads it, as a collector
// and the node index just past the span. A piece read by collector 0 up to 100 and by collector 1
// up to 20 gets (1, 20), since collectors are sent in order. The result is sorted by that place,
// so a sender can release pieces by moving forward through it.
std::vector<NodeManager::LastingRelease> NodeManager::LastingReleases() const {
    // The pieces by where they lie, so that a span finds its piece by bisection.
    std::vector<std::size_t> byPlace;
    for (std::size_t piece = 0; piece < lastingStorage.size(); ++piece) {
        // An empty piece has no memory to free and no address range a span could fall into.
        if (!lastingStorage[piece].empty()) {
            byPlace.push_back(piece);
        }
    }
    std::sort(byPlace.begin(), byPlace.end(), [this](std::size_t a, std::size_t b) {
        // The pieces are separate arrays, for which the plain < on pointers gives no dependable
        // order; std::less does.
        return std::less<const double*>()(lastingStorage[a].data(), lastingStorage[b].data());
    });
    // A piece no node reads is let go at once.
    std::vector<LastingRelease> last(lastingStorage.size(), LastingRelease{0, 0, 0});
    for (std::size_t c = 0; c < collectors.size(); ++c) {
        for (const auto& [xyz, end] : collectors[c].LastingSpans()) {
            // Finds the first piece that starts after the span, so the one before it is the
            // candidate. With pieces starting at 100, 500 and 900, a span at 620 finds 900 and
            // falls back to 500.
            const auto it = std::upper_bound(
                byPlace.begin(), byPlace.end(), xyz, [this](const double* at, std::size_t piece) {
                    return std::less<const double*>()(at, lastingStorage[piece].data());
                });
            if (it == byPlace.begin()) {
                continue;
            }
            const std::vector<double>& piece = lastingStorage[*(it - 1)];
            // The span starts past the candidate's end, so its coordinates lie in storage this
            // manager does not hold and there is nothing to release.
            if (!std::less<const double*>()(xyz, piece.data() + piece.size())) {
                continue;
            }
            LastingRelease& release = last[*(it - 1)];
            const auto at = std::make_pair(static_cast<int>(c), end);
            // Pairs compare by collector first and by end within it, so (0, 100) comes before (1,
            // 20).
            if (std::make_pair(release.collector, release.end) < at) {
                release.collector = at.first;
                release.end = at.second;
            }
        }
    }
    std::vector<LastingRelease> releases;
    for (const std::size_t piece : byPlace) {
        releases.push_back({last[piece].collector, last[piece].end, piece});
    }
    std::sort(releases.begin(), releases.end(),
              [](const LastingRelease& a, const LastingRelease& b) {
                  return std::make_pair(a.collector, a.end) < std::make_pair(b.collector, b.end);
              });
    return releases;
}

// Sends each collector's nodes in stored order and returns -1 for a null host or at the first node
// the host refuses; nodes created before that are not taken back here. A result of 0 can still
// mean that a collector was passed over, which sentWhole tells apart.
int NodeManager::SendToORVIA(const std::shared_ptr<Tarvik::Caeapi::IMeshManager>& hostMesh,
                             const ImportOffsets& offsets) {
    // Cleared first, so that each early return leaves it false.
    sentWhole = false;
    if (hostMesh == nullptr) {
        return -1;
    }
    const std::vector<LastingRelease> releases =
        letGoOnSend ? LastingReleases() : std::vector<LastingRelease>();
    std::size_t nextRelease = 0;
    // Lets go of the pieces whose nodes up to the collector's node before end are sent.
    const auto letGo = [&](int c, int end) {
        // The releases are sorted by place, so one index moving forward is enough and each piece
        // is freed once.
        for (; nextRelease < releases.size() &&
               std::make_pair(releases[nextRelease].collector, releases[nextRelease].end) <=
                   std::make_pair(c, end);
             ++nextRelease) {
            const LastingRelease& release = releases[nextRelease];
            std::vector<double>().swap(lastingStorage[release.piece]);
            // An end of 0 marks a piece that no node reads, so there is no collector to tell.
            if (release.end > 0) {
                collectors[static_cast<std::size_t>(release.collector)].LetGoOfLastingBefore(
                    release.end);
            }
        }
    };
    // Frees the unread pieces, whose place is (0, 0), before the first node goes out.
    letGo(0, 0);
    bool passedOver = false;
    for (std::size_t c = 0; c < collectors.size(); ++c) {
        NodeCollectorData& collector = collectors[c];
        int defaultDisplacement = 0;
        int defaultReference = 0;
        collector.GetDefaultCsys(defaultDisplacement, defaultReference);
        std::shared_ptr<INodeCollector> target;
        // The release runs in the loop's step, so it also follows a node skipped by continue. The
        // raised n is the number of nodes done: after node 99 it passes 100, which matches an end
        // of 100.
        for (int n = 0; n < collector.NumNodes(); letGo(static_cast<int>(c), ++n)) {
            const int id = collector.IdOf(n);
            if (id == -1) {
                continue;
            }
            double point[3];
            // Option 0 gives global coordinates, whatever the node's reference system.
            const double* given = collector.GetCoordinates(n, 0);
            UnitsConverter::Instance().ConvertArray(kLengthQuantity, 3, given, point);

            // The host collector is requested at the first node to be sent, so one without such
            // nodes leaves nothing behind in the host.
            if (target == nullptr) {
                target = SentHostObject(hostMesh->GetEditableNodeCollector(), "the node collector")
                             .Take();
                if (target == nullptr) {
                    // Only this collector is given up; the loop goes on with the next.
                    passedOver = true;
                    break;
                }
                target->SetDisplacementCsys(HostSystem(defaultDisplacement));
                target->SetReferenceCsys(HostSystem(defaultReference));
                // Counts the nodes from this one on: with 10 nodes of which the first two were
                // skipped, room for 8.
                target->ReserveNodes(collector.NumNodes() - n);
            }

            int displacement = 0;
            int reference = 0;
            // A node that uses the defaults passes null for both systems and so relies on those
            // set on the target above.
            const bool defaults = collector.GetCsys(n, displacement, reference);
            ICsys* hostDisplacement = defaults ? nullptr : HostSystem(displacement);
            ICsys* hostReference = defaults ? nullptr : HostSystem(reference);
            // The offset applies to the host's id alone: node 7 with an offset of 1000 is created
            // as 1007 and stays 7 here.
            if (target->CreateNode(id + offsets.nodeOffset, point[0], point[1], point[2],
                                   hostDisplacement, hostReference) != 1) {
                return -1;
            }
        }
    }
    sentWhole = !passedOver;
    return 0;
}

void NodeManager::HighlightNode(int id) const {
    if (host != nullptr) {
        host->HighlightNode(id);
    }
}

}  // namespace PelmorOrvia
