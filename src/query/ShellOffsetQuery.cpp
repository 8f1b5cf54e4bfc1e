/*
 * Computes a signed reference-surface offset per shell element from its first corner thickness and
 * its property. The thickness table has to be filled before the walk, because ElementOffset reads
 * from it and it starts out as zeros. Both tables use the caller's label order, so one slot serves
 * thickness and offset. The walk ends at the first element that is no shell or has no property,
 * and offsets stored before that stay.
 */
#include "query/ShellOffsetQuery.h"

#include <string>

#include "catalog/ElementCatalog.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/model/FeModel.h"
#include "query/QueryReads.h"
#include "query/ThicknessQuery.h"

namespace PelmorOrvia {

namespace {

// The unset value counts as 0 in an offset.
double ZeroWhenUnset(double value) {
    return IsUnsetValue(value) ? 0.0 : value;
}

// What a laminate's reference plane adds to the offset of a laminate t thick.
double ReferencePlaneShift(const PhysPropProxy& laminate, double t) {
    // A zone takes its plane, and below its bottom fibre distance, from what it inherits instead
    // of from its own attributes.
    const bool zone = laminate.IsLaminateZone();
    const int plane = zone ? laminate.GetInheritedReferencePlane()
                           : laminate.GetInteger(PhysicalNames::kReferencePlaneLocation);
    // For t = 2, plane 0 gives -1, plane 1 gives 0 and plane 2 gives 1; another plane with a
    // bottom fibre distance of -0.5 gives 0.5.
    switch (plane) {
        case 0:
            return -t / 2.0;
        case 1:
            return 0.0;
        case 2:
            return t / 2.0;
        default: {
            const double bottom =
                zone ? laminate.GetInheritedBottomFiber()
                     : DoubleOrUnset(laminate, PhysicalNames::kBottomFiberDistance);
            return ZeroWhenUnset(bottom) + t / 2.0;
        }
    }
}

bool StoresOffset(const std::string& type) {
    return type == PhysicalTypes::kShellProperty || type == PhysicalTypes::kLaminateProperty ||
           type == PhysicalTypes::kLaminate;
}

}  // namespace

// A negative count yields an empty table instead of a huge size; 3 labels yield 12 zeros.
ShellOffsetQuery::ShellOffsetQuery(FeModel* model, int count, const int* labels, double* offsets)
    : model(model),
      count(count),
      labels(labels),
      offsets(offsets),
      slots(labels, count),
      thicknesses(static_cast<std::size_t>(count > 0 ? count : 0) * kCornerSlots, 0.0) {}

void ShellOffsetQuery::ReadThicknesses() {
    ThicknessQuery(model, count, labels, thicknesses.data()).Run();
}

int ShellOffsetQuery::ElementOffset(const ElementIteratorColl& element) {
    const auto property = ReferencedProperty(*model, element, MeshCollectorNames::kShellProperty);
    if (!property) {
        return -2;
    }
    const int slot = slots.Find(element.GetId());
    // Each label owns kCornerSlots values, so slot 2 has its first corner at index 8.
    const double t = slot >= 0 ? thicknesses[static_cast<std::size_t>(slot) * kCornerSlots] : 0.0;
    // Subtracted from +0, so that no offset comes out as -0.
    double offset = 0.0 - ZeroWhenUnset(DoubleOrUnset(*property, PhysicalNames::kZ0Abq)) * t;
    const std::string& type = property->GetType();
    // With Z0 = 0.5 and t = 2 the offset is -1 at this point; a laminate with plane 2 adds 1 and
    // ends at 0.
    if (type == PhysicalTypes::kLaminate) {
        offset += ReferencePlaneShift(*property, t);
    }
    if (StoresOffset(type) && slot >= 0) {
        offsets[slot] = offset;
    }
    return 0;
}

int QueryShellOffset(ShellOffsetQuery& query) {
    FeModel& model = query.Model();
    // Checked before the thicknesses are read, so a mismatch costs no walk and changes nothing.
    if (query.NumElements() != model.GetElemManager().NumElements()) {
        return -1;
    }
    query.ReadThicknesses();
    return VisitElements(model.GetElemManager(), -1, [&query](const ElementIteratorColl& element) {
        if (!IsShellTypeName(element.GetElementType())) {
            return -1;
        }
        return query.ElementOffset(element);
    });
}

}  // namespace PelmorOrvia
