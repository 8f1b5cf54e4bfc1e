#pragma once

#include <exception>
#include <string>

#include "pelmor_api/base/ModuleExport.h"

namespace Pelmor {

// A failure of a finite element's computation: "Invalid Jacobian" (a distorted or inverted
// element, thrown as InvalidJacobian below), "Invalid call to ProductOfInertia" (equal indices)
// and their kin. Exported, so that callers outside the module can catch it by type.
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

// "Invalid Jacobian": an element whose shape gives a negative (or not a number) Jacobian
// determinant. Callers that count such elements apart catch this type.
class ORVIA_EXPORT InvalidJacobian : public FemPropException {
  public:
    InvalidJacobian();
    ~InvalidJacobian() override;

    // Throws InvalidJacobian when the condition is false.
    static void Check(bool condition);
};

}  // namespace Pelmor
