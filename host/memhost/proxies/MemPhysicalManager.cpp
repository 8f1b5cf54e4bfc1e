/*
 * Presents the owner's physical properties and, where an inherited owner is set, that owner's
 * after them as one indexed list. Counting, fetching, the highest label and the name check all
 * cover both lists, while creation adds to the owner's list alone. An inherited key of 0 means
 * there is no second list.
 */
#include "memhost/proxies/MemPhysicalManager.h"

#include <algorithm>
#include <cstddef>

#include "memhost/proxies/PhysicalProxies.h"

namespace Memhost {

// Returns a merged copy, so changing it does not change the store.
std::vector<Key> MemPhysicalManager::Visible() const {
    std::vector<Key> keys = Record().Children("physicals");
    if (inherited_ != 0) {
        const std::vector<Key>& more = Db().Entity(inherited_).Children("physicals");
        keys.insert(keys.end(), more.begin(), more.end());
    }
    return keys;
}

int MemPhysicalManager::GetNumPhysicals() const {
    std::size_t count = Record().Children("physicals").size();
    if (inherited_ != 0) {
        count += Db().Entity(inherited_).Children("physicals").size();
    }
    return Answer("GetNumPhysicals", static_cast<int>(count));
}

Tarvik::Caeapi::IPhysical* MemPhysicalManager::GetPhysical(int index) const {
    if (!Proceed("GetPhysical")) {
        // A refused call and a bad index both go through NewPhysical with key 0.
        return NewPhysical(DbHandle(), 0);
    }
    // The own list, then the inherited one, as Visible() lists them (without copying either).
    Key key = 0;
    if (index >= 0) {
        std::size_t at = static_cast<std::size_t>(index);
        const std::vector<Key>& own = Record().Children("physicals");
        if (at < own.size()) {
            key = own[at];
        } else if (inherited_ != 0) {
            // The index is shifted past the own list. With 3 own and 2 inherited properties, index
            // 4 becomes 1 in the inherited list, and index 5 yields key 0.
            at -= own.size();
            const std::vector<Key>& more = Db().Entity(inherited_).Children("physicals");
            key = at < more.size() ? more[at] : 0;
        }
    }
    return NewPhysical(DbHandle(), key);
}

int MemPhysicalManager::GetMaxLabel() const {
    // The highest label of each list is kept as the list grows: creating the n-th property does
    // not walk the n - 1 before it.
    int highest = std::max(0, Db().HighestChildLabel(GetKey(), "physicals"));
    if (inherited_ != 0) {
        highest = std::max(highest, Db().HighestChildLabel(inherited_, "physicals"));
    }
    return Answer("GetMaxLabel", highest);
}

bool MemPhysicalManager::IsNameAvailable(const char* name) const {
    bool free = name != nullptr && !Db().Aids().IsReserved(name);
    for (Key key : Visible()) {
        // For a null name free is already false, so the comparison with it is never evaluated.
        free = free && Db().Entity(key).name != name;
    }
    return Answer("IsNameAvailable", free);
}

Tarvik::Caeapi::IPhysical* MemPhysicalManager::CreatePhysical(const char* type, const char* name,
                                                              int label) {
    Key key = CreateChild("CreatePhysical", "physicals", EntityKind::Physical, type, name, label);
    // The type is read from the stored record once creation has succeeded; key 0 skips the lookup.
    // The laminate parts are added before the proxy is made.
    if (key != 0 && IsLaminateType(Db().Entity(key).typeName)) {
        MakeLaminate(Db(), key);
    }
    return NewPhysical(DbHandle(), key);
}

}  // namespace Memhost
