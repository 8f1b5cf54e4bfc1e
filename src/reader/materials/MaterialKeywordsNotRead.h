#pragma once

#include <string>

namespace PelmorOrvia {

// The material property keywords the reader does not read: the block of one inside a material
// is skipped, and the import names it with its material and line, with what the host lacks.
// lawOfItsOwn: the keyword gives the material's stress-strain law in place of *ELASTIC (a
// material with one and no elastic block reaches the host without elastic constants).
struct UnreadMaterialKeyword {
    const char* keyword;  // as the deck spells it
    const char* why;      // what the host cannot hold
    bool lawOfItsOwn;
};

// The row of a keyword text as the scanner gives it (blanks and case aside); null for a
// keyword that is not a material property keyword of the list.
const UnreadMaterialKeyword* UnreadMaterialKeywordOf(const std::string& text);

}  // namespace PelmorOrvia
