#include "cli/SampleElements.h"

#include <algorithm>

#include "memhost/ElementBlock.h"
#include "memhost/HostDb.h"

namespace OrviaHost {

std::vector<int> AbsentElements(const Memhost::HostDb& db, const std::vector<int>& ids) {
    std::vector<int> absent;
    for (int id : ids) {
        bool held = false;
        for (const auto& entity : db.Entities()) {
            const auto& block = entity.second.elements;
            if (block != nullptr && block->Find(id) != nullptr) {
                held = true;
                break;
            }
        }
        if (!held && std::find(absent.begin(), absent.end(), id) == absent.end()) {
            absent.push_back(id);
        }
    }
    return absent;
}

std::string AbsentElementsText(const std::string& sample, const std::vector<int>& absent) {
    if (absent.empty()) {
        return "";
    }
    std::string text =
        "the sample " + sample + " holds no element" + (absent.size() > 1 ? "s " : " ");
    for (std::size_t i = 0; i < absent.size(); ++i) {
        text += (i > 0 ? ", " : "") + std::to_string(absent[i]);
    }
    return text;
}

}  // namespace OrviaHost
