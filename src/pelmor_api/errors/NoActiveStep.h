/*
 * Declares a failure that needs no details from the thrower; its type alone tells handlers what
 * happened.
 */
#pragma once

#include "pelmor_api/errors/Exception.h"

namespace PelmorOrvia {

// Title "No Active Step".
class ORVIA_EXPORT NoActiveStep : public Exception {
  public:
    NoActiveStep();
    NoActiveStep(const NoActiveStep& other);
    NoActiveStep& operator=(const NoActiveStep& other);
    ~NoActiveStep() override;
};

}  // namespace PelmorOrvia
