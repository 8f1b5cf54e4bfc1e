/*
 * Slices a layered wedge or brick into one solid per ply by interpolating along the edges that
 * join its bottom and top faces. The ply readers supply parallel lists of densities and
 * thicknesses, and the loop turns each entry into a slice. The result leaves by two routes, the
 * shared totals and the return value, so a second call on the same element would add the earlier
 * plies again.
 */
#include "massprops/builders/ContinuumShellMassProp.h"

#include <numeric>
#include <string>

#include "massprops/builders/MassPropTotals.h"
#include "massprops/builders/PlyLists.h"
#include "massprops/elements/HexahedronFE.h"
#include "massprops/elements/PentahedronFE.h"
#include "massprops/log/MassPropMessages.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/mesh/ElemManager.h"

namespace PelmorOrvia {

ContinuumShellMassProp::ContinuumShellMassProp(FeModel& model, ElementIteratorColl& element,
                                               MassPropTotals& totals)
    : MassProp(model, element), totals(totals) {}

std::unique_ptr<Pelmor::FiniteElement> ContinuumShellMassProp::CreateElement() {
    std::optional<Proxy> property = FindPhysProp(MeshCollectorNames::kLaminateProperty);
    if (!property) {
        return nullptr;
    }
    const std::string name = property->GetName();
    const std::string type = property->GetType();
    PlyLists plies;
    if (type == PhysicalTypes::kLaminateProperty) {
        plies = ReadBasicLayers(*this, *property, element.GetId(), {false, false});
    } else if (type == PhysicalTypes::kLaminate) {
        plies = ReadAdvancedPlies(*this, *property);
    } else {
        return nullptr;
    }
    if (plies.densities.empty()) {
        MassPropMessages::Instance().WarnOnce(
            "No valid ply defined for composite physical property %s", name.c_str());
        return nullptr;
    }
    // The mean itself is not used: the call throws when the thicknesses add up to 0, before height
    // divides below.
    GetAverageDensity(plies.densities, plies.thicknesses);
    const double height = std::accumulate(plies.thicknesses.begin(), plies.thicknesses.end(), 0.0);

    const int k = NumKeptNodes() == 6 ? 3 : NumKeptNodes() == 8 ? 4 : 0;
    if (k == 0) {
        return nullptr;
    }
    // z is the thickness already stacked. With plies 1 and 3, height is 4: the first fills 0 to
    // 0.25 of each edge, the second 0.25 to 1.
    double z = 0.0;
    const std::size_t count = plies.densities.size();
    for (std::size_t p = 0; p < count; ++p) {
        const double t = plies.thicknesses[p];
        std::vector<Pelmor::Point3> points(2 * k);
        for (int j = 0; j < k; ++j) {
            const Pelmor::Point3& bottom = coordinates[j];
            const Pelmor::Point3& top = coordinates[k + j];
            for (int c = 0; c < 3; ++c) {
                const double rise = top[c] - bottom[c];
                points[j][c] = bottom[c] + z / height * rise;
                points[k + j][c] = bottom[c] + (z + t) / height * rise;
            }
        }
        z += t;
        std::unique_ptr<Pelmor::FiniteElement> ply;
        if (k == 3) {
            // Each ply carries the whole element's node ids, though its points are its own slice's
            // corners.
            ply = std::make_unique<Pelmor::PentahedronFE>(nodeIds, points, plies.densities[p]);
        } else {
            ply = std::make_unique<Pelmor::HexahedronFE>(nodeIds, points, plies.densities[p]);
        }
        if (p + 1 == count) {
            return ply;
        }
        // The ply is destroyed at the end of this pass, after its share is added.
        totals.Add(*ply);
    }
    return nullptr;
}

}  // namespace PelmorOrvia
