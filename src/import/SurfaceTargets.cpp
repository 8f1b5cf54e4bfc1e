/*
 * Gathers the ids and faces that surface entries name into two parallel lists, then hands them out
 * as a target set. The add calls append, so several surfaces can be gathered into one object, and
 * KeepHeld thins both lists together. Whether faces or whole elements are targeted is settled only
 * at the end, by a flag that a single entry without a face label sets for good.
 */
#include "import/SurfaceTargets.h"

#include <algorithm>
#include <string>

#include "import/ElementTypeRevision.h"
#include "import/abrModel.h"
#include "reader/base/DeckText.h"
#include "reader/interactions/abrSurface.h"

namespace PelmorOrvia {

namespace {

// The ids of the entry: its own, or those of the set it names (found by lookup).
template <class Lookup>
std::vector<int> EntryIds(const abrSurfaceFace& entry, const Lookup& lookup,
                          const SurfaceTargets::EmptySetHandler& onEmptySet) {
    if (entry.elementId != abrSurfaceFace::kNamesSet) {
        return {entry.elementId};
    }
    const std::vector<int>& ids = lookup(entry.setName).Ids();
    if (ids.empty() && onEmptySet) {
        onEmptySet(entry.setName);
    }
    return ids;
}

}  // namespace

void SurfaceTargets::Add(int id, int face) {
    ids_.push_back(id);
    faces_.emplace_back(id, face);
}

void SurfaceTargets::AddElementEntries(const abrModel& deck, const abrSurface& surface,
                                       const EmptySetHandler& onEmptySet) {
    // The spelled-out return type keeps this a reference; a deduced one would copy the set, and
    // EntryIds would read the ids of a temporary.
    const auto lookup = [&deck](const std::string& name) -> const abrSet& {
        return deck.elements.ElementSetOrEmpty(UpperCaseCopy(name));
    };
    for (const abrSurfaceFace& entry : surface.Faces()) {
        freeFaces_ = freeFaces_ || entry.faceNumber == abrSurfaceFace::kNoFaceLabel;
        const std::vector<int> ids = EntryIds(entry, lookup, onEmptySet);
        for (int id : ids) {
            int block = 0;
            const abrElementBlock* holder = deck.elements.FindBlockOfElement(id, block);
            std::string type;
            // Without a block or a face label the type stays empty, and the face below is just the
            // label number minus 1.
            if (holder != nullptr && entry.faceNumber != abrSurfaceFace::kNoFaceLabel) {
                holder->GetType(type);
            }
            Add(id, type.empty() ? entry.faceNumber - 1
                                 : HostFaceOfLabel(type, entry.faceNumber, FaceLabelKind::kSide));
        }
        // Overwritten by each entry, not accumulated: entries giving {4, 9} and then {3} leave 3.
        lastEntryId_ = ids.empty() ? 0 : *std::max_element(ids.begin(), ids.end());
    }
}

void SurfaceTargets::AddNodeEntries(const abrModel& deck, const abrSurface& surface,
                                    const EmptySetHandler& onEmptySet) {
    const auto lookup = [&deck](const std::string& name) -> const abrSet& {
        return deck.nodes.NodeSetOrEmpty(name);
    };
    for (const abrSurfaceFace& entry : surface.Faces()) {
        const std::vector<int> ids = EntryIds(entry, lookup, onEmptySet);
        for (int id : ids) {
            // The -1 fills the face slot so that both lists keep the same length; NodeTargets
            // reads the ids alone.
            Add(id, -1);
        }
        lastEntryId_ = ids.empty() ? 0 : *std::max_element(ids.begin(), ids.end());
    }
}

int SurfaceTargets::KeepHeld(const std::function<bool(int id)>& held) {
    // Compacts in place and keeps the order: with ids {4, 7, 9} and 7 refused, 9 moves to index 1,
    // both lists shrink to 2 and 1 is returned.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < ids_.size(); ++i) {
        if (held(ids_[i])) {
            ids_[kept] = ids_[i];
            faces_[kept] = faces_[i];
            ++kept;
        }
    }
    const int removed = static_cast<int>(ids_.size() - kept);
    ids_.resize(kept);
    faces_.resize(kept);
    return removed;
}

TargetSet SurfaceTargets::ElementTargets() const {
    return freeFaces_ ? TargetSet(TargetSet::kElements, ids_)
                      : TargetSet(TargetSet::kElementFaces, faces_);
}

TargetSet SurfaceTargets::NodeTargets() const {
    return TargetSet(TargetSet::kNodes, ids_);
}

}  // namespace PelmorOrvia
