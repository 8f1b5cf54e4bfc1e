#pragma once

namespace Tarvik {
namespace Caeapi {

// One named property of a host entity. Every typed value interface derives from this one
// virtually, so a single value object can answer several kinds; callers tell the kinds apart with
// dynamic_cast.
class IPropertyValue {
  public:
    virtual ~IPropertyValue() = default;

    virtual const char* GetName() const = 0;
    virtual const char* GetDisplayName() const = 0;
    virtual void SetStateFlag(bool state) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
