#pragma once

namespace Tarvik {
namespace Caeapi {

class ISectionRef;

// Beam section data per element of a collector.
class IBeamCollInfo {
  public:
    virtual ~IBeamCollInfo() = default;

    virtual bool IsTapered() const = 0;
    virtual ISectionRef* GetSectionRef(int elementId) const = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
