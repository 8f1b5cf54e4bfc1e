#pragma once

#include "check/driver/Checker.h"

namespace PelmorOrvia {

// Checks the solution and its steps: constraints, steps, loads and pre-load settings. The check
// runs the Abaqus refinement.
class SolutionChecker : public Checker {
  public:
    using Checker::Checker;

    int Run(int* warnings, int* errors) override;
};

}  // namespace PelmorOrvia
