#include "export/lbc/FaceNumber.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "export/deck/wabDeck.h"
#include "pelmor_api/base/IntToString.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/services/HostServices.h"

namespace PelmorOrvia {

namespace {

// The number of faces of a family. Which face a label names on an element as the host holds it is
// the import's face-label table's (SolverFaceOfHostFace), never a table kept here.
using F = ElementFamily;

struct FaceRow {
    std::vector<ElementFamily> families;
    int faceCount;
};

const FaceRow kFaceRows[] = {
    {{F::kHexa8, F::kHexa20}, 6},
    {{F::kWedge6, F::kWedge15}, 5},
    {{F::kTetra4, F::kTetra10}, 4},
    {{F::kContinuumShell8}, 6},
    {{F::kContinuumShell6}, 5},
    // A shell's host faces are its two sides and then its edges (the solver's S3 on).
    {{F::kShell8, F::kShell4}, 6},
    {{F::kShell6, F::kShell3}, 5},
    {{F::kAxisymmetric8, F::kAxisymmetric4}, 4},
    {{F::kAxisymmetric6, F::kAxisymmetric3}, 3},
};

const FaceRow* RowOf(ElementFamily family) {
    for (const FaceRow& row : kFaceRows) {
        for (ElementFamily member : row.families) {
            if (member == family) {
                return &row;
            }
        }
    }
    return nullptr;
}

// The label of a face on an element the writer turned (ReversedWinding; only axisymmetric
// elements are turned): the edge of the written node order that holds the nodes of the edge the
// label names on the stored order. kNoFace when the family is never turned.
int TurnedLabel(ElementFamily family, int label) {
    if (!IsAxisymmetricFamily(family)) {
        return kNoFace;
    }
    const ShapeGeometry& shape = GeometryOf(ShapeOfFamily(family));
    const std::vector<int>& order = ReversedWinding(shape.nodeCount);
    if (order.empty() || label < 1 || static_cast<std::size_t>(label) > shape.edges.size()) {
        return kNoFace;
    }
    std::vector<int> stored = shape.edges[static_cast<std::size_t>(label - 1)];
    std::sort(stored.begin(), stored.end());
    for (std::size_t e = 0; e < shape.edges.size(); ++e) {
        std::vector<int> written;
        for (int place : shape.edges[e]) {
            written.push_back(order[static_cast<std::size_t>(place - 1)]);
        }
        std::sort(written.begin(), written.end());
        if (written == stored) {
            return static_cast<int>(e) + 1;
        }
    }
    return kNoFace;
}

}  // namespace

int abqFaceNumber(ElementFamily family, int faceNumber, bool reversedWinding) {
    if (faceNumber < 1) {
        return kNoFace;
    }
    const FaceRow* row = RowOf(family);
    if (row != nullptr && faceNumber > row->faceCount) {
        return kNoFace;
    }
    const int label = SolverFaceOfHostFace(family, FaceLabelKind::kSide, faceNumber - 1);
    if (label < 1) {
        return kNoFace;
    }
    if (reversedWinding && IsAxisymmetricFamily(family)) {
        return TurnedLabel(family, label);
    }
    return label;
}

std::string shellSideLabel(char letter, int label) {
    const std::string name(1, letter);
    return label == 2 ? name + "POS" : label == 1 ? name + "NEG" : name + std::to_string(label);
}

void logNoFace(wabDeck& deck, int elementId, int faceNumber) {
    GetAbaqusLogger()->Log(HostServices::Translate("      Element ") + IntToString(elementId) +
                           HostServices::Translate(" has no face ") + IntToString(faceNumber) +
                           HostServices::Translate("; the face is skipped.\n"));
    deck.skipItem("element face", IntToString(elementId) + " face " + IntToString(faceNumber),
                  "the element has no such face");
}

int deckFaceLabel(const wabDeck& deck, int elementId, ElementFamily family, int faceNumber) {
    return abqFaceNumber(family, faceNumber, deck.isTurned(elementId));
}

}  // namespace PelmorOrvia
