/*
 * Walks letters and fields in step and stores each number at its field's own index, so values
 * needs a slot for every layout letter.
 */
#include "reader/actions/ScanLayout.h"

#include "reader/fields/FieldNumbers.h"

namespace PelmorOrvia {

int ReadFieldLayout(const DataFields& fields, std::string_view layout, double values[]) {
    int given = 0;
    const std::size_t count = static_cast<std::size_t>(fields.Count());
    for (std::size_t i = 0; i < layout.size() && i < count; ++i) {
        if (fields.IsEmpty(i)) {
            continue;
        }
        int integer = 0;
        if (layout[i] == 'i' ? !ReadInt(fields[i], integer) : !ReadReal(fields[i], values[i])) {
            break;
        }
        if (layout[i] == 'i') {
            values[i] = integer;
        }
        // Blanks before a read field count, trailing ones do not: under "rrr", "1,,3" returns 3
        // and "1,," returns 1.
        given = static_cast<int>(i) + 1;
    }
    return given;
}

}  // namespace PelmorOrvia
