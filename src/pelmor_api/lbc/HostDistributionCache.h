#pragma once

#include <map>
#include <memory>

namespace Tarvik {
namespace Caeapi {
class IDistributedLbc;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

class DistributedLbcOrvia;

// Keeps at most twenty host LBC distributions loaded in the process. Host distributions can be
// large and slow to make, so when the cache is full the one that was quickest to fetch is dropped
// (its object fetches it again when next needed) and the expensive ones stay loaded.
//
// Entries are keyed by the object's identity and hold the seconds its fetch took. An object
// leaves the cache when it is evicted or destroyed, so the cache never refers to a destroyed
// object. The cache outlives models; it is used on the host's calling thread only.
class HostDistributionCache {
  public:
    // The most objects holding a distribution at once.
    static constexpr int kCapacity = 20;

    static HostDistributionCache& Instance();

    HostDistributionCache(const HostDistributionCache&) = delete;
    HostDistributionCache& operator=(const HostDistributionCache&) = delete;

    // Makes room when the cache is full, asks the object's host LBC for its distribution and
    // records the object with the time the host took (an object already recorded keeps its
    // entry). A fetch that yields no distribution records the object as well.
    std::shared_ptr<Tarvik::Caeapi::IDistributedLbc> Fetch(DistributedLbcOrvia& object);
    // Forgets the object, if it is recorded.
    void Remove(DistributedLbcOrvia* object);

    int Size() const { return static_cast<int>(entries.size()); }
    bool Contains(DistributedLbcOrvia* object) const { return entries.count(object) != 0; }

  private:
    HostDistributionCache() = default;
    ~HostDistributionCache() = default;

    std::map<DistributedLbcOrvia*, double> entries;
};

}  // namespace PelmorOrvia
