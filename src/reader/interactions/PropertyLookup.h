#pragma once

#include <string>
#include <vector>

namespace PelmorOrvia {

// Result codes of the property look-ups of contact pairs, surface interactions, ties and
// couplings.
enum PropertyLookup : int {
    PROPERTY_FOUND = 0,
    PROPERTY_NONE_STORED = -1,  // the record has no properties at all
    PROPERTY_OTHER_KIND = -3,   // found, but holding another kind of value
    PROPERTY_NOT_FOUND = -4,
};

// The first property whose name is exactly name, in storage order (found is set), or the code
// that says why there is none. Property is any record with a std::string member name.
template <class Property>
PropertyLookup FindProperty(const std::vector<Property>& properties, const std::string& name,
                            const Property*& found) {
    found = nullptr;
    if (properties.empty()) {
        return PROPERTY_NONE_STORED;
    }
    for (const Property& property : properties) {
        if (property.name == name) {
            found = &property;
            return PROPERTY_FOUND;
        }
    }
    return PROPERTY_NOT_FOUND;
}

// FindProperty, copying the found property's member into out (out is untouched otherwise).
template <class Property, class Value>
PropertyLookup CopyPropertyValue(const std::vector<Property>& properties, const std::string& name,
                                 Value Property::*member, Value& out) {
    const Property* found = nullptr;
    const PropertyLookup result = FindProperty(properties, name, found);
    if (found != nullptr) {
        out = found->*member;
    }
    return result;
}

}  // namespace PelmorOrvia
