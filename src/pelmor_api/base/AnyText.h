#pragma once

#include <any>
#include <string>

namespace Pelmor {

// The text of a loosely typed argument, written to a string stream with default formatting.
// The kinds are tried in a fixed order: int, unsigned int, the two unsigned 64-bit integer
// types (only when withUnsigned64 is set), float, double, char*, const char*, std::string, char.
// Any other type gives an empty text.
std::string AnyToText(const std::any& value, bool withUnsigned64);

}  // namespace Pelmor
