#pragma once

#include <string>

#include "reader/materials/MaterialValue.h"

namespace PelmorOrvia {

// Where a material value (MaterialValue.h) lies in its block, as the property look-ups of
// abrMaterial read it: the block kind it is read from, how many values one row of that block
// holds, and which value of a row answers it.
//
// Kind of a value (KindOfValue):
//   MassDensity                                             3002 *DENSITY
//   the elastic constants and the stiffness terms Gij       3001 *ELASTIC
//   the ThermalExpansion values                             3003 *EXPANSION
//   the ThermalConductivity values                          3008 *CONDUCTIVITY
//   SpecificHeat                                            3009 *SPECIFIC HEAT
//   StressStrain                                            3007 *PLASTIC
//   FailStress, FailStrain, Creep, Viscoelastic             3005, 3006, 2530, 2531
//   ReferenceTemperature                                    3000, which no block has
//
// Values of one row, up to and including the temperature:
//   *ELASTIC              by its TYPE (ElasticLayoutOf): 3, 7 LAMINA, 10 ORTHO and ENGINEERING
//                         CONSTANTS, 22 ANISO
//   *DENSITY, *PLASTIC, *SPECIFIC HEAT    2 (plastic rows read as yield stress, strain)
//   *EXPANSION, *CONDUCTIVITY             4 for a TYPE beginning with ORTHO, 7 ANISO, else 2
//   *FAIL STRESS, *FAIL STRAIN 8; *LATENT HEAT 4; any other kind 0
//
// Which value answers (ValuePick): the value at offset of row n, where rows are `stride`
// values apart (the row width when stride is 0), or, for a derived shear modulus, the value
// there divided by 2 (1 + the value after it). TYPE texts are stored as the deck gives them
// (blanks removed) and compared in any case, as the material pass compares them. The TYPE
// tests a pick may depend on:
//   ortho-like        TYPE begins with ORTHO, ANISO or ENGINEERINGCONSTANTS
//   ortho or aniso    TYPE begins with ORTHO or ANISO
//   isotropic layout  an *ELASTIC TYPE that ElasticLayoutOf lays out as E, nu, temperature:
//                     none, ISO..., or any text it does not know
// ThermalConductivity2 and 3 of an anisotropic conductivity (k11, k12, k22, k13, k23, k33) are
// its diagonal terms k22 and k33. A stiffness term Gij is the value at its place in the lower
// triangle (row 1), or every 22 values (a table); a value of a block read whole, or a plain
// coefficient, is the first value of row 1, or every second value of a table. The single-value
// picks (abrMaterial::PropertyValue) read row 1; the table picks (abrMaterial::TableValue) have
// their own table, with ThermalExpansion11 to 16 where the single value says ThermalExpansion4
// to 6. The tables themselves are in the source.
struct ValuePick {
    int stride;  // 0: the row width
    int offset;
    bool shear;
};

int KindOfValue(MaterialValue value);
// The values of one *EXPANSION or *CONDUCTIVITY row by its TYPE, in any case: 4 for a TYPE
// beginning with ORTHO, 7 ANISO, else 2 (the material pass counts them the same way).
int DirectionalRowWidth(const std::string& type);
// The TYPE parameter id that decides the layout of a block of the kind; -1 for none.
int TypeParameterOfKind(int kind);
int ValuesPerRowOf(int kind, const std::string& type);
ValuePick SingleValuePick(MaterialValue value, const std::string& type);
ValuePick TableValuePick(MaterialValue value, const std::string& type);

}  // namespace PelmorOrvia
