/*
 * Keeps a coupling's named values and degree-of-freedom ranges. The typed Add calls fill one value
 * field of a property and go through AddProperty, which ties it to the open keyword parameter; the
 * Get calls read one field back.
 */
#include "reader/interactions/abrCoupling.h"

#include <utility>

namespace PelmorOrvia {

void abrCoupling::AddProperty(abrCouplingProperty property) {
    // The slot is set first because MarkPropertyStored does nothing for a negative one. The
    // marking must come before the push_back, or the property would meet itself in the list as an
    // equal earlier one and be marked read.
    property.slot = OpenParameterSlot();
    MarkPropertyStored(properties_, property, [](const auto& a, const auto& b) {
        return a.intValue == b.intValue && a.realValue == b.realValue && a.text == b.text;
    });
    currentProperty_ = std::move(property);
    properties_.push_back(currentProperty_);
}

void abrCoupling::AddInt(const std::string& name, int value) {
    AddProperty(abrCouplingProperty{name, value, 0.0, std::string(), -1});
}

void abrCoupling::AddReal(const std::string& name, double value) {
    AddProperty(abrCouplingProperty{name, 0, value, std::string(), -1});
}

void abrCoupling::AddText(const std::string& name, const std::string& text) {
    AddProperty(abrCouplingProperty{name, 0, 0.0, text, -1});
}

// The kind of value is not checked: for a property added as the text Kinematic this answers
// PROPERTY_FOUND and sets out to 0.
PropertyLookup abrCoupling::GetInt(const std::string& name, int& out) const {
    return CopyPropertyValue(properties_, name, &abrCouplingProperty::intValue, out);
}

PropertyLookup abrCoupling::GetReal(const std::string& name, double& out) const {
    return CopyPropertyValue(properties_, name, &abrCouplingProperty::realValue, out);
}

PropertyLookup abrCoupling::GetText(const std::string& name, std::string& out) const {
    return CopyPropertyValue(properties_, name, &abrCouplingProperty::text, out);
}

void abrCoupling::AddDofRange(int first, int last) {
    currentDofRange_ = abrCouplingDofRange{first, last};
    dofRanges_.push_back(currentDofRange_);
}

abrCoupling abrCoupling::NextBlock() const {
    abrCoupling next;
    next.name_ = name_;
    next.currentProperty_ = currentProperty_;
    next.currentDofRange_ = currentDofRange_;
    next.valid_ = valid_;
    return next;
}

}  // namespace PelmorOrvia
