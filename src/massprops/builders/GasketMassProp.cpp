/*
 * Builds a gasket as an ordinary solid, where the section's material type only settles the
 * density. Once the section is found, a missing material or another type is warned about and the
 * solid is still requested, with density 0.
 */
#include "massprops/builders/GasketMassProp.h"

#include "massprops/builders/SolidMassProp.h"
#include "massprops/log/MassPropMessages.h"
#include "pelmor_api/base/HostNames.h"

namespace PelmorOrvia {

GasketMassProp::GasketMassProp(FeModel& model, ElementIteratorColl& element)
    : MassProp(model, element) {}

std::unique_ptr<Pelmor::FiniteElement> GasketMassProp::CreateElement() {
    std::optional<Proxy> property = FindPhysProp(MeshCollectorNames::kGasketSection);
    if (!property) {
        return nullptr;
    }
    const std::string name = property->GetName();
    double density = 0.0;
    // The attribute's presence is tested first, so a section without a material type takes the
    // warning branch too.
    if (property->Has(PhysicalNames::kMaterialType) &&
        property->GetInteger(PhysicalNames::kMaterialType) == 1) {
        const int material = MaterialOf(*property, PhysicalNames::kGasketMaterial);
        // The negative id goes on to DensityOr0, which answers 0 without a lookup.
        if (material < 0) {
            MassPropMessages::Instance().WarnOnce(
                "No material assigned to solid physical property %s", name.c_str());
        }
        density = DensityOr0(material);
    } else {
        MassPropMessages::Instance().WarnOnce(
            "No mass property assigned to gasket behaviorphysical property %s", name.c_str());
    }
    return SolidMassProp::BuildSolid(nodeIds, coordinates, density);
}

}  // namespace PelmorOrvia
