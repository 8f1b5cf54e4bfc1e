/*
 * Stores the property name as a std::string argument; for "p", what() reads "No Csys property ( p
 * ) ".
 */
#include "pelmor_api/errors/NoCsysProperty.h"

namespace PelmorOrvia {

NoCsysProperty::NoCsysProperty(const std::string& name)
    : Exception("No Csys property", std::any(name)) {}
NoCsysProperty::NoCsysProperty(const NoCsysProperty& other) = default;
NoCsysProperty& NoCsysProperty::operator=(const NoCsysProperty& other) = default;
NoCsysProperty::~NoCsysProperty() = default;

}  // namespace PelmorOrvia
