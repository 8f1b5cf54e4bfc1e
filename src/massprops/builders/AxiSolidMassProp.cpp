/*
 * Turns an axisymmetric solid mesh element into the finite element that carries its mass data.
 * CreateElement looks up the property, takes the density of its material and picks the element
 * class from the number of kept nodes. A null result means that no element was built, so the
 * caller has to check for it.
 */
#include "massprops/builders/AxiSolidMassProp.h"

#include "massprops/elements/QuadrilateralAxiFE.h"
#include "massprops/elements/TriangleAxiFE.h"
#include "massprops/log/MassPropMessages.h"
#include "pelmor_api/base/HostNames.h"

namespace PelmorOrvia {

namespace {

constexpr int kPlane = 1;
constexpr int kAxis = 2;

}  // namespace

AxiSolidMassProp::AxiSolidMassProp(FeModel& model, ElementIteratorColl& element)
    : MassProp(model, element) {}

std::unique_ptr<Pelmor::FiniteElement> AxiSolidMassProp::CreateElement() {
    std::optional<Proxy> property = FindPhysProp(MeshCollectorNames::kSolidProperty);
    if (!property) {
        return nullptr;
    }
    const int material = MaterialOf(*property, PhysicalNames::kMaterial);
    // The element is still built after this warning: its density is 0, so it exists but has no
    // mass.
    if (material < 0) {
        MassPropMessages::Instance().WarnOnce(
            "No material assigned to axisymmetric elements in mesh %s",
            property->GetName().c_str());
    }
    const double density = DensityOr0(material);
    switch (NumKeptNodes()) {
        case 3:
        case 6:
            return std::make_unique<Pelmor::TriangleAxiFE>(nodeIds, coordinates, density, kPlane,
                                                           kAxis);
        case 4:
        case 8:
            return std::make_unique<Pelmor::QuadrilateralAxiFE>(nodeIds, coordinates, density,
                                                                kPlane, kAxis);
        default:
            return nullptr;
    }
}

}  // namespace PelmorOrvia
