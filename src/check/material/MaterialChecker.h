#pragma once

#include "check/driver/Checker.h"

namespace PelmorOrvia {

// Checks the materials in use: elastic, thermal and density data by analysis type. The check runs
// the Abaqus refinement.
class MaterialChecker : public Checker {
  public:
    using Checker::Checker;

    int Run(int* warnings, int* errors) override;
};

}  // namespace PelmorOrvia
