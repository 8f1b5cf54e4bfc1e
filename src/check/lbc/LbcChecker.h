#pragma once

#include "check/driver/Checker.h"

namespace PelmorOrvia {

// Checks the loads, constraints and simulation objects of the active solution and its steps. The
// check runs the Abaqus refinement.
class LbcChecker : public Checker {
  public:
    using Checker::Checker;

    int Run(int* warnings, int* errors) override;
};

}  // namespace PelmorOrvia
