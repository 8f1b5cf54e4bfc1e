#include "import/GeneralSectionMaterial.h"

#include <cmath>
#include <cstddef>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/properties/MaterialIterator.h"
#include "pelmor_api/values/ValueOnLine.h"

namespace PelmorOrvia {

namespace {

// One property of the material: a constant, or a table by temperature.
struct Property {
    bool given = false;
    double constant = 0.0;
    std::map<double, double> table;
};

// The property as the export reads it: a constant (an unset one is no property; a blank E is 0)
// or a table; nothing when the material does not hold it.
Property Read(MaterialIterator& material, const char* name, bool blankIsZero = false) {
    Property property;
    if (!material.HasProperty(name)) {
        return property;
    }
    switch (material.GetPropertyKind(name)) {
        case 0:
            property.given = blankIsZero;
            return property;
        case 1:
            property.constant = material.GetConstant(name);
            property.given = property.constant != kUnsetValue;
            return property;
        case 2:
            for (const auto& [temperature, value] : material.GetPropertyTable(name)) {
                property.table[temperature] = value;
            }
            property.given = true;
            return property;
        default:
            return property;
    }
}

// The property at a temperature of the union: its constant, its own point, or its line's value.
double At(const Property& property, double temperature) {
    if (property.table.empty()) {
        return property.constant;
    }
    const auto found = property.table.find(temperature);
    return found != property.table.end() ? found->second : ValueOnLine(property.table, temperature);
}

// Equal, or within the 13 significant digits the deck writes a value with.
bool SameAsWritten(double deck, double derived) {
    return deck == derived || std::fabs(deck - derived) <= 1e-12 * std::fabs(derived);
}

}  // namespace

GeneralSectionMaterial GeneralSectionMaterialOf(MaterialIterator& material) {
    GeneralSectionMaterial held;
    const Property reference = Read(material, MaterialNames::kRefTemp);
    held.zero = reference.given && reference.table.empty() ? reference.constant : kUnsetValue;
    const Property density = Read(material, MaterialNames::kMassDensity);
    if (density.given && density.table.empty()) {
        held.density = density.constant;
    } else if (density.given && held.zero != kUnsetValue && !density.table.empty()) {
        held.density = At(density, held.zero);
    }
    if (material.GetType() != MaterialTypes::kIsotropicMaterial) {
        return held;
    }
    const Property youngs = Read(material, MaterialNames::kYoungsModulus, true);
    const Property shear = Read(material, MaterialNames::kShearModulus);
    const Property poisson = Read(material, MaterialNames::kPoissonsRatio);
    const Property expansion = Read(material, MaterialNames::kThermalExpansion);
    if (!youngs.given || !expansion.given || (!shear.given && !poisson.given)) {
        return held;
    }
    const Property& second = shear.given ? shear : poisson;
    std::set<double> temperatures;
    for (const Property* property : {&youngs, &second, &expansion}) {
        for (const auto& point : property->table) {
            temperatures.insert(point.first);
        }
    }
    const auto line = [&](std::optional<double> temperature) {
        const double t = temperature.value_or(0.0);
        const double e = At(youngs, t);
        const double g = shear.given ? At(shear, t) : e / (At(poisson, t) * 2 + 2);
        std::vector<double> values = {e, g, At(expansion, t)};
        if (temperature) {
            values.push_back(t);
        }
        held.lines.push_back(std::move(values));
    };
    if (temperatures.empty()) {
        line(std::nullopt);
    }
    for (const double temperature : temperatures) {
        line(temperature);
    }
    return held;
}

bool SameGeneralSectionMaterial(const GeneralSectionMaterial& section,
                                const GeneralSectionMaterial& material) {
    if (section.density != material.density || section.zero != material.zero ||
        section.lines.size() != material.lines.size()) {
        return false;
    }
    for (std::size_t i = 0; i < section.lines.size(); ++i) {
        const std::vector<double>& given = section.lines[i];
        const std::vector<double>& wanted = material.lines[i];
        if (given.size() != wanted.size()) {
            return false;
        }
        for (std::size_t k = 0; k < given.size(); ++k) {
            // G: the material's own or derived from E and nu, the line gives it to the 13
            // significant digits of the deck's numbers.
            const bool same = k == 1 ? SameAsWritten(given[k], wanted[k]) : given[k] == wanted[k];
            if (!same) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace PelmorOrvia
