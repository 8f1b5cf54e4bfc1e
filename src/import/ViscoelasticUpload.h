#pragma once

namespace PelmorOrvia {

class AbaqusImporter;
class Attributes;
class abrMaterial;

// The *VISCOELASTIC definition of a material as the host's viscoelastic attributes, in this
// order: type (ISOTROPIC 0, TRACTION 1), domain (time 1, frequency 2), error tolerance (0.01 by
// default), NMAX (13), the definition code, then the test-data format or the preload code, the
// long-term values (-777777 when not given) and the table reference. Without a TIME or
// FREQUENCY domain nothing is written. Test data come from the first block holding values of
// *COMBINED (format 2), *SHEAR (0) and *VOLUMETRIC TEST DATA (1). Tables are made by
// BuildTableN / BuildTableMN under fixed names, one more table per material.
void UploadViscoelastic(AbaqusImporter& importer, Attributes& attributes,
                        const abrMaterial& material);

// The kind of the test-data block the viscoelastic upload takes: the first of *COMBINED, *SHEAR
// and *VOLUMETRIC TEST DATA holding values, when the material's *VISCOELASTIC is defined by
// relaxation or creep test data; 0 otherwise. The host holds one such block per material, with
// the long-term moduli (SHRINF, VOLINF) that block gives.
int ViscoelasticTestDataKind(const abrMaterial& material);

}  // namespace PelmorOrvia
