#include "pelmor_api/mesh/AbaqusBeamDataBuilder.h"

#include <memory>

#include "caeapi/IMeshCollector.h"
#include "caeapi/IPhysical.h"
#include "caeapi/IPhysicalValue.h"
#include "caeapi/IPropertyTable.h"
#include "caeapi/ISectionValue.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/mesh/BeamTableValue.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/values/SectionRefValue.h"

namespace PelmorOrvia {

bool AbaqusBeamDataBuilder::GetEndSections(SectionRefValue& start, SectionRefValue& end,
                                           ElemManager& elements, int collectorIndex) {
    const std::shared_ptr<Tarvik::Caeapi::IMeshCollector> meshCollector =
        elements.GetMeshCollector(collectorIndex);
    const std::shared_ptr<Tarvik::Caeapi::IPropertyTable> collectorTable(
        meshCollector != nullptr ? meshCollector->GetPropertyTable() : nullptr);
    const auto beamProperty = BeamTableValue<Tarvik::Caeapi::IPhysicalValue>(
        collectorTable.get(), MeshCollectorNames::kBeamProperty);
    const std::shared_ptr<Tarvik::Caeapi::IPhysical> physical(
        beamProperty != nullptr ? beamProperty->GetPhysical() : nullptr);
    const std::shared_ptr<Tarvik::Caeapi::IPropertyTable> physicalTable(
        physical != nullptr ? physical->GetPropertyTable() : nullptr);
    auto startSection =
        BeamTableValue<Tarvik::Caeapi::ISectionValue>(physicalTable.get(), PhysicalNames::kSection);
    if (startSection == nullptr) {
        return false;
    }
    // Each end holds a value of its own, asked of the host once more.
    auto endSection =
        BeamTableValue<Tarvik::Caeapi::ISectionValue>(physicalTable.get(), PhysicalNames::kSection);
    start = SectionRefValue(std::move(startSection));
    end = SectionRefValue(std::move(endSection));
    return true;
}

}  // namespace PelmorOrvia
