#pragma once

namespace Tarvik {
namespace Caeapi {

class IDistributedLbc;
class IPropertyTable;
class ITargetSet;

// A load, constraint or simulation object. GetDescriptorName is the solver card and GetTypeName
// the type text. GetDistribution answers the LBC's distribution, one without locations for an LBC
// without target items; null is a refusal. IsSame tells whether both denote one host LBC (names
// tell none apart: two steps may each hold a load of one name).
class ILbc {
  public:
    virtual ~ILbc() = default;

    virtual const char* GetName() const = 0;
    virtual const char* GetNeutralName() const = 0;
    virtual const char* GetDescriptorName() const = 0;
    virtual const char* GetTypeName() const = 0;
    virtual IPropertyTable* GetPropertyTable() const = 0;
    virtual ITargetSet* GetTargetSet(int index) const = 0;
    virtual bool IsEmpty() const = 0;
    virtual bool IsFullyMeshed() const = 0;
    virtual IDistributedLbc* GetDistribution() const = 0;
    virtual bool IsSame(const ILbc* other) const = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
