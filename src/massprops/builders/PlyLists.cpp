#include "massprops/builders/PlyLists.h"

#include "massprops/builders/MassProp.h"
#include "massprops/log/MassPropMessages.h"

namespace PelmorOrvia {

PlyLists ReadAdvancedPlies(MassProp& builder, PhysPropManager::Proxy& property) {
    PlyLists plies;
    const int count = property.NumPlies();
    for (int ply = 1; ply <= count; ++ply) {
        double thickness = 0.0;
        double angle = 0.0;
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
