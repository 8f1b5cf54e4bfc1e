#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "reader/elements/abrElementList.h"
#include "reader/history/abrLoadItem.h"
#include "reader/interactions/abrSurfaceList.h"
#include "reader/model/abrNodePart.h"

namespace PelmorOrvia {

class ImportListing;

// One target of a load item: a node or element id with, for a surface entry, the entry's face.
struct LoadTarget {
    static constexpr std::int32_t kFaceFromLabel = std::numeric_limits<std::int32_t>::min();

    std::int32_t id = 0;                        // -1 for a surface entry that names a set
    std::int32_t surfaceFace = kFaceFromLabel;  // the face of a surface entry
    bool placeholder = false;                   // the row an empty element set takes
};

// The targets of one data line of a load block, by the block's kind. The load queries count,
// list and fill rows over them, so all of them agree on the order and number of targets.
//
// An item without a set name has one target, its own id. A named item expands:
//   *BOUNDARY, *CLOAD, *TEMPERATURE, *CFLUX, *CFILM, *PRE-TENSION SECTION
//       the members of the node set of exactly that name, ascending; an empty set has none
//   *DLOAD, *DFLUX
//       the members of the element set of exactly that name, ascending. An empty set takes
//       one placeholder target, to which no face and no value is written: the caller's
//       initial content stays in its row.
//       A *DLOAD item labelled DS names a surface instead: an element-based surface gives its
//       entries in order, each with the entry's face, an entry naming an element set giving
//       the set's members ascending; a missing or node-based surface gives nothing, silently
//   *SFILM, *RADIATE
//       the entries of the surface of that name: an element-based surface as for DS above
//       (an entry naming an element set gives the set's members, each with the entry's face);
//       a node-based surface's entries as they stand, an entry naming a set one target with
//       id -1; with no such surface, the element set as for *DLOAD
//
// A set that does not exist gives no target. An item's own set or surface is not warned about
// here: the import names each load line whose target the deck does not define once, with its
// file and line, before it walks the loads. An element set named by an entry of a *DLOAD's
// surface gives, where the walk warns, one listing line:
//   " Warning: Element Set - NAME cannot be found!"
// (the fixed texts translated, the name as stored). ForEach always warns; Count warns on
// request, so a query that sizes its own writes does not repeat the warnings of the count.
//
// Holds the parsed deck's lists by reference; a plain view, made per query.
class LoadTargets {
  public:
    enum class Warnings { kWrite, kSilent };

    LoadTargets(ImportListing& listing, const abrNodePart& nodes, const abrElementList& elements,
                const abrSurfaceList& surfaces)
        : listing_(&listing), nodes_(&nodes), elements_(&elements), surfaces_(&surfaces) {}

    // Counted in 64 bits: a surface whose entries name large element sets adds them all.
    std::int64_t Count(int kind, const abrLoadItem& item, Warnings warnings) const;

    // f (const LoadTarget&) for every target of the item, in order; a missing set warned about
    // unless warnings is kSilent.
    template <class F>
    void ForEach(int kind, const abrLoadItem& item, F&& f,
                 Warnings warnings = Warnings::kWrite) const;

    // The element set of exactly that name, or null after the element-set warning.
    const abrElementSet* ElementSetOrWarn(const std::string& name, Warnings warnings) const;

  private:
    // Where a named item's targets come from.
    struct Source {
        enum What { kOwnId, kNodeSet, kElementSet, kSurfaceEntries, kDsSurface, kNothing };
        What what = kNothing;
        const abrSet* set = nullptr;
        const abrSurface* surface = nullptr;
    };

    Source Resolve(int kind, const abrLoadItem& item) const;
    void WarnMissing(const char* what, const std::string& name) const;

    ImportListing* listing_;
    const abrNodePart* nodes_;
    const abrElementList* elements_;
    const abrSurfaceList* surfaces_;
};

template <class F>
void LoadTargets::ForEach(int kind, const abrLoadItem& item, F&& f, Warnings warnings) const {
    const Source source = Resolve(kind, item);
    LoadTarget target;
    switch (source.what) {
        case Source::kOwnId:
            target.id = item.Id();
            f(target);
            break;
        case Source::kNodeSet:
        case Source::kElementSet:
            if (source.set->Count() == 0 && source.what == Source::kElementSet) {
                target.placeholder = true;
                f(target);
            }
            for (int id : source.set->Ids()) {
                target.id = id;
                f(target);
            }
            break;
        case Source::kSurfaceEntries:
            for (const abrSurfaceFace& entry : source.surface->Faces()) {
                target.id = entry.elementId;
                target.surfaceFace = entry.faceNumber;
                f(target);
            }
            break;
        case Source::kDsSurface:
            for (const abrSurfaceFace& entry : source.surface->Faces()) {
                target.surfaceFace = entry.faceNumber;
                if (entry.setName.empty()) {
                    target.id = entry.elementId;
                    f(target);
                } else if (const abrElementSet* set = ElementSetOrWarn(entry.setName, warnings)) {
                    for (int id : set->Ids()) {
                        target.id = id;
                        f(target);
                    }
                }
            }
            break;
        case Source::kNothing:
            break;
    }
}

}  // namespace PelmorOrvia
