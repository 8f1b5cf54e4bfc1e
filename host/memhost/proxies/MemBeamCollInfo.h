#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "caeapi/IBeamCollInfo.h"
#include "memhost/ElementBlock.h"
#include "memhost/MeshQueries.h"
#include "memhost/proxies/EntityProxy.h"
#include "memhost/proxies/MemSectionRef.h"

namespace Memhost {

// The beam section data of an element collector (the key is the collector's): the per-element
// data the collector holds, or, for a collector without any, one entry every element shares, as
// the host derives it from the beam property's section and the collector's section orientation
// and offsets. A shared entry with an orientation node gives each element the direction from its
// first node to that node.
class MemBeamCollInfo final : public EntityProxy<Tarvik::Caeapi::IBeamCollInfo> {
  public:
    MemBeamCollInfo(std::shared_ptr<HostDb> db, Key collector)
        : EntityProxy(std::move(db), collector, "IBeamCollInfo") {}
    MemBeamCollInfo(std::shared_ptr<HostDb> db, Key collector, const BeamEntry& shared,
                    int orientationNode)
        : EntityProxy(std::move(db), collector, "IBeamCollInfo"),
          shared_(shared),
          orientationNode_(orientationNode) {}

    bool IsTapered() const override {
        return Answer("IsTapered", shared_ ? shared_->aft != 0 : Record().elements->tapered);
    }
    Tarvik::Caeapi::ISectionRef* GetSectionRef(int elementId) const override {
        if (!shared_) {
            bool known = Record().elements->beams.count(elementId) != 0;
            return Proceed("GetSectionRef") && known ? Make<MemSectionRef>(GetKey(), elementId)
                                                     : nullptr;
        }
        const std::size_t at = Record().elements->IndexOf(elementId);
        if (!Proceed("GetSectionRef") || at == ElementBlock::kNone) {
            return nullptr;
        }
        return Make<MemSectionRef>(GetKey(), elementId, ElementBeam(Record().elements->At(at)));
    }
    const int* GetMultiplyConnectedNodes(int& count) const override {
        return Ids("GetMultiplyConnectedNodes", Record().elements->multiplyConnectedNodes, count);
    }
    const int* GetRingElements(int& count) const override {
        return Ids("GetRingElements", Record().elements->ringElements, count);
    }

  private:
    BeamEntry ElementBeam(const ElementView& element) const {
        BeamEntry beam = *shared_;
        if (orientationNode_ <= 0 || element.count < 1) {
            return beam;
        }
        const Key fem = Db().Entity(Record().owner).owner;
        const std::optional<NodeEntry> first = FindNode(Db(), fem, element.nodes[0]);
        const std::optional<NodeEntry> node = FindNode(Db(), fem, orientationNode_);
        if (first && node) {
            for (std::size_t i = 0; i < 3; ++i) {
                beam.orientation[i] = node->coordinates[i] - first->coordinates[i];
            }
        }
        return beam;
    }

    const int* Ids(const char* operation, const std::vector<int>& ids, int& count) const {
        const bool proceed = Proceed(operation);
        count = proceed ? static_cast<int>(ids.size()) : 0;
        return proceed && !ids.empty() ? ids.data() : nullptr;
    }

    std::optional<BeamEntry> shared_;
    int orientationNode_ = 0;
};

}  // namespace Memhost
