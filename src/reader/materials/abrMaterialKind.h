#pragma once

namespace PelmorOrvia {

// The kind code of a material property block (abrMaterialData), with the keyword whose block
// end sets it. 3000 is the kind the property look-ups give a label they do not know; no
// keyword sets it.
enum abrMaterialKind : int {
    MATERIAL_GASKET_ELASTICITY = 2509,           // *GASKET ELASTICITY, COMPONENT not MEMBRANE
    MATERIAL_GASKET_MEMBRANE_ELASTICITY = 2510,  // *GASKET ELASTICITY, COMPONENT=MEMBRANE
    MATERIAL_GASKET_LOADING = 2511,              // *GASKET THICKNESS BEHAVIOR, DIRECTION=LOADING
    // *GASKET THICKNESS BEHAVIOR with another DIRECTION: the first to the tenth such block of
    // the material.
    MATERIAL_GASKET_UNLOADING_FIRST = 2512,
    MATERIAL_GASKET_UNLOADING_LAST = 2521,
    MATERIAL_HYPERELASTIC = 2522,
    MATERIAL_HYPERFOAM = 2523,
    MATERIAL_BIAXIAL_TEST_DATA = 2524,
    MATERIAL_PLANAR_TEST_DATA = 2525,
    MATERIAL_UNIAXIAL_TEST_DATA = 2526,
    MATERIAL_VOLUMETRIC_TEST_DATA = 2527,
    MATERIAL_SHEAR_TEST_DATA = 2528,
    MATERIAL_COMBINED_TEST_DATA = 2529,
    MATERIAL_CREEP = 2530,
    MATERIAL_VISCOELASTIC = 2531,
    MATERIAL_UNKNOWN = 3000,
    MATERIAL_ELASTIC = 3001,
    MATERIAL_DENSITY = 3002,
    MATERIAL_EXPANSION = 3003,
    MATERIAL_FAIL_STRESS = 3005,
    MATERIAL_FAIL_STRAIN = 3006,
    MATERIAL_PLASTIC = 3007,
    MATERIAL_CONDUCTIVITY = 3008,
    MATERIAL_SPECIFIC_HEAT = 3009,
    MATERIAL_LATENT_HEAT = 3010,
};

// The texts of the material class (PARAM_MATERIAL_CLASS). The keyword actions give the first
// three; the material pass gives one of the last three to a material that has none yet.
inline constexpr char kMaterialClassHyperelastic[] = "HYPERELASTIC";
inline constexpr char kMaterialClassHyperfoam[] = "HYPERFOAM";
inline constexpr char kMaterialClassGasket[] = "GASKET";
inline constexpr char kMaterialClassIsotropic[] = "ISOTROPIC";
inline constexpr char kMaterialClassOrthotropic[] = "ORTHOTROPIC";
inline constexpr char kMaterialClassAnisotropic[] = "ANISOTROPIC";

}  // namespace PelmorOrvia
