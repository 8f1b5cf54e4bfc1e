#pragma once

#include <memory>

#include "caeapi/IPropertyValue.h"
#include "memhost/HostDb.h"
#include "memhost/ValueKind.h"

namespace Memhost {

// Makes the proxy of a property value from the kinds its record holds: every single kind, a double
// that is also a scalar field, a material property that is also a scalar field, and a menu (which
// is always a string value too).
class ValueFactory {
  public:
    static bool Supports(const ValueKinds& kinds);

    // A new proxy over value index of table (of its staged copy when staged); null when the
    // record's kinds are not supported.
    static Tarvik::Caeapi::IPropertyValue* New(const std::shared_ptr<HostDb>& db, Key table,
                                               int index, bool staged);
};

}  // namespace Memhost
