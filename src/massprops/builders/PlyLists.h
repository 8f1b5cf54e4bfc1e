#pragma once

#include <vector>

#include "pelmor_api/properties/PhysPropManager.h"

namespace PelmorOrvia {

class MassProp;

// The layers of a basic laminate: "material1" .. "material25" with "T1" .. "T25".
constexpr int kMaxLaminateLayers = 25;

// The densities and thicknesses of a laminate's plies, in ply order.
struct PlyLists {
    std::vector<double> densities;
    std::vector<double> thicknesses;
};

// The plies of an advanced laminate (shell and continuum shell alike): a ply without material is
// warned about ("No material specified for advanced laminate physical property %s at ply #%i")
// and skipped; a ply whose material has no density is skipped silently.
PlyLists ReadAdvancedPlies(MassProp& builder, PhysPropManager::Proxy& property);

}  // namespace PelmorOrvia
