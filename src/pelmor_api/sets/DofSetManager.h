#pragma once

#include <map>
#include <memory>

namespace Tarvik {
namespace Caeapi {
class IDOFSet;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

// The DOF sets of the host SIM, with the host objects kept by label so that host property values
// can be pointed at them.
class DofSetManager {
  public:
    DofSetManager() = default;

    // The host DOF set held under that label; empty when there is none.
    std::shared_ptr<Tarvik::Caeapi::IDOFSet> FindHostDofSet(int label) const;

  private:
    std::map<int, std::shared_ptr<Tarvik::Caeapi::IDOFSet>> hostDofSets;
};

}  // namespace PelmorOrvia
