/*
 * Shared reads for the element queries, which check that an attribute is present before asking for
 * its value.
 */
#include "query/QueryReads.h"

#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/model/FeModel.h"

namespace PelmorOrvia {

std::vector<int> TrimmedNodeIds(const ElementIteratorColl& element) {
    std::vector<int> ids = element.GetNodeIds();
    // Zeros are cut from the end only: {4, 9, 0, 0} becomes {4, 9}, while {4, 0, 9, 0} keeps its
    // inner 0.
    while (!ids.empty() && ids.back() == 0) {
        ids.pop_back();
    }
    return ids;
}

int CornerCount(int nodeCount) {
    // Divisibility by 4 is tested first, so 12 nodes give 4 corners; 8 give 4, 6 give 3, 5 give 4
    // and 2 give 2.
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
    // Find answers a proxy even without a match; an index past the last property marks that case.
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
