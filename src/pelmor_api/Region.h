#pragma once

#include <memory>

#include "pelmor_api/Uid.h"

namespace Tarvik {
namespace Caeapi {
class IRegion;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

// A region of the model: a named grouping of the host's SIM, read from the host or made by the
// importer.
class Region {
  public:
    // An empty region: the null Uid, no host region.
    Region() = default;

    const Uid& GetUid() const { return uid; }
    // Empty for a region the module made until it is sent.
    const std::shared_ptr<Tarvik::Caeapi::IRegion>& GetHostRegion() const { return host; }

  private:
    Uid uid;
    std::shared_ptr<Tarvik::Caeapi::IRegion> host;
};

}  // namespace PelmorOrvia
