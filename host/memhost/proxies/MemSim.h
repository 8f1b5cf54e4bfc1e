/*
 * Declares the entry point to one SIM record, from which callers reach the managers, create LBCs
 * and open results. The class adds no fields; what it changes goes into the record behind its key.
 */
#pragma once

#include <memory>

#include "caeapi/ISim.h"
#include "memhost/proxies/EntityProxy.h"

namespace Memhost {

// A SIM of the store: its solutions, LBCs and SIM-side managers. A result file opens when the
// session holds results under its path.
class MemSim final : public EntityProxy<Tarvik::Caeapi::ISim> {
  public:
    MemSim(std::shared_ptr<HostDb> db, Key key) : EntityProxy(std::move(db), key, "ISim") {}

    const char* GetFileName() const override;
    const char* GetAnalysisType() const override;
    bool SetSolverAndAnalysisType(const char* solverName, const char* analysisType) override;
    void Update() override;
    Tarvik::Caeapi::ISolutionManager* GetSolutionManager() const override;
    Tarvik::Caeapi::IMaterialManager* GetMaterialManager() const override;
    Tarvik::Caeapi::IRegionManager* GetRegionManager() const override;
    Tarvik::Caeapi::ISsmoManager* GetSsmoManager() const override;
    Tarvik::Caeapi::IPhysicalManager* GetPhysicalManager() const override;
    Tarvik::Caeapi::IDOFSetManager* GetDOFSetManager() const override;
    Tarvik::Caeapi::IFieldsManager* GetFieldsManager() const override;
    // Returns null with error 1 for a kind outside 0 to 4, a null path or a path without session
    // results; error is 0 on success.
    Tarvik::Caeapi::IResultAccess* OpenResultFile(int kind, const char* path,
                                                  int& error) const override;
    // The flags value has no effect on the LBC that is created.
    Tarvik::Caeapi::ILbc* CreateLbc(const char* name, const char* neutralName, int flags) override;
    bool IsLbcNameAvailable(const char* name, const char* neutralName) const override;
};

}  // namespace Memhost
