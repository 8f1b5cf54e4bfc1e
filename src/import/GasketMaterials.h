#pragma once

#include <string>

namespace PelmorOrvia {

class AbaqusImporter;
class abrMaterial;

// The gasket behaviour family of UploadMaterials: a *GASKET BEHAVIOR becomes the host material
// "GasketBehaviorMaterial" of the material at position n (suffix S = "_<n>").
//
//   elasticity     membrane values (two or more): "YoungsModulus", "PoissonsRatio"; transverse
//                  shear values (one or more): "TransShearStiffnesss" (the host's spelling)
//   loading curve  table "Curve<S>", closure "strain1_loading_<S>" (Strain) against pressure
//                  "pressure_loading_<S>" (Pressure); made in every case, bound to
//                  "LoadingCurve" only when the loading block holds values
//   unloading j    table "UnloadingCurve_<n>_<j>", columns "strain_unloading__<n>_<j>" and
//                  "pressure_unloading__<n>_<j>", bound to "UnloadingCurve<j>". The host holds ten:
//                  a further curve makes no table and writes a listing line naming the material.
//   parameters     "TensileStiffnessFactor" (0 when absent) always; "YieldCriteria" 1 with
//                  "SlopeDrop" for a slope drop alone, 2 with "YieldOnset" for a yield onset
//                  alone, else 0 and neither; "LoadingType" 0 for VARIABLE=FORCE, else 1 (stresses,
//                  Abaqus's default), as the first thickness block that gives one gives it
//   expansion      "ThermalExpansion": the first value of the *EXPANSION block (the ledger names
//                  a table by temperature or more terms)
//
// A curve's values are (pressure, closure) pairs; each row is (closure, pressure), a pair that
// repeats a closure already taken is dropped (the first wins), and a trailing value without its
// partner is ignored. Creep and viscoelastic data follow as for every family.
void UploadGasketMaterial(AbaqusImporter& importer, const abrMaterial& material, int number,
                          const std::string& name, int position);

}  // namespace PelmorOrvia
