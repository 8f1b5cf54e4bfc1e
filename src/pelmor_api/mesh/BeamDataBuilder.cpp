/*
 * Reads a beam's section, orientation and offset from the mesh property table of an element
 * collector. MeshTable fetches that table, and both query methods then look up a value by its
 * expected type and property name. An output is replaced only after its value has proved non-null,
 * so what the caller put there before serves as the default.
 */
#include "pelmor_api/mesh/BeamDataBuilder.h"

#include <memory>

#include "caeapi/IElementCollector.h"
#include "caeapi/IPropertyTable.h"
#include "caeapi/ISectionOffsetValue.h"
#include "caeapi/ISectionOrientationValue.h"
#include "caeapi/ISectionValue.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/mesh/BeamTableValue.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/values/SectionOffsetValue.h"
#include "pelmor_api/values/SectionOrientationValue.h"
#include "pelmor_api/values/SectionRefValue.h"

namespace PelmorOrvia {

namespace {

// The mesh property table of the collector's host element collector; empty when the collector
// has no host element collector or the host gives no table.
std::shared_ptr<Tarvik::Caeapi::IPropertyTable> MeshTable(ElemManager& elements,
                                                          int collectorIndex) {
    const std::shared_ptr<Tarvik::Caeapi::IElementCollector> mesh =
        elements.GetMesh(collectorIndex);
    if (mesh == nullptr) {
        return nullptr;
    }
    return ReadHostObject(mesh->GetMeshPropertyTable(),
                          [collectorIndex] {
                              // Built only if the lambda is called; for index 2 it reads "the mesh
                              // property table of element collector 2".
                              return "the mesh property table of element collector " +
                                     std::to_string(collectorIndex);
                          })
        .Take();
}

}  // namespace

BeamDataBuilder::~BeamDataBuilder() = default;

bool BeamDataBuilder::GetSection(SectionRefValue& section, SectionOrientationValue& /*unused*/,
                                 SectionOffsetValue& /*unused*/, ElemManager& elements,
                                 int collectorIndex) {
    // The table handle is a temporary that lives until the end of this statement, so its raw
    // pointer is valid only for this one lookup.
    auto value = BeamTableValue<Tarvik::Caeapi::ISectionValue>(
        MeshTable(elements, collectorIndex).get(), PhysicalNames::kSection);
    if (value == nullptr) {
        return false;
    }
    section = SectionRefValue(std::move(value));
    return true;
}

bool BeamDataBuilder::GetOrientationAndOffset(ElemManager& elements, int collectorIndex,
                                              SectionOrientationValue& orientation,
                                              SectionOffsetValue& offset) {
    // Held in a local because two lookups use it: the host is asked for the table once, and the
    // handle keeps it alive for both.
    const std::shared_ptr<Tarvik::Caeapi::IPropertyTable> table =
        MeshTable(elements, collectorIndex);
    if (auto value = BeamTableValue<Tarvik::Caeapi::ISectionOrientationValue>(
            table.get(), PhysicalNames::kSectionOrientationUnderscored)) {
        orientation = SectionOrientationValue(std::move(value));
    }
    // Independent of the lookup above: a table with only an offset sets the offset and leaves the
    // orientation as it was.
    if (auto value = BeamTableValue<Tarvik::Caeapi::ISectionOffsetValue>(
            table.get(), PhysicalNames::kSectionOffset)) {
        offset = SectionOffsetValue(std::move(value));
    }
    // The result says nothing about what was found; a caller has to look at the outputs.
    return false;
}

}  // namespace PelmorOrvia
