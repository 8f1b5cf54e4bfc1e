/*
 * Stores each finished interference as it stands and seeds the next block with a copy, so values a
 * block leaves out come from the one before.
 */
#include "reader/interactions/abrInterferenceList.h"

#include <utility>

namespace PelmorOrvia {
namespace {

abrContactInterference OutOfRange() {
    abrContactInterference record;
    record.valid = 0;
    return record;
}

}  // namespace

abrInterferenceList::abrInterferenceList() : abrRecordList(OutOfRange()) {}

void abrInterferenceList::AddCurrent() {
    // Copied first, because StoreCurrent moves current_ away.
    abrContactInterference next = current_;
    next.amplitudeMode = abrContactInterference::kNoAmplitude;
    StoreCurrent(std::move(next));
}

bool abrInterferenceList::IsInStep(int n, int step) const {
    return n >= 1 && n <= Count() && At(n).stepNumber == step;
}

}  // namespace PelmorOrvia
