/*
 * Appends numbers to a clearance's table; null values or a count below 1 add nothing.
 */
#include "reader/interactions/abrClearance.h"

namespace PelmorOrvia {

void abrClearance::AppendTable(const double values[], int count) {
    if (values != nullptr && count > 0) {
        table_.insert(table_.end(), values, values + count);
    }
}

}  // namespace PelmorOrvia
