/*
 * Builds surfaces from keyword parameters and data lines and finds them again by name. Parameters
 * and faces go into the current surface; AddCurrent indexes and stores it, then starts a blank
 * one. The index holds positions in stored_, so the two must grow and be cleared together.
 */
#include "reader/interactions/abrSurfaceList.h"

#include <string_view>
#include <utility>

#include "reader/fields/FieldNumbers.h"
#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {

int abrSurfaceList::FaceNumber(const std::string& faceLabel, bool& negative) {
    negative = false;
    if (faceLabel.empty()) {
        return abrSurfaceFace::kNoFaceLabel;
    }
    int number = 0;
    // The label is not empty here, so substr(1) cannot throw; "S3" leaves "3".
    std::string_view digits = std::string_view(faceLabel).substr(1);
    if (ScanInt(digits, number)) {
        return number;
    }
    if (faceLabel == "SPOS") {
        return 2;
    }
    if (faceLabel == "SNEG") {
        negative = true;
        return 1;
    }
    return 0;
}

bool abrSurfaceList::AddParameter(int id, const std::string& text) {
    switch (id) {
        case PARAM_TYPE:
            current_.SetType(text == "NODE" ? abrSurface::kNodeBased : abrSurface::kElementBased);
            return true;
        case PARAM_NAME:
            current_.SetName(text);
            return true;
        case PARAM_TRIM:
            current_.SetTrim(text == "YES" ? abrSurface::kTrimYes : abrSurface::kTrimOther);
            return true;
        default:
            return false;
    }
}

void abrSurfaceList::AddFace(abrSurfaceFace face, const std::string& faceLabel) {
    bool negative = false;
    face.faceNumber = FaceNumber(faceLabel, negative);
    // The mark is set and never reset here, so one SNEG line marks the surface whatever labels
    // follow.
    if (negative) {
        current_.SetNegativeSide(1);
    }
    current_.AddFace(std::move(face));
}

void abrSurfaceList::AddElementFace(int label, const std::string& faceLabel) {
    // The 0 is a placeholder that AddFace replaces with the label's number.
    AddFace(abrSurfaceFace{label, 0, std::string()}, faceLabel);
}

void abrSurfaceList::AddElementSetFace(const std::string& setName, const std::string& faceLabel) {
    AddFace(abrSurfaceFace{abrSurfaceFace::kNamesSet, 0, setName}, faceLabel);
}

void abrSurfaceList::AddCurrent() {
    // Count() is read before the store, so it is the 0-based position this surface is about to
    // take. emplace leaves an existing entry alone, which keeps a repeated name on its first
    // surface.
    nameIndex_.emplace(current_.Name(), Count());
    StoreCurrent(abrSurface());
}

void abrSurfaceList::Clear() {
    ClearStored();
    nameIndex_.clear();
}

const abrSurface& abrSurfaceList::Find(const std::string& name) const {
    const auto found = nameIndex_.find(name);
    return found != nameIndex_.end() ? stored_[static_cast<std::size_t>(found->second)]
                                     : NotFound();
}

}  // namespace PelmorOrvia
