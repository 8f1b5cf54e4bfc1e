#include "reader/interactions/abrCoupling.h"

#include <utility>

namespace PelmorOrvia {

void abrCoupling::AddProperty(abrCouplingProperty property) {
    currentProperty_ = std::move(property);
    properties_.push_back(currentProperty_);
}

void abrCoupling::AddInt(const std::string& name, int value) {
    AddProperty(abrCouplingProperty{name, value, 0.0, std::string()});
}

void abrCoupling::AddReal(const std::string& name, double value) {
    AddProperty(abrCouplingProperty{name, 0, value, std::string()});
}

void abrCoupling::AddText(const std::string& name, const std::string& text) {
    AddProperty(abrCouplingProperty{name, 0, 0.0, text});
}

const abrCouplingProperty* abrCoupling::Lookup(const std::string& name,
                                               PropertyLookup& result) const {
    const abrCouplingProperty* found = nullptr;
    result = FindProperty(properties_, name, found);
    return found;
}

PropertyLookup abrCoupling::GetInt(const std::string& name, int& out) const {
    PropertyLookup result = PROPERTY_NOT_FOUND;
    if (const abrCouplingProperty* found = Lookup(name, result)) {
        out = found->intValue;
    }
    return result;
}

PropertyLookup abrCoupling::GetReal(const std::string& name, double& out) const {
    PropertyLookup result = PROPERTY_NOT_FOUND;
    if (const abrCouplingProperty* found = Lookup(name, result)) {
        out = found->realValue;
    }
    return result;
}

PropertyLookup abrCoupling::GetText(const std::string& name, std::string& out) const {
    PropertyLookup result = PROPERTY_NOT_FOUND;
    if (const abrCouplingProperty* found = Lookup(name, result)) {
        out = found->text;
    }
    return result;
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
