/*
 * Answers the size and the entries of a record's list of target set keys, wrapping a key in a new
 * proxy on request.
 */
#pragma once

#include "caeapi/ITargetSetValue.h"
#include "memhost/proxies/MemTargetSet.h"
#include "memhost/values/ValueAccess.h"

namespace Memhost {

// ITargetSetValue over a value record: one target set entity per position.
class TargetSetValueMixin : public virtual Tarvik::Caeapi::ITargetSetValue,
                            protected virtual ValueAccess {
  public:
    int GetSize() const override {
        // The cast picks the int overload of Answer; a bare size_t would be ambiguous between int,
        // bool and double.
        return Answer(kName, "GetSize", static_cast<int>(Value().refs.size()));
    }
    Tarvik::Caeapi::ITargetSet* GetTargetSet(int position) const override {
        const auto& refs = Value().refs;
        // With two keys, position 2 gives key 0, which Refer turns into null after passing the
        // hook.
        Key key = position >= 0 && static_cast<size_t>(position) < refs.size()
                      ? refs[static_cast<size_t>(position)]
                      : 0;
        return Refer<MemTargetSet>(kName, "GetTargetSet", key);
    }

  private:
    static constexpr const char* kName = "ITargetSetValue";
};

}  // namespace Memhost
