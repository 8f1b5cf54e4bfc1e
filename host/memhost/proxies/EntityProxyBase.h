#pragma once

#include <memory>
#include <string>
#include <utility>

#include "caeapi/IPropertyTable.h"
#include "memhost/Proxy.h"

namespace Memhost {

// The helpers that entity proxies share: child lists, names, labels, creation and tables. The
// operation names given are journaled under the proxy's interface.
class EntityProxyBase : public Proxy {
  public:
    using Proxy::Proxy;

  protected:
    int CountOf(const char* operation, const char* role) const;
    // The key of child index of role, 0 outside the list or under an injected failure.
    Key ChildAt(const char* operation, const char* role, int index) const;
    int MaxLabelOf(const char* operation, const char* role) const;
    int HighestLabel(const char* role) const;
    // True when no child of role carries the name and the name is not reserved.
    bool NameFree(const char* operation, const char* role, const char* name) const;
    Key FindByName(const char* role, const char* name) const;
    // Creates a child of role (with its schema tables); 0 under an injected failure.
    Key CreateChild(const char* operation, const char* role, EntityKind kind, const char* type,
                    const char* name, int label);
    // A proxy of the entity's table of role; null when it has none.
    Tarvik::Caeapi::IPropertyTable* TableOf(const char* operation, const char* role) const;
    // The target set slot index of the entity (created on first use for the slots its type has:
    // its "targetSetSlots", else slots).
    Key TargetSetSlot(const char* operation, int index, int slots = 1) const;

    // A new proxy of class P over this entity's key (a manager of a FEM, for instance); null
    // under an injected failure.
    template <class P, class... Args>
    P* Sub(const char* operation, Args&&... args) const {
        return Proceed(operation) ? Make<P>(GetKey(), std::forward<Args>(args)...) : nullptr;
    }
};

}  // namespace Memhost
