#pragma once

namespace Tarvik {
namespace Caeapi {

class ILazyPropertyTable;
class IPropertyTable;

// A beam section. GetInterpolation answers true for a section interpolated between two others;
// the start and end sections it hands out belong to the caller.
class ISection {
  public:
    virtual ~ISection() = default;

    virtual const char* GetTypeName() const = 0;
    virtual const char* GetName() const = 0;
    virtual bool GetInterpolation(ISection** start, ISection** end, double* fraction) const = 0;
    virtual IPropertyTable* GetPropertyTable() const = 0;
    virtual ILazyPropertyTable* GetEditablePropertyTable() = 0;
    virtual bool IsSame(const ISection* other) const = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
