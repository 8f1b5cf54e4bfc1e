#pragma once

#include <memory>
#include <string>
#include <vector>

#include "caeapi/Dimensions.h"

namespace Tarvik {
namespace Caeapi {
class IDistributedLbc;
class ILbc;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

// The names of the distributed properties of an LBC, in the distribution's order, with the unit
// exponents of each. A distributed LBC and all its locations share one list and map property
// names to indexes through it.
class DistributedLbcPropNames {
  public:
    using Dimensions = Tarvik::Caeapi::Dimensions;

    // No names.
    DistributedLbcPropNames() = default;
    // The names given, all without dimensions.
    explicit DistributedLbcPropNames(const std::vector<std::string>& names);
    // The property names of the host distribution, with the dimensions of the host LBC's property
    // of each name (and of the components of vector fields); all zero for a name the LBC's
    // property table does not hold. The first dimensions found for a name are the ones it keeps.
    // The LBC may be empty.
    DistributedLbcPropNames(const std::shared_ptr<Tarvik::Caeapi::ILbc>& lbc,
                            const Tarvik::Caeapi::IDistributedLbc& distribution);

    int NumNames() const { return static_cast<int>(names.size()); }
    // "" outside 0..NumNames()-1.
    std::string NameAt(int index) const;
    // All zero outside 0..NumNames()-1.
    Dimensions DimensionsAt(int index) const;
    // The position of the first name equal to the text (case matters); -1 when absent.
    int IndexOf(const std::string& name) const;

  private:
    std::vector<std::string> names;
    std::vector<Dimensions> dimensions;
};

}  // namespace PelmorOrvia
