/*
 * Puts the whole per-parse state back by assigning a default-constructed object.
 */
#include "reader/actions/KeywordActionState.h"

namespace PelmorOrvia {

void KeywordActionState::Reset() {
    *this = KeywordActionState();
}

}  // namespace PelmorOrvia
