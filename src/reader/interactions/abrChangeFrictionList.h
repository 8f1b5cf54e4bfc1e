#pragma once

#include "reader/interactions/abrChangeFriction.h"
#include "reader/interactions/abrRecordList.h"
#include "reader/records/abrParameterValue.h"

namespace PelmorOrvia {

// The friction changes of the parsed deck. The current record is never emptied: its names and
// flags stay until a later block sets them, and AddCurrent stores a copy. At (n) out of range
// gives an empty record of friction type 5.
class abrChangeFrictionList : public abrRecordList<abrChangeFriction> {
  public:
    abrChangeFrictionList() : abrRecordList(abrChangeFriction()) {}

    // AMPLITUDE: has amplitude 1 and the amplitude name (the value's text). INTERACTION: the
    // interaction name. RESET: reset 1. Other parameters are ignored.
    void AddParameter(int id, const abrParameterValue& value);
    // Stores the type and the values it names (abrChangeFriction).
    void SetFriction(int type, double coefficient, double secondValue);
    void AddCurrent() { StoreCurrent(current_); }
};

}  // namespace PelmorOrvia
