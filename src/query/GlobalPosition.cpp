#include "query/GlobalPosition.h"

#include "pelmor_api/mesh/NodeIterator.h"
#include "pelmor_api/mesh/NodeManager.h"

namespace PelmorOrvia {

namespace {

// The host's global form of the node coordinate query.
constexpr RefCSOption kGlobalForm = 0;

}  // namespace

void globalNodePosition(NodeManager& nodes, int id, double xyz[3]) {
    const NodeIterator node = nodes.Find(id);
    if (nodes.GetPrimaryOption() == kGlobalForm || node.GetReferenceCsysId() <= 0) {
        node.GetCoordinates(xyz);
        return;
    }
    nodes.GetCoordinatesAs(id, xyz, kGlobalForm);
}

}  // namespace PelmorOrvia
