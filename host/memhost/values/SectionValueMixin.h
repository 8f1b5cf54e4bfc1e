#pragma once

#include "caeapi/ISection.h"
#include "caeapi/ISectionValue.h"
#include "memhost/Proxy.h"
#include "memhost/values/ValueAccess.h"

namespace Memhost {

// ISectionValue over a value record: the fore section is its reference, the aft section (of a
// tapered beam) its second reference.
class SectionValueMixin : public virtual Tarvik::Caeapi::ISectionValue,
                          protected virtual ValueAccess {
  public:
    bool IsTapered() const override { return Answer(kName, "IsTapered", Value().secondRef != 0); }
    void SetSection(Tarvik::Caeapi::ISection* section) override {
        if (Proceed(kName, "SetSection")) {
            Value().ref = Proxy::KeyOf(section);
            Value().secondRef = 0;
            Value().isNull = Value().ref == 0;
        }
    }
    void SetSections(Tarvik::Caeapi::ISection* fore, Tarvik::Caeapi::ISection* aft) override {
        if (Proceed(kName, "SetSections")) {
            Value().ref = Proxy::KeyOf(fore);
            Value().secondRef = Proxy::KeyOf(aft);
            Value().isNull = Value().ref == 0;
        }
    }

  private:
    static constexpr const char* kName = "ISectionValue";
};

}  // namespace Memhost
