#pragma once

#include <map>
#include <memory>
#include <vector>

namespace Tarvik {
namespace Caeapi {
class ISsmo;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

// One simulation object of the model.
struct Ssmo {
    // The host label for an object read from the host; the importer's number for one it made.
    int id = 0;
    // Empty for a module-made object.
    std::shared_ptr<Tarvik::Caeapi::ISsmo> host;
};

// The simulation objects of the model: those of the host and those the importer makes.
class SsmoManager {
  public:
    SsmoManager() = default;

    int NumSsmos() const { return static_cast<int>(ssmos.size()); }

    // The id of the first object whose host object IsSame the given one (objects without a host
    // object are passed over); -1 when none.
    int GetIdOf(const std::shared_ptr<Tarvik::Caeapi::ISsmo>& ssmo) const;
    // The host object created for that id when the objects were sent; empty when none.
    std::shared_ptr<Tarvik::Caeapi::ISsmo> FindHostSsmo(int id) const;

  private:
    std::vector<Ssmo> ssmos;
    std::map<int, std::shared_ptr<Tarvik::Caeapi::ISsmo>> createdHostObjects;
};

}  // namespace PelmorOrvia
