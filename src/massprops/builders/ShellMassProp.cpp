/*
 * Makes a triangle or quadrilateral finite element from a shell element's physical property. The
 * property's type picks one of three readers, each of which works out thicknesses, one density and
 * a nonstructural mass. They all end in Build, which picks the shape from the corner count fixed
 * at construction. A null result means that there is nothing to add for this element, while
 * exceptions from the ply readers or the element constructors pass through to the caller.
 */
#include "massprops/builders/ShellMassProp.h"

#include <numeric>
#include <string>

#include "massprops/builders/PlyLists.h"
#include "massprops/elements/QuadrilateralFE.h"
#include "massprops/elements/TriangleFE.h"
#include "massprops/log/MassPropMessages.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/mesh/ElemManager.h"

namespace PelmorOrvia {

// The base class is constructed first, so its node and type queries can be used here. Without a
// count from the type, 6 kept nodes give 6 / 2 = 3 corners and 8 give 4, while 5 stays 5, for
// which Build has no shape.
ShellMassProp::ShellMassProp(FeModel& model, ElementIteratorColl& element)
    : MassProp(model, element),
      cornerCount(TypeCornerCount() > 0 ? TypeCornerCount()
                  : NumKeptNodes() > 5  ? NumKeptNodes() / 2
                                        : NumKeptNodes()) {}

std::unique_ptr<Pelmor::FiniteElement> ShellMassProp::CreateElement() {
    std::optional<Proxy> property = FindPhysProp(MeshCollectorNames::kShellProperty);
    if (!property) {
        return nullptr;
    }
    const std::string type = property->GetType();
    if (type == PhysicalTypes::kShellProperty) {
        return CreateShellElement(*property);
    }
    if (type == PhysicalTypes::kLaminateProperty) {
        return CreateBasicLaminateElement(*property);
    }
    if (type == PhysicalTypes::kLaminate) {
        return CreateAdvancedLaminateElement(*property);
    }
    return nullptr;
}

std::unique_ptr<Pelmor::FiniteElement> ShellMassProp::CreateShellElement(Proxy& property) {
    const std::string name = property.GetName();
    // Nodal thicknesses win over the property: its single thickness is read, and its absence
    // warned about, only when this list is empty.
    std::vector<double> thicknesses = GetNodalThicknesses(cornerCount);
    if (thicknesses.empty()) {
        const char* thickness = PhysicalNames::kElementThickness;
        if (!property.Has(thickness) || !property.GetBool(thickness)) {
            MassPropMessages::Instance().WarnOnce(
                "No thickness specified for shell physical property %s", name.c_str());
        }
        thicknesses = {DoubleOr(property, thickness, 0.0)};
    }
    const int material = MaterialOf(property, PhysicalNames::kMaterial);
    if (material < 0) {
        MassPropMessages::Instance().WarnOnce("No material assigned to shell physical property %s",
                                              name.c_str());
    }
    // A missing material does not stop the element: it is built with density 0, so its area and
    // nonstructural mass can still count.
    const double density = DensityOr0(material);
    return Build(thicknesses, density, DoubleOr(property, PhysicalNames::kNonstructuralMass, 0.0));
}

std::unique_ptr<Pelmor::FiniteElement> ShellMassProp::CreateBasicLaminateElement(Proxy& property) {
    const std::string name = property.GetName();
    const PlyLists plies = ReadBasicLayers(*this, property, element.GetId(), {true, true});
    // ReadBasicLayers fills both lists together, so they are empty together, for instance when
    // layer 1 has no material.
    if (plies.densities.empty() || plies.thicknesses.empty()) {
        MassPropMessages::Instance().WarnOnce(
            "No valid ply defined for composite physical property %s", name.c_str());
        return nullptr;
    }
    return LaminateElement(property, plies.densities, plies.thicknesses);
}

std::unique_ptr<Pelmor::FiniteElement> ShellMassProp::CreateAdvancedLaminateElement(
    Proxy& property) {
    const PlyLists plies = ReadAdvancedPlies(*this, property);
    if (plies.densities.empty()) {
        MassPropMessages::Instance().WarnOnce(
            "No valid ply defined for composite physical property %s", property.GetName().c_str());
        return nullptr;
    }
    return LaminateElement(property, plies.densities, plies.thicknesses);
}

std::unique_ptr<Pelmor::FiniteElement> ShellMassProp::LaminateElement(
    Proxy& property, const std::vector<double>& densities, const std::vector<double>& thicknesses) {
    // The weights are the plies' own thicknesses, even when nodal thicknesses replace their sum
    // below. Densities 2 and 5 with thicknesses 1 and 3 average to (2 * 1 + 5 * 3) / 4 = 4.25.
    const double density = GetAverageDensity(densities, thicknesses);
    std::vector<double> nodal = GetNodalThicknesses(cornerCount);
    if (nodal.empty()) {
        // A single entry stands for the whole element: plies of 0.5, 0.25 and 0.25 give {1.0}.
        nodal = {std::accumulate(thicknesses.begin(), thicknesses.end(), 0.0)};
    }
    return Build(nodal, density, DoubleOr(property, PhysicalNames::kNsm, 0.0));
}

std::unique_ptr<Pelmor::FiniteElement> ShellMassProp::Build(const std::vector<double>& thicknesses,
                                                            double density,
                                                            double nonstructuralMass) {
    if (cornerCount == 3) {
        return std::make_unique<Pelmor::TriangleFE>(nodeIds, coordinates, thicknesses, density,
                                                    nonstructuralMass);
    }
    if (cornerCount == 4) {
        return std::make_unique<Pelmor::QuadrilateralFE>(nodeIds, coordinates, thicknesses, density,
                                                         nonstructuralMass);
    }
    return nullptr;
}

}  // namespace PelmorOrvia
