#pragma once

#include <functional>
#include <string>
#include <vector>

#include "pelmor_api/values/TargetSet.h"

namespace PelmorOrvia {

class abrModel;
class abrSurface;

// What the entries of *SURFACE definitions give a region: element faces (element, face label
// number - 1) or node ids, gathered over one surface or over several (a combined contact side).
//
// Element entries name an element or an element set; a set without ids gives nothing and is
// reported to onEmptySet (which may do nothing). An entry without a face label marks the faces
// free: the region then targets the elements themselves, since no face can be named.
// Node entries name a node or a node set; a node set is looked up by its stored (upper-cased)
// name. LastEntryId is the highest id the last entry added gave, 0 when it gave none.
class SurfaceTargets {
  public:
    using EmptySetHandler = std::function<void(const std::string& setName)>;

    void AddElementEntries(const abrModel& deck, const abrSurface& surface,
                           const EmptySetHandler& onEmptySet);
    void AddNodeEntries(const abrModel& deck, const abrSurface& surface,
                        const EmptySetHandler& onEmptySet);

    bool Empty() const { return ids_.empty(); }
    bool FreeFaces() const { return freeFaces_; }
    const std::vector<int>& Ids() const { return ids_; }
    int LastEntryId() const { return lastEntryId_; }

    // Takes out the entries whose element (or node) held refuses: the host holds only what was
    // uploaded. The number taken out.
    int KeepHeld(const std::function<bool(int id)>& held);

    // Element Faces, or Elements when the faces are free.
    TargetSet ElementTargets() const;
    TargetSet NodeTargets() const;

  private:
    void Add(int id, int face);

    std::vector<int> ids_;
    std::vector<TargetSet::Item> faces_;
    bool freeFaces_ = false;
    int lastEntryId_ = 0;
};

class AbaqusImporter;

// Takes the entries the host does not hold out of targets (elements not uploaded, nodes the deck
// does not define) and names their number in the listing with the surface's name.
void WarnEntriesNotHeld(AbaqusImporter& importer, const abrSurface& surface,
                        SurfaceTargets& targets);

}  // namespace PelmorOrvia
