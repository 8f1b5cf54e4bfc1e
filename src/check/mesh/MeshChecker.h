#pragma once

#include "check/driver/Checker.h"

namespace PelmorOrvia {

// Checks the finite-element mesh: that there is one, and that every collector has what its element
// kind needs. The check runs the Abaqus refinement.
class MeshChecker : public Checker {
  public:
    using Checker::Checker;

    int Run(int* warnings, int* errors) override;
};

}  // namespace PelmorOrvia
