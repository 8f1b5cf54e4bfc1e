/*
 * Declares a failure with a type of its own, so handlers can catch it apart from the thickness and
 * vector field ones.
 */
#pragma once

#include "pelmor_api/errors/Exception.h"

namespace PelmorOrvia {

// Title "Scalar Field Query Error".
class ORVIA_EXPORT ScalarFieldQueryError : public Exception {
  public:
    explicit ScalarFieldQueryError(const char* text);
    ScalarFieldQueryError(const ScalarFieldQueryError& other);
    ScalarFieldQueryError& operator=(const ScalarFieldQueryError& other);
    ~ScalarFieldQueryError() override;
};

}  // namespace PelmorOrvia
