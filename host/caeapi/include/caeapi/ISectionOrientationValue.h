#pragma once

#include "caeapi/IPropertyValue.h"

namespace Tarvik {
namespace Caeapi {

// A beam orientation: a vector or an orientation node.
class ISectionOrientationValue : public virtual IPropertyValue {
  public:
    ~ISectionOrientationValue() override = default;

    virtual bool IsVector() const = 0;
    virtual void GetVector(double vector[3]) const = 0;
    virtual int GetNode() const = 0;
    virtual void SetNode(int node) = 0;
    virtual void SetVector(int code, const double vector[3]) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
