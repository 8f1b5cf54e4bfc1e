/*
 * Works out what one data line of a load block acts on and how many targets that gives. Resolve
 * turns the block's kind and the item's name and label into a single source, and Count sizes that
 * source. The ForEach template in the header starts from the same Resolve, so a change to a case
 * here must keep its count equal to the calls ForEach makes.
 */
#include "reader/history/LoadTargets.h"

#include <algorithm>

#include "pelmor_api/services/HostServices.h"
#include "reader/history/LoadLabel.h"
#include "reader/history/abrLoadBCKind.h"
#include "reader/listing/ImportListing.h"

namespace PelmorOrvia {
namespace {

enum class TargetExpansion { kNodeSet, kElementSet, kSurfaceOrElementSet };

// Any kind not listed falls to the node set, so a new element load kind needs its own case.
TargetExpansion ExpansionOf(int kind) {
    switch (kind) {
        case LOAD_DLOAD:
        case LOAD_DFLUX:
            return TargetExpansion::kElementSet;
        case LOAD_SFILM:
        case LOAD_RADIATE:
            return TargetExpansion::kSurfaceOrElementSet;
        default:
            return TargetExpansion::kNodeSet;
    }
}

}  // namespace

void LoadTargets::WarnMissing(const char* what, const std::string& name) const {
    listing_->WriteText(HostServices::Translate(what))
        .WriteText(name)
        .WriteText(HostServices::Translate(" cannot be found!"))
        .EndLine();
}

// kSilent drops only the listing line; the result is null for a missing set either way, so callers
// test it.
const abrElementSet* LoadTargets::ElementSetOrWarn(const std::string& name,
                                                   Warnings warnings) const {
    const abrElementSet* set = elements_->ElementSetByName(name);
    if (set == nullptr && warnings == Warnings::kWrite) {
        WarnMissing(" Warning: Element Set - ", name);
    }
    return set;
}

// Only the pointer that belongs to the chosen source may be read; kOwnId sets neither.
LoadTargets::Source LoadTargets::Resolve(int kind, const abrLoadItem& item) const {
    Source source;
    const std::string& name = item.Name();
    if (name.empty()) {
        source.what = Source::kOwnId;
        return source;
    }
    const TargetExpansion expansion = ExpansionOf(kind);
    if (expansion == TargetExpansion::kNodeSet) {
        source.set = nodes_->NodeSetByName(name);
        source.what = source.set != nullptr ? Source::kNodeSet : Source::kNothing;
        return source;
    }
    // A *DSLOAD's surface, and a *DFLUX line whose label is the bare S: the solver takes its
    // first field as an element surface and loads each face the surface gives.
    if ((kind == LOAD_DLOAD && item.Label() == kSurfaceLoadLabel) ||
        (kind == LOAD_DFLUX && item.Label() == "S")) {
        // This branch returns even when the surface is unusable, so an element set of the same
        // name is never tried.
        source.surface = &surfaces_->Find(name);
        source.what = source.surface->IsElementBased() ? Source::kDsSurface : Source::kNothing;
        return source;
    }
    if (expansion == TargetExpansion::kSurfaceOrElementSet) {
        source.surface = &surfaces_->Find(name);
        // A node-based surface also stops here; only a name with no surface goes on to the element
        // set.
        if (source.surface->Type() != abrSurface::kNotFound) {
            // An element-based surface's entries that name an element set stand for the set's
            // members, each with the entry's face.
            source.what =
                source.surface->IsElementBased() ? Source::kDsSurface : Source::kSurfaceEntries;
            return source;
        }
    }
    source.set = elements_->ElementSetByName(name);
    source.what = source.set != nullptr ? Source::kElementSet : Source::kNothing;
    return source;
}

std::int64_t LoadTargets::Count(int kind, const abrLoadItem& item, Warnings warnings) const {
    const Source source = Resolve(kind, item);
    switch (source.what) {
        case Source::kOwnId:
            return 1;
        case Source::kNodeSet:
            return source.set->Count();
        case Source::kElementSet:
            // An empty set counts 1 for the placeholder ForEach passes.
            return std::max<std::int64_t>(source.set->Count(), 1);
        case Source::kSurfaceEntries:
            return source.surface->FaceCount();
        case Source::kDsSurface: {
            // Entries for one element, a set of 3 and a missing set give 1 + 3 + 0 = 4. An empty
            // set named by an entry adds 0, with no placeholder.
            std::int64_t count = 0;
            for (const abrSurfaceFace& entry : source.surface->Faces()) {
                if (entry.setName.empty()) {
                    ++count;
                } else if (const abrElementSet* set = ElementSetOrWarn(entry.setName, warnings)) {
                    count += set->Count();
                }
            }
            return count;
        }
        case Source::kNothing:
            break;
    }
    return 0;
}

}  // namespace PelmorOrvia
