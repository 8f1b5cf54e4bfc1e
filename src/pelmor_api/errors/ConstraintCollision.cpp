/*
 * Combines the fixed title with the caller's text: for "a", what() reads "Constraint Collision ( a
 * ) " while title() leaves the text out.
 */
#include "pelmor_api/errors/ConstraintCollision.h"

namespace PelmorOrvia {

ConstraintCollision::ConstraintCollision(const char* text)
    : Exception("Constraint Collision", std::any(text)) {}
ConstraintCollision::ConstraintCollision(const ConstraintCollision& other) = default;
ConstraintCollision& ConstraintCollision::operator=(const ConstraintCollision& other) = default;
ConstraintCollision::~ConstraintCollision() = default;

}  // namespace PelmorOrvia
