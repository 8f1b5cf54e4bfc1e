// The deck's *SURFACE definitions as regions of type "Region" named like the surfaces, which
// the contact, tie and coupling uploads find by name; node surfaces whose nodes are all tied to
// rigid bodies also carry the rigid body's reference node.

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "catalog/WriterSets.h"
#include "import/AbaqusImporter.h"
#include "import/SurfaceTargets.h"
#include "import/UploadOperation.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/sets/RegionManager.h"
#include "reader/listing/ImportListing.h"
#include "reader/listing/ListingMessage.h"

namespace PelmorOrvia {

void AbaqusImporter::CollectRigidBodyNodes() {
    for (const abrRigidBody& body : rigidBodies.Records()) {
        const abrNodeSet* set = nodes.NodeSetByName(body.tieNodeSet);
        if (set != nullptr) {
            const std::vector<int>& ids = set->Ids();
            collectedNodeIds.insert(collectedNodeIds.end(), ids.begin(), ids.end());
        }
    }
}

int AbaqusImporter::RigidBodyReferenceNode(int nodeId) const {
    for (const abrRigidBody& body : rigidBodies.Records()) {
        const abrNodeSet* set = nodes.NodeSetByName(body.tieNodeSet);
        if (set == nullptr || !set->Contains(nodeId)) {
            continue;
        }
        if (body.referenceKind == abrRigidBody::kNodeNumber) {
            return body.referenceNode;
        }
        const std::vector<int>& reference = nodes.NodeSetOrEmpty(body.referenceNodeSet).Ids();
        return reference.empty() ? -1 : reference.front();
    }
    return -1;
}

namespace {

// The index of the first rigid body whose tied set holds the node, or -1 (the body whose
// reference node RigidBodyReferenceNode gives).
int RigidBodyHolding(const AbaqusImporter& importer, int nodeId) {
    const std::vector<abrRigidBody>& bodies = importer.rigidBodies.Records();
    for (std::size_t b = 0; b < bodies.size(); ++b) {
        const abrNodeSet* set = importer.nodes.NodeSetByName(bodies[b].tieNodeSet);
        if (set != nullptr && set->Contains(nodeId)) {
            return static_cast<int>(b);
        }
    }
    return -1;
}

// The host holds a rigid body only as a rigid node surface: a body no such surface uses is
// named at its line.
void NameUnusedRigidBodies(AbaqusImporter& importer, const std::vector<bool>& used) {
    const std::vector<abrRigidBody>& bodies = importer.rigidBodies.Records();
    const DeckLineMap& lines = importer.fields.lineMap;
    for (std::size_t b = 0; b < bodies.size(); ++b) {
        if (used[b]) {
            continue;
        }
        importer.NameAt(
            Fate::kLeftOut, bodies[b].line,
            TranslatedMessage(
                "  ...WARNING : %s, line %s: *RIGID BODY left out: the host holds a "
                "rigid body only as a node surface whose nodes it ties, and no "
                "surface of the deck is one",
                {lines.File(bodies[b].line), std::to_string(lines.Line(bodies[b].line))}));
    }
}

// A node surface is rigid when every node it gives is tied to a rigid body.
bool AllCollected(const std::vector<int>& ids, const std::unordered_set<int>& collected) {
    return std::all_of(ids.begin(), ids.end(),
                       [&collected](int id) { return collected.count(id) > 0; });
}

}  // namespace

void WarnEntriesNotHeld(AbaqusImporter& importer, const abrSurface& surface,
                        SurfaceTargets& targets) {
    const bool faces = surface.IsElementBased();
    // The surface stays with the entries held: the fate names the elements or nodes left out.
    std::vector<int> lost;
    const auto held = [&importer, &lost, faces](int id) {
        const bool is = faces ? importer.ElementHeld(id) : importer.nodes.DefinesNode(id);
        if (!is) {
            lost.push_back(id);
        }
        return is;
    };
    const int removed = targets.KeepHeld(held);
    if (removed == 0) {
        return;
    }
    importer.LeaveOutMembersAtLine(
        surface.Line(), lost,
        "*SURFACE " + surface.Name() + ": " + std::to_string(removed) +
            (faces ? " of its entries left out: their elements are not imported "
                     "(an element type the import does not read, or nodes the "
                     "deck does not define)"
                   : " of its entries left out: the deck does not define their "
                     "nodes"));
}

int UploadSurfaces(AbaqusImporter& importer) {
    if (importer.rigidBodies.Count() > 0) {
        importer.CollectRigidBodyNodes();
    }
    const std::unordered_set<int> collected(importer.collectedNodeIds.begin(),
                                            importer.collectedNodeIds.end());
    RegionManager& regions = importer.model->GetRegionManager();
    std::vector<std::string>& taken = importer.uploadedSurfaceNames;
    taken.clear();
    std::vector<bool> usedBodies(importer.rigidBodies.Records().size(), false);
    int duplicates = 0;
    for (int n = 1; n <= importer.surfaces.Count(); ++n) {
        const abrSurface& surface = importer.surfaces.At(n);
        // A name defined again is judged by the reader (KeywordActions::DefinedAgain).
        const auto again = importer.definedAgain.find(surface.Line());
        if (again != importer.definedAgain.end()) {
            ++duplicates;
            importer.WarnAtLine(surface.Line(),
                                "*SURFACE " + surface.Name() + " left out: " + again->second);
            continue;
        }
        // The deck writer's own surface (the faces of a constraint's film, BC_<c>_Step<n>) is
        // written again by the writer for the film that names it: like the writer's sets
        // (WriterSets.h) it makes no region; its faces still reach the films that name it.
        if (surface.IsElementBased() && IsWriterSetName(surface.Name())) {
            WriteListingLine(importer.Listing(),
                             TranslatedMessage("     Note: surface %s is not made a region: the "
                                               "deck writer defines it again for what names it",
                                               surface.Name()));
            continue;
        }
        taken.push_back(surface.Name());
        Attributes attributes;
        attributes.SetInteger(RegionNames::kSurfaceDefType, surface.Type() - 1);
        attributes.SetInteger(RegionNames::kTrim, surface.Trim());
        if (surface.Type() == abrSurface::kNotFound) {
            importer.WarnAtLine(surface.Line(),
                                "*SURFACE " + surface.Name() + " is out of range while searching");
            continue;
        }
        SurfaceTargets targets;
        if (surface.IsElementBased()) {
            targets.AddElementEntries(importer, surface, nullptr);
        } else {
            targets.AddNodeEntries(importer, surface, nullptr);
        }
        WarnEntriesNotHeld(importer, surface, targets);
        if (targets.Empty()) {
            importer.WarnAtLine(surface.Line(), "*SURFACE " + surface.Name() +
                                                    " names no element or node the host "
                                                    "holds: it is not made");
            continue;
        }
        std::vector<TargetSet> targetSets;
        if (surface.IsElementBased()) {
            attributes.SetInteger(RegionNames::kElemFreeFace, targets.FreeFaces() ? 1 : 0);
            targetSets.push_back(targets.ElementTargets());
        } else {
            targetSets.push_back(targets.NodeTargets());
            if (AllCollected(targets.Ids(), collected)) {
                attributes.SetInteger(RegionNames::kType, 1);
                const int body = RigidBodyHolding(importer, targets.LastEntryId());
                if (body >= 0) {
                    usedBodies[static_cast<std::size_t>(body)] = true;
                }
                const int reference = importer.RigidBodyReferenceNode(targets.LastEntryId());
                if (reference > 0) {
                    targetSets.emplace_back(TargetSet::kNodes, std::vector<int>{reference});
                } else {
                    importer.WarnAtLine(surface.Line(), "the reference node of the rigid surface " +
                                                            surface.Name() + " cannot be found");
                }
            }
        }
        regions.Add(n, surface.Name(), RegionTypes::kRegion, attributes, targetSets);
    }
    if (duplicates > 0) {
        importer.Listing().WriteText("     Warning: total " + std::to_string(duplicates) +
                                     " surfaces with duplicated name have been skipped.\n");
    }
    NameUnusedRigidBodies(importer, usedBodies);
    return 0;
}

}  // namespace PelmorOrvia
