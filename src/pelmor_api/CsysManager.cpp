/*
 * Keeps the coordinate system records in one vector and finds them by host system, Uid or label
 * with linear searches where the first match wins. A host system without a record is given a free
 * label and appended. Appending may move the storage, which is why pointers handed out earlier
 * cannot be kept across it.
 */
#include "pelmor_api/CsysManager.h"

#include <algorithm>
#include <any>
#include <cstddef>
#include <vector>

#include "caeapi/ICsys.h"
#include "pelmor_api/Exception.h"
#include "pelmor_api/Invariant.h"

namespace PelmorOrvia {

CsysManager::CsysManager() {
    systems.emplace_back(this, 0, 0, std::vector<double>{0.0, 0.0, 0.0},
                         std::vector<double>{1.0, 0.0, 0.0}, std::vector<double>{0.0, 1.0, 0.0},
                         std::vector<double>{0.0, 0.0, 1.0});
}

Csys* CsysManager::Find(const std::shared_ptr<Tarvik::Caeapi::ICsys>& hostCsys, bool mark) {
    Pelmor::CheckInvariant(hostCsys != nullptr);
    Csys candidate(this, hostCsys);

    Csys* match = nullptr;
    const bool absolute = hostCsys->IsAbsolute();
    for (Csys& system : systems) {
        if (absolute ? candidate.SameAs(system) : candidate.IsSameUid(system)) {
            match = &system;
            break;
        }
    }

    if (mark) {
        (match != nullptr ? match : &candidate)->MarkUsed();
        // Ancestors are marked before anything is appended, so a missing one throws while the list
        // still has its old entries.
        for (const Csys* current = &candidate; current->HasParent();) {
            Csys* parent = current->GetParent();
            parent->MarkUsed();
            current = parent;
        }
    }

    if (match == nullptr) {
        // The label is chosen before the candidate joins the list; otherwise its own label would
        // count as taken.
        candidate.SetLabel(NextLabel(candidate));
        systems.push_back(candidate);
        match = &systems.back();
    }
    return match;
}

Csys* CsysManager::Find(const Uid& uid) {
    for (Csys& system : systems) {
        if (system.GetUid() == uid) {
            return &system;
        }
    }
    throw Exception("CsysManager::Find: Specified uid not found.");
}

Csys* CsysManager::FindByLabel(int label) {
    for (Csys& system : systems) {
        if (system.GetLabel() == label) {
            return &system;
        }
    }
    throw Exception("Invalid Csys label", std::any(label));
}

bool CsysManager::HasLabel(int label) const {
    return std::any_of(systems.begin(), systems.end(),
                       [label](const Csys& system) { return system.GetLabel() == label; });
}

int CsysManager::MaxLabel() const {
    int highest = 0;
    for (std::size_t i = 0; i < systems.size(); ++i) {
        highest = i == 0 ? systems[i].GetLabel() : std::max(highest, systems[i].GetLabel());
    }
    return highest;
}

int CsysManager::NextLabel(const Csys& csys) const {
    const int label = csys.GetLabel();
    // With labels 0, 1 and 5 held, a system labelled 3 keeps 3, while one labelled 5 or 0 gets 6.
    return label > 0 && !HasLabel(label) ? label : MaxLabel() + 1;
}

}  // namespace PelmorOrvia
