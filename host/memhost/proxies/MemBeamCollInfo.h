#pragma once

#include <memory>

#include "caeapi/IBeamCollInfo.h"
#include "memhost/ElementBlock.h"
#include "memhost/proxies/EntityProxy.h"
#include "memhost/proxies/MemSectionRef.h"

namespace Memhost {

// The beam section data of an element collector (the key is the collector's).
class MemBeamCollInfo final : public EntityProxy<Tarvik::Caeapi::IBeamCollInfo> {
  public:
    MemBeamCollInfo(std::shared_ptr<HostDb> db, Key collector)
        : EntityProxy(std::move(db), collector, "IBeamCollInfo") {}

    bool IsTapered() const override { return Answer("IsTapered", Record().elements->tapered); }
    Tarvik::Caeapi::ISectionRef* GetSectionRef(int elementId) const override {
        bool known = Record().elements->beams.count(elementId) != 0;
        return Proceed("GetSectionRef") && known ? Make<MemSectionRef>(GetKey(), elementId)
                                                 : nullptr;
    }
};

}  // namespace Memhost
