#pragma once

#include <string>

#include "check/utils/Checker.h"

namespace PelmorOrvia {

class MaterialIterator;

// Checks the materials in use: elastic, thermal and density data by the active solution's
// analysis type. The check runs the Abaqus refinement.
//
// Run reports "No materials found." (ERROR) for a model without materials unless every element
// is non-structural; a model without materials checks nothing more. Then, for every material in
// use, by its type (compared whole; other types get no rule):
//
//   type                 | "Structural" analysis          | "Thermal" analysis
//   "IsotropicMaterial"  | elasticity, density rule       | conductivity, density rule
//   "OrthotropicMaterial"| density rule only              | conductivity X, Y, Z, density rule
//
// The analysis type is tested for "Structural" first. The density rule runs only for a dynamic
// solution or when the utilities found an acceleration load.
//
// Values are read with GetMaterialValue: kind 0 (absent or blank) answers -777777, kind 1 the
// constant, kind 2 the first dependent value of the table (-777777 for a table without rows).
// A value is missing when its kind is 0 or it lies within 1e-15 of -777777.
//
// Directions: 0 isotropic, 1 to 3 the X, Y and Z values of an orthotropic material, whose
// property names carry "", "2" and "3" (see DirectionNames). The material's name fills the first
// %s of every message; details carry only the direction and axis texts.
//
// Failures pass out: Exception "Invalid material attribute type." for a kind outside 0 to 2 and
// the material cursor's errors (a property the host material lacks, say).
class MaterialChecker : public Checker {
  public:
    // The texts of one direction: the property name, the direction text (" in the Y
    // direction") and the axis text (" Y"); empty texts for direction 0 and any other number.
    struct Direction {
        std::string property;
        const char* text;
        const char* axis;
    };

    using Checker::Checker;

    int Run(int* warnings, int* errors) override;
    virtual int CheckIsotropicMaterial(MaterialIterator& material, int* warnings, int* errors);
    // kWarning: the level of the E, G and nu combination message.
    virtual int ElasticConstantsMessageLevel() const;
    // Young's modulus (missing or negative: FATAL ERROR), Poisson's ratio (missing, not above
    // zero, or 0.5 within 1e-9: WARNING) and, when a shear modulus is given, the combination:
    // invalid when G is 0 within 1e-15 or |1 - E / (2 (1 + nu) G)| >= 0.01, with E and nu as
    // read, set or not. 0.
    virtual int CheckElasticity(MaterialIterator& material, int direction, int* warnings,
                                int* errors);
    // The host reports the material as used.
    virtual bool IsMaterialInUse(MaterialIterator& material);

    int CheckOrthotropicMaterial(MaterialIterator& material, int* warnings, int* errors);
    // FATAL ERROR when the conductivity of the direction is missing: 1. A negative value passes.
    int CheckConductivity(MaterialIterator& material, int direction, int* warnings, int* errors);
    // WARNING when the mass density is missing or negative: 1. A density of 0 passes.
    int CheckMassDensity(MaterialIterator& material);

    static Direction DirectionNames(const std::string& baseName, int direction);
    static double GetMaterialValue(MaterialIterator& material, const std::string& name, int& kind);
    static bool IsMissing(double value, int kind);

  protected:
    // The active solution's analysis type; empty without one.
    std::string AnalysisType() const;
    // The density rule applies: a dynamic solution or an acceleration load.
    bool DensityRuleApplies() const;
};

}  // namespace PelmorOrvia
