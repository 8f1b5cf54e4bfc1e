#pragma once

#include "check/material/MaterialChecker.h"

namespace PelmorOrvia {

// The material checker of an Abaqus check. The two material tests of the check's nonlinear-
// geometry rule look at the materials the host reports as used, and compare their type names
// whole and case-sensitively: a longer name that starts with a listed one does not count.
//
//   hyperelastic: "ArrudaBoyceMaterial", "MooneyRivlinMaterial", "OgdenMaterial",
//     "ArrudaBoyceMaterialTestData", "MooneyRivlinMaterialTestData", "OgdenMaterialTestData",
//     "YeohMaterialTestData", "NeoHookeMaterialTestData", "YeohMaterial", "NeoHookeMaterial",
//     "VanDerWaalsMaterial", "MarlowMaterial", "PolynomialMaterial", "ReducedPolynomialMaterial"
//   hyperfoam: "FoamMaterial", "FoamMaterialTestData"
class AbaqusMaterialChecker : public MaterialChecker {
  public:
    using MaterialChecker::MaterialChecker;

    bool HasHyperelasticMaterial() const;
    bool HasHyperfoamMaterial() const;
};

}  // namespace PelmorOrvia
