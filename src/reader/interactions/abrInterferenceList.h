#pragma once

#include "reader/interactions/abrContactInterference.h"
#include "reader/interactions/abrRecordList.h"

namespace PelmorOrvia {

// The contact interferences of the parsed deck. AddCurrent stores the current record; the
// next block starts from it with only its amplitude mode back at 0. At (n) out of range gives
// an empty record with valid 0; IsInStep (n, step) is false for a position out of range.
class abrInterferenceList : public abrRecordList<abrContactInterference> {
  public:
    abrInterferenceList();

    void AddCurrent();
    bool IsInStep(int n, int step) const;
};

}  // namespace PelmorOrvia
