#include "memhost/proxies/MemPhysicalManager.h"

#include "memhost/proxies/PhysicalProxies.h"

namespace Memhost {

int MemPhysicalManager::GetNumPhysicals() const {
    return CountOf("GetNumPhysicals", "physicals");
}

Tarvik::Caeapi::IPhysical* MemPhysicalManager::GetPhysical(int index) const {
    return NewPhysical(DbHandle(), ChildAt("GetPhysical", "physicals", index));
}

int MemPhysicalManager::GetMaxLabel() const {
    return MaxLabelOf("GetMaxLabel", "physicals");
}

bool MemPhysicalManager::IsNameAvailable(const char* name) const {
    return NameFree("IsNameAvailable", "physicals", name);
}

Tarvik::Caeapi::IPhysical* MemPhysicalManager::CreatePhysical(const char* type, const char* name,
                                                              int label) {
    Key key = CreateChild("CreatePhysical", "physicals", EntityKind::Physical, type, name, label);
    if (key != 0 && IsLaminateType(Db().Entity(key).typeName)) {
        MakeLaminate(Db(), key);
    }
    return NewPhysical(DbHandle(), key);
}

}  // namespace Memhost
