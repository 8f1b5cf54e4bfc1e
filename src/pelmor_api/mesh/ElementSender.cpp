/*
 * Sends the mesh elements of one container at a time into the host model: SendContainer picks a
 * name, creates the host mesh collector, writes its attributes and hands each collector to
 * SendCollector, which creates the element collector and lets SendElements fill it in batches or
 * singly. Name counters, used names and the passedOver flag live in the object and build up across
 * SendContainer calls, so the order of containers decides which numbers they get. A refused
 * collector is skipped and sending goes on, whereas a refused element ends it with an exception.
 */
#include "pelmor_api/mesh/ElementSender.h"

#include <algorithm>
#include <cstddef>

#include "caeapi/HostElementRecord.h"
#include "caeapi/IElementCollector.h"
#include "caeapi/IMeshCollector.h"
#include "caeapi/IMeshManager.h"
#include "caeapi/IPropertyTable.h"
#include "pelmor_api/attributes/AttOrviaAgent.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/SendRefusals.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/mesh/EADManager.h"
#include "pelmor_api/mesh/ElementCollectorData.h"
#include "pelmor_api/mesh/MeshContainerData.h"
#include "pelmor_api/mesh/PhysPropNames.h"

namespace PelmorOrvia {

namespace {

using Tarvik::Caeapi::EADRecord;
using Tarvik::Caeapi::HostElementRecord;
using Tarvik::Caeapi::IElementCollector;
using Tarvik::Caeapi::IMeshCollector;
using Tarvik::Caeapi::IPropertyTable;

// The host's answer to an add call that took the elements.
constexpr int kDone = 1;

// The longest name a host collector receives.
constexpr std::size_t kNameLimit = 127;

std::string HostName(const std::string& base) {
    return base.substr(0, kNameLimit);
}

// The base with "_<number>"; a base too long for both gives way to the suffix, so that numbered
// names stay apart.
std::string NumberedName(const std::string& base, long long number) {
    // The suffix is measured first and the base cut to what is left: with number 12 the suffix
    // takes 3 characters, so a base of 127 keeps its first 124.
    const std::string suffix = "_" + std::to_string(number);
    return base.substr(0, kNameLimit - suffix.size()) + suffix;
}

template <class Host>
std::string UniqueName(const Host& host, const std::string& base, int firstNumber) {
    // The shortened name is the one tested, so the host judges exactly the text it would receive.
    // Numbers start only when the bare base is taken. The long long counter keeps a first number
    // near the int limit from overflowing.
    std::string candidate = HostName(base);
    for (long long number = firstNumber; !host.IsNameAvailable(candidate.c_str()); ++number) {
        candidate = NumberedName(base, number);
    }
    return candidate;
}

}  // namespace

ElementSender::ElementSender(Tarvik::Caeapi::IMeshManager& host, const ImportOffsets& offsets,
                             bool bulk, const PhysPropNames* physProps, const AttOrviaAgent& agent,
                             const EADManager& associatedData)
    : host(host),
      offsets(offsets),
      bulk(bulk),
      physProps(physProps),
      agent(agent),
      associatedData(associatedData) {}

std::string ElementSender::MakeUniqueMeshCollectorName(const Tarvik::Caeapi::IMeshManager& host,
                                                       const std::string& base, int firstNumber) {
    return UniqueName(host, base, firstNumber);
}

std::string ElementSender::MakeUniqueElementCollectorName(const IMeshCollector& host,
                                                          const std::string& base,
                                                          int firstNumber) {
    return UniqueName(host, base, firstNumber);
}

std::string ElementSender::PhysicalPropertyName(const Attributes& attributes) const {
    for (int i = 0; i < attributes.Size(); ++i) {
        const Attribute& attribute = attributes[i];
        if (attribute.type != ATT_PHYSICAL) {
            continue;
        }
        // The first physical attribute decides alone: an id below 1 ends the search, and later
        // physical attributes are not looked at.
        if (attribute.intValue < 1) {
            return std::string();
        }
        // Checked only once a usable id is found, so a sender without physical properties still
        // works for containers that carry no such attribute.
        Pelmor::CheckInvariant(physProps != nullptr,
                               "element manager bound to the physical properties");
        return physProps->GetName(attribute.intValue);
    }
    return std::string();
}

std::string ElementSender::MeshCollectorName(const MeshContainerData& container, int position) {
    const std::string property = PhysicalPropertyName(container.GetAttributes());
    if (!property.empty()) {
        // The first container of a property takes its name, the n-th one the name with n.
        const int earlier = physicalCounters[property]++;
        if (offsets.importToExisting) {
            return MakeUniqueMeshCollectorName(host, property, earlier + 1);
        }
        return earlier == 0 ? HostName(property) : NumberedName(property, earlier + 1);
    }
    if (offsets.importToExisting) {
        return MakeUniqueMeshCollectorName(host, container.GetName(), position + 1);
    }
    return NumberedName(container.GetName(), position + 1);
}

std::string ElementSender::ElementCollectorName(const ElementCollectorData& collector,
                                                const IMeshCollector& mesh) {
    std::string name;
    if (!collector.name.empty()) {
        name = offsets.importToExisting ? MakeUniqueElementCollectorName(mesh, collector.name)
                                        : HostName(collector.name);
    } else {
        // A reference into the map, so every increment below is kept and the next unnamed
        // collector of this type continues after the last number tried.
        int& counter = typeCounters[collector.elementType];
        ++counter;
        if (offsets.importToExisting) {
            name = MakeUniqueElementCollectorName(mesh, collector.elementType, counter);
        } else {
            name = NumberedName(collector.elementType, counter);
            // A named collector may already hold the numbered form: if "QUAD_1" was given earlier,
            // the first unnamed "QUAD" collector moves on to "QUAD_2".
            while (usedNames.count(name) != 0) {
                name = NumberedName(collector.elementType, ++counter);
            }
        }
    }
    // Names of named collectors are recorded too, since the loop above has to see them.
    usedNames.insert(name);
    return name;
}

void ElementSender::Write(const Attributes& list, HostObject<IPropertyTable> table) const {
    // A refused table is noted where it is read: the elements arrive, so the counts would not
    // tell that their properties did not.
    if (std::shared_ptr<IPropertyTable> held = table.Take()) {
        agent.SendToORVIA(list, std::move(held));
    }
}

void ElementSender::SendContainer(const MeshContainerData& container, int position) {
    const std::string name = MeshCollectorName(container, position);
    const std::unique_ptr<IMeshCollector> mesh =
        SentHostObject(host.CreateMeshCollector(name.c_str(), container.GetName().c_str()), [&] {
            return "mesh collector \"" + name + "\"";
        }).Take();
    if (!mesh) {
        // Refusing a container without collectors loses no elements, so it does not raise the
        // flag. Once raised, the flag stays up for the sender's lifetime.
        passedOver = passedOver || container.NumCollectors() > 0;
        return;
    }
    std::shared_ptr<IPropertyTable> table =
        SentHostObject(mesh->GetEditablePropertyTable(), [&] {
            return "the properties of mesh collector \"" + name + "\"";
        }).Take();
    // The mesh collector already exists in the host at this point and stays there without its
    // elements.
    if (!table) {
        passedOver = passedOver || container.NumCollectors() > 0;
        return;
    }
    agent.SendToORVIA(container.GetAttributes(), std::move(table));
    for (int i = 0; i < container.NumCollectors(); ++i) {
        SendCollector(*container.GetCollector(i), *mesh);
    }
}

void ElementSender::SendCollector(ElementCollectorData& collector, IMeshCollector& mesh) {
    // The name is fixed before creation because both the create call and the refusal texts use it;
    // it remains used up if the host refuses.
    const std::string name = ElementCollectorName(collector, mesh);
    // Secondary attributes decide which create call is used, and the editable table is later
    // requested only from a collector created with a table.
    const bool withTable = collector.secondaryAttributes.Size() > 0;
    auto what = [&] { return "element collector \"" + name + "\""; };
    auto properties = [&] { return "the properties of element collector \"" + name + "\""; };
    const std::unique_ptr<IElementCollector> created =
        withTable
            ? SentHostObject(
                  mesh.CreateElementCollectorWithTable(name.c_str(), collector.tableType.c_str(),
                                                       collector.elementType.c_str()),
                  what)
                  .Take()
            : SentHostObject(
                  mesh.CreateElementCollector(name.c_str(), collector.elementType.c_str()), what)
                  .Take();
    if (!created) {
        passedOver = passedOver || collector.NumElements() > 0;
        return;
    }
    if (withTable) {
        Write(collector.secondaryAttributes,
              SentHostObject(created->GetEditablePropertyTable(), properties));
    }
    // An exception here leaves before the collector's own attributes are written below; the
    // secondary ones have already been sent.
    SendElements(collector, *created);
    // A table refused with nothing to take loses nothing.
    Write(collector.attributes, collector.attributes.Size() > 0
                                    ? SentHostObject(created->GetElementPropertyTable(), properties)
                                    : HostObjectOrNone(created->GetElementPropertyTable()));
}

bool ElementSender::SendAlone(IElementCollector& hostCollector, int id, const int* nodes, int used,
                              const EADRecord* elementData) {
    // Refilled with zeros at one more than the used count, so the slot after the last node is
    // always 0. Four used nodes give four labels and a 0 with capacity 5, and an element without
    // nodes still passes a valid buffer.
    single.assign(static_cast<std::size_t>(used) + 1, 0);
    for (int s = 0; s < used; ++s) {
        single[static_cast<std::size_t>(s)] = NodeLabel(nodes[s]);
    }
    HostElementRecord record;
    record.id = id + offsets.elementOffset;
    // Points into the shared member buffer, whose contents the next SendAlone call overwrites.
    record.nodes = single.data();
    record.secondArray = nullptr;
    record.capacity = used + 1;
    record.selected = 1;
    record.associatedData = nullptr;
    // Associated data travels as the second argument, so the record's own associatedData pointer
    // stays null in both cases.
    const int answer = elementData != nullptr ? hostCollector.AddElement(record, *elementData)
                                              : hostCollector.AddElementPlain(record);
    return answer == kDone;
}

void ElementSender::SendElements(ElementCollectorData& collector,
                                 IElementCollector& hostCollector) {
    // Every row of a batch has this width. A collector with 8 slots uses 8; one with 40 uses 30,
    // and its elements with 31 or more used nodes go alone.
    const int width = std::min(collector.NumSlots(), kMaxBulkWidth);
    if (bulk) {
        batchIds.reserve(kBatchSize);
        // At least one slot, so that a batch of elements without nodes still passes a buffer.
        batchNodes.reserve(static_cast<std::size_t>(std::max(width, 1)) * kBatchSize);
    }
    const std::vector<int>& ids = collector.GetElementIds();
    const int count = collector.NumElements();
    hostCollector.ReserveElements(count, width);
    int handled = 0;
    // Each pass fills and sends at most one batch: 250,000 plain elements in bulk go as 100,000,
    // 100,000 and 50,000.
    while (handled < count) {
        batchIds.clear();
        batchNodes.clear();
        bool taken = true;
        // Only gathered elements count towards the limit. Single adds happen at once, ahead of the
        // gathered elements around them, and without bulk one pass runs through the whole
        // collector.
        while (taken && handled < count && batchIds.size() < kBatchSize) {
            const int id = ids[static_cast<std::size_t>(handled)];
            int used = 0;
            const int* nodes = collector.GetNodeIds(handled, &used);
            // Looked up by the element's own id, before the offset is added. The member record is
            // passed on only when this lookup succeeds.
            const bool hasData = associatedData.Find(id, data);
            // Advanced before the add, so the count in the exception includes the element being
            // refused: a refusal of the third gives 3.
            ++handled;
            // The bulk call has no argument for associated data and no room beyond the width, so
            // such elements cannot join a batch.
            if (hasData || !bulk || used > width) {
                taken = SendAlone(hostCollector, id, nodes, used, hasData ? &data : nullptr);
                continue;
            }
            batchIds.push_back(id + offsets.elementOffset);
            // Copies the full width rather than the used count, because the host finds each
            // element's nodes by a fixed stride. Unused slots stay 0, as NodeLabel offsets only
            // ids above 0.
            for (int s = 0; s < width; ++s) {
                batchNodes.push_back(NodeLabel(nodes[s]));
            }
        }
        // The elements gathered before a refused single add still go to the host.
        if (!batchIds.empty() &&
            hostCollector.AddElements(static_cast<int>(batchIds.size()), batchIds.data(), width,
                                      batchNodes.data()) != kDone) {
            taken = false;
        }
        if (!taken) {
            // For a refused batch the number covers everything handled so far, not the particular
            // element the host objected to.
            throw Exception("Error sending elements to ORVIA.", handled);
        }
    }
}

}  // namespace PelmorOrvia
