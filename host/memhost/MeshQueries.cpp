#include "memhost/MeshQueries.h"

#include "memhost/MeshIndex.h"

namespace Memhost {

std::optional<NodeEntry> FindNode(HostDb& db, Key fem, int label, Key* collector) {
    for (Key key : db.Entity(fem).Children("nodeCollectors")) {
        const EntityRecord& record = db.Entity(key);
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
    for (Key key : db.Entity(fem).Children("nodeCollectors")) {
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

Key NodeCsys(HostDb& db, Key collector, const NodeEntry& node, bool reference) {
    Key own = reference ? node.referenceCsys : node.displacementCsys;
    if (own != 0) {
        return own;
    }
    return db.Entity(collector).Ref(reference ? "referenceCsys" : "displacementCsys");
}

}  // namespace Memhost
