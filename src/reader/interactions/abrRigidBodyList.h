#pragma once

#include "reader/interactions/abrRecordList.h"
#include "reader/interactions/abrRigidBody.h"

namespace PelmorOrvia {

// The rigid bodies of the parsed deck. The current record is never emptied: a later
// *RIGID BODY keeps the fields it does not set, and AddCurrent stores a copy. At (n) out of
// range gives an empty record.
class abrRigidBodyList : public abrRecordList<abrRigidBody> {
  public:
    abrRigidBodyList() : abrRecordList(abrRigidBody()) {}

    void AddCurrent() { StoreCurrent(current_); }
    void Clear() { ClearStored(); }
};

}  // namespace PelmorOrvia
