#pragma once

#include <string>
#include <utility>
#include <vector>

#include "pelmor_api/values/Table.h"
#include "pelmor_api/values/TargetSet.h"

namespace PelmorOrvia {

class ElemManager;
class FieldsManager;
class NodeManager;

// One sample of a field: the element and a second integer (the 0-based face index of a face
// sample, 0 for an element sample), the centroid of the nodes it was given and one value per
// dependent variable.
struct FieldSample {
    std::pair<int, int> target;
    double point[3] = {0.0, 0.0, 0.0};
    std::vector<double> values;
};

// The key that keeps the samples of one conversion apart: a pressure builder keys by (block
// position, 1); a key-less builder (AddSample) puts every sample into its first group.
using SampleKey = std::pair<int, int>;

// The samples that become one field.
struct SampleGroup {
    SampleKey key;
    std::vector<FieldSample> samples;
};

// The node ids of one face of a model element, in the face's order (catalog/HostFaceShapes.h):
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

// Turns samples at element faces or elements into host spatial fields (tables over x, y, z), over
// the model's managers (not owned). GetFaceNodes answers the nodes of a face
// (GetElementFaceNodes); elementFace is (element id, 0-based face index: the load's face number
// minus 1).
//
// Groups are kept in ascending key order, one per key, found by binary search. A field cannot
// hold two samples at one point, so SplitCoincidentSamples (run by BuildSpatialFields) sorts each
// group stably by exact x, y, z and moves every sample that coincides with the next one (all
// three coordinates within 2^-23) into a new group of the same key right after it: of k samples
// at one point the last stays and the first k - 1 go on, one to each later group. The group
// first built under a key thus keeps every sample but the moved ones.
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

    // A sample at the centroid of the nodes, in the group of the key (made where the key
    // belongs when there is none).
    void AddFaceSample(std::pair<int, int> target, const std::vector<int>& nodes, SampleKey key,
                       const std::vector<double>& values);
    // A sample of the key-less form: into the first group, made when there is none.
    void AddSample(std::pair<int, int> target, const std::vector<int>& nodes,
                   const std::vector<double>& values);
    // The mean of the node coordinates; entries of -1 add nothing but count. (0, 0, 0) for an
    // empty list. A node the model lacks throws the node manager's "Invalid node id".
    void Centroid(const std::vector<int>& nodes, double out[3]) const;
    void SplitCoincidentSamples();

    const std::vector<SampleGroup>& Groups() const { return groups_; }
    void ClearGroups() { groups_.clear(); }

  private:
    std::vector<SampleGroup> groups_;
    FieldsManager& fields_;
    ElemManager& elements_;
    NodeManager& nodes_;
};

// One variable per name, of the quantity at the same place (kind 0).
Table::Variables MakeFieldVariables(const std::vector<std::string>& names,
                                    const std::vector<int>& quantities);

// Turns the builder's groups into fields and empties the builder: one table per group after
// SplitCoincidentSamples, named baseName, then baseName(k) for the group at place k > 0, over x,
// y, z (lengths) with the dependent variables of the names and quantities, one row per sample,
// added to the fields manager in the context given (table type 0, no check) and then given type
// 19. For each field the group's key, an Element Faces target set of its samples' targets and the
// table are appended to the three lists. Nothing without groups. An empty base name, names and
// quantities of different counts, no names or a sample with another number of values break
// invariants; a table the manager does not make throws "Error building spatial fields.".
void BuildSpatialFields(SpatialFieldBuilder& builder, const std::string& baseName,
                        const std::vector<std::string>& names, const std::vector<int>& quantities,
                        int context, std::vector<TargetSet>& targetSets,
                        std::vector<SampleKey>& keys, std::vector<Table*>& tables);

}  // namespace PelmorOrvia
