#pragma once

#include "reader/interactions/abrChangeFriction.h"
#include "reader/interactions/abrRecordList.h"
#include "reader/records/abrParameterValue.h"

namespace PelmorOrvia {

// The friction changes of the parsed deck. Each *CHANGE FRICTION starts a fresh current record
// (StartNew), so nothing of one change reaches the next; AddCurrent stores a copy, and
// UpdateStored puts the current record in place of one already stored (a change stored by its
// RESET and then given a friction). At (n) out of range gives an empty record of friction
// type 5.
class abrChangeFrictionList : public abrRecordList<abrChangeFriction> {
  public:
    abrChangeFrictionList() : abrRecordList(abrChangeFriction()) {}

    // AMPLITUDE: has amplitude 1 and the amplitude name (the value's text). INTERACTION: the
    // interaction name. RESET: reset 1. Answers whether it took the id (false for any other
    // parameter, which is left: the keyword line names it).
    bool AddParameter(int id, const abrParameterValue& value);
    // Stores the type and the values it names (abrChangeFriction).
    void SetFriction(int type, double coefficient, double secondValue);
    void StartNew() { current_ = abrChangeFriction(); }
    void AddCurrent() { StoreCurrent(current_); }
    // n is a 1-based position of a stored record; others are left alone.
    void UpdateStored(int n) {
        if (n >= 1 && n <= Count()) {
            stored_[static_cast<std::size_t>(n - 1)] = current_;
        }
    }
};

}  // namespace PelmorOrvia
