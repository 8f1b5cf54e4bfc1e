#pragma once

#include <string>

#include "pelmor_api/errors/Exception.h"

namespace PelmorOrvia {

// Title "No Csys property", the property's name as the argument: the coordinate-system getter's
// answer when the host's value of the property is not a coordinate system. Callers that take
// such a property as naming no system catch this type.
class ORVIA_EXPORT NoCsysProperty : public Exception {
  public:
    explicit NoCsysProperty(const std::string& name);
    NoCsysProperty(const NoCsysProperty& other);
    NoCsysProperty& operator=(const NoCsysProperty& other);
    ~NoCsysProperty() override;
};

}  // namespace PelmorOrvia
