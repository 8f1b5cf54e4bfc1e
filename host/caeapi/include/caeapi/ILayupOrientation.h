#pragma once

namespace Tarvik {
namespace Caeapi {

class ICsys;

// The layup coordinate system per element.
class ILayupOrientation {
  public:
    virtual ~ILayupOrientation() = default;

    virtual int Prepare() = 0;
    virtual ICsys* GetElementCsys(int elementId) const = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
