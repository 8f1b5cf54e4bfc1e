/*
 * Reads a property's texts as one vector and writes them singly or as a counted array.
 */
#pragma once

#include <string>
#include <vector>

#include "caeapi/IPropertyValue.h"

namespace Tarvik {
namespace Caeapi {

// A list of texts.
class IMultiStringValue : public virtual IPropertyValue {
  public:
    ~IMultiStringValue() override = default;

    // Returned by value, so editing the vector leaves the property unchanged.
    virtual std::vector<std::string> GetValues() const = 0;
    virtual void AddValue(const char* value) = 0;
    virtual void SetValues(int count, const char* const* values) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
