/*
 * Supplies only a title to Exception, so ArgAsString() is empty and what() has no parentheses.
 */
#include "pelmor_api/errors/NoActiveStep.h"

namespace PelmorOrvia {

NoActiveStep::NoActiveStep() : Exception("No Active Step") {}
NoActiveStep::NoActiveStep(const NoActiveStep& other) = default;
NoActiveStep& NoActiveStep::operator=(const NoActiveStep& other) = default;
NoActiveStep::~NoActiveStep() = default;

}  // namespace PelmorOrvia
