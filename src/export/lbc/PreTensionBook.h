#pragma once

#include <string>
#include <vector>

namespace PelmorOrvia {

// What the bolt pre-tensions of one history write share across steps and bolt kinds: the bolt
// counter (a generated reference node is the model's largest node id plus the counter; it grows
// by one after every pre-tension record, written or skipped), the reference nodes used by any
// bolt, the surface names used by three-dimensional bolts and the beam elements used by
// one-dimensional bolts. A record whose node or section clashes with these is skipped.
//
// The book also keeps the node of every section written, by surface name and by beam element,
// so that the bolt loads of the steps go on the very nodes of the sections: the loads writer
// asks SectionNodeOfSurface / SectionNodeOfBeam, and numbers a node no section has through the
// same counter (NewReferenceNode), so one count numbers every generated bolt node of an export.
struct PreTensionBook {
    int boltCounter = 1;
    std::vector<int> usedReferenceNodes;
    std::vector<std::string> usedSurfaceNames;
    std::vector<int> usedBeamElements;
    // The section node of usedSurfaceNames / usedBeamElements, at the same position.
    std::vector<int> surfaceNodes;
    std::vector<int> beamNodes;

    // The reference node of the section written for the surface or beam element; 0 when none.
    int SectionNodeOfSurface(const std::string& surfaceName) const;
    int SectionNodeOfBeam(int elementId) const;
    // A node no section has: the largest node id plus the counter, which then grows.
    int NewReferenceNode(int maxNodeId);
};
// The deck holds the book of its export (wabDeck::book<PreTensionBook>). The history writer
// starts it afresh before it writes the pre-tension sections; the bolt loads of the steps read it
// afterwards.

}  // namespace PelmorOrvia
