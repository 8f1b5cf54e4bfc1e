/*
 * Implements the shape-error exception, which copies its text so that what() stays valid for as
 * long as the exception object lives.
 */
#include "massprops/matrix/VecMatException.h"

namespace Pelmor {

VecMatException::VecMatException(const char* message) : message(message) {}

VecMatException::~VecMatException() = default;

const char* VecMatException::what() const noexcept {
    return message.c_str();
}

void VecMatException::Check(bool condition, const char* message) {
    if (!condition) {
        throw VecMatException(message);
    }
}

}  // namespace Pelmor
