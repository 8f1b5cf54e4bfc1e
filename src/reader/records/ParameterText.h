#pragma once

#include <string>

#include "reader/records/abrParameterList.h"

namespace PelmorOrvia {

// The text of a parameter as a string: empty when the list has no entry for the id or the
// entry's text is empty.
inline std::string ParameterText(const abrParameterList& parameters, int id) {
    abrParameterValue value;
    parameters.Get(id, value);
    return std::string(value.text, value.TextLength());
}

}  // namespace PelmorOrvia
