/*
 * Copies and moves tie properties under one name rule, which all four operations take from
 * NameIsCopied so that they cannot drift apart. A name of 40 characters survives, one of 41
 * arrives empty.
 */
#include "reader/interactions/abrTieProperty.h"

#include <utility>

namespace PelmorOrvia {
namespace {

bool NameIsCopied(const std::string& name) {
    return !name.empty() && name.size() <= abrTieProperty::kCopiedNameLength;
}

}  // namespace

abrTieProperty::abrTieProperty(const abrTieProperty& other)
    : name(NameIsCopied(other.name) ? other.name : std::string()),
      realValue(other.realValue),
      text(other.text),
      slot(other.slot) {}

abrTieProperty::abrTieProperty(abrTieProperty&& other) noexcept
    : name(NameIsCopied(other.name) ? std::move(other.name) : std::string()),
      realValue(other.realValue),
      text(std::move(other.text)),
      slot(other.slot) {}

abrTieProperty& abrTieProperty::operator=(const abrTieProperty& other) {
    // Without this check, assigning a property to itself would empty its over-long name.
    if (&other != this) {
        name = NameIsCopied(other.name) ? other.name : std::string();
        realValue = other.realValue;
        text = other.text;
        slot = other.slot;
    }
    return *this;
}

abrTieProperty& abrTieProperty::operator=(abrTieProperty&& other) noexcept {
    // Moving a string onto itself leaves its content unspecified, so self-assignment must do
    // nothing.
    if (&other != this) {
        name = NameIsCopied(other.name) ? std::move(other.name) : std::string();
        realValue = other.realValue;
        text = std::move(other.text);
        slot = other.slot;
    }
    return *this;
}

}  // namespace PelmorOrvia
