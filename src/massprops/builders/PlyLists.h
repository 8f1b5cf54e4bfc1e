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

// How a basic laminate's layers end. The shell warns about a layer without a material attribute
// and requires each layer's thickness ("No thickness for basic laminate physical property %s at
// layer #%i" otherwise); the continuum shell ends silently at a missing material attribute and
// takes a missing thickness as 0.
struct BasicLayerRules {
    bool warnWithoutMaterial;
    bool requireThickness;
};

// The layers 1 to 25 of a basic laminate ("material<i>", "T<i>"), for the element of that id. A
// layer whose material is not assigned is warned about ("No material specified for basic
// laminate physical property %s at layer #%i") and ends the layers, as does, silently, one whose
// material has no density. The builder is given the temperature 0 when it has none. A layer
// without the thickness the rules require is warned about and fails the element (FemPropException
// "A basic laminate layer has no thickness"): the calculation goes on with the other elements.
PlyLists ReadBasicLayers(MassProp& builder, PhysPropManager::Proxy& property, int elementId,
                         const BasicLayerRules& rules);

// The plies of an advanced laminate (shell and continuum shell alike): a ply without material is
// warned about ("No material specified for advanced laminate physical property %s at ply #%i")
// and skipped; a ply whose material has no density is skipped silently.
PlyLists ReadAdvancedPlies(MassProp& builder, PhysPropManager::Proxy& property);

}  // namespace PelmorOrvia
