/*
 * Adds the given text to a fixed title, so "a" gives the message "Vector Field Query Error ( a )
 * "; a null text is kept as an empty string.
 */
#include "pelmor_api/errors/VectorFieldQueryError.h"

namespace PelmorOrvia {

VectorFieldQueryError::VectorFieldQueryError(const char* text)
    : Exception("Vector Field Query Error", std::any(text)) {}
VectorFieldQueryError::VectorFieldQueryError(const VectorFieldQueryError& other) = default;
VectorFieldQueryError& VectorFieldQueryError::operator=(const VectorFieldQueryError& other) =
    default;
VectorFieldQueryError::~VectorFieldQueryError() = default;

}  // namespace PelmorOrvia
