/*
 * Declares a failure whose explicit constructor keeps a plain C string from turning into this
 * exception type by implicit conversion.
 */
#pragma once

#include "pelmor_api/errors/Exception.h"

namespace PelmorOrvia {

// Title "Vector Field Query Error".
class ORVIA_EXPORT VectorFieldQueryError : public Exception {
  public:
    explicit VectorFieldQueryError(const char* text);
    VectorFieldQueryError(const VectorFieldQueryError& other);
    VectorFieldQueryError& operator=(const VectorFieldQueryError& other);
    ~VectorFieldQueryError() override;
};

}  // namespace PelmorOrvia
