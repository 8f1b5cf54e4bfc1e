/*
 * Keeps one record of conversion factors per unit system in a process-wide vector that is filled
 * and sorted on the first lookup. Lookups return copies, so a caller can change its record without
 * affecting others. The records hold no force or energy factor, because those follow from length,
 * mass and time. Unit texts are not stored either: the getters fetch them by id from the
 * unit-system table.
 */
#include "pelmor_api/units/UnitSystemFactors.h"

#include <algorithm>
#include <vector>

#include "pelmor_api/units/UnitSystem.h"

namespace PelmorOrvia {

namespace {

// Pound-force in newtons, as the inch system's mass unit (lbf-sec**2/in) is derived from it.
constexpr double kPoundForce = 4.448222;
// One inch is 0.0254 m, and 1 / 0.0254 gives this number.
constexpr double kInchesPerMetre = 39.370078740157474;

std::vector<UnitSystemFactors>& UnitSystemRegistry() {
    static std::vector<UnitSystemFactors> registry;
    return registry;
}

// The numbers are passed by position and most share one type, so their order must follow this
// signature exactly.
void AddUnitSystemFactors(int id, double length, double mass, double temperatureScale,
                          double temperatureOffset, double absoluteOffset, double time,
                          double angle, double charge, bool relativeTemperature) {
    UnitSystemFactors record;
    record.id = id;
    record.length = length;
    record.mass = mass;
    record.temperatureScale = temperatureScale;
    record.temperatureOffset = temperatureOffset;
    record.absoluteOffset = absoluteOffset;
    record.time = time;
    record.angle = angle;
    record.charge = charge;
    record.relativeTemperature = relativeTemperature;
    UnitSystemRegistry().push_back(record);
}

// The record for an id that is not registered. The factors not set here keep their default of 1.
// Its id is 0, so its text getters answer from the row of system 0.
UnitSystemFactors NeutralRecord() {
    UnitSystemFactors record;
    record.id = 0;
    record.temperatureOffset = 1.0;
    record.absoluteOffset = 1.0;
    record.relativeTemperature = true;
    return record;
}

}  // namespace

void RegisterUnitSystems() {
    if (!UnitSystemRegistry().empty()) {
        return;
    }
    // The kilogram-force systems take g as 9.81: 0.1019367991845056 is 1 / 9.81.
    const double inchMass = 1.0 / (kInchesPerMetre * kPoundForce);
    // Each mass factor is chosen so that mass times length over time squared gives the system's
    // own force unit. In system 8 a ton times a millimetre per second squared is 1000 kg * 0.001
    // m/s**2, which is one newton.
    AddUnitSystemFactors(0, 1.0, 1.0, 1.0, 0.0, 273.15, 1.0, 1.0, 1.0, true);
    // 32 is the freezing point of water in Fahrenheit and 459.67 the distance from absolute zero
    // up to 0 deg Fahrenheit; their sum, 491.67, is the freezing point in Rankine.
    AddUnitSystemFactors(1, 3.280839895013123, 0.06852175993014736, 1.8, 32.0, 459.67, 1.0, 1.0,
                         1.0, true);
    AddUnitSystemFactors(2, 1.0, 0.1019367991845056, 1.0, 0.0, 273.15, 1.0, 1.0, 1.0, true);
    AddUnitSystemFactors(3, 3.280839895013123, 2.2046225, 1.8, 32.0, 459.67, 1.0, 1.0, 1.0, true);
    AddUnitSystemFactors(4, 1000.0, 1.0, 1.0, 0.0, 273.15, 1.0, 1.0, 1.0, true);
    AddUnitSystemFactors(5, 100.0, 1.0, 1.0, 0.0, 273.15, 1.0, 1.0, 1.0, true);
    // The inch mass comes to about 0.00571, one twelfth of the foot system's 0.0685, because the
    // same force is divided by a length unit twelve times smaller.
    AddUnitSystemFactors(6, kInchesPerMetre, inchMass, 1.8, 32.0, 459.67, 1.0, 1.0, 1.0, true);
    AddUnitSystemFactors(7, 1000.0, 0.00010193679918450561, 1.0, 0.0, 273.15, 1.0, 1.0, 1.0, true);
    AddUnitSystemFactors(8, 1000.0, 0.001, 1.0, 0.0, 273.15, 1.0, 1.0, 1.0, true);
    AddUnitSystemFactors(9, 1000.0, 1.0, 1.0, 0.0, 273.15, 1.0, 1.0, 1.0, true);
    AddUnitSystemFactors(10, kInchesPerMetre, inchMass, 1.8, 32.0, 459.67, 1.0, 1.0, 1.0, true);
    // FindUnitSystem searches by halving and needs ascending ids.
    std::stable_sort(
        UnitSystemRegistry().begin(), UnitSystemRegistry().end(),
        [](const UnitSystemFactors& a, const UnitSystemFactors& b) { return a.id < b.id; });
}

UnitSystemFactors FindUnitSystem(int id) {
    RegisterUnitSystems();
    const std::vector<UnitSystemFactors>& registry = UnitSystemRegistry();
    const auto found =
        std::lower_bound(registry.begin(), registry.end(), id,
                         [](const UnitSystemFactors& record, int key) { return record.id < key; });
    // An id above the last record gives the end, which must be ruled out before the id is read.
    if (found == registry.end() || found->id != id) {
        return NeutralRecord();
    }
    return *found;
}

// Looks the row up on each call, so the text follows the current id. The text belongs to the
// constant table and is not to be freed.
const char* UnitSystemFactors::GetName() const {
    const UnitSystem* row = UnitSystem::Find(id);
    return row != nullptr ? row->name : nullptr;
}

const char* UnitSystemFactors::GetLengthUnit() const {
    const UnitSystem* row = UnitSystem::Find(id);
    return row != nullptr ? row->lengthUnit : nullptr;
}

const char* UnitSystemFactors::GetTimeUnit() const {
    const UnitSystem* row = UnitSystem::Find(id);
    return row != nullptr ? row->timeUnit : nullptr;
}

const char* UnitSystemFactors::GetMassUnit() const {
    const UnitSystem* row = UnitSystem::Find(id);
    return row != nullptr ? row->massUnit : nullptr;
}

const char* UnitSystemFactors::GetForceUnit() const {
    const UnitSystem* row = UnitSystem::Find(id);
    return row != nullptr ? row->forceUnit : nullptr;
}

const char* UnitSystemFactors::GetEnergyUnit() const {
    const UnitSystem* row = UnitSystem::Find(id);
    return row != nullptr ? row->energyUnit : nullptr;
}

const char* UnitSystemFactors::GetTemperatureUnit() const {
    const UnitSystem* row = UnitSystem::Find(id);
    if (row == nullptr) {
        return nullptr;
    }
    // For system 1 this picks "deg Fahrenheit" when the flag is set and "Rankine" when it is
    // clear.
    return relativeTemperature ? row->temperatureUnit : row->absoluteTemperatureUnit;
}

}  // namespace PelmorOrvia
