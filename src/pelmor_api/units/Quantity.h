#pragma once

#include <string>

#include "caeapi/Dimensions.h"

namespace PelmorOrvia {

// A physical quantity: an id, a name and the exponents of its dimensions. `abs` is 1 for an
// absolute temperature, whose scale offset matters when converting, and 0 otherwise.
//
// The exponents are in the registry's order (length, mass, temperature, abs, time, angle,
// charge), which is not the order of the host's Tarvik::Caeapi::Dimensions record (time,
// length, mass, temperature, absolute, angle, charge).
struct Quantity {
    int id = 0;
    std::string name;
    int L = 0;
    int M = 0;
    int Theta = 0;
    int abs = 0;
    int t = 0;
    int angle = 0;
    int charge = 0;
};

// The ids of the quantities the code converts by name. A name can repeat in the registry (there
// are three "Length"s); these are the first of each name, the ones FindQuantityByName answers.
constexpr int kLengthQuantity = 30;
constexpr int kAngleQuantity = 47;
constexpr int kMassQuantity = 64;
constexpr int kMomentQuantity = 11;
constexpr int kForcePerUnitLengthQuantity = 69;
constexpr int kTemperatureQuantity = 3;
constexpr int kTemperatureDifferenceQuantity = 41;
constexpr int kStefanBoltzmannQuantity = 33;
constexpr int kGasConstantQuantity = 62;
// An energy per temperature: also the universal gas constant's, per mole (a mole is a mole in
// every unit system).
constexpr int kThermalCapacitanceQuantity = 2;
constexpr int kSpecificHeatQuantity = 7;
constexpr int kThermalConductivityQuantity = 23;
constexpr int kUnitlessQuantity = 0;
constexpr int kPressureQuantity = 10;
constexpr int kTimeQuantity = 17;
constexpr int kAccelerationQuantity = 56;
constexpr int kForceQuantity = 65;
constexpr int kConvectionCoefficientQuantity = 24;
constexpr int kHeatFluxQuantity = 18;
constexpr int kHeatGenerationQuantity = 39;

// Fills the process-wide quantity registry, sorted by id. Every lookup below runs it first;
// later calls find the registry filled and do nothing.
void RegisterQuantities();

// The quantity with the id; an id that is not registered answers an empty quantity (id 0, empty
// name, every exponent 0). The reference stays valid for the life of the process.
const Quantity& FindQuantity(int id);

// The id of the first quantity, in id order, whose seven exponents equal the record's; 0 when
// none does.
int FindQuantityByDimensions(const Tarvik::Caeapi::Dimensions& dimensions);

// The quantity's exponents in the host's record; all zero for an id that is not registered.
Tarvik::Caeapi::Dimensions GetQuantityDimensions(int id);

// The id of the first quantity, in id order, whose name equals the text exactly (case matters);
// 0 when none does and for an empty text, which never finds the unnamed quantities.
int FindQuantityByName(const std::string& name);

// The quantity's name; "Unknown" for an id that is not registered.
std::string GetQuantityName(int id);

}  // namespace PelmorOrvia
