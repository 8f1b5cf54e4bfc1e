#include "export/lbc/FaceNumber.h"

#include <array>
#include <cstddef>

#include "pelmor_api/base/IntToString.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/services/HostServices.h"

namespace PelmorOrvia {

namespace {

// One row of families sharing a face count and a label order. An empty label list keeps the
// number; onlyReversed rows permute only under reversedWinding.
struct FaceRow {
    std::array<int, 4> families;
    int faceCount;
    bool onlyReversed;
    std::array<int, 6> labels;
};

constexpr int kNone = -2;

constexpr FaceRow kFaceRows[] = {
    {{14, 15, kNone, kNone}, 6, false, {1, 2, 3, 4, 5, 6}},
    {{16, 17, kNone, kNone}, 5, false, {1, 2, 3, 4, 5, 0}},
    {{12, 13, kNone, kNone}, 4, false, {1, 2, 3, 4, 0, 0}},
    {{24, kNone, kNone, kNone}, 6, false, {1, 2, 3, 4, 5, 6}},
    {{23, kNone, kNone, kNone}, 5, false, {2, 1, 5, 4, 3, 0}},
    {{4, 5, 8, 9}, 4, true, {3, 2, 1, 4, 0, 0}},
    {{6, 7, 10, 11}, 3, true, {2, 1, 3, 0, 0, 0}},
};

const FaceRow* RowOf(int family) {
    for (const FaceRow& row : kFaceRows) {
        for (int member : row.families) {
            if (member == family) {
                return &row;
            }
        }
    }
    return nullptr;
}

}  // namespace

int abqFaceNumber(int family, int faceNumber, bool reversedWinding) {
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
    return row->labels[static_cast<std::size_t>(faceNumber - 1)];
}

void logNoFace(int elementId, int faceNumber) {
    GetAbaqusLogger()->Log(HostServices::Translate("      Element ") + IntToString(elementId) +
                           HostServices::Translate(" has no face ") + IntToString(faceNumber) +
                           HostServices::Translate("; the face is skipped.\n"));
}

}  // namespace PelmorOrvia
