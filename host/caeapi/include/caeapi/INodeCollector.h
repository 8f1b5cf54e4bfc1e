#pragma once

#include "caeapi/NodeRecord.h"

namespace Tarvik {
namespace Caeapi {

class ICsys;

// The nodes of a collector. The node cursor answers 1 for a node; CreateNode answers 1 when done
// and borrows the coordinate systems, which may be null.
class INodeCollector {
  public:
    virtual ~INodeCollector() = default;

    virtual int GetNumNodes() const = 0;
    virtual int GetFirstNode(NodeRecord& record) = 0;
    virtual int GetNextNode(NodeRecord& record) = 0;
    virtual void SetDisplacementCsys(ICsys* csys) = 0;
    virtual void SetReferenceCsys(ICsys* csys) = 0;
    virtual int CreateNode(int label, double x, double y, double z, ICsys* displacementCsys,
                           ICsys* referenceCsys) = 0;
    // Room for count more nodes, taken before they are created one by one; a hint that changes
    // nothing else.
    virtual void ReserveNodes(int count) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
