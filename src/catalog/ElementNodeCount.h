#pragma once

#include <string_view>

namespace PelmorOrvia {

// Part of the element catalogue (ElementCatalog.h): the deck reader's view of every solver type a
// deck may name, catalogued or not.
//
// The number of nodes an element of the named type has, as the deck reader counts them (names
// upper-cased). The name is compared with a table of prefixes in order, each over its own
// length ("C3D8" matches "C3D8R" and "C3D8I"); the first that matches gives the count. A name
// no prefix matches takes its count from its trailing digits: the last digit of the name, with
// the character before it when that is a digit too ("C3D27" 27, "SC8R" 8, "S9R5" 5); a name
// without digits counts 0.
int ElementNodeCount(std::string_view type);

// The beam types whose *ELEMENT lines keep every node given, more than the count too: names
// beginning with B21, B22, B23, B31, B32, B33 or DC1D2.
bool IsOpenBeamType(std::string_view type);

}  // namespace PelmorOrvia
