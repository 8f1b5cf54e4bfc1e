#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "pelmor_api/base/Uid.h"

namespace Tarvik {
namespace Caeapi {
class IDOFSet;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

// One DOF set of the host SIM: a named list of (node id, DOF code) entries in ascending node
// order. A set whose entries the host could not all hand out holds none and is not valid; such a
// set is never sent. A copy starts with its sorted flag clear.
class DofSet {
  public:
    // An empty set: not valid, the null Uid, label 0, no entries, no host set.
    DofSet() = default;
    // A set read from the host; an empty handle gives an empty set.
    explicit DofSet(std::shared_ptr<Tarvik::Caeapi::IDOFSet> hostSet);

    bool IsValid() const { return valid; }
    bool IsSorted() const { return sorted.set; }
    const Uid& GetUid() const { return uid; }
    int GetLabel() const { return label; }
    const std::string& GetName() const { return name; }
    const std::shared_ptr<Tarvik::Caeapi::IDOFSet>& GetHostSet() const { return host; }

    int NumNodes() const { return static_cast<int>(entries.size()); }
    // The node id and the DOF code of entry index; the index must lie in 0..NumNodes()-1
    // (Pelmor::Invariant otherwise).
    int GetNode(int index) const;
    int GetDofCode(int index) const;

  private:
    // A flag that a copy or a copy assignment of its owner starts clear; moving keeps it, so a
    // set keeps it when the manager's vector grows.
    struct ClearedOnCopy {
        ClearedOnCopy() = default;
        ClearedOnCopy(const ClearedOnCopy&) {}
        ClearedOnCopy(ClearedOnCopy&&) noexcept = default;
        ClearedOnCopy& operator=(const ClearedOnCopy&) {
            set = false;
            return *this;
        }
        ClearedOnCopy& operator=(ClearedOnCopy&&) noexcept = default;
        bool set = false;
    };

    const std::pair<int, int>& Entry(int index) const;

    bool valid = false;
    ClearedOnCopy sorted;
    Uid uid;
    int label = 0;
    std::string name;
    // (node id, DOF code), by ascending node id.
    std::vector<std::pair<int, int>> entries;
    std::shared_ptr<Tarvik::Caeapi::IDOFSet> host;
};

}  // namespace PelmorOrvia
