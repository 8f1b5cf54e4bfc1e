#pragma once

#include "pelmor_api/attributes/AttAccessCursor.h"

namespace PelmorOrvia {

// The cursor over a manager's entries: position and typed getters, nothing more. A manager whose
// entries have fields of their own specializes it on AttAccessCursor (see there).
template <class Manager>
class AttAccessProxy : public AttAccessCursor<AttAccessProxy<Manager>, Manager> {
  public:
    explicit AttAccessProxy(Manager* entries, int at = 0)
        : AttAccessCursor<AttAccessProxy<Manager>, Manager>(entries, at) {}
};

}  // namespace PelmorOrvia
