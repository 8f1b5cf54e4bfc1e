#pragma once

#include <memory>
#include <vector>

#include "pelmor_api/sets/SuperElement.h"

namespace Tarvik {
namespace Caeapi {
class IFem;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

// The superelements of the host FEM, read only: the module passes them on and never sends them.
class SuperElementManager {
  public:
    SuperElementManager() = default;

    int NumSuperElements() const { return static_cast<int>(superElements.size()); }
    // The superelement at that index; an index outside them fails an invariant.
    const SuperElement& GetSuperElement(int index) const;

    // Appends the host FEM's superelements in its order, skipping null answers. -1 for an empty
    // handle, else 0.
    int InitializeFromORVIA(const std::shared_ptr<const Tarvik::Caeapi::IFem>& fem);

  private:
    std::vector<SuperElement> superElements;
};

}  // namespace PelmorOrvia
