/*
 * Finds the section for a beam's two ends through a chain of host lookups: mesh collector,
 * property table, beam property, physical property, its table and finally the section. A link that
 * is missing is carried on as a null pointer, so the one test on the start section decides the
 * result. The outputs are written only after every lookup is done.
 */
#include "pelmor_api/mesh/AbaqusBeamDataBuilder.h"

#include <memory>

#include "caeapi/IMeshCollector.h"
#include "caeapi/IPhysical.h"
#include "caeapi/IPhysicalValue.h"
#include "caeapi/IPropertyTable.h"
#include "caeapi/ISectionValue.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/mesh/BeamTableValue.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/values/SectionRefValue.h"

namespace PelmorOrvia {

bool AbaqusBeamDataBuilder::GetEndSections(SectionRefValue& start, SectionRefValue& end,
                                           ElemManager& elements, int collectorIndex) {
    const std::shared_ptr<Tarvik::Caeapi::IMeshCollector> meshCollector =
        elements.GetMeshCollector(collectorIndex);
    // Passed on inside lambdas, so the text is built only when one is called. For collector 3 it
    // gives, for example, "the beam property's table of element collector 3".
    auto what = [collectorIndex](const char* part) {
        return std::string(part) + " of element collector " + std::to_string(collectorIndex);
    };
    const std::shared_ptr<Tarvik::Caeapi::IPropertyTable> collectorTable =
        meshCollector != nullptr
            ? ReadHostObject(meshCollector->GetPropertyTable(),
                             [&] { return what("the mesh collector's property table"); })
                  .Take()
            : nullptr;
    // The lookup borrows a raw pointer, while the local handle keeps the table alive.
    const auto beamProperty = BeamTableValue<Tarvik::Caeapi::IPhysicalValue>(
        collectorTable.get(), MeshCollectorNames::kBeamProperty);
    // A beam property value that names no property holds none.
    const std::shared_ptr<Tarvik::Caeapi::IPhysical> physical =
        beamProperty != nullptr ? HostObjectOrNone(beamProperty->GetPhysical()).Take() : nullptr;
    const std::shared_ptr<Tarvik::Caeapi::IPropertyTable> physicalTable =
        physical != nullptr ? ReadHostObject(physical->GetPropertyTable(),
                                             [&] { return what("the beam property's table"); })
                                  .Take()
                            : nullptr;
    auto startSection =
        BeamTableValue<Tarvik::Caeapi::ISectionValue>(physicalTable.get(), PhysicalNames::kSection);
    if (startSection == nullptr) {
        return false;
    }
    // Each end holds a value of its own, asked of the host once more.
    auto endSection =
        BeamTableValue<Tarvik::Caeapi::ISectionValue>(physicalTable.get(), PhysicalNames::kSection);
    // Both lookups come before the first assignment, so an exception from the second leaves both
    // outputs as they were.
    start = SectionRefValue(std::move(startSection));
    end = SectionRefValue(std::move(endSection));
    return true;
}

}  // namespace PelmorOrvia
