#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "caeapi/IPropertyValue.h"
#include "pelmor_api/attributes/AttAccessNthOrvia.h"
#include "pelmor_api/base/FirstPositionIndex.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/base/Uid.h"
#include "pelmor_api/mesh/EADManager.h"
#include "pelmor_api/mesh/ElementCollectorData.h"
#include "pelmor_api/mesh/ElementCollectorOwner.h"
#include "pelmor_api/mesh/ElementIteratorColl.h"
#include "pelmor_api/mesh/GlobalElementIterator.h"
#include "pelmor_api/mesh/MatingConstraint.h"
#include "pelmor_api/mesh/MeshContainerData.h"
#include "pelmor_api/mesh/MeshMating.h"
#include "pelmor_api/mesh/PhysPropNames.h"
#include "pelmor_api/values/SectionOffsetValue.h"
#include "pelmor_api/values/SectionOrientationValue.h"
#include "pelmor_api/values/SectionRefValue.h"

namespace Pelmor {
class Logger;
}  // namespace Pelmor

namespace Tarvik {
namespace Caeapi {
class IBeamCollInfo;
class IConstraintColl;
class IElementCollector;
class ILayupOrientation;
class IMeshCollector;
class IMeshManager;
class ISection;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

class Attributes;
class BeamDataBuilder;
class CsysManager;
class MaterialOrientationMap;
class NodeManager;

// An element's place in the manager: its collector's index and its index in that collector.
struct ElementPosition {
    int collector = 0;
    int element = 0;
};

// The finite elements of the model, held the way the host groups them: one MeshContainerData per
// host mesh collector that contributes elements, and one ElementCollectorData (a "collector") per
// host element collector that contributes at least one element. A collector's index is its place
// in the manager. Besides the collectors the manager keeps one global sequence of every element
// (collector index, element index), in load order until sorted by id, and the elements'
// associated data.
//
// Attributes. The manager is positioned on one collector (AttAccessNthOrvia); the getters read
// cache 0, the collector's own list, and, for GetInteger, GetBool, GetPhysProp and GetMov, cache 1,
// its container's list; what no cache holds comes from the host through orviapt, which asks the
// mesh collector's table, then the element collector's mesh table, then (with the secondary
// table switch) the element collector's own table. The element cursors put an element's
// associated data before its collector's attributes.
//
// Loading. InitializeFromORVIA reads every enabled host element collector with elements, or only
// the elements of an id list, or only the elements the host leaves selected; see there. Node
// lists are kept only when asked; otherwise a collector asks the host for an element's nodes
// when they are read (GetElementNodes).
//
// Finding. Find by id looks the id up in an index of first positions (FirstPositionIndex: ids
// that ascend need no hash), or, once a sort had to reorder the sequence, by a binary search over
// a copy of its ids.
// An id the manager does not hold throws, unless the manager holds only part of the host's
// elements, where a done cursor answers.
//
// Module-made elements. The importer hands every element to AddElement with the names and
// attributes of its collector and container; the manager groups them into containers and
// collectors of its own, which SendToORVIA creates in the host (ElementSender tells how).
//
// Cursors (ElementIteratorColl, GlobalElementIterator, ElementIterator) point into the
// collectors and the sequence: any load, addition or sort invalidates them. Collectors point
// back at their manager, so a manager is neither copied nor moved.
//
// Per-collector host data. Beam sections, material orientations and constraints live in the
// host per element collector; the manager reaches them through the collector's host position
// and keeps what does not change during a call: the beam data and the constraint collection of
// each host collector (beam data also when the host gave none, constraint collections only when
// it gave one), the layup orientation of the model, and the material orientation map of the
// collector asked last. Without a host the node-to-element query walks the collectors once into
// back references, dropped whenever the collector list is handed out.
//
// Failure texts (PelmorOrvia::Exception): "Invalid cacheNum in ElementManager::cache" (the
// number), "Null mesh manager", "Null mesh collector" (the host mesh-collector index), "Null
// element collector" (the host element-collector index; the pair of indexes from
// GetElementConstraint), "Null element property table", "NULL section manager in GetSec",
// "Invalid node id" (the id), "Invalid element id for nodes of element", "Invalid element id for
// global element iterator" and "Invalid element id for collector element iterator" (the id).
// A host that breaks the element cursor's contract raises Pelmor::Invariant.
class ElemManager : public AttAccessNthOrvia<ElemManager>, public ElementCollectorOwner {
  public:
    using Collectors = std::vector<std::unique_ptr<ElementCollectorData>>;

    ElemManager();
    // With a logger set, writes the destructor's trace lines.
    ~ElemManager() override;
    ElemManager(const ElemManager&) = delete;
    ElemManager& operator=(const ElemManager&) = delete;

    // Wiring, set by the model before any other use.
    void SetNodeManager(NodeManager* manager) { nodeManager = manager; }
    void SetCsysManager(CsysManager* manager) { csysManager = manager; }
    // The physical properties name the mesh collectors a send creates.
    void SetPhysPropManager(const PhysPropNames* manager) { physPropManager = manager; }
    void SetBeamDataBuilder(BeamDataBuilder* builder) { beamDataBuilder = builder; }
    void SetLogger(Pelmor::Logger* newLogger) { logger = newLogger; }
    // Also read each host element collector's own property table.
    void SetUseSecondaryMeshTable(bool use) { useSecondaryTable = use; }

    // Loads the host's elements and answers 0; -1 for an empty handle (nothing changes). The
    // manager is not cleared first.
    //  - keepConnectivity: collectors keep their elements' node lists.
    //  - partial: without an id list, only the elements the host leaves selected are kept.
    //  - ids (may be null; any order): only the elements of these ids are kept.
    //  - skipDisabled: disabled host element collectors are passed over (and noted).
    // A partial load or one with ids is a subset: it lists the nodes the kept elements use
    // (GetReferencedNodeIds) and leaves the sequence sorted; a full load leaves it in load order.
    // With a logger, logs the number of elements reserved for. Collectors and containers that
    // keep no element are dropped. A host that answers "record too small" without a larger
    // maximum, or any answer but an element after it, raises Pelmor::Invariant; the collectors
    // finished before stay.
    int InitializeFromORVIA(std::shared_ptr<Tarvik::Caeapi::IMeshManager> hostMesh,
                            Pelmor::Logger* traceLogger, bool keepConnectivity, bool partial,
                            const std::vector<int>* ids, bool skipDisabled);

    int NumCollectors() const { return static_cast<int>(collectors.size()); }
    int NumContainers() const { return static_cast<int>(containers.size()); }
    int NumElements() const { return static_cast<int>(sequence.size() + pendingCount); }
    bool IsSubset() const { return subset; }
    bool IsSorted() const { return sorted; }
    // True when a load passed over a disabled host element collector.
    bool CollectorsSkipped() const { return collectorsSkipped; }
    // The nodes of a subset's elements, ascending without repeats; a single 0 first when an
    // element had an unused slot. Empty after a full load.
    const std::vector<int>& GetReferencedNodeIds() const { return referencedNodeIds; }
    // The collector at the index; an index outside the manager is an invariant failure.
    ElementCollectorData& GetCollector(int index) const;
    // The collectors in index order. Drops the node-to-element back references first.
    const Collectors& GetCollectors();
    MeshContainerData& GetContainer(int index) const;
    EADManager& GetAssociatedData() { return associatedData; }

    // The getters' owner side. Cache 0 is the collector's own list, cache 1 its container's;
    // any other number throws "Invalid cacheNum in ElementManager::cache" with the number.
    int NumCaches() const { return 2; }
    Attributes& cache(int collectorIndex, int cacheNum);
    // The host value of that name for the collector; empty without a host or when no table
    // asked has it.
    std::shared_ptr<Tarvik::Caeapi::IPropertyValue> orviapt(const std::string& name,
                                                            int collectorIndex);
    // The getters' Has, under the name the element code uses.
    bool HasProperty(const std::string& name) const { return Has(name); }

    // The host objects behind a collector; each throws "Null mesh manager" without a host.
    std::shared_ptr<Tarvik::Caeapi::IMeshCollector> GetMeshCollector(int collectorIndex) const;
    // Empty when the host has no element collector there; "Null mesh collector" when it has no
    // mesh collector.
    std::shared_ptr<Tarvik::Caeapi::IElementCollector> GetMesh(int collectorIndex) override;
    // The collector type: the name of the host mesh collector's table ("Null mesh collector",
    // "Null element property table").
    std::string GetCollectorType(int collectorIndex) const;
    // Fills count slots of the buffer with the element's node ids from the host: 0 when done,
    // -1 when the buffer is too small; an element the host does not know throws "Invalid element
    // id for nodes of element" with the id. Without a host: 0, the buffer untouched.
    int GetElementNodes(int elementId, int* buffer, int count) override;
    // The host element collector's bulk read (IElementCollector::GetElements) for the
    // collector's host position; -1 without a host or a host element collector.
    int GetElementNodesInBulk(int collectorIndex, int first, int count, int* ids, int width,
                              int* nodes) override;

    // Sorts the sequence by ascending element id (equal ids in no defined order), once.
    void Sort();
    // The element's position in the sequence; NumElements() when absent. A negative id is an
    // invariant failure.
    int Locate(int id) const;
    bool HasElement(int id) const { return Locate(id) < NumElements(); }
    // A cursor over all elements, at the element. Absent: a done cursor for a subset or after
    // skipped collectors; otherwise "Invalid element id for global element iterator" (the id).
    GlobalElementIterator Find(int id);
    // A cursor over the element's collector, at the element, in collector order. Absent: as Find,
    // with "Invalid element id for collector element iterator".
    ElementIteratorColl FindInCollector(int id);
    // A cursor at the first element of the first collector of that Uid; done when none has it.
    ElementIteratorColl FindCollector(const Uid& uid);
    bool HasAssociatedData(int id) const;
    // 0 without elements; otherwise sorts and answers the largest id.
    int MaxElementId();

    // Registers the companion (degenerate) type of an element type; the first registration of a
    // type stays.
    void AddDegenerateType(const std::string& type, const std::string& companion);
    // The companion registered for the type, empty when none.
    std::string GetDegenerateType(const std::string& type) const;

    // The inherited material orientation system of an element of the collector: 0 when the
    // collector came from no host element collector (it is looked up, never entered), otherwise
    // the getter GetMov for the element on the collector. The manager stays positioned on it.
    // This form hides the base's GetMovAt (name, element label, index): mind the order.
    int GetMovAt(const std::string& name, int collectorIndex, int elementId);

    // What MatchCollector compares: the node count, the collector's own attributes, the element
    // type.
    enum ElementMatchFlags : int {
        kMatchNodeCount = 1,
        kMatchAttributes = 2,
        kMatchElementType = 4,
    };

    // Adds a module-made element and answers its collector's index. The element goes into the
    // container of that name and attributes (FindContainer), made when there is none, and into
    // the first collector of that container which MatchCollector accepts and, when a collector
    // name is given, has that name; otherwise into a new collector of the name, type and
    // attributes, as wide as the element's node list. Non-empty associated attributes are stored
    // as the element's associated data. Clears the sorted state.
    // Room for count more elements added through AddElement, taken once before they are added:
    // the manager's list now, the collector AddElement makes next when it is made.
    void ReserveForAdd(int count);
    int AddElement(const std::string& collectorName, const std::string& type,
                   const std::string& containerName, int id, const std::vector<int>& nodes,
                   const Attributes& collectorAttributes, const Attributes& containerAttributes,
                   const Attributes& associatedAttributes, int matchFlags);
    // The same with the node ids first .. last; lasting: they stay where they are, unchanged,
    // while the manager is read, so that a collector may read them in place
    // (ElementCollectorData::AddLastingElement).
    int AddElement(const std::string& collectorName, const std::string& type,
                   const std::string& containerName, int id, const int* first, const int* last,
                   bool lasting, const Attributes& collectorAttributes,
                   const Attributes& containerAttributes, const Attributes& associatedAttributes,
                   int matchFlags);
    // Whether a collector reads node lists in place (AddElement with lasting set).
    bool ReadsLastingNodes() const;
    // Takes over storage that lasting node lists lie in, so that they last as long as the
    // manager; moving a vector leaves its ids where they are.
    void KeepLastingNodes(std::vector<std::vector<int>> storage);
    // The first container of exactly that name whose attributes equal the list (in any order);
    // null when none.
    MeshContainerData* FindContainer(const std::string& name, const Attributes& attributes) const;
    // Whether the element may join the collector under the flags. With kMatchElementType the
    // types must be equal, or the collector's type must have this type as its registered
    // companion, which lets the element in whatever its node count.
    bool MatchCollector(const ElementCollectorData& collector, const std::string& type,
                        int nodeCount, const Attributes& attributes, int matchFlags) const;
    // Creates every container, collector and element in the host, in order, and answers 0; also
    // 0, with no host call, when there is no element and no collector with a table type. -1 for
    // an empty handle. Bulk sends are on unless KESTI_XLATOR_BULK_ELEMS is exactly "0". Failures
    // are exceptions (ElementSender); without an agent: "NULL agent in ElemManager::SendToORVIA".
    int SendToORVIA(const std::shared_ptr<Tarvik::Caeapi::IMeshManager>& hostMesh,
                    const ImportOffsets& offsets);
    // True when the last SendToORVIA created every element the manager holds (under its id plus
    // the element offset) and the manager holds this id: the host has it, unasked.
    bool SentToHost(int id) const { return sentWhole && HasElement(id); }
    // The collectors with a table type, for which the host is told that meshes were created.
    int CountSecondaryTableCollectors() const;

    // Beam sections.
    //
    // The host's beam data of the collector, kept per host collector (an empty answer too): the
    // first call for a host collector asks the host with the host values the three values hold;
    // later calls answer what was kept and look at no value. "Null mesh manager", "Null mesh
    // collector", "Null element collector" (the element-collector index).
    std::shared_ptr<Tarvik::Caeapi::IBeamCollInfo> GetBeamSectionData(
        int collectorIndex, const SectionRefValue& section,
        const SectionOrientationValue& orientation, const SectionOffsetValue& offset);
    // The section reference of a beam element. Without a host: the three values combined (the
    // SectionRefValue combining constructor). With a host, from the collector's beam data: the
    // tapered flag; the start end's section (found in the section manager, or appended to it),
    // its two orientation vectors for both ends and its offset as the fore offset; the end's
    // section and offset as the aft ones (its orientation is not read). Offsets are converted as
    // lengths, orientations are not. An answer the host leaves empty ends the assembly with what
    // was filled so far; no beam data at all gives a default value. Reaching a section without
    // a section manager bound to the agent throws "NULL section manager in GetSec".
    SectionRefValue GetSec(int collectorIndex, int elementId, const SectionRefValue& section,
                           const SectionOrientationValue& orientation,
                           const SectionOffsetValue& offset);

    // Orientations.
    //
    // Whether the model's layup orientation is held: false without a coordinate-system manager;
    // otherwise asks the host for it (with this element id) until it gives one, and prepares it
    // once. False without a host.
    bool LoadLayupOrientation(int elementId);
    // The label of the element's layup coordinate system (found in, or added to, the
    // coordinate-system manager and marked used); -1 when none.
    int GetLayupCsysId(int elementId);
    // The material orientation map of the collector. The manager holds one map, that of the
    // collector asked last; asked again for that collector it answers the held map, whatever
    // the method. A collector without a host element collector gets an empty map. Throws as
    // GetMesh.
    std::shared_ptr<MaterialOrientationMap> GetMaterialOrientationMap(int method,
                                                                      int collectorIndex);
    bool HasOrientationAngle(int method, int collectorIndex, int elementId);
    bool HasOrientationCsys(int method, int collectorIndex, int elementId);
    // The label of the element's material orientation coordinate system (found in, or added
    // to, the coordinate-system manager and marked used); -1 when the map has none.
    int GetOrientationCsysId(int method, int collectorIndex, int elementId);

    // Element neighbours.
    //
    // The ids of the elements that use the node. With a host, its answer in its order ("Invalid
    // node id" with the id for a node it does not know). Without, from the back references in
    // collector and element order: node 0 stands for the unused node slots.
    std::vector<int> GetElementsOfNode(int nodeId);
    // Enters every node slot of every element once, unless built.
    void BuildBackReferences();
    void ClearBackReferences();

    // Constraints.
    //
    // The collector's host constraint collection; empty without a host or when the host has
    // none. "Null mesh collector", "Null element collector" (the element-collector index).
    MeshMating GetMeshMating(int collectorIndex);
    // The constraint at the element's index in the collector's constraint collection; empty when
    // the host has no collection or no constraint there. "Null mesh manager", "Null mesh
    // collector", "Null element collector" (the pair of host indexes).
    MatingConstraint GetElementConstraint(int collectorIndex, int elementIndex);

  private:
    friend class ElementCollectorSorter;
    friend class ElementIteratorColl;
    friend class GlobalElementIterator;

    struct LoadOptions;

    // Appends the entry of a collector's element to the sequence (as a pending run).
    void AppendPosition(int collector, int element);
    // Writes the pending runs out as entries of the sequence.
    void Materialize() const;
    // The id of the element at a sequence entry.
    int IdOf(const ElementPosition& position) const {
        return collectors[static_cast<std::size_t>(position.collector)]
            ->GetElementIds()[static_cast<std::size_t>(position.element)];
    }
    // The host position (mesh-collector index, element-collector index) of a collector;
    // (-1, -1) when the collector came from no host element collector.
    std::pair<int, int> HostPosition(int collectorIndex) const;
    // The host element collector at a host position: "Null mesh collector" (the mesh-collector
    // index) and "Null element collector" (elementArgument) when the host gives none.
    std::shared_ptr<Tarvik::Caeapi::IElementCollector> RequireElementCollector(
        const std::pair<int, int>& position, const std::any& elementArgument) const;
    // The host constraint collection at a host position, kept once the host gave one.
    std::shared_ptr<Tarvik::Caeapi::IConstraintColl> ConstraintCollection(
        const std::pair<int, int>& position, const std::any& elementArgument);
    // The id of a host section in the section manager, appended when new; "NULL section manager
    // in GetSec" without one.
    int SectionIdOf(const std::shared_ptr<Tarvik::Caeapi::ISection>& section);
    // Reads one host mesh collector (see InitializeFromORVIA).
    void LoadMeshCollector(int meshIndex, Tarvik::Caeapi::IMeshCollector& hostCollector,
                           const LoadOptions& options);
    // Reads the elements of one host element collector (count, as it said) into the collector.
    void LoadElements(Tarvik::Caeapi::IElementCollector& hostCollector,
                      ElementCollectorData& collector, const LoadOptions& options, int count);
    // Marks the coordinate systems an element's associated data use and keeps a copy.
    void KeepAssociatedData(int elementId, const Tarvik::Caeapi::EADRecord& record);

    std::map<std::string, std::string> degenerateTypes;
    Collectors collectors;
    std::vector<std::unique_ptr<MeshContainerData>> containers;
    // AddElement finds its container by key: the containers it made, by the hash of their name
    // and attributes (Attributes::Hash), and the few read from the host, which it looks at one
    // by one (their attributes are a cache the typed getters fill). A thousand sections cost a
    // look-up per element, not a walk over a thousand containers.
    std::unordered_multimap<std::size_t, int> madeContainers;
    std::vector<int> readContainers;
    // The first container AddElement may put an element of that name and attributes into (as
    // FindContainer); null when none.
    MeshContainerData* FindAddContainer(const std::string& name,
                                        const Attributes& attributes) const;
    std::vector<int> referencedNodeIds;
    // Node id to element id, for a model without host (the node-to-element queries).
    std::multimap<int, int> backReferences;
    bool backReferencesBuilt = false;
    // The sequence's entries written out so far. Elements loaded or added come as runs of one
    // collector's consecutive positions (pendingRuns, pendingCount entries in all) that follow
    // these; the runs are written out (Materialize) only when an entry is read, so that a model
    // read once in load order keeps no entry per element.
    struct PendingRun {
        int collector;
        int element;
        int count;
    };
    mutable std::vector<ElementPosition> sequence;
    mutable std::vector<PendingRun> pendingRuns;
    mutable std::size_t pendingCount = 0;
    // Storage handed over for node lists collectors read in place.
    std::vector<std::vector<int>> lastingStorage;
    // What ReserveForAdd asked of the collector AddElement makes next.
    int reservedForAdd = 0;
    bool sentWhole = false;
    // The ids of the sequence in its order, kept only after a sort that reordered it, for the
    // binary search.
    std::vector<int> sortedIds;
    // The first position of each id whenever sortedIds is not kept.
    FirstPositionIndex unsortedIndex;
    // Collector index to its host position, for the collectors loaded from the host.
    std::map<int, std::pair<int, int>> collectorMap;
    bool sorted = false;
    bool subset = false;
    std::shared_ptr<Tarvik::Caeapi::IMeshManager> meshManager;
    // The per-collector host data of the orientation, beam and mating queries.
    std::shared_ptr<Tarvik::Caeapi::ILayupOrientation> layupOrientation;
    std::shared_ptr<MaterialOrientationMap> materialOrientationMap;
    NodeManager* nodeManager = nullptr;
    CsysManager* csysManager = nullptr;
    const PhysPropNames* physPropManager = nullptr;
    std::map<std::pair<int, int>, std::shared_ptr<Tarvik::Caeapi::IConstraintColl>>
        constraintCollections;
    BeamDataBuilder* beamDataBuilder = nullptr;
    std::map<std::pair<int, int>, std::shared_ptr<Tarvik::Caeapi::IBeamCollInfo>> beamCollInfos;
    EADManager associatedData;
    bool useSecondaryTable = false;
    bool collectorsSkipped = false;
    Pelmor::Logger* logger = nullptr;
};

}  // namespace PelmorOrvia
