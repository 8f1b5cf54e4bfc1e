/*
 * Turns a laminate property into two parallel lists, a density and a thickness per accepted ply,
 * from which a builder can make an average density and a total thickness. Basic laminates are read
 * by numbered attribute names, advanced ones through the property's own ply access. Both readers
 * take densities from the calling builder and add to the two lists in step, so an index means the
 * same ply in both lists they return.
 */
#include "massprops/builders/PlyLists.h"

#include <string>

#include "massprops/builders/MassProp.h"
#include "massprops/log/MassPropMessages.h"
#include "massprops/matrix/FemPropException.h"
#include "pelmor_api/base/HostNames.h"

namespace PelmorOrvia {

PlyLists ReadBasicLayers(MassProp& builder, PhysPropManager::Proxy& property, int elementId,
                         const BasicLayerRules& rules) {
    const std::string name = property.GetName();
    PlyLists plies;
    for (int layer = 1; layer <= kMaxLaminateLayers; ++layer) {
        const std::string materialName = PhysicalNames::kMaterial + std::to_string(layer);
        const bool hasMaterial = property.Has(materialName);
        if (!hasMaterial && !rules.warnWithoutMaterial) {
            break;
        }
        const int material = hasMaterial ? property.GetMaterial(materialName, elementId) : -1;
        // An absent attribute got -1 above, so under warnWithoutMaterial it ends the layers just
        // as an unassigned material does. With materials on layers 1, 2 and 4, layer 3 stops the
        // reading and layer 4 is not looked at.
        if (material < 0) {
            MassPropMessages::Instance().WarnOnce(
                "No material specified for basic laminate physical property %s at layer #%i",
                name.c_str(), layer);
            break;
        }
        // Done before the density is asked for; a temperature the builder already has is kept.
        if (!builder.HasTemperature()) {
            builder.SetTemperature(0.0);
        }
        double density = 0.0;
        if (builder.GetDensity(material, &density) != 0) {
            break;
        }
        plies.densities.push_back(density);
        const std::string thicknessName = PhysicalNames::kT + std::to_string(layer);
        const bool hasThickness = property.Has(thicknessName);
        if (!hasThickness && rules.requireThickness) {
            MassPropMessages::Instance().WarnOnce(
                "No thickness for basic laminate physical property %s at layer #%i", name.c_str(),
                layer);
            // The laminate's height is unknown: this element fails, the others go on.
            throw Pelmor::FemPropException("A basic laminate layer has no thickness");
        }
        // An absent thickness still stores a 0, which keeps the lists equally long.
        plies.thicknesses.push_back(hasThickness ? property.GetDouble(thicknessName, 0.0) : 0.0);
    }
    return plies;
}

PlyLists ReadAdvancedPlies(MassProp& builder, PhysPropManager::Proxy& property) {
    PlyLists plies;
    const int count = property.NumPlies();
    for (int ply = 1; ply <= count; ++ply) {
        double thickness = 0.0;
        double angle = 0.0;
        // Plies count from 1 in the warnings but from 0 in GetPly.
        const int material = property.GetPly(ply - 1, thickness, angle);
        if (material < 0) {
            MassPropMessages::Instance().WarnOnce(
                "No material specified for advanced laminate physical property %s at ply #%i",
                property.GetName().c_str(), ply);
            continue;
        }
        double density = 0.0;
        if (builder.GetDensity(material, &density) != 0) {
            continue;
        }
        plies.densities.push_back(density);
        plies.thicknesses.push_back(thickness);
    }
    return plies;
}

}  // namespace PelmorOrvia
