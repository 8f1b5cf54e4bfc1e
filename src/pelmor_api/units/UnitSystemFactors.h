#pragma once

namespace PelmorOrvia {

// The conversion factors of one unit system relative to SI: how many of the system's units make
// one metre, one kilogram, one kelvin (the temperature scale), and where its temperature scale
// starts. Values convert from system S to system T by (T factor / S factor) raised to the
// quantity's exponent of each dimension.
struct UnitSystemFactors {
    int id = 0;
    double length = 1.0;             // length units per metre
    double mass = 1.0;               // mass units per kilogram
    double temperatureScale = 1.0;   // temperature degrees per kelvin
    double temperatureOffset = 0.0;  // the system's temperature at 0 deg Celsius
    double absoluteOffset = 0.0;     // absolute zero on the system's scale, as a positive number
    double time = 1.0;
    double angle = 1.0;
    double charge = 1.0;
    // Set: temperatures are taken on the system's own scale (deg Celsius, deg Fahrenheit).
    // Clear: the absolute offset is added when converting to or from the system.
    bool relativeTemperature = true;

    // Texts of the system's row in the unit-system table; null when the id has no row.
    const char* GetName() const;
    const char* GetLengthUnit() const;
    const char* GetTimeUnit() const;
    const char* GetMassUnit() const;
    const char* GetForceUnit() const;
    const char* GetEnergyUnit() const;
    // The temperature unit when temperatures are relative, the absolute-temperature unit
    // otherwise.
    const char* GetTemperatureUnit() const;
};

// Fills the process-wide factor registry with the records of every unit system, sorted by id.
// The first lookup runs it; later calls find the registry filled and do nothing.
void RegisterUnitSystems();

// The factors of the unit system. An id without a record answers the neutral record: id 0,
// every factor 1, temperature offset 1 and absolute offset 1, relative temperatures.
UnitSystemFactors FindUnitSystem(int id);

}  // namespace PelmorOrvia
