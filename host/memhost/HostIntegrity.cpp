#include "memhost/HostIntegrity.h"

#include <string>
#include <unordered_set>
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
    std::unordered_set<int> nodes;
    std::unordered_set<int> elements;
    for (const auto& [key, entity] : db.Entities()) {
        if (entity.nodes != nullptr) {
            for (std::size_t i = 0; i < entity.nodes->Size(); ++i) {
                nodes.insert(entity.nodes->At(i).label);
            }
        }
        if (entity.elements != nullptr) {
            for (std::size_t i = 0; i < entity.elements->Size(); ++i) {
                elements.insert(entity.elements->At(i).id);
            }
        }
    }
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
            const std::unordered_set<int>& held = slot.nodes ? nodes : elements;
            int missing = 0;
            int first = 0;
            for (const int id : ids->second) {
                if (held.count(id) == 0) {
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
