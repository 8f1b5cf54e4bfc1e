#pragma once

#include <memory>
#include <vector>

#include "pelmor_api/Csys.h"
#include "pelmor_api/Uid.h"

namespace Tarvik {
namespace Caeapi {
class ICsys;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

// The coordinate systems of the model. Entry 0 is always the absolute rectangular system (label
// 0). Labels are unique within the manager. The records are held by value, so a Csys* answer stays
// valid only until the next system is appended. Records point back at their manager, so a manager
// is neither copied nor moved.
class CsysManager {
  public:
    // Holds the absolute system only.
    CsysManager();
    CsysManager(const CsysManager&) = delete;
    CsysManager& operator=(const CsysManager&) = delete;
    ~CsysManager() = default;

    // The record for a host system, appended (under NextLabel) when the manager does not hold it
    // yet. The host's absolute system matches the first record it is SameAs; any other system the
    // first record with its Uid. With mark set, the match (or the new record) and every ancestor
    // of it are marked used; an ancestor the manager does not hold throws as Find (Uid) does.
    Csys* Find(const std::shared_ptr<Tarvik::Caeapi::ICsys>& hostCsys, bool mark);
    // The first record with that Uid; none: Exception "CsysManager::Find: Specified uid not
    // found.".
    Csys* Find(const Uid& uid);
    // The first record with that label; none: Exception "Invalid Csys label" with the label.
    Csys* FindByLabel(int label);

    bool HasLabel(int label) const;
    // The highest label held; 0 when the manager holds nothing.
    int MaxLabel() const;
    // The system's own label when it is positive and free, else MaxLabel() + 1.
    int NextLabel(const Csys& csys) const;

  private:
    std::vector<Csys> systems;
};

}  // namespace PelmorOrvia
