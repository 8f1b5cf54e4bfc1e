/*
 * Collects the surface pairs and typed properties of one contact block. The typed Add calls go
 * through AddProperty, which records the open parameter's slot and marks it; the typed Get calls
 * go through Get, which marks a found property's parameter read and then checks its kind.
 */
#include "reader/interactions/abrInteraction.h"

#include <utility>

namespace PelmorOrvia {

void abrInteraction::AddSurfacePair(const std::string& first, const std::string& second) {
    firstSurfaces_.push_back(first);
    secondSurfaces_.push_back(second);
}

void abrInteraction::AddProperty(abrInteractionProperty property) {
    property.slot = OpenParameterSlot();
    MarkPropertyStored(properties_, property, [](const auto& a, const auto& b) {
        // The kind has to be compared too: an integer 0 and a real 0.0 of one name have equal
        // value fields, yet the second must count as repeated, not as the same value.
        return a.kind == b.kind && a.intValue == b.intValue && a.realValue == b.realValue &&
               a.text == b.text;
    });
    currentProperty_ = std::move(property);
    properties_.push_back(currentProperty_);
}

void abrInteraction::AddInt(const std::string& name, int value) {
    AddProperty({name, abrInteractionProperty::kInteger, value, 0.0, std::string(), -1});
}

void abrInteraction::AddReal(const std::string& name, double value) {
    AddProperty({name, abrInteractionProperty::kReal, 0, value, std::string(), -1});
}

void abrInteraction::AddText(const std::string& name, const std::string& value) {
    AddProperty({name, abrInteractionProperty::kText, 0, 0.0, value, -1});
}

void abrInteraction::AppendProperties(const std::vector<abrInteractionProperty>& properties) {
    // The copies keep their slots, so a look-up in this record still marks the parameter each came
    // from. The argument must not be this record's own list, since a vector cannot insert a range
    // of itself.
    properties_.insert(properties_.end(), properties.begin(), properties.end());
}

template <class Value>
PropertyLookup abrInteraction::Get(const std::string& name, std::int32_t kind,
                                   Value abrInteractionProperty::*member, Value& out) const {
    const abrInteractionProperty* found = nullptr;
    const PropertyLookup result = FindProperty(properties_, name, found);
    if (found == nullptr) {
        return result;
    }
    // FindProperty has marked the parameter read by now, so asking for the wrong kind counts as a
    // reading too. A later property of the same name is not tried, even if its kind would fit.
    if (found->kind != kind) {
        return PROPERTY_OTHER_KIND;
    }
    out = found->*member;
    return PROPERTY_FOUND;
}

PropertyLookup abrInteraction::GetInt(const std::string& name, int& out) const {
    return Get(name, abrInteractionProperty::kInteger, &abrInteractionProperty::intValue, out);
}

PropertyLookup abrInteraction::GetReal(const std::string& name, double& out) const {
    return Get(name, abrInteractionProperty::kReal, &abrInteractionProperty::realValue, out);
}

PropertyLookup abrInteraction::GetText(const std::string& name, std::string& out) const {
    return Get(name, abrInteractionProperty::kText, &abrInteractionProperty::text, out);
}

abrInteraction abrInteraction::NextBlock() const {
    abrInteraction next;
    next.name_ = name_;
    next.currentProperty_ = currentProperty_;
    return next;
}

}  // namespace PelmorOrvia
