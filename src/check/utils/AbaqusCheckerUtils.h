#pragma once

#include <string>

#include "check/utils/CheckerUtils.h"

namespace PelmorOrvia {

// The checker utilities of an Abaqus check, the only kind the check makes. Solutions are always
// static. Step requirements by step type (exact; 2 = in each step, 0 = none):
//
//   step type                                   | loads | constraints
//   "General Analysis Step"                     | 2     | 2
//   "Eigenvalue Buckling Step"                  | 2     | 2
//   "Steady State"                              | 2     | 2
//   "Linear Perturbation Static Analysis Step"  | 2     | 0
//   "Natural Frequency Extraction Step"         | 0     | 2
//   any other text, the empty one included      | 0     | 0
//
// Initialize first looks at the solution's own LBCs, for the enforced-displacement flag only
// (an applied one sets it and ends the pass), then scans the steps as the base does.
class AbaqusCheckerUtils : public CheckerUtils {
  public:
    void Initialize(FeModel& model) override;
    bool IsStaticSolution(const std::string& description) const override;
    bool IsDynamicSolution(const std::string& description) const override;
    bool IsOtherSolutionKind(const std::string& description) const override;
    void GetStepRequirements(const std::string& description, const std::string& stepType,
                             int& loadLevel, int& constraintLevel) const override;
    // False for a type containing "Continuum Shell", else the base test.
    bool IsSolidCollector(const std::string& type) const override;
    // Equals "Abaqus1DBoltPreLoadForce".
    bool IsBoltPreLoadForce(const std::string& neutralName) const override;

    // Contains "Continuum Shell".
    static bool IsContinuumShell(const std::string& type);
};

}  // namespace PelmorOrvia
