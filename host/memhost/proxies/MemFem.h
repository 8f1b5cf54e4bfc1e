#pragma once

#include <memory>

#include "caeapi/IFem.h"
#include "memhost/proxies/EntityProxy.h"

namespace Memhost {

// A FEM of the store. Every manager it hands out is a view of the FEM's own lists; the read and
// the editable managers are the same views.
class MemFem final : public EntityProxy<Tarvik::Caeapi::IFem> {
  public:
    MemFem(std::shared_ptr<HostDb> db, Key key) : EntityProxy(std::move(db), key, "IFem") {}

    bool IsUpdatePending() const override;
    bool HasLabelConflict() const override;
    // The unit kind the FEM was created with; a FEM the host made itself has the host's own
    // family (2 when the services answer English units, else 1).
    int GetUnitKind() const override;
    const char* GetFileName() const override;
    const char* GetAnalysisType() const override;
    Tarvik::Caeapi::IMeshManager* GetMeshManager(int refCsOption) const override;
    Tarvik::Caeapi::IPhysicalManager* GetPhysicalManager() const override;
    Tarvik::Caeapi::IMaterialManager* GetMaterialManager() const override;
    Tarvik::Caeapi::ISectionManager* GetSectionManager() const override;
    Tarvik::Caeapi::ISsmoManager* GetSsmoManager() const override;
    Tarvik::Caeapi::ICsysManager* GetCsysManager() const override;
    Tarvik::Caeapi::IGroupManager* GetGroupManager() const override;
    Tarvik::Caeapi::IFieldsManager* GetFieldsManager() const override;
    Tarvik::Caeapi::IMeshManager* GetEditableMeshManager() override;
    Tarvik::Caeapi::IPhysicalManager* GetEditablePhysicalManager() override;
    Tarvik::Caeapi::IMaterialManager* GetEditableMaterialManager() override;
    Tarvik::Caeapi::ISectionManager* GetEditableSectionManager() override;
    Tarvik::Caeapi::ISsmoManager* GetEditableSsmoManager() override;
    Tarvik::Caeapi::ICsysManager* GetEditableCsysManager() override;
    Tarvik::Caeapi::IGroupManager* GetEditableGroupManager() override;
    void Update() override;
    void NotifyMeshesCreated() override;
    int GetNumSuperElements() const override;
    Tarvik::Caeapi::ISuperElement* GetSuperElement(int index) const override;
};

}  // namespace Memhost
