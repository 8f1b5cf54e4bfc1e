/*
 * Makes a solid finite element from an element's solid property: the material gives the density,
 * and the number of nodes gives the shape. CreateElement reads the property and hands over to
 * BuildSolid, which uses nothing but its arguments and so can be called without a builder object.
 */
#include "massprops/builders/SolidMassProp.h"

#include "massprops/elements/HexahedronFE.h"
#include "massprops/elements/PentahedronFE.h"
#include "massprops/elements/PyramidFE.h"
#include "massprops/elements/TetrahedronFE.h"
#include "massprops/log/MassPropMessages.h"
#include "pelmor_api/base/HostNames.h"

namespace PelmorOrvia {

SolidMassProp::SolidMassProp(FeModel& model, ElementIteratorColl& element)
    : MassProp(model, element) {}

std::unique_ptr<Pelmor::FiniteElement> SolidMassProp::CreateElement() {
    std::optional<Proxy> property = FindPhysProp(MeshCollectorNames::kSolidProperty);
    if (!property) {
        return nullptr;
    }
    const int material = MaterialOf(*property, PhysicalNames::kMaterial);
    if (material < 0) {
        // Only a warning: the solid is still built with density 0, so its volume can count.
        MassPropMessages::Instance().WarnOnce("No material assigned to solid physical property %s",
                                              property->GetName().c_str());
    }
    return BuildSolid(nodeIds, coordinates, DensityOr0(material));
}

std::unique_ptr<Pelmor::FiniteElement> SolidMassProp::BuildSolid(
    const std::vector<int>& nodeIds, const std::vector<Pelmor::Point3>& coordinates,
    double density) {
    // The second count of each pair adds one node per edge to the corners: 4 + 6 = 10, 5 + 8 = 13,
    // 6 + 9 = 15 and 8 + 12 = 20.
    switch (nodeIds.size()) {
        case 4:
        case 10:
            return std::make_unique<Pelmor::TetrahedronFE>(nodeIds, coordinates, density);
        case 5:
        case 13:
            return std::make_unique<Pelmor::PyramidFE>(nodeIds, coordinates, density, 0);
        case 6:
        case 15:
            return std::make_unique<Pelmor::PentahedronFE>(nodeIds, coordinates, density);
        case 8:
        case 20:
            return std::make_unique<Pelmor::HexahedronFE>(nodeIds, coordinates, density);
        default:
            return nullptr;
    }
}

}  // namespace PelmorOrvia
