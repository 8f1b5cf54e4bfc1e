#pragma once

#include <memory>
#include <string>

#include "pelmor_api/mesh/MeshMating.h"

namespace Tarvik {
namespace Caeapi {
class IMeshMating;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

// One mesh mating condition of the host: its name and the host object. An entry made without a
// host object is not valid, has an empty name and answers an empty MeshMating.
class MeshMatingEntry {
  public:
    explicit MeshMatingEntry(std::shared_ptr<const Tarvik::Caeapi::IMeshMating> host);

    bool IsValid() const { return host != nullptr; }
    const std::string& GetName() const { return name; }
    // The mating's constraint collection, asked of the host on every call; an empty MeshMating
    // when the host gives none.
    MeshMating GetMating() const;

  private:
    std::string name;
    std::shared_ptr<const Tarvik::Caeapi::IMeshMating> host;
};

}  // namespace PelmorOrvia
