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

// One row of families sharing a face count and a label order. An empty label list keeps the
// number; onlyReversed rows permute only under reversedWinding. The continuum shells' labels are
// the catalogue's (TurnedShellFace), which the importer reads back.
using F = ElementFamily;

struct FaceRow {
    std::vector<ElementFamily> families;
    int faceCount;
    bool onlyReversed;
    std::array<int, 6> labels;
};

const FaceRow kFaceRows[] = {
    {{F::kHexa8, F::kHexa20}, 6, false, {1, 2, 3, 4, 5, 6}},
    {{F::kWedge6, F::kWedge15}, 5, false, {1, 2, 3, 4, 5, 0}},
    {{F::kTetra4, F::kTetra10}, 4, false, {1, 2, 3, 4, 0, 0}},
    {{F::kContinuumShell8}, 6, false, {0, 0, 0, 0, 0, 0}},
    {{F::kContinuumShell6}, 5, false, {0, 0, 0, 0, 0, 0}},
    // A shell's host faces are its two sides and then its edges (the solver's S3 on).
    {{F::kShell8, F::kShell4}, 6, true, {3, 2, 1, 4, 5, 6}},
    {{F::kShell6, F::kShell3}, 5, true, {2, 1, 3, 4, 5, 0}},
    {{F::kAxisymmetric8, F::kAxisymmetric4}, 4, true, {3, 2, 1, 4, 0, 0}},
    {{F::kAxisymmetric6, F::kAxisymmetric3}, 3, true, {2, 1, 3, 0, 0, 0}},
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
    if (row == nullptr) {
        return faceNumber;
    }
    if (faceNumber > row->faceCount) {
        return kNoFace;
    }
    if (row->onlyReversed && !reversedWinding) {
        return faceNumber;
    }
    if (family == F::kContinuumShell6 || family == F::kContinuumShell8) {
        return TurnedShellFace(family, faceNumber);
    }
    return row->labels[static_cast<std::size_t>(faceNumber - 1)];
}

std::string shellSideLabel(char letter, int label) {
    const std::string name(1, letter);
    return label == 1 ? name + "POS" : label == 2 ? name + "NEG" : name + std::to_string(label);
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
