/*
 * Holds one group as a key in the record's ref slot, from which the getter builds a MemGroup proxy
 * and to which the setter writes the key of the group it is given.
 */
#pragma once

#include "caeapi/IGroupValue.h"
#include "memhost/proxies/MemGroup.h"
#include "memhost/values/ValueAccess.h"

namespace Memhost {

// IGroupValue over a value record (the group is its reference).
class GroupValueMixin : public virtual Tarvik::Caeapi::IGroupValue, protected virtual ValueAccess {
  public:
    Tarvik::Caeapi::IGroup* GetGroup() const override {
        return Refer<MemGroup>(kName, "GetGroup", Value().ref);
    }
    void SetGroup(Tarvik::Caeapi::IGroup* group) override {
        if (Proceed(kName, "SetGroup")) {
            Value().ref = Proxy::KeyOf(group);
        }
    }

  private:
    static constexpr const char* kName = "IGroupValue";
};

}  // namespace Memhost
