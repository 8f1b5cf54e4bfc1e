#pragma once

namespace PelmorOrvia {

// The position part of a cursor over a manager's entries: an entry index and the manager, which
// the cursor does not own. Derived is the cursor class itself, so that ++ answers it.
template <class Derived, class Manager>
class AttAccessCursor {
  public:
    AttAccessCursor(Manager* entries, int at) : index(at), manager(entries) {}

    // The next entry.
    Derived& operator++() {
        ++index;
        return static_cast<Derived&>(*this);
    }
    Derived operator++(int) {
        Derived before(static_cast<const Derived&>(*this));
        ++index;
        return before;
    }

    int GetIndex() const { return index; }
    Manager* GetManager() const { return manager; }

  protected:
    int index;
    Manager* manager;
};

}  // namespace PelmorOrvia
