/*
 * Presents the record's refs as a list of fixed length: SetSize makes the positions, SetSsmo fills
 * them, and GetSsmo wraps a stored key in a MemSsmo proxy.
 */
#pragma once

#include "caeapi/ISsmoArrayValue.h"
#include "memhost/proxies/MemSsmo.h"
#include "memhost/values/ValueAccess.h"

namespace Memhost {

// ISsmoArrayValue over a value record: one reference per position, 0 for an empty position.
class SsmoArrayValueMixin : public virtual Tarvik::Caeapi::ISsmoArrayValue,
                            protected virtual ValueAccess {
  public:
    int GetSize() const override {
        return Answer(kName, "GetSize", static_cast<int>(Value().refs.size()));
    }
    Tarvik::Caeapi::ISsmo* GetSsmo(int position) const override {
        return Refer<MemSsmo>(kName, "GetSsmo", At(position));
    }
    void SetSize(int size) override {
        if (Proceed(kName, "SetSize") && size >= 0) {
            // Going from 2 to 4 positions keeps the first two keys and adds two zeros; going back
            // to 2 drops the added ones. A negative size changes nothing.
            Value().refs.resize(static_cast<size_t>(size), 0);
        }
    }
    void SetSsmo(int position, Tarvik::Caeapi::ISsmo* ssmo) override {
        if (Proceed(kName, "SetSsmo") && position >= 0 &&
            static_cast<size_t>(position) < Value().refs.size()) {
            // The bounds test above protects this write, and a position equal to the size is
            // already outside.
            Value().refs[static_cast<size_t>(position)] = Proxy::KeyOf(ssmo);
        }
    }

  private:
    // The sign is tested before the cast, since a negative position would turn into a huge size_t.
    // Out of range gives 0, the same as an empty position.
    Key At(int position) const {
        const auto& refs = Value().refs;
        return position >= 0 && static_cast<size_t>(position) < refs.size()
                   ? refs[static_cast<size_t>(position)]
                   : 0;
    }

    static constexpr const char* kName = "ISsmoArrayValue";
};

}  // namespace Memhost
