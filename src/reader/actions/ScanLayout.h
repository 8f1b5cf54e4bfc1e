#pragma once

#include <string_view>

#include "reader/fields/DataFields.h"

namespace PelmorOrvia {

// Reads a data line the way a fixed scan layout reads it: one letter per item, 'r' a real and
// 'i' a decimal integer (each after optional blanks), ',' exactly one comma, ';' one comma if
// there is one (so "i;i" reads "1,2" and "1 2" alike). Fields are read by their position: a
// blank field (nothing but blanks before its comma) keeps the value the caller put at its place
// in values, and the fields after it keep theirs ("1.5,,3" under "r,i,r" gives 3, values[1]
// untouched). Reading stops at the first item that does not read; the items read go to values in
// order (integers as doubles), and the count up to the last field the line gave is returned:
// "1.5,3" under "r,i" gives 2, "1.5" and "1.5," give 1, ",3" gives 2 (values[0] untouched), ","
// gives 0. Numbers are range-checked: an integer that does not fit in an int does not read.
int ScanLayout(std::string_view text, std::string_view layout, double values[]);

// The same reading over a line already cut into its fields (KeywordActionContext::CutFields):
// one letter per field, 'r' a real and 'i' a decimal integer, field i for letter i. A blank field
// keeps the caller's value; reading stops at the first field that does not read; the count up
// to the last field read is returned. Each field read is marked read, so a field past the layout
// (or past the stop) stays unread, and the table names it at its line.
int ReadFieldLayout(const DataFields& fields, std::string_view layout, double values[]);

}  // namespace PelmorOrvia
