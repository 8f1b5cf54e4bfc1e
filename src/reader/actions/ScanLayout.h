#pragma once

#include <string_view>

namespace PelmorOrvia {

// Reads a data line the way a fixed scan layout reads it: one letter per item, 'r' a real and
// 'i' a decimal integer (each after optional blanks), ',' exactly one comma, ';' one comma if
// there is one (so "i;i" reads "1,2" and "1 2" alike). Reading stops at
// the first item that does not read; the items read go to values in order (integers as
// doubles) and their count is returned. "1.5,3" under "r,i" gives 2, "1.5" gives 1, ",3"
// gives 0. Numbers are range-checked: an integer that does not fit in an int does not read.
int ScanLayout(std::string_view text, std::string_view layout, double values[]);

}  // namespace PelmorOrvia
