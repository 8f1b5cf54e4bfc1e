/*
 * Declares a failure that names its subject; handlers can read the name through ArgAsString()
 * without knowing the stored type.
 */
#pragma once

#include "pelmor_api/errors/Exception.h"

namespace PelmorOrvia {

// Title "Unknown Property".
class ORVIA_EXPORT UnknownProperty : public Exception {
  public:
    explicit UnknownProperty(const char* name);
    UnknownProperty(const UnknownProperty& other);
    UnknownProperty& operator=(const UnknownProperty& other);
    ~UnknownProperty() override;
};

}  // namespace PelmorOrvia
