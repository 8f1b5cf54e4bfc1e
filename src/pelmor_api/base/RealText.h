#pragma once

#include <string>

namespace PelmorOrvia {

// The shortest text that reads back as the value, whatever the process locale: for messages
// that name a value as the deck or the host gave it ("0.03", "1e-08").
std::string ShortestRealText(double value);

}  // namespace PelmorOrvia
