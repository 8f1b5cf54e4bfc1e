#pragma once

#include <string>

#include "check/solution/SolutionChecker.h"

namespace PelmorOrvia {

// The solution checker of an Abaqus check. Made, it builds an AbaqusSolutionInfo over the active
// solution (the steps as they are then) and owns it. Run:
//
//   1. overlapping constraints;
//   2. steps not defined (every solution without steps is reported): nothing more;
//   3. CheckStepLoads once, which walks the whole step list (below);
//   4. each step with a pre-load: the results-file and the temperature pre-load rules.
//
// CheckStepLoads follows the steps in order as Abaqus does: a step keeps the loads, constraints
// and enforced displacements of the steps before it unless its "OPLOAD" (loads) or "OPBOUNDARY"
// (constraints and enforced displacements) option replaces them. A step that inherits both and
// sets neither option is complete. Otherwise loads are present when carried, of its own (or not
// asked of its kind), or given by an enforced displacement carried or of its own; constraints
// when carried or of its own. A step lacking either gets a WARNING. When no step was complete,
// the closing line "There are loads and/or constraints missing ..." follows, an ERROR when some
// step lacked constraints, else a WARNING (also for an empty list). The utilities' loads-found
// and constraints-found flags are left as they are.
//
// A temperature load is the neutral name "tempLoad".
class AbaqusSolutionChecker : public SolutionChecker {
  public:
    AbaqusSolutionChecker(FeModel& model, int flags, int mode, CheckerUtils* utilities);
    ~AbaqusSolutionChecker() override;

    int Run(int* warnings, int* errors) override;
    int CheckStepLoads(Solution& solution, const Step& step, int* warnings, int* errors) override;
    bool IsTemperatureLoad(const Lbc& lbc) const override;
    // ".fil".
    std::string PreLoadResultsExtension() const override;

    // False when some step of the active solution has the step attribute "Nonlinear Geometry"
    // (cached or in the host step's table) and it reads true; true otherwise, also without an
    // active solution. A value that cannot be read as a bool throws.
    bool NoStepHasNonlinearGeometry() const;
};

}  // namespace PelmorOrvia
