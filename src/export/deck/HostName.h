#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace PelmorOrvia {

// The machine's host name, at most 1024 characters, empty when it cannot be found. Asked anew on
// every call (the banner asks once per export); nothing is kept between exports.
std::string GetHostName();

// Where the host name comes from: a function with gethostname's contract (fills the buffer of
// the given size, 0 on success, -1 on failure). Tests set their own; an empty function restores
// the system's gethostname. A process setting, like the deck writer Export calls, not state of an
// export.
using HostNameSource = std::function<int(char* buffer, std::size_t size)>;
void SetHostNameSource(HostNameSource source);

}  // namespace PelmorOrvia
