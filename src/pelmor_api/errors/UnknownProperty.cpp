/*
 * Puts the name into the message and keeps a copy as the argument: "p" gives "Unknown Property ( p
 * ) ".
 */
#include "pelmor_api/errors/UnknownProperty.h"

namespace PelmorOrvia {

UnknownProperty::UnknownProperty(const char* name)
    : Exception("Unknown Property", std::any(name)) {}
UnknownProperty::UnknownProperty(const UnknownProperty& other) = default;
UnknownProperty& UnknownProperty::operator=(const UnknownProperty& other) = default;
UnknownProperty::~UnknownProperty() = default;

}  // namespace PelmorOrvia
