#pragma once

#include "caeapi/IPropertyValue.h"

namespace Tarvik {
namespace Caeapi {

class ICsys;
class IMaterial;

// A reference to a material, or none. An inherited material differs per element:
// GetInheritedMaterial answers the element's material and coordinate system; a flag set true says
// the host keeps the caller's own value for that output.
class IMaterialValue : public virtual IPropertyValue {
  public:
    ~IMaterialValue() override = default;

    virtual IMaterial* GetMaterial() const = 0;
    virtual bool IsInherited() const = 0;
    virtual IMaterial* GetInheritedMaterial(int elementLabel, ICsys** csys, bool* materialFlag,
                                            bool* csysFlag) const = 0;
    virtual void SetMaterial(IMaterial* material) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
