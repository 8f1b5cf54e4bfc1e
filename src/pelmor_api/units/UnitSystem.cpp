/*
 * Holds the constant texts that describe each unit system and finds a row by its id. The table
 * ends with a marker row instead of carrying a length, so both the search here and callers that
 * walk it from the first row stop at id -1. The text getters of UnitSystemFactors go through this
 * search.
 */
#include "pelmor_api/units/UnitSystem.h"

namespace PelmorOrvia {

namespace {

// Rows 9 and 10 repeat rows 4 and 6: they are the host's metric and English part units.
const UnitSystem kUnitSystems[] = {
    {0, "SI", "Meter (newton)", "N-M", "meter", "sec", "kilogram (kg)", "newton (N)", "deg Celsius",
     "Kelvin", "N-m (joule)"},
    {1, "BG", "Foot (pound f)", "LBF-FT", "foot", "sec", "lbf-sec**2/ft", "pound (lbf)",
     "deg Fahrenheit", "Rankine", "lbf-ft"},
    {2, "MG", "Meter (kilogram f)", "KGF-M", "meter", "sec", "kgf-sec**2/m", "kilogram (kgf)",
     "deg Celsius", "Kelvin", "kgf-m"},
    {3, "BA", "Foot (poundal)", "PDL-FT", "foot", "sec", "pound (lbm)", "poundal (pdl)",
     "deg Fahrenheit", "Rankine", "pdl-ft"},
    {4, "MM", "mm (milli-newton)", "MN-MM", "mm", "sec", "kilogram (kg)", "milli-newton",
     "deg Celsius", "Kelvin", "mN-mm (micro-joule)"},
    {5, "CM", "cm (centi-newton)", "CN-CM", "cm", "sec", "kilogram (kg)", "centi-newton",
     "deg Celsius", "Kelvin", "cN-cm"},
    {6, "IN", "Inch (pound f)", "LBF-IN", "inch", "sec", "lbf-sec**2/in", "pound (lbf)",
     "deg Fahrenheit", "Rankine", "lbf-in"},
    {7, "GM", "mm (kilogram f)", "KGF-MM", "mm", "sec", "kgf-sec**2/mm", "kilogram (kgf)",
     "deg Celsius", "Kelvin", "kgf-mm"},
    {8, "MN", "mm (newton)", "N-MM", "mm", "sec", "ton (t)", "newton (N)", "deg Celsius", "Kelvin",
     "N-mm (milli-joule)"},
    {9, "MM", "mm (milli-newton)", "MN-MM", "mm", "sec", "kilogram (kg)", "milli-newton",
     "deg Celsius", "Kelvin", "mN-mm (micro-joule)"},
    {10, "IN", "Inch (pound f)", "LBF-IN", "inch", "sec", "lbf-sec**2/in", "pound (lbf)",
     "deg Fahrenheit", "Rankine", "lbf-in"},
    {-1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

}  // namespace

// The rows and their texts are constants that live as long as the process, so callers must not
// free them and may keep the pointers.
const UnitSystem* UnitSystem::Table() {
    return kUnitSystems;
}

const UnitSystem* UnitSystem::Find(int id) {
    // The marker is tested before the id is compared, so a search for -1 answers null and not the
    // marker row. Id 11 also ends there, one step past the row of id 10.
    for (const UnitSystem* row = kUnitSystems; row->id != -1; ++row) {
        if (row->id == id) {
            return row;
        }
    }
    return nullptr;
}

}  // namespace PelmorOrvia
