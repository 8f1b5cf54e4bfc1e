#pragma once

#include <string>
#include <vector>

#include "pelmor_api/values/PropertyAccess.h"

namespace PelmorOrvia {

// PropertyAccess with typed writes. Each write requires the property and a value of the
// expected kind before it changes anything; values are written as given.
class PropertyAccessRW : public PropertyAccess {
  public:
    // The table stays the host's; a null table throws.
    explicit PropertyAccessRW(Tarvik::Caeapi::IPropertyTable* table);

    void SetBool(const std::string& name, bool value);
    // A value that is both a double and a scalar field receives the value as both.
    void SetDouble(const std::string& name, double value);
    void SetString(const std::string& name, const std::string& value);
    // Appends the strings, in order, to those the value holds.
    void SetMultiString(const std::string& name, const std::vector<std::string>& values);

  private:
    std::shared_ptr<Tarvik::Caeapi::IPropertyValue> FetchEditable(const std::string& name);

    Tarvik::Caeapi::IPropertyTable* editable;
};

}  // namespace PelmorOrvia
