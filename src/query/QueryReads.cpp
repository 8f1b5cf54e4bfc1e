#include "query/QueryReads.h"

#include <unordered_set>

#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/model/FeModel.h"

namespace PelmorOrvia {

const std::vector<const char*>& ShellTypes() {
    static const std::vector<const char*> kShellTypes = {"S8R", "S8R5", "S4",   "S4R", "STRI65",
                                                         "S3",  "S3R",  "DS4",  "DS8", "DS3",
                                                         "DS6", "S4R5", "STRI3"};
    return kShellTypes;
}

bool IsShellType(const std::string& type) {
    static const std::unordered_set<std::string> kShells(ShellTypes().begin(), ShellTypes().end());
    return kShells.count(type) != 0;
}

std::vector<int> TrimmedNodeIds(const ElementIteratorColl& element) {
    std::vector<int> ids = element.GetNodeIds();
    while (!ids.empty() && ids.back() == 0) {
        ids.pop_back();
    }
    return ids;
}

int CornerCount(int nodeCount) {
    if (nodeCount > 0 && nodeCount % 4 == 0) {
        return 4;
    }
    if (nodeCount > 0 && nodeCount % 3 == 0) {
        return 3;
    }
    return std::min(std::max(nodeCount, 0), kCornerSlots);
}

std::optional<PhysPropProxy> ReferencedProperty(FeModel& model, const ElementIteratorColl& element,
                                                const std::string& attribute) {
    if (!element.HasProperty(attribute)) {
        return std::nullopt;
    }
    PhysPropManager& properties = model.GetPhysPropManager();
    PhysPropProxy found = properties.Find(element.GetPhysProp(attribute));
    if (found.GetIndex() >= properties.NumPhysProps()) {
        return std::nullopt;
    }
    return found;
}

double DoubleOrUnset(const PhysPropProxy& property, const std::string& name) {
    return property.Has(name) ? property.GetDouble(name, kUnsetValue) : kUnsetValue;
}

bool BoolOrFalse(const PhysPropProxy& property, const std::string& name) {
    return property.Has(name) && property.GetBool(name);
}

}  // namespace PelmorOrvia
