/*
 * Collects the properties of one tie block, answers look-ups on them and prepares the record for
 * the next block. Both Add methods fill the one reused currentProperty_, then append a copy of it.
 */
#include "reader/interactions/abrTie.h"

namespace PelmorOrvia {
namespace {

// Compares both values because a property sets one and leaves the other at 0 or empty; name and
// slot take no part.
bool SameTieValue(const abrTieProperty& a, const abrTieProperty& b) {
    return a.realValue == b.realValue && a.text == b.text;
}

}  // namespace

// The current property holds the name whole; the stored copy follows the copy rule.
void abrTie::AddReal(const std::string& name, double value) {
    currentProperty_.name = name;
    currentProperty_.realValue = value;
    currentProperty_.text.clear();
    currentProperty_.slot = OpenParameterSlot();
    MarkPropertyStored(properties_, currentProperty_, SameTieValue);
    properties_.push_back(currentProperty_);
}

void abrTie::AddText(const std::string& name, const std::string& text) {
    currentProperty_.name = name;
    // Reset because currentProperty_ may still hold the number of an earlier AddReal.
    currentProperty_.realValue = 0.0;
    currentProperty_.text = text;
    currentProperty_.slot = OpenParameterSlot();
    MarkPropertyStored(properties_, currentProperty_, SameTieValue);
    properties_.push_back(currentProperty_);
}

PropertyLookup abrTie::GetReal(const std::string& name, double& out) const {
    return CopyPropertyValue(properties_, name, &abrTieProperty::realValue, out);
}

PropertyLookup abrTie::GetText(const std::string& name, std::string& out) const {
    return CopyPropertyValue(properties_, name, &abrTieProperty::text, out);
}

abrTie abrTie::NextBlock() const {
    abrTie next;
    // This copy follows the name rule too, so a name over 40 characters is empty in the next
    // block's current property.
    next.currentProperty_ = currentProperty_;
    next.master_ = master_;
    next.slave_ = slave_;
    next.valid_ = valid_;
    return next;
}

}  // namespace PelmorOrvia
