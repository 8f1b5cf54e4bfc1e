/*
 * Registered LBCs sit in a vector in order of registration, and a multimap from name to vector
 * position narrows each lookup to the entries of one name. IdFor, IdForHost and NewGeneratedName
 * all end in Append when they need a new entry, so that is the one place where an id is made. An
 * id is the position plus one, so entries must never be removed or reordered while ids are in use;
 * Rename changes only the name and its place in the multimap.
 */
#include "pelmor_api/lbc/LbcNameRegistry.h"

#include <memory>
#include <utility>

#include "caeapi/ILbc.h"

namespace PelmorOrvia {

namespace {

// Instance fills this holder and Destroy empties it, so a reference taken from Instance must not
// be used after Destroy.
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
                           const std::string& subtype, LbcCategory category) {
    if (category != eCONSTRAINT) {
        auto range = byName.equal_range(name);
        for (auto it = range.first; it != range.second; ++it) {
            const LbcNameEntry& entry = entries[it->second];
            if (entry.card == card && entry.subtype == subtype) {
                return entry.id;
            }
        }
    }
    return Append(name, card, subtype);
}

int LbcNameRegistry::IdForHost(const std::string& name, const std::string& card,
                               const std::string& subtype, LbcCategory category,
                               std::shared_ptr<const Tarvik::Caeapi::ILbc> host) {
    if (category != eCONSTRAINT && host) {
        auto range = byName.equal_range(name);
        for (auto it = range.first; it != range.second; ++it) {
            const LbcNameEntry& entry = entries[it->second];
            // An entry without a host LBC never matches here, even when its name, card and subtype
            // agree. The cheap text comparisons run before the host is asked.
            if (entry.host && entry.card == card && entry.subtype == subtype &&
                entry.host->IsSame(host.get())) {
                return entry.id;
            }
        }
    }
    return Append(name, card, subtype, std::move(host));
}

int LbcNameRegistry::NewGeneratedName(const std::string& card, const std::string& subtype,
                                      LbcCategory /*category*/, std::string& name) {
    // This is the id Append will hand out below. With 4 entries and subtype "Force" the name is
    // "Force_5", or "Force__5" when that is taken under whatever card or subtype.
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

void LbcNameRegistry::Rename(int id, const std::string& name) {
    if (id < 1 || id > NumEntries()) {
        return;
    }
    const std::size_t at = static_cast<std::size_t>(id - 1);
    LbcNameEntry& entry = entries[at];
    // The old name is still needed to find the multimap item, so this runs before entry.name is
    // overwritten.
    auto range = byName.equal_range(entry.name);
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second == at) {
            byName.erase(it);
            break;
        }
    }
    entry.name = name;
    // Entries of one name stay in their order of registration.
    range = byName.equal_range(name);
    auto before = range.first;
    // With "A" at positions 0 and 2, renaming position 1 to "A" stops before 2, giving 0, 1, 2.
    // IdFor answers the first match, so this order decides which id it returns.
    while (before != range.second && before->second < at) {
        ++before;
    }
    byName.emplace_hint(before, name, at);
}

int LbcNameRegistry::Append(const std::string& name, const std::string& card,
                            const std::string& subtype,
                            std::shared_ptr<const Tarvik::Caeapi::ILbc> host) {
    // Taken before the push: the first entry gets id 1 at position 0.
    const int id = NumEntries() + 1;
    entries.push_back(LbcNameEntry{id, name, card, subtype, std::move(host)});
    byName.emplace(name, entries.size() - 1);
    return id;
}

}  // namespace PelmorOrvia
