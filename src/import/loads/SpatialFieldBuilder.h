#pragma once

#include <utility>
#include <vector>

namespace PelmorOrvia {

class ElemManager;
class FieldsManager;
class NodeManager;

// The node ids of one face of a model element, in the face's order (ElementFaceTable.h):
//  1. the element's node ids, cut at the first 0 (its node count is what remains);
//  2. its collector's solver type name gives the name row (exact, case-sensitive), whose
//     alternative family applies when its node count equals the element's;
//  3. a face index above the family's face count is refused; a family of at most one face
//     (beams, masses, shells) answers the whole element; otherwise the index must lie in
//     0 .. faces - 1 and the face's positions, up to the first -1, pick the node ids.
// Failures (Exception): "SpatialFieldBuilder: Unrecognized element name specified." (the type
// name as argument), "SpatialFieldBuilder: Unrecognized element family specified." (the family
// name), "SpatialFieldBuilder: Invalid face specified for element type." (no argument). An
// element id the manager lacks throws the manager's exception: callers pass model elements.
void GetElementFaceNodes(ElemManager& elements, int elementId, int faceIndex,
                         std::vector<int>& nodes);

// Turns samples at element faces into host spatial fields, over the model's managers (not
// owned). GetFaceNodes answers the nodes of a face (GetElementFaceNodes); elementFace is
// (element id, 0-based face index: the load's face number minus 1).
class SpatialFieldBuilder {
  public:
    SpatialFieldBuilder(FieldsManager& fields, ElemManager& elements, NodeManager& nodes)
        : fields_(fields), elements_(elements), nodes_(nodes) {}

    void GetFaceNodes(std::pair<int, int> elementFace, std::vector<int>& nodes) const {
        GetElementFaceNodes(elements_, elementFace.first, elementFace.second, nodes);
    }

    FieldsManager& Fields() const { return fields_; }
    ElemManager& Elements() const { return elements_; }
    NodeManager& Nodes() const { return nodes_; }

  private:
    FieldsManager& fields_;
    ElemManager& elements_;
    NodeManager& nodes_;
};

}  // namespace PelmorOrvia
