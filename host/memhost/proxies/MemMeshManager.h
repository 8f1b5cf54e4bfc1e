#pragma once

#include <memory>
#include <vector>

#include "caeapi/IMeshManager.h"
#include "memhost/proxies/EntityProxy.h"

namespace Memhost {

// The mesh of a FEM (the key is the FEM's). Node coordinates in mode 0 are global; in mode 1 they
// are given in the node's reference system (angles in radians). QueryNode answers point at this
// object's own storage, valid until its next query.
class MemMeshManager final : public EntityProxy<Tarvik::Caeapi::IMeshManager> {
  public:
    MemMeshManager(std::shared_ptr<HostDb> db, Key fem, int refCsOption);

    int GetNumMeshCollectors() const override;
    Tarvik::Caeapi::IMeshCollector* GetMeshCollector(int index) const override;
    int GetNumNodeCollectors() const override;
    Tarvik::Caeapi::INodeCollector* GetNodeCollector(int index) const override;
    Tarvik::Caeapi::INodeCollector* GetEditableNodeCollector() override;
    int GetNodeCoordinates(int mode, int nodeId, Tarvik::Caeapi::NodeRecord& record,
                           Tarvik::Caeapi::ICsys** displacementCsys,
                           Tarvik::Caeapi::ICsys** referenceCsys) const override;
    int GetNodesCoordinates(int mode, int count, const int* nodeIds,
                            double* coordinates) const override;
    int GetElementNodes(int elementId, Tarvik::Caeapi::HostElementRecord& record) const override;
    int QueryNode(int label, Tarvik::Caeapi::HostIdBuffer& buffer) const override;
    int GetNodeElements(int nodeId, Tarvik::Caeapi::IdBufferRecord& record) const override;
    void HighlightNode(int nodeId) const override;
    int GetNumMeshMatings() const override;
    Tarvik::Caeapi::IMeshMating* GetMeshMating(int index) const override;
    Tarvik::Caeapi::ILayupOrientation* GetLayupOrientation(int elementId) const override;
    Tarvik::Caeapi::IMeshCollector* CreateMeshCollector(const char* name,
                                                        const char* typeText) override;
    bool IsNameAvailable(const char* name) const override;

  private:
    int refCsOption_;
    mutable std::vector<int> queryIds_;
    mutable std::vector<int> queryLabels_;
};

}  // namespace Memhost
