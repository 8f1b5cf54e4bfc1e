/*
 * Gathers corner thicknesses for shell elements, either into the caller's arrays for the whole
 * model or into its own arrays for one collector. Run walks the elements; each takes its nodal
 * thicknesses unless the midsurface is to be ignored, and falls back to its property when there
 * are none. What a property says is read once and kept by property index for later elements. Both
 * modes write through the same pointers and differ in SlotFor, which looks the label up or
 * appends, so that count grows during the run when the arrays are its own.
 */
#include "query/ThicknessQuery.h"

#include <algorithm>
#include <string>

#include "catalog/ElementCatalog.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/errors/ThicknessQueryError.h"
#include "pelmor_api/model/FeModel.h"
#include "query/QueryReads.h"

namespace PelmorOrvia {

namespace {

constexpr int kLaminatePlyLimit = 25;
const std::string kShellProperty = MeshCollectorNames::kShellProperty;

// The thickness a property gives; false for a type that gives none.
bool ThicknessOf(const PhysPropProxy& property, double& thickness) {
    const std::string& type = property.GetType();
    // Cleared first, because the plies below are summed into it and a type that gives no thickness
    // must leave 0.
    thickness = 0.0;
    if (type == PhysicalTypes::kShellProperty) {
        const double value = DoubleOrUnset(property, PhysicalNames::kElementThickness);
        thickness = IsUnsetValue(value) ? 0.0 : value;
        return true;
    }
    if (type == PhysicalTypes::kLaminateProperty) {
        // Ply attributes are numbered from 1, and the first unset one ends the stack: 0.2, 0.3,
        // unset, 0.4 sums to 0.5.
        for (int ply = 1; ply <= kLaminatePlyLimit; ++ply) {
            const double value = DoubleOrUnset(property, PhysicalNames::kT + std::to_string(ply));
            if (IsUnsetValue(value)) {
                break;
            }
            thickness += value;
        }
        return true;
    }
    if (type == PhysicalTypes::kLaminate) {
        // Plies of a laminate are counted from 0, unlike the numbered attributes above. GetPly
        // also delivers the angle, which is not needed here.
        for (int ply = 0; ply < property.NumPlies(); ++ply) {
            double plyThickness = 0.0;
            double angle = 0.0;
            property.GetPly(ply, plyThickness, angle);
            thickness += plyThickness;
        }
        return true;
    }
    return false;
}

}  // namespace

ThicknessQuery::ThicknessQuery(FeModel* model, int count, const int* labels, double* values)
    : model(model),
      count(count),
      labels(labels),
      values(values),
      capacity(count),
      slots(labels, count) {}

ThicknessQuery::ThicknessQuery(FeModel* model, int collectorIndex)
    : model(model), collector(collectorIndex) {
    ElemManager& elements = model->GetElemManager();
    if (collectorIndex < 0 || collectorIndex >= elements.NumCollectors()) {
        return;
    }
    owning = true;
    // The collector's element count bounds how many entries SlotFor may hand out.
    capacity = elements.GetCollector(collectorIndex).NumElements();
    ownLabels.resize(static_cast<std::size_t>(capacity));
    ownValues.assign(static_cast<std::size_t>(capacity) * kCornerSlots, kUnsetValue);
    // Taken after the vectors have their final size; resizing them later would leave these
    // pointers dangling.
    labels = ownLabels.data();
    values = ownValues.data();
}

ThicknessQuery::~ThicknessQuery() = default;

int ThicknessQuery::Label(int position) const {
    // In owning mode count is the number of entries written so far, so positions that have room
    // but no element yet are refused too.
    Pelmor::CheckInvariant(position >= 0 && position < count, "thickness position in range");
    return labels[position];
}

const double* ThicknessQuery::Values(int position) const {
    Pelmor::CheckInvariant(position >= 0 && position < count, "thickness position in range");
    return values + static_cast<std::size_t>(position) * kCornerSlots;
}

int ThicknessQuery::Run() {
    ElemManager& elements = model->GetElemManager();
    // In owning mode count does not stand for the model's elements, so the comparison applies to
    // the caller's arrays alone.
    if (!owning && count != elements.NumElements()) {
        return -1;
    }
    // A collector was asked for but no arrays were set up for it. Stopping here matters because
    // VisitElements takes a negative index such as -2 as a walk over all collectors.
    if (collector != -1 && !owning) {
        return 0;
    }
    return VisitElements(elements, collector, [this](const ElementIteratorColl& element) {
        if (!IsShellTypeName(element.GetElementType())) {
            return -1;
        }
        return ElementThickness(element);
    });
}

int ThicknessQuery::ElementThickness(const ElementIteratorColl& element) {
    bool ignore = element.HasProperty(kIgnoreMidsurface) && element.GetBool(kIgnoreMidsurface);
    const PropertyFacts* property = FactsOf(element);
    // A flag on the property replaces the element's, even when it is false: true on the element
    // and false on the property still leads to the nodal thicknesses.
    if (property != nullptr && property->hasIgnoreFlag) {
        ignore = property->ignore;
    }
    if (ignore) {
        return PropertyThickness(element, property);
    }
    bool read = false;
    // A failed nodal read, including the missing corner that NodalThickness throws for, means
    // falling back to the property and does not end the walk.
    try {
        read = NodalThickness(element);
    } catch (...) {
        read = false;
    }
    return read ? 0 : PropertyThickness(element, property);
}

const ThicknessQuery::PropertyFacts* ThicknessQuery::FactsOf(const ElementIteratorColl& element) {
    const auto property = ReferencedProperty(*model, element, kShellProperty);
    if (!property) {
        return nullptr;
    }
    // Elements that share a property share one entry, so its plies are summed once however many
    // elements reference it.
    const auto known = facts.find(property->GetIndex());
    if (known != facts.end()) {
        return &known->second;
    }
    PropertyFacts read;
    read.hasIgnoreFlag = property->Has(kIgnoreMidsurface);
    read.ignore = read.hasIgnoreFlag && property->GetBool(kIgnoreMidsurface);
    // Types that give no thickness are stored as well, so they are not examined again.
    read.givesThickness = ThicknessOf(*property, read.thickness);
    return &facts.emplace(property->GetIndex(), read).first->second;
}

bool ThicknessQuery::NodalThickness(const ElementIteratorColl& element) {
    std::vector<int> nodes;
    std::vector<double> thicknesses;
    const std::vector<int> ids = TrimmedNodeIds(element);
    // Never more than the number of ids, so indexing ids by corner below stays in range.
    const int corners = CornerCount(static_cast<int>(ids.size()));
    if (element.IsThicknessUniform(kNodalThicknessKind)) {
        element.GetThicknesses(kNodalThicknessKind, nodes, thicknesses);
        // Uniform but without values: the caller then turns to the property.
        if (thicknesses.empty()) {
            return false;
        }
        // One value serves each corner: 0.5 on a triangle becomes three times 0.5, and Write
        // leaves the fourth slot unset.
        Write(element, std::vector<double>(static_cast<std::size_t>(corners), thicknesses[0]));
        return true;
    }
    if (!element.HasThicknesses(kNodalThicknessKind)) {
        return false;
    }
    element.GetThicknesses(kNodalThicknessKind, nodes, thicknesses);
    std::vector<double> atCorners;
    // Values are matched by node id, so the two lists may differ in order: ids 10, 11, 12 with
    // nodes 12, 10, 11 and thicknesses 3, 1, 2 give 1, 2, 3.
    for (int corner = 0; corner < corners; ++corner) {
        const auto at =
            std::find(nodes.begin(), nodes.end(), ids[static_cast<std::size_t>(corner)]);
        // A node that is listed but has no value at its index counts as missing too.
        if (at == nodes.end() ||
            static_cast<std::size_t>(at - nodes.begin()) >= thicknesses.size()) {
            throw ThicknessQueryError("No nodal thickness at an element corner.");
        }
        atCorners.push_back(thicknesses[static_cast<std::size_t>(at - nodes.begin())]);
    }
    // Written only once each corner is known, so a throw above leaves no half-filled entry and, in
    // owning mode, uses up no slot before the fallback writes.
    Write(element, atCorners);
    return true;
}

int ThicknessQuery::PropertyThickness(const ElementIteratorColl& element,
                                      const PropertyFacts* property) {
    if (property == nullptr) {
        // Non-zero, so it ends the walk in Run and becomes its answer.
        return -2;
    }
    if (!property->givesThickness) {
        // The walk goes on, but nothing is written: the caller's values stay, and in owning mode
        // the element gets no entry.
        return 0;
    }
    const int corners = CornerCount(static_cast<int>(TrimmedNodeIds(element).size()));
    Write(element, std::vector<double>(static_cast<std::size_t>(corners), property->thickness));
    return 0;
}

void ThicknessQuery::Write(const ElementIteratorColl& element, const std::vector<double>& corners) {
    const int slot = SlotFor(element.GetId());
    // The label is not in the caller's list, or the own arrays are full; the thickness is dropped
    // without an error.
    if (slot < 0) {
        return;
    }
    double* at = values + static_cast<std::size_t>(slot) * kCornerSlots;
    // Unset values go in first so that corners the element lacks do not keep older values; at most
    // kCornerSlots values are then copied over them.
    std::fill(at, at + kCornerSlots, kUnsetValue);
    std::copy_n(corners.begin(), std::min<std::size_t>(corners.size(), kCornerSlots), at);
}

int ThicknessQuery::SlotFor(int label) {
    if (!owning) {
        return slots.Find(label);
    }
    // Keeps a further run from appending past the end once the arrays are full.
    if (count >= capacity) {
        return -1;
    }
    ownLabels[static_cast<std::size_t>(count)] = label;
    // Answers the old count as the slot and then advances it, so label and thicknesses share one
    // index.
    return count++;
}

}  // namespace PelmorOrvia
