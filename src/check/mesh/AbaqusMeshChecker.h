#pragma once

#include "check/mesh/MeshChecker.h"

namespace PelmorOrvia {

// The mesh checker of an Abaqus check.
class AbaqusMeshChecker : public MeshChecker {
  public:
    using MeshChecker::MeshChecker;
};

}  // namespace PelmorOrvia
