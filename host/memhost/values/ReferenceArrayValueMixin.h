#pragma once

#include "caeapi/IGroupArrayValue.h"
#include "caeapi/ISsmoArrayValue.h"
#include "memhost/proxies/MemGroup.h"
#include "memhost/proxies/MemSsmo.h"
#include "memhost/values/ValueAccess.h"

namespace Memhost {

// A value interface that is a fixed-size list of references to host entities, over a value
// record: one key per position, 0 for an empty position. One template serves every such
// interface; Traits gives the interface (Interface), the entity it lists (Entity), the proxy
// that hands one out (Proxy) and the interface's name (kName). Each interface names its element
// operations after its entity (GetGroup, SetSsmo ...): the mixins below give those names, each
// a line onto ReferAt and SetAt.
template <class Traits>
class ReferenceArrayValueMixin : public virtual Traits::Interface, protected virtual ValueAccess {
  public:
    int GetSize() const override {
        return Answer(Traits::kName, "GetSize", static_cast<int>(Value().refs.size()));
    }
    void SetSize(int size) override {
        if (Proceed(Traits::kName, "SetSize") && size >= 0) {
            Value().refs.resize(static_cast<size_t>(size), 0);
        }
    }

  protected:
    // A new proxy of the entity at position, or null for an empty position, a position outside
    // the list and under an injected failure.
    typename Traits::Entity* ReferAt(const char* operation, int position) const {
        const auto& refs = Value().refs;
        const Key key = position >= 0 && static_cast<size_t>(position) < refs.size()
                            ? refs[static_cast<size_t>(position)]
                            : 0;
        return Refer<typename Traits::Proxy>(Traits::kName, operation, key);
    }
    // Puts the entity (null: an empty position) at a position inside the list; a position
    // outside it changes nothing.
    void SetAt(const char* operation, int position, typename Traits::Entity* entity) {
        if (Proceed(Traits::kName, operation) && position >= 0 &&
            static_cast<size_t>(position) < Value().refs.size()) {
            Value().refs[static_cast<size_t>(position)] = Memhost::Proxy::KeyOf(entity);
        }
    }
};

struct GroupArrayTraits {
    using Interface = Tarvik::Caeapi::IGroupArrayValue;
    using Entity = Tarvik::Caeapi::IGroup;
    using Proxy = MemGroup;
    static constexpr const char* kName = "IGroupArrayValue";
};

struct SsmoArrayTraits {
    using Interface = Tarvik::Caeapi::ISsmoArrayValue;
    using Entity = Tarvik::Caeapi::ISsmo;
    using Proxy = MemSsmo;
    static constexpr const char* kName = "ISsmoArrayValue";
};

class GroupArrayValueMixin : public ReferenceArrayValueMixin<GroupArrayTraits> {
  public:
    Tarvik::Caeapi::IGroup* GetGroup(int position) const override {
        return ReferAt("GetGroup", position);
    }
    void SetGroup(int position, Tarvik::Caeapi::IGroup* group) override {
        SetAt("SetGroup", position, group);
    }
};

class SsmoArrayValueMixin : public ReferenceArrayValueMixin<SsmoArrayTraits> {
  public:
    Tarvik::Caeapi::ISsmo* GetSsmo(int position) const override {
        return ReferAt("GetSsmo", position);
    }
    void SetSsmo(int position, Tarvik::Caeapi::ISsmo* ssmo) override {
        SetAt("SetSsmo", position, ssmo);
    }
};

}  // namespace Memhost
