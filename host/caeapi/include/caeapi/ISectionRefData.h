#pragma once

namespace Tarvik {
namespace Caeapi {

class ISection;

// The section, orientation and offset (a length) at one end of a beam element.
class ISectionRefData {
  public:
    virtual ~ISectionRefData() = default;

    virtual ISection* GetSection() const = 0;
    virtual void GetOrientation(double first[3], double second[3]) const = 0;
    virtual void GetOffset(double offset[3]) const = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
