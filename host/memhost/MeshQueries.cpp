/*
 * Looks up nodes and elements in one FEM. Element queries go straight to the FEM's MeshIndex,
 * while node queries take only the collector list from it and then search each collector's own
 * node block.
 */
#include "memhost/MeshQueries.h"

#include <string>

#include "memhost/MeshIndex.h"

namespace Memhost {
namespace {

// The slot names node lookups read, made once rather than on every lookup.
const std::string kReferenceCsys = "referenceCsys";
const std::string kDisplacementCsys = "displacementCsys";

}  // namespace

// Takes the first match in collector order. The out parameter is written only on a find, so after
// a miss it keeps its old value.
std::optional<NodeEntry> FindNode(HostDb& db, Key fem, int label, Key* collector) {
    for (Key key : db.MeshIndexOf(fem).NodeCollectors(db, fem)) {
        const EntityRecord& record = db.Entity(key);
        // A collector may have no node block yet; it then counts as not holding the label.
        const std::size_t position = record.nodes ? record.nodes->IndexOf(label) : NodeBlock::kNone;
        if (position != NodeBlock::kNone) {
            if (collector != nullptr) {
                *collector = key;
            }
            return record.nodes->At(position);
        }
    }
    return std::nullopt;
}

bool HasNode(HostDb& db, Key fem, int label) {
    for (Key key : db.MeshIndexOf(fem).NodeCollectors(db, fem)) {
        const EntityRecord& record = db.Entity(key);
        if (record.nodes && record.nodes->IndexOf(label) != NodeBlock::kNone) {
            return true;
        }
    }
    return false;
}

bool FindElement(HostDb& db, Key fem, int id, ElementView& element) {
    return db.MeshIndexOf(fem).FindElement(db, fem, id, element);
}

std::vector<int> ElementsOfNode(HostDb& db, Key fem, int node) {
    return db.MeshIndexOf(fem).ElementsOfNode(db, fem, node);
}

// With a displacement system of 7 on the node the answer is 7; with 0 the collector's reference
// under the matching slot name decides.
Key NodeCsys(HostDb& db, Key collector, const NodeEntry& node, bool reference) {
    Key own = reference ? node.referenceCsys : node.displacementCsys;
    if (own != 0) {
        return own;
    }
    return db.Entity(collector).Ref(reference ? kReferenceCsys : kDisplacementCsys);
}

}  // namespace Memhost
