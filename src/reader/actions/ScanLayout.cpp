#include "reader/actions/ScanLayout.h"

#include "reader/fields/FieldNumbers.h"

namespace PelmorOrvia {

namespace {

// Whether the field at the front of text is blank: nothing but blanks before the next comma or
// the end of the line.
bool BlankField(std::string_view text) {
    for (const char c : text) {
        if (c == ',') {
            return true;
        }
        if (c != ' ' && c != '\t') {
            return false;
        }
    }
    return true;
}

void SkipBlanks(std::string_view& text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
}

}  // namespace

int ScanLayout(std::string_view text, std::string_view layout, double values[]) {
    int count = 0;
    // The items read up to the last one the line gave: blank fields that end the line are not
    // counted.
    int given = 0;
    for (const char item : layout) {
        if (item == ';') {
            if (!text.empty() && text.front() == ',') {
                text.remove_prefix(1);
            }
            continue;
        }
        if (item == ',') {
            SkipBlanks(text);
            if (text.empty() || text.front() != ',') {
                break;
            }
            text.remove_prefix(1);
            continue;
        }
        if (BlankField(text)) {
            // A blank field keeps the caller's value; its position still counts.
            SkipBlanks(text);
            ++count;
            continue;
        }
        double value = 0.0;
        int integer = 0;
        if (item == 'i' ? !ScanInt(text, integer) : !ScanReal(text, value)) {
            break;
        }
        values[count++] = item == 'i' ? integer : value;
        given = count;
    }
    return given;
}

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
        given = static_cast<int>(i) + 1;
    }
    return given;
}

}  // namespace PelmorOrvia
