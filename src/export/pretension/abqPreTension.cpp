/*
 * Writes one pre-tension section as deck text, preceded by the definition of its node when that
 * node was generated. wabFormat gets the node's coordinates from referencePosition, which averages
 * the face nodes found by collectFaceNodes or the two nodes of a beam, and takes a beam's normal
 * from elementDirection when the load gave none. The mesh is read through model, so the model must
 * still exist and the record's fields must be set when wabFormat runs.
 */
#include "export/pretension/abqPreTension.h"
#include "query/GlobalPosition.h"

#include <algorithm>
#include <cmath>

#include "catalog/ElementCatalog.h"
#include "export/deck/wabDeck.h"
#include "export/lbc/FaceNumber.h"
#include "export/names/EntityNames.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/GlobalElementIterator.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"

namespace PelmorOrvia {

namespace {

void writeTriple(wabDeck& deck, const double values[3]) {
    deck.writeReal(values[0]).writeText(",").writeReal(values[1]).writeText(",");
    deck.writeReal(values[2]).writeText("\n");
}

}  // namespace

abqPreTension::abqPreTension(FeModel* model) : model(model) {}

abqPreTension::~abqPreTension() = default;

void abqPreTension::referencePosition(double position[3]) {
    std::fill(position, position + 3, 0.0);
    NodeManager& nodes = model->GetNodeManager();
    std::vector<int> ids;
    if (kind == kForce3D) {
        std::vector<int> elements;
        std::vector<int> numbers;
        // The bound i + 1 keeps the loop from reading past the end if the last element id has no
        // face number.
        for (std::size_t i = 0; i + 1 < faces.size(); i += 2) {
            elements.push_back(faces[i]);
            numbers.push_back(faces[i + 1]);
        }
        collectFaceNodes(elements.data(), numbers.data(), static_cast<int>(elements.size()), ids);
    } else {
        ids = model->GetElemManager().Find(element).GetNodeIds();
        // Exactly two ids remain, which the factor 0.5 below relies on.
        ids.resize(2, 0);
    }
    // Without this return a bolt with no face nodes would divide by zero below.
    if (ids.empty()) {
        return;
    }
    for (int id : ids) {
        double xyz[3];
        globalNodePosition(nodes, id, xyz);
        for (int k = 0; k < 3; ++k) {
            position[k] += xyz[k];
        }
    }
    for (int k = 0; k < 3; ++k) {
        position[k] =
            kind == kForce3D ? position[k] / static_cast<double>(ids.size()) : position[k] * 0.5;
    }
}

int abqPreTension::wabFormat(wabDeck& deck) {
    // A picked node comes from the model's own mesh, so only a generated one is defined here.
    if (!userNode) {
        deck.writeText("**% Define pre-tension node\n");
        double position[3];
        referencePosition(position);
        deck.writeText("*NODE\n").writeInt(referenceNode).writeText(",");
        writeTriple(deck, position);
    }
    deck.writeText("**% Define pre-tension section\n");
    if (kind == kForce3D) {
        // The name is changed in a copy because writeBolt3D enters surfaceName in the book after
        // this call and compares later bolts with it.
        std::string name = surfaceName;
        makeDeckSafe(name);
        deck.writeText("*PRE-TENSION SECTION, SURFACE=").writeText(name.c_str());
    } else {
        deck.writeText("*PRE-TENSION SECTION, ELEMENT=").writeInt(element);
    }
    deck.writeText(", NODE=").writeInt(referenceNode).writeText("\n");
    double normal[3];
    if (hasLocalAxis) {
        // A short axis is filled up with zeros: (0, 1) is written as 0, 1, 0.
        for (std::size_t k = 0; k < 3; ++k) {
            normal[k] = k < localAxis.size() ? localAxis[k] : 0.0;
        }
        writeTriple(deck, normal);
    } else if (kind != kForce3D &&
               elementDirection(element, normal[0], normal[1], normal[2]) == 0) {
        writeTriple(deck, normal);
    }
    return 0;
}

int abqPreTension::elementDirection(int elementId, double& dx, double& dy, double& dz) {
    GlobalElementIterator found = model->GetElemManager().Find(elementId);
    if (found.NumNodes() != 2) {
        return 1;
    }
    const std::vector<int> ids = found.GetNodeIds();
    double first[3];
    double second[3];
    NodeManager& nodes = model->GetNodeManager();
    globalNodePosition(nodes, ids[0], first);
    globalNodePosition(nodes, ids[1], second);
    // For nodes at z = 10 and z = 4 the difference is (0,0,6) and the direction (0,0,1).
    const double d[3] = {first[0] - second[0], first[1] - second[1], first[2] - second[2]};
    const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    dx = d[0] / length;
    dy = d[1] / length;
    dz = d[2] / length;
    return 0;
}

void abqPreTension::collectFaceNodes(const int* elementIds, const int* faceNumbers, int count,
                                     std::vector<int>& nodeIds) {
    ElemManager& elements = model->GetElemManager();
    for (int i = 0; i < count; ++i) {
        GlobalElementIterator found = elements.Find(elementIds[i]);
        const std::string& type = found.GetElementType();
        // The host face the solver's label was made from (the labels of a wedge's side faces
        // and of SC6R faces are not the catalogue's own face numbers).
        const ElementFamily family = FamilyOfType(type);
        // abqFaceNumber only leads from host face to solver label, so the way back tries host
        // faces 1 to 6 and takes the first whose label matches.
        int hostFace = kNoFace;
        for (int h = 1; h <= 6 && hostFace == kNoFace; ++h) {
            if (abqFaceNumber(family, h, false) == faceNumbers[i]) {
                hostFace = h;
            }
        }
        int faceCount = 0;
        int faceNodes[8];
        abqHostFaceNodes(type.c_str(), found.GetNodeIds(), hostFace, faceCount, faceNodes);
        for (int k = 0; k < faceCount; ++k) {
            // Nodes of the first face are appended without a search. Two four-node faces with a
            // common edge give 4 + 2 = 6 nodes, so the shared ones weigh only once in the mean
            // position.
            if (i == 0 ||
                std::find(nodeIds.begin(), nodeIds.end(), faceNodes[k]) == nodeIds.end()) {
                nodeIds.push_back(faceNodes[k]);
            }
        }
    }
}

}  // namespace PelmorOrvia
