#pragma once

#include <memory>

#include "caeapi/ISectionRef.h"
#include "memhost/ElementBlock.h"
#include "memhost/proxies/EntityProxy.h"
#include "memhost/proxies/MemSectionRefData.h"

namespace Memhost {

// The sections at both ends of one beam element (the key is the collector's); an end without a
// section answers null.
class MemSectionRef final : public EntityProxy<Tarvik::Caeapi::ISectionRef> {
  public:
    MemSectionRef(std::shared_ptr<HostDb> db, Key collector, int element)
        : EntityProxy(std::move(db), collector, "ISectionRef"), element_(element) {}

    Tarvik::Caeapi::ISectionRefData* GetStart() const override { return End("GetStart", false); }
    Tarvik::Caeapi::ISectionRefData* GetEnd() const override { return End("GetEnd", true); }

  private:
    Tarvik::Caeapi::ISectionRefData* End(const char* operation, bool aft) const {
        const BeamEntry& beam = Record().elements->beams.at(element_);
        bool present = (aft ? beam.aft : beam.fore) != 0;
        return Proceed(operation) && present ? Make<MemSectionRefData>(GetKey(), element_, aft)
                                             : nullptr;
    }

    int element_;
};

}  // namespace Memhost
