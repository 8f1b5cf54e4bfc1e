#pragma once

#include <map>
#include <memory>
#include <vector>

#include "pelmor_api/sets/DofSet.h"

namespace Tarvik {
namespace Caeapi {
class IDOFSet;
class IDOFSetManager;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

struct ImportOffsets;

// The DOF sets of the host SIM, read once, with the host objects kept by label so that the
// attribute agent can point host DOF-set values at them. Sending creates the valid sets anew in
// a host SIM and keeps the new host objects under the sets' labels.
class DofSetManager {
  public:
    DofSetManager() = default;

    int NumDofSets() const { return static_cast<int>(dofSets.size()); }
    // The set at that index; an index outside the sets fails an invariant.
    const DofSet& GetDofSet(int index) const;

    // Reads the host's DOF sets in order, once: a later call reads nothing and answers 0. Null
    // sets are skipped. -1 for an empty handle (nothing read, the next call reads), else 0.
    int InitializeFromORVIA(
        const std::shared_ptr<const Tarvik::Caeapi::IDOFSetManager>& hostManager);
    // Creates every valid set in the host, in order: under its name, made unique (name, name_1,
    // name_2 ...) when importing into the existing model, with its entries' nodes moved by the
    // node offset; the new host set replaces the one held under the set's label. -1 for an empty
    // handle or when the host refuses a set (those created before stay), else 0.
    int SendToORVIA(const std::shared_ptr<Tarvik::Caeapi::IDOFSetManager>& hostManager,
                    const ImportOffsets& offsets);

    // The host DOF set held under that label; empty when there is none.
    std::shared_ptr<Tarvik::Caeapi::IDOFSet> FindHostDofSet(int label) const;

  private:
    bool loaded = false;
    std::vector<DofSet> dofSets;
    std::map<int, std::shared_ptr<Tarvik::Caeapi::IDOFSet>> hostDofSets;
};

}  // namespace PelmorOrvia
