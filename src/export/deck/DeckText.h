#pragma once

#include <string>

namespace PelmorOrvia {

// A host text for a comment line of the deck: every CR and LF becomes a blank, so the text
// cannot end the comment and start a line of its own.
std::string OneLine(std::string text);

}  // namespace PelmorOrvia
