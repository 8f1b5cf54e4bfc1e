#pragma once

#include <memory>

namespace Tarvik {
namespace Caeapi {
class ISection;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

class SectionManager;

// A cursor over the sections of a SectionManager. The end position means done.
class SectionIterator {
  public:
    // At the first section.
    explicit SectionIterator(const SectionManager& manager);
    // At entry index; the count gives the end.
    SectionIterator(const SectionManager& manager, int index);

    bool Done() const;
    // The current section's host section; empty for a section not in the host and at the end.
    std::shared_ptr<Tarvik::Caeapi::ISection> GetOrviaSection() const;

  private:
    const SectionManager* manager;
    int index;
};

}  // namespace PelmorOrvia
