#pragma once

#include <memory>
#include <utility>

#include "pelmor_api/attributes/AttOrviaAgent.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/errors/Invariant.h"

namespace Tarvik {
namespace Caeapi {
class IPropertyTable;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

// Writes an entity's attribute list into the host property table of the object made for it. An
// empty list writes nothing; otherwise the owner must hold an agent and the table must exist
// (Pelmor::Invariant).
inline void SendAttributes(const std::shared_ptr<AttOrviaAgent>& agent, const Attributes& list,
                           std::shared_ptr<Tarvik::Caeapi::IPropertyTable> table) {
    if (list.Size() == 0) {
        return;
    }
    Pelmor::CheckInvariant(agent != nullptr, "attribute agent bound before attributes are sent");
    agent->SendToORVIA(list, std::move(table));
}

}  // namespace PelmorOrvia
