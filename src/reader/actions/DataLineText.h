#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "reader/base/DeckText.h"
#include "reader/fields/DataFields.h"
#include "reader/fields/FieldNumbers.h"

namespace PelmorOrvia {

// Questions the data-line actions ask of a line or field text before they split or read it.

// True when the text holds an ASCII letter (a set name among numbers, a label among DOFs).
inline bool HasLetter(std::string_view text) {
    for (const char ch : text) {
        if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) {
            return true;
        }
    }
    return false;
}

// Digits, perhaps after a sign: a number, even when it does not fit in an id.
inline bool IsIntegerText(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return false;
    }
    for (const char ch : text) {
        if (ch < '0' || ch > '9') {
            return false;
        }
    }
    return true;
}

// The label in field index (a load type, a face, a boundary short form): upper-cased, since the
// solver reads labels without regard to case ("centrif", "Centrif" and "CENTRIF" are one
// label). Every reader takes a label field through here, so every label table downstream
// compares one spelling.
inline std::string LabelField(const DataFields& fields, std::size_t index) {
    return UpperCaseCopy(std::string(fields[index]));
}

// The real of a field, or the substitute when the field does not read (or is missing).
inline double RealOr(const DataFields& fields, std::size_t index, double substitute) {
    double value = substitute;
    ReadReal(fields[index], value);
    return value;
}

}  // namespace PelmorOrvia
