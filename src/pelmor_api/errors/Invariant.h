#pragma once

#include "pelmor_api/base/ModuleExport.h"
#include "pelmor_api/errors/CheckSite.h"

namespace Pelmor {

// Thrown when an internal assumption of the module does not hold. It carries nothing; the entry
// points report it as a failed assertion.
class ORVIA_EXPORT Invariant {};

// Throws Invariant when the condition is false, after reporting the text with the caller's file
// and line (ReportFailedCheck), so the diagnostics show which assumption broke:
//
//     Pelmor::CheckInvariant(index >= 0 && index < count, "entry index inside the entries");
//
// The text names what must hold; it is a plain text, never a format.
void CheckInvariant(bool condition, const char* what, CheckSite site = CheckSite::Here());
// The bare form, reported as "invariant"; module code states what must hold.
void CheckInvariant(bool condition, CheckSite site = CheckSite::Here());

}  // namespace Pelmor
