#include "pelmor_api/lbc/HostDistributionCache.h"

#include <algorithm>
#include <ctime>
#include <new>
#include <utility>

#include "caeapi/IDistributedLbc.h"
#include "caeapi/ILbc.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/lbc/DistributedLbcOrvia.h"

namespace PelmorOrvia {

HostDistributionCache& HostDistributionCache::Instance() {
    // Never destroyed, so an object released during the process's exit still finds the cache.
    // It lives in static storage, not on the heap: a module unloaded before the process ends
    // leaves no unreachable allocation behind (the entries are gone with their objects).
    alignas(HostDistributionCache) static unsigned char storage[sizeof(HostDistributionCache)];
    static HostDistributionCache* cache = new (storage) HostDistributionCache();
    return *cache;
}

std::shared_ptr<Tarvik::Caeapi::IDistributedLbc> HostDistributionCache::Fetch(
    DistributedLbcOrvia& object) {
    if (entries.size() >= static_cast<std::size_t>(kCapacity)) {
        auto quickest =
            std::min_element(entries.begin(), entries.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; });
        DistributedLbcOrvia* evicted = quickest->first;
        entries.erase(quickest);
        evicted->ReleaseDistribution();
    }

    const std::time_t before = std::time(nullptr);
    std::shared_ptr<Tarvik::Caeapi::IDistributedLbc> distribution =
        ReadHostObject(object.GetHostLbc().GetDistribution(), [&object] {
            return "the distribution of LBC \"" + HostText(object.GetHostLbc().GetName()) + "\"";
        }).Take();
    const std::time_t after = std::time(nullptr);

    entries.emplace(&object, std::difftime(after, before));
    return distribution;
}

void HostDistributionCache::Remove(DistributedLbcOrvia* object) {
    entries.erase(object);
}

}  // namespace PelmorOrvia
