#include "export/names/EntityNames.h"

namespace PelmorOrvia {

// The deck-safety replacement only; the full fixer's rules come with the element blocks.
void fixEntityName(std::string& name) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        char& c = name[i];
        if (c == ',' || c == '=' || c == '\r' || c == '\n' || (i == 0 && c == '*')) {
            c = '_';
        }
    }
}

}  // namespace PelmorOrvia
