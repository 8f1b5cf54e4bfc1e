/*
 * Looks up element ids by asking the element block of each entity whether it holds them, passing
 * over entities without a block. It reports the ids found nowhere, or the type of one that is
 * found.
 */
#include "cli/SampleElements.h"

#include <algorithm>
#include <unordered_set>

#include "memhost/ElementBlock.h"
#include "memhost/HostDb.h"

namespace OrviaHost {

std::vector<int> AbsentElements(const Memhost::HostDb& db, const std::vector<int>& ids) {
    // Collected once, so the entities are not walked again for each id.
    std::vector<const Memhost::ElementBlock*> blocks;
    for (const auto& entity : db.Entities()) {
        if (entity.second.elements != nullptr) {
            blocks.push_back(entity.second.elements.get());
        }
    }
    std::vector<int> absent;
    std::unordered_set<int> named;
    for (int id : ids) {
        const bool held =
            std::any_of(blocks.begin(), blocks.end(),
                        [id](const Memhost::ElementBlock* block) { return block->Holds(id); });
        // insert reports false for an id already named, so 9,3,9 with only 3 held gives a single
        // 9.
        if (!held && named.insert(id).second) {
            absent.push_back(id);
        }
    }
    return absent;
}

std::string AbsentElementsText(const std::string& model, const std::vector<int>& absent) {
    if (absent.empty()) {
        return "";
    }
    std::string text = model + " holds no element" + (absent.size() > 1 ? "s " : " ");
    for (std::size_t i = 0; i < absent.size(); ++i) {
        text += (i > 0 ? ", " : "") + std::to_string(absent[i]);
    }
    return text;
}

std::string ElementTypeOf(const Memhost::HostDb& db, int id) {
    for (const auto& entity : db.Entities()) {
        // The first entity holding the id decides the type.
        if (entity.second.elements != nullptr && entity.second.elements->Holds(id)) {
            return entity.second.typeName;
        }
    }
    return "";
}

}  // namespace OrviaHost
