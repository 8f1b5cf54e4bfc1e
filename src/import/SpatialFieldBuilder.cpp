/*
 * Turns values at element faces or elements into host tables over x, y, z. Callers get a face's
 * nodes from GetElementFaceNodes, hand them with the values to AddFaceSample or AddSample, which
 * reduce them to a centroid, and finish with BuildSpatialFields. That call splits samples at one
 * point into further groups, makes a table of each group and empties the builder. The sample
 * groups are the shared state, and their ascending key order must hold for the binary search in
 * AddFaceSample.
 */
#include "import/SpatialFieldBuilder.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <cstddef>
#include <string>

#include "catalog/HostFaceShapes.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/errors/Need.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/GlobalElementIterator.h"
#include "pelmor_api/mesh/NodeIterator.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/values/FieldsManager.h"

namespace PelmorOrvia {

namespace {

// The host's table type of a spatial field.
constexpr int kSpatialTableType = 19;

const char* const kInvalidFace = "SpatialFieldBuilder: Invalid face specified for element type.";

const HostShapeFaces& FacesOfElement(const std::string& type, int nodeCount) {
    const HostFaceShape* name = HostFaceShapeOf(type);
    if (name == nullptr) {
        throw Exception("SpatialFieldBuilder: Unrecognized element name specified.",
                        std::any(type));
    }
    // One type name can stand for two shapes, told apart by node count alone, so the count must be
    // taken after the padding zeros are cut.
    const std::string shape =
        name->alternativeNodeCount == nodeCount ? name->alternativeShape : name->shape;
    const HostShapeFaces* row = FacesOfHostShape(shape);
    if (row == nullptr) {
        throw Exception("SpatialFieldBuilder: Unrecognized element family specified.",
                        std::any(shape));
    }
    return *row;
}

}  // namespace

void GetElementFaceNodes(ElemManager& elements, int elementId, int faceIndex,
                         std::vector<int>& nodes) {
    const GlobalElementIterator element = elements.Find(elementId);
    element.GetNodeIds(nodes);
    // Without a 0 in the list, find answers end() and the erase removes nothing.
    nodes.erase(std::find(nodes.begin(), nodes.end(), 0), nodes.end());
    const HostShapeFaces& family =
        FacesOfElement(element.GetElementType(), static_cast<int>(nodes.size()));
    // With six faces, 7 stops here, 6 and -1 stop at the second test, and 0 to 5 go on. The split
    // lets a family of one face accept index 1 as well as 0.
    if (faceIndex > family.faceCount) {
        throw Exception(kInvalidFace);
    }
    if (family.faceCount <= 1) {
        return;
    }
    if (faceIndex < 0 || faceIndex == family.faceCount) {
        throw Exception(kInvalidFace);
    }
    const std::vector<int> elementNodes = nodes;
    nodes.clear();
    // Each face takes perFace slots of the flat position list: with four slots, face 2 starts at
    // slot 8. A face with fewer nodes ends at its -1.
    const auto first = family.positions.begin() + faceIndex * family.perFace;
    for (auto position = first; position != first + family.perFace && *position != -1; ++position) {
        // A node list shorter than its family (a wedge counted as a brick) has no such node.
        if (*position < static_cast<int>(elementNodes.size())) {
            nodes.push_back(elementNodes[static_cast<std::size_t>(*position)]);
        }
    }
}

namespace {

bool Coincide(const FieldSample& a, const FieldSample& b) {
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(a.point[i] - b.point[i]) > kTolerance) {
            return false;
        }
    }
    return true;
}

// The order is exact because a comparison with a tolerance is not transitive, which the sort
// requires; closeness is left to Coincide.
bool PointLess(const FieldSample& a, const FieldSample& b) {
    return std::lexicographical_compare(a.point, a.point + 3, b.point, b.point + 3);
}

bool KeyLess(const SampleGroup& group, const SampleKey& key) {
    return group.key < key;
}

}  // namespace

void SpatialFieldBuilder::Centroid(const std::vector<int>& nodes, double out[3]) const {
    out[0] = out[1] = out[2] = 0.0;
    if (nodes.empty()) {
        return;
    }
    for (int id : nodes) {
        if (id == -1) {
            continue;
        }
        double coordinates[3];
        nodes_.Find(id).GetCoordinates(coordinates);
        for (int i = 0; i < 3; ++i) {
            out[i] += coordinates[i];
        }
    }
    for (int i = 0; i < 3; ++i) {
        // The divisor counts the -1 entries too: nodes at x = 0 and x = 3 with one -1 give 1, not
        // 1.5.
        out[i] /= static_cast<double>(nodes.size());
    }
}

void SpatialFieldBuilder::AddFaceSample(std::pair<int, int> target, const std::vector<int>& nodes,
                                        SampleKey key, const std::vector<double>& values) {
    FieldSample sample{target, {}, values};
    Centroid(nodes, sample.point);
    // The search answers the first group not below the key, which is also where a new group must
    // go to keep the order. When a split has left several groups of one key, the sample joins the
    // first.
    auto place = std::lower_bound(groups_.begin(), groups_.end(), key, KeyLess);
    if (place == groups_.end() || place->key != key) {
        place = groups_.insert(place, SampleGroup{key, {}});
    }
    place->samples.push_back(std::move(sample));
}

void SpatialFieldBuilder::AddSample(std::pair<int, int> target, const std::vector<int>& nodes,
                                    const std::vector<double>& values) {
    FieldSample sample{target, {}, values};
    Centroid(nodes, sample.point);
    // The group made here has key (0, 0). If groups exist, the sample joins the first whatever its
    // key, so the two ways of adding are not meant to be mixed in one builder.
    if (groups_.empty()) {
        groups_.push_back(SampleGroup{});
    }
    groups_.front().samples.push_back(std::move(sample));
}

void SpatialFieldBuilder::SplitCoincidentSamples() {
    // The size is read anew each round, so a group inserted below is visited next and split again.
    // Samples A, B, C at one point, added in that order, end as three groups holding C, B and A.
    // The last sample of a group is always kept, so each moved group is smaller and the loop ends.
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        std::vector<FieldSample>& samples = groups_[g].samples;
        std::stable_sort(samples.begin(), samples.end(), PointLess);
        std::vector<FieldSample> kept;
        std::vector<FieldSample> moved;
        kept.reserve(samples.size());
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const bool coincidesWithNext =
                i + 1 < samples.size() && Coincide(samples[i], samples[i + 1]);
            (coincidesWithNext ? moved : kept).push_back(std::move(samples[i]));
        }
        samples = std::move(kept);
        if (!moved.empty()) {
            const SampleKey key = groups_[g].key;
            // Placing the new group right after its source keeps the keys ascending. The insert
            // may relocate the groups, so the samples reference must not be used after it.
            groups_.insert(groups_.begin() + static_cast<std::ptrdiff_t>(g) + 1,
                           SampleGroup{key, std::move(moved)});
        }
    }
}

Table::Variables MakeFieldVariables(const std::vector<std::string>& names,
                                    const std::vector<int>& quantities) {
    Pelmor::CheckInvariant(names.size() == quantities.size(), "one quantity per variable name");
    Table::Variables variables;
    for (std::size_t i = 0; i < names.size(); ++i) {
        variables.emplace_back(names[i], quantities[i], 0);
    }
    return variables;
}

void BuildSpatialFields(SpatialFieldBuilder& builder, const std::string& baseName,
                        const std::vector<std::string>& names, const std::vector<int>& quantities,
                        int context, std::vector<TargetSet>& targetSets,
                        std::vector<SampleKey>& keys, std::vector<Table*>& tables) {
    Pelmor::CheckInvariant(!baseName.empty(), "a spatial field has a base name");
    Pelmor::CheckInvariant(names.size() == quantities.size(), "one quantity per variable name");
    Pelmor::CheckInvariant(!names.empty(), "a spatial field has dependent variables");
    if (builder.Groups().empty()) {
        return;
    }
    // Splitting must come before the naming loop, because it adds groups and so shifts their
    // places.
    builder.SplitCoincidentSamples();
    const Table::Variables independent =
        MakeFieldVariables({"x", "y", "z"}, {kLengthQuantity, kLengthQuantity, kLengthQuantity});
    const Table::Variables dependent = MakeFieldVariables(names, quantities);
    const std::vector<SampleGroup>& groups = builder.Groups();
    for (std::size_t k = 0; k < groups.size(); ++k) {
        // The number counts places over all keys: if the first key has split in two, the second
        // key's field is baseName(2).
        const std::string name = k == 0 ? baseName : baseName + "(" + std::to_string(k) + ")";
        std::vector<TargetSet::Item> targets;
        Table::Rows independentRows;
        Table::Rows dependentRows;
        for (const FieldSample& sample : groups[k].samples) {
            Pelmor::CheckInvariant(sample.values.size() == names.size(),
                                   "a sample holds one value per dependent variable");
            // Target and rows are appended together, so the target at place i belongs to row i of
            // the table.
            targets.push_back(sample.target);
            independentRows.emplace_back(sample.point, sample.point + 3);
            dependentRows.push_back(sample.values);
        }
        Table* table = builder.Fields().AddField(name, independent, dependent, independentRows,
                                                 dependentRows, context, 0, false);
        Need(table, "Error building spatial fields.");
        table->SetType(kSpatialTableType);
        // The three lists grow only once the table exists, so they gain equally many entries even
        // when a later group throws; entries of earlier groups then stay.
        keys.push_back(groups[k].key);
        targetSets.emplace_back(TargetSet::kElementFaces, targets);
        tables.push_back(table);
    }
    // Reached only when every table was made; after an exception the builder still holds its
    // groups, already split.
    builder.ClearGroups();
}

}  // namespace PelmorOrvia
