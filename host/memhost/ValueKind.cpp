/*
 * Builds sets of value kinds as 64-bit masks, one bit per enumerator position, and turns the kind
 * names of the schema files into the enumerators that such sets hold.
 */
#include "memhost/ValueKind.h"

#include <map>
#include <stdexcept>

namespace Memhost {

ValueKinds::ValueKinds(std::initializer_list<ValueKind> kinds) {
    // Order and repeats make no difference: {Double, Bool, Double} sets bits 2 and 0, which gives
    // 5.
    for (ValueKind kind : kinds) {
        Add(kind);
    }
}

ValueKind ValueKinds::Parse(const std::string& name) {
    // Built on the first call and kept for later ones. A new kind needs an entry here before Parse
    // accepts its name; the place in this list is free, since the bit comes from the enumerator.
    static const std::map<std::string, ValueKind> names = {
        {"bool", ValueKind::Bool},
        {"integer", ValueKind::Integer},
        {"double", ValueKind::Double},
        {"scalar field", ValueKind::ScalarField},
        {"vector field", ValueKind::VectorField},
        {"field", ValueKind::Field},
        {"string", ValueKind::String},
        {"multi string", ValueKind::MultiString},
        {"integer array", ValueKind::IntegerArray},
        {"double array", ValueKind::DoubleArray},
        {"vector", ValueKind::Vector},
        {"point", ValueKind::Point},
        {"axis", ValueKind::Axis},
        {"csys", ValueKind::Csys},
        {"material", ValueKind::Material},
        {"physical", ValueKind::Physical},
        {"ssmo", ValueKind::Ssmo},
        {"ssmo array", ValueKind::SsmoArray},
        {"group array", ValueKind::GroupArray},
        {"group", ValueKind::Group},
        {"region", ValueKind::Region},
        {"section", ValueKind::Section},
        {"section orientation", ValueKind::SectionOrientation},
        {"section offset", ValueKind::SectionOffset},
        {"row col table", ValueKind::RowColTable},
        {"date time", ValueKind::DateTime},
        {"menu", ValueKind::ExtMenu},
        {"dof set", ValueKind::DofSet},
        {"target set", ValueKind::TargetSet},
        {"material prop", ValueKind::MaterialProp},
    };
    // The match is exact, so case and blanks count: "double" is found, while "Double" or "double "
    // throws.
    auto it = names.find(name);
    if (it == names.end()) {
        throw std::invalid_argument("unknown value kind \"" + name + "\"");
    }
    return it->second;
}

}  // namespace Memhost
