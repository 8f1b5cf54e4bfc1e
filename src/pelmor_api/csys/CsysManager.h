#pragma once

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "pelmor_api/base/Uid.h"
#include "pelmor_api/csys/Csys.h"

namespace Tarvik {
namespace Caeapi {
class ICsys;
class ICsysManager;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

struct ImportOffsets;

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

    // Keeps the host manager and finds (without marking) every system it holds, so that the
    // ones not held yet are appended. The manager is not cleared first. -1 for an empty handle,
    // else 0.
    int InitializeFromORVIA(std::shared_ptr<const Tarvik::Caeapi::ICsysManager> hostManager);

    int NumCsys() const { return static_cast<int>(systems.size()); }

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

    // Appends a system made from values and answers the new record. A label some record holds
    // throws Exception "Trying to create duplicate Csys label" with the label, and nothing is
    // appended; a label that is not positive becomes MaxLabel() + 1.
    Csys* Add(int label, int type, const std::vector<double>& origin,
              const std::vector<double>& xAxis, const std::vector<double>& yAxis,
              const std::vector<double>& zAxis);
    // The same with a name and without the duplicate check: a taken or non-positive label
    // becomes MaxLabel() + 1.
    Csys* Add(int label, int type, const std::string& name, const std::vector<double>& origin,
              const std::vector<double>& xAxis, const std::vector<double>& yAxis,
              const std::vector<double>& zAxis);

    // Empties found, fills it with every record of that label in manager order and answers
    // their number.
    int CollectByLabel(int label, std::vector<Csys*>& found);
    void MarkUsedByLabel(int label);

    // The labels of the given set whose systems have a descendant (a child, a child's child ...)
    // whose label lies outside the set.
    std::set<int> CollectLabelsWithOutsideDescendants(const std::set<int>& labels) const;

    // Creates in the host, in manager order, every system after the absolute one that is not
    // bound to a host system yet, each after its ancestors and under its parent's host system.
    // The absolute system is never created. A system the host refuses stays unbound and the
    // others go on. -1 for an empty handle, else 0.
    int SendToORVIA(const std::shared_ptr<Tarvik::Caeapi::ICsysManager>& hostManager,
                    const ImportOffsets& offsets);

  private:
    // The index of the first record with that Uid, or -1.
    int IndexOf(const Uid& uid) const;
    Csys* Append(Csys system);
    // Keys the records appended since the last look.
    void KeyNewSystems() const;

    std::vector<Csys> systems;
    // The first record of each host id and every record of each label, in order, among
    // systems[0, keyed), and their largest label. A record's label is set before it is appended;
    // its host id changes when it is sent, which clears the keys.
    mutable std::unordered_map<int, int> firstOfHostId;
    mutable std::unordered_map<int, std::vector<int>> byLabel;
    mutable int highestLabel = 0;
    mutable std::size_t keyed = 0;
    std::shared_ptr<const Tarvik::Caeapi::ICsysManager> host;
};

}  // namespace PelmorOrvia
