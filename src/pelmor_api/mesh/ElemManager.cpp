#include "pelmor_api/mesh/ElemManager.h"

#include <algorithm>
#include <any>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "caeapi/EADRecord.h"
#include "caeapi/HostElementRecord.h"
#include "caeapi/IBeamCollInfo.h"
#include "caeapi/IConstraint.h"
#include "caeapi/IConstraintColl.h"
#include "caeapi/ICsys.h"
#include "caeapi/IElementCollector.h"
#include "caeapi/ILayupOrientation.h"
#include "caeapi/IMeshCollector.h"
#include "caeapi/IMeshManager.h"
#include "caeapi/IPropertyTable.h"
#include "caeapi/ISection.h"
#include "caeapi/ISectionRef.h"
#include "caeapi/ISectionRefData.h"
#include "caeapi/IdBufferRecord.h"
#include "pelmor_api/attributes/AttOrviaAgent.h"
#include "pelmor_api/attributes/ManagerShape.h"
#include "pelmor_api/base/FormatToBuffer.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/base/IdSet.h"
#include "pelmor_api/base/Platform.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/base/SortById.h"
#include "pelmor_api/csys/CsysManager.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/errors/Need.h"
#include "pelmor_api/logging/Logger.h"
#include "pelmor_api/logging/TraceLine.h"
#include "pelmor_api/mesh/ElementSender.h"
#include "pelmor_api/mesh/MaterialOrientationMap.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/units/UnitsConverter.h"

namespace PelmorOrvia {

namespace {

// The key AddElement finds a container it made by: its name and its attributes, in any order.
std::size_t ContainerKey(const std::string& name, const Attributes& attributes) {
    return std::hash<std::string>()(name) * 31 + attributes.Hash();
}

}  // namespace

namespace {

using Tarvik::Caeapi::EADRecord;
using Tarvik::Caeapi::HostElementRecord;
using Tarvik::Caeapi::IElementCollector;
using Tarvik::Caeapi::IMeshCollector;
using Tarvik::Caeapi::IPropertyTable;
using Tarvik::Caeapi::IPropertyValue;

// The host element cursor's answers; kElement is also the done answer of the node queries.
constexpr int kElement = 1;
constexpr int kEnd = 2;
constexpr int kTooSmall = 3;

// The node-to-elements buffer starts with this many ids and grows by as many whenever the host
// finds it too small.
constexpr std::size_t kNodeElementsStep = 65;

// Node slots per element for the host's topology texts, compared exactly; any other topology
// takes the host collector's largest element.
struct TopologySlots {
    const char* topology;
    int slots;
};

constexpr TopologySlots kTopologySlots[] = {
    {"TNS_3", 4},
    {"ASO_3", 4},
    {"TNS_4", 4},
    {"ASO_4", 4},
    {"SOL_4", 4},
    {"TNS_6", 8},
    {"ASO_6", 8},
    {"TNS_8", 8},
    {"ASO_8", 8},
    {"SOL_6", 8},
    {"SOL_8", 8},
    {"SOL_10", 10},
    {"TET_MIXED_ORDER", 10},
    {"PYR_13", 13},
    {"PYR_MIXED_ORDER", 13},
    {"SOL_15", 20},
    {"SOL_20", 20},
};

// The most nodes an element of any collector has: a host that answers more has answered what no
// element is.
constexpr int kMostElementNodes = 1024;

std::string ElementsWhat(const IElementCollector& host) {
    return "the elements of element collector \"" + HostText(host.GetName()) + "\"";
}

std::string MaxNodesWhat(const IElementCollector& host) {
    return "the nodes per element of element collector \"" + HostText(host.GetName()) + "\"";
}

int SlotsFor(const std::string& topology, const IElementCollector& host) {
    for (const TopologySlots& row : kTopologySlots) {
        if (topology == row.topology) {
            return row.slots;
        }
    }
    return HostCount::Read(host.GetMaxNodesPerElement(), MaxNodesWhat(host), kMostElementNodes)
        .Value();
}

// A record over the node buffer and the associated-data record, both zeroed, selected set.
// The elements one bulk read asks the host for.
constexpr int kBulkElements = 4096;

HostElementRecord FreshRecord(std::vector<int>& nodes, EADRecord& data) {
    std::fill(nodes.begin(), nodes.end(), 0);
    data = EADRecord();
    HostElementRecord record;
    record.nodes = nodes.data();
    record.secondArray = nullptr;
    record.capacity = static_cast<int>(nodes.size());
    record.selected = 1;
    record.associatedData = &data;
    return record;
}

// Makes the record ready for the next element: node slots zeroed, no data present, selected.
void ResetRecord(HostElementRecord& record, std::vector<int>& nodes, EADRecord& data) {
    std::fill(nodes.begin(), nodes.end(), 0);
    data.mask = 0;
    record.selected = 1;
}

// The coordinate system an element's associated data refer to: the material orientation's when
// the data hold one, else the element orientation's; 0 for none.
int UsedCsysLabel(const EADRecord& data) {
    if ((data.mask & EADRecord::kMaterialOrientationCsys) != 0) {
        return data.materialOrientationCsys;
    }
    if ((data.mask & EADRecord::kElementOrientationCsys) != 0) {
        return data.elementOrientationCsys;
    }
    return 0;
}

// A beam end's offset, converted as a length.
void ReadOffset(const Tarvik::Caeapi::ISectionRefData& end, double offset[3]) {
    double host[3] = {0.0, 0.0, 0.0};
    end.GetOffset(host);
    UnitsConverter::Instance().ConvertArray(kLengthQuantity, 3, host, offset);
}

}  // namespace

struct ElemManager::LoadOptions {
    bool keepConnectivity = false;
    bool partial = false;
    // Only the elements of these ids, when byIds.
    bool byIds = false;
    IdSet ids;
    bool skipDisabled = false;

    // Whether an element the host handed out is loaded.
    bool Keeps(const HostElementRecord& record) const {
        if (byIds) {
            return ids.Contains(record.id);
        }
        return !partial || record.selected != 0;
    }
};

ElemManager::ElemManager() : AttAccessNthOrvia<ElemManager>(this) {}

ElemManager::~ElemManager() {
    TraceLine(logger, "ElemManager::destructor begins\n");
    Collectors().swap(collectors);
    TraceLine(logger, "ElemManager::destructor, collectors emptied\n");
    std::vector<std::unique_ptr<MeshContainerData>>().swap(containers);
    TraceLine(logger, "ElemManager::destructor, containers emptied\n");
    backReferences.clear();
    backReferencesBuilt = false;
    TraceLine(logger, "ElemManager::destructor, backRefs emptied\n");
    std::vector<ElementPosition>().swap(sequence);
    std::vector<PendingRun>().swap(pendingRuns);
    pendingCount = 0;
    std::vector<int>().swap(sortedIds);
    TraceLine(logger, "ElemManager::destructor, sorting sequence emptied\n");
    collectorMap.clear();
    TraceLine(logger, "ElemManager::destructor, collector map emptied\n");
    // The host handles themselves go with the members, after these lines.
    TraceLine(logger, "ElemManager::destructor, MeshMgr released\n");
    TraceLine(logger, "ElemManager::destructor, Layup Orientation released\n");
    TraceLine(logger, "ElemManager::destructor, Material Orientation released\n");
    TraceLine(logger, "ElemManager::destructor, agent released\n");
    constraintCollections.clear();
    beamCollInfos.clear();
    std::vector<int>().swap(referencedNodeIds);
    TraceLine(logger, "ElemManager::destructor ends\n");
}

ElementCollectorData& ElemManager::GetCollector(int index) const {
    Pelmor::CheckInvariant(index >= 0 && index < NumCollectors(),
                           "collector index inside the element manager");
    return *collectors[static_cast<std::size_t>(index)];
}

const ElemManager::Collectors& ElemManager::GetCollectors() {
    ClearBackReferences();
    return collectors;
}

MeshContainerData& ElemManager::GetContainer(int index) const {
    Pelmor::CheckInvariant(index >= 0 && index < NumContainers(),
                           "container index inside the element manager");
    return *containers[static_cast<std::size_t>(index)];
}

Attributes& ElemManager::cache(int collectorIndex, int cacheNum) {
    CheckCacheNum(kElemManagerCacheNumText, cacheNum, NumCaches());
    ElementCollectorData& collector = GetCollector(collectorIndex);
    return cacheNum == 0 ? collector.attributes : collector.GetContainerAttributes();
}

std::pair<int, int> ElemManager::HostPosition(int collectorIndex) const {
    const auto found = collectorMap.find(collectorIndex);
    return found != collectorMap.end() ? found->second : std::make_pair(-1, -1);
}

std::shared_ptr<IPropertyValue> ElemManager::orviapt(const std::string& name, int collectorIndex) {
    if (!meshManager) {
        return nullptr;
    }
    const std::pair<int, int> position = HostPosition(collectorIndex);
    if (position.first < 0) {
        return nullptr;
    }
    const char* text = name.c_str();
    auto what = [&](const char* part) {
        return std::string(part) + " of element collector " + std::to_string(collectorIndex);
    };
    std::unique_ptr<IMeshCollector> mesh(
        ReadHostObject(meshManager->GetMeshCollector(position.first), [&] {
            return what("the mesh collector");
        }).Release());
    if (!mesh) {
        return nullptr;
    }
    std::unique_ptr<IPropertyTable> meshTable(ReadHostObject(mesh->GetPropertyTable(), [&] {
                                                  return what(
                                                      "the mesh collector's property table");
                                              }).Release());
    if (!meshTable) {
        return nullptr;
    }
    if (auto value = HostObjectOrNone(meshTable->GetValue(text))) {
        return value.Take();
    }
    std::unique_ptr<IElementCollector> element(
        ReadHostObject(mesh->GetElementCollector(position.second), [&] {
            return what("the host collector");
        }).Release());
    if (!element) {
        return nullptr;
    }
    std::unique_ptr<IPropertyTable> elementTable(
        ReadHostObject(element->GetMeshPropertyTable(), [&] {
            return what("the mesh property table");
        }).Release());
    if (!elementTable) {
        return nullptr;
    }
    if (auto value = HostObjectOrNone(elementTable->GetValue(text))) {
        return value.Take();
    }
    if (!useSecondaryTable) {
        return nullptr;
    }
    std::unique_ptr<IPropertyTable> ownTable = ReadHostObject(element->GetPropertyTable(), [&] {
                                                   return what("the property table");
                                               }).Take();
    return ownTable
               ? std::shared_ptr<IPropertyValue>(HostObjectOrNone(ownTable->GetValue(text)).Take())
               : nullptr;
}

std::shared_ptr<IMeshCollector> ElemManager::GetMeshCollector(int collectorIndex) const {
    Need(meshManager, "Null mesh manager");
    const int position = HostPosition(collectorIndex).first;
    return ReadHostObject(meshManager->GetMeshCollector(position),
                          [position] { return "mesh collector " + std::to_string(position + 1); })
        .Take();
}

std::shared_ptr<IElementCollector> ElemManager::GetMesh(int collectorIndex) {
    const std::pair<int, int> position = HostPosition(collectorIndex);
    const std::shared_ptr<IMeshCollector> mesh = GetMeshCollector(collectorIndex);
    Need(mesh, "Null mesh collector", position.first);
    return ReadHostObject(mesh->GetElementCollector(position.second),
                          [&] { return "element collector " + std::to_string(collectorIndex); })
        .Take();
}

std::string ElemManager::GetCollectorType(int collectorIndex) const {
    const std::shared_ptr<IMeshCollector> mesh = GetMeshCollector(collectorIndex);
    Need(mesh, "Null mesh collector", HostPosition(collectorIndex).first);
    const std::unique_ptr<IPropertyTable> table = Need(
        std::unique_ptr<IPropertyTable>(mesh->GetPropertyTable()), "Null element property table");
    return NotedHostText(
        table->GetName(),
        "the type of mesh collector " + std::to_string(HostPosition(collectorIndex).first + 1));
}

int ElemManager::GetElementNodes(int elementId, int* buffer, int count) {
    if (!meshManager) {
        return 0;
    }
    count = std::max(count, 0);
    std::fill(buffer, buffer + count, 0);
    HostElementRecord record;
    record.id = 0;
    record.nodes = buffer;
    record.secondArray = nullptr;
    record.capacity = count;
    record.selected = 1;
    record.associatedData = nullptr;
    const int answer = meshManager->GetElementNodes(elementId, record);
    if (answer == kTooSmall) {
        return -1;
    }
    if (answer != kElement) {
        throw Exception("Invalid element id for nodes of element", elementId);
    }
    return 0;
}

int ElemManager::GetElementNodesInBulk(int collectorIndex, int first, int count, int* ids,
                                       int width, int* nodes) {
    const std::pair<int, int> position = HostPosition(collectorIndex);
    if (!meshManager || position.first < 0) {
        return -1;
    }
    auto what = [&] { return "element collector " + std::to_string(collectorIndex); };
    const std::unique_ptr<IMeshCollector> mesh =
        ReadHostObject(meshManager->GetMeshCollector(position.first), what).Take();
    const std::unique_ptr<IElementCollector> host =
        mesh ? ReadHostObject(mesh->GetElementCollector(position.second), what).Take() : nullptr;
    return host ? host->GetElements(first, count, ids, width, nodes) : -1;
}

int ElemManager::InitializeFromORVIA(std::shared_ptr<Tarvik::Caeapi::IMeshManager> hostMesh,
                                     Pelmor::Logger* traceLogger, bool keepConnectivity,
                                     bool partial, const std::vector<int>* ids, bool skipDisabled) {
    meshManager = std::move(hostMesh);
    if (!meshManager) {
        return -1;
    }
    subset = partial || ids != nullptr;
    LoadOptions options;
    options.keepConnectivity = keepConnectivity;
    options.partial = partial;
    options.byIds = ids != nullptr;
    if (ids != nullptr) {
        options.ids = IdSet(*ids);
    }
    options.skipDisabled = skipDisabled;

    // Room for every element the host holds, disabled collectors included, or for the ids.
    std::vector<std::pair<int, std::shared_ptr<IMeshCollector>>> meshes;
    long long count = ids != nullptr ? static_cast<long long>(ids->size()) : 0;
    const int numMeshes = HostCount::Read(meshManager->GetNumMeshCollectors(),
                                          "the number of mesh collectors", kMostHostItems)
                              .Value();
    HostListWalk walk;
    for (int i = 0; i < numMeshes; ++i) {
        std::shared_ptr<IMeshCollector> mesh =
            ReadHostObject(meshManager->GetMeshCollector(i), [i] {
                return "mesh collector " + std::to_string(i + 1);
            }).Take();
        if (!mesh) {
            if (walk.EndsAtNull()) {
                break;
            }
            continue;
        }
        walk.Held();
        if (ids == nullptr) {
            // Only counted here: what the host refuses is named when the collectors load.
            const int numCollectors =
                HostCount::Unnoted(mesh->GetNumElementCollectors(), kMostHostItems).Value();
            HostListWalk collectors;
            for (int j = 0; j < numCollectors; ++j) {
                const std::unique_ptr<IElementCollector> collector =
                    RereadHostObject(mesh->GetElementCollector(j)).Take();
                if (!collector) {
                    if (collectors.EndsAtNull()) {
                        break;
                    }
                    continue;
                }
                collectors.Held();
                count += HostCount::Unnoted(collector->GetNumElements(), kMostHostItems).Value();
            }
        }
        meshes.emplace_back(i, std::move(mesh));
    }
    if (count > 0) {
        if (traceLogger != nullptr) {
            char line[128];
            Pelmor::FormatToBuffer(line, sizeof line,
                                   "%s: allocated lookup-table for %d elements\n",
                                   CurrentTimeString().c_str(), static_cast<int>(count));
            traceLogger->Log(0, line);
        }
    }

    for (const auto& mesh : meshes) {
        LoadMeshCollector(mesh.first, *mesh.second, options);
    }

    if (subset) {
        IdSet::SortWithoutRepeats(referencedNodeIds);
        Sort();
    }
    return 0;
}

void ElemManager::LoadMeshCollector(int meshIndex, IMeshCollector& hostCollector,
                                    const LoadOptions& options) {
    const int numCollectors =
        HostCount::Read(hostCollector.GetNumElementCollectors(),
                        "the element collectors of mesh collector " + std::to_string(meshIndex + 1),
                        kMostHostItems)
            .Value();
    if (numCollectors <= 0) {
        return;
    }
    auto container = std::make_unique<MeshContainerData>(HostText(hostCollector.GetName()));
    auto refused = [&container](const std::string& what) {
        NoteReadRefusal(what + " of mesh collector \"" + container->GetName() + "\"");
    };
    // The container is kept once a collector is: the collectors point at it, also when a later
    // collector of the same mesh collector fails.
    auto keepContainer = [this, &container] {
        if (container->NumCollectors() > 0) {
            readContainers.push_back(NumContainers());
            containers.push_back(std::move(container));
        }
    };
    try {
        HostListWalk walk;
        for (int j = 0; j < numCollectors; ++j) {
            const std::shared_ptr<IElementCollector> host =
                ReadHostObject(hostCollector.GetElementCollector(j), [&] {
                    return "element collector " + std::to_string(j + 1) + " of mesh collector \"" +
                           container->GetName() + "\"";
                }).Take();
            if (!host) {
                if (walk.EndsAtNull()) {
                    break;
                }
                continue;
            }
            walk.Held();
            const bool enabled = host->IsEnabled();
            if (options.skipDisabled && !enabled) {
                collectorsSkipped = true;
                continue;
            }
            const int numElements = HostCount::Read(
                                        host->GetNumElements(),
                                        [&] {
                                            return "the elements of element collector " +
                                                   std::to_string(j + 1) + " of mesh collector \"" +
                                                   container->GetName() + "\"";
                                        },
                                        kMostHostItems)
                                        .Value();
            if (numElements <= 0) {
                continue;
            }
            // The host's id of the collector, by which queries name it: one outside the ids the
            // host gives is noted, and the collector is known by none.
            const Uid uid = Uid::FromHost(HostId::Read(host->GetId(),
                                                       [&] {
                                                           return "the id of element collector " +
                                                                  std::to_string(j + 1) +
                                                                  " of mesh collector \"" +
                                                                  container->GetName() + "\"";
                                                       })
                                              .Get()
                                              .value_or(0));
            auto collector = std::make_unique<ElementCollectorData>(
                this, uid, NumCollectors(), container.get(), options.keepConnectivity, enabled);
            collector->name = NotedHostText(
                host->GetName(), "the name of element collector " + std::to_string(j + 1));
            const char* typeName = host->GetTypeName();
            if (typeName == nullptr) {
                // Without its type the collector has no element block.
                refused("the type name of element collector \"" + collector->name + "\"");
            }
            collector->elementType = HostText(typeName);
            collector->descriptor =
                NotedHostText(host->GetDescriptorName(),
                              "the descriptor of element collector \"" + collector->name + "\"");
            collector->topology = HostText(host->GetTopologyName());
            collector->SetHostFlag(host->GetFlag());
            if (useSecondaryTable) {
                const std::unique_ptr<IPropertyTable> table =
                    ReadHostObject(host->GetPropertyTable(), [&] {
                        return "the property table of element collector \"" + collector->name +
                               "\"";
                    }).Take();
                if (table) {
                    collector->tableType = HostText(table->GetTypeName());
                }
            }
            collector->SetSlotCount(SlotsFor(collector->topology, *host));
            collector->Reserve(numElements);

            LoadElements(*host, *collector, options, numElements);
            if (collector->NumElements() == 0) {
                continue;
            }
            container->AddCollector(collector.get());
            collectorMap[collector->GetIndex()] = {meshIndex, j};
            collectors.push_back(std::move(collector));
        }
    } catch (...) {
        keepContainer();
        throw;
    }
    keepContainer();
}

void ElemManager::LoadElements(IElementCollector& hostCollector, ElementCollectorData& collector,
                               const LoadOptions& options, int count) {
    // A collector that fails part way leaves nothing of its elements behind, so that no entry of
    // the sequence names a collector the manager does not hold.
    const auto sequenceBefore = static_cast<std::size_t>(NumElements());
    const std::size_t referencedBefore = referencedNodeIds.size();
    // Loads one element the host handed out; nodes holds the collector's slots.
    const auto keep = [&](const HostElementRecord& record, const int* nodes,
                          const EADRecord* data) {
        if (!options.Keeps(record)) {
            return;
        }
        const int id = record.id;
        if (data != nullptr && data->mask != 0) {
            KeepAssociatedData(id, *data);
        }
        const std::size_t slots = static_cast<std::size_t>(std::max(collector.NumSlots(), 0));
        const int index = options.keepConnectivity ? collector.AddElement(id, nodes, nodes + slots)
                                                   : collector.AddElement(id);
        AppendPosition(collector.GetIndex(), index);
        // Appended elements follow the ones held before, in load order.
        sorted = false;
        sortedIds.clear();
        if (subset) {
            // The host handed the element's nodes out with it: no need to ask again.
            referencedNodeIds.insert(referencedNodeIds.end(), nodes, nodes + slots);
        }
    };
    try {
        // Plain elements come in pieces of kBulkElements while the host hands them out that
        // way; from the first piece it refuses on, the cursor reads them one by one.
        int skip = 0;
        bool bulkDone = false;
        const int width = collector.NumSlots();
        if (width > 0) {
            // A piece is no larger than the collector said it is.
            const int piece = std::max(std::min(kBulkElements, count), 1);
            std::vector<int> ids(static_cast<std::size_t>(piece));
            std::vector<int> slots(static_cast<std::size_t>(piece) * width);
            HostElementRecord plain;
            for (;;) {
                const int read =
                    hostCollector.GetElements(skip, piece, ids.data(), width, slots.data());
                if (read <= 0) {
                    bulkDone = read == 0;
                    // The end of the collector before the elements it counted: the host gave
                    // fewer than it holds.
                    if (bulkDone && skip < count) {
                        NoteReadRefusal(ElementsWhat(hostCollector),
                                        "the host gave " + std::to_string(skip) + " of its " +
                                            std::to_string(count) + " elements");
                    }
                    break;
                }
                if (read > piece) {
                    // More than were asked for: the cursor reads the rest one by one.
                    HostCount::Read(
                        read, [&] { return ElementsWhat(hostCollector); }, piece);
                    break;
                }
                for (int k = 0; k < std::min(read, piece); ++k) {
                    plain.id = ids[static_cast<std::size_t>(k)];
                    keep(plain, slots.data() + static_cast<std::size_t>(k) * width, nullptr);
                }
                skip += read;
            }
        }
        if (bulkDone) {
            return;
        }

        std::vector<int> nodes(static_cast<std::size_t>(std::max(collector.NumSlots(), 0)));
        EADRecord data;
        HostElementRecord record = FreshRecord(nodes, data);
        int status = hostCollector.GetFirstElement(record);
        for (int k = 0; k < skip && status == kElement; ++k) {
            ResetRecord(record, nodes, data);
            status = hostCollector.GetNextElement(record);
        }
        while (status != kEnd) {
            while (status == kTooSmall) {
                const int most = HostCount::Read(hostCollector.GetMaxNodesPerElement(),
                                                 MaxNodesWhat(hostCollector), kMostElementNodes)
                                     .Value();
                Pelmor::CheckInvariant(most > collector.NumSlots(),
                                       "a host that finds the node slots too few has more");
                collector.SetSlotCount(most);
                nodes.assign(static_cast<std::size_t>(most), 0);
                record = FreshRecord(nodes, data);
                status = hostCollector.GetCurrentElement(record);
            }
            Pelmor::CheckInvariant(status == kElement,
                                   "the host's element cursor gives an element");
            keep(record, nodes.data(), &data);
            ResetRecord(record, nodes, data);
            status = hostCollector.GetNextElement(record);
        }
    } catch (...) {
        Materialize();
        sequence.resize(sequenceBefore);
        unsortedIndex.Clear();
        referencedNodeIds.resize(referencedBefore);
        throw;
    }
}

void ElemManager::KeepAssociatedData(int elementId, const EADRecord& data) {
    const int label = UsedCsysLabel(data);
    if (label > 0) {
        Pelmor::CheckInvariant(csysManager != nullptr,
                               "element manager bound to a coordinate-system manager");
        csysManager->MarkUsedByLabel(label);
    }
    associatedData.Insert(elementId, data);
}

void ElemManager::Sort() {
    if (sorted) {
        return;
    }
    // Hosts and decks mostly give their elements in ascending id: one pass finds that out, and
    // the sequence then stays as it stands, without a keyed copy or a copy of its ids (the
    // position index finds ids that ascend as they stand).
    bool ascending = true;
    bool any = false;
    int previous = 0;
    const auto next = [&](const ElementPosition& position) {
        const int id = IdOf(position);
        ascending = !any || previous <= id;
        previous = id;
        any = true;
    };
    for (std::size_t i = 0; ascending && i < sequence.size(); ++i) {
        next(sequence[i]);
    }
    for (std::size_t r = 0; ascending && r < pendingRuns.size(); ++r) {
        const PendingRun& run = pendingRuns[r];
        for (int k = 0; ascending && k < run.count; ++k) {
            next({run.collector, run.element + k});
        }
    }
    if (ascending) {
        sorted = true;
        std::vector<int>().swap(sortedIds);
        unsortedIndex.Clear();
        return;
    }
    Materialize();
    sortedIds.resize(sequence.size());
    // Sorting the ids beside their positions reads each id once.
    struct Keyed {
        int id;
        ElementPosition position;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(sequence.size());
    for (const ElementPosition& position : sequence) {
        keyed.push_back({IdOf(position), position});
    }
    std::sort(keyed.begin(), keyed.end(),
              [](const Keyed& a, const Keyed& b) { return a.id < b.id; });
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        sequence[i] = keyed[i].position;
        sortedIds[i] = keyed[i].id;
    }
    sorted = true;
    unsortedIndex.Clear();
}

int ElemManager::Locate(int id) const {
    Pelmor::CheckInvariant(id >= 0, "element ids looked up are not negative");
    if (!pendingRuns.empty()) {
        Materialize();  // asked for each member of a set: the call only when runs wait
    }
    int at = -1;
    if (sorted && !sequence.empty() && sortedIds.size() == sequence.size()) {
        // The ids of a sequence sorted by a keyed copy side by side: a search that reads
        // nothing else.
        at = IndexOfId(sortedIds, true, id, [](int entry) { return entry; });
    } else {
        at = unsortedIndex.Find(id, sequence.size(),
                                [this](std::size_t i) { return IdOf(sequence[i]); });
    }
    return at >= 0 ? at : NumElements();
}

GlobalElementIterator ElemManager::Find(int id) {
    const int at = Locate(id);
    if (at == NumElements() && !subset && !collectorsSkipped) {
        throw Exception("Invalid element id for global element iterator", id);
    }
    return GlobalElementIterator(this, at);
}

ElementIteratorColl ElemManager::FindInCollector(int id) {
    const int at = Locate(id);
    if (at < NumElements()) {
        return ElementIteratorColl(this, sequence[static_cast<std::size_t>(at)]);
    }
    if (!subset && !collectorsSkipped) {
        throw Exception("Invalid element id for collector element iterator", id);
    }
    return ElementIteratorColl(this);
}

ElementIteratorColl ElemManager::FindCollector(const Uid& uid) {
    for (const std::unique_ptr<ElementCollectorData>& collector : collectors) {
        if (collector->uid == uid) {
            return ElementIteratorColl(this, collector->GetIndex(), 0);
        }
    }
    return ElementIteratorColl(this);
}

bool ElemManager::HasAssociatedData(int id) const {
    EADRecord record;
    return associatedData.Find(id, record);
}

int ElemManager::MaxElementId() {
    if (NumElements() == 0) {
        return 0;
    }
    Sort();
    // The last entry, pending or written out: runs stay pending only while the ids ascend.
    if (!pendingRuns.empty()) {
        const PendingRun& last = pendingRuns.back();
        return IdOf({last.collector, last.element + last.count - 1});
    }
    return IdOf(sequence.back());
}

void ElemManager::AppendPosition(int collector, int element) {
    if (!pendingRuns.empty() && pendingRuns.back().collector == collector &&
        pendingRuns.back().element + pendingRuns.back().count == element) {
        ++pendingRuns.back().count;
    } else {
        pendingRuns.push_back({collector, element, 1});
    }
    ++pendingCount;
    // Elements that alternate between collectors make short runs, larger than entries: those
    // are written out as they come.
    if (pendingRuns.size() > 1024 && pendingRuns.size() > pendingCount / 4) {
        Materialize();
    }
}

void ElemManager::Materialize() const {
    if (pendingRuns.empty()) {
        return;
    }
    // The room at least doubles, so that runs written out again and again grow it amortised.
    const std::size_t wanted = sequence.size() + pendingCount;
    if (wanted > sequence.capacity()) {
        sequence.reserve(std::max(wanted, 2 * sequence.capacity()));
    }
    for (const PendingRun& run : pendingRuns) {
        for (int k = 0; k < run.count; ++k) {
            sequence.push_back({run.collector, run.element + k});
        }
    }
    std::vector<PendingRun>().swap(pendingRuns);
    pendingCount = 0;
}

void ElemManager::AddDegenerateType(const std::string& type, const std::string& companion) {
    degenerateTypes.emplace(type, companion);
}

std::string ElemManager::GetDegenerateType(const std::string& type) const {
    const auto found = degenerateTypes.find(type);
    return found != degenerateTypes.end() ? found->second : std::string();
}

int ElemManager::GetMovAt(const std::string& name, int collectorIndex, int elementId) {
    if (collectorMap.count(collectorIndex) == 0) {
        return 0;
    }
    return AccessAt(collectorIndex).GetMov(name, elementId);
}

MeshContainerData* ElemManager::FindContainer(const std::string& name,
                                              const Attributes& attributes) const {
    for (const std::unique_ptr<MeshContainerData>& container : containers) {
        if (container->GetName() == name && container->GetAttributes().Equals(attributes)) {
            return container.get();
        }
    }
    return nullptr;
}

MeshContainerData* ElemManager::FindAddContainer(const std::string& name,
                                                 const Attributes& attributes) const {
    const auto matches = [&](int index) {
        const MeshContainerData& container = *containers[static_cast<std::size_t>(index)];
        return container.GetName() == name && container.GetAttributes().Equals(attributes);
    };
    int first = -1;
    for (const int index : readContainers) {
        if (matches(index)) {
            first = index;
            break;
        }
    }
    const auto range = madeContainers.equal_range(ContainerKey(name, attributes));
    for (auto it = range.first; it != range.second; ++it) {
        if ((first < 0 || it->second < first) && matches(it->second)) {
            first = it->second;
        }
    }
    return first >= 0 ? containers[static_cast<std::size_t>(first)].get() : nullptr;
}

bool ElemManager::MatchCollector(const ElementCollectorData& collector, const std::string& type,
                                 int nodeCount, const Attributes& attributes,
                                 int matchFlags) const {
    if ((matchFlags & kMatchElementType) != 0 && collector.elementType != type) {
        // A degenerate element joins the collector of its full form, whatever its node count.
        const auto companion = degenerateTypes.find(collector.elementType);
        if (companion == degenerateTypes.end() || companion->second != type) {
            return false;
        }
        matchFlags &= ~kMatchNodeCount;
    }
    if ((matchFlags & kMatchNodeCount) != 0 && nodeCount != collector.NumSlots()) {
        return false;
    }
    return (matchFlags & kMatchAttributes) == 0 || collector.attributes.Equals(attributes);
}

void ElemManager::ReserveForAdd(int count) {
    reservedForAdd = std::max(count, 0);
    if (count > 0) {
        sequence.reserve(sequence.size() + static_cast<std::size_t>(count));
    }
}

int ElemManager::AddElement(const std::string& collectorName, const std::string& type,
                            const std::string& containerName, int id, const std::vector<int>& nodes,
                            const Attributes& collectorAttributes,
                            const Attributes& containerAttributes,
                            const Attributes& associatedAttributes, int matchFlags) {
    return AddElement(collectorName, type, containerName, id, nodes.data(),
                      nodes.data() + nodes.size(), false, collectorAttributes, containerAttributes,
                      associatedAttributes, matchFlags);
}

int ElemManager::AddElement(const std::string& collectorName, const std::string& type,
                            const std::string& containerName, int id, const int* first,
                            const int* last, bool lasting, const Attributes& collectorAttributes,
                            const Attributes& containerAttributes,
                            const Attributes& associatedAttributes, int matchFlags) {
    sorted = false;
    sentWhole = false;
    sortedIds.clear();
    backReferences.clear();
    backReferencesBuilt = false;

    const int nodeCount = static_cast<int>(last - first);
    ElementCollectorData* target = nullptr;
    MeshContainerData* container = FindAddContainer(containerName, containerAttributes);
    if (container != nullptr) {
        for (int i = 0; i < container->NumCollectors() && target == nullptr; ++i) {
            ElementCollectorData* candidate = container->GetCollector(i);
            if (MatchCollector(*candidate, type, nodeCount, collectorAttributes, matchFlags) &&
                (collectorName.empty() || candidate->name == collectorName)) {
                target = candidate;
            }
        }
    } else {
        madeContainers.emplace(ContainerKey(containerName, containerAttributes), NumContainers());
        containers.push_back(
            std::make_unique<MeshContainerData>(containerName, &containerAttributes));
        container = containers.back().get();
    }
    if (target == nullptr) {
        collectors.push_back(std::make_unique<ElementCollectorData>(
            this, Uid::NewLocal(), NumCollectors(), container, false, true));
        target = collectors.back().get();
        container->AddCollector(target);
        target->name = collectorName;
        target->elementType = type;
        target->SetSlotCount(nodeCount);
        target->attributes = collectorAttributes;
        target->Reserve(std::exchange(reservedForAdd, 0));
    }

    const int index =
        lasting ? target->AddLastingElement(id, first, last) : target->AddElement(id, first, last);
    if (associatedAttributes.Size() > 0) {
        associatedData.SetElementData(id, associatedAttributes);
    }
    AppendPosition(target->GetIndex(), index);
    return target->GetIndex();
}

bool ElemManager::ReadsLastingNodes() const {
    return std::any_of(
        collectors.begin(), collectors.end(),
        [](const std::unique_ptr<ElementCollectorData>& c) { return c->ReadsLastingNodes(); });
}

void ElemManager::KeepLastingNodes(std::vector<std::vector<int>> storage) {
    for (std::vector<int>& lists : storage) {
        lastingStorage.push_back(std::move(lists));
    }
}

int ElemManager::CountSecondaryTableCollectors() const {
    return static_cast<int>(std::count_if(
        collectors.begin(), collectors.end(),
        [](const std::unique_ptr<ElementCollectorData>& c) { return !c->tableType.empty(); }));
}

int ElemManager::SendToORVIA(const std::shared_ptr<Tarvik::Caeapi::IMeshManager>& hostMesh,
                             const ImportOffsets& offsets) {
    const char* bulkSwitch = std::getenv("KESTI_XLATOR_BULK_ELEMS");
    const bool bulk = bulkSwitch == nullptr || std::strcmp(bulkSwitch, "0") != 0;
    sentWhole = false;
    if (!hostMesh) {
        return -1;
    }
    if (NumElements() == 0 && CountSecondaryTableCollectors() == 0) {
        return 0;
    }
    const std::shared_ptr<AttOrviaAgent>& agent =
        Need(GetAgent(), "NULL agent in ElemManager::SendToORVIA");
    ElementSender sender(*hostMesh, offsets, bulk, physPropManager, *agent, associatedData);
    for (std::size_t i = 0; i < containers.size(); ++i) {
        sender.SendContainer(*containers[i], static_cast<int>(i));
    }
    sentWhole = !sender.PassedOver();
    return 0;
}

std::shared_ptr<IElementCollector> ElemManager::RequireElementCollector(
    const std::pair<int, int>& position, const std::any& elementArgument) const {
    Need(meshManager, "Null mesh manager");
    const std::unique_ptr<IMeshCollector> mesh =
        Need(std::unique_ptr<IMeshCollector>(meshManager->GetMeshCollector(position.first)),
             "Null mesh collector", position.first);
    return Need(std::shared_ptr<IElementCollector>(mesh->GetElementCollector(position.second)),
                "Null element collector", elementArgument);
}

std::shared_ptr<Tarvik::Caeapi::IBeamCollInfo> ElemManager::GetBeamSectionData(
    int collectorIndex, const SectionRefValue& section, const SectionOrientationValue& orientation,
    const SectionOffsetValue& offset) {
    Need(meshManager, "Null mesh manager");
    const std::pair<int, int> position = HostPosition(collectorIndex);
    const auto kept = beamCollInfos.find(position);
    if (kept != beamCollInfos.end()) {
        return kept->second;
    }
    const std::shared_ptr<IElementCollector> element =
        RequireElementCollector(position, position.second);
    std::shared_ptr<Tarvik::Caeapi::IBeamCollInfo> info =
        ReadHostObject(
            element->GetBeamCollInfo(section.GetHost().get(), orientation.GetHost().get(),
                                     offset.GetHost().get()),
            [collectorIndex] {
                return "the beam sections of element collector " + std::to_string(collectorIndex);
            })
            .Take();
    beamCollInfos.emplace(position, info);
    return info;
}

int ElemManager::SectionIdOf(const std::shared_ptr<Tarvik::Caeapi::ISection>& section) {
    AttOrviaAgent* agent = GetAgent().get();
    Need(agent != nullptr ? agent->GetSectionManager() : nullptr, "NULL section manager in GetSec");
    return agent->FindOrAddSection(section);
}

SectionRefValue ElemManager::GetSec(int collectorIndex, int elementId,
                                    const SectionRefValue& section,
                                    const SectionOrientationValue& orientation,
                                    const SectionOffsetValue& offset) {
    if (!meshManager) {
        return SectionRefValue(section, orientation, offset);
    }
    const std::shared_ptr<Tarvik::Caeapi::IBeamCollInfo> info =
        GetBeamSectionData(collectorIndex, section, orientation, offset);
    SectionRefValue value;
    if (!info) {
        return value;
    }
    value.SetTapered(info->IsTapered());
    // Every beam element has a section at its start; one at its end only when tapered.
    auto what = [elementId] { return "the beam section of element " + std::to_string(elementId); };
    const std::unique_ptr<Tarvik::Caeapi::ISectionRef> ref(
        ReadHostObject(info->GetSectionRef(elementId), what).Release());
    if (!ref) {
        return value;
    }

    const std::unique_ptr<Tarvik::Caeapi::ISectionRefData> start(
        ReadHostObject(ref->GetStart(), what).Release());
    if (!start) {
        return value;
    }
    const std::shared_ptr<Tarvik::Caeapi::ISection> startSection(
        ReadHostObject(start->GetSection(), what).Release());
    if (!startSection) {
        return value;
    }
    value.SetForeSection(SectionIdOf(startSection));
    double axes[6];
    ReadHostReals(
        axes, 6, [&start](double* both) { start->GetOrientation(both, both + 3); }, what);
    const double* first = axes;
    const double* second = axes + 3;
    value.SetOrientation({first, first + 3}, {second, second + 3});
    double startOffset[3];
    ReadOffset(*start, startOffset);
    value.SetForeOffset(startOffset);

    // Only a tapered beam has a section at its end.
    const std::unique_ptr<Tarvik::Caeapi::ISectionRefData> end =
        HostObjectOrNone(ref->GetEnd()).Take();
    if (!end) {
        return value;
    }
    const std::shared_ptr<Tarvik::Caeapi::ISection> endSection =
        ReadHostObject(end->GetSection(), what).Take();
    if (!endSection) {
        return value;
    }
    value.SetAftSection(SectionIdOf(endSection));
    double endOffset[3];
    ReadOffset(*end, endOffset);
    value.SetAftOffset(endOffset);
    return value;
}

bool ElemManager::LoadLayupOrientation(int elementId) {
    if (csysManager == nullptr) {
        return false;
    }
    if (!layupOrientation) {
        if (!meshManager) {
            return false;
        }
        // A model without laminates has no layup orientation.
        layupOrientation = HostObjectOrNone(meshManager->GetLayupOrientation(elementId)).Take();
        if (layupOrientation) {
            layupOrientation->Prepare();
        }
    }
    return layupOrientation != nullptr;
}

int ElemManager::GetLayupCsysId(int elementId) {
    if (!LoadLayupOrientation(elementId)) {
        return -1;
    }
    // An element outside the laminates has no layup system.
    const std::shared_ptr<Tarvik::Caeapi::ICsys> csys =
        HostObjectOrNone(layupOrientation->GetElementCsys(elementId)).Take();
    return csys ? csysManager->Find(csys, true)->GetLabel() : -1;
}

std::shared_ptr<MaterialOrientationMap> ElemManager::GetMaterialOrientationMap(int method,
                                                                               int collectorIndex) {
    if (materialOrientationMap && materialOrientationMap->CollectorIndex() == collectorIndex) {
        return materialOrientationMap;
    }
    // A collector without a host element collector gets a map of its own, empty.
    materialOrientationMap =
        std::make_shared<MaterialOrientationMap>(collectorIndex, GetMesh(collectorIndex), method);
    return materialOrientationMap;
}

bool ElemManager::HasOrientationAngle(int method, int collectorIndex, int elementId) {
    return GetMaterialOrientationMap(method, collectorIndex)->HasAngle(elementId);
}

bool ElemManager::HasOrientationCsys(int method, int collectorIndex, int elementId) {
    return GetMaterialOrientationMap(method, collectorIndex)->HasCsys(elementId);
}

int ElemManager::GetOrientationCsysId(int method, int collectorIndex, int elementId) {
    const std::shared_ptr<MaterialOrientationMap> map =
        GetMaterialOrientationMap(method, collectorIndex);
    // The system of the method the element is oriented by: its map is one the host must give.
    map->NoteIfMissing();
    const Tarvik::Caeapi::ICsys* csys = map->GetCsys(elementId);
    if (csys == nullptr) {
        return -1;
    }
    Pelmor::CheckInvariant(csysManager != nullptr,
                           "element manager bound to a coordinate-system manager");
    // The system belongs to the host map: a handle to it keeps the map alive, for the
    // coordinate-system manager may keep the handle.
    const std::shared_ptr<Tarvik::Caeapi::ICsys> handle(map,
                                                        const_cast<Tarvik::Caeapi::ICsys*>(csys));
    return csysManager->Find(handle, true)->GetLabel();
}

std::vector<int> ElemManager::GetElementsOfNode(int nodeId) {
    if (!meshManager) {
        BuildBackReferences();
        std::vector<int> ids;
        const auto range = backReferences.equal_range(nodeId);
        for (auto it = range.first; it != range.second; ++it) {
            ids.push_back(it->second);
        }
        return ids;
    }
    std::vector<int> buffer(kNodeElementsStep);
    for (;;) {
        std::fill(buffer.begin(), buffer.end(), 0);
        Tarvik::Caeapi::IdBufferRecord record;
        record.data = buffer.data();
        record.length = static_cast<std::int32_t>(buffer.size());
        const int answer = meshManager->GetNodeElements(nodeId, record);
        if (answer == kTooSmall) {
            buffer.resize(buffer.size() + kNodeElementsStep);
            continue;
        }
        if (answer != kElement) {
            throw Exception("Invalid node id", nodeId);
        }
        buffer.erase(std::find(buffer.begin(), buffer.end(), 0), buffer.end());
        return buffer;
    }
}

void ElemManager::BuildBackReferences() {
    if (backReferencesBuilt) {
        return;
    }
    backReferences.clear();
    for (const std::unique_ptr<ElementCollectorData>& collector : collectors) {
        const std::vector<int>& ids = collector->GetElementIds();
        const int slots = collector->NumSlots();
        for (std::size_t e = 0; e < ids.size(); ++e) {
            const int* nodes = collector->GetNodeIds(static_cast<int>(e));
            for (int slot = 0; slot < slots; ++slot) {
                backReferences.emplace(nodes[slot], ids[e]);
            }
        }
    }
    backReferencesBuilt = true;
}

void ElemManager::ClearBackReferences() {
    if (!backReferencesBuilt) {
        return;
    }
    backReferences.clear();
    backReferencesBuilt = false;
}

std::shared_ptr<Tarvik::Caeapi::IConstraintColl> ElemManager::ConstraintCollection(
    const std::pair<int, int>& position, const std::any& elementArgument) {
    const auto kept = constraintCollections.find(position);
    if (kept != constraintCollections.end()) {
        return kept->second;
    }
    // A collector that is no mesh mating has no constraints.
    std::shared_ptr<Tarvik::Caeapi::IConstraintColl> collection =
        HostObjectOrNone(RequireElementCollector(position, elementArgument)->GetConstraintColl())
            .Take();
    if (collection) {
        constraintCollections.emplace(position, collection);
    }
    return collection;
}

MeshMating ElemManager::GetMeshMating(int collectorIndex) {
    if (!meshManager) {
        return MeshMating();
    }
    const std::pair<int, int> position = HostPosition(collectorIndex);
    std::shared_ptr<Tarvik::Caeapi::IConstraintColl> collection =
        ConstraintCollection(position, position.second);
    return collection ? MeshMating(std::move(collection)) : MeshMating();
}

MatingConstraint ElemManager::GetElementConstraint(int collectorIndex, int elementIndex) {
    Need(meshManager, "Null mesh manager");
    const std::pair<int, int> position = HostPosition(collectorIndex);
    const std::shared_ptr<Tarvik::Caeapi::IConstraintColl> collection =
        ConstraintCollection(position, position);
    if (!collection) {
        return MatingConstraint();
    }
    const std::unique_ptr<Tarvik::Caeapi::IConstraint> constraint =
        ReadHostObject(collection->GetConstraint(elementIndex), [&] {
            return "constraint " + std::to_string(elementIndex + 1) + " of element collector " +
                   std::to_string(collectorIndex);
        }).Take();
    return constraint ? MatingConstraint(*constraint) : MatingConstraint();
}

}  // namespace PelmorOrvia
