#include "memhost/proxies/MemPhysicalManager.h"

#include <algorithm>
#include <cstddef>

#include "memhost/proxies/PhysicalProxies.h"

namespace Memhost {

std::vector<Key> MemPhysicalManager::Visible() const {
    std::vector<Key> keys = Record().Children("physicals");
    if (inherited_ != 0) {
        const std::vector<Key>& more = Db().Entity(inherited_).Children("physicals");
        keys.insert(keys.end(), more.begin(), more.end());
    }
    return keys;
}

int MemPhysicalManager::GetNumPhysicals() const {
    return Answer("GetNumPhysicals", static_cast<int>(Visible().size()));
}

Tarvik::Caeapi::IPhysical* MemPhysicalManager::GetPhysical(int index) const {
    if (!Proceed("GetPhysical")) {
        return NewPhysical(DbHandle(), 0);
    }
    const std::vector<Key> keys = Visible();
    const bool inside = index >= 0 && static_cast<std::size_t>(index) < keys.size();
    return NewPhysical(DbHandle(), inside ? keys[static_cast<std::size_t>(index)] : 0);
}

int MemPhysicalManager::GetMaxLabel() const {
    int highest = 0;
    for (Key key : Visible()) {
        highest = std::max(highest, Db().Entity(key).label);
    }
    return Answer("GetMaxLabel", highest);
}

bool MemPhysicalManager::IsNameAvailable(const char* name) const {
    bool free = name != nullptr && !Db().Aids().IsReserved(name);
    for (Key key : Visible()) {
        free = free && Db().Entity(key).name != name;
    }
    return Answer("IsNameAvailable", free);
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
