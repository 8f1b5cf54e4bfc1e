#pragma once

#include "check/solution/StepInfo.h"

namespace PelmorOrvia {
namespace ModelCheck {

// The step information of an Abaqus check. Abaqus keeps the loads and boundary conditions of
// earlier steps unless a step's "OPLOAD" (loads) or "OPBOUNDARY" (boundary conditions) option
// says it replaces them; ReadOpFlags reads both step attributes, an absent one reading false.
//
// HasEnforcedDisplacement is worked out on the first call and kept: never in an uncoupled
// heat-transfer analysis (the LBCs are not looked at); otherwise an applied LBC of the step that
// the solution kind's predicate (AbaqusAxisymmetricLbc or AbaqusStructuralLbc) accepts.
class AbaqusStepInfo : public StepInfo {
  public:
    AbaqusStepInfo(const AttAccessProxy<StepManager>& step, bool heatTransfer, bool axisymmetric);
    ~AbaqusStepInfo() override;

    bool HasEnforcedDisplacement() override;

    bool GetOpLoad() const { return opLoad; }
    bool GetOpBoundary() const { return opBoundary; }

  protected:
    // A getter's failure (a value that is no bool) passes out.
    void ReadOpFlags();

  private:
    bool opLoad = false;
    bool opBoundary = false;
};

}  // namespace ModelCheck
}  // namespace PelmorOrvia
