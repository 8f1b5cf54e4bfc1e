#include "reader/actions/KeywordActionState.h"

namespace PelmorOrvia {

void KeywordActionState::Reset() {
    counters = SummaryCounters();
    doneLineWritten.reset();
    sectionPointValues.clear();
}

}  // namespace PelmorOrvia
