#pragma once

#include "caeapi/IPropertyValue.h"

namespace Tarvik {
namespace Caeapi {

class ISection;

// The beam section of a property: one section, or two for a tapered beam.
class ISectionValue : public virtual IPropertyValue {
  public:
    ~ISectionValue() override = default;

    virtual bool IsTapered() const = 0;
    virtual void SetSection(ISection* section) = 0;
    virtual void SetSections(ISection* fore, ISection* aft) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
