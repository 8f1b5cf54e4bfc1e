/*
 * Picks the node ids of one element face by looking the element's type name up in the face tables.
 * The id list is trimmed first, because its length helps choose the family row. That row then
 * supplies the face count and the positions to take from the list.
 */
#include "import/loads/SpatialFieldBuilder.h"

#include <algorithm>
#include <any>
#include <string>

#include "import/loads/ElementFaceTable.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/GlobalElementIterator.h"

namespace PelmorOrvia {

namespace {

const char* const kInvalidFace = "SpatialFieldBuilder: Invalid face specified for element type.";

const ElementFamilyRow& FamilyOfElement(const std::string& type, int nodeCount) {
    const ElementNameRow* name = FindElementName(type);
    if (name == nullptr) {
        throw Exception("SpatialFieldBuilder: Unrecognized element name specified.",
                        std::any(type));
    }
    // One type name can stand for two families, and the trimmed node count decides between them.
    const std::string family =
        name->alternativeNodeCount == nodeCount ? name->alternativeFamily : name->family;
    const ElementFamilyRow* row = FindElementFamily(family);
    if (row == nullptr) {
        throw Exception("SpatialFieldBuilder: Unrecognized element family specified.",
                        std::any(family));
    }
    return *row;
}

}  // namespace

void GetElementFaceNodes(ElemManager& elements, int elementId, int faceIndex,
                         std::vector<int>& nodes) {
    const GlobalElementIterator element = elements.Find(elementId);
    element.GetNodeIds(nodes);
    // Without a 0 in the list, find answers end() and nothing is erased.
    nodes.erase(std::find(nodes.begin(), nodes.end(), 0), nodes.end());
    const ElementFamilyRow& family =
        FamilyOfElement(element.GetElementType(), static_cast<int>(nodes.size()));
    if (faceIndex > family.faceCount) {
        throw Exception(kInvalidFace);
    }
    if (family.faceCount <= 1) {
        return;
    }
    // With 6 faces, index 7 fails the earlier test, while 6 and -1 are refused here.
    if (faceIndex < 0 || faceIndex == family.faceCount) {
        throw Exception(kInvalidFace);
    }
    // The argument is both source and result, so the ids are copied before it is cleared.
    const std::vector<int> elementNodes = nodes;
    nodes.clear();
    // Positions lie face after face: with perFace 4, face 2 covers entries 8 to 11.
    const auto first = family.positions.begin() + faceIndex * family.perFace;
    for (auto position = first; position != first + family.perFace && *position != -1; ++position) {
        // A node list shorter than its family (a wedge counted as a brick) has no such node.
        if (*position < static_cast<int>(elementNodes.size())) {
            nodes.push_back(elementNodes[static_cast<std::size_t>(*position)]);
        }
    }
}

}  // namespace PelmorOrvia
