#pragma once

#include <cstddef>
#include <functional>

namespace PelmorOrvia {

// The machine's host name, at most 1024 characters, empty when it cannot be found. Once found it
// is kept for the process; while it is empty every call asks again.
const char* GetHostName();

// Where the host name comes from: a function with gethostname's contract (fills the buffer of
// the given size, 0 on success, -1 on failure). Tests set their own; an empty function restores
// the system's gethostname. Setting a source forgets the name kept.
using HostNameSource = std::function<int(char* buffer, std::size_t size)>;
void SetHostNameSource(HostNameSource source);

}  // namespace PelmorOrvia
