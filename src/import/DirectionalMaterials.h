#pragma once

#include <string>

namespace PelmorOrvia {

class AbaqusImporter;
class abrMaterial;

// The direction-dependent material families of UploadMaterials. Both convert their property
// rows as the isotropic family does (ConvertPropertyRow: unset, constant or a temperature table
// in context 0 with the material suffix; conductivity and specific heat through the BTU factor),
// then add creep and viscoelastic data and the host material.
//
// Orthotropic ("OrthotropicMaterial"): density, reference temperature (never given: always
// -777777), specific heat, E1..E3, nu12, nu13, nu23, G12, G13, G23, k1..k3 and alpha1..alpha3.
// Row r has the independent column "Temperature<r>" and the table "Table_<label>__<n>". Failure
// stresses take the tension and compression limits of both directions (values 1 to 4), the
// in-plane shear (5) and the Tsai-Wu interaction: value 6 * sqrt((-1 / (X1 X2)) (-1 / (X3 X4))),
// written only when it is a finite number (a zero limit or a negative product leaves it out).
// Failure strains take values 1 to 5.
//
// Anisotropic ("AnisotropicMaterial"): density, reference temperature, specific heat, the 21
// stiffnesses of the lower triangle (G11 .. G66, components 11 22 33 12 13 23), the six
// conductivities and the six expansions; tables are named after the host property,
// "Table_<property>__<n>". The upper triangle is written as mirrors holding the same data: a
// constant is copied, a stiffness table gets a second table of the same rows named after the
// mirror (independent column "Temperature<r>_<n>_<mirror>", dependent "<mirror>_<n>"). The three
// conductivity mirrors are written for constants only. A row without data leaves its mirror
// unwritten. No failure limits.
void UploadOrthotropicMaterial(AbaqusImporter& importer, const abrMaterial& material, int number,
                               const std::string& name, int position);
void UploadAnisotropicMaterial(AbaqusImporter& importer, const abrMaterial& material, int number,
                               const std::string& name, int position);

}  // namespace PelmorOrvia
