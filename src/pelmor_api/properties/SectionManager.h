#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/properties/Section.h"
#include "pelmor_api/properties/SectionIterator.h"

namespace Tarvik {
namespace Caeapi {
class ISection;
class ISectionManager;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

struct ImportOffsets;

// The beam cross-sections of the model, known to the rest of the module by their ids: the host's
// sections, host sections met on beam elements, and the sections the importer makes. The sections
// are held by value, so a reference to one stays valid only until the next section is appended.
class SectionManager {
  public:
    SectionManager() = default;

    int NumSections() const { return static_cast<int>(sections.size()); }

    // Keeps the handle and appends every host section in host order (empty answers skipped), each
    // with the id count + 1. -1 for an empty handle, else 0.
    int InitializeFromORVIA(std::shared_ptr<const Tarvik::Caeapi::ISectionManager> hostManager);
    // Creates every section in the host, in order (those read from the host included), writes its
    // double and integer attributes into the new section and commits them. When importing into
    // the existing model names are made unique against the host. -1 for an empty handle or when
    // the host refuses a section or its table (what was created stays), else 0.
    int SendToORVIA(const std::shared_ptr<Tarvik::Caeapi::ISectionManager>& hostManager,
                    const ImportOffsets& offsets);

    // Appends a section the module made, with a copy of the attributes.
    void Add(const std::string& typeName, int id, const std::string& name,
             const Attributes& attributes);
    // Appends the section as it is.
    void Append(const Section& section);

    // A cursor at the first section with that id. A negative id fails Pelmor::Invariant; an id no
    // section has throws Exception "Invalid section id" with the id.
    SectionIterator Find(int id);
    // The id of the first section, in order, whose host section the given one IsSame; -1 when
    // none.
    int FindOrviaSection(const std::shared_ptr<Tarvik::Caeapi::ISection>& section) const;

  private:
    friend class SectionIterator;

    std::vector<Section> sections;
    std::shared_ptr<const Tarvik::Caeapi::ISectionManager> hostSections;
};

}  // namespace PelmorOrvia
