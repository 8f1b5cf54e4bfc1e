#pragma once

#include <string>

namespace PelmorOrvia {

class AbaqusImporter;
class abrMaterial;

// The hyperelastic and hyperfoam families of UploadMaterials, for the material at position n
// (suffix "_<n>"). Neither reads creep data; both add viscoelastic data and the host material.
//
// Hyperelastic: "MassDensity" and "ThermalExpansion" from their blocks when present,
// "PoissonsRatio" when POISSON lies in -1 .. 0.5. The model word picks the host type:
//
//   word               with coefficients             with TEST DATA INPUT
//   OGDEN              OgdenMaterial                 OgdenMaterialTestData (+ order N)
//   MOONEY             MooneyRivlinMaterial          MooneyRivlinMaterialTestData
//   ARRUDA             ArrudaBoyceMaterial           ArrudaBoyceMaterialTestData
//   MARLOW             (always test data)            MarlowMaterial
//   NEOHOOKE           NeoHookeMaterial              NeoHookeMaterialTestData
//   POLYNOMIAL         PolynomialMaterial            PolynomialMaterialTestData
//   REDUCEDPOLYNOMIAL  ReducedPolynomialMaterial     (same; "DefinitionMethod" 1, else 0)
//   VANDERWAALS        VanDerWaalsMaterial           (same; "InputType" 1, else 0)
//   YEOH               YeohMaterial                  YeohMaterialTestData
//
// Any other word keeps an empty type name. Test data become the test tables
// (UploadHyperelasticTestData, whose pair swap changes the stored blocks). Coefficients become
// doubles and row-column tables of fixed sizes, every cell first -777777 and the cells the model
// uses 0 before the coefficients are written:
//
//   OGDEN       "Ogden_Table_<n>" 10 x 2: (mu, alpha) of each term; "BulkModulus" from the first D;
//               the D's D1 .. DN into the volumetric table "Ogden_Table_<n>" 1 x 10
//   MOONEY      "Mooneyrevilin_Table_<n>" 4 x 4: C10 at (1, 0), C01 at (0, 1); D1; temperature
//   ARRUDA      mu, lambda_m ("LimitStretch"), D, temperature
//   NEOHOOKE    C10, D1, temperature when given
//   POLYNOMIAL  order N (1 without N): the list C10 C01, C20 C11 C02, ..., D1 .. DN as the
//               solver reads it (3, 7, 12 values for N = 1, 2, 3); "POLYNOMIAL_Table_<n>"
//               7 x 7 with Cij at (i, j), then 1 x 6 of the D's; an N past 6 keeps 6, named
//   REDUCEDPOLYNOMIAL, YEOH  order count / 2: 7 x 1 with Ci0 at row i, then 1 x 6 of the D's
//   VANDERWAALS "VANDERWAALS_Table_<n>" 10 x 3: mu, lambda_m, a in row 0; D; temperature
//
// "BulkModulus" is 2 / D. A list longer than its tables hold keeps the terms that fit (the order
// says how many) and a list shorter than its model reads leaves the missing values unset; both
// write a listing line naming the material, as does a D of 0 (incompressible), which leaves
// "BulkModulus" unset.
void UploadHyperelasticMaterial(AbaqusImporter& importer, const abrMaterial& material, int number,
                                const std::string& name, int position);

// Hyperfoam: "MassDensity" always (1.0 without *DENSITY). With TEST DATA INPUT the type
// "FoamMaterialTestData" and the test tables; else "FoamMaterial" with "foam_table" (no suffix),
// 10 x 3 rows (mu, alpha, nu) of the count / 3 terms.
void UploadHyperfoamMaterial(AbaqusImporter& importer, const abrMaterial& material, int number,
                             const std::string& name, int position);

}  // namespace PelmorOrvia
