#pragma once

#include <cstddef>

namespace PelmorOrvia {

// Copies the first count characters of text to out, leaving out every carriage return and,
// when dropSpaces, every space; returns how many it wrote (no terminator). out must have room
// for count characters. Used for every data line of a deck, so on x86 it works sixteen
// characters at a time where the processor allows (SSSE3), with the same result.
std::size_t CopyKeeping(char* out, const char* text, std::size_t count, bool dropSpaces);

}  // namespace PelmorOrvia
