#pragma once

#include <optional>
#include <string>

#include "memhost/PropertyValues.h"

namespace Memhost {

// An ordered list of property values looked up by exact name. A lazy table collects writes in a
// staged copy that its commit makes effective. A table made from the schema shares the schema's
// values and holds only those written to (see PropertyValues).
struct PropertyTableRecord {
    std::string name;
    std::string typeName;
    PropertyValues values;
    std::optional<PropertyValues> staged;

    // Index of the value of that name, -1 when there is none.
    int Find(const std::string& valueName) const { return values.Find(valueName); }
};

}  // namespace Memhost
