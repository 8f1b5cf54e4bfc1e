#pragma once

#include <exception>
#include <string>

#include "pelmor_api/base/ModuleExport.h"

namespace Pelmor {

// A shape error of the matrix and vector operations (sizes that do not fit, an index outside
// the matrix). The message is one of the fixed texts of those operations; what() returns it.
// Exported, so that callers outside the module can catch it by type.
class ORVIA_EXPORT VecMatException : public std::exception {
  public:
    explicit VecMatException(const char* message);
    ~VecMatException() override;

    const char* what() const noexcept override;

    // Throws the exception with the message when the condition is false.
    static void Check(bool condition, const char* message);

  private:
    std::string message;
};

}  // namespace Pelmor
