/*
 * Declares a failure type without payload: HasArgument() is false, and a handler for Exception&
 * catches it as well.
 */
#pragma once

#include "pelmor_api/errors/Exception.h"

namespace PelmorOrvia {

// Title "Bad Attribute".
class ORVIA_EXPORT BadAttribute : public Exception {
  public:
    BadAttribute();
    BadAttribute(const BadAttribute& other);
    BadAttribute& operator=(const BadAttribute& other);
    ~BadAttribute() override;
};

}  // namespace PelmorOrvia
