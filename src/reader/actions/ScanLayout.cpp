#include "reader/actions/ScanLayout.h"

#include "reader/fields/FieldNumbers.h"

namespace PelmorOrvia {

int ScanLayout(std::string_view text, std::string_view layout, double values[]) {
    int count = 0;
    for (const char item : layout) {
        if (item == ';') {
            if (!text.empty() && text.front() == ',') {
                text.remove_prefix(1);
            }
            continue;
        }
        if (item == ',') {
            if (text.empty() || text.front() != ',') {
                break;
            }
            text.remove_prefix(1);
            continue;
        }
        double value = 0.0;
        int integer = 0;
        if (item == 'i' ? !ScanInt(text, integer) : !ScanReal(text, value)) {
            break;
        }
        values[count++] = item == 'i' ? integer : value;
    }
    return count;
}

}  // namespace PelmorOrvia
