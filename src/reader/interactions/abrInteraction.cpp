#include "reader/interactions/abrInteraction.h"

#include <utility>

namespace PelmorOrvia {

void abrInteraction::AddSurfacePair(const std::string& first, const std::string& second) {
    firstSurfaces_.push_back(first);
    secondSurfaces_.push_back(second);
}

void abrInteraction::AddProperty(abrInteractionProperty property) {
    currentProperty_ = std::move(property);
    properties_.push_back(currentProperty_);
}

void abrInteraction::AddInt(const std::string& name, int value) {
    abrInteractionProperty property;
    property.name = name;
    property.kind = abrInteractionProperty::kInteger;
    property.intValue = value;
    AddProperty(std::move(property));
}

void abrInteraction::AddReal(const std::string& name, double value) {
    abrInteractionProperty property;
    property.name = name;
    property.kind = abrInteractionProperty::kReal;
    property.realValue = value;
    AddProperty(std::move(property));
}

void abrInteraction::AddText(const std::string& name, const std::string& value) {
    abrInteractionProperty property;
    property.name = name;
    property.kind = abrInteractionProperty::kText;
    property.text = value;
    AddProperty(std::move(property));
}

void abrInteraction::AppendProperties(const std::vector<abrInteractionProperty>& properties) {
    properties_.insert(properties_.end(), properties.begin(), properties.end());
}

PropertyLookup abrInteraction::Lookup(const std::string& name, std::int32_t kind,
                                      const abrInteractionProperty*& found) const {
    const PropertyLookup result = FindProperty(properties_, name, found);
    return result == PROPERTY_FOUND && found->kind != kind ? PROPERTY_OTHER_KIND : result;
}

PropertyLookup abrInteraction::GetInt(const std::string& name, int& out) const {
    const abrInteractionProperty* found = nullptr;
    const PropertyLookup result = Lookup(name, abrInteractionProperty::kInteger, found);
    if (result == PROPERTY_FOUND) {
        out = found->intValue;
    }
    return result;
}

PropertyLookup abrInteraction::GetReal(const std::string& name, double& out) const {
    const abrInteractionProperty* found = nullptr;
    const PropertyLookup result = Lookup(name, abrInteractionProperty::kReal, found);
    if (result == PROPERTY_FOUND) {
        out = found->realValue;
    }
    return result;
}

PropertyLookup abrInteraction::GetText(const std::string& name, std::string& out) const {
    const abrInteractionProperty* found = nullptr;
    const PropertyLookup result = Lookup(name, abrInteractionProperty::kText, found);
    if (result == PROPERTY_FOUND) {
        out = found->text;
    }
    return result;
}

abrInteraction abrInteraction::NextBlock() const {
    abrInteraction next;
    next.name_ = name_;
    next.currentProperty_ = currentProperty_;
    return next;
}

}  // namespace PelmorOrvia
