#pragma once

#include "caeapi/Dimensions.h"
#include "caeapi/IPropertyValue.h"

namespace Tarvik {
namespace Caeapi {

// The kinds IMaterialPropValue::GetKind answers; any kind other than these two is blank.
enum MaterialPropKind : int {
    kBlankMaterialProp = 0,
    kConstantMaterialProp = 1,
    kTableMaterialProp = 2,
};

// The integer property "ViscoelasticDomain" of a material: the domain its viscoelastic data are
// given in; 0 (or no property) for a material without them.
enum ViscoelasticDomainCode : int {
    kNoViscoelasticDomain = 0,
    kViscoelasticTimeDomain = 1,
    kViscoelasticFrequencyDomain = 2,
};

// A material property of one MaterialPropKind. The constant and the point values are in host units
// of GetDimensions; the arguments are given as the host holds them.
class IMaterialPropValue : public virtual IPropertyValue {
  public:
    ~IMaterialPropValue() override = default;

    virtual int GetKind() const = 0;
    virtual double GetValue() const = 0;
    virtual Dimensions GetDimensions() const = 0;
    virtual int GetNumPoints() const = 0;
    virtual double GetPointValue(int index) const = 0;
    virtual double GetArgument(int index) const = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
