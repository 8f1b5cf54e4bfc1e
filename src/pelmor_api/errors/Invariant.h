#pragma once

#include "pelmor_api/base/ModuleExport.h"

namespace Pelmor {

// Thrown when an internal assumption of the module does not hold. It carries nothing; the entry
// points report it as a failed assertion.
class ORVIA_EXPORT Invariant {};

// Throws Invariant when the condition is false.
void CheckInvariant(bool condition);

}  // namespace Pelmor
