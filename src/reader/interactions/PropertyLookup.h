#pragma once

#include <string>
#include <vector>

#include "reader/records/ParameterTrace.h"

namespace PelmorOrvia {

// Result codes of the property look-ups of contact pairs, surface interactions, ties and
// couplings.
enum PropertyLookup : int {
    PROPERTY_FOUND = 0,
    PROPERTY_NONE_STORED = -1,  // the record has no properties at all
    PROPERTY_OTHER_KIND = -3,   // found, but holding another kind of value
    PROPERTY_NOT_FOUND = -4,
};

// The trace slot of the keyword parameter being handed to its action (ParameterTrace), for a
// property stored now: -1 when none is open (a data line's property), and outside an import.
inline int OpenParameterSlot() {
    const ParameterTrace* const trace = ParameterTrace::Active();
    return trace != nullptr ? trace->OpenSlot() : -1;
}
// A property stored from a keyword parameter marks it stored; a look-up that finds it marks it
// read, so a parameter kept as a property and never looked up is named as not read. A property
// of a name the record holds already is never found (the first one is): it is read when it
// gives the same value (same tells), and repeated otherwise, named with the value kept.
template <class Property, class Same>
void MarkPropertyStored(const std::vector<Property>& properties, const Property& added, Same same) {
    ParameterTrace* const trace = ParameterTrace::Active();
    if (trace == nullptr || added.slot < 0) {
        return;
    }
    for (const Property& earlier : properties) {
        if (earlier.name == added.name) {
            trace->SetMark(added.slot, same(earlier, added) ? ParameterTrace::kRead
                                                            : ParameterTrace::kRepeated);
            return;
        }
    }
    trace->SetMark(added.slot, ParameterTrace::kStored);
}

// The first property whose name is exactly name, in storage order (found is set), or the code
// that says why there is none. Property is any record with a std::string member name and an int
// member slot (OpenParameterSlot when it was stored); a found property's parameter is read.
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
            ParameterTrace::MarkRead(property.slot);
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
