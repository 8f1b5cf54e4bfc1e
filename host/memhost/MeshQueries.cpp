#include "memhost/MeshQueries.h"

#include <algorithm>

namespace Memhost {

const NodeEntry* FindNode(HostDb& db, Key fem, int label, Key* collector) {
    for (Key key : db.Entity(fem).Children("nodeCollectors")) {
        const EntityRecord& record = db.Entity(key);
        const NodeEntry* node = record.nodes ? record.nodes->Find(label) : nullptr;
        if (node != nullptr) {
            if (collector != nullptr) {
                *collector = key;
            }
            return node;
        }
    }
    return nullptr;
}

const ElementEntry* FindElement(HostDb& db, Key fem, int id) {
    for (Key mesh : db.Entity(fem).Children("meshCollectors")) {
        for (Key key : db.Entity(mesh).Children("elementCollectors")) {
            const EntityRecord& record = db.Entity(key);
            const ElementEntry* element = record.elements ? record.elements->Find(id) : nullptr;
            if (element != nullptr) {
                return element;
            }
        }
    }
    return nullptr;
}

std::vector<int> ElementsOfNode(HostDb& db, Key fem, int node) {
    std::vector<int> ids;
    for (Key mesh : db.Entity(fem).Children("meshCollectors")) {
        for (Key key : db.Entity(mesh).Children("elementCollectors")) {
            const EntityRecord& record = db.Entity(key);
            if (!record.elements) {
                continue;
            }
            for (const ElementEntry& element : record.elements->elements) {
                if (std::find(element.nodes.begin(), element.nodes.end(), node) !=
                    element.nodes.end()) {
                    ids.push_back(element.id);
                }
            }
        }
    }
    return ids;
}

Key NodeCsys(HostDb& db, Key collector, const NodeEntry& node, bool reference) {
    Key own = reference ? node.referenceCsys : node.displacementCsys;
    if (own != 0) {
        return own;
    }
    return db.Entity(collector).Ref(reference ? "referenceCsys" : "displacementCsys");
}

}  // namespace Memhost
