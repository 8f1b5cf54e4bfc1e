/*
 * Keeps an added face twice, so CurrentFace still answers after ClearFaces.
 */
#include "reader/interactions/abrSurface.h"

#include <utility>

namespace PelmorOrvia {

void abrSurface::AddFace(abrSurfaceFace face) {
    currentFace_ = std::move(face);
    faces_.push_back(currentFace_);
}

}  // namespace PelmorOrvia
