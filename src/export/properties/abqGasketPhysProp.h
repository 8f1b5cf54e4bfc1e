#pragma once

#include <memory>
#include <string>
#include <vector>

#include "export/materials/abqMaterial.h"
#include "export/properties/abqElemPhysProp.h"
#include "pelmor_api/base/Tolerance.h"

namespace PelmorOrvia {

class MaterialIterator;

// The gasket section of an element set, by a written material or by a gasket behaviour:
//
//   *GASKET SECTION, ELSET=<set>, MATERIAL=<material>|BEHAVIOR=<behaviour>
//       [, ORIENTATION=<name>][,STABILIZATION STIFFNESS=<value>]
//   <sectionData, "," between>       a material section writes " " for values 2 and 3
//   [*ORIENTATION, NAME=<name>[, SYSTEM=CYLINDRICAL|SPHERICAL]
//    <point A>,<point B>
//    1, 0.0]                          with an orientation name
//   [the behaviour block]             a behaviour section whose block is due (writeBehavior)
//
// The behaviour block:
//   *GASKET BEHAVIOR, NAME=<behaviour>
//   [*EXPANSION / <thermalExpansion>]
//   *GASKET THICKNESS BEHAVIOR, DIRECTION=LOADING[, TENSILE STIFFNESS FACTOR=<f>], TYPE=...,
//       VARIABLE=...[, SLOPE DROP = <s>| YIELD ONSET = <y>]
//   <pressure>,<closure>                           per loading pair
//   [*GASKET THICKNESS BEHAVIOR, DIRECTION=UNLOADING, TYPE=..., VARIABLE=...
//    <pressure>,<closure>,<start closure>]         per pair of every unloading curve
//   [*GASKET ELASTICITY, COMPONENT=TRANSVERSE SHEAR, VARIABLE=STRESS / <shear>]
//   [*GASKET ELASTICITY, COMPONENT=MEMBRANE / <E>,<nu>]   both non-zero
// TYPE=ELASTIC-PLASTIC for thicknessBehaviorType 1, else DAMAGE; VARIABLE=STRESS for
// loadingVariable 1, else FORCE. A curve's start closure is its first closure value for
// ELASTIC-PLASTIC, else its last. -777777 leaves a parameter out; SLOPE DROP and YIELD ONSET
// are written only when exactly one of them is set.
//
// The set and behaviour names are written as stored (the writers build them deck-safe); the
// material name is fixed. The material part (the host material or behaviour as read) is not
// written; a copy leaves it empty. Counted as ("PPT", "GASKET").
class abqGasketPhysProp : public abqElemPhysProp {
  public:
    abqGasketPhysProp(int materialNumber, MaterialIterator material, int unitSystem);
    abqGasketPhysProp(const abqGasketPhysProp& other);
    abqGasketPhysProp& operator=(const abqGasketPhysProp&) = delete;
    abqGasketPhysProp* clone() const override;
    int wabFormat(wabDeck& deck) const override;

    void setOrientationName(std::string name);
    const std::string& getGasketOrientationName() const { return gasketOrientationName; }
    abqMaterial& materialPart() { return *material; }

    bool useMaterial = false;
    double stabilizationStiffness = kUnsetValue;
    std::vector<double> sectionData;
    std::vector<double> orientationPointA;
    std::vector<double> orientationPointB;
    // 1 rectangular, 2 cylindrical, 3 spherical.
    int orientationSystem = 1;
    std::string behaviorName;
    bool writeBehavior = false;
    double tensileStiffnessFactor = kUnsetValue;
    int thicknessBehaviorType = 1;
    int loadingVariable = 0;
    double slopeDrop = kUnsetValue;
    double yieldOnset = kUnsetValue;
    double thermalExpansion = kUnsetValue;
    // Closure, pressure pairs, flat.
    std::vector<double> loadingCurve;
    std::vector<std::vector<double>> unloadingCurves;
    // Membrane Young's modulus, membrane Poisson's ratio, transverse shear stiffness.
    std::vector<double> elasticity = {0.0, 0.0, 0.0};

  private:
    void writeBehaviorBlock(wabDeck& deck) const;

    std::string gasketOrientationName;
    std::unique_ptr<abqMaterial> material;
};

}  // namespace PelmorOrvia
