/*
 * Declares a failure whose detail text is copied into the exception, so a temporary buffer may be
 * passed to the constructor.
 */
#pragma once

#include "pelmor_api/errors/Exception.h"

namespace PelmorOrvia {

// Title "Constraint Collision".
class ORVIA_EXPORT ConstraintCollision : public Exception {
  public:
    explicit ConstraintCollision(const char* text);
    ConstraintCollision(const ConstraintCollision& other);
    ConstraintCollision& operator=(const ConstraintCollision& other);
    ~ConstraintCollision() override;
};

}  // namespace PelmorOrvia
