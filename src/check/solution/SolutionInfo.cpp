/*
 * Stores the solution pointer without dereferencing it, so construction accepts null and
 * IsAxisymmetric tests for it before asking.
 */
#include "check/solution/SolutionInfo.h"

#include "pelmor_api/solution/Solution.h"

namespace PelmorOrvia {
namespace ModelCheck {

SolutionInfo::SolutionInfo(Solution* solution) : solution(solution) {}

SolutionInfo::~SolutionInfo() = default;

bool SolutionInfo::IsAxisymmetric() const {
    return solution != nullptr && solution->IsAxisymmetric();
}

}  // namespace ModelCheck
}  // namespace PelmorOrvia
