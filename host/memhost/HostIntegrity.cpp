#include "memhost/HostIntegrity.h"

#include <algorithm>
#include <string>
#include <vector>

#include "memhost/ElementBlock.h"
#include "memhost/EntityKind.h"
#include "memhost/HostDb.h"
#include "memhost/NodeBlock.h"

namespace Memhost {

namespace {

// The target set slots that hold ids, with what the ids stand for.
struct IdSlot {
    const char* slot;
    bool nodes;
    const char* what;
};

constexpr IdSlot kIdSlots[] = {
    {"nodes", true, "nodes"},
    {"elements", false, "elements"},
    {"faceElements", false, "element faces"},
    {"edgeElements", false, "element edges"},
};

}  // namespace

std::vector<std::string> UnheldTargets(const HostDb& db) {
    // The mesh's blocks answer through their own indexes: only the ids the target sets name are
    // looked up, so the check costs what the targets hold, not what the mesh holds.
    std::vector<const NodeBlock*> nodeBlocks;
    std::vector<const ElementBlock*> elementBlocks;
    for (const auto& [key, entity] : db.Entities()) {
        if (entity.nodes != nullptr) {
            nodeBlocks.push_back(entity.nodes.get());
        }
        if (entity.elements != nullptr) {
            elementBlocks.push_back(entity.elements.get());
        }
    }
    const auto holdsNode = [&nodeBlocks](int id) {
        return std::any_of(nodeBlocks.begin(), nodeBlocks.end(), [id](const NodeBlock* block) {
            return block->IndexOf(id) != NodeBlock::kNone;
        });
    };
    const auto holdsElement = [&elementBlocks](int id) {
        return std::any_of(elementBlocks.begin(), elementBlocks.end(),
                           [id](const ElementBlock* block) { return block->Holds(id); });
    };
    std::vector<std::string> found;
    for (const auto& [key, entity] : db.Entities()) {
        if (entity.kind != EntityKind::TargetSet) {
            continue;
        }
        for (const IdSlot& slot : kIdSlots) {
            const auto ids = entity.ints.find(slot.slot);
            if (ids == entity.ints.end()) {
                continue;
            }
            int missing = 0;
            int first = 0;
            for (const int id : ids->second) {
                if (!(slot.nodes ? holdsNode(id) : holdsElement(id))) {
                    first = missing++ == 0 ? id : first;
                }
            }
            if (missing == 0) {
                continue;
            }
            std::string owner = "target set";
            if (db.Has(entity.owner)) {
                const EntityRecord& record = db.Entity(entity.owner);
                owner = std::string(KindName(record.kind)) + " " + record.name;
            }
            found.push_back(owner + ": " + std::to_string(missing) + " " + slot.what +
                            " it does not hold (first id " + std::to_string(first) + ")");
        }
    }
    return found;
}

}  // namespace Memhost
