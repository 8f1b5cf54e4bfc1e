/*
 * Shared child and table access for proxies that look at one entity through its key. The helpers
 * work on the store at the time of the call and pass the caller's operation name to Answer or
 * Proceed, except HighestLabel and FindByName, which take no operation name and so can serve
 * inside other calls. Children are addressed by key, with 0 standing for no child.
 */
#include "memhost/proxies/EntityProxyBase.h"

#include <algorithm>
#include <cstring>

#include "memhost/proxies/MemPropertyTable.h"

namespace Memhost {

int EntityProxyBase::CountOf(const char* operation, const char* role) const {
    return Answer(operation, static_cast<int>(Record().Children(role).size()));
}

Key EntityProxyBase::ChildAt(const char* operation, const char* role, int index) const {
    if (!Proceed(operation)) {
        return 0;
    }
    const auto& children = Record().Children(role);
    return index >= 0 && static_cast<size_t>(index) < children.size()
               ? children[static_cast<size_t>(index)]
               : 0;
}

int EntityProxyBase::MaxLabelOf(const char* operation, const char* role) const {
    return Answer(operation, HighestLabel(role));
}

int EntityProxyBase::HighestLabel(const char* role) const {
    return Db().HighestChildLabel(GetKey(), role);
}

bool EntityProxyBase::NameFree(const char* operation, const char* role, const char* name) const {
    // The null test comes first because the name is then looked up; a null name counts as not
    // free. The search through the children runs last, only for a name that is not reserved.
    bool free = name != nullptr && !Db().Aids().IsReserved(name) && FindByName(role, name) == 0;
    return Answer(operation, free);
}

Key EntityProxyBase::FindByName(const char* role, const char* name) const {
    if (name == nullptr) {
        return 0;
    }
    // With duplicate names the first child in list order wins.
    for (Key child : Record().Children(role)) {
        if (Db().Entity(child).name == name) {
            return child;
        }
    }
    return 0;
}

Key EntityProxyBase::CreateChild(const char* operation, const char* role, EntityKind kind,
                                 const char* type, const char* name, int label) {
    if (!Proceed(operation)) {
        return 0;
    }
    EntityRecord record;
    record.kind = kind;
    record.typeName = type == nullptr ? "" : type;
    record.name = name == nullptr ? "" : name;
    record.label = label;
    return Db().AddChild(GetKey(), role, std::move(record));
}

Tarvik::Caeapi::IPropertyTable* EntityProxyBase::TableOf(const char* operation,
                                                         const char* role) const {
    return Proceed(operation) ? Make<MemPropertyTable>(Record().Table(role)) : nullptr;
}

Key EntityProxyBase::TargetSetSlot(const char* operation, int index, int slots) const {
    if (!Proceed(operation) || index < 0 || index >= Record().Int("targetSetSlots", slots)) {
        return 0;
    }
    // Fills the list up to the slot asked for: with one set present and index 2, two sets are
    // added. Each is stored first, since the list takes the key that Add returns.
    while (Record().Children("targetSets").size() <= static_cast<size_t>(index)) {
        EntityRecord set;
        set.kind = EntityKind::TargetSet;
        set.owner = GetKey();
        Key key = Db().Add(std::move(set));
        Record().children["targetSets"].push_back(key);
    }
    return Record().Children("targetSets")[static_cast<size_t>(index)];
}

}  // namespace Memhost
