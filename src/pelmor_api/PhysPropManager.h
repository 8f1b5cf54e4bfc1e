#pragma once

#include <map>
#include <memory>
#include <vector>

namespace Tarvik {
namespace Caeapi {
class IPhysical;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

// One physical property of the model: a host property, one zone of a zoned laminate, or a
// property the importer made.
struct PhysProp {
    int id = 0;
    // The entry is one zone of a zoned laminate.
    bool zone = false;
    // The labels of the zone's elements, ascending.
    std::vector<int> elements;
    // The host property (for a zone: its laminate); empty for module-made entries.
    std::shared_ptr<Tarvik::Caeapi::IPhysical> host;
};

// The physical properties of the model.
class PhysPropManager {
  public:
    PhysPropManager() = default;

    int NumPhysProps() const { return static_cast<int>(physProps.size()); }

    // The id of the entry for a host property and, for a laminate with zones, the zone that holds
    // the element; -1 when none.
    int FindOrviaPhysical(const std::shared_ptr<Tarvik::Caeapi::IPhysical>& physical,
                          int elementLabel) const;
    // The host property created for that id when the properties were sent; empty when none.
    std::shared_ptr<Tarvik::Caeapi::IPhysical> GetCreatedPhysical(int id) const;

  private:
    std::vector<PhysProp> physProps;
    std::map<int, std::shared_ptr<Tarvik::Caeapi::IPhysical>> createdPhysicals;
};

}  // namespace PelmorOrvia
