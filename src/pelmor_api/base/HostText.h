#pragma once

#include <string>

namespace PelmorOrvia {

// A text the host answered as a string. Host operations answer const char*, which may be null and
// stays valid only until the next call on the same object: take the copy at once. A null text
// reads as the empty text.
//
//     name = HostText(host->GetName());
inline std::string HostText(const char* text) {
    return text != nullptr ? std::string(text) : std::string();
}

}  // namespace PelmorOrvia
