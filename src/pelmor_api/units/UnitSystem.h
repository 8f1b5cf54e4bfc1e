#pragma once

namespace PelmorOrvia {

// One row of the constant table of unit systems: the id and the texts the deck banner prints.
// The table ends with a row whose id is -1 and whose texts are null.
struct UnitSystem {
    int id;
    const char* abbreviation;
    const char* name;
    const char* code;
    const char* lengthUnit;
    const char* timeUnit;
    const char* massUnit;
    const char* forceUnit;
    const char* temperatureUnit;
    const char* absoluteTemperatureUnit;
    const char* energyUnit;

    // The first row of the table; walk it up to the row with id -1.
    static const UnitSystem* Table();

    // The row of the unit system, found by walking the table; null when the id has no row.
    static const UnitSystem* Find(int id);
};

}  // namespace PelmorOrvia
