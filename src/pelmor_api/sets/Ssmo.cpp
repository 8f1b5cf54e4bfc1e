/*
 * Copies a host object's label, id, name and type name once, at construction, but leaves its
 * property values in the host, where each orviapt call looks them up afresh. The OwnAttAccess base
 * reaches the two sources of attributes through cache and orviapt.
 */
#include "pelmor_api/sets/Ssmo.h"

#include <any>
#include <utility>

#include "caeapi/IPropertyTable.h"
#include "caeapi/IPropertyValue.h"
#include "caeapi/ISsmo.h"
#include "pelmor_api/attributes/AttOrviaAgent.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/errors/Exception.h"

namespace PelmorOrvia {

Ssmo::Ssmo(std::shared_ptr<AttOrviaAgent> agent) : OwnAttAccess<Ssmo>(std::move(agent)) {}

Ssmo::Ssmo(std::shared_ptr<AttOrviaAgent> agent, std::shared_ptr<Tarvik::Caeapi::ISsmo> hostSsmo)
    : OwnAttAccess<Ssmo>(std::move(agent)), host(std::move(hostSsmo)), location(kSsmoFromHost) {
    // With an empty handle the fields keep their defaults, but location is already kSsmoFromHost.
    if (host != nullptr) {
        id = ReadHostLabel(host->GetLabel(), "the label of a simulation object");
        label = id;
        uid = Uid::FromHost(host->GetId());
        // The order of the reads matters: the text for the name uses id, and the text for the type
        // name uses name.
        name = NotedHostText(host->GetName(), [this] {
            return "the name of simulation object " + std::to_string(id);
        });
        typeName = NotedHostText(host->GetTypeName(), [this] {
            return "the type name of simulation object \"" + name + "\"";
        });
    }
}

Ssmo::~Ssmo() = default;

Attributes& Ssmo::cache(int cacheNum) {
    if (cacheNum != 0) {
        throw Exception("Invalid num in Ssmo::cache", std::any(cacheNum));
    }
    return attributes;
}

std::shared_ptr<Tarvik::Caeapi::IPropertyValue> Ssmo::orviapt(
    const std::string& propertyName) const {
    if (host == nullptr) {
        return nullptr;
    }
    // The table is held only for this lookup; the unique_ptr destroys it on return.
    std::unique_ptr<Tarvik::Caeapi::IPropertyTable> table(
        ReadHostObject(host->GetPropertyTable(), [this] {
            return "the property table of simulation object \"" + name + "\"";
        }).Release());
    if (table == nullptr) {
        return nullptr;
    }
    return HostObjectOrNone(table->GetValue(propertyName.c_str())).Take();
}

void Ssmo::SetAgent(std::shared_ptr<AttOrviaAgent> newAgent) {
    OwnAttAccess<Ssmo>::SetAgent(std::move(newAgent));
}

}  // namespace PelmorOrvia
