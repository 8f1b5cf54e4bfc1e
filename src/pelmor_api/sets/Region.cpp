/*
 * Holds one region in either of two states, told apart by whether host is set. Without a host
 * region, target sets come from the local list and orviapt finds nothing; with one, both are asked
 * of the host. SendToORVIA moves a module-made region from the first state to the second: it
 * creates the host region, writes the cached attributes through the agent, then fills the host's
 * target sets from the local ones. The agent must therefore be bound before a region with
 * attributes is sent.
 */
#include "pelmor_api/sets/Region.h"

#include <any>
#include <utility>

#include "caeapi/IPropertyTable.h"
#include "caeapi/IPropertyValue.h"
#include "caeapi/IRegion.h"
#include "caeapi/IRegionManager.h"
#include "caeapi/ITargetSet.h"
#include "pelmor_api/attributes/AttOrviaAgent.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/base/MakeUniqueName.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/base/SendRefusals.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Invariant.h"

namespace PelmorOrvia {

namespace {}  // namespace

Region::Region() = default;

Region::Region(int regionLabel, const std::string& regionName, const std::string& regionType,
               const Attributes& regionAttributes, const std::vector<TargetSet>& regionSets)
    : uid(Uid::NewLocal()),
      name(regionName),
      label(regionLabel),
      typeName(regionType),
      attributes(regionAttributes),
      targetSets(regionSets) {}

Region::Region(std::shared_ptr<AttOrviaAgent> agent,
               std::shared_ptr<Tarvik::Caeapi::IRegion> hostRegion)
    : OwnAttAccess<Region>(std::move(agent)), host(std::move(hostRegion)) {
    if (host != nullptr) {
        uid = Uid::FromHost(host->GetId());
        // The order matters for the notes on unreadable texts: the one for the name quotes the
        // label, and the one for the type name quotes the name.
        label = ReadHostLabel(host->GetLabel(), "the label of a region");
        name = NotedHostText(host->GetName(),
                             [this] { return "the name of region " + std::to_string(label); });
        typeName = NotedHostText(host->GetTypeName(),
                                 [this] { return "the type name of region \"" + name + "\""; });
    }
}

Region::~Region() = default;

TargetSet Region::GetTargetSet(int index) const {
    // Once the region has been sent, the answer comes from the host, while NumTargetSets still
    // counts the local sets.
    if (host == nullptr) {
        if (index < 0 || index >= NumTargetSets()) {
            return TargetSet();
        }
        return targetSets[static_cast<std::size_t>(index)];
    }
    // A region is asked only for the target sets its kind has.
    std::shared_ptr<Tarvik::Caeapi::ITargetSet> hostSet(
        ReadHostObject(host->GetTargetSet(index), [&] {
            return "target set " + std::to_string(index + 1) + " of region \"" + name + "\"";
        }).Release());
    if (hostSet == nullptr) {
        return TargetSet();
    }
    return TargetSet(std::move(hostSet));
}

Attributes& Region::cache(int cacheNum) {
    if (cacheNum != 0) {
        throw Exception("Invalid num in Region::cache", std::any(cacheNum));
    }
    return attributes;
}

std::shared_ptr<Tarvik::Caeapi::IPropertyValue> Region::orviapt(
    const std::string& propertyName) const {
    if (host == nullptr) {
        return nullptr;
    }
    // The table is held for this call only and released on return.
    std::unique_ptr<Tarvik::Caeapi::IPropertyTable> table(
        ReadHostObject(host->GetPropertyTable(), [this] {
            return "the property table of region \"" + name + "\"";
        }).Release());
    if (table == nullptr) {
        return nullptr;
    }
    return HostObjectOrNone(table->GetValue(propertyName.c_str())).Take();
}

void Region::SetAgent(std::shared_ptr<AttOrviaAgent> newAgent) {
    // OwnAttAccess is a private base, so RegionManager binds the agent through this forwarder.
    OwnAttAccess<Region>::SetAgent(std::move(newAgent));
}

int Region::SendToORVIA(Tarvik::Caeapi::IRegionManager& hostManager, const ImportOffsets& offsets) {
    // Covers regions read from the host as well as a second send. A region whose creation was
    // refused still has no host region, so a later call tries it again.
    if (host != nullptr) {
        return 0;
    }
    const std::string hostName =
        offsets.importToExisting ? MakeUniqueName(hostManager, name) : name;
    // The offset is added whether or not the import goes into an existing model: label 4 with an
    // offset of 1000 asks for 1004. Notes quote the region's own name, not the adapted one.
    host = SentHostObject(hostManager.CreateRegion(typeName.c_str(), hostName.c_str(),
                                                   label + offsets.allOthersOffset),
                          [this] { return "region \"" + name + "\""; })
               .Take();
    if (host == nullptr) {
        return 0;
    }
    std::shared_ptr<Tarvik::Caeapi::IPropertyTable> table =
        SentHostObject(host->GetPropertyTable(), [this] {
            return "the settings of region \"" + name + "\"";
        }).Take();
    if (table == nullptr) {
        return -1;
    }
    // A region without attributes can be sent without an agent.
    if (attributes.Size() > 0) {
        // Writing attributes needs the agent, which the manager binds to every region it makes.
        Pelmor::CheckInvariant(GetAgent() != nullptr,
                               "region bound to an attribute agent before it is sent");
        GetAgent()->SendToORVIA(attributes, table);
    }
    // Local and host sets are paired by index. A set the host does not give is skipped and the
    // rest are still filled; the note counts from 1, so index 0 is reported as target set 1.
    for (int i = 0; i < NumTargetSets(); ++i) {
        std::shared_ptr<Tarvik::Caeapi::ITargetSet> hostSet =
            SentHostObject(host->GetTargetSet(i), [&] {
                return "target set " + std::to_string(i + 1) + " of region \"" + name + "\"";
            }).Take();
        if (hostSet == nullptr) {
            continue;
        }
        targetSets[static_cast<std::size_t>(i)].SendToORVIA(hostSet, offsets);
    }
    return 0;
}

}  // namespace PelmorOrvia
