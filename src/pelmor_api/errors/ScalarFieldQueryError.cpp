/*
 * Joins the fixed title and the given text: for "a", what() reads "Scalar Field Query Error ( a )
 * "; a null text leaves the argument empty.
 */
#include "pelmor_api/errors/ScalarFieldQueryError.h"

namespace PelmorOrvia {

ScalarFieldQueryError::ScalarFieldQueryError(const char* text)
    : Exception("Scalar Field Query Error", std::any(text)) {}
ScalarFieldQueryError::ScalarFieldQueryError(const ScalarFieldQueryError& other) = default;
ScalarFieldQueryError& ScalarFieldQueryError::operator=(const ScalarFieldQueryError& other) =
    default;
ScalarFieldQueryError::~ScalarFieldQueryError() = default;

}  // namespace PelmorOrvia
