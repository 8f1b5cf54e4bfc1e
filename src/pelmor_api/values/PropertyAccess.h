#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pelmor_api/base/HostAnswer.h"

namespace Tarvik {
namespace Caeapi {
class IPropertyTable;
class IPropertyValue;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

// Typed reads of one host property table by property name, without caching, unit conversion or
// blank-value handling. Every read except Has requires the property (UnknownProperty otherwise)
// and refuses a value of another kind with an exception that names the property.
class PropertyAccess {
  public:
    // The table stays the host's; a null table throws.
    explicit PropertyAccess(const Tarvik::Caeapi::IPropertyTable* table);
    PropertyAccess(const PropertyAccess&) = default;
    PropertyAccess& operator=(const PropertyAccess&) = default;
    virtual ~PropertyAccess() = default;

    // A boolean value, or whether a double value is set.
    bool GetBool(const std::string& name) const;
    // A double or a constant scalar field; the default when blank or defined by a field.
    double GetDouble(const std::string& name, double defaultValue) const;
    // The default when the integer is blank.
    int GetInteger(const std::string& name, int defaultValue) const;
    // Whether a vector value is defined; false for any other kind.
    bool GetVectorFlag(const std::string& name) const;
    bool Has(const std::string& name) const;
    // The name of the material, empty when none is assigned.
    std::string GetMaterialName(const std::string& name) const;
    std::string GetString(const std::string& name) const;
    std::vector<int> GetIntegerArray(const std::string& name) const;

  protected:
    // The named value; throws UnknownProperty when the table has none.
    static std::shared_ptr<Tarvik::Caeapi::IPropertyValue> Require(
        HostObject<Tarvik::Caeapi::IPropertyValue> value, const std::string& name);
    // Throws the refusal of a value of the wrong kind.
    [[noreturn]] static void Refuse(const char* message, const std::string& name);

  private:
    std::shared_ptr<Tarvik::Caeapi::IPropertyValue> Fetch(const std::string& name) const;

    const Tarvik::Caeapi::IPropertyTable* table;
};

}  // namespace PelmorOrvia
