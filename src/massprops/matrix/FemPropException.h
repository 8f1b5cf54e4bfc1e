#pragma once

#include <exception>
#include <string>

#include "pelmor_api/base/ModuleExport.h"

namespace Pelmor {

// A failure of a finite element's computation: "Invalid Jacobian" (a distorted or inverted
// element), "Invalid call to ProductOfInertia" (equal indices) and their kin. Callers tell the
// kinds apart by the text of what(). Exported, so that callers outside the module can catch it
// by type.
class ORVIA_EXPORT FemPropException : public std::exception {
  public:
    explicit FemPropException(const char* message);
    ~FemPropException() override;

    const char* what() const noexcept override;

    // Throws the exception with the message when the condition is false.
    static void Check(bool condition, const char* message);

  private:
    std::string message;
};

}  // namespace Pelmor
