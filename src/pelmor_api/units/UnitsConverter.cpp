/*
 * Converts values of a physical quantity between two unit systems through one shared converter
 * that holds the current source and target. A quantity id leads to its dimension exponents, the
 * two system ids lead to factor records, and the product of the factor ratios raised to those
 * exponents scales the value; absolute temperatures are also shifted. Single values go through the
 * array conversion, and the free functions at the end use the shared converter, so the systems
 * must be set before they are called. The Btu factor is a separate step that the conversion does
 * not apply.
 */
#include "pelmor_api/units/UnitsConverter.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/units/UnitSystemFactors.h"

namespace PelmorOrvia {

namespace {

std::unique_ptr<UnitsConverter>& TheConverter() {
    static std::unique_ptr<UnitsConverter> converter;
    return converter;
}

// Work units of the system per British thermal unit.
constexpr double kFootPoundForcePerBtu = 778.1692622659649;
// The foot pound-force figure times 32.174, the number of poundals in a pound-force.
constexpr double kFootPoundalPerBtu = 25036.817844145156;
// The foot pound-force figure times 12.
constexpr double kInchPoundForcePerBtu = 9338.03114719158;

// base raised to an integer power by repeated squaring; a negative power is the reciprocal of
// the positive one.
double IntegerPower(double base, int exponent) {
    // Negating in unsigned arithmetic also holds for the lowest int, whose negative does not fit
    // in an int.
    unsigned int remaining = exponent < 0 ? 0u - static_cast<unsigned int>(exponent)
                                          : static_cast<unsigned int>(exponent);
    double result = 1.0;
    double square = base;
    // Each bit of the exponent decides whether the current square joins the result. For 2 to the
    // power 5, binary 101, the result takes 2, skips 4 and takes 16, which gives 32.
    while (remaining != 0) {
        if ((remaining & 1u) != 0) {
            result *= square;
        }
        remaining >>= 1;
        // Skips the square after the last bit, which would not be used and could overflow.
        if (remaining != 0) {
            square *= square;
        }
    }
    return exponent < 0 ? 1.0 / result : result;
}

// The exponents a quantity converts with: a working copy of the registered ones, in which the
// electrical quantities keep their units (volt, ampere, ohm, siemens) in every unit system.
struct Exponents {
    int id = 0;
    int L = 0, M = 0, Theta = 0, abs = 0, t = 0, angle = 0, charge = 0;
};

// The switch works on the registered id, so an unregistered one arrives as 0 with every exponent
// 0. The electrical cases keep their id but leave the exponents at 0, which makes their factor 1.
Exponents ConversionExponents(int quantityId) {
    const Quantity& registered = FindQuantity(quantityId);
    Exponents e;
    e.id = registered.id;
    switch (registered.id) {
        case 43:  // Voltage
        case 70:  // Electric_Current
        case 71:  // Electrical_Resistance
        case 73:  // Electrical_Conductance
            break;
        case 63:  // Voltage_per_Temperature
        case 74:
            // The volt stays and the degree alone converts: 1.8 volts per kelvin become 1 volt per
            // degree Fahrenheit.
            e.Theta = -1;
            break;
        case 72:  // Electrical_Resistivity: ohm times length
            e.L = 1;
            break;
        default:
            e.L = registered.L;
            e.M = registered.M;
            e.Theta = registered.Theta;
            e.abs = registered.abs;
            e.t = registered.t;
            e.angle = registered.angle;
            e.charge = registered.charge;
            break;
    }
    return e;
}

// The temperature on the system's scale that a value of an absolute quantity is measured from.
double TemperatureOrigin(const UnitSystemFactors& system) {
    return system.relativeTemperature ? system.temperatureOffset
                                      : system.temperatureOffset + system.absoluteOffset;
}

// Puts the converter's systems back when a conversion between other systems ends, however it
// ends.
class SystemsRestorer {
  public:
    // Reads the systems at construction, so it must be created before they are changed.
    explicit SystemsRestorer(UnitsConverter& converter)
        : converter(converter),
          source(converter.GetSourceSystem()),
          target(converter.GetTargetSystem()) {}
    ~SystemsRestorer() {
        converter.SetSourceSystem(source);
        converter.SetTargetSystem(target);
    }
    // A copy would put the systems back a second time, at the end of its own life.
    SystemsRestorer(const SystemsRestorer&) = delete;
    SystemsRestorer& operator=(const SystemsRestorer&) = delete;

  private:
    UnitsConverter& converter;
    int source;
    int target;
};

}  // namespace

// Creates the converter on first use and again after Destroy. A reference obtained before Destroy
// must not be used after it.
UnitsConverter& UnitsConverter::Instance() {
    auto& converter = TheConverter();
    if (!converter) {
        converter.reset(new UnitsConverter());
    }
    return *converter;
}

void UnitsConverter::Destroy() {
    TheConverter().reset();
}

double UnitsConverter::Convert(int quantityId, double value) const {
    // Starts as the input because ConvertArray writes nothing for quantity id 0; such a value
    // comes back unchanged.
    double converted = value;
    ConvertArray(quantityId, 1, &value, &converted);
    return converted;
}

void UnitsConverter::ConvertArray(int quantityId, int count, const double* input,
                                  double* output) const {
    if (count <= 0) {
        return;
    }
    const Exponents quantity = ConversionExponents(quantityId);
    if (quantity.id == 0) {
        return;
    }
    // A system of -1 means that no conversion takes place. Without this test it would get the
    // neutral record, whose temperature offset of 1 would shift temperatures.
    if (source == -1 || target == -1 || source == target) {
        if (input != output) {
            // The two arrays may overlap, which memmove allows and memcpy does not.
            std::memmove(output, input, static_cast<std::size_t>(count) * sizeof(double));
        }
        return;
    }

    const UnitSystemFactors from = FindUnitSystem(source);
    const UnitSystemFactors to = FindUnitSystem(target);
    double factor = 1.0;
    const auto scale = [&factor](double toFactor, double fromFactor, int exponent) {
        if (exponent != 0) {
            factor *= IntegerPower(toFactor / fromFactor, exponent);
        }
    };
    // For a pressure from system 0 to system 1, length gives 3.28084 to the power -1 and mass
    // gives 0.0685218, so 1 Pa becomes about 0.0208854 lbf/ft**2.
    scale(to.length, from.length, quantity.L);
    scale(to.mass, from.mass, quantity.M);
    scale(to.temperatureScale, from.temperatureScale, quantity.Theta);
    scale(to.time, from.time, quantity.t);
    scale(to.angle, from.angle, quantity.angle);
    scale(to.charge, from.charge, quantity.charge);

    double inputOffset = 0.0;
    double outputOffset = 0.0;
    // Temperature differences have abs 0 and are scaled without a shift.
    if (quantity.abs != 0) {
        inputOffset = TemperatureOrigin(from);
        outputOffset = TemperatureOrigin(to);
    }
    for (int i = 0; i < count; ++i) {
        // The source origin comes off before scaling and the target origin goes on after it: 100
        // deg Celsius gives (100 - 0) * 1.8 + 32 = 212 deg Fahrenheit. Each element is read before
        // it is written, so input and output may be the same array.
        output[i] = (input[i] - inputOffset) * factor + outputOffset;
    }
}

double UnitsConverter::ConvertBetween(int quantityId, double value, int fromSystem, int toSystem) {
    if (fromSystem == toSystem) {
        return value;
    }
    // Has to precede the two assignments below. Its destructor runs after Convert has produced the
    // result, so the conversion still sees the temporary systems.
    SystemsRestorer restorer(*this);
    source = fromSystem;
    target = toSystem;
    return Convert(quantityId, value);
}

// Turns a value given in Btu into the work unit of the source system; the target plays no part. A
// heat flow rate of 2 in system 1 becomes 2 * 778.169, about 1556.34. Source systems other than 1,
// 3, 6 and 10 leave the value as it is.
double UnitsConverter::ApplyBtuFactor(int quantityId, double value) const {
    if (!useBtu || mode == 0 || mode == 4) {
        return value;
    }
    double workPerBtu = 0.0;
    switch (source) {
        case 1:
            workPerBtu = kFootPoundForcePerBtu;
            break;
        case 3:
            workPerBtu = kFootPoundalPerBtu;
            break;
        case 6:
        case 10:
            workPerBtu = kInchPoundForcePerBtu;
            break;
        default:
            return value;
    }
    switch (quantityId) {
        case 1:   // Convection_Coefficient
        case 7:   // Specific_Heat
        case 18:  // Heat_Flux
        case 23:  // Thermal_Conductivity
        case 24:  // Convection_Coefficient
        case 25:  // Conductance_per_Unit_Length
        case 26:  // Heat_Flow_Rate
        case 33:  // Stefan-Boltzmann constant
        case 39:  // Heat_Generation
        case 61:  // Thermal_Conductance
        case 75:  // Latent_Heat_per_Mass
        case 77:  // Thermal_Energy_per_Area
            return value * workPerBtu;
        // Energy stands in the denominator of a thermal resistance, so the factor is inverted.
        case 52:  // Thermal_Resistance
            return value * (1.0 / workPerBtu);
        default:
            return value;
    }
}

// Dimensions that match no quantity give id 0, and the value comes back unchanged. Quantities with
// equal exponents convert alike, so it does not matter which of them is found first.
double ConvertForDimensions(const Tarvik::Caeapi::Dimensions& dimensions, double value) {
    return UnitsConverter::Instance().Convert(FindQuantityByDimensions(dimensions), value);
}

double ConvertPerStressPower(double value, double exponent) {
    // An unset marker must come through unscaled, or it would no longer be recognised as unset.
    if (IsUnsetValue(exponent) || IsUnsetValue(value)) {
        return value;
    }
    // A pressure has no offset, so converting 1.0 gives the bare stress factor.
    const double stress = UnitsConverter::Instance().Convert(kPressureQuantity, 1.0);
    // Converts a coefficient whose unit contains stress to the power -exponent. From system 0 to
    // system 8 the stress factor is 1e-6, so a value of 3 with exponent 2 becomes 3e12. The
    // exponent may be fractional, hence std::pow and not IntegerPower.
    return value * std::pow(stress, -exponent);
}

}  // namespace PelmorOrvia
