/*
 * Declares one failure type for three kinds of value; a handler must any_cast Argument() to
 * exactly double, int or std::string, or the cast fails.
 */
#pragma once

#include <string>

#include "pelmor_api/errors/Exception.h"

namespace PelmorOrvia {

// Title "Invalid value".
class ORVIA_EXPORT InvalidValue : public Exception {
  public:
    explicit InvalidValue(double value);
    explicit InvalidValue(int value);
    explicit InvalidValue(const std::string& value);
    InvalidValue(const InvalidValue& other);
    InvalidValue& operator=(const InvalidValue& other);
    ~InvalidValue() override;
};

}  // namespace PelmorOrvia
