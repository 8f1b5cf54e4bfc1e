#pragma once

#include <string>
#include <vector>

namespace PelmorOrvia {

class AbaqusImporter;
class Attributes;
class abrMaterial;

// The *HYPERELASTIC parameters of a parsed material: the model word (empty when absent), POISSON
// (-77777 when absent), N (1 when absent) and whether TEST DATA INPUT was given.
std::string GetHyperelasticModel(const abrMaterial& material);
double GetHyperelasticPoisson(const abrMaterial& material);
int GetHyperelasticOrder(const abrMaterial& material);
bool IsHyperelasticTestDataInput(const abrMaterial& material);

// The *CREEP block as creep attributes. LAW (the material's own parameter; absent reads as
// STRAIN) picks "CreepFormulation": STRAIN 4 and TIME 1 with the power-law constants A, n, m and
// the reference temperature; HYPERB 2 with the hyperbolic-sine constants A, B, n and, given the
// activation energy dH and the gas constant R, "CreepTemperatureDependence" b =
// exp(dH / (-R T0)), T0 absolute zero in the deck's units, so that dH = -T0 ln(b) R reads it
// back. Any other law writes nothing; each constant is written only when the line holds it.
void UploadCreep(AbaqusImporter& importer, Attributes& attributes, const abrMaterial& material);

// A (strain, stress) curve of columns "strain" (87) and "stress" (86), through BuildTable2.
void BuildStressStrainTable(AbaqusImporter& importer, Attributes& attributes,
                            const std::string& property, std::vector<double> values,
                            const std::string& tableName);

// The biaxial, planar, uniaxial and volumetric test data of the material at 0-based index as
// four (strain, stress) tables. All four stored blocks are swapped into (strain, stress) order
// first, in place: a later reader of a block sees that order. A block without values makes no
// table.
void UploadHyperelasticTestData(AbaqusImporter& importer, Attributes& attributes,
                                abrMaterial& material, int index);

}  // namespace PelmorOrvia
