/*
 * Keeps the model's coordinate systems in the order they were added, starting with the absolute
 * one at index 0 under label 0. Host systems enter through Find, which returns the record already
 * held or appends a new one; systems made by the module enter through Add. Lookups by label and
 * host id use maps that KeyNewSystems brings up to date just before each use, so appending does no
 * keying. Sending creates parents before their children and then empties the maps, because the
 * host ids in the records have changed.
 */
#include "pelmor_api/csys/CsysManager.h"

#include <algorithm>
#include <any>
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "caeapi/ICsys.h"
#include "caeapi/ICsysManager.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Invariant.h"

namespace PelmorOrvia {

CsysManager::CsysManager() {
    // This record must stay first with label 0: the Csys constructor looks it up by that label as
    // the parent of host systems, and SendToORVIA leaves out index 0.
    systems.emplace_back(this, 0, 0, std::vector<double>{0.0, 0.0, 0.0},
                         std::vector<double>{1.0, 0.0, 0.0}, std::vector<double>{0.0, 1.0, 0.0},
                         std::vector<double>{0.0, 0.0, 1.0});
}

int CsysManager::InitializeFromORVIA(
    std::shared_ptr<const Tarvik::Caeapi::ICsysManager> hostManager) {
    if (hostManager == nullptr) {
        return -1;
    }
    host = std::move(hostManager);
    // Find does the adding: a system whose host id is already held matches its record, so reading
    // the list again adds no second one.
    ReadHostList(
        host->GetNumCsys(), "coordinate systems",
        [this](int i) { return std::shared_ptr<Tarvik::Caeapi::ICsys>(host->GetCsys(i)); },
        [this](const std::shared_ptr<Tarvik::Caeapi::ICsys>& hostCsys) { Find(hostCsys, false); });
    return 0;
}

Csys* CsysManager::Find(const std::shared_ptr<Tarvik::Caeapi::ICsys>& hostCsys, bool mark) {
    Pelmor::CheckInvariant(hostCsys != nullptr, "host coordinate system given");
    Csys candidate(this, hostCsys);

    Csys* match = nullptr;
    const bool absolute = hostCsys->IsAbsolute();
    if (absolute) {
        // The candidate for an absolute system has just drawn a new module serial that no record
        // shares, so it can only be recognised by its type and geometry.
        for (Csys& system : systems) {
            if (candidate.SameAs(system)) {
                match = &system;
                break;
            }
        }
    } else {
        // A host system's Uid (serial 0) equals the first record of its host id.
        Pelmor::CheckInvariant(candidate.GetUid().localId == 0, "a host system's Uid");
        KeyNewSystems();
        const auto found = firstOfHostId.find(candidate.GetUid().GetHostId());
        match = found == firstOfHostId.end() ? nullptr
                                             : &systems[static_cast<std::size_t>(found->second)];
    }

    // Marking comes before appending, so a new candidate carries its flag into the list. All
    // ancestors are marked too, and each must already be held: GetParent throws otherwise, and the
    // candidate is then not appended.
    if (mark) {
        (match != nullptr ? match : &candidate)->MarkUsed();
        for (const Csys* current = &candidate; current->HasParent();) {
            Csys* parent = current->GetParent();
            parent->MarkUsed();
            current = parent;
        }
    }

    if (match == nullptr) {
        candidate.SetLabel(NextLabel(candidate));
        match = Append(std::move(candidate));
    }
    return match;
}

Csys* CsysManager::Find(const Uid& uid) {
    const int index = IndexOf(uid);
    if (index < 0) {
        throw Exception("CsysManager::Find: Specified uid not found.");
    }
    return &systems[static_cast<std::size_t>(index)];
}

int CsysManager::IndexOf(const Uid& uid) const {
    // Equality of Uids may rest on the serial or on the host id, so no single map key covers it
    // and the records are scanned in order.
    for (std::size_t i = 0; i < systems.size(); ++i) {
        if (systems[i].GetUid() == uid) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

Csys* CsysManager::Append(Csys system) {
    systems.push_back(std::move(system));
    return &systems.back();
}

// Labels and host ids are copied into the maps at this point. A record changed afterwards is still
// found under its old values until the maps are emptied and keyed returns to 0.
void CsysManager::KeyNewSystems() const {
    for (; keyed < systems.size(); ++keyed) {
        const Csys& system = systems[keyed];
        const int index = static_cast<int>(keyed);
        // emplace leaves an existing entry alone, so the earliest record of a host id wins, while
        // byLabel lists every record of a label in order.
        firstOfHostId.emplace(system.GetUid().GetHostId(), index);
        byLabel[system.GetLabel()].push_back(index);
        // The first record replaces whatever highestLabel held before a reset, rather than being
        // compared with it.
        highestLabel = keyed == 0 ? system.GetLabel() : std::max(highestLabel, system.GetLabel());
    }
}

Csys* CsysManager::FindByLabel(int label) {
    KeyNewSystems();
    const auto found = byLabel.find(label);
    if (found == byLabel.end()) {
        throw Exception("Invalid Csys label", std::any(label));
    }
    return &systems[static_cast<std::size_t>(found->second.front())];
}

bool CsysManager::HasLabel(int label) const {
    KeyNewSystems();
    return byLabel.count(label) != 0;
}

int CsysManager::MaxLabel() const {
    KeyNewSystems();
    return systems.empty() ? 0 : highestLabel;
}

// With labels 0, 3 and 8 held, a wanted 5 stays 5, a wanted 3 becomes 9, and so does 0 or -1.
int CsysManager::NextLabel(const Csys& csys) const {
    const int label = csys.GetLabel();
    return label > 0 && !HasLabel(label) ? label : MaxLabel() + 1;
}

Csys* CsysManager::Add(int label, int type, const std::vector<double>& origin,
                       const std::vector<double>& xAxis, const std::vector<double>& yAxis,
                       const std::vector<double>& zAxis) {
    // Only this overload refuses a label in use. A free label below 1 passes the test and is then
    // replaced by NextLabel.
    if (HasLabel(label)) {
        throw Exception("Trying to create duplicate Csys label", std::any(label));
    }
    Csys system(this, label, type, origin, xAxis, yAxis, zAxis);
    system.SetLabel(NextLabel(system));
    return Append(std::move(system));
}

Csys* CsysManager::Add(int label, int type, const std::string& name,
                       const std::vector<double>& origin, const std::vector<double>& xAxis,
                       const std::vector<double>& yAxis, const std::vector<double>& zAxis) {
    // A label in use is no error here; the system gets the next one, so the caller must take the
    // label from the returned record.
    Csys system(this, label, type, origin, xAxis, yAxis, zAxis, name);
    system.SetLabel(NextLabel(system));
    return Append(std::move(system));
}

int CsysManager::CollectByLabel(int label, std::vector<Csys*>& found) {
    KeyNewSystems();
    found.clear();
    const auto at = byLabel.find(label);
    if (at != byLabel.end()) {
        for (const int index : at->second) {
            found.push_back(&systems[static_cast<std::size_t>(index)]);
        }
    }
    return static_cast<int>(found.size());
}

void CsysManager::MarkUsedByLabel(int label) {
    for (Csys& system : systems) {
        if (system.GetLabel() == label) {
            system.MarkUsed();
        }
    }
}

// Answers which of the given labels have a descendant outside the set. With 2 under 1 and 3 under
// 2, the set {1, 2} gives both, as each leads down to 3; the set {1, 2, 3} gives none.
std::set<int> CsysManager::CollectLabelsWithOutsideDescendants(const std::set<int>& labels) const {
    std::multimap<int, int> children;
    for (const Csys& system : systems) {
        if (!system.HasParent()) {
            continue;
        }
        // A parent the manager does not hold has no label to index the child under.
        const int parent = IndexOf(system.GetParentUid());
        if (parent >= 0) {
            children.emplace(systems[static_cast<std::size_t>(parent)].GetLabel(),
                             system.GetLabel());
        }
    }

    std::set<int> result;
    for (const Csys& system : systems) {
        if (labels.count(system.GetLabel()) == 0) {
            continue;
        }
        std::set<int> visited{system.GetLabel()};
        std::vector<int> pending{system.GetLabel()};
        bool outside = false;
        while (!pending.empty() && !outside) {
            const int current = pending.back();
            pending.pop_back();
            const auto range = children.equal_range(current);
            for (auto it = range.first; it != range.second; ++it) {
                if (labels.count(it->second) == 0) {
                    outside = true;
                    break;
                }
                // Each label is queued once at most, so the walk ends even if the parents form a
                // ring.
                if (visited.insert(it->second).second) {
                    pending.push_back(it->second);
                }
            }
        }
        if (outside) {
            result.insert(system.GetLabel());
        }
    }
    return result;
}

int CsysManager::SendToORVIA(const std::shared_ptr<Tarvik::Caeapi::ICsysManager>& hostManager,
                             const ImportOffsets& offsets) {
    if (hostManager == nullptr) {
        return -1;
    }
    // No system is appended while sending, so the record pointers stay valid.
    for (std::size_t i = 1; i < systems.size(); ++i) {
        // A record may have been sent already as the ancestor of an earlier one.
        if (systems[i].GetHostCsys() != nullptr) {
            continue;
        }
        // The chain runs from the record up to its topmost ancestor and is sent in reverse, since
        // a child needs its parent's host object. If record 2 lies in record 5, the chain is {2,
        // 5}: 5 is created, then 2 inside it, and 5 is skipped when its own turn comes.
        std::vector<Csys*> chain{&systems[i]};
        while (chain.back()->HasParent()) {
            Csys* parent = chain.back()->GetParent();
            // Meeting a record twice means the parents form a ring; the climb stops there instead
            // of running on.
            if (std::find(chain.begin(), chain.end(), parent) != chain.end()) {
                break;
            }
            chain.push_back(parent);
        }
        Tarvik::Caeapi::ICsys* parentHost = nullptr;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            Csys* member = *it;
            // The manager's own absolute record is never created in the host. It has no host
            // object, so its children are created with a null parent.
            if (member->GetHostCsys() == nullptr && member != &systems.front()) {
                member->SendToORVIA(*hostManager, offsets, parentHost);
            }
            parentHost = member->GetHostCsys().get();
        }
    }
    // The records sent now hold their host systems' ids.
    firstOfHostId.clear();
    byLabel.clear();
    // Without this, the emptied maps would be filled only with records appended later, and lookups
    // would miss all the earlier ones.
    keyed = 0;
    return 0;
}

}  // namespace PelmorOrvia
