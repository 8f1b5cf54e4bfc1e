/*
 * Keeps the given text as the argument behind a fixed title: "a" yields the message "Thickness
 * Query Error ( a ) ", and null counts as empty.
 */
#include "pelmor_api/errors/ThicknessQueryError.h"

namespace PelmorOrvia {

ThicknessQueryError::ThicknessQueryError(const char* text)
    : Exception("Thickness Query Error", std::any(text)) {}
ThicknessQueryError::ThicknessQueryError(const ThicknessQueryError& other) = default;
ThicknessQueryError& ThicknessQueryError::operator=(const ThicknessQueryError& other) = default;
ThicknessQueryError::~ThicknessQueryError() = default;

}  // namespace PelmorOrvia
