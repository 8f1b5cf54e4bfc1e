#pragma once

#include <memory>

#include "caeapi/IPropertyTable.h"
#include "caeapi/IPropertyValue.h"
#include "pelmor_api/base/HostAnswer.h"

namespace PelmorOrvia {

// The value of that name in a host property table when it is of the kind asked for (a host value
// interface such as ISectionValue); empty for a null table, a missing value or a value of another
// kind, which is released at once.
template <class Kind>
std::shared_ptr<Kind> BeamTableValue(const Tarvik::Caeapi::IPropertyTable* table,
                                     const char* name) {
    if (table == nullptr) {
        return nullptr;
    }
    std::shared_ptr<Tarvik::Caeapi::IPropertyValue> value =
        HostObjectOrNone(table->GetValue(name)).Take();
    return std::dynamic_pointer_cast<Kind>(value);
}

}  // namespace PelmorOrvia
