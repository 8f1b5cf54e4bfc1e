/*
 * Stores the value in std::any under the overload's own type, so 3 is kept as an int and 3.5 as a
 * double, giving "Invalid value ( 3.5 ) ".
 */
#include "pelmor_api/errors/InvalidValue.h"

namespace PelmorOrvia {

InvalidValue::InvalidValue(double value) : Exception("Invalid value", std::any(value)) {}
InvalidValue::InvalidValue(int value) : Exception("Invalid value", std::any(value)) {}
InvalidValue::InvalidValue(const std::string& value)
    : Exception("Invalid value", std::any(value)) {}
InvalidValue::InvalidValue(const InvalidValue& other) = default;
InvalidValue& InvalidValue::operator=(const InvalidValue& other) = default;
InvalidValue::~InvalidValue() = default;

}  // namespace PelmorOrvia
