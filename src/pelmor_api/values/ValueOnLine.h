#pragma once

#include <iterator>
#include <map>

namespace PelmorOrvia {

// A table of values by temperature read as the export reads it: the value at x on the line
// through the two entries around x (the first or the last two outside the table); a table of one
// entry is constant. The import derives what the export wrote with the same line.
inline double ValueOnLine(const std::map<double, double>& table, double x) {
    if (table.size() == 1) {
        return table.begin()->second;
    }
    auto b = table.upper_bound(x);
    auto a = b;
    if (b == table.end()) {
        b = std::prev(table.end());
        a = std::prev(b);
    } else if (b == table.begin()) {
        a = std::next(b);
    } else {
        a = std::prev(b);
    }
    return b->second + (a->second - b->second) / (a->first - b->first) * (x - b->first);
}

}  // namespace PelmorOrvia
