#pragma once

namespace Tarvik {
namespace Caeapi {

class ICsysManager;
class IFieldsManager;
class IGroupManager;
class IMaterialManager;
class IMeshManager;
class IPhysicalManager;
class ISectionManager;
class ISsmoManager;
class ISuperElement;

// A finite-element model: the mesh and the FEM-side entities. Every manager answered may be null.
class IFem {
  public:
    virtual ~IFem() = default;

    virtual bool IsUpdatePending() const = 0;
    virtual bool HasLabelConflict() const = 0;
    // The units the FEM's numbers are in, as it was created with them (IMaster::CreateFemAndSim):
    // 0 none (the numbers as an imported deck gave them, in no unit system the host knows),
    // 1 metric, 2 English (the host's own system of that family).
    virtual int GetUnitKind() const = 0;
    virtual const char* GetFileName() const = 0;
    virtual const char* GetAnalysisType() const = 0;
    virtual IMeshManager* GetMeshManager(int refCsOption) const = 0;
    virtual IPhysicalManager* GetPhysicalManager() const = 0;
    virtual IMaterialManager* GetMaterialManager() const = 0;
    virtual ISectionManager* GetSectionManager() const = 0;
    virtual ISsmoManager* GetSsmoManager() const = 0;
    virtual ICsysManager* GetCsysManager() const = 0;
    virtual IGroupManager* GetGroupManager() const = 0;
    virtual IFieldsManager* GetFieldsManager() const = 0;
    virtual IMeshManager* GetEditableMeshManager() = 0;
    virtual IPhysicalManager* GetEditablePhysicalManager() = 0;
    virtual IMaterialManager* GetEditableMaterialManager() = 0;
    virtual ISectionManager* GetEditableSectionManager() = 0;
    virtual ISsmoManager* GetEditableSsmoManager() = 0;
    virtual ICsysManager* GetEditableCsysManager() = 0;
    virtual IGroupManager* GetEditableGroupManager() = 0;
    virtual void Update() = 0;
    virtual void NotifyMeshesCreated() = 0;
    virtual int GetNumSuperElements() const = 0;
    virtual ISuperElement* GetSuperElement(int index) const = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
