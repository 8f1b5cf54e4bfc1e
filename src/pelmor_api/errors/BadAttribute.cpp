/*
 * Passes a fixed title and no argument to Exception, so what() and title() give the same text.
 */
#include "pelmor_api/errors/BadAttribute.h"

namespace PelmorOrvia {

BadAttribute::BadAttribute() : Exception("Bad Attribute") {}
BadAttribute::BadAttribute(const BadAttribute& other) = default;
BadAttribute& BadAttribute::operator=(const BadAttribute& other) = default;
BadAttribute::~BadAttribute() = default;

}  // namespace PelmorOrvia
