#pragma once

#include "pelmor_api/attributes/AttGetters.h"

namespace PelmorOrvia {

// A cursor over a manager's entries: an entry index and the manager, which the cursor does not
// own, with every typed getter of the entry (AttGetters). A getter positions the manager on the
// cursor's entry and reads it there; the manager stays positioned afterwards. Derived is the
// cursor class itself, so that ++ answers it; a manager's cursor adds only the entry's own
// fields:
//
//     template <>
//     class AttAccessProxy<StepManager>
//         : public AttAccessCursor<AttAccessProxy<StepManager>, StepManager> {
//       public:
//         using AttAccessCursor::AttAccessCursor;
//         const std::string& GetName() const { return manager->GetRecord(index).name; }
//     };
//
// Manager derives from AttAccessNthOrvia<Manager>.
template <class Derived, class Manager>
class AttAccessCursor : public AttGetters<Derived> {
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

  private:
    friend class AttGetters<Derived>;

    decltype(auto) Access() const { return manager->AccessAt(index); }
};

}  // namespace PelmorOrvia
