#pragma once

#include <memory>
#include <string>

#include "pelmor_api/properties/Section.h"

namespace Tarvik {
namespace Caeapi {
class ISection;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

class SectionManager;

// A cursor over the sections of a SectionManager. The end position means done; reading the
// current section there fails Pelmor::Invariant, except GetOrviaSection, which answers empty.
class SectionIterator {
  public:
    // At the first section.
    explicit SectionIterator(SectionManager& manager);
    // At entry index; the count gives the end.
    SectionIterator(SectionManager& manager, int index);

    // One entry on; stays at the end once there.
    void Next();
    bool Done() const;

    int GetId() const;
    const Section& GetSection() const;
    // The current section's host section; empty for a section not in the host and at the end.
    std::shared_ptr<Tarvik::Caeapi::ISection> GetOrviaSection() const;

    // The property queries of the current section (see Section).
    int GetInteger(const std::string& name);
    double GetDouble(const std::string& name, double defaultValue);
    bool HasProperty(const std::string& name) const;

  private:
    Section& Current() const;

    SectionManager* manager;
    int index;
};

}  // namespace PelmorOrvia
