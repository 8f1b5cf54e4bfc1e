#pragma once

#include <optional>
#include <string>
#include <vector>

#include "memhost/ValueRecord.h"

namespace Memhost {

// An ordered list of property values looked up by exact name. A lazy table collects writes in a
// staged copy that its commit makes effective.
struct PropertyTableRecord {
    std::string name;
    std::string typeName;
    std::vector<ValueRecord> values;
    std::optional<std::vector<ValueRecord>> staged;

    // Index of the value of that name, -1 when there is none.
    int Find(const std::string& valueName) const {
        for (size_t i = 0; i < values.size(); ++i) {
            if (values[i].name == valueName) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
};

}  // namespace Memhost
