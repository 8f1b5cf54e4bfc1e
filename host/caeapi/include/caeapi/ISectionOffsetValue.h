/*
 * Gives read and write access to a pair of three-component offsets, one call for each end, so a
 * change to both ends takes both setters.
 */
#pragma once

#include "caeapi/IPropertyValue.h"

namespace Tarvik {
namespace Caeapi {

// The offsets of both beam ends (lengths).
class ISectionOffsetValue : public virtual IPropertyValue {
  public:
    ~ISectionOffsetValue() override = default;

    virtual bool GetOption() const = 0;
    // Unlike the option, the flag has no setter declared beside it.
    virtual bool GetFlag() const = 0;
    virtual void GetOffsetA(double offset[3]) const = 0;
    virtual void GetOffsetB(double offset[3]) const = 0;
    virtual void SetOption(bool option) = 0;
    virtual void SetOffsetA(const double offset[3]) = 0;
    virtual void SetOffsetB(const double offset[3]) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
