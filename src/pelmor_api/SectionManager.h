#pragma once

#include <memory>
#include <vector>

#include "pelmor_api/SectionIterator.h"

namespace Tarvik {
namespace Caeapi {
class ISection;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

// One beam cross-section of the model.
struct Section {
    // The module's id.
    int id = 0;
    // Empty for a module-made section until it is sent.
    std::shared_ptr<Tarvik::Caeapi::ISection> host;
};

// The beam cross-sections of the model, known to the rest of the module by their ids.
class SectionManager {
  public:
    SectionManager() = default;

    int NumSections() const { return static_cast<int>(sections.size()); }

    // A cursor at the first section with that id. A negative id fails Pelmor::Invariant; an id no
    // section has throws Exception "Invalid section id" with the id.
    SectionIterator Find(int id) const;

  private:
    friend class SectionIterator;

    std::vector<Section> sections;
};

}  // namespace PelmorOrvia
