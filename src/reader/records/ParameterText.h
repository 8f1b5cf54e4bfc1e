#pragma once

#include <string>

#include "reader/records/abrParameterList.h"

namespace PelmorOrvia {

// A parameter value's text as a string.
inline std::string TextOf(const abrParameterValue& value) {
    return std::string(value.text, value.TextLength());
}

// The text of a parameter as a string: empty when the list has no entry for the id or the
// entry's text is empty.
inline std::string ParameterText(const abrParameterList& parameters, int id) {
    abrParameterValue value;
    parameters.Get(id, value);
    return TextOf(value);
}

}  // namespace PelmorOrvia
