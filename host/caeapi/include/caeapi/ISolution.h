#pragma once

namespace Tarvik {
namespace Caeapi {

class ILbcGroup;
class IPropertyTable;
class IStep;

// A solution: its steps, its load groups (one per LbcGroupKind, see ILbcGroup.h) and
// its property tables. The name of its property table is its description.
class ISolution {
  public:
    virtual ~ISolution() = default;

    virtual const char* GetName() const = 0;
    virtual const char* GetSolverName() const = 0;
    virtual const char* GetSolutionType() const = 0;
    virtual const char* GetAnalysisType() const = 0;
    virtual bool IsAxisymmetric() const = 0;
    virtual bool HasOverlappingConstraints() const = 0;
    virtual IPropertyTable* GetPropertyTable() const = 0;
    virtual IPropertyTable* GetSolverParameterTable() const = 0;
    virtual IStep* GetActiveStep() const = 0;
    virtual int GetNumSteps() const = 0;
    virtual IStep* GetStep(int index) const = 0;
    virtual IStep* CreateStep(const char* type, const char* name) = 0;
    virtual ILbcGroup* GetLbcGroup(int kind) const = 0;
    virtual void Update() = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
