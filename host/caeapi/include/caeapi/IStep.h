#pragma once

namespace Tarvik {
namespace Caeapi {

class ILbcGroup;
class IPropertyTable;

// A step of a solution. The name of its property table is the step type text.
class IStep {
  public:
    virtual ~IStep() = default;

    virtual const char* GetName() const = 0;
    virtual const char* GetType() const = 0;
    virtual void SetName(const char* name) = 0;
    virtual IPropertyTable* GetPropertyTable() const = 0;
    virtual ILbcGroup* GetLbcGroup(int kind) const = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
