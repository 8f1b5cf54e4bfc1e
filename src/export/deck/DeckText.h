#pragma once

#include <string>
#include <vector>

namespace PelmorOrvia {

// A host text for a comment line of the deck: every CR and LF becomes a blank, so the text
// cannot end the comment and start a line of its own.
std::string OneLine(std::string text);

// A host text of several lines as its lines, each without its line break ("\r\n", "\n" or
// "\r"); a text without a line break, the empty text too, is one line, and a break at the
// very end adds no empty line.
std::vector<std::string> TextLines(const std::string& text);

// Whether the text begins with the prefix (compared over the prefix's length, case-sensitive).
bool BeginsWith(const std::string& text, const char* prefix);

}  // namespace PelmorOrvia
