#pragma once

#include <string_view>

#include "reader/fields/DataFields.h"

namespace PelmorOrvia {

// Reads a line already cut into its fields (KeywordActionContext::CutFields) by their place:
// one letter per field, 'r' a real and 'i' a decimal integer, field i for letter i. A blank field
// keeps the caller's value; reading stops at the first field that does not read; the count up
// to the last field read is returned. Each field read is marked read, so a field past the layout
// (or past the stop) stays unread, and the table names it at its line.
int ReadFieldLayout(const DataFields& fields, std::string_view layout, double values[]);

}  // namespace PelmorOrvia
