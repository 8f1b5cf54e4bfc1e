/*
 * Answers questions about a FEM from the flags, numbers and texts of its record, and gives access
 * to its managers and superelements. A plain query reads a named slot and passes the value through
 * Answer with the operation's name, while the calls that change the record ask Proceed first.
 * Managers come from Sub, so a read getter and its editable twin name the same manager class and
 * differ in the operation name they pass. MemFem declares no fields of its own; the state lives in
 * the record.
 */
#include "memhost/proxies/MemFem.h"

#include "memhost/proxies/MemCsysManager.h"
#include "memhost/proxies/MemFieldsManager.h"
#include "memhost/proxies/MemGroupManager.h"
#include "memhost/proxies/MemMaterialManager.h"
#include "memhost/proxies/MemMeshManager.h"
#include "memhost/proxies/MemPhysicalManager.h"
#include "memhost/proxies/MemSectionManager.h"
#include "memhost/proxies/MemSsmoManager.h"
#include "memhost/proxies/MemSuperElement.h"

namespace Memhost {

bool MemFem::IsUpdatePending() const {
    return Answer("IsUpdatePending", Record().Flag("updatePending"));
}

bool MemFem::HasLabelConflict() const {
    return Answer("HasLabelConflict", Record().Flag("labelConflict"));
}

int MemFem::GetUnitKind() const {
    // The fallback is worked out from the services on every call and is not written back. A FEM
    // without a stored unitKind therefore follows the current setting, while a stored 1 still
    // reads 1 when englishUnits is true.
    const int own = Db().Services().englishUnits ? 2 : 1;
    return Answer("GetUnitKind", Record().Int("unitKind", own));
}

const char* MemFem::GetFileName() const {
    return Answer("GetFileName", Record().Text("fileName"));
}

const char* MemFem::GetAnalysisType() const {
    return Answer("GetAnalysisType", Record().Text("analysisType"));
}

Tarvik::Caeapi::IMeshManager* MemFem::GetMeshManager(int refCsOption) const {
    return Sub<MemMeshManager>("GetMeshManager", refCsOption);
}

Tarvik::Caeapi::IPhysicalManager* MemFem::GetPhysicalManager() const {
    return Sub<MemPhysicalManager>("GetPhysicalManager");
}

Tarvik::Caeapi::IMaterialManager* MemFem::GetMaterialManager() const {
    return Sub<MemMaterialManager>("GetMaterialManager");
}

Tarvik::Caeapi::ISectionManager* MemFem::GetSectionManager() const {
    return Sub<MemSectionManager>("GetSectionManager");
}

Tarvik::Caeapi::ISsmoManager* MemFem::GetSsmoManager() const {
    return Sub<MemSsmoManager>("GetSsmoManager");
}

Tarvik::Caeapi::ICsysManager* MemFem::GetCsysManager() const {
    return Sub<MemCsysManager>("GetCsysManager");
}

Tarvik::Caeapi::IGroupManager* MemFem::GetGroupManager() const {
    return Sub<MemGroupManager>("GetGroupManager");
}

Tarvik::Caeapi::IFieldsManager* MemFem::GetFieldsManager() const {
    return Sub<MemFieldsManager>("GetFieldsManager");
}

Tarvik::Caeapi::IMeshManager* MemFem::GetEditableMeshManager() {
    // No option can be given here, so this asks for the same view as GetMeshManager(0).
    return Sub<MemMeshManager>("GetEditableMeshManager", 0);
}

Tarvik::Caeapi::IPhysicalManager* MemFem::GetEditablePhysicalManager() {
    return Sub<MemPhysicalManager>("GetEditablePhysicalManager");
}

Tarvik::Caeapi::IMaterialManager* MemFem::GetEditableMaterialManager() {
    return Sub<MemMaterialManager>("GetEditableMaterialManager");
}

Tarvik::Caeapi::ISectionManager* MemFem::GetEditableSectionManager() {
    return Sub<MemSectionManager>("GetEditableSectionManager");
}

Tarvik::Caeapi::ISsmoManager* MemFem::GetEditableSsmoManager() {
    return Sub<MemSsmoManager>("GetEditableSsmoManager");
}

Tarvik::Caeapi::ICsysManager* MemFem::GetEditableCsysManager() {
    return Sub<MemCsysManager>("GetEditableCsysManager");
}

Tarvik::Caeapi::IGroupManager* MemFem::GetEditableGroupManager() {
    return Sub<MemGroupManager>("GetEditableGroupManager");
}

void MemFem::Update() {
    // The record changes only when Proceed agrees. The pending flag then drops, so a later
    // IsUpdatePending reads false, and the counter goes up by one.
    if (Proceed("Update")) {
        Record().flags["updatePending"] = false;
        Record().SetInt("updates", Record().Int("updates") + 1);
    }
}

void MemFem::NotifyMeshesCreated() {
    if (Proceed("NotifyMeshesCreated")) {
        // Counts the notice and leaves updatePending alone, so a notice does not stand in for
        // Update.
        Record().SetInt("meshNotifications", Record().Int("meshNotifications") + 1);
    }
}

int MemFem::GetNumSuperElements() const {
    return CountOf("GetNumSuperElements", "superElements");
}

Tarvik::Caeapi::ISuperElement* MemFem::GetSuperElement(int index) const {
    // ChildAt resolves the index to a key first; the proxy is then built from that key, not from
    // the position in the list.
    return Make<MemSuperElement>(ChildAt("GetSuperElement", "superElements", index));
}

}  // namespace Memhost
