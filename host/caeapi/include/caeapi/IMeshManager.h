#pragma once

#include "caeapi/HostElementRecord.h"
#include "caeapi/HostIdBuffer.h"
#include "caeapi/IdBufferRecord.h"
#include "caeapi/NodeRecord.h"

namespace Tarvik {
namespace Caeapi {

class ICsys;
class ILayupOrientation;
class IMeshCollector;
class IMeshMating;
class INodeCollector;

// The mesh of a FEM: mesh collectors, node collectors and element and node queries.
// GetNodeCoordinates, GetElementNodes and GetNodeElements answer 1 when done and 3 when the
// caller's buffer is too small; QueryNode answers 1 or 3 for a node that exists. GetNodeCoordinates
// hands out the node's systems only through the handle pointers given: either may be null.
class IMeshManager {
  public:
    virtual ~IMeshManager() = default;

    virtual int GetNumMeshCollectors() const = 0;
    virtual IMeshCollector* GetMeshCollector(int index) const = 0;
    virtual int GetNumNodeCollectors() const = 0;
    virtual INodeCollector* GetNodeCollector(int index) const = 0;
    virtual INodeCollector* GetEditableNodeCollector() = 0;
    virtual int GetNodeCoordinates(int mode, int nodeId, NodeRecord& record,
                                   ICsys** displacementCsys, ICsys** referenceCsys) const = 0;
    // The coordinates of count nodes at once, three to a node in the order of the ids, in the
    // mode GetNodeCoordinates takes. Answers 1 when every id is a node, 0 when one is not (its
    // three values 0.0; the others are given), 3 for a negative count or a null pointer.
    virtual int GetNodesCoordinates(int mode, int count, const int* nodeIds,
                                    double* coordinates) const = 0;
    virtual int GetElementNodes(int elementId, HostElementRecord& record) const = 0;
    virtual int QueryNode(int label, HostIdBuffer& buffer) const = 0;
    virtual int GetNodeElements(int nodeId, IdBufferRecord& record) const = 0;
    virtual void HighlightNode(int nodeId) const = 0;
    virtual int GetNumMeshMatings() const = 0;
    virtual IMeshMating* GetMeshMating(int index) const = 0;
    virtual ILayupOrientation* GetLayupOrientation(int elementId) const = 0;
    virtual IMeshCollector* CreateMeshCollector(const char* name, const char* typeText) = 0;
    virtual bool IsNameAvailable(const char* name) const = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
