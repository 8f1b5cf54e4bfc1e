#pragma once

namespace Tarvik {
namespace Caeapi {

class ISectionRefData;

// The sections at both ends of a beam element.
class ISectionRef {
  public:
    virtual ~ISectionRef() = default;

    virtual ISectionRefData* GetStart() const = 0;
    virtual ISectionRefData* GetEnd() const = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
