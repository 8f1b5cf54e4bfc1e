#pragma once

#include <string>
#include <utility>
#include <vector>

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
class abrMaterial {
  public:
    abrParameterList& Parameters() { return parameters_; }
    const abrParameterList& Parameters() const { return parameters_; }

    int DefinedFlag() const { return defined_; }
    void SetDefined(int flag) { defined_ = flag; }

    // NAME, or an empty text.
    std::string GetName() const;

    void AddBlock(const abrMaterialData& block) { blocks_.push_back(block); }
    void AddBlock(abrMaterialData&& block) { blocks_.push_back(std::move(block)); }
    int BlockCount() const { return static_cast<int>(blocks_.size()); }
    // The blocks in deck order; the material pass and the look-ups rewrite their values.
    std::vector<abrMaterialData>& Blocks() { return blocks_; }
    const std::vector<abrMaterialData>& Blocks() const { return blocks_; }

    // Parameters and blocks emptied, defined flag 0.
    void Clear();

  private:
    abrParameterList parameters_{false};
    int defined_ = 0;
    std::vector<abrMaterialData> blocks_;
};

}  // namespace PelmorOrvia
