#pragma once

namespace Tarvik {
namespace Caeapi {

class IDOFSetManager;
class IFieldsManager;
class ILbc;
class IMaterialManager;
class IPhysicalManager;
class IRegionManager;
class IResultAccess;
class ISolutionManager;
class ISsmoManager;

// A simulation over a FEM: solutions, loads and the SIM-side entities. OpenResultFile takes a
// result kind 0-4 and sets error to 0 on success.
class ISim {
  public:
    virtual ~ISim() = default;

    virtual const char* GetFileName() const = 0;
    virtual const char* GetAnalysisType() const = 0;
    virtual bool SetSolverAndAnalysisType(const char* solverName, const char* analysisType) = 0;
    virtual void Update() = 0;
    virtual ISolutionManager* GetSolutionManager() const = 0;
    virtual IMaterialManager* GetMaterialManager() const = 0;
    virtual IRegionManager* GetRegionManager() const = 0;
    virtual ISsmoManager* GetSsmoManager() const = 0;
    virtual IPhysicalManager* GetPhysicalManager() const = 0;
    virtual IDOFSetManager* GetDOFSetManager() const = 0;
    virtual IFieldsManager* GetFieldsManager() const = 0;
    virtual IResultAccess* OpenResultFile(int kind, const char* path, int& error) const = 0;
    virtual ILbc* CreateLbc(const char* name, const char* neutralName, int flags) = 0;
    virtual bool IsLbcNameAvailable(const char* name, const char* neutralName) const = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
