/*
 * Works on the record's strings as a list that is appended to, replaced as a whole, or handed out
 * as a copy.
 */
#pragma once

#include "caeapi/IMultiStringValue.h"
#include "memhost/values/ValueAccess.h"

namespace Memhost {

// IMultiStringValue over a value record.
class MultiStringValueMixin : public virtual Tarvik::Caeapi::IMultiStringValue,
                              protected virtual ValueAccess {
  public:
    std::vector<std::string> GetValues() const override {
        // The caller gets its own vector, so changing it does not touch the record; it is empty
        // when Proceed refuses.
        return Proceed(kName, "GetValues") ? Value().strings : std::vector<std::string>();
    }
    void AddValue(const char* value) override {
        if (Proceed(kName, "AddValue")) {
            Value().strings.emplace_back(value == nullptr ? "" : value);
        }
    }
    void SetValues(int count, const char* const* values) override {
        if (Proceed(kName, "SetValues")) {
            Value().strings.clear();
            for (int i = 0; i < count; ++i) {
                // A null entry becomes an empty string, because building a std::string from null
                // is undefined; the entry still counts, so positions match the input.
                Value().strings.emplace_back(values[i] == nullptr ? "" : values[i]);
            }
        }
    }

  private:
    static constexpr const char* kName = "IMultiStringValue";
};

}  // namespace Memhost
