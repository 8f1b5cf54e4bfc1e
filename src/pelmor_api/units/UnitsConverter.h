#pragma once

#include "caeapi/Dimensions.h"

namespace PelmorOrvia {

// Converts values of a quantity (by id) from the source unit system to the target unit system.
// One converter exists per process: created by the first Instance call with both systems at -1
// (no unit system: nothing is converted), and deleted by Destroy when the last model goes.
class UnitsConverter {
  public:
    static UnitsConverter& Instance();
    // Deletes the converter; the next Instance call creates a fresh one.
    static void Destroy();

    ~UnitsConverter() = default;
    UnitsConverter(const UnitsConverter&) = delete;
    UnitsConverter& operator=(const UnitsConverter&) = delete;

    void SetSourceSystem(int id) { source = id; }
    void SetTargetSystem(int id) { target = id; }
    int GetSourceSystem() const { return source; }
    int GetTargetSystem() const { return target; }
    // The mode of the model: 0 export, check, solve and mass properties; 1 import into the
    // existing model; 2 import into a new model; 4 the solver-language query.
    void SetMode(int newMode) { mode = newMode; }
    // Thermal energies of an imported deck are given in British thermal units.
    void SetUseBtu(bool newUseBtu) { useBtu = newUseBtu; }

    // One value from the source to the target system. Unitless and unknown quantities answer
    // the value as it is.
    double Convert(int quantityId, double value) const;

    // count values from the source to the target system; input and output may be the same
    // array. For a unitless or unknown quantity the output is left as it is, not written. When
    // either system is -1, or both are the same, the input is copied.
    void ConvertArray(int quantityId, int count, const double* input, double* output) const;

    // One value between the two given systems, whatever the converter's own systems are; those
    // are left as they were.
    double ConvertBetween(int quantityId, double value, int fromSystem, int toSystem);

    // Scales a thermal value of an imported deck from British thermal units to the work unit of
    // the source system (foot or inch pound-force, foot-poundal). Other quantities, other
    // systems, and models that are not imports answer the value unchanged.
    double ApplyBtuFactor(int quantityId, double value) const;

  private:
    UnitsConverter() = default;

    int source = -1;
    int target = -1;
    int mode = 0;
    bool useBtu = false;
};

// One host value whose quantity the host gives by its dimensions (FindQuantityByDimensions),
// converted by the process's converter.
double ConvertForDimensions(const Tarvik::Caeapi::Dimensions& dimensions, double value);

// A coefficient whose unit is a stress to the power -exponent (a power-law creep's A, whose
// q^n it multiplies; time is the second in every unit system), converted by the process's
// converter; the value as it is for an unset exponent.
double ConvertPerStressPower(double value, double exponent);

}  // namespace PelmorOrvia
