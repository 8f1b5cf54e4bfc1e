#pragma once

#include <memory>

#include "caeapi/ISolution.h"
#include "memhost/proxies/EntityProxy.h"

namespace Memhost {

// A solution of the store: its steps, load groups and tables. The name of its main table is its
// description.
class MemSolution final
    : public WithPropertyTable<WithName<EntityProxy<Tarvik::Caeapi::ISolution>>> {
  public:
    MemSolution(std::shared_ptr<HostDb> db, Key key)
        : WithPropertyTable(std::move(db), key, "ISolution") {}

    const char* GetSolverName() const override;
    const char* GetSolutionType() const override;
    const char* GetAnalysisType() const override;
    bool IsAxisymmetric() const override;
    bool HasOverlappingConstraints() const override;
    Tarvik::Caeapi::IPropertyTable* GetSolverParameterTable() const override;
    Tarvik::Caeapi::IStep* GetActiveStep() const override;
    int GetNumSteps() const override;
    Tarvik::Caeapi::IStep* GetStep(int index) const override;
    Tarvik::Caeapi::IStep* CreateStep(const char* type, const char* name) override;
    Tarvik::Caeapi::ILbcGroup* GetLbcGroup(int kind) const override;
    void Update() override;
};

}  // namespace Memhost
