#pragma once

#include <string>

namespace PelmorOrvia {

// The decimal text of the value, with a leading '-' for a negative one, for the set and element
// names the writers build. The text never depends on the process locale (no digit grouping).
std::string IntToString(int value);

}  // namespace PelmorOrvia
