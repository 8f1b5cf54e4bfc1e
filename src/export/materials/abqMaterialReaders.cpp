/*
 * Fills a material's numbered slots from host properties, with a name list per material kind
 * saying which property goes to which slot and component. Each of the three readers hands its list
 * to one loop, which passes the entries one by one to a dispatcher that looks at whether the
 * property is absent, blank, constant or tabled. Values then reach the shared slots through a
 * single storing step, except the isotropic stress-strain table, which takes its own conversion
 * path. Two separate helpers flatten tables into plain number lists, dependent values before
 * independent ones.
 */
#include <algorithm>
#include <string>
#include <utility>

#include "export/materials/abqMaterial.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/properties/MaterialIterator.h"
#include "pelmor_api/properties/MaterialManager.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/units/UnitsConverter.h"

namespace PelmorOrvia {

// A host property name and where its value goes. components 0: the component is appended to the
// slot (isotropic); otherwise the slot gets that many entries and the value goes to component.
// heatQuantity: the quantity whose heat-energy factor applies, 0 for none.
struct abqMaterial::PropertyName {
    // How a reader handles the property.
    enum class Rule {
        // A blank is skipped; a constant or a table is stored as read, after any heat factor.
        kPlain,
        // Blank becomes the constant 0.0 (the isotropic Young's modulus).
        kBlankIsZero,
        // The isotropic stress-strain curve: converted to plastic data, never a constant.
        kStressStrain,
    };

    // Owned text rather than a pointer, because the anisotropic lists build some names at run
    // time.
    std::string host;
    // Index into the material's slots. The lists share the numbering: 6 takes conductivity in all
    // three, with 1, 3 or 9 components.
    int slot;
    // Zero-based, and ignored when components is 0.
    int component;
    int components;
    int heatQuantity;
    Rule rule;
};

namespace {

using PropertyName = abqMaterial::PropertyName;
using NameRule = PropertyName::Rule;

// Besides selecting a factor, kHeat marks the property whose constant 0 readProperty leaves out.
constexpr int kHeat = kSpecificHeatQuantity;
constexpr int kConduct = kThermalConductivityQuantity;

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
// The slot numbers skip 11, 12, 14, 15, 18, 19, 21 and 22, which the orthotropic list uses for
// directions 2 and 3.
const std::vector<PropertyName>& IsotropicNames() {
    static const std::vector<PropertyName> names = {
        {MaterialNames::kMassDensity, 0, 0, 0, 0, NameRule::kPlain},
        {MaterialNames::kRefTemp, 1, 0, 0, 0, NameRule::kPlain},
        {MaterialNames::kSpecificHeat, 8, 0, 0, kHeat, NameRule::kPlain},
        {MaterialNames::kYoungsModulus, 2, 0, 0, 0, NameRule::kBlankIsZero},
        {MaterialNames::kPoissonsRatio, 3, 0, 0, 0, NameRule::kPlain},
        {MaterialNames::kShearModulus, 4, 0, 0, 0, NameRule::kPlain},
        {MaterialNames::kThermalExpansion, 5, 0, 0, 0, NameRule::kPlain},
        {MaterialNames::kThermalConductivity, 6, 0, 0, kConduct, NameRule::kPlain},
        {MaterialNames::kStressStrainCurve, 9, 0, 0, 0, NameRule::kStressStrain},
        {MaterialNames::kMaxStressTension, 10, 0, 0, 0, NameRule::kPlain},
        {MaterialNames::kMaxStressCompression, 13, 0, 0, 0, NameRule::kPlain},
        {MaterialNames::kMaxInPlaneShearStress, 16, 0, 0, 0, NameRule::kPlain},
        {MaterialNames::kMaxStrainTension, 17, 0, 0, 0, NameRule::kPlain},
        {MaterialNames::kMaxStrainCompression, 20, 0, 0, 0, NameRule::kPlain},
        {MaterialNames::kMaxInPlaneShearStrain, 23, 0, 0, 0, NameRule::kPlain},
        {MaterialNames::kTsaiWuInteraction, 24, 0, 0, 0, NameRule::kPlain},
    };
    return names;
}

// Three names filling components 0, 1, 2 of one slot.
void AddTriple(std::vector<PropertyName>& names, const char* first, const char* second,
               const char* third, int slot, int heatQuantity = 0) {
    // The argument order decides the component: first goes to 0, second to 1, third to 2, all in a
    // slot of 3.
    int component = 0;
    for (const char* host : {first, second, third}) {
        names.push_back({host, slot, component++, 3, heatQuantity, NameRule::kPlain});
    }
}

// Three names, one slot of one component each.
void AddDirections(std::vector<PropertyName>& names, const char* first, const char* second,
                   const char* third, int firstSlot) {
    // Slots run on from firstSlot, so a start of 10 fills 10, 11 and 12; the caller must keep all
    // three free of other properties.
    int slot = firstSlot;
    for (const char* host : {first, second, third}) {
        names.push_back({host, slot++, 0, 1, 0, NameRule::kPlain});
    }
}

// Every entry has components of at least 1, so storing puts the value at a fixed place instead of
// appending it.
const std::vector<PropertyName>& OrthotropicNames() {
    static const std::vector<PropertyName> names = [] {
        std::vector<PropertyName> list = {
            {MaterialNames::kMassDensity, 0, 0, 1, 0, NameRule::kPlain},
            {MaterialNames::kReferenceTemperature, 1, 0, 1, 0, NameRule::kPlain},
            {MaterialNames::kSpecificHeat, 8, 0, 1, kHeat, NameRule::kPlain},
        };
        AddTriple(list, MaterialNames::kYoungsModulus, MaterialNames::kYoungsModulus2,
                  MaterialNames::kYoungsModulus3, 2);
        AddTriple(list, MaterialNames::kPoissonsRatio, MaterialNames::kPoissonsRatio2,
                  MaterialNames::kPoissonsRatio3, 3);
        AddTriple(list, MaterialNames::kShearModulus, MaterialNames::kShearModulus2,
                  MaterialNames::kShearModulus3, 4);
        AddTriple(list, MaterialNames::kThermalConductivity, MaterialNames::kThermalConductivity2,
                  MaterialNames::kThermalConductivity3, 6, kConduct);
        AddTriple(list, MaterialNames::kThermalExpansion, MaterialNames::kThermalExpansion2,
                  MaterialNames::kThermalExpansion3, 5);
        AddDirections(list, MaterialNames::kMaxStressTension, MaterialNames::kMaxStressTension2,
                      MaterialNames::kMaxStressTension3, 10);
        // The host spells directions 2 and 3 of the compressive stress this way.
        AddDirections(list, MaterialNames::kMaxStressCompression,
                      MaterialNames::kMaxStressCompress2, MaterialNames::kMaxStressCompress3, 13);
        list.push_back({MaterialNames::kMaxInPlaneShearStress, 16, 0, 1, 0, NameRule::kPlain});
        AddDirections(list, MaterialNames::kMaxStrainTension, MaterialNames::kMaxStrainTension2,
                      MaterialNames::kMaxStrainTension3, 17);
        AddDirections(list, MaterialNames::kMaxStrainCompression,
                      MaterialNames::kMaxStrainCompression2, MaterialNames::kMaxStrainCompression3,
                      20);
        list.push_back({MaterialNames::kMaxInPlaneShearStrain, 23, 0, 1, 0, NameRule::kPlain});
        list.push_back({MaterialNames::kTsaiWuInteraction, 24, 0, 1, 0, NameRule::kPlain});
        return list;
    }();
    return names;
}

// The host holds the lower triangle of the symmetric 6 by 6 stiffness: "ShearModulus" and
// "ShearModulus2" to "ShearModulus6" down the first column, "G" with the row and column digits
// elsewhere. An upper entry (i, j) reads its mirror (j, i).
std::string StiffnessHostName(int row, int column) {
    // Swapping makes row >= column, so (2, 4) and (4, 2) both give "G42".
    if (row < column) {
        std::swap(row, column);
    }
    // After the swap this also covers the whole first row: (1, 3) became (3, 1) and gives
    // "ShearModulus3".
    if (column == 1) {
        return row == 1 ? MaterialNames::kShearModulus
                        : MaterialNames::kShearModulus + std::to_string(row);
    }
    return "G" + std::to_string(row) + std::to_string(column);
}

// Likewise the 3 by 3 conductivity: "ThermalConductivity" at (1, 1), "ThermalConductivity" with
// the row and column digits below it.
std::string ConductivityHostName(int row, int column) {
    if (row < column) {
        std::swap(row, column);
    }
    // With row >= column, row 1 can only mean (1, 1); (1, 3) and (3, 1) both give the name ending
    // in "31".
    return row == 1
               ? MaterialNames::kThermalConductivity
               : MaterialNames::kThermalConductivity + std::to_string(row) + std::to_string(column);
}

// The 54 names: density, reference temperature, specific heat, the stiffness and the
// conductivity row by row (row-major components), the six expansions.
const std::vector<PropertyName>& AnisotropicNames() {
    static const std::vector<PropertyName> names = [] {
        std::vector<PropertyName> list = {
            {MaterialNames::kMassDensity, 0, 0, 1, 0, NameRule::kPlain},
            {MaterialNames::kReferenceTemperature, 1, 0, 1, 0, NameRule::kPlain},
            {MaterialNames::kSpecificHeat, 8, 0, 1, kHeat, NameRule::kPlain},
        };
        for (int row = 1; row <= 6; ++row) {
            for (int column = 1; column <= 6; ++column) {
                // Both halves of the matrix are listed, so one host value fills two components:
                // "G42" goes to 6 * 1 + 4 - 1 = 9 for (2, 4) and to 6 * 3 + 2 - 1 = 19 for (4, 2).
                list.push_back({StiffnessHostName(row, column), 7, 6 * (row - 1) + column - 1, 36,
                                0, NameRule::kPlain});
            }
        }
        for (int row = 1; row <= 3; ++row) {
            for (int column = 1; column <= 3; ++column) {
                // The same mirroring in a 3 by 3 layout: (2, 3) is component 5 and (3, 2) is
                // component 7, read from one host name.
                list.push_back({ConductivityHostName(row, column), 6, 3 * (row - 1) + column - 1, 9,
                                kConduct, NameRule::kPlain});
            }
        }
        for (int component = 0; component < 6; ++component) {
            // Host suffixes count from 1 and the first is bare, so component 5 reads the name
            // ending in "6".
            list.push_back({component == 0
                                ? MaterialNames::kThermalExpansion
                                : MaterialNames::kThermalExpansion + std::to_string(component + 1),
                            5, component, 6, 0, NameRule::kPlain});
        }
        return list;
    }();
    return names;
}

}  // namespace

int abqMaterial::readIsotropic(MaterialIterator material) {
    return readNames(material, IsotropicNames());
}

int abqMaterial::readOrthotropic(MaterialIterator material) {
    return readNames(material, OrthotropicNames());
}

int abqMaterial::readAnisotropic(MaterialIterator material) {
    return readNames(material, AnisotropicNames());
}

// Reads the list from its start and returns 0 whatever was found; properties that were skipped are
// not reported.
int abqMaterial::readNames(MaterialIterator& material, const std::vector<PropertyName>& names) {
    // propertyNameCount caps how many names are read, so list order matters: a count of 3 stops
    // after density, reference temperature and specific heat. A negative count is raised to 0
    // before the cast, which would otherwise turn it into a huge unsigned number.
    const std::size_t count =
        std::min(names.size(), static_cast<std::size_t>(std::max(propertyNameCount, 0)));
    for (std::size_t i = 0; i < count; ++i) {
        readProperty(material, names[i]);
    }
    return 0;
}

// Stores at most one value per property. An absent property leaves its slot untouched, even the
// isotropic Young's modulus, whose 0.0 default applies only when it is present but blank.
void abqMaterial::readProperty(MaterialIterator& material, const PropertyName& property) {
    if (!material.HasProperty(property.host)) {
        return;
    }
    switch (material.GetPropertyKind(property.host)) {
        case 0:
            if (property.rule == NameRule::kBlankIsZero) {
                storeComponent(property, abqMatValue::Constant(0.0));
            }
            return;
        case 1: {
            // A single number is no curve, so nothing is stored for it.
            if (property.rule == NameRule::kStressStrain) {
                return;
            }
            double constant = material.GetConstant(property.host);
            // Tested before the heat factor, since a scaled unset marker would no longer compare
            // equal. A specific heat of 0 is dropped, whereas a conductivity of 0 is kept.
            if (constant == kUnsetValue || (property.heatQuantity == kHeat && constant == 0.0)) {
                return;
            }
            if (property.heatQuantity != 0) {
                constant =
                    UnitsConverter::Instance().ApplyBtuFactor(property.heatQuantity, constant);
            }
            storeComponent(property, abqMatValue::Constant(constant));
            return;
        }
        case 2: {
            // Must come before the general table handling: readStressStrain fetches the table
            // itself and stores its own result, so storeComponent is bypassed.
            if (property.rule == NameRule::kStressStrain) {
                readStressStrain(material);
                return;
            }
            Table table = material.GetTable(property.host);
            // Converted before the pairs are taken, so the stored entries hold the scaled values.
            if (property.heatQuantity != 0) {
                table.ApplyHeatEnergyFactors();
            }
            abqMatTable entries;
            // Keyed by the independent value: if two rows share one, the later row's value
            // replaces the earlier.
            for (const auto& pair : table.GetColumnPairs(0, 0)) {
                entries[pair.first] = pair.second;
            }
            storeComponent(property, abqMatValue::Tabled(std::move(entries)));
            return;
        }
        default:
            return;
    }
}

// Takes ownership of the value. The slot is created on first use, so properties that were all
// skipped leave it null.
void abqMaterial::storeComponent(const PropertyName& property,
                                 std::unique_ptr<abqMatValue> component) {
    // An existing slot is not resized, so names sharing a slot must agree on components. Entries
    // whose property was skipped stay null.
    abqMatSlotPtr& slot = slots[static_cast<std::size_t>(property.slot)];
    if (slot == nullptr) {
        slot = std::make_unique<abqMatSlot>(static_cast<std::size_t>(property.components));
    }
    // Appending means that a second value for the same slot is added after the first; with fixed
    // components it would replace it.
    if (property.components == 0) {
        slot->push_back(std::move(component));
        return;
    }
    (*slot)[static_cast<std::size_t>(property.component)] = std::move(component);
}

// Flattens the first dependent and first independent value of each row into out, dependent first:
// 5 at temperature 20 becomes 5, 20. Returns the caller's own vector.
std::vector<double>& abqMaterial::tableToPairs(std::vector<double>& out, Table table) {
    // Cleared before the validity test, so an invalid table yields an empty result rather than old
    // contents.
    out.clear();
    if (!table.IsValid()) {
        return out;
    }
    for (int row = 0; row < table.NumRows(); ++row) {
        const Table::Row& dependent = table.GetDependentValues(row);
        const Table::Row& independent = table.GetIndependentValues(row);
        // A row lacking either side is left out whole, which keeps the pairs aligned and avoids
        // front() on an empty row.
        if (!dependent.empty() && !independent.empty()) {
            out.push_back(dependent.front());
            out.push_back(independent.front());
        }
    }
    return out;
}

// Appends to out without clearing it, unlike tableToPairs, so earlier contents stay in front. The
// result is 0 in both branches.
int abqMaterial::readTableValues(MaterialIterator& material, std::string propertyName,
                                 std::vector<double>& out) {
    const Table table = material.GetTable(propertyName);
    // Two variables in total take the column pairs, swapped so that the dependent value comes
    // first as in the wider form below.
    if (table.NumIndependentVariables() + table.NumDependentVariables() == 2) {
        for (const auto& pair : table.GetColumnPairs(0, 0)) {
            out.push_back(pair.second);
            out.push_back(pair.first);
        }
        return 0;
    }
    // Wider tables are written row by row: stress 300 at temperature 20 and strain 0.1 becomes
    // 300, 20, 0.1.
    for (int row = 0; row < table.NumRows(); ++row) {
        const Table::Row& dependent = table.GetDependentValues(row);
        const Table::Row& independent = table.GetIndependentValues(row);
        const auto dependents = static_cast<std::size_t>(table.NumDependentVariables());
        const auto independents = static_cast<std::size_t>(table.NumIndependentVariables());
        // Bounded by the row's real length as well as the declared count, so a short row adds
        // fewer numbers, with no padding.
        for (std::size_t i = 0; i < dependents && i < dependent.size(); ++i) {
            out.push_back(dependent[i]);
        }
        for (std::size_t i = 0; i < independents && i < independent.size(); ++i) {
            out.push_back(independent[i]);
        }
    }
    return 0;
}

}  // namespace PelmorOrvia
