#pragma once

#include <string>
#include <utility>
#include <vector>

#include "reader/materials/MaterialKeywordsNotRead.h"
#include "reader/materials/MaterialValue.h"
#include "reader/materials/abrMaterialData.h"
#include "reader/records/abrParameterList.h"

namespace PelmorOrvia {

// One material of the parsed deck: what a *MATERIAL or *GASKET BEHAVIOR line started, with the
// property blocks that followed it in deck order.
//
// Parameters refuse a repeated id, so the first value given stays. That is how the material
// class (PARAM_MATERIAL_CLASS) keeps the first class given: a second *HYPERELASTIC keeps
// "HYPERELASTIC", and the material pass's "ISOTROPIC" is refused for a material that has a
// class. Parameters a material carries:
//
//   NAME                            *MATERIAL, *GASKET BEHAVIOR (text)
//   PARAM_MATERIAL_CLASS            "HYPERELASTIC", "HYPERFOAM", "GASKET" from the keywords;
//                                   "ISOTROPIC", "ORTHOTROPIC", "ANISOTROPIC" from the pass
//   PARAM_HYPERELASTIC_MODEL        *HYPERELASTIC: "ARRUDA", "MOONEY", "OGDEN", ...
//   N, POISSON, TESTDATAINPUT       *HYPERELASTIC, *HYPERFOAM
//   TIME, FREQUENCY, TYPE, PRELOAD, *VISCOELASTIC (PARAM_VISCOELASTIC_DOMAIN 1 time,
//   ERRTOL, NMAX                    2 frequency)
//   SHRINF, VOLINF                  *SHEAR TEST DATA, *COMBINED TEST DATA
//   LAW                             *CREEP when the line gave LAW (without it the block
//                                   carries LAW "STRAIN" itself)
//   COMPONENT                       *GASKET ELASTICITY
//   DIRECTION, TYPE, TENSILESTIFFNESSFACTOR, SLOPEDROP, YIELDONSET
//                                   *GASKET THICKNESS BEHAVIOR
//   PARAM_BLOCK_TEMPERATURE_FLAG    the first *PLASTIC block end: 1 when its last data line
//                                   had more than two values, 0 with exactly two
//   PARAM_MATERIAL_NUMBER, PARAM_TEMPERATURE_DEPENDENT, PARAM_LOWEST_TEMPERATURE,
//   PARAM_HIGHEST_TEMPERATURE       the material pass
//
// The defined flag is 1 once a material keyword started the material, 0 when cleared. Copies
// are deep (parameters, flag, every block); the material list moves instead wherever the
// source is a work record that is reset anyway.
//
// Property look-ups (after the material pass, whose block temperature flags and collapsed rows
// they read). The converters ask for a typed value (MaterialValue.h); MaterialValuePick.h maps
// it to a block kind, a row width and the value of a row that answers. Only the first block of
// a kind is ever read. V[k] below is the k-th value of that block, N their number.
//   PropertyValue        one value of row 1 (a derived shear modulus needs two values); a
//                        position at or beyond N is a field the row leaves blank and reads 0
//                        (E without Poisson's ratio: nu = 0, G = E / 2); kUnsetValue without a
//                        block of the kind or with a block of no values (its lines refused):
//                        the material lacks the property, never takes a made-up value
//   TableValue (n, what) row n of a temperature table, what 0 the value, 1 the temperature
//                        (the row's last value unless the value's table says otherwise);
//                        0.0 for another what, a row outside 1 .. RowCount, a position at or
//                        beyond N
//   RowCount             N / row width, rounded down, for a temperature-dependent block (or
//                        StressStrain, always read as a table of yield stress and strain);
//                        else 0
//   IsTemperatureDependent  the block temperature flag of the first block of the kind is 1;
//                        for StressStrain the material's plastic temperature flag
// An *ELASTIC block reads its numbered values (YoungsModulus2, PoissonsRatio3, ...) by its
// layout: a block without TYPE is isotropic in the table as in the single value.
// The copies (PropertyValues, KindValues and the fixed-kind forms) are empty without a block.
// SwappedPairValues is the one look-up that changes the material: it exchanges the values of
// every pair of the stored block, so a second call exchanges them back.
// GasketUnloadingCurves reads the first block of each of the kinds 2512 to 2521 the material
// has, in that order, each one curve of its pairs (the last odd value dropped; a block without
// a whole pair gives none). The reader of the lines makes one block of each curve.
class abrMaterial {
  public:
    abrParameterList& Parameters() { return parameters_; }
    const abrParameterList& Parameters() const { return parameters_; }

    int DefinedFlag() const { return defined_; }
    void SetDefined(int flag) { defined_ = flag; }
    // The deck line of the keyword that started the material (of the expanded deck; 0 when not
    // known).
    int Line() const { return line_; }
    void SetLine(int line) { line_ = line; }

    // NAME, or an empty text.
    std::string GetName() const;

    void AddBlock(const abrMaterialData& block) { blocks_.push_back(block); }
    void AddBlock(abrMaterialData&& block) { blocks_.push_back(std::move(block)); }
    int BlockCount() const { return static_cast<int>(blocks_.size()); }
    // The blocks in deck order; the material pass and the look-ups rewrite their values.
    std::vector<abrMaterialData>& Blocks() { return blocks_; }
    const std::vector<abrMaterialData>& Blocks() const { return blocks_; }

    // A property keyword of the material that the reader does not read (*USER MATERIAL,
    // *DEPVAR, ...; MaterialKeywordsNotRead.h), at its deck line (of the expanded deck): its
    // block is skipped, and the import names it with the material.
    struct SkippedBlock {
        const UnreadMaterialKeyword* keyword;
        int line;
    };
    void AddSkippedBlock(const UnreadMaterialKeyword& keyword, int line) {
        skipped_.push_back({&keyword, line});
    }
    const std::vector<SkippedBlock>& SkippedBlocks() const { return skipped_; }

    // Parameters, blocks and skipped blocks emptied, defined flag 0.
    void Clear();

    // Property look-ups by typed value.
    // The 0-based index of the first block of the kind; -1 when none.
    int BlockIndex(int kind) const;
    bool HasProperty(MaterialValue value) const;
    // Values of one row of the block when it answers the value; 0 for a kind without rows.
    static int ValuesPerRow(MaterialValue value, const abrMaterialData& block);
    bool IsTemperatureDependent(MaterialValue value) const;
    int RowCount(MaterialValue value) const;
    double PropertyValue(MaterialValue value) const;
    double TableValue(MaterialValue value, int n, int what) const;
    std::vector<double> PropertyValues(MaterialValue value) const;
    std::vector<double> KindValues(int kind) const;
    std::vector<double> GasketElasticityValues() const;
    std::vector<double> GasketMembraneElasticityValues() const;
    std::vector<double> GasketLoadingValues() const;
    std::vector<double> HyperelasticValues() const;
    std::vector<double> HyperfoamValues() const;
    std::vector<double> SwappedPairValues(int kind);
    std::vector<std::vector<double>> GasketUnloadingCurves() const;
    // The *GASKET THICKNESS BEHAVIOR parameters of the material; 0.0 when absent.
    double TensileStiffnessFactor() const;
    double SlopeDrop() const;
    double YieldOnset() const;

  private:
    const abrMaterialData* FirstBlock(int kind) const;
    double DoubleParameter(int id) const;

    abrParameterList parameters_{false};
    int defined_ = 0;
    int line_ = 0;
    std::vector<abrMaterialData> blocks_;
    std::vector<SkippedBlock> skipped_;
};

}  // namespace PelmorOrvia
