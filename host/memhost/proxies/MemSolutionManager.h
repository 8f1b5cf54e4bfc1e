/*
 * Offers creation of solutions and a choice of the active one over a single record. The choice is
 * stored in that record, not in the proxy, so it does not depend on the manager object staying
 * alive.
 */
#pragma once

#include <memory>

#include "caeapi/ISolutionManager.h"
#include "memhost/proxies/EntityProxy.h"

namespace Memhost {

// The solutions of a SIM and its active solution.
class MemSolutionManager final : public EntityProxy<Tarvik::Caeapi::ISolutionManager> {
  public:
    MemSolutionManager(std::shared_ptr<HostDb> db, Key sim)
        : EntityProxy(std::move(db), sim, "ISolutionManager") {}

    Tarvik::Caeapi::ISolution* GetActiveSolution() const override;
    Tarvik::Caeapi::ISolution* CreateSolution(const char* name, const char* solverName,
                                              const char* analysisType,
                                              const char* description) override;
    void SetActiveSolution(Tarvik::Caeapi::ISolution* solution) override;
};

}  // namespace Memhost
