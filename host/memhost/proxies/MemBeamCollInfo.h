#pragma once

#include <memory>
#include <vector>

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
    const int* GetMultiplyConnectedNodes(int& count) const override {
        return Ids("GetMultiplyConnectedNodes", Record().elements->multiplyConnectedNodes, count);
    }
    const int* GetRingElements(int& count) const override {
        return Ids("GetRingElements", Record().elements->ringElements, count);
    }

  private:
    const int* Ids(const char* operation, const std::vector<int>& ids, int& count) const {
        const bool proceed = Proceed(operation);
        count = proceed ? static_cast<int>(ids.size()) : 0;
        return proceed && !ids.empty() ? ids.data() : nullptr;
    }
};

}  // namespace Memhost
