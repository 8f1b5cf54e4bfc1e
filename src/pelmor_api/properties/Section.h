#pragma once

#include <memory>
#include <string>

#include "pelmor_api/attributes/Attributes.h"

namespace Tarvik {
namespace Caeapi {
class IPropertyValue;
class ISection;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

// One beam cross-section of the model: a host section, or one the importer made. It answers its
// property queries itself, from its attribute cache first and then from the host section's
// property table.
class Section {
  public:
    // An empty section: empty texts and cache, id 0, no host section.
    Section() = default;
    // A host section with the module's id. The name of a section the host reports as interpolated
    // is "<start>:<end>:<fraction in percent>", with "0" for a missing start or end section.
    Section(std::shared_ptr<Tarvik::Caeapi::ISection> hostSection, int sectionId);
    // A section the module made, with a copy of the attributes; no host section.
    Section(const std::string& typeName, int sectionId, const std::string& sectionName,
            const Attributes& sectionAttributes);

    // A cached integer, else the host's integer value, which is then cached; a blank one gives
    // -777777.
    int GetInteger(const std::string& propertyName);
    // A cached double, else the host's double value in model units, which is then cached; a
    // blank host value gives defaultValue and is not cached.
    double GetDouble(const std::string& propertyName, double defaultValue);
    // Whether the cache or the host section's property table holds the name. Never throws.
    bool HasProperty(const std::string& propertyName) const;

    // The host's type name of the cross-section ("Box1", "Pipe", "Rod", ...).
    std::string type;
    // The module's id.
    int id = 0;
    std::string name;
    // The cache of values read, and the values sent when the section is created in the host.
    Attributes attributes;
    // Empty for a module-made section until it is sent.
    std::shared_ptr<Tarvik::Caeapi::ISection> host;

  private:
    // The host value of the property; throws "Null Section", "Null section property table" or
    // "Null section property".
    std::unique_ptr<Tarvik::Caeapi::IPropertyValue> RequireHostValue(
        const std::string& propertyName) const;
};

}  // namespace PelmorOrvia
