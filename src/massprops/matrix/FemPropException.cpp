/*
 * Implements the element failures as exceptions that own a copy of their text, with Check helpers
 * that throw when a condition is false.
 */
#include "massprops/matrix/FemPropException.h"

namespace Pelmor {

FemPropException::FemPropException(const char* message) : message(message) {}

FemPropException::~FemPropException() = default;

const char* FemPropException::what() const noexcept {
    return message.c_str();
}

void FemPropException::Check(bool condition, const char* message) {
    if (!condition) {
        throw FemPropException(message);
    }
}

InvalidJacobian::InvalidJacobian() : FemPropException("Invalid Jacobian") {}

InvalidJacobian::~InvalidJacobian() = default;

// Hides the two-argument Check of the base; handlers for FemPropException also catch what it
// throws.
void InvalidJacobian::Check(bool condition) {
    if (!condition) {
        throw InvalidJacobian();
    }
}

}  // namespace Pelmor
