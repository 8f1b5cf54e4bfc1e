#pragma once

#include <memory>
#include <optional>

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
    // Over data the collector does not hold per element (see MemBeamCollInfo).
    MemSectionRef(std::shared_ptr<HostDb> db, Key collector, int element, const BeamEntry& beam)
        : EntityProxy(std::move(db), collector, "ISectionRef"), element_(element), beam_(beam) {}

    Tarvik::Caeapi::ISectionRefData* GetStart() const override { return End("GetStart", false); }
    Tarvik::Caeapi::ISectionRefData* GetEnd() const override { return End("GetEnd", true); }

  private:
    Tarvik::Caeapi::ISectionRefData* End(const char* operation, bool aft) const {
        const BeamEntry& beam = beam_ ? *beam_ : Record().elements->beams.at(element_);
        bool present = (aft ? beam.aft : beam.fore) != 0;
        if (!Proceed(operation) || !present) {
            return nullptr;
        }
        return beam_ ? Make<MemSectionRefData>(GetKey(), element_, aft, *beam_)
                     : Make<MemSectionRefData>(GetKey(), element_, aft);
    }

    int element_;
    std::optional<BeamEntry> beam_;
};

}  // namespace Memhost
