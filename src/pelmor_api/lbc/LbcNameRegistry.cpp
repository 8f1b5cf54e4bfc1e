#include "pelmor_api/lbc/LbcNameRegistry.h"

#include <memory>

namespace PelmorOrvia {

namespace {

std::unique_ptr<LbcNameRegistry>& TheRegistry() {
    static std::unique_ptr<LbcNameRegistry> registry;
    return registry;
}

}  // namespace

LbcNameRegistry& LbcNameRegistry::Instance() {
    std::unique_ptr<LbcNameRegistry>& registry = TheRegistry();
    if (!registry) {
        registry.reset(new LbcNameRegistry());
    }
    return *registry;
}

void LbcNameRegistry::Destroy() {
    TheRegistry().reset();
}

bool LbcNameRegistry::Contains(const std::string& name, const std::string& card,
                               const std::string& subtype) const {
    auto range = byName.equal_range(name);
    for (auto it = range.first; it != range.second; ++it) {
        const LbcNameEntry& entry = entries[it->second];
        if (entry.card == card && entry.subtype == subtype) {
            return true;
        }
    }
    return false;
}

int LbcNameRegistry::IdFor(const std::string& name, const std::string& card,
                           const std::string& subtype, LbcCategory category, int occurrence) {
    if (category != eCONSTRAINT) {
        auto range = byName.equal_range(name);
        for (auto it = range.first; it != range.second; ++it) {
            const LbcNameEntry& entry = entries[it->second];
            if (entry.card == card && entry.subtype == subtype && occurrence-- == 0) {
                return entry.id;
            }
        }
    }
    return Append(name, card, subtype);
}

int LbcNameRegistry::NewGeneratedName(const std::string& card, const std::string& subtype,
                                      LbcCategory /*category*/, std::string& name) {
    const std::string number = std::to_string(NumEntries() + 1);
    std::string underscores = "_";
    std::string candidate = subtype + underscores + number;
    while (byName.count(candidate) != 0) {
        underscores += '_';
        candidate = subtype + underscores + number;
    }
    name = candidate;
    return Append(candidate, card, subtype);
}

int LbcNameRegistry::Append(const std::string& name, const std::string& card,
                            const std::string& subtype) {
    const int id = NumEntries() + 1;
    entries.push_back(LbcNameEntry{id, name, card, subtype});
    byName.emplace(name, entries.size() - 1);
    return id;
}

}  // namespace PelmorOrvia
