/*
 * Decides for each collector whether a single property thickness holds, going by its first
 * element. ConstantProperty makes the decision, and the query turns it into one entry in each of
 * three parallel lists, so an index means the same collector in all three.
 */
#include "query/MeshThicknessConstant.h"

#include <string>

#include "catalog/ElementCatalog.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/model/FeModel.h"
#include "query/QueryReads.h"

namespace PelmorOrvia {

namespace {

// True when the element's nodal thicknesses leave the property's thickness in force.
bool WithoutNodalThicknesses(const ElementIteratorColl& element) {
    try {
        // Non-uniform thicknesses settle the matter at once. A uniform answer does not prove that
        // values exist, so the list is read as well.
        if (!element.IsThicknessUniform(kNodalThicknessKind)) {
            return false;
        }
        std::vector<int> nodes;
        std::vector<double> values;
        element.GetThicknesses(kNodalThicknessKind, nodes, values);
        return values.empty();
    } catch (...) {
        return false;
    }
}

// The constant property of the collector's first element; none when not constant.
std::optional<PhysPropProxy> ConstantProperty(FeModel& model, const Uid& collector) {
    const ElementIteratorColl element = model.GetElemManager().FindCollector(collector);
    // Done() is tested first, since an empty collector has no element whose type could be asked.
    if (element.Done() || !IsShellTypeName(element.GetElementType())) {
        return std::nullopt;
    }
    const auto property = ReferencedProperty(model, element, MeshCollectorNames::kShellProperty);
    if (!property || property->GetType() != PhysicalTypes::kShellProperty) {
        return std::nullopt;
    }
    // The element's flag wins even when it is false: with false on the element and true on the
    // property, the nodal thicknesses are still checked.
    const bool ignore = element.HasProperty(kIgnoreMidsurface)
                            ? element.GetBool(kIgnoreMidsurface)
                            : BoolOrFalse(*property, kIgnoreMidsurface);
    // When the midsurface is ignored, the nodal thicknesses are not read at all.
    if (ignore || WithoutNodalThicknesses(element)) {
        return property;
    }
    return std::nullopt;
}

}  // namespace

int QueryIsMeshThicknessConstant(FeModel& model, const std::vector<Uid>& collectors,
                                 std::vector<int>& flags, std::vector<Uid>& properties,
                                 std::vector<double>& thicknesses) {
    flags.clear();
    properties.clear();
    thicknesses.clear();
    for (const Uid& collector : collectors) {
        const auto property = ConstantProperty(model, collector);
        if (!property) {
            // Placeholders keep the three lists aligned.
            flags.push_back(0);
            properties.push_back(Uid());
            thicknesses.push_back(0.0);
            continue;
        }
        const double thickness = DoubleOrUnset(*property, PhysicalNames::kElementThickness);
        flags.push_back(1);
        properties.push_back(property->GetUid());
        // An unset thickness is reported as 0 with flag 1, so callers must tell "not constant" by
        // the flag, not by a thickness of 0.
        thicknesses.push_back(IsUnsetValue(thickness) ? 0.0 : thickness);
    }
    return 0;
}

}  // namespace PelmorOrvia
