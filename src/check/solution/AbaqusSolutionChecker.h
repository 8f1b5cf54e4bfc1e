#pragma once

#include "check/solution/SolutionChecker.h"

namespace PelmorOrvia {

// The solution checker of an Abaqus check.
class AbaqusSolutionChecker : public SolutionChecker {
  public:
    using SolutionChecker::SolutionChecker;

    // False when some step of the active solution has the step attribute "Nonlinear Geometry"
    // (cached or in the host step's table) and it reads true; true otherwise, also without an
    // active solution. A value that cannot be read as a bool throws.
    bool NoStepHasNonlinearGeometry() const;
};

}  // namespace PelmorOrvia
