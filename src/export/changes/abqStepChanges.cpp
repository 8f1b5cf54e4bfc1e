#include "export/history/abqStep.h"

namespace PelmorOrvia {

// Model changes (element removals, then contact pairs) are not written yet.
int abqStep::writeModelChanges(wabDeck&) {
    return 0;
}

// Friction changes are not written yet.
int abqStep::writeChangeFriction(wabDeck&) {
    return 0;
}

}  // namespace PelmorOrvia
