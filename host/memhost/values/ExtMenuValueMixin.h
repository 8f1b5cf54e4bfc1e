#pragma once

#include "caeapi/IExtMenuValue.h"
#include "memhost/values/ValueAccess.h"

namespace Memhost {

// IExtMenuValue over a value record: the options are the record's strings; the chosen option is
// its text, written through the string kind that every menu value also has.
class ExtMenuValueMixin : public virtual Tarvik::Caeapi::IExtMenuValue,
                          protected virtual ValueAccess {
  public:
    void SetNumOptions(int count) override {
        if (Proceed(kName, "SetNumOptions") && count >= 0) {
            Value().strings.resize(static_cast<size_t>(count));
        }
    }
    void SetOption(int index, const char* text) override {
        if (Proceed(kName, "SetOption") && index >= 0 &&
            static_cast<size_t>(index) < Value().strings.size()) {
            Value().strings[static_cast<size_t>(index)] = text == nullptr ? "" : text;
        }
    }

  private:
    static constexpr const char* kName = "IExtMenuValue";
};

}  // namespace Memhost
