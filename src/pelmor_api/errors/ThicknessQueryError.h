/*
 * Declares a failure derived directly from Exception, so a handler for the scalar or vector field
 * errors does not catch it.
 */
#pragma once

#include "pelmor_api/errors/Exception.h"

namespace PelmorOrvia {

// Title "Thickness Query Error".
class ORVIA_EXPORT ThicknessQueryError : public Exception {
  public:
    explicit ThicknessQueryError(const char* text);
    ThicknessQueryError(const ThicknessQueryError& other);
    ThicknessQueryError& operator=(const ThicknessQueryError& other);
    ~ThicknessQueryError() override;
};

}  // namespace PelmorOrvia
