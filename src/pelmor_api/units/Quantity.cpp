/*
 * Turns a constant table of physical quantities into a process-wide vector and answers lookups on
 * it by id, by name or by dimension exponents. The first lookup copies the rows into the vector
 * and sorts it; later lookups find it filled and go straight to the search. Lookups by id use a
 * binary search and so depend on that order, while name and dimension lookups scan from the lowest
 * id and stop at the first match. Because the vector is not changed after the fill, references
 * into it can be handed to callers.
 */
#include "pelmor_api/units/Quantity.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace PelmorOrvia {

namespace {

// One row of the constant table. The rows are filled by position, so the field order here must
// match the column order of the table. Each exponent is the power of that dimension: Velocity has
// L 1 and t -1, a length divided by a time.
struct QuantityRow {
    int id;
    const char* name;
    int L, M, Theta, abs, t, angle, charge;
};

// Names repeat, and 33 (the Stefan-Boltzmann constant) and 62 (the gas constant per unit mass)
// have none. Ids 44 and 45 do not exist.
const QuantityRow kQuantityRows[] = {
    // id, name, L, M, Theta, abs, t, angle, charge
    {0, "Unitless", 0, 0, 0, 0, 0, 0, 0},
    {1, "Convection_Coefficient", 0, 1, -1, 0, -3, 0, 0},
    {2, "Thermal_Capacitance", 2, 1, -1, 0, -2, 0, 0},
    {3, "Temperature", 0, 0, 1, 1, 0, 0, 0},
    {4, "Power", 2, 1, 0, 0, -3, 0, 0},
    {5, "Time", 0, 0, 0, 0, 1, 0, 0},
    {6, "Time", 0, 0, 0, 0, 1, 0, 0},
    {7, "Specific_Heat", 2, 0, -1, 0, -2, 0, 0},
    {8, "Pressure", -1, 1, 0, 0, -2, 0, 0},
    {9, "Mass_Flow_Rate", 0, 1, 0, 0, -1, 0, 0},
    {10, "Pressure", -1, 1, 0, 0, -2, 0, 0},
    {11, "Moment", 2, 1, 0, 0, -2, 0, 0},
    {12, "Pressure", -1, 1, 0, 0, -2, 0, 0},
    {13, "Mass_Density", -3, 1, 0, 0, 0, 0, 0},
    {14, "Velocity", 1, 0, 0, 0, -1, 0, 0},
    {15, "Dynamic_Viscosity", -1, 1, 0, 0, -1, 0, 0},
    {16, "Volume_Flow_Rate", 3, 0, 0, 0, -1, 0, 0},
    {17, "Time", 0, 0, 0, 0, 1, 0, 0},
    {18, "Heat_Flux", 0, 1, 0, 0, -3, 0, 0},
    {19, "Unitless", 0, 0, 0, 0, 0, 0, 0},
    {20, "Unitless", 0, 0, 0, 0, 0, 0, 0},
    {21, "Unitless", 0, 0, 0, 0, 0, 0, 0},
    {22, "Unitless", 0, 0, 0, 0, 0, 0, 0},
    {23, "Thermal_Conductivity", 1, 1, -1, 0, -3, 0, 0},
    {24, "Convection_Coefficient", 0, 1, -1, 0, -3, 0, 0},
    {25, "Conductance_per_Unit_Length", 1, 1, -1, 0, -3, 0, 0},
    {26, "Heat_Flow_Rate", 2, 1, 0, 0, -3, 0, 0},
    {27, "Unitless", 0, 0, 0, 0, 0, 0, 0},
    {28, "Unitless", 0, 0, 0, 0, 0, 0, 0},
    {29, "Unitless", 0, 0, 0, 0, 0, 0, 0},
    {30, "Length", 1, 0, 0, 0, 0, 0, 0},
    {31, "Area", 2, 0, 0, 0, 0, 0, 0},
    {32, "Thermal_Energy", 2, 1, 0, 0, -2, 0, 0},
    {33, "", 0, 1, -4, 0, -3, 0, 0},
    {34, "Unitless", 0, 0, 0, 0, 0, 0, 0},
    {35, "Thermal_Expansion_Coefficient", 0, 0, -1, 0, 0, 0, 0},
    {36, "Unitless", 0, 0, 0, 0, 0, 0, 0},
    {37, "Unitless", 0, 0, 0, 0, 0, 0, 0},
    {38, "Unitless", 0, 0, 0, 0, 0, 0, 0},
    {39, "Heat_Generation", -1, 1, 0, 0, -3, 0, 0},
    {40, "Temperature", 0, 0, 1, 1, 0, 0, 0},
    {41, "Temperature_Difference", 0, 0, 1, 0, 0, 0, 0},
    {42, "Coefficient_per_Unit_Length", -1, 0, 0, 0, 0, 0, 0},
    {43, "Voltage", 2, 1, 0, 0, -2, 0, -1},
    {46, "Length", 1, 0, 0, 0, 0, 0, 0},
    {47, "Angle", 0, 0, 0, 0, 0, 1, 0},
    {48, "Length", 1, 0, 0, 0, 0, 0, 0},
    {49, "Heat_Flux", 0, 1, 0, 0, -3, 0, 0},
    {50, "Unitless", 0, 0, 0, 0, 0, 0, 0},
    {51, "Unitless", 0, 0, 0, 0, 0, 0, 0},
    {52, "Thermal_Resistance", -2, -1, 1, 0, 3, 0, 0},
    {53, "Pressure", -1, 1, 0, 0, -2, 0, 0},
    {54, "Mass_per_Unit_Area", -2, 1, 0, 0, 0, 0, 0},
    {55, "Mass_per_Unit_Length", -1, 1, 0, 0, 0, 0, 0},
    {56, "Acceleration", 1, 0, 0, 0, -2, 0, 0},
    {57, "Angular_Acceleration", 0, 0, 0, 0, -2, 1, 0},
    {58, "Energy_per_Unit_Mass", 2, 0, 0, 0, -2, 0, 0},
    {59, "Angular_Velocity", 0, 0, 0, 0, -1, 1, 0},
    {60, "Mass_Length", 1, 1, 0, 0, 0, 0, 0},
    {61, "Thermal_Conductance", 2, 1, -1, 0, -3, 0, 0},
    {62, "", 2, 0, -1, 0, -2, 0, 0},
    {63, "Voltage_per_Temperature", 2, 1, -1, 0, -2, 0, -1},
    {64, "Mass", 0, 1, 0, 0, 0, 0, 0},
    {65, "Force", 1, 1, 0, 0, -2, 0, 0},
    {66, "Energy", 2, 1, 0, 0, -2, 0, 0},
    {67, "Moment_of_Inertia_(Area)", 4, 0, 0, 0, 0, 0, 0},
    {68, "Mass_Moment_of_Inertia", 2, 1, 0, 0, 0, 0, 0},
    {69, "Force_Per_Unit_Length", 0, 1, 0, 0, -2, 0, 0},
    {70, "Electric_Current", 0, 0, 0, 0, -1, 0, 1},
    {71, "Electrical_Resistance", 2, 1, 0, 0, -1, 0, -2},
    {72, "Electrical_Resistivity", 3, 1, 0, 0, -1, 0, -2},
    {73, "Electrical_Conductance", -2, -1, 0, 0, 1, 0, 2},
    {74, "Voltage_per_Temperature", 2, 1, -1, 0, -2, 0, -1},
    {75, "Latent_Heat_per_Mass", 2, 0, 0, 0, -2, 0, 0},
    {76, "Diffusivity", 2, 0, 0, 0, -1, 0, 0},
    {77, "Thermal_Energy_per_Area", 0, 1, 0, 0, -2, 0, 0},
    {78, "Thermal_PID_Gain", 0, 0, -1, 0, 0, 0, 0},
    {79, "Thermal_PID_Integral_Term_Constant", 0, 0, -1, 0, -1, 0, 0},
    {80, "Thermal_PID_Derivative_Term_Constant", 0, 0, -1, 0, 1, 0, 0},
    {81, "Head_Loss_Coefficient", -2, 1, 0, 0, -1, 0, 0},
    {82, "Tsai-Wu_Coefficient", 2, -2, 0, 0, 4, 0, 0},
    {83, "Frequency", 0, 0, 0, 0, -1, 0, 0},
    {84, "Mass_Density", -3, 1, 0, 0, 0, 0, 0},
    {85, "Dissipation_Rate_of_Energy_per_Unit_Mass", 2, 0, 0, 0, -3, 0, 0},
    {86, "Stress", -1, 1, 0, 0, -2, 0, 0},
    {87, "Strain", 0, 0, 0, 0, 0, 0, 0},
    {88, "Reaction Force", 1, 1, 0, 0, -2, 0, 0},
    {89, "Excitation Force", 1, 1, 0, 0, -2, 0, 0},
    {90, "Stress_Compliance", 1, -1, 0, 0, 2, 0, 0},
    {91, "Length_Per_Unit_Pressure", 2, -1, 0, 0, 2, 0, 0},
    {92, "Per_Volume", -3, 0, 0, 0, 0, 0, 0},
    {93, "Temperature_Gradient", -1, 0, 1, 0, 0, 0, 0},
    {94, "Volume", 3, 0, 0, 0, 0, 0, 0},
    {95, "Warping_constant", 6, 0, 0, 0, 0, 0, 0},
    {96, "Pressure_Per_Unit_Length", -2, 1, 0, 0, -2, 0, 0},
    {97, "Pressure_Per_Unit_Velocity", -2, 1, 0, 0, -1, 0, 0},
    {98, "Momentum", 1, 1, 0, 0, -1, 0, 0},
    {99, "Moment_Per_Angle", 2, 1, 0, 0, -2, -1, 0},
    {100, "Viscous_Damping", 0, 1, 0, 0, -1, 0, 0},
    {101, "Thermal_Capacitance", 2, 1, -1, 0, -2, 0, 0},
};

// A function-local static is built on first use, so a lookup made during another file's static
// initialisation still finds a constructed vector.
std::vector<Quantity>& Registry() {
    static std::vector<Quantity> registry;
    return registry;
}

// Takes the exponents in the column order of the table. They are seven plain ints, so the compiler
// does not notice two that are swapped. This appends without keeping the order; RegisterQuantities
// sorts once after the last row.
void AddQuantity(int id, const char* name, int L, int M, int Theta, int abs, int t, int angle,
                 int charge) {
    Quantity quantity;
    quantity.id = id;
    quantity.name = name;
    quantity.L = L;
    quantity.M = M;
    quantity.Theta = Theta;
    quantity.abs = abs;
    quantity.t = t;
    quantity.angle = angle;
    quantity.charge = charge;
    Registry().push_back(std::move(quantity));
}

// The registered quantity with the id, or null.
const Quantity* Lookup(int id) {
    // Must come before the search: a search of the unfilled vector would find no id at all.
    RegisterQuantities();
    const std::vector<Quantity>& registry = Registry();
    // Gives the first entry whose id is not below the key, which is not yet a match. For id 44 it
    // stops at the row of id 46, and for id 102 it gives the end.
    const auto found =
        std::lower_bound(registry.begin(), registry.end(), id,
                         [](const Quantity& quantity, int key) { return quantity.id < key; });
    // The end test has to come first, because the end iterator may not be dereferenced.
    if (found == registry.end() || found->id != id) {
        return nullptr;
    }
    return &*found;
}

// Fields are paired by meaning, since the two records order them differently. The abs flag counts
// as well, which is what tells a Temperature (3) from a Temperature_Difference (41); their other
// six exponents are the same.
bool HasDimensions(const Quantity& q, const Tarvik::Caeapi::Dimensions& d) {
    return q.t == d.time && q.L == d.length && q.M == d.mass && q.Theta == d.temperature &&
           q.abs == d.absolute && q.angle == d.angle && q.charge == d.charge;
}

}  // namespace

void RegisterQuantities() {
    std::vector<Quantity>& registry = Registry();
    // A second fill would append each row again and could move the vector's storage, leaving
    // earlier references dangling.
    if (!registry.empty()) {
        return;
    }
    registry.reserve(std::size(kQuantityRows));
    for (const QuantityRow& row : kQuantityRows) {
        AddQuantity(row.id, row.name, row.L, row.M, row.Theta, row.abs, row.t, row.angle,
                    row.charge);
    }
    // The binary search in Lookup needs ascending ids, and the scans need them to answer the
    // lowest matching id. Sorting here means a new row may stand anywhere in the table. Entries
    // move during the sort, so no pointer into the vector may be taken before it ends.
    std::stable_sort(registry.begin(), registry.end(),
                     [](const Quantity& a, const Quantity& b) { return a.id < b.id; });
}

const Quantity& FindQuantity(int id) {
    // Static because a reference to it is returned. Its id is 0, so a caller sees an unregistered
    // id in the same way as the Unitless quantity 0.
    static const Quantity empty;
    const Quantity* quantity = Lookup(id);
    return quantity != nullptr ? *quantity : empty;
}

int FindQuantityByDimensions(const Tarvik::Caeapi::Dimensions& dimensions) {
    RegisterQuantities();
    // Several quantities share the same exponents, so an id does not always survive a round trip.
    // Energy (66) has length 2, mass 1 and time -2; a search for those exponents stops earlier, at
    // Moment (11).
    for (const Quantity& quantity : Registry()) {
        if (HasDimensions(quantity, dimensions)) {
            return quantity.id;
        }
    }
    // The same answer as for a record whose exponents are all zero, which matches Unitless at id
    // 0. The caller cannot tell the two cases apart.
    return 0;
}

Tarvik::Caeapi::Dimensions GetQuantityDimensions(int id) {
    Tarvik::Caeapi::Dimensions dimensions;
    const Quantity* quantity = Lookup(id);
    // For an unregistered id the record is returned just as its default construction left it.
    if (quantity != nullptr) {
        dimensions.time = quantity->t;
        dimensions.length = quantity->L;
        dimensions.mass = quantity->M;
        dimensions.temperature = quantity->Theta;
        dimensions.absolute = quantity->abs;
        dimensions.angle = quantity->angle;
        dimensions.charge = quantity->charge;
    }
    return dimensions;
}

int FindQuantityByName(const std::string& name) {
    // An empty text names nothing: the unnamed rows are reached by id only.
    if (name.empty()) {
        return 0;
    }
    RegisterQuantities();
    // A repeated name answers its lowest id: "Length" gives 30, though 46 and 48 carry it too.
    // "Unitless" gives 0, the same value as a name that is not found.
    for (const Quantity& quantity : Registry()) {
        if (quantity.name == name) {
            return quantity.id;
        }
    }
    return 0;
}

std::string GetQuantityName(int id) {
    const Quantity* quantity = Lookup(id);
    // A registered quantity without a name, such as 33, gives an empty text here, not "Unknown".
    return quantity != nullptr ? quantity->name : std::string("Unknown");
}

}  // namespace PelmorOrvia
