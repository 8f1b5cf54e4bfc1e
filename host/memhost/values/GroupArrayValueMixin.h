/*
 * Presents the record's refs as a list whose length is set first and whose positions are then
 * filled one by one. SetGroup never grows the list, so SetSize has to come before it.
 */
#pragma once

#include "caeapi/IGroupArrayValue.h"
#include "memhost/proxies/MemGroup.h"
#include "memhost/values/ValueAccess.h"

namespace Memhost {

// IGroupArrayValue over a value record: one reference per position, 0 for an empty position.
class GroupArrayValueMixin : public virtual Tarvik::Caeapi::IGroupArrayValue,
                             protected virtual ValueAccess {
  public:
    int GetSize() const override {
        return Answer(kName, "GetSize", static_cast<int>(Value().refs.size()));
    }
    Tarvik::Caeapi::IGroup* GetGroup(int position) const override {
        return Refer<MemGroup>(kName, "GetGroup", At(position));
    }
    void SetSize(int size) override {
        if (Proceed(kName, "SetSize") && size >= 0) {
            // Growing adds empty positions (key 0), and shrinking drops the keys at the end; the
            // positions that remain keep theirs.
            Value().refs.resize(static_cast<size_t>(size), 0);
        }
    }
    void SetGroup(int position, Tarvik::Caeapi::IGroup* group) override {
        // Proceed comes first in the condition, so a call with a bad position still passes through
        // it before being ignored.
        if (Proceed(kName, "SetGroup") && position >= 0 &&
            static_cast<size_t>(position) < Value().refs.size()) {
            Value().refs[static_cast<size_t>(position)] = Proxy::KeyOf(group);
        }
    }

  private:
    // Gives 0 for a position outside the list, so GetGroup treats it just like an empty position.
    Key At(int position) const {
        const auto& refs = Value().refs;
        return position >= 0 && static_cast<size_t>(position) < refs.size()
                   ? refs[static_cast<size_t>(position)]
                   : 0;
    }

    static constexpr const char* kName = "IGroupArrayValue";
};

}  // namespace Memhost
