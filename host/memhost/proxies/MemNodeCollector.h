#pragma once

#include <cstddef>
#include <memory>

#include "caeapi/INodeCollector.h"
#include "memhost/NodeBlock.h"
#include "memhost/proxies/EntityProxy.h"

namespace Memhost {

// A node collector. The node cursor (one per proxy) hands out a coordinate system in a record
// only where it differs from the previous record's (the absolute system where it changes back to
// none); coordinates are global with option 0 and in
// the node's reference system otherwise. New nodes are given in global coordinates.
class MemNodeCollector final : public EntityProxy<Tarvik::Caeapi::INodeCollector> {
  public:
    MemNodeCollector(std::shared_ptr<HostDb> db, Key key, int refCsOption = 0)
        : EntityProxy(std::move(db), key, "INodeCollector"), refCsOption_(refCsOption) {}

    int GetNumNodes() const override;
    int GetFirstNode(Tarvik::Caeapi::NodeRecord& record) override;
    int GetNextNode(Tarvik::Caeapi::NodeRecord& record) override;
    void SetDisplacementCsys(Tarvik::Caeapi::ICsys* csys) override;
    void SetReferenceCsys(Tarvik::Caeapi::ICsys* csys) override;
    int CreateNode(int label, double x, double y, double z, Tarvik::Caeapi::ICsys* displacementCsys,
                   Tarvik::Caeapi::ICsys* referenceCsys) override;
    void ReserveNodes(int count) override;

  private:
    int Fill(Tarvik::Caeapi::NodeRecord& record);
    // The owning model's absolute system; 0 when it has none.
    Key Absolute() const;

    int refCsOption_;
    std::size_t cursor_ = 0;
    Key lastDisplacement_ = 0;
    Key lastReference_ = 0;
};

}  // namespace Memhost
