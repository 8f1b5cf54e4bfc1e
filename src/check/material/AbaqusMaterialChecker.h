#pragma once

#include "check/material/MaterialChecker.h"

namespace PelmorOrvia {

// The material checker of an Abaqus check. An isotropic material gets the base rules and then
// the yield rule: a "StressStrainCurve" given as a table needs a properly defined "Yield" (the
// material has it, it is not blank, and a constant is greater than 0; a table counts as
// defined), else a WARNING that the stress-strain data will be ignored.
//
// The two material tests of the check's nonlinear-geometry rule look at the materials the host
// reports as used, and compare their type names whole and case-sensitively: a longer name that
// starts with a listed one does not count.
//
//   hyperelastic: "ArrudaBoyceMaterial", "MooneyRivlinMaterial", "OgdenMaterial",
//     "ArrudaBoyceMaterialTestData", "MooneyRivlinMaterialTestData", "OgdenMaterialTestData",
//     "YeohMaterialTestData", "NeoHookeMaterialTestData", "YeohMaterial", "NeoHookeMaterial",
//     "VanDerWaalsMaterial", "MarlowMaterial", "PolynomialMaterial", "ReducedPolynomialMaterial"
//   hyperfoam: "FoamMaterial", "FoamMaterialTestData"
class AbaqusMaterialChecker : public MaterialChecker {
  public:
    using MaterialChecker::MaterialChecker;

    int CheckIsotropicMaterial(MaterialIterator& material, int* warnings, int* errors) override;

    bool HasHyperelasticMaterial() const;
    bool HasHyperfoamMaterial() const;

    static bool IsYieldStrengthDefined(MaterialIterator& material);
};

}  // namespace PelmorOrvia
