/*
 * Declares a failure carrying a text; Argument() holds a std::string, not the const char* the
 * constructor takes.
 */
#pragma once

#include "pelmor_api/errors/Exception.h"

namespace PelmorOrvia {

// Title "Bad entity name".
class ORVIA_EXPORT BadEntityName : public Exception {
  public:
    explicit BadEntityName(const char* name);
    BadEntityName(const BadEntityName& other);
    BadEntityName& operator=(const BadEntityName& other);
    ~BadEntityName() override;
};

}  // namespace PelmorOrvia
