#include "export/lbc/FaceNumber.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "export/deck/wabDeck.h"
#include "pelmor_api/base/IntToString.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/services/HostServices.h"

namespace PelmorOrvia {

namespace {

// The faces of a family and, for the two-dimensional families the writer may write with their
// node order reversed (wabDeck::isTurned), the labels of the turned element's faces. Which face a
// label names on an element as the host holds it is the import's face-label table's
// (SolverFaceOfHostFace), never a table kept here.
using F = ElementFamily;

struct FaceRow {
    std::vector<ElementFamily> families;
    int faceCount;
    // Entry h - 1: the label of host face h on the turned element; empty: never turned.
    std::vector<int> turned;
};

const FaceRow kFaceRows[] = {
    {{F::kHexa8, F::kHexa20}, 6, {}},
    {{F::kWedge6, F::kWedge15}, 5, {}},
    {{F::kTetra4, F::kTetra10}, 4, {}},
    {{F::kContinuumShell8}, 6, {}},
    {{F::kContinuumShell6}, 5, {}},
    // A shell's host faces are its two sides and then its edges (the solver's S3 on); the writer
    // turns only axisymmetric elements.
    {{F::kShell8, F::kShell4}, 6, {}},
    {{F::kShell6, F::kShell3}, 5, {}},
    {{F::kAxisymmetric8, F::kAxisymmetric4}, 4, {3, 2, 1, 4}},
    {{F::kAxisymmetric6, F::kAxisymmetric3}, 3, {2, 1, 3}},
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

}  // namespace

int abqFaceNumber(ElementFamily family, int faceNumber, bool reversedWinding) {
    if (faceNumber < 1) {
        return kNoFace;
    }
    const FaceRow* row = RowOf(family);
    if (row != nullptr && faceNumber > row->faceCount) {
        return kNoFace;
    }
    if (row != nullptr && reversedWinding && !row->turned.empty()) {
        return row->turned[static_cast<std::size_t>(faceNumber - 1)];
    }
    const int label = SolverFaceOfHostFace(family, FaceLabelKind::kSide, faceNumber - 1);
    return label < 1 ? kNoFace : label;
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
